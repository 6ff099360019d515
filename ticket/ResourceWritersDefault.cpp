// Stand-ins for the resource writers that are not written yet: weak
// definitions that a group's own file overrides. They keep the ticket whole
// meanwhile: every process that answers "needed" gets a bare resource under
// its ID, so no link of the link pool names a missing resource.
//
// This file is built into a library of its own that is linked after the
// ticket library, so the linker takes a group's real writers from the ticket
// library whenever they exist.
#include "JDFTicket.h"
#include "ResourceWriters.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;

namespace {

bool BareProcessResource(CJDFTicket& ticket, XMLMarkup* writer, const char16_t* element, EJdfProcess process,
                         bool needed) {
    if (!writer) return needed;
    const int number = ticket.GetProcessNumber(process);
    if (number < 0) return needed;
    writer->StartGroup(element);
    writer->AddAttrib(t::kID, ProcessResourceId(number));
    writer->AddAttrib(t::kClass, t::kParameter);
    writer->AddAttrib(t::kStatus, t::kAvailable);
    writer->EndGroup();
    return needed;
}

void BareResource(XMLMarkup* writer, const char16_t* element, const char16_t* id) {
    if (!writer) return;
    writer->StartGroup(element);
    writer->AddAttrib(t::kID, id);
    writer->AddAttrib(t::kClass, t::kParameter);
    writer->AddAttrib(t::kStatus, t::kAvailable);
    writer->EndGroup();
}

}  // namespace

#define CADRE_WEAK __attribute__((weak))

// ---- document and product resources ------------------------------------------
CADRE_WEAK void CJDFTicket::insertCustomerInfo(XMLMarkup* writer) { BareResource(writer, u"CustomerInfo", t::kCustomerInfoRef); }
CADRE_WEAK void CJDFTicket::insertContact(XMLMarkup*) {}
CADRE_WEAK void CJDFTicket::insertRunList(XMLMarkup* writer) { BareResource(writer, u"RunList", t::kRunListRef); }
CADRE_WEAK void CJDFTicket::insertLayoutElement(XMLMarkup*) {}
CADRE_WEAK bool CJDFTicket::insertLayout(XMLMarkup*) { return false; }
CADRE_WEAK void CJDFTicket::insertComponent(XMLMarkup* writer, const std::u16string& id,
                                            const std::u16string& componentType) {
    if (!writer) return;
    writer->StartGroup(u"Component");
    writer->AddAttrib(t::kID, id);
    writer->AddAttrib(t::kClass, u"Quantity");
    writer->AddAttrib(t::kStatus, u"Unavailable");
    writer->AddAttrib(u"ComponentType", componentType);
    writer->EndGroup();
}

// ---- media resources ---------------------------------------------------------------
CADRE_WEAK void CJDFTicket::insertMediaResources(XMLMarkup* writer) {
    if (!writer) return;
    for (const auto& entry : GetMediaMap()) insertMedia(writer, entry.first, entry.second);
}
CADRE_WEAK void CJDFTicket::insertMedia(XMLMarkup* writer, const std::u16string& id, const MediaCatalogEntry&) {
    if (!writer) return;
    writer->StartGroup(u"Media");
    writer->AddAttrib(t::kID, id);
    writer->AddAttrib(t::kClass, u"Consumable");
    writer->AddAttrib(t::kStatus, t::kAvailable);
    writer->EndGroup();
}

// ---- process resources ---------------------------------------------------------------
CADRE_WEAK bool CJDFTicket::insertLayoutPreparationParams(XMLMarkup* writer) {
    return BareProcessResource(*this, writer, u"LayoutPreparationParams", JDFPROCESS_LAYOUTPREPARATION, true);
}
CADRE_WEAK void CJDFTicket::insertPageCell(XMLMarkup*) {}
CADRE_WEAK bool CJDFTicket::insertInterpretingParams(XMLMarkup* writer) {
    return BareProcessResource(*this, writer, u"InterpretingParams", JDFPROCESS_INTERPRETING, true);
}
CADRE_WEAK bool CJDFTicket::insertRenderingParams(XMLMarkup* writer) {
    return BareProcessResource(*this, writer, u"RenderingParams", JDFPROCESS_RENDERING, true);
}
CADRE_WEAK bool CJDFTicket::insertColorantControl(XMLMarkup*) { return false; }
CADRE_WEAK bool CJDFTicket::insertColorCorrectionParams(XMLMarkup*) { return false; }
CADRE_WEAK bool CJDFTicket::insertColorSpaceConversionParams(XMLMarkup*) { return false; }
CADRE_WEAK bool CJDFTicket::insertTrappingDetails(XMLMarkup*) { return false; }
CADRE_WEAK bool CJDFTicket::insertScreeningParams(XMLMarkup*) { return false; }
CADRE_WEAK void CJDFTicket::insertScreenSelector(XMLMarkup*, const std::u16string&, int) {}
CADRE_WEAK void CJDFTicket::insertAMScreenSelectors(XMLMarkup*, int) {}
CADRE_WEAK void CJDFTicket::insertFrequencyScreenSelector(XMLMarkup*, int) {}
CADRE_WEAK bool CJDFTicket::insertDigitalPrintingParams(XMLMarkup* writer) {
    return BareProcessResource(*this, writer, u"DigitalPrintingParams", JDFPROCESS_DIGITALPRINTING, true);
}
CADRE_WEAK void CJDFTicket::insertOutputBin(XMLMarkup*) {}
CADRE_WEAK bool CJDFTicket::insertCoverApplicationParams(XMLMarkup*) { return false; }
CADRE_WEAK bool CJDFTicket::insertMailboxDetails(XMLMarkup* writer) {
    return BareProcessResource(*this, writer, u"xyl:MailboxDetails", JDFPROCESS_MAILBOX, true);
}
CADRE_WEAK bool CJDFTicket::insertHoleMakingParams(XMLMarkup*) { return false; }
CADRE_WEAK bool CJDFTicket::insertFoldingParams(XMLMarkup*) { return false; }
CADRE_WEAK bool CJDFTicket::insertStitchingParams(XMLMarkup* writer) {
    return BareProcessResource(*this, writer, u"StitchingParams", JDFPROCESS_STITCHING, true);
}
CADRE_WEAK bool CJDFTicket::insertGatheringParams(XMLMarkup*) { return false; }
CADRE_WEAK bool CJDFTicket::insertTrimmingParams(XMLMarkup*) { return false; }
