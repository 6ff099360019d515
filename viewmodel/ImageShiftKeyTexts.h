// The value words of the image shift and image alignment keys.
#pragma once

namespace imageshifttext {

// "Image shift": modes 0 to 5.
constexpr const char16_t* kPrinterDefault = u"Printer Default";
constexpr const char16_t* kIndependent = u"Independent";
constexpr const char16_t* kBackAsFront = u"Back As Front";
constexpr const char16_t* kBackMirrorsFront = u"Back Mirrors Front";
constexpr const char16_t* kIndividualPages = u"Individual Pages";
constexpr const char16_t* kCoverAndBody = u"Cover And Body";

// "XImageAlignment" (0, 1, 2, 5) and "YImageAlignment" (0, 3, 4, 5).
constexpr const char16_t* kCenterAlignment = u"CenterAlignment";
constexpr const char16_t* kLeftAlignment = u"LeftAlignment";
constexpr const char16_t* kRightAlignment = u"RightAlignment";
constexpr const char16_t* kTopAlignment = u"TopAlignment";
constexpr const char16_t* kBottomAlignment = u"BottomAlignment";
constexpr const char16_t* kSpineAlignment = u"SpineAlignment";

// Between the page text and the four shifts of a page-range text.
constexpr const char16_t* kPageRangeSeparator = u"#";

}  // namespace imageshifttext
