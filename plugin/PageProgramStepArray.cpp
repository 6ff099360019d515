#include "PageProgramStepArray.h"

#include "DataStorage.h"
#include "Log.h"
#include "PageProgramTexts.h"

namespace t = pageprogramtext;

namespace {

int StartOfSearch(int bContinue, int& position) {
    if (bContinue == 0) {
        Log(LOG_INFO, 0, t::kFindStep, t::kResetPos);
        position = 0;
    }
    return position;
}

int Found(int index, int& position) {
    Log(LOG_INFO, 0, t::kFindStep, t::kFoundStep, index);
    position = index + 1;
    return index;
}

}  // namespace

CPageProgramStepArray::CPageProgramStepArray() { Log(LOG_INFO, 0, t::kArrayConstructor, u""); }

CPageProgramStepArray::~CPageProgramStepArray() {
    Log(LOG_INFO, 0, t::kArrayDestructor, u"");
    RemoveAllSteps();
}

void CPageProgramStepArray::UpdateArray() {
    Log(LOG_INFO, 0, t::kUpdateArray, u"");
    CDataTypePageProgrammer program;
    if (DataStorage* store = DataStorage::GetInstance(0)) {
        CDataTypePageProgrammer read;
        if (store->GetData(ItemId::PageProgrammer, read)) program = read;
    }
    UpdateArrayFrom(program);
}

void CPageProgramStepArray::UpdateArrayFrom(const CDataTypePageProgrammer& program) {
    RemoveAllSteps();
    for (int i = 0; i < CDataTypePageProgrammer::kStepCount; ++i) {
        const SPageProgramStepDataTag& record = program.m_sPageProgram.aPageProgramStepData[i];
        if (record.IsEmpty()) break;
        m_steps.push_back(std::make_unique<CPageProgramStep>(record));
        const SPageProgramStepDataTag held = m_steps.back()->GetData();
        Log(LOG_INFO, 0, t::kUpdateArray, t::kStepLine, i, static_cast<int>(held.sRangeMin),
            static_cast<int>(held.sRangeMax), static_cast<int>(held.iMediaTypeID));
    }
}

void CPageProgramStepArray::RemoveAllSteps() { m_steps.clear(); }

CPageProgramStep* CPageProgramStepArray::GetStep(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return m_steps[static_cast<size_t>(index)].get();
}

int CPageProgramStepArray::GetLastPage() const {
    int last = -1;
    for (const auto& step : m_steps) {
        const int max = step->GetRange().second;
        if (max > last) last = max;
    }
    return last;
}

int CPageProgramStepArray::FindStepByPage(int page, int bContinue) {
    for (int i = StartOfSearch(bContinue, m_iPagePos); i < GetCount(); ++i) {
        const auto range = m_steps[static_cast<size_t>(i)]->GetRange();
        const bool match = page == -1 ? range.second == -1
                                      : range.first <= page && (range.second >= page || range.second == -1);
        if (match) return Found(i, m_iPagePos);
    }
    return -1;
}

int CPageProgramStepArray::FindStepByCover(int cover, int bContinue) {
    for (int i = StartOfSearch(bContinue, m_iCoverPos); i < GetCount(); ++i)
        if (m_steps[static_cast<size_t>(i)]->GetCover() == cover) return Found(i, m_iCoverPos);
    return -1;
}
