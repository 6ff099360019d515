// The value words of the finishing keys that the finishing value types do
// not carry themselves (the staple, perfect-binding, punch and fold words are
// in FinishingCodeTables.h).
#pragma once

#include <cstdint>

namespace finishingtext {

// "First page inside": the print-side field 1 is "Off".
constexpr const char16_t* kFirstPageInsideOff = u"Off";
constexpr const char16_t* kFirstPageInsideOn = u"On";

// "Punchhole": the word for code 0 and for codes no row names, and the
// code that any other word selects.
constexpr const char16_t* kPunchNone = u"None";
constexpr int kPunchAsInDocumentCode = 18;

// "TrimmingMethod": the stored methods 0, 1 and 2.
constexpr const char16_t* kTrimmingNone = u"None";
constexpr const char16_t* kTrimmingTrimSize = u"TrimSize";
constexpr const char16_t* kTrimmingFinishedSize = u"FinishedSize";

// Trim sizes: millimetres with one decimal in a metric locale, inches with
// two otherwise.
constexpr int kMetricDecimals = 1;
constexpr int kInchDecimals = 2;

}  // namespace finishingtext
