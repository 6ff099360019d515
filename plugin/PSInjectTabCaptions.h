// Prints the captions of tab sheets: the text on the part of a tab sheet that
// sticks out beyond the page body. The page programmer calls it for every
// side of a tab sheet that gets a caption; it selects the tab-inclusive page
// size, places the caption on the sheet's tab within its set and draws it
// with a printer font or as a monochrome image of a TrueType font.
//
// Fonts are measured on a device context of the printer. A worker thread of
// the injector creates that context at the start of the prolog and deletes
// it when the injector releases it (at the end of the job); the rendering
// thread uses it in between. Three auto-reset events order the hand-shake;
// every wait in it is bounded, and a job whose hand-shake fails goes on
// without the context. The worker always ends with the release.
#pragma once

#include <atomic>
#include <memory>

#include "GlobalMemory.h"
#include "InsertPDLBase.h"
#include "ODC.h"
#include "PSInjectPageProgrammer.h"
#include "Sync.h"
#include "TabCaptionFonts.h"
#include "WinThread.h"

struct CDataTypeTabCaption;

class PSInjectTabCaptions : public CInsertPDLBase, public IPageProgrammerTabCaptions {
public:
    // The system's own injection index of one tab sheet side.
    enum { INJECT_TABCAPTION = 29 };

    PSInjectTabCaptions();
    ~PSInjectTabCaptions() override;
    PSInjectTabCaptions(const PSInjectTabCaptions&) = delete;
    PSInjectTabCaptions& operator=(const PSInjectTabCaptions&) = delete;

    BOOL InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) override;
    // One side (0 front, 1 back) of the current tab sheet.
    void InjectTabCaption(int dwIndex, COutputFile* pFile, int iPageNr, int side, int kind, int twoSided,
                          int mediaTypeId, int cycleLength) override;
    // Ends the use of the printer device context and the worker thread; may
    // be called any number of times.
    void ReleaseSpooler() override;
    int IsTabCaptionOnFront();
    int IsTabCaptionOnBack() override;
    // Sheets of the medium used so far in the job.
    int GetMediaUseCount(int mediaId);

    bool FindDeviceFont(const CString& family, int bold, int italic, CString& out) const {
        return m_aDeviceFonts.FindDeviceFont(family, bold, italic, out);
    }
    static HFONT GetFont(int size, int bold, int italic, int underline, LPCWSTR faceName, int charset,
                         int resolution) {
        return CTabCaptionFonts::GetFont(size, bold, italic, underline, faceName, charset, resolution);
    }

    // TrueType drawing steps.
    void DrawCaptionText(CDC* dc, CRect rect, int dx, int dy);
    static void SetDCWorldTransform(CDC* dc, float eM11, float eM12, float eM21, float eM22, int dx, int dy);
    static HGLOBAL DDBToDIB(HBITMAP bitmap, DWORD compression);
    static void WriteBitmapToHexString(CBitmap* bitmap, CString& out);

    // Whether a worker thread of the current job exists (for tests).
    bool HasPrinterDCThread() const { return m_pPrinterDCThread != nullptr; }

private:
    class CDCResource;
    static UINT PrinterDCThreadProc(LPVOID parameter);
    void CreatePrinterDC();

    void BeginProlog(COutputFile* pFile, const CDataTypeTabCaption& captions);
    void TabCaption(COutputFile* pFile, int iPageNr, const CDataTypeTabCaption& captions, double L, double W);
    // The prolog also says when the rotation has no procedure.
    void WriteShowCaption(COutputFile* pFile, int rotation, bool longEdge, bool prolog);
    void WriteFontDefinition(COutputFile* pFile, const CDataTypeTabCaption& captions);
    void InjectDeviceFontCaption(COutputFile* pFile);
    void InjectTrueTypeFontCaption(COutputFile* pFile);
    // m_iResolution, or the printer's own when no context was ever measured.
    int Resolution() const;
    // Waits for the worker's word on the context; false when it did not come.
    bool AwaitPrinterDC();
    // Waits for the worker's end and lets its thread object go; false (and
    // the object kept) when the end could not be seen.
    bool EndWorker();

    // What the rendering thread has told the worker at the release.
    enum EndRequest { END_NONE = 0, END_SIGNALLED = 1, END_UNSIGNALLED = 2 };

    CWinThread* m_pPrinterDCThread = nullptr;
    HANDLE m_hPrinterDCCreateDoneEvent = nullptr;
    HANDLE m_hDeletePrinterDC = nullptr;
    HANDLE m_hPrinterDCDeleteDoneEvent = nullptr;
    CODC m_dcPrinter;
    HDC m_hPrinterDC = nullptr;
    // Set by the worker before it signals m_hPrinterDCCreateDoneEvent, so
    // that a signal left over from an earlier job is told apart.
    std::atomic<bool> m_bPrinterDCCreated{false};
    // Set by the rendering thread at the release: END_SIGNALLED before it
    // signals m_hDeletePrinterDC (a signal without it is a left-over),
    // END_UNSIGNALLED when no signal could be sent (the worker then ends at
    // its next bounded wait).
    std::atomic<int> m_iEndRequest{END_NONE};
    // The hand-shake completed with a context: the rendering thread holds it.
    bool m_bHoldsPrinterDC = false;
    CString m_strPrinterName;
    CTabCaptionFonts m_aDeviceFonts;
    int m_iCurrentCaption = 0;
    double m_dTopBottomMargin = 0.0;
    double m_dTabPitch = 0.0;
    double m_dCaptionHeight = 0.0;
    double m_dTabEnd = 0.0;
    double m_dTabCentre = 0.0;
    double m_dTabStart = 0.0;
    int m_iSide = 0;
    int m_iKind = 0;
    int m_bTwoSided = 0;
    int m_bTabInclusiveSelected = 0;
    int m_iMediaTypeId = -1;
    int m_iMediaCycleLength = 0;
    int m_bLongEdge = 1;
    int m_iResolution = 0;
    CString m_strCaption;
    // The prolog of this job defined /XylTabCaptionFont.
    bool m_bFontDefined = false;
};
