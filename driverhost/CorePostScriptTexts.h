// The PostScript the stand-in core writes itself: a document that follows
// the document structuring conventions, with a small prolog that defines the
// short names the plug-in's fragments rely on. Every line ends in CR LF, as
// the plug-in's own lines do. Texts with "%d" or "%s" are filled in by the
// document writer; the others are written as they stand.
#pragma once

namespace pstext {

inline constexpr const char* kEol = "\r\n";

// Header comments.
inline constexpr const char* kHeader = "%!PS-Adobe-3.0\r\n";
inline constexpr const char* kTitle = "%%Title: ";
inline constexpr const char* kCreator = "%%Creator: cadre-print stand-in driver core\r\n";
inline constexpr const char* kCreationDate = "%%CreationDate: ";
inline constexpr const char* kFor = "%%For: ";
inline constexpr const char* kLanguageLevel = "%%LanguageLevel: 2\r\n";
inline constexpr const char* kPageOrder = "%%PageOrder: Ascend\r\n";
inline constexpr const char* kOrientation = "%%Orientation: Portrait\r\n";
inline constexpr const char* kBoundingBox = "%%BoundingBox: 0 0 ";          // width height
inline constexpr const char* kProcessColors = "%%DocumentProcessColors: Black\r\n";
inline constexpr const char* kPages = "%%Pages: ";
inline constexpr const char* kNeededResources = "%%DocumentNeededResources: font Courier\r\n";
inline constexpr const char* kSuppliedResources = "%%DocumentSuppliedResources: procset CadreCore 1.0 0\r\n";
inline constexpr const char* kEndComments = "%%EndComments\r\n";

// Defaults.
inline constexpr const char* kBeginDefaults = "%%BeginDefaults\r\n";
inline constexpr const char* kPageMedia = "%%PageMedia: ";
inline constexpr const char* kEndDefaults = "%%EndDefaults\r\n";

// Prolog. The procset defines, in userdict, the names the plug-in's text
// uses: "d" (def), "b" (bind def), "F" and "T" (false and true), and the
// n-up frame switch "framenup".
inline constexpr const char* kBeginProlog = "%%BeginProlog\r\n";
inline constexpr const char* kProcSet =
    "%%BeginResource: procset CadreCore 1.0 0\r\n"
    "/d {def} bind def\r\n"
    "/b {bind def} bind def\r\n"
    "/F false def\r\n"
    "/T true def\r\n"
    "/framenup true def\r\n"
    "%%EndResource\r\n";
inline constexpr const char* kEndProlog = "%%EndProlog\r\n";

// Setup and page setup: the page size goes through setpagedevice, which is
// what a plug-in that takes over the page device must be able to disable.
inline constexpr const char* kBeginSetup = "%%BeginSetup\r\n";
inline constexpr const char* kEndSetup = "%%EndSetup\r\n";
inline constexpr const char* kBeginPageSizeFeature = "%%BeginFeature: *PageSize ";  // paper name
inline constexpr const char* kPageSizeDictOpen = "<< /PageSize [";                  // width height
inline constexpr const char* kPageSizeDictClose = "] >> setpagedevice\r\n";
inline constexpr const char* kEndFeature = "%%EndFeature\r\n";

// Device space. At the end of each page setup, after the page size, the
// core makes device units of the resolution it reports current, with the
// origin at the top left corner and the vertical axis pointing down: what
// the plug-in writes at the page's injection points from then on (an image
// shift, a caption) is in device units. Filled with the horizontal and the
// vertical resolution in dots per inch and the page height in points.
inline constexpr const char* kDeviceSpace = "[72 %d div 0 0 -72 %d div 0 %d] concat\r\n";
// The page body draws in points again, from the device space the plug-in
// may have moved: filled with both resolutions and the page height.
inline constexpr const char* kBodyInPoints = "%d 72 div %d 72 div neg scale 0 -%d translate\r\n";

// Pages.
inline constexpr const char* kPage = "%%Page: ";  // label ordinal
inline constexpr const char* kPageBoundingBox = "%%PageBoundingBox: 0 0 ";
inline constexpr const char* kEndPageComments = "%%EndPageComments\r\n";
inline constexpr const char* kBeginPageSetup = "%%BeginPageSetup\r\n";
inline constexpr const char* kEndPageSetup = "%%EndPageSetup\r\n";
// The page body: a frame 36 points inside the page and the page's number.
inline constexpr const char* kBodyStart = "gsave\r\n/Courier findfont 18 scalefont setfont\r\n0 setgray 1 setlinewidth\r\n";
// Filled with the frame's width and height (twice the width).
inline constexpr const char* kBodyFrame = "newpath 36 36 moveto %d 0 rlineto 0 %d rlineto -%d 0 rlineto closepath stroke\r\n";
// Filled with the text's baseline, the page's number and the page count.
inline constexpr const char* kBodyText = "72 %d moveto (Page %d of %d) show\r\n";
inline constexpr const char* kBodyEnd = "grestore\r\n";
inline constexpr const char* kShowPage = "showpage\r\n";
inline constexpr const char* kPageTrailer = "%%PageTrailer\r\n";

// Trailer.
inline constexpr const char* kTrailer = "%%Trailer\r\n";
inline constexpr const char* kEof = "%%EOF\r\n";

}  // namespace pstext
