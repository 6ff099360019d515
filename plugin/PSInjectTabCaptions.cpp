#include "PSInjectTabCaptions.h"

#include <cmath>
#include <exception>

#include "AllValueTypes.h"
#include "ChangeMode.h"
#include "DataStorage.h"
#include "DriverKit.h"
#include "FormattedWrite.h"
#include "Log.h"
#include "OutputFile.h"
#include "PageProgramTexts.h"
#include "PrinterDriverSpecs.h"
#include "SpoolerInfo.h"
#include "TabCaptionGeometry.h"
#include "TabCaptionTexts.h"
#include "ThreadGlobals.h"

namespace t = tabcaptiontext;
namespace pp = pageprogramtext;
using namespace tabcaptiongeometry;

namespace {

// Bounds of the hand-shake's waits, in milliseconds. The worker waits for
// the release in rounds, so that it sees a release whose signal was lost.
constexpr DWORD kCreateWait = 60000;
constexpr DWORD kDeleteWait = 60000;
constexpr DWORD kEndWait = 60000;
constexpr DWORD kWorkerRound = 250;
constexpr int kSignalAttempts = 3;
constexpr int kEndAttempts = 3;

// Signals an event of the hand-shake, trying again after a failure (each
// failure logged WARN); false when every attempt failed.
bool SignalHandShake(HANDLE event, const char16_t* label, const char16_t* name) {
    for (int attempt = 1; attempt <= kSignalAttempts; ++attempt) {
        if (SetEvent(event)) return true;
        Log(LOG_WARN, 0, label, t::kSignalAttemptFailed, name, attempt, kSignalAttempts);
    }
    return false;
}

}  // namespace

// Holds the printer device context for the worker thread: creates it and
// says so, and at its end deletes it when the injector still holds it and
// says so again.
class PSInjectTabCaptions::CDCResource {
public:
    explicit CDCResource(PSInjectTabCaptions& owner) : m_owner(owner) {
        m_owner.m_hPrinterDC = CreateDCW(u"WINSPOOL", m_owner.m_strPrinterName.GetString(), nullptr, nullptr);
        m_owner.m_bPrinterDCCreated.store(true, std::memory_order_release);
        if (!SignalHandShake(m_owner.m_hPrinterDCCreateDoneEvent, t::kDCResource, t::kCreateDoneEvent))
            Log(LOG_ERR, 0, t::kDCResource, t::kSignalCreatedFailed);
    }
    ~CDCResource() {
        if (!m_owner.m_hPrinterDC) return;
        if (!DeleteDC(m_owner.m_hPrinterDC)) Log(LOG_ERR, 0, t::kDCResourceDestructor, t::kDeleteDCFailed);
        m_owner.m_hPrinterDC = nullptr;
        // The injector waits for the thread's end as well before it goes on
        // (and may end), so a lost signal costs it no more than a wait.
        if (!SignalHandShake(m_owner.m_hPrinterDCDeleteDoneEvent, t::kDCResourceDestructor, t::kDeleteDoneEvent))
            Log(LOG_ERR, 0, t::kDCResourceDestructor, t::kSignalDeletedFailed);
    }
    CDCResource(const CDCResource&) = delete;
    CDCResource& operator=(const CDCResource&) = delete;

private:
    PSInjectTabCaptions& m_owner;
};

namespace {

std::unique_ptr<CDataTypeTabCaption> ReadCaptions() {
    auto value = std::make_unique<CDataTypeTabCaption>();
    DataStorage* store = DataStorage::GetInstance(0);
    if (!store || !store->GetData(ItemId::TabCaption, *value)) *value = CDataTypeTabCaption();
    return value;
}

// Whether captions are in use, read in place: most jobs have none, and the
// captions are 21 KB. The count is clamped as a copy's would be.
bool HasCaptions() {
    DataStorage* store = DataStorage::GetInstance(0);
    const CDataTypeTabCaption* captions = store ? store->PeekData<CDataTypeTabCaption>(ItemId::TabCaption) : nullptr;
    return captions && captions->GetCaptionCount() > 0;
}

void StoreCaptions(const CDataTypeTabCaption& value) {
    if (DataStorage* store = DataStorage::GetInstance(0)) store->SetData(CHANGEMODE_COMMIT, ItemId::TabCaption, value);
}

void WriteRaw(COutputFile* pFile, const char16_t* text) { pFile->Write(CString(text)); }

}  // namespace

PSInjectTabCaptions::PSInjectTabCaptions() {
    Log(LOG_INFO, 0, t::kConstructor, u"");
    m_hPrinterDCCreateDoneEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    m_hDeletePrinterDC = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    m_hPrinterDCDeleteDoneEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    m_aDeviceFonts.DeviceFontTable();
}

PSInjectTabCaptions::~PSInjectTabCaptions() {
    Log(LOG_INFO, 0, t::kDestructor, u"");
    m_aDeviceFonts.RemoveAll();
    ReleaseSpooler();
    // A worker whose end could not be seen keeps its thread object: its
    // routine still refers to it.
    m_pPrinterDCThread = nullptr;
    for (HANDLE* h : {&m_hPrinterDCCreateDoneEvent, &m_hDeletePrinterDC, &m_hPrinterDCDeleteDoneEvent}) {
        if (*h) CloseHandle(*h);
        *h = nullptr;
    }
}

int PSInjectTabCaptions::IsTabCaptionOnFront() {
    auto v = ReadCaptions();
    return v->m_ePrintTabOnFront == 1 && v->m_iCaptions >= 1 ? 1 : 0;
}

int PSInjectTabCaptions::IsTabCaptionOnBack() {
    auto v = ReadCaptions();
    return v->m_ePrintTabOnBack == 1 && v->m_iCaptions >= 1 ? 1 : 0;
}

int PSInjectTabCaptions::GetMediaUseCount(int mediaId) {
    CDataTypeRendererContext context;
    DataStorage* store = DataStorage::GetInstance(0);
    if (!store || !store->GetData(ItemId::RendererContext, context)) context = CDataTypeRendererContext();
    return static_cast<int>(context.GetMediumCount(mediaId));
}

int PSInjectTabCaptions::Resolution() const {
    if (m_iResolution > 0) return m_iResolution;
    // The printer's default resolution code: 1 is 300 x 300 dots per inch,
    // every other one is 600 dots per inch across.
    const CPrinterDriverSpecs* specs = CPrinterDriverSpecs::GetInstance();
    const int code = specs ? specs->m_iDefaultResolution[0] : 2;
    return code <= 1 ? 300 : 600;
}

UINT PSInjectTabCaptions::PrinterDCThreadProc(LPVOID parameter) {
    static_cast<PSInjectTabCaptions*>(parameter)->CreatePrinterDC();
    return 0;
}

void PSInjectTabCaptions::CreatePrinterDC() {
    CDCResource resource(*this);
    // Until the release: a signal counts only once the release has been
    // asked for (else it is left over from an earlier job), and a release
    // whose signal could not be sent is seen at the end of a round.
    for (;;) {
        const DWORD result = WaitForSingleObject(m_hDeletePrinterDC, kWorkerRound);
        const int request = m_iEndRequest.load(std::memory_order_acquire);
        if (request == END_UNSIGNALLED || (request == END_SIGNALLED && result == WAIT_OBJECT_0)) break;
        if (result == WAIT_FAILED) {
            Log(LOG_ERR, 0, t::kCreatePrinterDC, t::kDeleteWaitFailed);
            // A wait that fails at once must not spin.
            Sleep(kWorkerRound);
        }
    }
}

bool PSInjectTabCaptions::AwaitPrinterDC() {
    // At most one signal can be left over from an earlier job whose wait
    // gave up; the worker of this job has set its flag before its own.
    for (int round = 0; round < 2; ++round) {
        const DWORD result = WaitForSingleObject(m_hPrinterDCCreateDoneEvent, kCreateWait);
        if (result == WAIT_FAILED) {
            Log(LOG_ERR, 0, t::kInject, t::kCreatedWaitFailed);
            return false;
        }
        if (result != WAIT_OBJECT_0) break;
        if (m_bPrinterDCCreated.load(std::memory_order_acquire)) {
            Log(LOG_INFO, 0, t::kInject, t::kCreatedReceived);
            return true;
        }
    }
    Log(LOG_ERR, 0, t::kInject, t::kCreatedWaitTimedOut);
    return false;
}

bool PSInjectTabCaptions::EndWorker() {
    if (!m_pPrinterDCThread) return true;
    // Once its routine has returned nothing of the library runs on the
    // worker, and everything it wrote is seen here.
    DWORD result = WAIT_FAILED;
    for (int attempt = 0; attempt < kEndAttempts && result == WAIT_FAILED; ++attempt)
        result = WaitForSingleObject(m_pPrinterDCThread->m_hThread, kEndWait);
    if (result != WAIT_OBJECT_0) {
        Log(LOG_ERR, 0, t::kInject, t::kThreadNotEnded);
        return false;
    }
    delete m_pPrinterDCThread;
    m_pPrinterDCThread = nullptr;
    m_hPrinterDC = nullptr;
    return true;
}

void PSInjectTabCaptions::ReleaseSpooler() {
    if (!m_pPrinterDCThread) return;
    const bool held = m_bHoldsPrinterDC;
    m_bHoldsPrinterDC = false;
    if (held) {
        Log(LOG_INFO, 0, t::kInject, t::kDeleting);
        m_dcPrinter.Detach();
    }
    // Every worker is told, also one whose context could not be made or was
    // never handed over, so that it ends with the job.
    m_iEndRequest.store(END_SIGNALLED, std::memory_order_release);
    if (!SignalHandShake(m_hDeletePrinterDC, t::kInject, t::kDeleteEvent)) {
        Log(LOG_ERR, 0, t::kInject, t::kSignalDeleteFailed);
        m_iEndRequest.store(END_UNSIGNALLED, std::memory_order_release);
    } else if (held) {
        const DWORD result = WaitForSingleObject(m_hPrinterDCDeleteDoneEvent, kDeleteWait);
        if (result == WAIT_FAILED) Log(LOG_ERR, 0, t::kInject, t::kReleaseWaitFailed);
        else if (result != WAIT_OBJECT_0) Log(LOG_ERR, 0, t::kInject, t::kReleaseWaitTimedOut);
    }
    EndWorker();
}

void PSInjectTabCaptions::InjectTabCaption(int dwIndex, COutputFile* pFile, int iPageNr, int side, int kind,
                                           int twoSided, int mediaTypeId, int cycleLength) {
    m_iSide = side;
    m_iKind = kind;
    m_bTwoSided = twoSided;
    m_iMediaTypeId = mediaTypeId;
    m_iMediaCycleLength = cycleLength;
    InjectPostscript(static_cast<DWORD>(dwIndex), pFile, iPageNr);
}

BOOL PSInjectTabCaptions::InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) {
    CInsertPDLBase::InjectPostscript(dwIndex, pFile, iPageNr);
    if (!HasCaptions()) return TRUE;
    auto captions = ReadCaptions();
    if (captions->m_iCaptions <= 0) return TRUE;

    CDataTypeApplicationPageSize size;
    DataStorage* store = DataStorage::GetInstance(0);
    if (!store || !store->GetData(ItemId::ApplicationPageSize, size)) size = CDataTypeApplicationPageSize();
    const double L = size.m_dLength;
    const double W = size.m_dWidth;

    switch (dwIndex) {
    case PSINJECT_BEGINPROLOG:
        if (pFile) BeginProlog(pFile, *captions);
        break;
    case INJECT_TABCAPTION:
        if (pFile) TabCaption(pFile, iPageNr, *captions, L, W);
        break;
    case PSINJECT_PAGETRAILER:
        if (m_bTabInclusiveSelected == 1 && pFile) {
            const int w = Round(Points(W));
            const int l = Round(Points(L));
            Log(LOG_INFO, 0, t::kInjectColonBlank, t::kPageTrailerSizes, w, l);
            WriteFormat(pFile, pp::kEndTabInclusive, w, l, w, l);
            m_bTabInclusiveSelected = 0;
        }
        break;
    case PSINJECT_ENDSTREAM:
        ReleaseSpooler();
        break;
    default:
        break;
    }
    return TRUE;
}

void PSInjectTabCaptions::BeginProlog(COutputFile* pFile, const CDataTypeTabCaption& captions) {
    // A job that ended without its trailer and end of stream still holds
    // the context of the job before: let that go first.
    ReleaseSpooler();
    m_iCurrentCaption = 0;
    m_bTabInclusiveSelected = 0;
    m_bFontDefined = false;
    if (m_pPrinterDCThread) {
        // The worker of the job before may still use the events and fields.
        Log(LOG_WARN, 0, t::kInject, t::kNoHandShake);
        return;
    }

    CString name;
    if (GetThreadGlobals()->m_SpoolerInfo.GetPrinterInfo2(PRINTERINFO_PRINTERNAME, name)) {
        m_strPrinterName = name;
        Log(LOG_INFO, 0, t::kInject, t::kPrinterName, m_strPrinterName);
    } else {
        Log(LOG_WARN, 0, t::kInject, t::kNoPrinterName);
    }

    // No worker runs now: the flags start afresh for this job's.
    m_hPrinterDC = nullptr;
    m_bPrinterDCCreated.store(false, std::memory_order_relaxed);
    m_iEndRequest.store(END_NONE, std::memory_order_relaxed);
    // Started suspended only to keep the thread object for the release.
    m_pPrinterDCThread = AfxBeginThread(&PSInjectTabCaptions::PrinterDCThreadProc, this, THREAD_PRIORITY_NORMAL, 0,
                                        CREATE_SUSPENDED);
    if (!m_pPrinterDCThread) {
        Log(LOG_ERR, 0, t::kInject, t::kNoThread);
        return;
    }
    m_pPrinterDCThread->m_bAutoDelete = FALSE;
    m_pPrinterDCThread->ResumeThread();

    if (!AwaitPrinterDC()) {
        // The worker's word did not come: m_hPrinterDC is not read before
        // the worker has ended at the release.
        Log(LOG_WARN, 0, t::kInject, t::kNoHandShake);
        return;
    }
    if (!m_hPrinterDC) {
        Log(LOG_ERR, 0, t::kInject, t::kNoPrinterDC);
        return;
    }
    m_bHoldsPrinterDC = true;
    try {
        if (!m_dcPrinter.Attach(m_hPrinterDC)) {
            Log(LOG_ERR, 0, t::kInject, t::kAttachRefused);
            return;
        }
    } catch (const std::exception&) {
        Log(LOG_ERR, 0, t::kInject, t::kAttachException);
        return;
    }
    m_dcPrinter.SetMapMode(MM_TEXT);
    m_iResolution = ::GetDeviceCaps(m_dcPrinter.m_hAttribDC, LOGPIXELSX);

    WriteShowCaption(pFile, captions.m_eRotation, true, true);
    // Every value but 1 draws with the printer font (the caption step), so
    // every such job needs the font definition.
    if (captions.m_eTrueTypeFonts != 1) {
        Log(LOG_INFO, 0, t::kInject, t::kCodeFont);
        WriteFontDefinition(pFile, captions);
        m_bFontDefined = true;
    }
}

void PSInjectTabCaptions::WriteShowCaption(COutputFile* pFile, int rotation, bool longEdge, bool prolog) {
    const char16_t* line = nullptr;
    const char16_t* procedure = nullptr;
    switch (rotation) {
    case kRotation90:
        line = t::kCode90;
        procedure = longEdge ? t::kShow90 : t::kShow90Short;
        break;
    case kRotation270:
        line = t::kCode270;
        procedure = longEdge ? t::kShow270 : t::kShow270Short;
        break;
    case kRotationVertical:
        line = t::kCodeVertical;
        procedure = longEdge ? t::kShowVertical : t::kShowVerticalShort;
        break;
    default:
        if (prolog) Log(LOG_WARN, 0, t::kGetProfileValues, t::kExpandSwitch);
        return;
    }
    Log(LOG_INFO, 0, t::kInject, line);
    WriteRaw(pFile, procedure);
}

void PSInjectTabCaptions::WriteFontDefinition(COutputFile* pFile, const CDataTypeTabCaption& captions) {
    const CString family(captions.GetSelectedFont());
    CString name;
    if (!FindDeviceFont(family, captions.m_eBold, captions.m_eItalic, name)) {
        // A name the printer does not know would end the job at the first
        // caption; Courier is resident in every printer.
        Log(LOG_WARN, 0, t::kInject, t::kFontNotInTable, family, captions.m_eBold, captions.m_eItalic);
        name = t::kFallbackFont;
    }
    WriteFormat(pFile, t::kFontDefinition, name);
}

void PSInjectTabCaptions::TabCaption(COutputFile* pFile, int iPageNr, const CDataTypeTabCaption& captions, double L,
                                     double W) {
    // 1. Long or short edge, and the page size with the tab extension.
    m_bLongEdge = Round(L) > kLongEdgeLimit ? 0 : 1;
    const int S = m_bLongEdge ? Round(Points(W) + kTabExtension) : Round(Points(W));
    const int T = m_bLongEdge ? Round(Points(L)) : Round(Points(L) + kTabExtension);

    // 2. Where the tabs lie along the edge.
    auto changed = std::make_unique<CDataTypeTabCaption>();
    *changed = captions;
    m_dTopBottomMargin = captions.m_iTopBottom * 72.0 / 25.4;
    const double edge = m_bLongEdge ? L : W;
    const double usable = edge - 2.0 * 10.0 * captions.m_iTopBottom;
    if (m_iMediaCycleLength > 0) changed->m_iSetSize = m_iMediaCycleLength;
    const int setSize = changed->m_iSetSize;
    m_dTabPitch = setSize > 0 ? Points(usable) / setSize : Points(usable);
    m_dCaptionHeight = m_dTabPitch - kBandInset;

    // 3. The side.
    if (m_iSide == 0) {
        if (IsTabCaptionOnFront() == 0) {
            if (IsTabCaptionOnBack() == 0 && setSize > 0) ++m_iCurrentCaption;
            return;
        }
    } else {
        if (IsTabCaptionOnBack() == 0) {
            if (setSize > 0) ++m_iCurrentCaption;
            return;
        }
        // The back of the sheet mirrors its front.
        if (changed->m_eRotation == kRotation90) changed->m_eRotation = kRotation270;
        else if (changed->m_eRotation == kRotation270) changed->m_eRotation = kRotation90;
        changed->m_iMargin = -changed->m_iMargin;
    }
    WriteShowCaption(pFile, changed->m_eRotation, m_bLongEdge != 0, false);

    CDataTypeRenderPageSize render;
    const double tb = 20.0 * captions.m_iTopBottom;
    if (m_bLongEdge) {
        render.m_dLength = L - tb;
        render.m_dWidth = m_iSide == 0 ? W + kTabTenths : kTabTenths;
    } else {
        render.m_dLength = m_iSide == 0 ? L + kTabTenths : kTabTenths;
        render.m_dWidth = W - tb;
    }
    DataStorage* store = DataStorage::GetInstance(0);
    if (store) store->SetData(CHANGEMODE_IMPORT, ItemId::RenderPageSize, render);

    Log(LOG_INFO, 0, t::kInjectColon, t::kTabCaptionSizes, S, T);
    WriteFormat(pFile, pp::kSelectTabInclusive, S, T, S, T);
    m_bTabInclusiveSelected = 1;

    // 4. The sheet's tab within its set.
    const int k = setSize > 1 ? GetMediaUseCount(m_iMediaTypeId) % setSize : 0;
    if (m_bLongEdge) {
        const double E = Points(render.m_dLength);
        m_dTabStart = E - k * m_dTabPitch - kTabStartInset + m_dTopBottomMargin;
        m_dTabCentre = m_dTabStart - m_dCaptionHeight / 2;
        m_dTabEnd = m_dTabStart - m_dCaptionHeight;
    } else {
        const double E = Points(render.m_dWidth);
        const int tabsBefore = setSize > 1 ? setSize - k : 1;
        m_dTabStart = E - tabsBefore * m_dTabPitch + kTabStartInset + m_dTopBottomMargin;
        m_dTabCentre = m_dTabStart + m_dCaptionHeight / 2;
        m_dTabEnd = m_dTabStart + m_dCaptionHeight;
    }

    // 5. - 7. The caption inside its frame.
    WriteRaw(pFile, t::kDrawingCaption);
    StoreCaptions(*changed);
    if (setSize > 0) {
        const int band = Round(m_dCaptionHeight);
        const bool hasCaption = m_iCurrentCaption >= 0 && m_iCurrentCaption < captions.GetCaptionCount();
        if (band <= 0) {
            // No room on the tab: a clip of negative height is no PostScript.
            if (hasCaption)
                Log(LOG_WARN, 0, t::kInject, t::kNoBand, m_iCurrentCaption, band, setSize, captions.m_iTopBottom);
        } else if (captions.m_eTrueTypeFonts == 1) {
            InjectTrueTypeFontCaption(pFile);
        } else {
            InjectDeviceFontCaption(pFile);
        }
    }
    if (m_iSide == 0) {
        WriteRaw(pFile, t::kFinishedFront);
    } else if (IsTabCaptionOnBack() == 1) {
        WriteFormat(pFile, m_bLongEdge ? t::kFinishedBackLong : t::kFinishedBackShort, kBackTranslate);
    }

    // 8. - 10. The next caption, and the settings as they were.
    const bool backFollows = m_iSide == 0 && m_bTwoSided == 1 && IsTabCaptionOnBack() == 1;
    if (setSize > 0 && !backFollows) ++m_iCurrentCaption;
    StoreCaptions(captions);
    Log(LOG_INFO, 0, t::kInject, t::kInserted, m_iCurrentCaption, captions.m_iCaptions, iPageNr);
}
