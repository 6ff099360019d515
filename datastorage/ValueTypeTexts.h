// The default texts of the setting values (finishing, layout, colour, job,
// printer and template values), kept in one place.
#pragma once

namespace valuetexts {

// Output device (item 47).
inline constexpr char kDefaultOutputLocation[] = "Automatic";
inline constexpr char16_t kDefaultOutputBin[] = u"AutoSelect";

// Colour mode (item 12), ICC workflow (26), spot colour (63), bars (108) and
// the colour presets.
inline constexpr char16_t kDefaultColourMode[] = u"DEFAULT_COLOURMODE";
inline constexpr char16_t kDefaultRgbSourceProfile[] = u"sRGB";
inline constexpr char16_t kDefaultCmykSourceProfile[] = u"FOGRA39_Coated";
inline constexpr char16_t kNone[] = u"None";

// SNMP connection (item 24). The built-in community is only ever the
// setting's default; it is a credential and is never written to a log line.
inline constexpr char16_t kDefaultSnmpCommunity[] = u"vorlet";

// Driver context (item 97).
inline constexpr char16_t kDefaultUILanguage[] = u"US";

// Template entries (item 99).
inline constexpr char16_t kEmptyTemplatePath[] = u"<Empty>";
inline constexpr char16_t kEmptyTemplateName[] = u"Empty";

}  // namespace valuetexts
