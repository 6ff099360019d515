#include "PageProgramUse.h"

#include <memory>

#include "AllValueTypes.h"
#include "DataStorage.h"

namespace {

// Processes that place a page on a particular side or add a sheet.
bool IsSheetProcess(int32_t process) { return process >= 2 && process <= 5; }

}  // namespace

bool IsDefaultPageProgramIn(DataStorage& store) {
    // The programme is large (78 kB); it is read into the heap.
    auto program = std::make_unique<CDataTypePageProgrammer>();
    store.GetData(ItemId::PageProgrammer, *program);
    const auto& steps = program->m_sPageProgram.aPageProgramStepData;

    int filled = 0;
    while (filled < CDataTypePageProgrammer::kStepCount && !steps[filled].IsEmpty()) ++filled;
    if (filled > 1) return false;

    const SPageProgramStepDataTag& first = steps[0];
    if (IsSheetProcess(first.eProcess)) return false;
    if (first.sRepeatEnabled != 0) return false;

    CDataTypeTabCaption captions;
    store.GetData(ItemId::TabCaption, captions);
    return captions.m_iCaptions <= 0;
}
