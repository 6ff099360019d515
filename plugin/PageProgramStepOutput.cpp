#include "PageProgramStepOutput.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "AllValueTypes.h"
#include "CString.h"
#include "DataStorage.h"
#include "FormattedWrite.h"
#include "Log.h"
#include "MediaLookup.h"
#include "OutputFile.h"
#include "PageProgramStep.h"
#include "PageProgramTexts.h"

namespace t = pageprogramtext;

namespace {

constexpr double kTabPoints = 13.0 * 72.0 / 25.4;  // 36.850394: the tab adds 13 mm
constexpr int kLongPage = 3200;                     // tenths of a millimetre

int N(double x) {
    const double r = std::floor(x + 0.5);
    if (std::isnan(r) || r > 2147483647.0 || r < -2147483648.0) return 0;
    return static_cast<int>(r);
}

double Points(double tenthsOfMm) { return tenthsOfMm / 254.0 * 72.0; }

struct PageSize {
    double length = 0;  // L
    double width = 0;   // W
};

}  // namespace

CPageProgramStepOutput::CPageProgramStepOutput(IPageProgramTabCaptions* captions,
                                               std::function<void(int)> raiseMediaUseCount)
    : m_pCaptions(captions), m_raiseMediaUseCount(std::move(raiseMediaUseCount)) {}

void CPageProgramStepOutput::Write(PageProgramWalkFlags& flags, int totalPagesOfDocument, CPageProgramStep* step,
                                   COutputFile* pFile, int page) const {
    if (!step || !pFile) return;

    const int process = step->GetProcess();
    const int cover = step->GetCover();
    const auto range = step->GetRange();
    const int mediaId = step->GetMediaTypeID();

    // Unreadable settings keep their defaults: a 0 x 0 page, no captions.
    PageSize app;
    CDataTypeTabCaption captionSettings;
    if (DataStorage* store = DataStorage::GetInstance(0)) {
        CDataTypeApplicationPageSize size;
        if (store->GetData(ItemId::ApplicationPageSize, size)) {
            app.length = size.m_dLength;
            app.width = size.m_dWidth;
        }
        CDataTypeTabCaption read;
        if (store->GetData(ItemId::TabCaption, read)) captionSettings = read;
    }
    const bool onFront = captionSettings.m_ePrintTabOnFront == 1 && captionSettings.m_iCaptions > 0;
    const bool onBack = captionSettings.m_ePrintTabOnBack == 1 && captionSettings.m_iCaptions > 0;

    // 1. Setup.
    flags.m_bBacksideCaptionPending = 0;
    int wTab = 1;
    MediaEntry entry;
    const bool found = FindMediaEntry(mediaId, entry);
    const bool isTab = found && entry.GetIsTab();
    const int cycleLength = found ? entry.GetCycleLength() : 0;

    // 2. Tab page size.
    const int nW = N(app.width);
    const int nL = N(app.length);
    if (found && m_pCaptions) {
        const bool tabInApplication = (nW == 2230 && nL == 2970) || (nW == 2286 && nL == 2794);
        if (isTab && tabInApplication) {
            flags.m_bTabInclusive = 0;
            wTab = nL <= kLongPage ? 1 : 0;
            Log(LOG_INFO, 0, t::kForStep, t::kTabInApplication);
        } else if (isTab) {
            const int selected = (onFront || onBack) ? 1 : 0;
            flags.m_bTabInclusive = selected;
            flags.m_bSetmediaDisabled = selected;
            wTab = nL <= kLongPage ? 1 : 0;
            Log(LOG_INFO, 0, t::kForStep, t::kTabInclusive);
        }
    } else {
        const int address = static_cast<int>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_pCaptions)));
        Log(LOG_WARN, 0, t::kForStep, t::kMediaAndCaptions, found ? 1 : 0, address);
    }

    // 3. Kind of page.
    int twoSided = 0;
    int secondSide = 0;
    bool leadingEmptySide = false;
    bool insertedSheet = false;
    const int d = page - range.first;
    const bool isBackCover = cover == CPageProgramStep::COVER_BACK;
    switch (process) {
        case CPageProgramStep::PROCESS_SIMPLEX:
            break;
        case CPageProgramStep::PROCESS_DUPLEX:
        case CPageProgramStep::PROCESS_FORCE_TO_FRONT:
            if (isBackCover) {
                if (totalPagesOfDocument != 1) {
                    twoSided = 1;
                    secondSide = page == totalPagesOfDocument ? 1 : 0;
                }
            } else {
                secondSide = (d % 2 != 0) ? 1 : 0;
                twoSided = (page == range.second && d % 2 == 0) ? 0 : 1;
            }
            break;
        case CPageProgramStep::PROCESS_FORCE_TO_BACK:
            if (isBackCover) {
                twoSided = 1;
                leadingEmptySide = true;
            } else {
                secondSide = (d % 2 == 0) ? 1 : 0;
                twoSided = (page == range.second && d % 2 != 0) ? 0 : 1;
                leadingEmptySide = page == range.first;
            }
            break;
        case CPageProgramStep::PROCESS_SHEET_BEFORE:
        case CPageProgramStep::PROCESS_SHEET_AFTER:
            insertedSheet = true;
            break;
        default:
            Log(LOG_WARN, 0, t::kForStep, t::kUndeterminedProcess);
            break;
    }

    // 4. The tab page size text.
    const int w = wTab ? N(Points(app.width) + kTabPoints) : N(Points(app.width));
    const int l = wTab ? N(Points(app.length)) : N(Points(app.length) + kTabPoints);
    auto selectTabSize = [&] {
        if (flags.m_bTabInclusive) WriteFormat(pFile, t::kSelectTabInclusive, w, l, w, l);
    };
    auto translate = [&](int x, int y) {
        CString text;
        text.Format(t::kTranslate, x, y);
        pFile->Write(text);
    };
    auto caption = [&](int side, int sides) {
        m_pCaptions->InjectTabCaption(kCaptionCode, pFile, page, side, kCaptionMode, sides, mediaId,
                                          cycleLength);
    };
    auto raiseCount = [&] {
        if (m_raiseMediaUseCount) m_raiseMediaUseCount(mediaId);
    };
    // Without the caption injector no caption is drawn, so no side is added
    // for one either: a sheet that would only carry a missing caption is
    // not produced as a blank page.
    const bool canCaption = isTab && m_pCaptions != nullptr;
    const bool frontCaption = onFront && canCaption;
    const bool backCaption = onBack && canCaption;

    // 5. Output.
    if (insertedSheet) {
        if (backCaption) twoSided = 1;
        if (frontCaption) {
            caption(0, twoSided);
            pFile->Write(CString(t::kSheetFrontside));
            pFile->Write(CString(t::kShowpage));
        } else {
            selectTabSize();
        }
        if (backCaption) {
            caption(1, twoSided);
            pFile->Write(CString(t::kSheetBackside));
            pFile->Write(CString(t::kShowpage));
        }
        if (flags.m_bTabInclusive) {
            const int pw = N(Points(app.width));
            const int pl = N(Points(app.length));
            WriteFormat(pFile, t::kEndTabInclusive, pw, pl, pw, pl);
            flags.m_bTabInclusive = 0;
        }
        raiseCount();
    } else if (leadingEmptySide) {
        if (frontCaption) {
            caption(0, twoSided);
            pFile->Write(CString(t::kForceToBackFrontside));
            pFile->Write(CString(t::kShowpage));
        } else {
            selectTabSize();
        }
        if (backCaption) {
            caption(1, twoSided);
        } else if (flags.m_bTabInclusive) {
            selectTabSize();
            if (wTab) translate(37, 0);
            else translate(0, 34);
        }
        raiseCount();
    } else if (twoSided) {
        if (canCaption && ((onFront && !secondSide) || (onBack && secondSide))) {
            Log(LOG_INFO, 0, t::kForStep, t::kDuplexPrinted);
            caption(secondSide, 1);
        } else if (flags.m_bTabInclusive) {
            Log(LOG_INFO, 0, t::kForStep, t::kDuplexUnprinted);
            selectTabSize();
            if (secondSide) {
                if (wTab) translate(34, 0);
                else translate(0, 34);
            }
        }
        if (secondSide) raiseCount();
        else flags.m_bBacksideCaptionPending = 1;
    } else {
        if (backCaption) {
            Log(LOG_INFO, 0, t::kForStep, t::kSimplexTabOnBack);
            twoSided = 1;
        }
        if (frontCaption) caption(secondSide, twoSided);
        else selectTabSize();
    }
}
