// Fixed texts of the DigitalPrintingParams resource.
#pragma once

namespace printingtext {

inline constexpr const char16_t* kDigitalPrintingParams = u"DigitalPrintingParams";
inline constexpr const char16_t* kPartIDKeys = u"PartIDKeys";
inline constexpr const char16_t* kRunIndex = u"RunIndex";
inline constexpr const char16_t* kCollate = u"Collate";
inline constexpr const char16_t* kCollateSheet = u"Sheet";
inline constexpr const char16_t* kCollateNone = u"None";
inline constexpr const char16_t* kRawModeExceptions = u"xyl:RawModeExceptions";
inline constexpr const char16_t* kRawCollate = u"Collate";
inline constexpr const char16_t* kOutputBin = u"OutputBin";
inline constexpr const char16_t* kPageDelivery = u"PageDelivery";
inline constexpr const char16_t* kSameOrderFaceDown = u"SameOrderFaceDown";
inline constexpr const char16_t* kSameOrderFaceUp = u"SameOrderFaceUp";
inline constexpr const char16_t* kReverseOrderFaceDown = u"ReverseOrderFaceDown";
inline constexpr const char16_t* kReverseOrderFaceUp = u"ReverseOrderFaceUp";
inline constexpr const char16_t* kDisjointing = u"Disjointing";
inline constexpr const char16_t* kOffsetDirection = u"OffsetDirection";
inline constexpr const char16_t* kOffsetNone = u"None";
inline constexpr const char16_t* kOffsetAlternate = u"Alternate";
inline constexpr const char16_t* kInsertSheet = u"InsertSheet";
inline constexpr const char16_t* kSheetFormat = u"SheetFormat";
inline constexpr const char16_t* kBlank = u"Blank";
inline constexpr const char16_t* kSheetType = u"SheetType";
inline constexpr const char16_t* kSeparatorSheet = u"SeparatorSheet";
inline constexpr const char16_t* kSheetUsage = u"SheetUsage";
inline constexpr const char16_t* kHeader = u"Header";

}  // namespace printingtext
