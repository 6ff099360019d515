// The DigitalPrintingParams resource: how the printed sheets leave the
// engine (collation, output bin, delivery order and face, offset stacking
// and separator sheets), the job's media, and one partition per run of
// sheets on other media or offset stacked.
#include <memory>

#include "AllValueTypes.h"
#include "DocumentResourcesTexts.h"
#include "DigitalPrintingTexts.h"
#include "JDFTicket.h"
#include "MediaCatalogConversion.h"
#include "MediaResourcesTexts.h"
#include "NumberText.h"
#include "ResourceWriterSupport.h"
#include "ResourceWriters.h"
#include "SheetPlan.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;
namespace p = printingtext;
namespace m = mediatext;
using ticketwriter::OpenParameterResource;
using ticketwriter::ReadSetting;
using ticketwriter::TryReadSetting;

namespace {

const char16_t* PageDeliveryWord(uint32_t sheetOrder, uint32_t faceDirection) {
    if (faceDirection > 2) return nullptr;
    switch (sheetOrder) {
        case 0: return faceDirection == 0 ? nullptr : faceDirection == 1 ? p::kSameOrderFaceDown : p::kSameOrderFaceUp;
        case 1: return faceDirection == 2 ? p::kSameOrderFaceUp : p::kSameOrderFaceDown;
        case 2: return faceDirection == 2 ? p::kReverseOrderFaceUp : p::kReverseOrderFaceDown;
        default: return nullptr;
    }
}

}  // namespace

void CJDFTicket::insertOutputBin(XMLMarkup* writer) {
    if (!writer) return;
    writer->AddAttrib(p::kOutputBin, JdfText(ReadSetting<CDataTypeOutputDevice>().m_strOutputBin.Get()));
}

bool CJDFTicket::insertDigitalPrintingParams(XMLMarkup* writer) {
    if (!writer) return true;
    const int number = GetProcessNumber(JDFPROCESS_DIGITALPRINTING);
    const bool planUsed = IsPageProgramUsed();

    OpenParameterResource(writer, p::kDigitalPrintingParams, ProcessResourceId(number));
    if (planUsed) writer->AddAttrib(p::kPartIDKeys, p::kRunIndex);

    const CDataTypeCollate collate = ReadSetting<CDataTypeCollate>();
    const int copies = ReadSetting<CDataTypeCopy>().m_iCopies;
    writer->AddAttrib(p::kCollate, collate.m_eCollate == 1 || copies == 1 ? p::kCollateSheet : p::kCollateNone);
    if (collate.m_eAsInDocument == 1) {
        CDataTypeEnableAsInDocument asInDocument;
        if (TryReadSetting(asInDocument) && asInDocument.m_eAsInDocumentEnabled == 1)
            writer->AddAttrib(p::kRawModeExceptions, p::kRawCollate);
    }
    insertOutputBin(writer);
    if (const char16_t* delivery = PageDeliveryWord(ReadSetting<CDataTypeSheetOrder>().m_eSheetOrder,
                                                    ReadSetting<CDataTypeFaceDirection>().m_eFaceDirection))
        writer->AddAttrib(p::kPageDelivery, delivery);

    const CDataTypeOffsetStack offset = ReadSetting<CDataTypeOffsetStack>();
    writer->StartGroup(p::kDisjointing);
    if (offset.m_eOffsetStacked == 0 || offset.m_eOffsetStacked == 1)
        writer->AddAttrib(p::kOffsetDirection, offset.m_eOffsetStacked == 0 ? p::kOffsetNone : p::kOffsetAlternate);
    if (offset.m_eSeparatorSheet == 1) {
        writer->StartGroup(p::kInsertSheet);
        writer->AddAttrib(p::kSheetFormat, p::kBlank);
        writer->AddAttrib(p::kSheetType, p::kSeparatorSheet);
        writer->AddAttrib(p::kSheetUsage, p::kHeader);
        writer->EndGroup();
    }
    writer->EndGroup();

    // The job's own media: some record stands for the job on its media, and
    // the media selection is not the printer's default medium.
    bool jobMediaUsed = false;
    for (int i = 0; IsUsedStep(i) && !jobMediaUsed; ++i) jobMediaUsed = Sheet(i).bJobMedia != 0;
    // Read in place: the store does not change before the selected medium
    // is added to the media map below.
    const CDataTypeMediaCatalog& catalog = ticketwriter::PeekSetting<CDataTypeMediaCatalog>();
    const bool defaultMedia = catalog.m_eSelectionMode == 0;
    const bool ownJobMedia = jobMediaUsed && !defaultMedia;
    const uint32_t pagesPerSheet = ReadSetting<CDataTypePagesPerSheet>().m_ePagesPerSheet;
    const uint32_t feedEdge = ReadSetting<CDataTypeFeedEdge>().m_eFeedEdge;
    const uint32_t sizePolicy = ReadSetting<CDataTypeMediaSizePolicy>().m_eMediaSizePolicy;

    if (pagesPerSheet != 0 || feedEdge != 0 || ownJobMedia) {
        std::u16string id = m::kJobMediaId;
        if (defaultMedia && jobMediaUsed) id += m::kDefaultSuffix;
        if (sizePolicy == 1 && !defaultMedia)
            id += m::kSizeFromCatalogSuffix;
        else if (pagesPerSheet != 0)
            id += m::kSizeImpositionedSuffix;
        AddMedia(id, catalog.m_SelectedMedia);
        writer->StartGroup(m::kMediaRef);
        writer->AddAttrib(t::kRRef, id);
        writer->EndGroup();
    }

    if (planUsed) {
        const SheetPlan& plan = GetSheetPlan();
        for (int i = 0; IsUsedStep(i);) {
            if (IsInsertedSheet(Sheet(i))) {
                ++i;
                continue;
            }
            const int first = i;
            int last = i;
            while (IsNotLastStep(last)) {
                int next = last + 1;
                while (IsUsedStep(next) && IsInsertedSheet(Sheet(next))) ++next;
                // Only inserted sheets up to the end of the plan: nothing to
                // join (an empty record is no sheet of the run).
                if (!IsUsedStep(next)) break;
                if (GetStepMediaId(plan, next) != GetStepMediaId(plan, last)) break;
                if (!ownJobMedia && Sheet(next).bJobMedia != Sheet(last).bJobMedia) break;
                last = next;
            }
            i = last + 1;

            if (Sheet(last).bJobMedia != 0 && Sheet(first).eOffsetStacked != 1) continue;
            writer->StartGroup(p::kDigitalPrintingParams);
            writer->AddAttrib(p::kRunIndex, RunIndexText(Sheet(first).sRangeMin, Sheet(last).sRangeMax));
            if (Sheet(last).bJobMedia == 0) {
                const int mediaId = GetStepMediaId(plan, last);
                MediaCatalogEntry entry;
                if (MediaIdToCatalogEntry(mediaId, entry)) {
                    std::u16string id = m::kMediaIdPrefix + IntToWString(mediaId);
                    if (entry.m_eTabKind == 3 || sizePolicy == 1) id += m::kSizeFromCatalogSuffix;
                    AddMedia(id, entry);
                    writer->StartGroup(m::kMediaRef);
                    writer->AddAttrib(t::kRRef, id);
                    writer->EndGroup();
                }
            }
            writer->EndGroup();
        }
    }

    writer->EndGroup();
    insertComponent(writer, ProductId(number), documenttext::kPartialProduct);
    return true;
}
