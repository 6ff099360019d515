// The value words of the PostScript option, dialog request and template keys.
#pragma once

#include "ConverterWords.h"

namespace optiontext {

// "TTOption": 2 reads "DownloadAsSoftFont", any other value the substitute.
constexpr const char16_t* kSubstituteWithDeviceFont = u"SubstituteWithDeviceFont";
constexpr const char16_t* kDownloadAsSoftFont = u"DownloadAsSoftFont";
inline const WordMap kTTOptionWords{{kSubstituteWithDeviceFont, 1}, {kDownloadAsSoftFont, 2}};

// The word of code 0 is also the one shown for an unknown stored value.
inline const WordMap kPSOutputWords{
    {u"OptimizeForSpeed", 0}, {u"OptimizeForPortability", 1}, {u"EncapsulatedPostScript", 2}, {u"ArchiveFormat", 3}};
inline const WordMap kTTDownloadWords{{u"Automatic", 0}, {u"Outline", 1}, {u"Bitmap", 2}, {u"NativeTrueType", 3}};

// "PrintOptimizations": 1 reads "Disabled", any other value "Enabled".
constexpr const char16_t* kOptimizationsEnabled = u"Enabled";
constexpr const char16_t* kOptimizationsDisabled = u"Disabled";
inline const WordMap kOptimizationsWords{{kOptimizationsEnabled, 0}, {kOptimizationsDisabled, 1}};

// The language levels that are stored; any other number keeps the level.
constexpr int kMinLanguageLevel = 1;
constexpr int kMaxLanguageLevel = 3;

// Dialog requests: a non-zero byte reads "Active".
constexpr const char16_t* kDialogActive = u"Active";
constexpr const char16_t* kDialogInactive = u"Inactive";
inline const WordMap kDialogWords{{kDialogInactive, 0}, {kDialogActive, 1}};

constexpr const char16_t* kYes = u"Yes";
constexpr const char16_t* kNo = u"No";

}  // namespace optiontext
