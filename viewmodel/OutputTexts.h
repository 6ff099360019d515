// The value words of the output and delivery keys, each with the stored code
// it stands for.
#pragma once

#include "ConverterWords.h"

namespace outputtext {

constexpr const char16_t* kSortAsInDocument = u"as in document";
constexpr const char16_t* kSortBySet = u"By Set";
constexpr const char16_t* kSortByPage = u"By Page";

constexpr const char16_t* kYes = u"Yes";
constexpr const char16_t* kNo = u"No";

inline const WordMap kFaceUpDownWords{{u"FaceUpDownAuto", 0}, {u"FaceUpDownDown", 1}, {u"FaceUpDownUp", 2}};
inline const WordMap kHeaderUpDownWords{{u"HeaderUpDownAuto", 0}, {u"HeaderUpDownDown", 1}, {u"HeaderUpDownUp", 2}};
inline const WordMap kFeedEdgeWords{{u"FeedEdgeAuto", 0}, {u"FeedEdgeLef", 1}, {u"FeedEdgeSef", 2}};
inline const WordMap kOrderWords{{u"OrderAuto", 0}, {u"OrderNormal", 1}, {u"OrderReversed", 2}};

constexpr const char16_t* kPageOrderFrontToBack = u"PageOrderFrontToBack";
constexpr const char16_t* kPageOrderBackToFront = u"PageOrderBackToFront";
inline const WordMap kPageOrderWords{{kPageOrderFrontToBack, 0}, {kPageOrderBackToFront, 1}};

// Longest output location name (bytes) and device name (UTF-16 units) kept.
constexpr unsigned kMaxLocationBytes = 260;
constexpr unsigned kMaxDeviceUnits = 260;

}  // namespace outputtext
