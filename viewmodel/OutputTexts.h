// The value words of the output and delivery keys, each with the stored code
// it stands for.
#pragma once

#include <cstdint>

namespace outputtext {

struct WordCode {
    const char16_t* word;
    uint32_t code;
};

constexpr const char16_t* kSortAsInDocument = u"as in document";
constexpr const char16_t* kSortBySet = u"By Set";
constexpr const char16_t* kSortByPage = u"By Page";

constexpr const char16_t* kYes = u"Yes";
constexpr const char16_t* kNo = u"No";

constexpr WordCode kFaceUpDownWords[] = {{u"FaceUpDownAuto", 0}, {u"FaceUpDownDown", 1}, {u"FaceUpDownUp", 2}};
constexpr WordCode kHeaderUpDownWords[] = {
    {u"HeaderUpDownAuto", 0}, {u"HeaderUpDownDown", 1}, {u"HeaderUpDownUp", 2}};
constexpr WordCode kFeedEdgeWords[] = {{u"FeedEdgeAuto", 0}, {u"FeedEdgeLef", 1}, {u"FeedEdgeSef", 2}};
constexpr WordCode kOrderWords[] = {{u"OrderAuto", 0}, {u"OrderNormal", 1}, {u"OrderReversed", 2}};

constexpr const char16_t* kPageOrderFrontToBack = u"PageOrderFrontToBack";
constexpr const char16_t* kPageOrderBackToFront = u"PageOrderBackToFront";

}  // namespace outputtext
