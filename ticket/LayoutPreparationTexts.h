// Fixed texts of the LayoutPreparationParams resource, its PageCells and its
// run partitions.
#pragma once

namespace layouttext {

inline constexpr const char16_t* kLayoutPreparationParams = u"LayoutPreparationParams";
inline constexpr const char16_t* kRotate = u"Rotate";
inline constexpr const char16_t* kRotate180 = u"Rotate180";
inline constexpr const char16_t* kRotate0 = u"Rotate0";
inline constexpr const char16_t* kSides = u"Sides";
inline constexpr const char16_t* kOneSidedFront = u"OneSidedFront";
inline constexpr const char16_t* kTwoSidedFlipX = u"TwoSidedFlipX";
inline constexpr const char16_t* kTwoSidedFlipY = u"TwoSidedFlipY";
inline constexpr const char16_t* kOneSidedBackFlipX = u"OneSidedBackFlipX";
inline constexpr const char16_t* kOneSidedBackFlipY = u"OneSidedBackFlipY";
inline constexpr const char16_t* kRawModeExceptions = u"xyl:RawModeExceptions";
inline constexpr const char16_t* kRawSides = u"Sides";
inline constexpr const char16_t* kNumberUp = u"NumberUp";
inline constexpr const char16_t* kStepRepeat = u"StepRepeat";
inline constexpr const char16_t* kCellRotate = u"xyl:CellRotate";
inline constexpr const char16_t* kCellRotateFlipped = u"Rotate180 Rotate0";
inline constexpr const char16_t* kBindingEdge = u"BindingEdge";
inline constexpr const char16_t* kLeft = u"Left";
inline constexpr const char16_t* kRight = u"Right";
inline constexpr const char16_t* kPresentationDirection = u"PresentationDirection";
inline constexpr const char16_t* kFoldCatalogDirection = u"FoldCatalog";
inline constexpr const char16_t* kXyZ = u"XyZ";
inline constexpr const char16_t* kFoldCatalog = u"FoldCatalog";
inline constexpr const char16_t* kF4_1 = u"F4-1";
inline constexpr const char16_t* kPageDistributionScheme = u"PageDistributionScheme";
inline constexpr const char16_t* kSaddle = u"Saddle";
inline constexpr const char16_t* kPageOrder = u"PageOrder";
inline constexpr const char16_t* kReader = u"Reader";
inline constexpr const char16_t* kSidesAfterFolding = u"xyl:SidesAfterFolding";
inline constexpr const char16_t* kPartIDKeys = u"PartIDKeys";
inline constexpr const char16_t* kRunIndex = u"RunIndex";
inline constexpr const char16_t* kFinishingOrder = u"FinishingOrder";
inline constexpr const char16_t* kGatherFold = u"GatherFold";
inline constexpr const char16_t* kFoldGather = u"FoldGather";

// ---- PageCell ---------------------------------------------------------------------
inline constexpr const char16_t* kPageCell = u"PageCell";
inline constexpr const char16_t* kFitPolicy = u"FitPolicy";
inline constexpr const char16_t* kRotatePolicy = u"RotatePolicy";
inline constexpr const char16_t* kRotateOrthogonal = u"RotateOrthogonal";
inline constexpr const char16_t* kSizePolicy = u"SizePolicy";
inline constexpr const char16_t* kReduceToFit = u"ReduceToFit";
inline constexpr const char16_t* kImageShift = u"ImageShift";
inline constexpr const char16_t* kPositionX = u"PositionX";
inline constexpr const char16_t* kPositionY = u"PositionY";
inline constexpr const char16_t* kCenter = u"Center";
inline constexpr const char16_t* kSpine = u"Spine";
inline constexpr const char16_t* kTop = u"Top";
inline constexpr const char16_t* kBottom = u"Bottom";
inline constexpr const char16_t* kShiftFront = u"ShiftFront";
inline constexpr const char16_t* kShiftBack = u"ShiftBack";

// ---- inserted sheets ----------------------------------------------------------------
inline constexpr const char16_t* kInsertSheet = u"InsertSheet";
inline constexpr const char16_t* kSheetFormat = u"SheetFormat";
inline constexpr const char16_t* kBlank = u"Blank";
inline constexpr const char16_t* kSheetType = u"SheetType";
inline constexpr const char16_t* kInsertSheetType = u"InsertSheet";
inline constexpr const char16_t* kSheetUsage = u"SheetUsage";
inline constexpr const char16_t* kHeader = u"Header";
inline constexpr const char16_t* kTrailer = u"Trailer";
inline constexpr const char16_t* kIncludeInBundleItem = u"IncludeInBundleItem";
inline constexpr const char16_t* kIncludeNone = u"None";
inline constexpr const char16_t* kIncludeBefore = u"Before";
inline constexpr const char16_t* kIncludeAfter = u"After";
inline constexpr const char16_t* kIncludeNew = u"New";
inline constexpr const char16_t* kLayout = u"Layout";

// ---- log lines ------------------------------------------------------------------------
inline constexpr const char16_t* kLabelGenerateTicket = u"CJDFTicket::GenerateTicket";
inline constexpr const char16_t* kUnknownDuplex = u"FAILED, unknown value for Duplex (%d) !";
inline constexpr const char16_t* kLabelIncludeInBundleItem = u"JDFTicket::IncludeInBundleItem";
inline constexpr const char16_t* kStepInBundleItem = u"step %d in bundle item %d";

}  // namespace layouttext
