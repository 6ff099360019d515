// One step of the page programme at run time: a copy of the stored step
// record, answered through logged getters. A back-cover step has no page
// range of its own (both ends -1); the sheet walk decides where it prints.
#pragma once

#include <utility>

#include "PageProgrammerValueType.h"

class CPageProgramStep {
public:
    enum Cover { COVER_NONE = 0, COVER_FRONT = 1, COVER_BACK = 2 };
    enum Process {
        PROCESS_SIMPLEX = 0,
        PROCESS_DUPLEX = 1,
        PROCESS_FORCE_TO_FRONT = 2,
        PROCESS_FORCE_TO_BACK = 3,
        PROCESS_SHEET_BEFORE = 4,
        PROCESS_SHEET_AFTER = 5
    };

    // Range 1 to the open end, media type id 1, Simplex, visible.
    CPageProgramStep();
    explicit CPageProgramStep(const SPageProgramStepDataTag& record);
    CPageProgramStep(int cover, int process, int subsetStaple, int offsetStacked, int rangeMin, int rangeMax,
                     int mediaTypeId, int repeatEnabled, int selected, int visible, int listViewIndex);
    virtual ~CPageProgramStep();
    CPageProgramStep(const CPageProgramStep&) = delete;
    CPageProgramStep& operator=(const CPageProgramStep&) = delete;

    int GetCover() const;
    int GetProcess() const;
    int GetSubsetStaple() const;
    int GetOffsetStacked() const;
    int GetMediaTypeID() const;
    int GetRepeatEnabled() const;
    // (min, max); max -1 is the open end.
    std::pair<int, int> GetRange() const;
    void SetOffsetStacked(int offsetStacked);
    SPageProgramStepDataTag GetData() const { return m_data; }

private:
    void ClearRangeForBackCover();

    SPageProgramStepDataTag m_data;
};
