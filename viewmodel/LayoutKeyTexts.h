// The value words of the layout keys: orientation, binding edge, layout and
// pages per sheet, booklet turn edge, plexity, scaling, mirroring and
// rotation. The preview keys' words are in PreviewTexts.h.
#pragma once

namespace layouttext {

// "Document orientation": 0, 1.
constexpr const char16_t* kPortrait = u"Portrait";
constexpr const char16_t* kLandscape = u"Landscape";

// "binding edge": 0, 1.
constexpr const char16_t* kLongEdge = u"Long edge";
constexpr const char16_t* kShortEdge = u"Short edge";

// "Layout": the layout kinds of the pages-per-sheet codes, and the booklet
// flag's word.
constexpr const char16_t* kLayoutNormal = u"Normal";
constexpr const char16_t* kLayoutMultipleUp = u"Multiple up";
constexpr const char16_t* kLayoutXylBooklet = u"Xyl Booklet";
constexpr const char16_t* kLayoutSameUp = u"Same Up";
constexpr const char16_t* kLayoutSameUpFlipped = u"Same Up flipped";
constexpr const char16_t* kLayoutBooklet = u"Booklet";

// "Pages per sheet" (and "Xyl Booklet" for code 7).
constexpr const char16_t* kPages1Up = u"1-up";
constexpr const char16_t* kPages2Up = u"2-up";
constexpr const char16_t* kPages4Up = u"4-up";
constexpr const char16_t* kPages6Up = u"6-up";
constexpr const char16_t* kPages9Up = u"9-up";
constexpr const char16_t* kPages16Up = u"16-up";

// "Booklet option": turn edges 0 to 3.
constexpr const char16_t* kTurnLeft = u"Left";
constexpr const char16_t* kTurnTop = u"Top";
constexpr const char16_t* kTurnRight = u"Right";
constexpr const char16_t* kTurnBottom = u"Bottom";

// "Plexity": 0, 1, 2 (lower case).
constexpr const char16_t* kSimplex = u"simplex";
constexpr const char16_t* kDuplex = u"duplex";
constexpr const char16_t* kAsInDocument = u"as in document";

// "AsInDocument".
constexpr const char16_t* kTrue = u"true";
constexpr const char16_t* kFalse = u"false";

// "ScaleType".
constexpr const char16_t* kScaleManual = u"Manual";
constexpr const char16_t* kScaleFitToPapersize = u"Fit To Papersize";
constexpr const char16_t* kScale100 = u"100%";

// "Mirrored": field 0 is mirrored.
constexpr const char16_t* kYes = u"Yes";
constexpr const char16_t* kNo = u"No";

// "Rotate180": field 0 is rotated.
constexpr const char16_t* kRotate180On = u"Rotate180On";
constexpr const char16_t* kRotate180Off = u"Rotate180Off";

}  // namespace layouttext
