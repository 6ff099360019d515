// Exact texts of the tab caption injector, its printer device context and
// its drawing: log labels and lines, the ShowCaption procedures, the font
// definition, the drawing frames, clip paths, show lines and image
// operators. "Format" texts go through the printf-style formatter (%%%%
// gives %%, %% gives %); the raw texts are written as they stand. The
// tab-inclusive page size texts are those of the page programme
// (PageProgramTexts.h).
#pragma once

namespace tabcaptiontext {

// ---- labels ----------------------------------------------------------------
inline constexpr const char16_t* kConstructor = u"PSInjectTabCaptions::Constructor";
inline constexpr const char16_t* kDestructor = u"PSInjectTabCaptions::Destructor";
inline constexpr const char16_t* kInject = u"PSInjectTabCaptions::InjectPostscript";
inline constexpr const char16_t* kInjectColon = u"PSInjectTabCaptions::InjectPostscript:";
inline constexpr const char16_t* kInjectColonBlank = u"PSInjectTabCaptions::InjectPostscript: ";
inline constexpr const char16_t* kGetProfileValues = u"PSInjectTabCaptions::GetProfileValues";
inline constexpr const char16_t* kDCResource = u"PSInjectTabCaptions::DCResource::CDCResource";
inline constexpr const char16_t* kCreatePrinterDC = u"PSInjectTabCaptions::CreatePrinterDC";
inline constexpr const char16_t* kDCResourceDestructor = u"PSInjectTabCaptions::CDCResource::~CDCResource";
inline constexpr const char16_t* kGetFont = u"PSInjectTabCaptions::GetFont";
inline constexpr const char16_t* kTrueTypeFailure = u"PSInjectTabCaption::InjectTrueTypeFontCaption";
inline constexpr const char16_t* kTrueType = u"PSInjectTabCaptions::InjectTrueTypeFontCaption";
inline constexpr const char16_t* kDeviceFont = u"PSInjectTabCaptions::InjectDeviceFontCaption";
inline constexpr const char16_t* kUninitializeDC = u"CODC::UninitializeDC";

// ---- the prolog and the worker thread -----------------------------------------
inline constexpr const char16_t* kPrinterName = u"GetPrinterInfo2 returned strPrinterName: '%s'";
inline constexpr const char16_t* kNoPrinterName = u"Could not retrieve the printername from the PrinterInfo2 struct!";
inline constexpr const char16_t* kNoThread = u"NULL == AfxBeginThread";
inline constexpr const char16_t* kCreatedWaitFailed = u"Problem in waiting for event m_hCreatedPrinterDC!";
inline constexpr const char16_t* kCreatedReceived = u"m_hCreatedPrinterDC event received";
inline constexpr const char16_t* kNoPrinterDC = u"NULL == m_hPrinterDC";
inline constexpr const char16_t* kAttachRefused = u"Could not attach to PrinterDC!";
inline constexpr const char16_t* kAttachException = u"Could not attach m_hPrinterDC";
inline constexpr const char16_t* kCode90 = u"Injecting code for 90 degrees captions";
inline constexpr const char16_t* kCode270 = u"Injecting code for 270 degrees captions";
inline constexpr const char16_t* kCodeVertical = u"Injecting code for vertical captions";
inline constexpr const char16_t* kExpandSwitch = u"Expand switch to catch all rotations";
inline constexpr const char16_t* kCodeFont = u"Injecting code for font definition";
inline constexpr const char16_t* kSignalCreatedFailed = u"Problem in signalling m_hPrinterDCCreateDoneEvent!";
inline constexpr const char16_t* kDeleteWaitFailed = u"Problem in waiting for m_hPrinterDCDeletedEvent!";
inline constexpr const char16_t* kDeleteDCFailed = u"Error while deleteDC!";
inline constexpr const char16_t* kSignalDeletedFailed = u"Problem in signalling m_hPrinterDCDeleteDoneEvent!";
inline constexpr const char16_t* kDeleting = u"Deleting m_hPrinterDC";
inline constexpr const char16_t* kSignalDeleteFailed = u"Error signalling m_hDeletePrinterDC";
inline constexpr const char16_t* kReleaseWaitFailed = u"WAIT_FAILED == WaitForSingleObject";
// The hand-shake's events as its lines name them.
inline constexpr const char16_t* kCreateDoneEvent = u"m_hPrinterDCCreateDoneEvent";
inline constexpr const char16_t* kDeleteEvent = u"m_hDeletePrinterDC";
inline constexpr const char16_t* kDeleteDoneEvent = u"m_hPrinterDCDeleteDoneEvent";
// A signal that failed and is tried again (WARN); the event's name first.
inline constexpr const char16_t* kSignalAttemptFailed = u"Problem in signalling %s (attempt %d of %d)!";
inline constexpr const char16_t* kCreatedWaitTimedOut = u"Timed out waiting for event m_hCreatedPrinterDC!";
inline constexpr const char16_t* kReleaseWaitTimedOut = u"WAIT_TIMEOUT == WaitForSingleObject";
// The job goes on without the printer DC (WARN).
inline constexpr const char16_t* kNoHandShake =
    u"No hand-shake with the printer DC thread: the tab captions of this job are made without the printer DC";
inline constexpr const char16_t* kThreadNotEnded = u"The printer DC thread has not ended!";
// A caption font the printer does not have, and the font used instead.
inline constexpr const char16_t* kFontNotInTable =
    u"Caption font '%s' (bold %d, italic %d) is not a printer font; the captions use Courier";
inline constexpr const char16_t* kFallbackFont = u"Courier";

// ---- one tab side --------------------------------------------------------------
inline constexpr const char16_t* kTabCaptionSizes = u"INJECT_TABCAPTION: lengte: %d breedte: %d";
inline constexpr const char16_t* kInserted = u"Inserted caption %d/%d on page %d";
inline constexpr const char16_t* kPageTrailerSizes = u"PSINJECT_PAGETRAILER: lengte: %d breedte: %d";
inline constexpr const char16_t* kNoProcedure =
    u"Caption %d not drawn: rotation %d has no ShowCaption procedure";
inline constexpr const char16_t* kNoBand =
    u"Caption %d not drawn: the caption band of a tab is %d points high (tabs per set %d, top and bottom margin %d mm)";

// ---- device fonts -----------------------------------------------------------------
inline constexpr const char16_t* kNotFound = u"NotFound";
inline constexpr const char16_t* kFontRequest = u"Height: %d, Bold: %d, Italic: %d, Underlined: %d, Name: %s";

// ---- TrueType captions --------------------------------------------------------------
inline constexpr const char16_t* kNoMemoryDC =
    u"Failed to create an images for tabcaption '%s'; could not create a DeviceContext(DC); Windows last error: %s";
inline constexpr const char16_t* kTextSize = u"TabCaprion text size is '%d x %d'";
inline constexpr const char16_t* kChunk = u"Processing step: %d, lines: %d";

// ---- CODC ------------------------------------------------------------------------------
inline constexpr const char16_t* kBitmapDeleteFails = u"m_bmpBitmap.DeleteObject() FAILS!";
inline constexpr const char16_t* kNoSafeHandle = u"GetSafeHandle==NULL!";

// ---- PostScript: procedures (raw) ------------------------------------------------------
inline constexpr const char16_t* kShow90 =
    u"%% This method shows 90 CW degrees rotated text.\r\nuserdict /ShowCaption {\r\nuserdict begin\r\n"
    u"/thestring exch def\r\n/stringh exch def\r\n270 rotate\r\nthestring stringwidth pop neg stringh neg rmoveto\r\n"
    u"thestring show\r\nend\r\n} bind put\r\n\r\n";
inline constexpr const char16_t* kShow270 =
    u"%% This method shows 270 CW degrees rotated text.\r\nuserdict /ShowCaption {\r\nuserdict begin\r\n"
    u"/thestring exch def\r\n/stringh exch def\r\n90 rotate\r\n0 stringh rmoveto\r\nthestring show\r\nend\r\n"
    u"} bind put\r\n\r\n";
inline constexpr const char16_t* kShowVertical =
    u"%% This method shows vertical positioned text.\r\nuserdict /ShowCaption {\r\nuserdict begin\r\n"
    u"/thestring exch def\r\n/lineskip exch def\r\n0 lineskip neg rmoveto\r\nthestring\r\n{ /charcode exch def\r\n"
    u"/thechar ( ) dup 0 charcode put def\r\ngsave\r\nthechar stringwidth pop 2 div neg 0 rmoveto\r\n"
    u"thechar show\r\ngrestore\r\n0 lineskip neg rmoveto\r\n} forall\r\nend\r\n} bind put\r\n\r\n";
inline constexpr const char16_t* kShow90Short =
    u"%% This method shows 90 CW degrees rotated text for short edge.\r\nuserdict /ShowCaption {\r\n"
    u"userdict begin\r\n/thestring exch def\r\n/stringh exch def\r\n180 rotate\r\n"
    u"thestring stringwidth pop neg stringh neg rmoveto\r\nthestring show\r\nend\r\n} bind put\r\n\r\n";
inline constexpr const char16_t* kShow270Short =
    u"%% This method shows 270 CW degrees rotated text for short edge.\r\nuserdict /ShowCaption {\r\n"
    u"userdict begin\r\n/thestring exch def\r\n/stringh exch def\r\n0 stringh rmoveto\r\nthestring show\r\nend\r\n"
    u"} bind put\r\n\r\n";
inline constexpr const char16_t* kShowVerticalShort =
    u"%% This method shows vertical positioned text for short edge.\r\nuserdict /ShowCaption {\r\n"
    u"userdict begin\r\n90 rotate\r\n/thestring exch def\r\n/lineskip exch def\r\n0 lineskip neg rmoveto\r\n"
    u"thestring\r\n{ /charcode exch def\r\n/thechar ( ) dup 0 charcode put def\r\ngsave\r\n"
    u"thechar stringwidth pop 2 div neg 0 rmoveto\r\nthechar show\r\ngrestore\r\n0 lineskip neg rmoveto\r\n"
    u"} forall\r\nend\r\n} bind put\r\n\r\n";

// ---- PostScript: font and frames ----------------------------------------------------------
inline constexpr const char16_t* kFontDefinition = u"/XylTabCaptionFont /%s findfont def\r\n";  // format
inline constexpr const char16_t* kDrawingCaption = u"%% Drawing the Caption\r\ngsave\r\ninitgraphics\r\n";  // raw
inline constexpr const char16_t* kFinishedFront =
    u"grestore\r\n%% Finished drawing the Caption on the front side of a tab inclusive page\r\n\r\n";  // raw
inline constexpr const char16_t* kFinishedBackLong =
    u"grestore\r\n%d 0 translate\r\n%% Finished drawing the Caption on the back side of a tab inclusive page\r\n"
    u"\r\n";  // format
inline constexpr const char16_t* kFinishedBackShort =
    u"grestore\r\n0 %d translate\r\n%% Finished drawing the Caption on the back side of a tab inclusive page\r\n"
    u"\r\n";  // format

// ---- PostScript: printer-font captions (format unless marked) ------------------------------
inline constexpr const char16_t* kMakeFont = u"/XylTabCaptionFont load [%d 0 0 %d 0 0] makefont setfont\r\n";
inline constexpr const char16_t* kClipAcross =
    u"newpath %d %d moveto %d 0 rlineto 0 -%d rlineto %d 0 rlineto 0 %d rlineto closepath clip\r\n";
inline constexpr const char16_t* kClipAlong =
    u"newpath %d %d moveto 0 %d rlineto %d 0 rlineto 0 %d rlineto -%d 0 rlineto closepath clip\r\n";
inline constexpr const char16_t* kSecondLine = u"%% Drawing the Second Line Caption\r\ninitgraphics\r\n";  // raw
inline constexpr const char16_t* kMoveTo = u"%d %d moveto\r\n";
inline constexpr const char16_t* kShowPlain = u"%d (%s) userdict /ShowCaption get exec\r\n";
inline constexpr const char16_t* kShowBackExch =
    u"%d (%s) dup stringwidth pop neg 0 exch rmoveto userdict /ShowCaption get exec\r\n";
inline constexpr const char16_t* kShowHalfExch =
    u"%d (%s) dup stringwidth pop 2 div neg 0 exch rmoveto userdict /ShowCaption get exec\r\n";
inline constexpr const char16_t* kShowHalf =
    u"%d (%s) dup stringwidth pop 2 div neg 0 rmoveto userdict /ShowCaption get exec\r\n";
inline constexpr const char16_t* kShowBack = u"%d (%s) dup stringwidth pop neg 0 rmoveto userdict /ShowCaption get exec\r\n";

// ---- PostScript: TrueType captions (format unless marked) -----------------------------------
inline constexpr const char16_t* kTranslate = u"initgraphics\r\n%d %d translate\r\n";
inline constexpr const char16_t* kRotate90 = u"90 rotate\r\n";  // raw
inline constexpr const char16_t* kScale = u"%d %d scale\r\n";
inline constexpr const char16_t* kImage = u"%d %d 1 [%d 0 0 %d 0 0] {<%s>} image\r\n";

}  // namespace tabcaptiontext
