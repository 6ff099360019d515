// The value words of the colour keys: preset follow modes, colour ticket,
// spot colour matching, rendering intents, overrules and bar positions.
// The bar alignment words are shared (ConverterTexts.h).
#pragma once

namespace colourtext {

// "ColorPresetFollow": follow modes 0 to 2.
constexpr const char16_t* kFollowNone = u"ColorPresetFollowNone";
constexpr const char16_t* kFollowSettings = u"ColorPresetFollowSettings";
constexpr const char16_t* kFollowName = u"ColorPresetFollowName";

// "colorTicket": 0, 1, 2 (also shown for any other code).
constexpr const char16_t* kBlackAndWhite = u"BlackAndWhite";
constexpr const char16_t* kColor = u"Color";
constexpr const char16_t* kDefault = u"Default";

// "SpotColourMatching": 0 is on.
constexpr const char16_t* kOn = u"On";
constexpr const char16_t* kOff = u"Off";

// The colour mapping group (compared without regard to case) and bar name
// (compared exactly) that mean none.
constexpr const char16_t* kNone = u"None";

// "RgbRenderingIntent", "CmykRenderingIntent": 0 to 3.
constexpr const char16_t* kPerceptual = u"Perceptual";
constexpr const char16_t* kRelative = u"Relative";
constexpr const char16_t* kSaturation = u"Saturation";
constexpr const char16_t* kAbsolute = u"Absolute";

// "RgbOverrule", "CmykOverrule"; "ColorBarsPresent", "InfoBarsPresent",
// "ColorMappingGroupPresent".
constexpr const char16_t* kTrue = u"true";
constexpr const char16_t* kFalse = u"false";

// "ColorBarPosition", "InfoBarPosition": 0 to 3.
constexpr const char16_t* kTop = u"Top";
constexpr const char16_t* kBottom = u"Bottom";
constexpr const char16_t* kLeft = u"Left";
constexpr const char16_t* kRight = u"Right";

}  // namespace colourtext
