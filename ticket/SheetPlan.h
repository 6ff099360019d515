// The ticket's sheet plan: its own copy of the page programme (item 49) in
// which cover records have been added and every page range counts pages of
// the printed output (cover and tab-caption pages included). These are the
// small tests on it that the ticket's writers share, and the bundle record
// the plan is grouped into.
//
// Ranges are signed 16-bit page numbers: a negative value counts from the
// end of the output (-1 the last page), and a range end of -1 (65535
// unsigned) is the open end. A record whose range is 0 to 0 is empty.
#pragma once

#include <cstdint>
#include <vector>

#include "PageProgrammerValueType.h"

using SheetPlan = CDataTypePageProgrammer;

// eProcess codes of a sheet record. 6 exists in the sheet plan only.
enum ESheetProcess {
    SHEET_SIMPLEX = 0,
    SHEET_DUPLEX = 1,
    SHEET_FORCE_FRONT = 2,
    SHEET_FORCE_BACK = 3,
    SHEET_BEFORE = 4,
    SHEET_AFTER = 5,
    SHEET_BACK_ONLY = 6,
};

// The open range end and the unsigned bound above which an end counts as
// the end of the document.
constexpr int16_t kOpenRangeEnd = -1;
constexpr uint16_t kWholeDocumentEnd = 65534;

// index < 250, compared unsigned.
bool IsValidSheetIndex(int index);
bool IsEmptyStep(const SheetPlan& plan, int index);
bool IsNotEmptyStep(const SheetPlan& plan, int index);
// start 1 and end above 65534, both unsigned 16-bit.
bool IsWholeDocumentRange(int16_t start, int16_t end);
bool IsWholeDocumentStep(const SheetPlan& plan, int index);
bool IsNotWholeDocumentStep(const SheetPlan& plan, int index);
// A sheet before or a sheet after (eProcess 4 or 5).
bool IsInsertedSheet(const SPageProgramStepDataTag& record);
// The tab caption setting (item 65) holds at least one caption.
bool HasTabCaptions();

// The record's media key: its media id when set; -1 for an all-zero media
// entry; else the key of an equal medium of the media collection (item 95),
// the entry being added to it (change mode 10) when none is equal.
int GetStepMediaId(const SheetPlan& plan, int index);

// With `swap` (y1, x1, y2, x2), else (x1, -y1, x2, -y2).
void TransformRectangle(double& x1, double& y1, double& x2, double& y2, int swap);

// One bundle: consecutive sheet records that are stapled or offset together.
struct JdfBundle {
    int m_iNumber = 0;                // position in the ticket's bundle vector
    std::vector<int> m_vecSheets;     // sheet indexes in the order added
    int m_iEndPage = 0;               // range end of the last non-inserted sheet added
    int m_iStaple = 0;                // eSubsetStaple of the first sheet
    int m_iOffset = 0;                // eOffsetStacked of the first sheet
    bool m_bOnlyInsertedSheets = true;
    bool m_bLastAddedInserted = false;

    explicit JdfBundle(int number = 0) : m_iNumber(number) {}
    void AddSheet(int sheetIndex, int16_t rangeEnd, int staple, int offset, bool inserted);
    bool HasSheet(int sheetIndex) const;
};

// Whether two neighbouring records (previous, current) stay in one bundle by
// their stapling codes and by their offset codes.
bool StaplesGoTogether(int previous, int current);
bool OffsetsGoTogether(int previous, int current);
