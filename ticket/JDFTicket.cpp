#include "JDFTicket.h"

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "Log.h"
#include "NumberText.h"
#include "TextEncoding.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;

CJDFTicket::CJDFTicket(ISystemCapabilities* capabilities)
    : m_pCapabilities(capabilities), m_pSheetPlan(std::make_unique<SheetPlan>()) {
    Initialize();
}

CJDFTicket::~CJDFTicket() = default;

void CJDFTicket::Initialize() {
    m_bFullOutput = true;
    m_bStitchingResourceOpen = false;
    for (int& number : m_aProcessNumbers) number = -1;

    // The emulation type changes nothing in the ticket; an unknown one is
    // only noted.
    CDataTypeDriverContext context;
    DataStorage::GetInstance(0)->GetData(CDataTypeDriverContext::kItemId, context);
    if (context.m_eDriverKind > 3) Log(LOG_INFO, 0, t::kLabelConstructor, t::kUnknownEmulationType);
}

void CJDFTicket::Generate() {
    BuildSheetPlan();
    GenerateBundlesAndDecideIfNeeded();
    m_bBundlesNeeded = BundlesNeeded();
    Log(LOG_INFO, 0, t::kLabelBundles, t::kBundlesUsed, m_bBundlesNeeded ? 1 : 0);

    XMLMarkup* writer = Writer();
    insertJDF(writer);
    insertComment(writer);
    insertResourcePool(writer);
    insertResourceLinkPool(writer);
    insertAuditPool(writer);
    writer->EndElem();

    // Save parses the text when it is asked to write the ticket to a file.
    SetText(Utf8ToUtf16(writer->GetBufferContent()));
}

int CJDFTicket::GetProcessNumber(EJdfProcess process) const {
    if (process < 0 || process >= JDFPROCESS_COUNT) return -1;
    return m_aProcessNumbers[process];
}

const SPageProgramStepDataTag& CJDFTicket::Sheet(int index) const {
    // Callers test the index first; an invalid one reads the last record
    // rather than outside the plan.
    const int safe = IsValidSheetIndex(index) ? index : SheetPlan::kStepCount - 1;
    return m_pSheetPlan->m_sPageProgram.aPageProgramStepData[safe];
}

bool CJDFTicket::AddMedia(const std::u16string& id, const MediaCatalogEntry& entry) {
    return m_mediaMap.emplace(id, entry).second;
}

bool CJDFTicket::IsProcessNeeded(EJdfProcess process) {
    switch (process) {
        case JDFPROCESS_LAYOUTPREPARATION: return insertLayoutPreparationParams(nullptr);
        case JDFPROCESS_IMPOSITION: return true;
        case JDFPROCESS_INTERPRETING: return insertInterpretingParams(nullptr);
        case JDFPROCESS_RENDERING: return insertRenderingParams(nullptr);
        case JDFPROCESS_COLORCORRECTION: return insertColorCorrectionParams(nullptr);
        case JDFPROCESS_COLORSPACECONVERSION: return insertColorSpaceConversionParams(nullptr);
        case JDFPROCESS_TRAPPING: return insertTrappingDetails(nullptr);
        case JDFPROCESS_SCREENING: return insertScreeningParams(nullptr);
        case JDFPROCESS_DIGITALPRINTING: return insertDigitalPrintingParams(nullptr);
        case JDFPROCESS_COVERAPPLICATION: return insertCoverApplicationParams(nullptr);
        case JDFPROCESS_MAILBOX: return insertMailboxDetails(nullptr);
        case JDFPROCESS_HOLEMAKING: return insertHoleMakingParams(nullptr);
        case JDFPROCESS_FOLDING: return insertFoldingParams(nullptr);
        case JDFPROCESS_STITCHING: return insertStitchingParams(nullptr);
        case JDFPROCESS_GATHERING: return insertGatheringParams(nullptr);
        case JDFPROCESS_TRIMMING: return insertTrimmingParams(nullptr);
        default: return false;
    }
}

void CJDFTicket::insertJDF(XMLMarkup* writer) {
    if (!writer) return;
    writer->AddElem(t::kJDF);
    writer->AddAttrib(t::kID, t::kRootId);
    writer->AddAttrib(t::kType, t::kCombined);
    writer->AddAttrib(t::kCategory, t::kDigitalPrintingCategory);

    std::u16string types;
    int next = 0;
    for (int p = 0; p < JDFPROCESS_COUNT; ++p) {
        m_aProcessNumbers[p] = -1;
        if (!IsProcessNeeded(static_cast<EJdfProcess>(p))) continue;
        m_aProcessNumbers[p] = next++;
        if (!types.empty()) types += u' ';
        types += t::kProcessNames[p];
    }
    writer->AddAttrib(t::kTypes, types);

    writer->AddAttrib(t::kActivation, t::kActive);
    writer->AddAttrib(t::kStatus, t::kWaiting);
    writer->AddAttrib(t::kVersion, t::kVersion13);
    writer->AddAttrib(t::kXmlns, t::kJdfNamespace);
    writer->AddAttrib(t::kXmlnsXyl, t::kXylNamespace);

    DataStorage* store = DataStorage::GetInstance(0);
    CDataTypeJobName jobName;
    store->GetData(CDataTypeJobName::kItemId, jobName);
    const std::u16string name = JdfText(jobName.m_strJobName.Get());
    if (!name.empty()) writer->AddAttrib(t::kDescriptiveName, name);

    CDataTypeMultipleQueues queues;
    store->GetData(CDataTypeMultipleQueues::kItemId, queues);
    const std::u16string label = JdfText(queues.m_strLabel.Get());
    if (!label.empty()) writer->AddAttrib(t::kLabelName, label);

    // With a repeated programme whose last step is open-ended, the page
    // count of one run of the programme.
    if (Sheet(0).sRepeatEnabled != 0) {
        for (int i = 0; IsUsedStep(i); ++i) {
            if (Sheet(i).sRangeMax >= 0 || !IsUsedStep(i - 1)) continue;
            const int runLength = Sheet(i - 1).sRangeMax;
            if (runLength >= 1) writer->AddAttrib(t::kRunIndexModulus, IntToWString(runLength));
            break;
        }
    }
}

void CJDFTicket::insertComment(XMLMarkup* writer) {
    if (!writer) return;
    writer->AddChildElem(t::kComment, t::kTicketVersion);
    writer->AddChildAttrib(t::kName, t::kTicketVersionName);

    DataStorage* store = DataStorage::GetInstance(0);
    CDataTypeOperatorMessage message;
    store->GetData(CDataTypeOperatorMessage::kItemId, message);
    const std::u16string instruction = JdfText(message.m_strOperatorNote.Get());
    if (!instruction.empty()) {
        writer->AddChildElem(t::kComment, instruction);
        writer->AddChildAttrib(t::kName, t::kInstructionName);
    }

    CDataTypeCovers covers;
    store->GetData(CDataTypeCovers::kItemId, covers);
    const bool front = covers.m_iFrontCoverEnabled == 1;
    const bool back = covers.m_iBackCoverEnabled == 1;
    const char16_t* coverText = front && back ? t::kCoversFrontBack : front ? t::kCoversFront : back ? t::kCoversBack : nullptr;
    if (coverText) {
        writer->AddChildElem(t::kComment, coverText);
        writer->AddChildAttrib(t::kName, t::kCoversName);
    }
}

void CJDFTicket::insertResourcePool(XMLMarkup* writer) {
    if (!writer) return;
    writer->StartGroup(t::kResourcePool);
    insertCustomerInfo(writer);
    insertRunList(writer);
    insertLayoutElement(writer);
    insertLayout(writer);
    insertLayoutPreparationParams(writer);
    insertInterpretingParams(writer);
    insertRenderingParams(writer);
    insertColorantControl(writer);
    insertColorCorrectionParams(writer);
    insertColorSpaceConversionParams(writer);
    insertTrappingDetails(writer);
    insertScreeningParams(writer);
    insertDigitalPrintingParams(writer);
    insertCoverApplicationParams(writer);
    insertMailboxDetails(writer);
    insertHoleMakingParams(writer);
    insertFoldingParams(writer);
    insertStitchingParams(writer);
    insertGatheringParams(writer);
    insertTrimmingParams(writer);
    insertComponent(writer, t::kProductFinal, t::kFinalProduct);
    // After every writer that fills the media map.
    insertMediaResources(writer);
    insertContact(writer);
    writer->EndGroup();
}
