#include "PSInjectImageShift.h"

#include <cmath>
#include <limits>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DriverKit.h"
#include "Log.h"
#include "OutputFile.h"
#include "PSInjectImageShiftTexts.h"
#include "SpoolerInfo.h"

namespace t = imageshifttext;

namespace {

constexpr uint32_t kModeIndividualPages = 4;
constexpr int kMaxPage = 32000;
constexpr int kTooLong = 32001;  // the number of a part longer than five characters
constexpr int kMaxPartLength = 5;

// The number of one side of a range: its leading decimal digits.
int PartNumber(const CString& part) {
    if (part.GetLength() > kMaxPartLength) return kTooLong;
    int number = 0;
    for (int i = 0; i < part.GetLength(); ++i) {
        const char16_t c = part.GetAt(i);
        if (c < u'0' || c > u'9') break;
        number = number * 10 + (c - u'0');
    }
    return number;
}

// floor(v + 0.5) as an int; a value beyond the int range is held at its
// limit, and a value that is no number gives 0.
int RoundHalfUp(double v) {
    const double r = std::floor(v + 0.5);
    if (std::isnan(r)) return 0;
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

bool IsPdfApplication() {
    CString exe;
    CSpoolerInfo::GetEXEname(exe);
    return exe.CompareNoCase(t::kReaderExe) == 0 || exe.CompareNoCase(t::kAcrobatExe) == 0;
}

}  // namespace

PSInjectImageShift::PSInjectImageShift(IPageSideSource* pageSides) : pFeaPageProgrammerv2(pageSides) {
    Log(LOG_INFO, 0, t::kConstructor, u"");
}

PSInjectImageShift::~PSInjectImageShift() { Log(LOG_INFO, 0, t::kDestructor, u""); }

BOOL PSInjectImageShift::InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) {
    CInsertPDLBase::InjectPostscript(dwIndex, pFile, iPageNr);

    // Read in place (the value holds ten page ranges). A refused read keeps
    // the default mode, which does nothing here.
    const CDataTypeImageShift* imageShift =
        DataStorage::GetInstance(0)->PeekData<CDataTypeImageShift>(ItemId::ImageShift);
    if (!imageShift || imageShift->m_eImageShiftMode != kModeIndividualPages) return TRUE;

    if (dwIndex == PSINJECT_BEGINPROLOG) {
        for (int k = 0; k < kEntries; ++k) {
            const ImageShiftPageRange& range = imageShift->m_aPageRanges[k];
            SEntry& entry = m_aEntries[k];
            entry.strPages = CString(range.m_strPages.Get().substr(0, ImageShiftPageRange::kCopiedUnits));
            entry.dFX = range.m_dFrontHorizontal;
            entry.dFY = range.m_dFrontVertical;
            entry.dBX = range.m_dBackHorizontal;
            entry.dBY = range.m_dBackVertical;
        }
        BuildRangeArray();
    } else if (dwIndex == PSINJECT_ENDPAGESETUP) {
        Log(LOG_INFO, 0, t::kInjectPostscript, t::kAtEndPageSetup);
        const PageSide side = SideOfPage(iPageNr);
        SShifts shifts;
        GetImageShiftForPage(shifts, iPageNr);
        if (side == PAGESIDE_FRONT) {
            Log(LOG_INFO, 0, t::kInjectPostscript, t::kShiftFront, iPageNr, shifts.dFX, shifts.dFY);
            InjectImageShift(shifts.dFX, shifts.dFY, pFile);
        } else {
            // An undetermined side takes the back shift as well.
            Log(LOG_INFO, 0, t::kInjectPostscript, t::kShiftBack, iPageNr, shifts.dBX, shifts.dBY);
            InjectImageShift(shifts.dBX, shifts.dBY, pFile);
        }
    }
    return TRUE;
}

PageSide PSInjectImageShift::SideOfPage(int iPageNr) {
    PageSide side = PAGESIDE_UNDETERMINED;
    if (pFeaPageProgrammerv2) {
        side = pFeaPageProgrammerv2->GetPageSide(iPageNr);
        Log(LOG_INFO, 0, t::kInjectPostscript, t::kProgrammerSays, iPageNr, static_cast<int>(side));
    }
    if (side != PAGESIDE_UNDETERMINED) return side;

    CDataTypeDuplex duplex;
    DataStorage::GetInstance(0)->GetData(ItemId::Duplex, duplex);
    if (duplex.m_ePlexity == 0) {
        side = PAGESIDE_FRONT;
        Log(LOG_INFO, 0, t::kInjectPostscript, t::kSimplex, iPageNr, static_cast<int>(side));
    } else if (duplex.m_ePlexity == 1) {
        if (iPageNr % 2 != 0) {
            side = PAGESIDE_FRONT;
            Log(LOG_INFO, 0, t::kInjectPostscript, t::kDuplexFront, iPageNr, static_cast<int>(side));
        } else {
            side = PAGESIDE_BACK;
            Log(LOG_INFO, 0, t::kInjectPostscript, t::kDuplexBack, iPageNr, static_cast<int>(side));
        }
    }
    return side;
}

int PSInjectImageShift::BuildRangeArray() {
    m_IPISRanges.clear();
    for (int k = 0; k < kEntries; ++k) {
        m_iEntry = k;
        if (CheckSpecialPages(m_aEntries[k].strPages) != SPECIALPAGES_VALID) return 0;
    }
    return 1;
}

eSpecialPagesErrors PSInjectImageShift::CheckSpecialPages(CString text) { return SpecialPagesAreValid(text); }

eSpecialPagesErrors PSInjectImageShift::SpecialPagesAreValid(CString text) {
    CString rest = text;
    for (int comma = rest.Find(u','); !rest.IsEmpty() && comma >= 0; comma = rest.Find(u',')) {
        if (IsValidStep(rest.Left(comma)) != SPECIALPAGES_VALID) break;
        rest = rest.Mid(comma + 1);
    }
    // After a failed piece the rest still holds its comma, which is itself
    // not allowed: the entry's answer is then 1.
    const eSpecialPagesErrors result = IsValidStep(rest);
    Log(LOG_INFO, 0, t::kSpecialPagesAreValid, t::kSpecialPagesErrors, static_cast<int>(result));
    return result;
}

eSpecialPagesErrors PSInjectImageShift::IsValidStep(CString piece) {
    Log(LOG_INFO, 0, t::kIsValidStep, t::kStrStep, piece);
    piece.Trim();

    eSpecialPagesErrors result = SPECIALPAGES_VALID;
    int minus = 0;
    for (int i = 0; i < piece.GetLength() && result == SPECIALPAGES_VALID; ++i) {
        const char16_t c = piece.GetAt(i);
        if (c == u'-') {
            if (i == 0 || ++minus > 1) result = SPECIALPAGES_INVALID;
        } else if (c < u'0' || c > u'9') {
            result = SPECIALPAGES_INVALID;
        }
    }
    if (result == SPECIALPAGES_VALID) {
        int from = 0, to = 0;
        GetFromToRangeOfStep(piece, from, to);
        if (from > to || from > kMaxPage || to > kMaxPage) {
            result = SPECIALPAGES_INVALID;
        } else if (from == 0 && to == 0) {
            // An empty piece (or page 0) adds nothing.
        } else if (TraceRangeArray(from, to) == 1) {
            result = SPECIALPAGES_OVERLAP;
        } else {
            const SEntry& entry = m_aEntries[m_iEntry];
            SIPImageShift range;
            range.iEntry = m_iEntry;
            range.iFrom = from;
            range.iTo = to;
            range.dFX = entry.dFX;
            range.dFY = entry.dFY;
            range.dBX = entry.dBX;
            range.dBY = entry.dBY;
            m_IPISRanges.push_back(range);
        }
    }
    Log(LOG_INFO, 0, t::kIsValidStep, t::kReturning, static_cast<int>(result));
    return result;
}

void PSInjectImageShift::GetFromToRangeOfStep(CString piece, int& from, int& to) {
    const int minus = piece.Find(u'-');
    if (minus >= 0) {
        from = PartNumber(piece.Left(minus));
        to = PartNumber(piece.Mid(minus + 1));
    } else {
        from = to = PartNumber(piece);
    }
    Log(LOG_INFO, 0, t::kGetFromToRangeOfStep, t::kReturningFromTo, from, to);
}

int PSInjectImageShift::TraceRangeArray(int from, int to) {
    int overlaps = 0;
    for (size_t i = 0; i < m_IPISRanges.size(); ++i) {
        const SIPImageShift& e = m_IPISRanges[i];
        Log(LOG_INFO, 0, t::kTraceRangeArray, t::kRangeEntry, static_cast<int>(i), e.iFrom, e.iTo, e.dFX, e.dFY,
            e.dBX, e.dBY);
        const bool fromInside = from >= e.iFrom && from <= e.iTo;
        const bool toInside = to >= e.iFrom && to <= e.iTo;
        const bool encloses = from <= e.iFrom && to >= e.iTo;
        if (fromInside || toInside || encloses) overlaps = 1;
    }
    return overlaps;
}

void PSInjectImageShift::GetImageShiftForPage(SShifts& shifts, int page) {
    for (const SIPImageShift& e : m_IPISRanges) {
        if (e.iFrom <= page && page <= e.iTo) {
            shifts.dFX = e.dFX;
            shifts.dFY = e.dFY;
            shifts.dBX = e.dBX;
            shifts.dBY = e.dBY;
            Log(LOG_INFO, 0, t::kGetImageShiftForPage, t::kPageFound, page, e.iFrom, e.iTo, e.dFX, e.dFY, e.dBX,
                e.dBY);
            return;
        }
    }
    shifts = SShifts();
    Log(LOG_INFO, 0, t::kGetImageShiftForPage, t::kPageNotFound, page, shifts.dFX, shifts.dFY, shifts.dBX,
        shifts.dBY);
}

void PSInjectImageShift::InjectImageShift(double x, double y, COutputFile* pFile) {
    Log(LOG_INFO, 0, t::kInjectImageShift, t::kShiftValues, x, y);

    double horizontal = 0.0, vertical = 0.0;
    if (IsPdfApplication()) {
        // That application draws in points with the vertical axis up.
        horizontal = 72.0;
        vertical = -72.0;
    } else {
        CDataTypeResolution resolution;
        DataStorage::GetInstance(0)->GetData(ItemId::Resolution, resolution);
        // The second field: the printer's own PostScript resolution code.
        const int code = resolution.m_iReserved;  // a copy of the packed field
        switch (code) {
        case 0:
        case 1: horizontal = vertical = 300.0; break;
        case 2: horizontal = vertical = 600.0; break;
        case 4: horizontal = vertical = 1200.0; break;
        default:
            Log(LOG_ERR, 0, t::kInvalidResolution, t::kValue, code);
            break;
        }
    }

    const int tx = RoundHalfUp(x * horizontal / 25.4);
    const int ty = RoundHalfUp(y * vertical / 25.4);
    CString ps;
    ps.Format(t::kTranslate, tx, ty);
    if (pFile) pFile->Write(ps);
}
