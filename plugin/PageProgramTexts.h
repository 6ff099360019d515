// Exact texts of the page program steps and of the per-step output of the
// page programmer: log labels and lines, and the PostScript written for tab
// sheets. "Format" texts go through the printf-style formatter (%%%% gives
// %%); the raw texts are written as they stand.
#pragma once

namespace pageprogramtext {

// Step.
inline constexpr const char16_t* kStepDestructor = u"CPageProgramStep destructor";
inline constexpr const char16_t* kStepConstructor = u"CPageProgramStep constructor";
inline constexpr const char16_t* kStepConstructorDefault = u"CPageProgramStep constructor (Default)";
inline constexpr const char16_t* kGetCover = u"CPageProgramStep::GetCover";
inline constexpr const char16_t* kGetProcess = u"CPageProgramStep::GetProcess";
inline constexpr const char16_t* kGetSubsetStaple = u"CPageProgramStep::GetSubsetStaple";
inline constexpr const char16_t* kGetOffsetStacked = u"CPageProgramStep::GetOffsetStacked";
inline constexpr const char16_t* kGetMediaTypeID = u"CPageProgramStep::GetMediaTypeID";
inline constexpr const char16_t* kGetRepeatEnabled = u"CPageProgramStep::GetRepeatEnabled";
inline constexpr const char16_t* kGetRange = u"CPageProgramStep::GetRange";
inline constexpr const char16_t* kSetOffsetStacked = u"CPageProgramStep::SetOffsetStacked";
inline constexpr const char16_t* kReturned = u"Returned %d";
inline constexpr const char16_t* kReturnedRange = u"Returned min:%d max:%d";
inline constexpr const char16_t* kValueReturned = u"Value returned = %d";

// Step array.
inline constexpr const char16_t* kArrayConstructor = u"CPageProgramStepArray::CPageProgramStepArray";
inline constexpr const char16_t* kArrayDestructor = u"CPageProgramStepArray::~CPageProgramStepArray";
inline constexpr const char16_t* kUpdateArray = u"CPageProgramStepArray::UpdateArray";
inline constexpr const char16_t* kStepLine = u"Step %d from %d to %d has mediatypeId %d";
inline constexpr const char16_t* kFindStep = u"CPageProgramStepArray::FindStep";
inline constexpr const char16_t* kResetPos = u"Reset iPos to zero";
inline constexpr const char16_t* kFoundStep = u"Found step: %d";

// Step output.
inline constexpr const char16_t* kForStep = u"PSInjectPageProgrammerv2::InjectPostscriptForStep: ";
inline constexpr const char16_t* kTabInApplication = u"TAB_INCLUSIVE Tab in application";
inline constexpr const char16_t* kTabInclusive = u"TAB_INCLUSIVE";
inline constexpr const char16_t* kMediaAndCaptions = u"Media == %d AND m_pInjectTabCaptions == %d ";
inline constexpr const char16_t* kUndeterminedProcess = u"Undetermined Step process";
inline constexpr const char16_t* kDuplexPrinted = u"Duplex printed side";
inline constexpr const char16_t* kDuplexUnprinted = u"Duplex unprinted side";
inline constexpr const char16_t* kSimplexTabOnBack = u"Simplex Tab on Back: set to Duplex";

// PostScript (format).
// The tab-inclusive page size and its end, with width, length, width,
// length in points; the caption injector and the page programmer write them
// too. Each leaves the operand stack as it found it.
inline constexpr const char16_t* kSelectTabInclusive =
    u"%%%%BeginFeature: *Select Tab inclusive\r\n/setmedia where {pop <</PageSize [%d %d]>> setmedia} "
    u"{<</PageSize [%d %d] >> setpagedevice} ifelse\r\n%%%%EndFeature\r\n";
inline constexpr const char16_t* kEndTabInclusive =
    u"%%%%BeginFeature: *End Tab inclusive\r\n/setmedia where {pop <</PageSize [%d %d]>> setmedia} "
    u"{<</PageSize [%d %d] >> setpagedevice} ifelse\r\n%%%%EndFeature\r\n";
inline constexpr const char16_t* kTranslate = u"initgraphics\r\n%d %d translate\r\n";

// PostScript (raw).
inline constexpr const char16_t* kSheetFrontside = u"%%Process Sheet Frontside needed for Tabcaption. \r\n";
inline constexpr const char16_t* kSheetBackside = u"%%Process Sheet Backside needed for Tabcaption. \r\n";
inline constexpr const char16_t* kForceToBackFrontside =
    u"%%Force to Back Sheet Additional Frontside needed for Tabcaption. \r\n";
inline constexpr const char16_t* kShowpage = u"showpage\r\n";

}  // namespace pageprogramtext
