// The words that the preview keys compare and answer: the texts of the
// layout, binding, punch and scale keys they read, and their own answers.
#pragma once

namespace previewtext {

// Texts of the keys the preview reads.
constexpr const char16_t* kPortrait = u"Portrait";
constexpr const char16_t* kLandscape = u"Landscape";
constexpr const char16_t* kLongEdge = u"Long edge";
constexpr const char16_t* kShortEdge = u"Short edge";
constexpr const char16_t* kLayoutBooklet = u"Booklet";
constexpr const char16_t* kLayoutMultipleUp = u"Multiple up";
constexpr const char16_t* kLayoutSameUp = u"Same Up";
constexpr const char16_t* kLayoutSameUpFlipped = u"Same Up flipped";
constexpr const char16_t* kPages1Up = u"1-up";
constexpr const char16_t* kPages2Up = u"2-up";
constexpr const char16_t* kPages4Up = u"4-up";
constexpr const char16_t* kPages6Up = u"6-up";
constexpr const char16_t* kPages9Up = u"9-up";
constexpr const char16_t* kPages16Up = u"16-up";
constexpr const char16_t* kScale100 = u"100%";
constexpr const char16_t* kScaleManual = u"Manual";

// Binding sides (also the booklet option words "Left", "Top", "Right",
// "Bottom").
constexpr const char16_t* kSideNone = u"None";
constexpr const char16_t* kSideLeft = u"Left";
constexpr const char16_t* kSideRight = u"Right";
constexpr const char16_t* kSideTop = u"Top";
constexpr const char16_t* kSideBottom = u"Bottom";
constexpr const char16_t* kSideMiddle = u"Middle";

// "Binding" words, grouped by the side they bind on.
constexpr const char16_t* kBindingMiddle[] = {u"StapleSaddle", u"StapleSaddlePress", u"StapleSaddleTrim",
                                              u"StapleBooklet"};
constexpr const char16_t* kBindingTop[] = {u"StapleDualTop", u"PerfectBindLocationTop"};
constexpr const char16_t* kBindingLeft[] = {u"StapleDualLeft", u"PerfectBindLocationLeft", u"StapleAsInDoc",
                                            u"StapleOne", u"StapleTwo"};
constexpr const char16_t* kBindingRight[] = {u"StapleDualRight", u"PerfectBindLocationRight"};
constexpr const char16_t* kBindingBottom[] = {u"StapleDualBottom", u"PerfectBindLocationBottom"};
constexpr const char16_t* kStapleTopLeft = u"StapleTopLeft";
constexpr const char16_t* kStapleTopRight = u"StapleTopRight";
constexpr const char16_t* kStapleBottomLeft = u"StapleBottomLeft";
constexpr const char16_t* kStapleBottomRight = u"StapleBottomRight";
constexpr const char16_t* kStapleOff = u"StapleOff";

// "Punchhole" words, grouped by the side they punch (consulted only when
// nothing is stapled).
constexpr const char16_t* kPunchTop[] = {u"2 top", u"3 top", u"4 top", u"n top"};
constexpr const char16_t* kPunchLeft[] = {u"2 left", u"3 left", u"4 left", u"n left", u"As in document"};
constexpr const char16_t* kPunchRight[] = {u"2 right", u"3 right", u"4 right", u"n right"};
constexpr const char16_t* kPunchBottom[] = {u"2 bottom", u"3 bottom", u"4 bottom", u"n bottom"};

// Sheet codes ("PreviewTilePaperLayout").
constexpr const char16_t* kPortraitLongEdge = u"P_LE";
constexpr const char16_t* kPortraitShortEdge = u"P_SE";
constexpr const char16_t* kLandscapeLongEdge = u"L_LE";
constexpr const char16_t* kLandscapeShortEdge = u"L_SE";

// "PreviewPagesSwapped", "PreviewPagesTumbled", "PreviewBsideMediaVisible".
constexpr const char16_t* kSwappedHorizontal = u"Horizontal";
constexpr const char16_t* kSwappedVertical = u"Vertical";
constexpr const char16_t* kYes = u"Yes";
constexpr const char16_t* kNo = u"No";

// "PreviewScaleState".
constexpr const char16_t* kScaleNormal = u"Normal";
constexpr const char16_t* kScaleReduced = u"Reduced";
constexpr const char16_t* kScaleEnlarged = u"Enlarged";

}  // namespace previewtext
