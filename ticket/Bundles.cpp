// Grouping of the sheet plan into bundles: consecutive records that are
// stapled together or offset together form one bundle.
#include "JDFTicket.h"
#include "Log.h"
#include "TicketTexts.h"

namespace t = tickettext;

void CJDFTicket::GenerateBundlesAndDecideIfNeeded() {
    m_vecBundles.clear();
    for (int i = 0; IsUsedStep(i); ++i) {
        const SPageProgramStepDataTag& current = Sheet(i);
        const bool inserted = IsInsertedSheet(current);
        if (i == 0) {
            m_vecBundles.emplace_back(0);
            m_vecBundles.back().AddSheet(0, current.sRangeMax, current.eSubsetStaple, current.eOffsetStacked, inserted);
            continue;
        }
        const SPageProgramStepDataTag& previous = Sheet(i - 1);
        const bool staples = StaplesGoTogether(previous.eSubsetStaple, current.eSubsetStaple);
        const bool offsets = OffsetsGoTogether(previous.eOffsetStacked, current.eOffsetStacked);
        Log(LOG_INFO, 1, t::kLabelGenerateBundles, t::kCurrentOffset, current.eOffsetStacked, previous.eOffsetStacked);
        Log(LOG_INFO, 1, t::kLabelGenerateBundles, t::kCurrentStaple, current.eSubsetStaple, previous.eSubsetStaple);
        if (!(staples && offsets)) m_vecBundles.emplace_back(static_cast<int>(m_vecBundles.size()));
        m_vecBundles.back().AddSheet(i, current.sRangeMax, current.eSubsetStaple, current.eOffsetStacked, inserted);
    }

    for (const JdfBundle& bundle : m_vecBundles) {
        Log(LOG_INFO, 0, t::kLabelBundles, t::kBundleLine, bundle.m_iNumber, bundle.m_bOnlyInsertedSheets ? 1 : 0,
            bundle.m_iEndPage);
        for (int sheet : bundle.m_vecSheets) {
            const SPageProgramStepDataTag& record = Sheet(sheet);
            Log(LOG_INFO, 0, t::kLabelBundles, t::kBundleSheetLine, sheet, static_cast<int>(record.sRangeMin),
                static_cast<int>(record.sRangeMax), record.eProcess, record.eSubsetStaple, record.eOffsetStacked);
        }
    }
}

bool CJDFTicket::BundlesNeeded() const {
    if (m_vecBundles.empty()) return false;
    for (std::size_t b = 0; b < m_vecBundles.size(); ++b) {
        const JdfBundle& bundle = m_vecBundles[b];
        if (bundle.m_bOnlyInsertedSheets) return true;
        if (b + 1 == m_vecBundles.size()) break;
        const JdfBundle& next = m_vecBundles[b + 1];
        if (bundle.m_vecSheets.empty() || next.m_vecSheets.empty()) continue;
        const SPageProgramStepDataTag& last = Sheet(bundle.m_vecSheets.back());
        const SPageProgramStepDataTag& first = Sheet(next.m_vecSheets.front());
        // An inserted sheet on the border of two bundles that share a page.
        if ((IsInsertedSheet(last) || IsInsertedSheet(first)) && last.sRangeMax == first.sRangeMin) return true;
    }
    return false;
}
