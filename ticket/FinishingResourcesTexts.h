// Fixed texts of the finishing resources: cover application, mailbox,
// hole making, folding, stitching, gathering and trimming.
#pragma once

namespace finishingtext {

inline constexpr const char16_t* kPartIDKeys = u"PartIDKeys";
inline constexpr const char16_t* kRunIndex = u"RunIndex";
inline constexpr const char16_t* kBundleItemIndex = u"BundleItemIndex";
inline constexpr const char16_t* kNoOp = u"NoOp";
inline constexpr const char16_t* kTrue = u"true";
inline constexpr const char16_t* kFalse = u"false";
inline constexpr const char16_t* kGeneralID = u"GeneralID";
inline constexpr const char16_t* kIDUsage = u"IDUsage";
inline constexpr const char16_t* kIDValue = u"IDValue";
inline constexpr const char16_t* kDataType = u"DataType";

// ---- cover application and mailbox ----------------------------------------------
inline constexpr const char16_t* kCoverApplicationParams = u"CoverApplicationParams";
inline constexpr const char16_t* kMailboxDetails = u"xyl:MailboxDetails";
inline constexpr const char16_t* kUseMailbox = u"UseMailbox";
inline constexpr const char16_t* kBoxName = u"BoxName";

// ---- hole making ----------------------------------------------------------------
inline constexpr const char16_t* kHoleMakingParams = u"HoleMakingParams";
inline constexpr const char16_t* kHoleType = u"HoleType";
// By hole-count code 1..4.
inline constexpr const char16_t* kHoleTypes[4] = {u"S-generic", u"R2-generic", u"R3-generic", u"R4-generic"};

// ---- folding --------------------------------------------------------------------
inline constexpr const char16_t* kFoldingParams = u"FoldingParams";
inline constexpr const char16_t* kFoldCatalog = u"FoldCatalog";
// By fold type 1..10.
inline constexpr const char16_t* kFoldCatalogs[10] = {u"F4-1", u"F6-4", u"F8-4", u"F8-2", u"F6-1",
                                                      u"F6-4", u"F4-1", u"F6-7", u"F6-7", u"F6-3"};
inline constexpr const char16_t* kZFoldLargeSheetsOnly = u"xyl:ZFoldLargeSheetsOnly";
inline constexpr const char16_t* kBoolean = u"boolean";

// ---- stitching ------------------------------------------------------------------
inline constexpr const char16_t* kStitchingParams = u"StitchingParams";
inline constexpr const char16_t* kStitchType = u"StitchType";
inline constexpr const char16_t* kNumberOfStitches = u"NumberOfStitches";
inline constexpr const char16_t* kCorner = u"Corner";
inline constexpr const char16_t* kSide = u"Side";
inline constexpr const char16_t* kSaddle = u"Saddle";
inline constexpr const char16_t* kRawMode = u"xyl:RawMode";
inline constexpr const char16_t* kSaddlePress = u"xyl:SaddlePress";
inline constexpr const char16_t* kSaddlePressOn = u"On";
inline constexpr const char16_t* kSaddlePressAdjustment = u"xyl:SaddlePressAdjustment";

// ---- gathering and trimming -------------------------------------------------------
inline constexpr const char16_t* kGatheringParams = u"GatheringParams";
inline constexpr const char16_t* kDisjointing = u"Disjointing";
inline constexpr const char16_t* kOffsetDirection = u"OffsetDirection";
inline constexpr const char16_t* kOffsetNone = u"None";
inline constexpr const char16_t* kOffsetAlternate = u"Alternate";
inline constexpr const char16_t* kTrimmingParams = u"TrimmingParams";
inline constexpr const char16_t* kWidth = u"Width";
inline constexpr const char16_t* kHeight = u"Height";
inline constexpr const char16_t* kCutWidth = u"xyl:CutWidth";
inline constexpr const char16_t* kCutHeight = u"xyl:CutHeight";

}  // namespace finishingtext
