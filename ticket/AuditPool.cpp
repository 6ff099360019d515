#include "AuditPool.h"

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "JDFTicket.h"
#include "NumberText.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;

namespace {

// A field after the year: at least two digits, zero-padded.
void AppendTwoDigits(std::u16string& stamp, char16_t separator, unsigned value) {
    stamp += separator;
    if (value < 10) stamp += u'0';
    stamp += IntToWString(static_cast<int>(value));
}

}  // namespace

std::u16string FormatJdfTimeStamp(const SYSTEMTIME& time) {
    std::u16string stamp = IntToWString(time.wYear);
    AppendTwoDigits(stamp, u'-', time.wMonth);
    AppendTwoDigits(stamp, u'-', time.wDay);
    AppendTwoDigits(stamp, u'T', time.wHour);
    AppendTwoDigits(stamp, u':', time.wMinute);
    AppendTwoDigits(stamp, u':', time.wSecond);
    stamp += u'Z';
    return stamp;
}

void CJDFTicket::insertAuditPool(XMLMarkup* writer) {
    if (!writer) return;
    CDataTypeDriverContext context;
    DataStorage::GetInstance(0)->GetData(CDataTypeDriverContext::kItemId, context);
    // The stamp is marked as UTC, so it states the job time in UTC.
    SYSTEMTIME jobTime{};
    GetJobTimeUtc(jobTime);

    writer->StartGroup(t::kAuditPool);
    writer->StartGroup(t::kCreated);
    writer->AddAttrib(t::kID, t::kAuditId);
    writer->AddAttrib(t::kAgentName, JdfText(context.m_strProductName));
    writer->AddAttrib(t::kAgentVersion, JdfText(context.m_strDriverVersion));
    writer->AddAttrib(t::kTimeStamp, FormatJdfTimeStamp(jobTime));
    writer->EndGroup();
    writer->EndGroup();
}
