// The resources that describe the job itself: who it is for (CustomerInfo,
// Contact), which pages form which runs (RunList), where the document is
// (LayoutElement), the marks on the sheets (Layout) and the product
// components.
#include "AllValueTypes.h"
#include "DocumentResourcesTexts.h"
#include "JDFTicket.h"
#include "Log.h"
#include "ResourceWriterSupport.h"
#include "ResourceWriters.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;
namespace d = documenttext;
using ticketwriter::OpenParameterResource;
using ticketwriter::ReadSetting;
using ticketwriter::WriteEmptyElement;

void CJDFTicket::insertCustomerInfo(XMLMarkup* writer) {
    if (!writer) return;
    OpenParameterResource(writer, d::kCustomerInfo, t::kCustomerInfoRef);

    const std::u16string jobName = JdfText(ReadSetting<CDataTypeJobName>().m_strJobName.Get());
    if (!jobName.empty()) writer->AddAttrib(d::kCustomerJobName, jobName);

    if (ReadSetting<CDataTypeEnableAccounting>().m_eAccountingEnabled == 1) {
        const CDataTypeAccounting accounting = ReadSetting<CDataTypeAccounting>();
        const std::u16string id = JdfText(accounting.m_strAccountingId.Get());
        writer->AddAttrib(d::kBillingCode, id.empty() ? std::u16string(d::kNoBillingCode) : id);
        const std::u16string costCentre = JdfText(accounting.m_strCostCentre.Get());
        if (!costCentre.empty()) writer->AddAttrib(d::kCostCenter, costCentre);
        const std::u16string custom = JdfText(accounting.m_strCustom.Get());
        if (!custom.empty()) writer->AddAttrib(d::kCustomInformation, custom);
    }

    WriteEmptyElement(writer, d::kContactRef, t::kRRef, d::kContactId);
    writer->EndGroup();
}

void CJDFTicket::insertContact(XMLMarkup* writer) {
    if (!writer) return;
    OpenParameterResource(writer, d::kContact, d::kContactId);
    writer->AddAttrib(d::kContactTypes, d::kOwnerDelivery);

    const CDataTypeMailbox mailbox = ReadSetting<CDataTypeMailbox>();
    const std::u16string userId = JdfText(mailbox.m_strMailboxName.Get());
    if (!userId.empty()) writer->AddAttrib(d::kUserId, userId);

    const std::u16string computer = JdfText(mailbox.m_strComputerName.Get());
    if (!computer.empty()) {
        writer->StartGroup(d::kComChannel);
        writer->AddAttrib(d::kChannelType, d::kComputerName);
        writer->AddAttrib(d::kLocator, computer);
        writer->EndGroup();
    }

    const std::u16string recipient = JdfText(ReadSetting<CDataTypeRecipientName>().m_strRecipientName.Get());
    if (!recipient.empty()) WriteEmptyElement(writer, d::kPerson, d::kFamilyName, recipient);
    writer->EndGroup();
}

void CJDFTicket::insertLayoutElement(XMLMarkup* writer) {
    if (!writer) return;
    OpenParameterResource(writer, d::kLayoutElement, d::kFileId);

    const int pagesPerSheet = static_cast<int>(ReadSetting<CDataTypePagesPerSheet>().m_ePagesPerSheet);
    if (pagesPerSheet == 6 || pagesPerSheet == 8 || pagesPerSheet > 14 || pagesPerSheet < 0)
        Log(LOG_WARN, 0, d::kLabelLayoutElement, d::kUnknownPagesPerSheet, pagesPerSheet);

    writer->StartGroup(d::kFileSpec);
    writer->AddAttrib(d::kURL, d::kDocumentUrl);
    switch (GetPdlType()) {
        case PDL_POSTSCRIPT:
        case PDL_POSTSCRIPT_ALT: writer->AddAttrib(d::kMimeType, d::kMimePostScript); break;
        case PDL_PCL:
            writer->AddAttrib(d::kMimeType, d::kMimePcl);
            writer->AddAttrib(d::kMimeTypeVersion, d::kPcl6);
            break;
        case PDL_XPS: writer->AddAttrib(d::kMimeType, d::kMimeXps); break;
        default: break;
    }
    writer->EndGroup();
    writer->EndGroup();
}

namespace {

// One bar as a mark: MarkObject > (ColorControlStrip | JobField), DeviceMark.
void WriteMark(XMLMarkup* writer, const char16_t* markElement, const std::u16string& name, uint32_t position,
               uint32_t alignment) {
    writer->StartGroup(d::kMarkObject);
    WriteEmptyElement(writer, markElement, t::kDescriptiveName, name);
    writer->StartGroup(d::kDeviceMark);
    if (position < 4) writer->AddAttrib(d::kMarkPosition, d::kMarkPositions[position]);
    if (alignment < 3) writer->AddAttrib(d::kMarkJustification, d::kMarkJustifications[alignment]);
    writer->EndGroup();
    writer->EndGroup();
}

}  // namespace

bool CJDFTicket::insertLayout(XMLMarkup* writer) {
    const CDataTypeCIBars bars = ReadSetting<CDataTypeCIBars>();
    const std::u16string colourBar = bars.m_strColorBar.Get();
    const std::u16string infoBar = bars.m_strInfoBar.Get();
    const bool hasColourBar = colourBar != d::kNoBar;
    const bool hasInfoBar = infoBar != d::kNoBar;
    if (!writer || !(hasColourBar || hasInfoBar)) return hasColourBar || hasInfoBar;

    OpenParameterResource(writer, d::kLayout, t::kLayoutRef);
    if (hasColourBar)
        WriteMark(writer, d::kColorControlStrip, JdfText(colourBar), bars.m_eColorBarPosition,
                  bars.m_eColorBarAlignment);
    if (hasInfoBar)
        WriteMark(writer, d::kJobField, JdfText(infoBar), bars.m_eInfoBarPosition, bars.m_eInfoBarAlignment);
    writer->EndGroup();
    return true;
}

void CJDFTicket::insertRunList(XMLMarkup* writer) {
    if (!writer) return;
    OpenParameterResource(writer, d::kRunList, t::kRunListRef);

    // Which used records get a run: every one but the inserted sheets when
    // bundles are described, else only those forced to one side.
    const bool bundles = AreBundlesNeeded();
    auto getsRun = [&](const SPageProgramStepDataTag& record) {
        if (IsInsertedSheet(record)) return false;
        return bundles || record.eProcess == SHEET_FORCE_FRONT || record.eProcess == SHEET_FORCE_BACK;
    };

    // PartIDKeys is an attribute and must precede the first partition.
    bool anyRun = false;
    for (int i = 0; IsUsedStep(i) && !anyRun; ++i) anyRun = getsRun(Sheet(i));
    if (anyRun) writer->AddAttrib(d::kPartIDKeys, d::kRun);

    int run = 0;
    for (int i = 0; IsUsedStep(i); ++i) {
        const SPageProgramStepDataTag& record = Sheet(i);
        if (!getsRun(record)) continue;
        writer->StartGroup(d::kRunList);
        writer->AddAttrib(d::kRun, IntToWString(++run));
        writer->AddAttrib(d::kPages, RunIndexText(record.sRangeMin, record.sRangeMax));
        if (bundles) {
            const int bundle = FindBundleOfSheet(i);
            if (bundle >= 0 && bundle < static_cast<int>(GetBundles().size()) &&
                record.sRangeMax == GetBundles()[bundle].m_iEndPage)
                writer->AddAttrib(d::kEndOfBundleItem, d::kTrue);
        }
        if (record.eProcess == SHEET_FORCE_FRONT || record.eProcess == SHEET_FORCE_BACK) {
            writer->StartGroup(d::kInsertSheet);
            writer->AddAttrib(t::kClass, t::kParameter);
            writer->AddAttrib(d::kIsWaste, d::kFalse);
            writer->AddAttrib(d::kSheetFormat, d::kBlank);
            writer->AddAttrib(d::kSheetType, d::kFillSheet);
            writer->AddAttrib(d::kSheetUsage,
                              record.eProcess == SHEET_FORCE_FRONT ? d::kFillForceFront : d::kFillForceBack);
            writer->EndGroup();
        }
        writer->EndGroup();
    }

    WriteEmptyElement(writer, d::kLayoutElementRef, t::kRRef, d::kFileId);
    writer->EndGroup();
}

void CJDFTicket::insertComponent(XMLMarkup* writer, std::u16string_view id, std::u16string_view componentType) {
    if (!writer) return;
    writer->StartGroup(d::kComponent);
    writer->AddAttrib(t::kID, id);
    writer->AddAttrib(t::kClass, d::kQuantity);
    writer->AddAttrib(t::kStatus, d::kUnavailable);
    writer->AddAttrib(d::kComponentType, componentType);
    writer->EndGroup();
}
