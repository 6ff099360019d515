// The run-time list of page programme steps, built from the stored
// programme up to its first empty step, with searches by page and by cover
// kind that can resume after their previous match.
#pragma once

#include <memory>
#include <vector>

#include "PageProgramStep.h"

class CPageProgramStepArray {
public:
    CPageProgramStepArray();
    virtual ~CPageProgramStepArray();
    CPageProgramStepArray(const CPageProgramStepArray&) = delete;
    CPageProgramStepArray& operator=(const CPageProgramStepArray&) = delete;

    // Rebuilds the list from the stored programme (the default one-step
    // programme when it cannot be read).
    void UpdateArray();
    // Rebuilds the list from `program`.
    void UpdateArrayFrom(const CDataTypePageProgrammer& program);
    void RemoveAllSteps();

    int GetCount() const { return static_cast<int>(m_steps.size()); }
    // Null when `index` is negative or not below the count.
    CPageProgramStep* GetStep(int index) const;
    // The highest page that closes a range; -1 when none does.
    int GetLastPage() const;

    // Index of the next step holding `page` (page -1: the next open-ended
    // step), or -1. bContinue 0 restarts the search from the first step.
    int FindStepByPage(int page, int bContinue);
    // Index of the next step whose cover is `cover`, or -1.
    int FindStepByCover(int cover, int bContinue);

private:
    std::vector<std::unique_ptr<CPageProgramStep>> m_steps;
    int m_iPagePos = 0;
    int m_iCoverPos = 0;
};
