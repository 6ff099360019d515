// The Media resources: one per ID of the ticket's media map, written after
// every writer that references media has entered its IDs.
#include "AllValueTypes.h"
#include "EffectiveMediaSize.h"
#include "JDFTicket.h"
#include "MediaResourcesTexts.h"
#include "NumberText.h"
#include "ResourceWriterSupport.h"
#include "ResourceWriters.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;
namespace m = mediatext;
using ticketwriter::ReadSetting;

namespace {

bool Contains(const std::u16string& id, const char16_t* part) { return id.find(part) != std::u16string::npos; }

// Tenths of a millimetre in points, kept at single precision before it is
// written with one decimal (the controller's values were made that way).
std::u16string TenthsToPointsText(int tenths) {
    const float points = static_cast<float>(tenths / 254.0 * 72.0);
    return FormatFixed(static_cast<double>(points), 1);
}

}  // namespace

void CJDFTicket::insertMediaResources(XMLMarkup* writer) {
    if (!writer) return;
    for (const auto& entry : GetMediaMap()) insertMedia(writer, entry.first, entry.second);
}

void CJDFTicket::insertMedia(XMLMarkup* writer, const std::u16string& id, const MediaCatalogEntry& entry) {
    if (!writer) return;
    writer->StartGroup(m::kMedia);
    writer->AddAttrib(t::kID, id);
    writer->AddAttrib(t::kClass, m::kConsumable);
    writer->AddAttrib(t::kStatus, t::kAvailable);

    if (!Contains(id, m::kDefaultSuffix)) {
        writer->AddAttrib(t::kDescriptiveName, JdfText(entry.m_strName.Get()));
        writer->AddAttrib(m::kCustomMediaType, JdfText(entry.m_strType.Get()));
        writer->AddAttrib(m::kMediaColorNameDetails, JdfText(entry.m_strColorName.Get()));
        writer->AddAttrib(m::kWeight, IntToWString(entry.m_iWeight));

        const int punchCount = entry.m_iPunchCount;
        if (punchCount == 0) {
            writer->AddAttrib(m::kHoleType, m::kHoleNone);
        } else if (punchCount >= 2 && punchCount <= 5) {
            writer->AddAttrib(m::kHoleType, m::kHoleGeneric[punchCount - 2]);
        } else if (punchCount > 0) {
            writer->AddAttrib(m::kHoleCount, IntToWString(punchCount));
            writer->AddAttrib(m::kHoleType, m::kHoleExplicit);
        }

        writer->AddAttrib(m::kMediaSetCount, IntToWString(entry.m_iCycleLength));
        if (entry.m_eTabKind == 3) {
            writer->AddAttrib(m::kMediaType, m::kPaper);
            writer->AddAttrib(m::kMediaTypeDetails, m::kPreCutTabs);
        }
        if (entry.m_eImagableSide != 2) writer->AddAttrib(m::kImagableSide, m::kNeither);
    }

    if (Contains(id, m::kSizeImpositionedSuffix)) {
        int width = 0;
        int height = 0;
        EffectiveMediaWidth(width, 1, std::u16string());
        EffectiveMediaHeight(height, 1, std::u16string());
        writer->AddAttrib(m::kDimension, TenthsToPointsText(width) + u' ' + TenthsToPointsText(height));
    } else if (Contains(id, m::kSizeFromCatalogSuffix) && entry.m_iWidth != 0 && entry.m_iLength != 0) {
        writer->AddAttrib(m::kDimension, TenthsToPointsText(entry.m_iWidth) + u' ' + TenthsToPointsText(entry.m_iLength));
    }

    // Feed edge 0 (auto) says nothing; a code without a word would give a
    // GeneralID with neither of its required attributes, so it says nothing
    // either.
    const uint32_t feedEdge = ReadSetting<CDataTypeFeedEdge>().m_eFeedEdge;
    if (feedEdge == 1 || feedEdge == 2) {
        writer->StartGroup(m::kGeneralID);
        writer->AddAttrib(m::kIDUsage, m::kOrientationUsage);
        writer->AddAttrib(m::kIDValue, feedEdge == 1 ? m::kLongEdgeFeed : m::kShortEdgeFeed);
        writer->EndGroup();
    }
    writer->EndGroup();
}
