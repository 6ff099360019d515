#include "AuditPool.h"

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "JDFTicket.h"
#include "NumberText.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;

std::u16string FormatJdfTimeStamp(const SYSTEMTIME& time) {
    return IntToWString(time.wYear) + u"-" + IntToWString(time.wMonth, 2) + u"-" + IntToWString(time.wDay, 2) + u"T" +
           IntToWString(time.wHour, 2) + u":" + IntToWString(time.wMinute, 2) + u":" + IntToWString(time.wSecond, 2) +
           u"Z";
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
