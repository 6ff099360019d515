// The resource link pool: one input link per resource in the pool, and the
// component links that chain the finishing processes into products
// (process n takes Product_<n-1> and makes Product_<n>), each with the turn
// or flip the product undergoes there.
#include "ResourceLinkPool.h"

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DerivedSettings.h"
#include "JDFTicket.h"
#include "NumberText.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;

const char16_t* HeaderDirectionOrientation(int headerDirection) {
    if (headerDirection == 1) return t::kRotate180;
    if (headerDirection == 2) return t::kRotate0;
    return nullptr;
}

SLinkOrientation HoleMakingOrientation(int punchSide, int orientationFlag) {
    const bool turned = orientationFlag != 0;
    switch (punchSide) {
        case 1: return turned ? SLinkOrientation{t::kRotate270, t::kRotate90} : SLinkOrientation{};
        case 2: return turned ? SLinkOrientation{t::kRotate90, t::kRotate270} : SLinkOrientation{t::kRotate180, t::kRotate180};
        case 3: return turned ? SLinkOrientation{} : SLinkOrientation{t::kRotate90, t::kRotate270};
        case 4: return turned ? SLinkOrientation{t::kRotate180, t::kRotate180} : SLinkOrientation{t::kRotate270, t::kRotate90};
        default: return SLinkOrientation{};
    }
}

SLinkOrientation FoldingOrientation(int foldType, int orientationFlag) {
    if (foldType == 8 || foldType == 9) return SLinkOrientation{t::kFlip180, t::kFlip180};
    if (foldType == 0 || orientationFlag != 0) return SLinkOrientation{};
    return SLinkOrientation{t::kRotate90, t::kRotate270};
}

const char16_t* StitchingFlipWord(int staplePosition, int orientationFlag) {
    const bool turned = orientationFlag != 0;
    switch (staplePosition) {
        case 1: case 5: case 6: case 10: return turned ? t::kFlip0 : t::kFlip90;
        case 2: case 9: case 13: return turned ? t::kFlip180 : t::kFlip270;
        case 3: case 8: case 12: return turned ? t::kFlip270 : t::kFlip0;
        case 4: case 7: case 11: return turned ? t::kFlip90 : t::kFlip180;
        default: return nullptr;
    }
}

const char16_t* CoverApplicationOrientation(int bindSide) {
    switch (bindSide) {
        case 1: return t::kRotate90;
        case 2: return t::kRotate270;
        case 3: return t::kRotate0;
        case 4: return t::kRotate180;
        default: return nullptr;
    }
}

void CJDFTicket::insertInputLink(XMLMarkup* writer, std::u16string_view linkName, std::u16string_view reference) {
    if (!writer) return;
    writer->StartGroup(linkName);
    writer->AddAttrib(t::kRRef, reference);
    writer->AddAttrib(t::kUsage, t::kInput);
    writer->EndGroup();
}

void CJDFTicket::insertComponentLink(XMLMarkup* writer, std::u16string_view usage, std::u16string_view orientation,
                                     std::u16string_view reference, std::u16string_view processIndex) {
    if (!writer) return;
    writer->StartGroup(t::kComponentLink);
    writer->AddAttrib(t::kRRef, reference);
    writer->AddAttrib(t::kUsage, usage);
    writer->AddAttrib(t::kOrientation, orientation);
    writer->AddAttrib(t::kCombinedProcessIndex, processIndex);
    writer->EndGroup();
}

namespace {

// The links of a finishing process n: its product comes in from process
// n-1 and goes out as its own, turned as `orientation` says; without words
// only its parameter link.
void WriteFinishingLinks(CJDFTicket& ticket, XMLMarkup* writer, int n, const char16_t* paramsLink,
                         const SLinkOrientation& orientation) {
    const std::u16string index = IntToWString(n);
    if (orientation.input) ticket.insertComponentLink(writer, t::kInput, orientation.input, ProductId(n - 1), index);
    ticket.insertInputLink(writer, paramsLink, ProcessResourceId(n));
    if (orientation.output) ticket.insertComponentLink(writer, t::kOutput, orientation.output, ProductId(n), index);
}

}  // namespace

void CJDFTicket::insertResourceLinkPool(XMLMarkup* writer) {
    if (!writer) return;
    DataStorage* store = DataStorage::GetInstance(0);
    writer->StartGroup(t::kResourceLinkPool);

    insertInputLink(writer, t::kCustomerInfoLink, t::kCustomerInfoRef);
    insertInputLink(writer, t::kRunListLink, t::kRunListRef);
    for (const auto& media : m_mediaMap) insertInputLink(writer, t::kMediaLink, media.first);
    if (insertLayout(nullptr)) insertInputLink(writer, t::kLayoutLink, t::kLayoutRef);

    // A process's parameter link, when the process is needed.
    auto paramsLink = [&](EJdfProcess process, const char16_t* linkName) -> int {
        const int n = GetProcessNumber(process);
        if (n < 0 || !IsProcessNeeded(process)) return -1;
        insertInputLink(writer, linkName, ProcessResourceId(n));
        return n;
    };
    auto neededNumber = [&](EJdfProcess process) -> int {
        const int n = GetProcessNumber(process);
        return (n >= 0 && IsProcessNeeded(process)) ? n : -1;
    };

    paramsLink(JDFPROCESS_LAYOUTPREPARATION, t::kLayoutPreparationParamsLink);
    paramsLink(JDFPROCESS_INTERPRETING, t::kInterpretingParamsLink);
    paramsLink(JDFPROCESS_RENDERING, t::kRenderingParamsLink);
    paramsLink(JDFPROCESS_COLORCORRECTION, t::kColorCorrectionParamsLink);
    paramsLink(JDFPROCESS_COLORSPACECONVERSION, t::kColorSpaceConversionParamsLink);
    if (insertColorantControl(nullptr)) insertInputLink(writer, t::kColorantControlLink, t::kColorantControlRef);
    paramsLink(JDFPROCESS_TRAPPING, t::kTrappingDetailsLink);
    paramsLink(JDFPROCESS_SCREENING, t::kScreeningParamsLink);

    const int printing = paramsLink(JDFPROCESS_DIGITALPRINTING, t::kDigitalPrintingParamsLink);
    if (printing >= 0) {
        CDataTypeHeaderDirection header;
        store->GetData(CDataTypeHeaderDirection::kItemId, header);
        if (const char16_t* word = HeaderDirectionOrientation(static_cast<int>(header.m_eHeaderDirection)))
            insertComponentLink(writer, t::kOutput, word, ProductId(printing), IntToWString(printing));
    }

    paramsLink(JDFPROCESS_MAILBOX, t::kMailboxDetailsLink);

    int turned = 0;
    MapOrientationSetting(turned, std::string(), 1);

    const int holeMaking = neededNumber(JDFPROCESS_HOLEMAKING);
    if (holeMaking >= 0) {
        int punchSide = 0;
        MapPunchholeSetting(punchSide, std::string(), 0);
        // A side the table has no turn for still gets its parameter link.
        WriteFinishingLinks(*this, writer, holeMaking, t::kHoleMakingParamsLink, HoleMakingOrientation(punchSide, turned));
    }

    const int folding = neededNumber(JDFPROCESS_FOLDING);
    if (folding >= 0) {
        CDataTypeFolding fold;
        store->GetData(CDataTypeFolding::kItemId, fold);
        int foldType = 0;
        fold.GetFoldType(foldType, std::string(), 0);
        WriteFinishingLinks(*this, writer, folding, t::kFoldingParamsLink, FoldingOrientation(foldType, turned));
    }

    const int stitching = neededNumber(JDFPROCESS_STITCHING);
    if (stitching >= 0) {
        CDataTypeStaple staple;
        store->GetData(CDataTypeStaple::kItemId, staple);
        const char16_t* flip = StitchingFlipWord(static_cast<int>(staple.m_eStaplePosition), turned);
        WriteFinishingLinks(*this, writer, stitching, t::kStitchingParamsLink, SLinkOrientation{flip, flip});
    }

    const int cover = paramsLink(JDFPROCESS_COVERAPPLICATION, t::kCoverApplicationParamsLink);
    if (cover >= 0) {
        CDataTypePerfectBinding binding;
        store->GetData(CDataTypePerfectBinding::kItemId, binding);
        // The cover application's own component is the cover it applies.
        if (const char16_t* word = CoverApplicationOrientation(static_cast<int>(binding.m_eBindSide)))
            insertComponentLink(writer, t::kInput, word, ProductId(cover), IntToWString(cover));
    }

    paramsLink(JDFPROCESS_GATHERING, t::kGatheringParamsLink);

    CDataTypeCopy copies;
    store->GetData(CDataTypeCopy::kItemId, copies);
    writer->StartGroup(t::kComponentLink);
    writer->AddAttrib(t::kRRef, t::kProductFinal);
    writer->AddAttrib(t::kUsage, t::kOutput);
    writer->AddAttrib(t::kAmount, IntToWString(copies.m_iCopies));
    writer->EndGroup();

    paramsLink(JDFPROCESS_TRIMMING, t::kTrimmingParamsLink);

    writer->EndGroup();
}
