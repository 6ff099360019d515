#include "PageProgramUse.h"

#include "AllValueTypes.h"
#include "DataStorage.h"

namespace {

// Processes that place a page on a particular side or add a sheet: force to
// front, force to back, sheet before, sheet after.
bool IsSheetProcess(int32_t process) { return process >= 2 && process <= 5; }

bool NeedsProgramming(const CDataTypePageProgrammer& program) {
    const auto& steps = program.m_sPageProgram.aPageProgramStepData;
    int filled = 0;
    while (filled < CDataTypePageProgrammer::kStepCount && !steps[filled].IsEmpty()) ++filled;
    if (filled > 1) return true;
    const auto& first = steps[0];
    return IsSheetProcess(first.eProcess) || first.sRepeatEnabled != 0;
}

}  // namespace

bool IsDefaultPageProgramIn(DataStorage& store) {
    // The default programme (one simplex step over the whole document) needs
    // no programming, so a programme that cannot be read adds nothing here.
    if (const CDataTypePageProgrammer* program = store.PeekData<CDataTypePageProgrammer>(ItemId::PageProgrammer))
        if (NeedsProgramming(*program)) return false;
    // Captions that cannot be read count as their default: none.
    const CDataTypeTabCaption* captions = store.PeekData<CDataTypeTabCaption>(ItemId::TabCaption);
    return !captions || captions->m_iCaptions <= 0;
}
