// Log labels, log texts and PostScript of the watermark injector.
#pragma once

#include <cstdint>

namespace watermarktext {

inline constexpr const char16_t* kConstructor = u"PSInjectWatermark::PSInjectWatermark";
inline constexpr const char16_t* kDestructor = u"PSInjectWatermark::~PSInjectWatermark";
inline constexpr const char16_t* kInjectPostscript = u"PSInjectWatermark::InjectPostscript";

inline constexpr const char16_t* kAtBeginProlog = u"dwIndex == PSINJECT_BEGINPROLOG";
// Logged at the end of the page setup; the support tools search for this
// wording.
inline constexpr const char16_t* kAtPageSetup = u"dwIndex == PSINJECT_BEGINPAGESETUP";
inline constexpr const char16_t* kAtShowPage = u"dwIndex == PSINJECT_SHOWPAGE";

// The procedure, defined once per job in the prolog. Format, filled with the
// escaped text, the font size, the grey level, the angle, the prefix and the
// body, in this order.
inline constexpr const char16_t* kDefinition =
    u"userdict /DrawWaterMark {\r\n"
    u"userdict begin\r\n"
    u"/Watermark (%s) def\r\n"
    u"/FontSize %d def\r\n"
    u"/Font /KozGoPro-Medium-UniJIS-UTF8-H def\r\n"
    u"/WaterMarkColor {%s setgray} bind def\r\n"
    u"/Angle %d def\r\n"
    u"\r\n"
    u"gsave\r\n"
    u"initgraphics\r\n"
    u"%sclippath\r\n"
    u"pathbbox /MaxY exch def /MaxX exch def /MinY exch def /MinX exch def\r\n"
    u"\r\n"
    u"WaterMarkColor\r\n"
    u"Font findfont FontSize scalefont setfont\r\n"
    u"\r\n"
    u"%s\r\n"
    u"grestore\r\n"
    u"end\r\n"
    u"} bind put\r\n"
    u"\r\n";

// The tiled variant rotates before the clipping path is measured.
inline constexpr const char16_t* kTiledPrefix = u"Angle rotate\r\n";
inline constexpr const char16_t* kCentredPrefix = u"";

// One text across the page.
inline constexpr const char16_t* kCentredBody =
    u"/MarkLen Watermark stringwidth pop def\r\n"
    u"MaxX MinX sub 2 div MaxY MinY sub 2 div translate\r\n"
    u"Angle rotate\r\n"
    u"MarkLen 2 div neg FontSize 2 div neg  moveto Watermark show\r\n";

// The text repeated over the whole page.
inline constexpr const char16_t* kTiledBody =
    u"/MarkLen Watermark stringwidth pop 1 add 1.20 mul def\r\n"
    u"\r\n"
    u"MinY FontSize MaxY\r\n"
    u"{\r\n"
    u"  MinX MarkLen MaxX\r\n"
    u"  {\r\n"
    u"    1 index moveto Watermark show\r\n"
    u"  } for\r\n"
    u"  pop\r\n"
    u"} bind for\r\n";

// Draws the watermark on the current page. Raw text.
inline constexpr const char16_t* kCall = u"userdict /DrawWaterMark get exec\r\n";

// Grey level: whole part and truncated hundredths.
inline constexpr const char16_t* kGreyFormat = u"%d.%d";

// RGB value of each colour code (red in the lowest byte); every other code
// is black.
inline constexpr uint32_t kColourRgb[] = {0xDCDCDC, 0x969696, 0x646464, 0x000000};

}  // namespace watermarktext
