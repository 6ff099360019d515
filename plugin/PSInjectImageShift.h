// Moves the printed image of each page in the image shift mode "individual
// pages": up to ten page-range entries, each a list of pages with a front
// and a back shift in millimetres, are parsed into a range table once per
// job (in the prolog); at the end of every page setup one translate moves
// the page by the shift of the range holding it, front or back as the page
// programme (or else the job's plexity) says. Pages in no range get 0 0.
#pragma once

#include <vector>

#include "CString.h"
#include "InsertPDLBase.h"
#include "PageSideSource.h"

// One parsed range of pages with the shifts of the entry it came from.
struct SIPImageShift {
    int iEntry = 0;  // 0..9
    int iFrom = 0;   // first page, inclusive
    int iTo = 0;     // last page, inclusive
    double dFX = 0.0, dFY = 0.0, dBX = 0.0, dBY = 0.0;
};

// The result of checking an entry's text.
enum eSpecialPagesErrors {
    SPECIALPAGES_VALID = 0,
    SPECIALPAGES_INVALID = 1,  // a character, order or number that is not allowed
    SPECIALPAGES_OVERLAP = 3   // overlaps a range found earlier
};

class PSInjectImageShift : public CInsertPDLBase {
public:
    static constexpr int kEntries = 10;

    struct SShifts {
        double dFX = 0.0, dFY = 0.0, dBX = 0.0, dBY = 0.0;
    };

    // `pageSides` (not owned, may be null) tells the side of a page.
    explicit PSInjectImageShift(IPageSideSource* pageSides);
    ~PSInjectImageShift() override;
    BOOL InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) override;

    // Parsing of the copied entries into the range table: 1 when all ten
    // are valid; at the first entry with an error 0, keeping what was
    // parsed before it (its own valid pieces included).
    int BuildRangeArray();
    eSpecialPagesErrors CheckSpecialPages(CString text);
    eSpecialPagesErrors SpecialPagesAreValid(CString text);
    eSpecialPagesErrors IsValidStep(CString piece);
    void GetFromToRangeOfStep(CString piece, int& from, int& to);
    // 1 when [from, to] overlaps a range of the table.
    int TraceRangeArray(int from, int to);

    void GetImageShiftForPage(SShifts& shifts, int page);
    void InjectImageShift(double x, double y, COutputFile* pFile);

    // The table, for inspection.
    const std::vector<SIPImageShift>& Ranges() const { return m_IPISRanges; }

private:
    struct SEntry {
        CString strPages;
        double dFX = 0.0, dFY = 0.0, dBX = 0.0, dBY = 0.0;
    };

    void CopyEntries();
    PageSide SideOfPage(int iPageNr);

    SEntry m_aEntries[kEntries];
    std::vector<SIPImageShift> m_IPISRanges;
    int m_iEntry = 0;
    IPageSideSource* pFeaPageProgrammerv2;
};
