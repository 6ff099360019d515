// The exact words of the dynamic lists that the settings interface fetches
// (the list keys are in KeyNames.h): property names and values, titles, icon
// resource ids, the XML names of the job-box and colour-mode files and the
// log lines of their loading.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dyntext {

// ---- properties
constexpr const char* kPropertyIsTabSheet = "PropertyIsTabSheet";
constexpr const char* kPropertyIsInsertSheet = "PropertyIsInsertSheet";
constexpr const char* kPropertyIsUserDefinedMedia = "PropertyIsUserDefinedMedia";
constexpr const char* kPropertyMediaJsonDescription = "PropertyMediaJsonDescription";
constexpr const char* kPropertyReadOnly = "PropertyReadOnly";
constexpr const char* kPropertyTemplateIcon = "PropertyTemplateIcon";
constexpr const char* kStaplerStapleState = "StaplerStapleState";
constexpr const char* kCurrentKey = "CURRENT_KEY";
constexpr const char* kChoiceIdSuffix = "_ID";
constexpr const char* kChoiceValueSuffix = "_VALUE";

constexpr const char16_t* kYes = u"Yes";
constexpr const char16_t* kNo = u"No";

constexpr const char16_t* kStaplerStapleStateFull = u"StaplerStapleStateFull";
constexpr const char16_t* kStaplerStapleStateLow = u"StaplerStapleStateLow";
constexpr const char16_t* kStaplerStapleStateEmpty = u"StaplerStapleStateEmpty";

// ---- configuration-module choices
constexpr const char* kChoiceDisable = "Disable";
constexpr const char* kChoiceEnable = "Enable";

// ---- device status words, by level 0..4
constexpr const char16_t* kDeviceStatusOk = u"OK";
constexpr const char16_t* kDeviceStatusMre = u"MRE";
constexpr const char16_t* kDeviceStatusPe = u"PE";
constexpr const char16_t* kDeviceStatusUnknownError = u"Unknown error";

// ---- titles
constexpr const char16_t* kTrayLevelOpen = u" (";
constexpr const char16_t* kTrayLevelClose = u"%)";
constexpr const char16_t* kTonerTitleOpen = u"<B>";
constexpr const char16_t* kTonerTitleClose = u"</B><BR/>";
constexpr const char16_t* kTonerLevelPercent = u" %";
constexpr const char16_t* kTonerColourNames[] = {u"Black", u"Cyan", u"Magenta", u"Yellow"};
constexpr const char16_t* kCustomPreset = u"Custom";
constexpr const char16_t* kPublicJobVault = u"Public";

// ---- icon resource ids of the settings interface
constexpr int32_t kIconMedia = 0;
constexpr int32_t kIconMediaStatus = 5036;
constexpr int32_t kIconStaplerFull = 5114;
constexpr int32_t kIconStaplerLow = 5090;
constexpr int32_t kIconStaplerEmpty = 5120;
constexpr int32_t kIconPublicJobVault = 21794;
constexpr int32_t kIconJobVault = 5024;
constexpr int32_t kIconBar = 5800;
constexpr int32_t kIconOutputLocation = 11048;
constexpr int32_t kIconList = 5812;  // paper sizes, colour presets, profiles, mapping groups

// Toner icons by colour (black, cyan, magenta, yellow) and by what the
// record says: full above 75 % (or at most 0 %), full 51..75, full 26..50,
// full 1..25, low, empty (or any other state).
constexpr int32_t kTonerIcons[4][6] = {
    {5150, 5144, 5138, 5132, 5132, 5126},
    {5180, 5174, 5168, 5162, 5162, 5156},
    {5210, 5204, 5198, 5192, 5192, 5186},
    {5240, 5234, 5228, 5222, 5222, 5216},
};

// ---- settings files
constexpr const char16_t* kJobVaultElement = u"JobVault";
constexpr const char16_t* kJobVaultNameAttribute = u"name";
constexpr const char16_t* kColourBarsElement = u"colourbars";
constexpr const char16_t* kColourBarElement = u"colourbar";
constexpr const char16_t* kInfoBarsElement = u"infobars";
constexpr const char16_t* kInfoBarElement = u"infobar";
// Names and bar texts longer than this are not listed.
constexpr std::size_t kMaxListedNameLength = 100;

constexpr const char16_t* kLoadJobVaultsLabel = u"CFeaturePrintMethod::LoadJobVaultsFileData";
constexpr const char16_t* kLoadJobVaultsFailed = u"Unable to load jobvault file";
constexpr const char16_t* kTryGetDynamicItemsLabel = u"TryGetDynamicItems";
constexpr const char16_t* kLoadColourModeFailed = u"Unable to load colourmode file";

}  // namespace dyntext
