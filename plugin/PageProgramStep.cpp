#include "PageProgramStep.h"

#include "Log.h"
#include "PageProgramTexts.h"

namespace t = pageprogramtext;

CPageProgramStep::CPageProgramStep() {
    Log(LOG_INFO, 0, t::kStepConstructorDefault, u"");
    m_data.sRangeMin = 1;
    m_data.sRangeMax = -1;
    m_data.iMediaTypeID = 1;
    m_data.eProcess = PROCESS_SIMPLEX;
    m_data.sVisible = 1;
}

CPageProgramStep::CPageProgramStep(const SPageProgramStepDataTag& record) : m_data(record) {
    ClearRangeForBackCover();
}

CPageProgramStep::CPageProgramStep(int cover, int process, int subsetStaple, int offsetStacked, int rangeMin,
                                   int rangeMax, int mediaTypeId, int repeatEnabled, int selected, int visible,
                                   int listViewIndex) {
    Log(LOG_INFO, 0, t::kStepConstructor, u"");
    m_data.eCover = cover;
    m_data.eProcess = process;
    m_data.eSubsetStaple = subsetStaple;
    m_data.eOffsetStacked = offsetStacked;
    m_data.sRangeMin = static_cast<int16_t>(rangeMin);
    m_data.sRangeMax = static_cast<int16_t>(rangeMax);
    m_data.iMediaTypeID = mediaTypeId;
    m_data.sRepeatEnabled = static_cast<int16_t>(repeatEnabled);
    m_data.sSelected = static_cast<int16_t>(selected);
    m_data.sVisible = static_cast<int16_t>(visible);
    m_data.iListViewIndex = static_cast<int16_t>(listViewIndex);
    ClearRangeForBackCover();
}

CPageProgramStep::~CPageProgramStep() { Log(LOG_INFO, 0, t::kStepDestructor, u""); }

void CPageProgramStep::ClearRangeForBackCover() {
    if (m_data.eCover == COVER_BACK) {
        m_data.sRangeMin = -1;
        m_data.sRangeMax = -1;
    }
}

int CPageProgramStep::GetCover() const {
    Log(LOG_INFO, 0, t::kGetCover, t::kReturned, static_cast<int>(m_data.eCover));
    return m_data.eCover;
}

int CPageProgramStep::GetProcess() const {
    Log(LOG_INFO, 0, t::kGetProcess, t::kReturned, static_cast<int>(m_data.eProcess));
    return m_data.eProcess;
}

int CPageProgramStep::GetSubsetStaple() const {
    Log(LOG_INFO, 0, t::kGetSubsetStaple, t::kReturned, static_cast<int>(m_data.eSubsetStaple));
    return m_data.eSubsetStaple;
}

int CPageProgramStep::GetOffsetStacked() const {
    Log(LOG_INFO, 0, t::kGetOffsetStacked, t::kReturned, static_cast<int>(m_data.eOffsetStacked));
    return m_data.eOffsetStacked;
}

int CPageProgramStep::GetMediaTypeID() const {
    Log(LOG_INFO, 0, t::kGetMediaTypeID, t::kReturned, static_cast<int>(m_data.iMediaTypeID));
    return m_data.iMediaTypeID;
}

int CPageProgramStep::GetRepeatEnabled() const {
    const int value = m_data.sRepeatEnabled;
    Log(LOG_INFO, 0, t::kGetRepeatEnabled, t::kValueReturned, value);
    return value;
}

std::pair<int, int> CPageProgramStep::GetRange() const {
    const int min = m_data.sRangeMin;
    const int max = m_data.sRangeMax;
    Log(LOG_INFO, 0, t::kGetRange, t::kReturnedRange, min, max);
    return {min, max};
}

void CPageProgramStep::SetOffsetStacked(int offsetStacked) {
    Log(LOG_INFO, 0, t::kSetOffsetStacked, u"");
    m_data.eOffsetStacked = offsetStacked;
}
