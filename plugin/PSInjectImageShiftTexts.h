// Log labels, log texts and PostScript of the image shift injector.
#pragma once

namespace imageshifttext {

inline constexpr const char16_t* kConstructor = u"PSInjectImageShift::PSInjectImageShift";
inline constexpr const char16_t* kDestructor = u"PSInjectImageShift::~PSInjectImageShift";

inline constexpr const char16_t* kInjectPostscript = u"PSInjectImageShift::InjectPostscript";
inline constexpr const char16_t* kAtEndPageSetup = u"dwIndex == PSINJECT_ENDPAGESETUP";
inline constexpr const char16_t* kProgrammerSays = u"pFeaPageProgrammerv2 says page %d pageside is %d";
inline constexpr const char16_t* kSimplex = u"page %d is simplex so pageside is %d";
inline constexpr const char16_t* kDuplexFront = u"page %d is duplex frontside so pageside is %d";
inline constexpr const char16_t* kDuplexBack = u"page %d is duplex backside so pageside is %d";
inline constexpr const char16_t* kShiftFront = u"page %d InjectImageShift for IP Front: FX:%3.1f FY:%3.1f";
inline constexpr const char16_t* kShiftBack = u"page %d InjectImageShift for IP Back: BX:%3.1f BY:%3.1f";

inline constexpr const char16_t* kSpecialPagesAreValid = u"PSInjectImageShift::SpecialPagesAreValid";
inline constexpr const char16_t* kSpecialPagesErrors = u"eSpecialPagesErrors %d";

inline constexpr const char16_t* kIsValidStep = u"PSInjectImageShift::IsValidStep";
inline constexpr const char16_t* kStrStep = u"strStep %s";
inline constexpr const char16_t* kReturning = u"Returning %d";

inline constexpr const char16_t* kGetFromToRangeOfStep = u"PSInjectImageShift::GetFromToRangeOfStep";
inline constexpr const char16_t* kReturningFromTo = u"Returning: iFrom = %d, iTo = %d";

inline constexpr const char16_t* kTraceRangeArray = u"PSInjectImageShift::TraceRangeArray";
inline constexpr const char16_t* kRangeEntry =
    u"m_IPISRanges[%d]: From = %d, To = %d, FX=%3.1f FY=%3.1f BX=%3.1f BY=%3.1f";

inline constexpr const char16_t* kGetImageShiftForPage = u"PSInjectImageShift::GetImageShiftForPage";
inline constexpr const char16_t* kPageFound =
    u"Page %d found in range: From = %d, To = %d, FX=%3.1f FY=%3.1f BX=%3.1f BY=%3.1f";
inline constexpr const char16_t* kPageNotFound = u"Page %d not found, return: FX=%3.1f FY=%3.1f BX=%3.1f BY=%3.1f";

inline constexpr const char16_t* kInjectImageShift = u"PSInjectImageShift::InjectImageShift";
inline constexpr const char16_t* kShiftValues = u"iImageShift_X: %3.1f, iImageShift_Y: %3.1f";
inline constexpr const char16_t* kInvalidResolution = u"PSInjectImageShift::invalid PSResolution enum";
inline constexpr const char16_t* kValue = u"value: %d";

// The PDF applications that draw in points with the vertical axis up.
inline constexpr const char16_t* kReaderExe = u"acrord32.exe";
inline constexpr const char16_t* kAcrobatExe = u"acrobat.exe";

// Format: the shift in device units (points in the PDF applications).
inline constexpr const char16_t* kTranslate = u"%d %d translate\r\n";

}  // namespace imageshifttext
