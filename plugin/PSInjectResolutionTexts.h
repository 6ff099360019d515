// Log labels, log texts and PostScript of the resolution injector.
#pragma once

namespace resolutiontext {

inline constexpr const char16_t* kConstructor = u"PSInjectResolution::PSInjectResolution";
inline constexpr const char16_t* kDestructor = u"PSInjectResolution::~PSInjectResolution";
inline constexpr const char16_t* kInjectPostscript = u"PSInjectResolution::InjectPostscript";

inline constexpr const char16_t* kCurrentResolution = u"Current resolution : %d  dwIndex : %d";
inline constexpr const char16_t* kAtEndSetup = u"dwIndex == PSINJECT_ENDSETUP";
inline constexpr const char16_t* kStrPS = u"strPS : %s";
inline constexpr const char16_t* kNothingInjected = u"Nothing injected";

// Format: the vertical resolution in dots per inch.
inline constexpr const char16_t* kHWResolution = u"1 dict dup /HWResolution [600 %d] put setpagedevice\r\n";

}  // namespace resolutiontext
