// The ticket's sheet plan from the page programme: a front-cover record and
// a back-cover record are added, and every page range is moved to the page
// numbers of the printed output, counting the pages the covers and the tab
// captions add.
#include <cstring>
#include <memory>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "JDFTicket.h"
#include "Log.h"
#include "MediaCatalogConversion.h"
#include "MediaCollection.h"
#include "MediaLookup.h"
#include "ResourceWriterSupport.h"
#include "TicketTexts.h"

namespace {

constexpr int kBookletLayout = 7;
constexpr int kTabKindPreCut = 3;
constexpr uint32_t kImageShiftCoverAndBody = 5;

struct SSides {
    bool front = false;
    bool back = false;
    int Count() const { return (front ? 1 : 0) + (back ? 1 : 0); }
};

// The sides a cover is printed on: by its print-on code (1 front, 2 back,
// 3 both), plus the caption sides a tab cover needs.
SSides CoverSides(uint32_t printOn, const MediaCatalogEntry& media, bool tabFront, bool tabBack) {
    SSides sides;
    sides.front = printOn == 1 || printOn == 3;
    sides.back = printOn == 2 || printOn == 3;
    if (media.m_eTabKind == kTabKindPreCut) {
        if (tabFront && (printOn == 2 || printOn == 4)) sides.front = true;
        if (tabBack && (printOn == 1 || printOn == 4)) sides.back = true;
    }
    return sides;
}

int16_t Add16(int a, int b) { return static_cast<int16_t>(a + b); }

bool IsTabMedium(const SheetPlan& source, int index) {
    const int mediaId = GetStepMediaId(source, index);
    MediaEntry entry;
    if (!FindMediaEntry(mediaId, entry)) return false;
    MediaCatalogEntry catalog;
    MediaEntryToCatalogEntry(mediaId, entry, catalog);
    return catalog.m_eTabKind == kTabKindPreCut;
}

// A cover record takes its medium from the cover setting; its media id is
// found from that medium, never kept from the record it was copied from.
void SetCoverMedia(SheetPlan& plan, int index, const MediaCatalogEntry& media) {
    SPageProgramStepDataTag& record = plan.m_sPageProgram.aPageProgramStepData[index];
    CatalogEntryToMediaEntry(record.mediaEntry, media);
    record.iMediaTypeID = kNoMediaKey;
    record.iMediaTypeID = GetStepMediaId(plan, index);
}

}  // namespace

void CJDFTicket::BuildSheetPlan() {
    DataStorage* store = DataStorage::GetInstance(0);
    // The programme, the captions (21 KB) and the image shift are read in
    // place (ResourceWriterSupport.h), the captions for their flags and
    // count, the image shift for its mode. While the plan is built only the
    // media collection changes (the media ids found for records), never the
    // programme, so it may be read throughout.
    const SheetPlan* source = &ticketwriter::PeekSetting<SheetPlan>();
    // The plan starts as the programme and is changed in place; every value
    // written below lies within the copy rule's ranges. A programme the plan
    // already holds byte for byte (a fresh plan holds the default programme,
    // that of most jobs) needs no copy, which would change none of them.
    SheetPlan* plan = m_pSheetPlan.get();
    if (std::memcmp(&plan->m_sPageProgram, &source->m_sPageProgram, sizeof(SPageProgramTag)) != 0) *plan = *source;
    CDataTypeCovers covers;
    store->GetData(CDataTypeCovers::kItemId, covers);
    CDataTypeCoverType coverType;
    store->GetData(CDataTypeCoverType::kItemId, coverType);
    CDataTypePagesPerSheet pagesPerSheet;
    store->GetData(CDataTypePagesPerSheet::kItemId, pagesPerSheet);
    CDataTypeDuplex duplex;
    store->GetData(CDataTypeDuplex::kItemId, duplex);
    const CDataTypeTabCaption& captions = ticketwriter::PeekSetting<CDataTypeTabCaption>();
    const bool captionsPresent = captions.GetCaptionCount() > 0;
    const bool tabFront = captions.m_ePrintTabOnFront == 1 && captionsPresent;
    const bool tabBack = captions.m_ePrintTabOnBack == 1 && captionsPresent;
    const uint32_t imageShiftMode = ticketwriter::PeekSetting<CDataTypeImageShift>().m_eImageShiftMode;

    const bool isDuplex = duplex.m_ePlexity == 1;
    const bool isBooklet = pagesPerSheet.m_ePagesPerSheet == kBookletLayout;
    const bool sourceIsPlain = IsPlainPageProgram(*source);
    auto& src = source->m_sPageProgram.aPageProgramStepData;
    auto& out = plan->m_sPageProgram.aPageProgramStepData;

    int d = 0;  // pages added ahead of the body
    int p = 0;  // next plan index

    // Leading record: the front cover.
    if (imageShiftMode == kImageShiftCoverAndBody && covers.m_iFrontCoverEnabled != 1) {
        // Cover-and-body shifts need a cover record even without a cover.
        out[0] = src[0];
        out[0].eCover = 1;
        out[0].bJobMedia = 0;
        out[0].iMediaTypeID = 0;
        out[0].mediaEntry = MediaEntry();
        out[0].sRangeMin = 1;
        out[0].sRangeMax = isDuplex ? 2 : 1;
        out[0].eProcess = isDuplex ? SHEET_DUPLEX : SHEET_SIMPLEX;
        d = isDuplex ? 2 : 1;
        p = 1;
    } else if (covers.m_iFrontCoverEnabled == 1) {
        out[0] = src[0];
        out[0].eCover = 1;
        out[0].bJobMedia = 0;
        SetCoverMedia(*plan, 0, covers.m_FrontCoverMedia);
        const SSides sides = CoverSides(coverType.m_eFrontCoverPrintOn, covers.m_FrontCoverMedia, tabFront, tabBack);
        d = sides.Count();
        out[0].sRangeMin = 1;
        if (!sides.front) {
            out[0].eProcess = sides.back ? SHEET_BACK_ONLY : SHEET_BEFORE;
            out[0].sRangeMax = 1;
        } else if (sides.back && (!isBooklet || isDuplex)) {
            out[0].eProcess = SHEET_DUPLEX;
            out[0].sRangeMax = 2;
        } else {
            out[0].eProcess = SHEET_SIMPLEX;
            out[0].sRangeMax = 1;
        }
        p = 1;
    }

    // The body records.
    int k = 0;
    for (; IsValidSheetIndex(k) && IsNotEmptyStep(*source, k) && IsValidSheetIndex(p); ++k, ++p) {
        const int16_t start = src[k].sRangeMin;
        const int16_t end = src[k].sRangeMax;
        const bool counted = end >= 0;
        const int16_t count = counted ? static_cast<int16_t>(end - start + 1) : int16_t(0);
        const bool odd = counted && (count & 1) != 0;

        out[p] = src[k];
        int e = 0;  // pages this record adds
        int s = 0;  // shift of its start
        int t = 0;  // an inserted sheet that carries captions

        if (sourceIsPlain) {
            out[p].bJobMedia = 1;
            if (duplex.m_ePlexity == 0) out[p].eProcess = SHEET_SIMPLEX;
            if (duplex.m_ePlexity == 1) out[p].eProcess = SHEET_DUPLEX;
        } else {
            out[p].bJobMedia = 0;
        }

        // The cover record copied the start of a stapled subset.
        if (k == 0 && p == 1) {
            if (out[p].eSubsetStaple == 1) out[p].eSubsetStaple = 2;
            if (out[p].eSubsetStaple == 4) out[p].eSubsetStaple = 5;
        }

        if ((tabFront || tabBack) && IsTabMedium(*source, k)) {
            switch (src[k].eProcess) {
                case SHEET_SIMPLEX:
                    if (tabBack) {
                        out[p].eProcess = SHEET_DUPLEX;
                        // Every page gains a caption side. Those of an open
                        // range lie at the end of the output, where its end
                        // stays open: they move no record that follows.
                        e = counted ? count : 0;
                    }
                    break;
                case SHEET_DUPLEX:
                case SHEET_FORCE_FRONT:
                    if (tabBack && odd) e = 1;
                    break;
                case SHEET_FORCE_BACK:
                    if (tabFront) {
                        out[p].eProcess = SHEET_FORCE_FRONT;
                        e = 1;
                    }
                    break;
                case SHEET_BEFORE:
                case SHEET_AFTER:
                    e = (tabFront ? 1 : 0) + (tabBack ? 1 : 0);
                    t = 1;
                    out[p].eProcess = tabFront && tabBack ? SHEET_DUPLEX : tabFront ? SHEET_SIMPLEX : SHEET_BACK_ONLY;
                    if (src[k].eProcess == SHEET_AFTER) s = 1;
                    break;
                default:
                    break;
            }
        }

        const int16_t newStart = start >= 0 ? Add16(start, s + d) : Add16(start, s - e);
        const int16_t newEnd = end >= 0 ? Add16(end, s + (e - t) + d) : end;
        out[p].sRangeMin = newStart;
        out[p].sRangeMax = newEnd;

        // Pages counted from the end move further from it.
        if (e >= 1 && newStart < 0) {
            for (int i = p - 1; i >= 0; --i) {
                const bool startWasNegative = out[i].sRangeMin < 0;
                if (out[i].sRangeMax < 0) out[i].sRangeMax = Add16(out[i].sRangeMax, -e);
                if (startWasNegative) out[i].sRangeMin = Add16(out[i].sRangeMin, -e);
                if (!startWasNegative) break;
            }
        }
        d += e;
    }

    // The cover records take places of the plan: a full programme cannot
    // keep all its steps, which is said rather than dropped silently.
    if (IsValidSheetIndex(k) && IsNotEmptyStep(*source, k))
        Log(LOG_WARN, 0, tickettext::kLabelSheetPlan, tickettext::kStepsLeftOut, k + 1);
    const bool backCoverFits = IsValidSheetIndex(p + 1);
    if (covers.m_iBackCoverEnabled == 1 && !backCoverFits)
        Log(LOG_WARN, 0, tickettext::kLabelSheetPlan, tickettext::kBackCoverLeftOut);

    // Trailing record: the back cover.
    if (covers.m_iBackCoverEnabled == 1 && backCoverFits && p >= 1 && k >= 1) {
        out[p] = src[k];
        out[p].eCover = 2;
        out[p].bJobMedia = 0;
        SetCoverMedia(*plan, p, covers.m_BackCoverMedia);

        const int previousStaple = src[k - 1].eSubsetStaple;
        if (previousStaple == 3 || previousStaple == 6) {
            out[p - 1].eSubsetStaple = previousStaple - 1;
            out[p].eSubsetStaple = previousStaple;
        } else if (previousStaple == 1 || previousStaple == 4) {
            out[p].eSubsetStaple = previousStaple + 2;
        }

        out[p].sRangeMax = kOpenRangeEnd;
        const SSides sides = CoverSides(coverType.m_eBackCoverPrintOn, covers.m_BackCoverMedia, tabFront, tabBack);
        if (sides.front && sides.back) {
            out[p].sRangeMin = -2;
            out[p].eProcess = SHEET_DUPLEX;
            out[p - 1].sRangeMax = -3;
        } else if (sides.front) {
            out[p].sRangeMin = -1;
            out[p].eProcess = SHEET_SIMPLEX;
            out[p - 1].sRangeMax = -2;
        } else if (sides.back) {
            out[p].sRangeMin = -1;
            out[p].eProcess = SHEET_FORCE_BACK;
            out[p - 1].sRangeMax = -2;
        } else {
            out[p].sRangeMin = -1;
            out[p].eProcess = SHEET_AFTER;
        }
        out[p + 1] = SPageProgramStepDataTag();
        out[p + 1].sRangeMin = 0;
        out[p + 1].sRangeMax = 0;
    }
}
