// Exact texts of the paper tables: the "Custom" names given to a size that
// matches no named paper, one format per unit of the name. They are applied
// by the driver's own locale-independent formatter (PaperTables.cpp), which
// knows these three shapes only.
#pragma once

namespace PaperTablesTexts {

constexpr const char* kCustomPrefix = "Custom ";
constexpr const char* kCustomSeparator = "x";

// The printf forms the names follow, by unit of the name.
constexpr const char* kCustomInchFormat = "Custom %#.2fx%#.2f";   // two decimals
constexpr const char* kCustomMmFormat = "Custom %#.1fx%#.1f";     // one decimal
constexpr const char* kCustomOtherFormat = "Custom %fx%f";        // six decimals

constexpr int kInchDecimals = 2;
constexpr int kMmDecimals = 1;
constexpr int kOtherDecimals = 6;

}  // namespace PaperTablesTexts
