// The value words of the image quality keys: colour conversion, brightness
// and contrast, halftone screens, resolution and the rendering switches.
#pragma once

namespace imagequalitytext {

struct ScreenWord {
    const char16_t* word;
    int screen;
};

// "ColorConversion": 0, 1.
constexpr const char16_t* kByApplication = u"By application";
constexpr const char16_t* kByPrinter = u"By printer";

// "Brightness" and "Contrast": the default flag 1, 0.
constexpr const char16_t* kBrightnessDefault = u"BrightnessDefault";
constexpr const char16_t* kBrightnessCustom = u"BrightnessCustom";
constexpr const char16_t* kContrastDefault = u"ContrastDefault";
constexpr const char16_t* kContrastCustom = u"ContrastCustom";

// Halftone screens by screen set: the words a screen set shows.
constexpr ScreenWord kScreenSet0[] = {{u"HalftonePro125lpi92values", 0},
                                      {u"HalftonePro106lpi124values", 1},
                                      {u"HalftonePro85lpi196values", 2}};
constexpr ScreenWord kScreenSet1[] = {{u"Halftone3Fine", 0}, {u"Halftone3Normal", 1}, {u"Halftone3Coarse", 2}};
constexpr ScreenWord kScreenSet2[] = {{u"Halftone5Fine", 0},
                                      {u"Halftone5MediumFine", 1},
                                      {u"Halftone5Normal", 2},
                                      {u"Halftone5MediumCoarse", 3},
                                      {u"Halftone5Coarse", 4}};
constexpr ScreenWord kScreenSet3[] = {
    {u"Halftone200lpiLines", 3}, {u"Halftone200lpiDots", 4}, {u"Halftone125lpiDots", 5}};
constexpr ScreenWord kScreenSet4[] = {{u"HalftonePrinterDefault", 9}, {u"Halftone85lpi", 10},
                                      {u"Halftone106lpi", 11},        {u"Halftone125lpi", 12},
                                      {u"Halftone141lpi", 13},        {u"Halftone180lpi", 14}};
constexpr ScreenWord kScreenSet5[] = {{u"HalftoneCoarse", 6}, {u"HalftoneFine", 7}, {u"HalftoneVeryFine", 8}};
// The set whose text and graphics screens are chosen separately.
constexpr unsigned kSeparateScreensSet = 5;

// "Resolution": codes 0 to 5.
constexpr const char16_t* kResolutionWords[] = {u"Default",    u"300 x 300",   u"600 x 600",
                                                u"600 x 1200", u"1200 x 1200", u"600 x 2400"};

// "HalftoneDeviceDefault" and "ResolutionDeviceDefault".
constexpr const char16_t* kTrue = u"true";
constexpr const char16_t* kFalse = u"false";

// "Fattening", "Image smoothing", "Colour management": 0, 1, 2.
constexpr const char16_t* kDefault = u"Default";
constexpr const char16_t* kOn = u"On";
constexpr const char16_t* kOff = u"Off";

// "Minimum line width": 0 to 4.
constexpr const char16_t* kLineWidthWords[] = {u"Default", u"On", u"Normal", u"Light", u"Off"};

}  // namespace imagequalitytext
