// Exact texts of the page programmer injector: log labels and lines, and the
// PostScript it writes around page setups and at the end of the job.
// "Format" texts go through the printf-style formatter (%%%% gives %%); the
// raw texts are written as they stand.
#pragma once

#include "PageProgramTexts.h"

namespace pageprogrammertext {

inline constexpr const char16_t* kConstructor = u"PSInjectPageProgrammerv2::Constructor";
inline constexpr const char16_t* kDestructor = u"PSInjectPageProgrammerv2::Destructor";
inline constexpr const char16_t* kInject = u"PSInjectPageProgrammerv2::InjectPostscript";
inline constexpr const char16_t* kForStep = u"PSInjectPageProgrammerv2::InjectPostscriptForStep: ";
inline constexpr const char16_t* kGetPageSide = u"PSInjectPageProgrammerv2::GetPageSide";

// Repeat mapping.
inline constexpr const char16_t* kRepeatRun = u"Repeatrun #%d done, new pagenr-value: %d";
inline constexpr const char16_t* kModuleBefore = u"GetModule before: %d";
inline constexpr const char16_t* kModuleAfter = u"GetModule after: %d";
inline constexpr const char16_t* kNewSet = u"beginning of new set iCurSelStep = 0";
inline constexpr const char16_t* kLastOfSet = u"last item in the set iPageNr = %d";

// Index names.
inline constexpr const char16_t* kBeginStream = u"PSINJECT_BEGINSTREAM";
inline constexpr const char16_t* kComments = u"PSINJECT_COMMENTS";
inline constexpr const char16_t* kEndSetup = u"PSINJECT_ENDSETUP";
inline constexpr const char16_t* kTrailer = u"PSINJECT_TRAILER";

// Page setup.
inline constexpr const char16_t* kBeginPageSetup = u"PSINJECT_BEGINPAGESETUP iPageNr: %d";
inline constexpr const char16_t* kTotalFails =
    u"GetJobInfo FAILS for totalpages. m_iTotalPagesOfDocument could not be determined!";
inline constexpr const char16_t* kTotalDetermined = u"m_iTotalPagesOfDocument determined by GetJobInfo: %d";
inline constexpr const char16_t* kTotal = u"m_iTotalPagesOfDocument: %d";
inline constexpr const char16_t* kBackCover =
    u"Inject the BACK COVER / or a 'Sheet Before' the BACK COVER. (Page nr: %d)";
inline constexpr const char16_t* kWalkStep = u"(1) Inject PS for 'Page number': %d, iCurSelStep: %d";

// Page and job end.
inline constexpr const char16_t* kPageTrailer = u"PSINJECT_PAGETRAILER iCurSelStep: %d, iPageNr: %d, cx: %d, cy: %d";
inline constexpr const char16_t* kBacksideCaption =
    u"Inject caption on backside after the page after Simplex or if a duplex range ends on a frontside";
inline constexpr const char16_t* kSheetAfter = u"(2) Inject PS for 'Sheet After': %d";
inline constexpr const char16_t* kSheetAfterLast = u"(3) Inject PS for 'Sheet After' the Last page. (Page number : %d)";
inline constexpr const char16_t* kSheetAfterBackCover =
    u"(3) Inject PS for 'Sheet After' the BACK COVER. (Page number : %d)";

// Page sides.
inline constexpr const char16_t* kSideSimplex = u"Page %d found in range %d %d PROCESS_SIMPLEX: return PAGESIDE_FRONT";
inline constexpr const char16_t* kSideDuplexFront = u"Page %d found in range %d %d PROCESS %d (Duplex): return PAGESIDE_FRONT";
inline constexpr const char16_t* kSideDuplexBack = u"Page %d found in range %d %d PROCESS %d (Duplex): return PAGESIDE_BACK";
inline constexpr const char16_t* kSideFtbBack = u"Page %d found in range %d %d PROCESS_FTB: return PAGESIDE_BACK";
inline constexpr const char16_t* kSideFtbFront = u"Page %d found in range %d %d PROCESS_FTB: return PAGESIDE_FRONT";
inline constexpr const char16_t* kSideResult = u"Page %d : returns %d";

// PostScript (raw unless marked format).
inline constexpr const char16_t* kPsEndSetup =
    u"/old_setpagedevice /setpagedevice load def\r\n/setmedia systemdict /setpagedevice get def\r\n"
    u"userdict /setpagedevice systemdict /pop get put\r\n/new_setpagedevice /setpagedevice load def\r\n";
inline constexpr const char16_t* kPsDisableSetpagedevice =
    u"%%Disable setpagedevice\r\n/setpagedevice /new_setpagedevice load def\r\n";
inline constexpr const char16_t* kPsDisableSetmedia =
    u"%%Temporarily disable setmedia\r\n/old_setmedia /setmedia load def\r\n/setmedia {pop} def\r\n";
inline constexpr const char16_t* kPsReenableSetmedia = u"%%Re-enable setmedia\r\n/setmedia /old_setmedia load def\r\n";
inline constexpr const char16_t* kPsEnableSetpagedevice =
    u"%%Enable setpagedevice\r\n/setpagedevice /old_setpagedevice load def\r\n";
inline constexpr const char16_t* kPsBacksidePage = u"%%Backside page needed for Tabcaption. \r\n";
inline constexpr const char16_t* kPsShowpage = u"showpage\r\n";
// Format: width, length, width, length in points.
inline constexpr const char16_t* kPsEndTabInclusive = pageprogramtext::kEndTabInclusive;
inline constexpr const char16_t* kPsStapleOff =
    u"%%BeginFeature: *Media settings\r\n<< /Staple 0 >> setmedia\r\n%%EndFeature\r\n";

}  // namespace pageprogrammertext
