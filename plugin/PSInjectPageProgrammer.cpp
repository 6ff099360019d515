#include "PSInjectPageProgrammer.h"

#include <cmath>

#include "AllValueTypes.h"
#include "ChangeMode.h"
#include "DataStorage.h"
#include "DriverKit.h"
#include "Log.h"
#include "MediaLookup.h"
#include "OutputFile.h"
#include "PageProgramUse.h"
#include "PSInjectPageProgrammerTexts.h"
#include "SpoolerInfo.h"
#include "ThreadGlobals.h"

namespace t = pageprogrammertext;

namespace {

constexpr int kOpenEnd = 32000;

using Step = CPageProgramStep;

bool IsDuplexLike(int process) {
    return process == Step::PROCESS_DUPLEX || process == Step::PROCESS_FORCE_TO_FRONT;
}
bool IsInserted(int process) {
    return process == Step::PROCESS_SHEET_BEFORE || process == Step::PROCESS_SHEET_AFTER;
}

// Tenths of a millimetre to points, rounded half up.
int ToPoints(double tenths) { return static_cast<int>(std::floor(tenths / 254.0 * 72.0 + 0.5)); }

void WriteText(COutputFile* pFile, const char16_t* text) { pFile->Write(CString(text)); }

}  // namespace

PSInjectPageProgrammerv2::PSInjectPageProgrammerv2(IPageProgrammerTabCaptions* tabCaptions)
    : m_pStepArray(std::make_unique<CPageProgramStepArray>()), m_pInjectTabCaptions(tabCaptions) {
    Log(LOG_INFO, 0, t::kConstructor, u"");
    m_pStepArray->UpdateArray();
}

PSInjectPageProgrammerv2::~PSInjectPageProgrammerv2() { Log(LOG_INFO, 0, t::kDestructor, u""); }

void PSInjectPageProgrammerv2::ResetWalk() {
    iCurSelStep = 0;
    m_iTotalPagesOfDocument = 0;
    m_bBackCoverDone = 0;
    m_iRepeatRun = 0;
    m_flags = PageProgramWalkFlags();
}

int PSInjectPageProgrammerv2::IsPageProgramActive() { return IsDefaultPageProgram() == 0 ? 1 : 0; }

int PSInjectPageProgrammerv2::HasBackCoverStep() {
    return m_pStepArray->FindStepByCover(Step::COVER_BACK, 0) >= 0 ? 1 : 0;
}

void PSInjectPageProgrammerv2::InjectPostscriptForStep(CPageProgramStep* step, COutputFile* pFile, int page) {
    const CPageProgramStepOutput output(m_pInjectTabCaptions, [](int id) { IncrementMediaUseCount(id); });
    output.Write(m_flags, m_iTotalPagesOfDocument, step, pFile, page);
}

int PSInjectPageProgrammerv2::MapRepeatedPage(int iPageNr) {
    const int L = m_pStepArray->GetLastPage();
    if (L < 1) return iPageNr;
    int P = iPageNr;
    if (m_iRepeatRun > 0) {
        const int front = m_pStepArray->FindStepByCover(Step::COVER_FRONT, 0);
        if (front >= 0) {
            const bool duplex = m_pStepArray->GetStep(front)->GetProcess() == Step::PROCESS_DUPLEX;
            P = iPageNr + m_iRepeatRun * (duplex ? 2 : 1);
            Log(LOG_INFO, 0, t::kInject, t::kRepeatRun, m_iRepeatRun, P);
        }
    }
    Log(LOG_INFO, 0, t::kInject, t::kModuleBefore, P);
    P = P % L;
    Log(LOG_INFO, 0, t::kInject, t::kModuleAfter, P);
    if (P == 1) {
        iCurSelStep = 0;
        Log(LOG_INFO, 0, t::kInject, t::kNewSet);
    }
    if (P == 0) {
        P = L;
        Log(LOG_INFO, 0, t::kInject, t::kLastOfSet, P);
    }
    return P;
}

BOOL PSInjectPageProgrammerv2::InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) {
    CInsertPDLBase::InjectPostscript(dwIndex, pFile, iPageNr);

    const Step* first = m_pStepArray->GetStep(0);
    const int repeat = first ? first->GetRepeatEnabled() : 0;

    CDataTypeEnablePageProgrammer enable;
    DataStorage* store = DataStorage::GetInstance(0);
    if (!store || !store->GetData(ItemId::EnablePageProgrammer, enable)) return TRUE;
    if (enable.m_iEnablePageProgrammer != 1 || IsPageProgramActive() != 1) return TRUE;
    if (!pFile) return TRUE;

    CPageProgramStep* current = m_pStepArray->GetStep(iCurSelStep);
    const int P0 = iPageNr;
    int P = iPageNr;
    // Injection points before the first page (page 0) are no page of a set.
    if (repeat == 1 && iPageNr > 0) P = MapRepeatedPage(iPageNr);

    switch (dwIndex) {
    case PSINJECT_BEGINSTREAM:
        Log(LOG_INFO, 0, t::kInject, t::kBeginStream);
        m_pStepArray->UpdateArray();
        ResetWalk();
        break;
    case PSINJECT_COMMENTS:
        Log(LOG_INFO, 0, t::kInject, t::kComments);
        break;
    case PSINJECT_ENDSETUP:
        Log(LOG_INFO, 0, t::kInject, t::kEndSetup);
        WriteText(pFile, t::kPsEndSetup);
        break;
    case PSINJECT_BEGINPAGESETUP:
        BeginPageSetup(pFile, P0, P);
        break;
    case PSINJECT_ENDPAGESETUP:
        if (m_flags.m_bSetmediaDisabled) {
            WriteText(pFile, t::kPsReenableSetmedia);
            m_flags.m_bSetmediaDisabled = 0;
        } else {
            WriteText(pFile, t::kPsEnableSetpagedevice);
        }
        break;
    case PSINJECT_PAGETRAILER:
        PageTrailer(current, pFile, P);
        // A repeated set is complete once its last page has ended.
        if (repeat == 1 && iPageNr > 0 && m_pStepArray->GetLastPage() >= 1 && P == m_pStepArray->GetLastPage())
            ++m_iRepeatRun;
        break;
    case PSINJECT_TRAILER:
        Trailer(current, pFile, P);
        break;
    default:
        break;
    }
    return TRUE;
}

void PSInjectPageProgrammerv2::EnsureTotalPages() {
    if (m_iTotalPagesOfDocument == 0) {
        int total = 0;
        if (!GetThreadGlobals()->m_SpoolerInfo.GetJobInfo(JOBINFO_TOTALPAGES, total) || total <= 0) {
            Log(LOG_INFO, 0, t::kInject, t::kTotalFails);
            m_iTotalPagesOfDocument = 0;
        } else {
            m_iTotalPagesOfDocument = total;
            Log(LOG_INFO, 0, t::kInject, t::kTotalDetermined, total);
        }
    }
    Log(LOG_INFO, 0, t::kInject, t::kTotal, m_iTotalPagesOfDocument);
}

void PSInjectPageProgrammerv2::BeginPageSetup(COutputFile* pFile, int P0, int P) {
    Log(LOG_INFO, 0, t::kInject, t::kBeginPageSetup, P);
    WriteText(pFile, t::kPsDisableSetpagedevice);
    m_flags.m_bSetmediaDisabled = 0;

    bool walk = true;
    if (HasBackCoverStep() == 1) {
        EnsureTotalPages();
        const int T = m_iTotalPagesOfDocument;
        if (T > 0 && P0 >= T - 1) {
            Step* B = nullptr;
            for (int i = m_pStepArray->FindStepByCover(Step::COVER_BACK, 0); i >= 0;
                 i = m_pStepArray->FindStepByCover(Step::COVER_BACK, 1)) {
                Step* s = m_pStepArray->GetStep(i);
                if (s && !IsInserted(s->GetProcess())) {
                    B = s;
                    break;
                }
            }
            if (B) {
                const int process = B->GetProcess();
                if (m_bBackCoverDone && P0 == T && IsDuplexLike(process)) {
                    InjectPostscriptForStep(B, pFile, P0);
                } else if ((P0 == T - 1 && IsDuplexLike(process)) || (P0 == T && process != Step::PROCESS_DUPLEX)) {
                    for (int i = m_pStepArray->FindStepByCover(Step::COVER_BACK, 0); i >= 0;
                         i = m_pStepArray->FindStepByCover(Step::COVER_BACK, 1)) {
                        Step* s = m_pStepArray->GetStep(i);
                        if (!s || s->GetProcess() == Step::PROCESS_SHEET_AFTER) break;
                        iCurSelStep = i;
                        Log(LOG_INFO, 0, t::kInject, t::kBackCover, P0);
                        InjectPostscriptForStep(s, pFile, P0);
                    }
                    m_bBackCoverDone = 1;
                    walk = false;
                }
            }
        }
    }

    if (walk && !m_bBackCoverDone) {
        for (int i = m_pStepArray->FindStepByPage(P, 0); i >= 0; i = m_pStepArray->FindStepByPage(P, 1)) {
            Step* s = m_pStepArray->GetStep(i);
            if (!s || s->GetProcess() == Step::PROCESS_SHEET_AFTER || s->GetCover() == Step::COVER_BACK) break;
            iCurSelStep = i;
            Log(LOG_INFO, 0, t::kInject, t::kWalkStep, P, i);
            InjectPostscriptForStep(s, pFile, P);
        }
    }

    if (m_flags.m_bSetmediaDisabled) WriteText(pFile, t::kPsDisableSetmedia);
}

void PSInjectPageProgrammerv2::CompleteSheet(CPageProgramStep* step, COutputFile* pFile, int P) {
    Log(LOG_INFO, 0, t::kForStep, t::kBacksideCaption);
    const int mediaId = step->GetMediaTypeID();
    MediaEntry entry;
    if (FindMediaEntry(mediaId, entry) && m_pInjectTabCaptions && m_pInjectTabCaptions->IsTabCaptionOnBack() &&
        entry.GetIsTab()) {
        m_pInjectTabCaptions->InjectTabCaption(CPageProgramStepOutput::kCaptionCode, pFile, P, 1,
                                               CPageProgramStepOutput::kCaptionMode, 1, mediaId,
                                               entry.GetCycleLength());
        WriteText(pFile, t::kPsBacksidePage);
        WriteText(pFile, t::kPsShowpage);
    }
    IncrementMediaUseCount(mediaId);
}

void PSInjectPageProgrammerv2::PageTrailer(CPageProgramStep* S, COutputFile* pFile, int P) {
    if (!S) return;
    const auto range = S->GetRange();
    const int min = range.first;
    const int max = range.second;
    Log(LOG_INFO, 0, t::kInject, t::kPageTrailer, iCurSelStep, P, min + 1, max + 1);

    const int process = S->GetProcess();
    const bool complete = process == Step::PROCESS_SIMPLEX ||
                          (IsDuplexLike(process) && P == max && (P - min) % 2 == 0) ||
                          (process == Step::PROCESS_FORCE_TO_BACK && P == max && (P - min) % 2 != 0);
    if (complete) CompleteSheet(S, pFile, P);

    if (P == max && !IsInserted(process) && S->GetCover() != Step::COVER_BACK && MediaIdExists(S->GetMediaTypeID()) &&
        m_flags.m_bTabInclusive) {
        if (m_pInjectTabCaptions) {
            CDataTypeApplicationPageSize size;
            DataStorage* store = DataStorage::GetInstance(0);
            if (!store || !store->GetData(ItemId::ApplicationPageSize, size)) size = CDataTypeApplicationPageSize();
            const int w = ToPoints(size.m_dWidth);
            const int l = ToPoints(size.m_dLength);
            CString text;
            text.Format(t::kPsEndTabInclusive, w, l, w, l);
            pFile->Write(text);
        }
        m_flags.m_bTabInclusive = 0;
    }

    if (P == max) {
        ++iCurSelStep;
        while (iCurSelStep < m_pStepArray->GetCount()) {
            Step* s = m_pStepArray->GetStep(iCurSelStep);
            if (s->GetProcess() != Step::PROCESS_SHEET_AFTER || s->GetCover() == Step::COVER_BACK) break;
            Log(LOG_INFO, 0, t::kInject, t::kSheetAfter, P);
            InjectPostscriptForStep(s, pFile, P);
            ++iCurSelStep;
        }
    }
}

void PSInjectPageProgrammerv2::Trailer(CPageProgramStep* current, COutputFile* pFile, int P) {
    Log(LOG_INFO, 0, t::kInject, t::kTrailer);
    if (m_flags.m_bBacksideCaptionPending && current) CompleteSheet(current, pFile, P);

    const int backCover = m_pStepArray->FindStepByCover(Step::COVER_BACK, 0);
    for (int i = m_pStepArray->FindStepByPage(-1, 0); i >= 0 && i != backCover;
         i = m_pStepArray->FindStepByPage(-1, 1)) {
        Step* s = m_pStepArray->GetStep(i);
        if (s && s->GetProcess() == Step::PROCESS_SHEET_AFTER) {
            Log(LOG_INFO, 0, t::kInject, t::kSheetAfterLast, P);
            InjectPostscriptForStep(s, pFile, -1);
        }
    }
    for (int i = m_pStepArray->FindStepByCover(Step::COVER_BACK, 0); i >= 0;
         i = m_pStepArray->FindStepByCover(Step::COVER_BACK, 1)) {
        Step* s = m_pStepArray->GetStep(i);
        if (s && s->GetProcess() == Step::PROCESS_SHEET_AFTER) {
            Log(LOG_INFO, 0, t::kInject, t::kSheetAfterBackCover, P);
            InjectPostscriptForStep(s, pFile, P);
        }
    }

    WriteText(pFile, t::kPsStapleOff);
    if (DataStorage* store = DataStorage::GetInstance(0))
        store->ResetToDefaults(CHANGEMODE_RENDERSTATE, ItemId::RendererContext);
    if (m_pInjectTabCaptions) m_pInjectTabCaptions->ReleaseSpooler();
}

PageSide PSInjectPageProgrammerv2::GetPageSide(int page) {
    Log(LOG_INFO, 0, t::kGetPageSide, u"");
    PageSide side = PAGESIDE_UNDETERMINED;
    if (IsPageProgramActive() == 1) {
        for (int i = 0; i < m_pStepArray->GetCount(); ++i) {
            const Step* s = m_pStepArray->GetStep(i);
            const auto range = s->GetRange();
            const int min = range.first;
            const int max = range.second == -1 ? kOpenEnd : range.second;
            const int process = s->GetProcess();
            if (page < min || page > max || IsInserted(process)) continue;
            const int d = page - min;
            if (process == Step::PROCESS_SIMPLEX) {
                side = PAGESIDE_FRONT;
                Log(LOG_INFO, 0, t::kGetPageSide, t::kSideSimplex, page, min, max);
            } else if (IsDuplexLike(process)) {
                side = d % 2 == 0 ? PAGESIDE_FRONT : PAGESIDE_BACK;
                Log(LOG_INFO, 0, t::kGetPageSide, side == PAGESIDE_FRONT ? t::kSideDuplexFront : t::kSideDuplexBack,
                    page, min, max, process);
            } else if (process == Step::PROCESS_FORCE_TO_BACK) {
                side = d % 2 == 0 ? PAGESIDE_BACK : PAGESIDE_FRONT;
                Log(LOG_INFO, 0, t::kGetPageSide, side == PAGESIDE_BACK ? t::kSideFtbBack : t::kSideFtbFront, page,
                    min, max);
            }
            break;
        }
    }
    Log(LOG_INFO, 0, t::kGetPageSide, t::kSideResult, page, static_cast<int>(side));
    return side;
}

int IsDefaultPageProgram() {
    DataStorage* store = DataStorage::GetInstance(0);
    return !store || IsDefaultPageProgramIn(*store) ? 1 : 0;
}

int IsPageProgramUsed() { return IsDefaultPageProgram() ? 0 : 1; }

void IncrementMediaUseCount(int mediaId) {
    DataStorage* store = DataStorage::GetInstance(0);
    if (!store) return;
    CDataTypeRendererContext context;
    if (!store->GetData(ItemId::RendererContext, context)) context = CDataTypeRendererContext();
    context.CountMedium(mediaId);
    store->SetData(CHANGEMODE_RENDERSTATE, ItemId::RendererContext, context);
}
