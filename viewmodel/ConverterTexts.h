// Words shared by several key groups' converters.
#pragma once

namespace vmword {

// Alignment of a colour or info bar along its edge.
inline constexpr char16_t kTopAlignment[] = u"TopAlignment";
inline constexpr char16_t kLeftAlignment[] = u"LeftAlignment";
inline constexpr char16_t kCenterAlignment[] = u"CenterAlignment";
inline constexpr char16_t kRightAlignment[] = u"RightAlignment";
inline constexpr char16_t kBottomAlignment[] = u"BottomAlignment";

// Common two-word vocabularies.
inline constexpr char16_t kYes[] = u"Yes";
inline constexpr char16_t kNo[] = u"No";
inline constexpr char16_t kTrue[] = u"true";
inline constexpr char16_t kFalse[] = u"false";
inline constexpr char16_t kOn[] = u"On";
inline constexpr char16_t kOff[] = u"Off";
inline constexpr char16_t kEnabled[] = u"Enabled";
inline constexpr char16_t kDisabled[] = u"Disabled";

}  // namespace vmword
