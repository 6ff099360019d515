// The value words of the PostScript option, dialog request and template keys.
#pragma once

#include <cstdint>

namespace optiontext {

struct WordCode {
    const char16_t* word;
    uint32_t code;
};

constexpr const char16_t* kSubstituteWithDeviceFont = u"SubstituteWithDeviceFont";  // 1, and any other value read
constexpr const char16_t* kDownloadAsSoftFont = u"DownloadAsSoftFont";              // 2
constexpr uint32_t kTTSubstitute = 1;
constexpr uint32_t kTTDownload = 2;

// The first word is also the one shown for an unknown stored value.
constexpr WordCode kPSOutputWords[] = {{u"OptimizeForSpeed", 0},
                                       {u"OptimizeForPortability", 1},
                                       {u"EncapsulatedPostScript", 2},
                                       {u"ArchiveFormat", 3}};
constexpr WordCode kTTDownloadWords[] = {{u"Automatic", 0}, {u"Outline", 1}, {u"Bitmap", 2}, {u"NativeTrueType", 3}};

// "PrintOptimizations": 1 is "Disabled", any other value "Enabled".
constexpr const char16_t* kOptimizationsEnabled = u"Enabled";
constexpr const char16_t* kOptimizationsDisabled = u"Disabled";

constexpr const char16_t* kDialogActive = u"Active";
constexpr const char16_t* kDialogInactive = u"Inactive";

constexpr const char16_t* kYes = u"Yes";
constexpr const char16_t* kNo = u"No";

}  // namespace optiontext
