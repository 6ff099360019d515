#include "Ticket.h"

#include <string>

#include "AllValueTypes.h"
#include "Clock.h"
#include "DataStorage.h"
#include "Log.h"
#include "ThreadGlobals.h"
#include "TicketTexts.h"

namespace t = tickettext;

CTicket::CTicket() = default;

CTicket::~CTicket() = default;

void CTicket::ReadJobTime(SYSTEMTIME& result, SYSTEMTIME& utc) {
    // The rendering computer's time stands in whenever the spooler cannot
    // tell when the job was submitted.
    GetSystemTime(&result);
    utc = result;

    SYSTEMTIME submitted{};
    if (!GetThreadGlobals()->m_SpoolerInfo.GetJobInfo(JOBINFO_SUBMITTED, submitted)) {
        Log(LOG_WARN, 0, t::kLabelJobTime, t::kJobTimeQueryFailed);
        return;
    }
    if (submitted.wYear == 0) {
        Log(LOG_WARN, 0, t::kLabelJobTime, t::kJobTimeYearZero);
        return;
    }

    result = submitted;
    utc = submitted;
    FILETIME fileTime{};
    if (!SystemTimeToFileTime(&submitted, &fileTime)) {
        Log(LOG_WARN, 0, t::kLabelJobTime, t::kToFileTimeFailed);
        return;
    }
    FILETIME localFileTime{};
    if (!FileTimeToLocalFileTime(&fileTime, &localFileTime)) {
        Log(LOG_WARN, 0, t::kLabelJobTime, t::kToLocalFileTimeFailed);
        return;
    }
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&localFileTime, &local)) return;
    result = local;
    Log(LOG_INFO, 0, t::kLabelJobTime, t::kConversionSucceeded);
}

SYSTEMTIME& CTicket::GetJobTime(SYSTEMTIME& time) {
    SYSTEMTIME utc{};
    ReadJobTime(time, utc);
    return time;
}

SYSTEMTIME& CTicket::GetJobTimeUtc(SYSTEMTIME& time) {
    SYSTEMTIME result{};
    ReadJobTime(result, time);
    return time;
}

bool CTicket::Save(const std::u16string& path) {
    // The generated text is parsed only here, where a file is wanted; a
    // failed parse makes the save fail.
    std::string parsed;
    if (!m_strText.empty() && !m_xmlWriter.GetDoc(parsed)) m_xmlWriter.SetDoc(m_strText);
    if (m_xmlWriter.Save(path)) return true;
    Log(LOG_WARN, 0, t::kLabelSave, t::kSaveFailed);
    return false;
}

std::u16string CTicket::GetJobName() const {
    CDataTypeJobName jobName;
    DataStorage::GetInstance(0)->GetData(CDataTypeJobName::kItemId, jobName);
    return jobName.m_strJobName.Get();
}
