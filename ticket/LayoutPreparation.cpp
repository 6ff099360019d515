// The LayoutPreparationParams resource: plexity and flip, rotation, n-up and
// step-repeat layouts, the booklet layout, folding order, the page image's
// place in its cell, and, for a page programme, one partition per run of
// like sheets with the inserted blank sheets around it.
#include <memory>
#include <string>

#include "AllValueTypes.h"
#include "DerivedSettings.h"
#include "EffectiveMediaSize.h"
#include "JDFTicket.h"
#include "LayoutPreparationTexts.h"
#include "Log.h"
#include "MediaCatalogConversion.h"
#include "MediaResourcesTexts.h"
#include "NumberText.h"
#include "ResourceWriterSupport.h"
#include "ResourceWriters.h"
#include "SheetPlan.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;
namespace l = layouttext;
namespace m = mediatext;
using ticketwriter::MillimetresToPoints;
using ticketwriter::OpenParameterResource;
using ticketwriter::PeekSetting;
using ticketwriter::ReadSetting;
using ticketwriter::TryReadSetting;

namespace {

// The image-shift mode that shifts cover and body apart.
constexpr uint32_t kCoverAndBodyMode = 5;
// A medium at most this long (tenths of a millimetre) counts as short.
constexpr int kShortMediaLength = 3200;

bool IsBooklet(uint32_t pagesPerSheet) { return pagesPerSheet == 7; }
bool IsFitLayout(uint32_t pagesPerSheet) { return pagesPerSheet == 7 || (pagesPerSheet >= 9 && pagesPerSheet <= 14); }

// A shift pair in points with three decimals; a negative zero keeps its sign.
std::u16string ShiftText(double first, double second) {
    return FormatFixed(MillimetresToPoints(first), 3) + u' ' + FormatFixed(MillimetresToPoints(second), 3);
}

// The four sides words, chosen by the binding flag of the media.
struct SidesWords {
    const char16_t* twoSided;
    const char16_t* oneSidedBack;
    const char16_t* alternateOneSidedBack;
    const char16_t* alternateTwoSided;
};

SidesWords ChooseSidesWords() {
    int binding = 0;
    MapBindingEdgeSetting(binding, std::string(), 0);
    if (binding == 1) return {l::kTwoSidedFlipX, l::kOneSidedBackFlipX, l::kOneSidedBackFlipY, l::kTwoSidedFlipY};
    return {l::kTwoSidedFlipY, l::kOneSidedBackFlipY, l::kOneSidedBackFlipX, l::kTwoSidedFlipX};
}

// The settings the resource writer reads once.
struct LayoutSettings {
    uint32_t plexity = 0;
    uint32_t pagesPerSheet = 0;
    bool landscape = false;
    uint32_t turnEdge = 0;
    int foldType = 0;
    uint32_t printSide = 1;
    bool rotate180 = false;
    bool perfectBinding = false;
    bool perfectBoundCover = false;
    uint32_t imageShiftMode = 0;
    // The carried shifts of the image shift (the cover-and-body set).
    double coverAndBodyShifts[4] = {};

    LayoutSettings() {
        plexity = ReadSetting<CDataTypeDuplex>().m_ePlexity;
        pagesPerSheet = ReadSetting<CDataTypePagesPerSheet>().m_ePagesPerSheet;
        landscape = ReadSetting<CDataTypeOrientation>().m_eOrientation != 0;
        turnEdge = ReadSetting<CDataTypeBookletTurnEdge>().m_eTurnEdge;
        ReadSetting<CDataTypeFolding>().GetFoldType(foldType);
        printSide = ReadSetting<CDataTypePrintSide>().m_ePrintSide;
        rotate180 = ReadSetting<CDataTypeRotate180>().m_eRotate180 == 0;
        perfectBinding = ReadSetting<CDataTypePerfectBinding>().m_bPerfectBinding == 1;
        const CDataTypeCovers covers = ReadSetting<CDataTypeCovers>();
        const CDataTypeCoverType coverType = ReadSetting<CDataTypeCoverType>();
        perfectBoundCover = perfectBinding && covers.m_iFrontCoverEnabled == 1 && coverType.m_eFrontCoverPrintOn == 3;
        const CDataTypeImageShift& imageShift = PeekSetting<CDataTypeImageShift>();
        imageShiftMode = imageShift.m_eImageShiftMode;
        for (int i = 0; i < 4; ++i) coverAndBodyShifts[i] = imageShift.m_adReservedShifts[i];
    }
};

// A run of like sheet records and the media flags of its first record.
struct SheetRun {
    int first = 0;
    int last = 0;
    bool tabMedia = false;
    bool shortMedia = false;
};

// Walks the sheet plan into run partitions.
class LayoutPartitions {
public:
    LayoutPartitions(CJDFTicket& ticket, XMLMarkup* writer, const LayoutSettings& settings, const SidesWords& words)
        : m_ticket(ticket), m_writer(writer), m_settings(settings), m_words(words) {}

    // Whether any partition is written: the plan is in use and its first run
    // is not the whole document printed as the job says.
    bool WillWritePartitions() {
        if (!m_ticket.IsPageProgramUsed()) return false;
        for (int i = 0; m_ticket.IsUsedStep(i); ++i) {
            if (IsInsertedSheet(m_ticket.Sheet(i))) continue;
            return !IsWholeDocumentRun(ExtendRun(i));
        }
        return true;
    }

    void Write() {
        for (int i = 0; m_ticket.IsUsedStep(i);) {
            const SPageProgramStepDataTag& record = m_ticket.Sheet(i);
            if (record.eProcess == SHEET_BEFORE) {
                ++i;  // written with the next run
                continue;
            }
            if (record.eProcess == SHEET_AFTER) {
                WriteSheetAfter(i);
                ++i;
                continue;
            }
            const SheetRun run = ExtendRun(i);
            if (IsWholeDocumentRun(run)) break;
            WriteRunPartition(run);
            i = run.last + 1;
        }
        // A partition is left open only for a sheet after that follows, so
        // none should remain; closing here keeps the resource whole anyway.
        if (m_bPartitionOpen) ClosePartition();
    }

private:
    // The tab and short flags of a record's medium. A medium that cannot be
    // resolved leaves the last resolved one's flags standing.
    void ResolveMedia(int index, bool& tab, bool& shortMedia) {
        MediaCatalogEntry entry;
        if (MediaIdToCatalogEntry(GetStepMediaId(m_ticket.GetSheetPlan(), index), entry)) m_lastMedia = entry;
        tab = m_lastMedia.m_eTabKind == 3;
        shortMedia = m_lastMedia.m_iLength <= kShortMediaLength;
    }

    SheetRun ExtendRun(int first) {
        SheetRun run;
        run.first = run.last = first;
        ResolveMedia(first, run.tabMedia, run.shortMedia);
        if (m_settings.perfectBoundCover || m_settings.imageShiftMode == kCoverAndBodyMode) return run;
        while (m_ticket.Sheet(run.last).eProcess != SHEET_AFTER && m_ticket.IsNotLastStep(run.last)) {
            const int next = run.last + 1;
            if (m_ticket.Sheet(next).eProcess != m_ticket.Sheet(run.last).eProcess) break;
            bool tab = false;
            bool shortMedia = false;
            ResolveMedia(next, tab, shortMedia);
            if (tab != run.tabMedia || shortMedia != run.shortMedia) break;
            run.last = next;
        }
        return run;
    }

    bool IsSheet(int index, int process) const {
        return m_ticket.IsUsedStep(index) && m_ticket.Sheet(index).eProcess == process;
    }

    bool IsWholeDocumentRun(const SheetRun& run) const {
        if (!IsWholeDocumentRange(m_ticket.Sheet(run.first).sRangeMin, m_ticket.Sheet(run.last).sRangeMax))
            return false;
        if (IsSheet(run.last + 1, SHEET_AFTER) || IsSheet(run.first - 1, SHEET_BEFORE)) return false;
        const int process = m_ticket.Sheet(run.first).eProcess;
        return (process == SHEET_SIMPLEX && m_settings.plexity == 0) ||
               (process == SHEET_DUPLEX && m_settings.plexity == 1);
    }

    void OpenPartition(int16_t rangeMin, int16_t rangeMax) {
        m_writer->StartGroup(l::kLayoutPreparationParams);
        m_writer->AddAttrib(l::kRunIndex, RunIndexText(rangeMin, rangeMax));
        m_bPartitionOpen = true;
    }

    void ClosePartition() {
        m_writer->EndGroup();
        m_bPartitionOpen = false;
    }

    // The partition stays open for a sheet after that follows `index`.
    void CloseUnlessSheetAfterFollows(int index) {
        if (!IsSheet(index + 1, SHEET_AFTER)) ClosePartition();
    }

    void WriteRunPartition(const SheetRun& run) {
        const int process = m_ticket.Sheet(run.first).eProcess;
        const bool alternate = m_settings.perfectBinding && run.first == 0 && run.last == 0;
        const char16_t* sides = nullptr;
        switch (process) {
            case SHEET_SIMPLEX: sides = l::kOneSidedFront; break;
            case SHEET_DUPLEX:
            case SHEET_FORCE_FRONT:
            case SHEET_FORCE_BACK: sides = alternate ? m_words.alternateTwoSided : m_words.twoSided; break;
            case SHEET_BACK_ONLY: sides = alternate ? m_words.alternateOneSidedBack : m_words.oneSidedBack; break;
            default: return;  // no partition for a record of another kind
        }
        OpenPartition(m_ticket.Sheet(run.first).sRangeMin, m_ticket.Sheet(run.last).sRangeMax);
        m_writer->AddAttrib(l::kSides, sides);
        if (run.tabMedia) {
            m_writer->StartGroup(l::kPageCell);
            WriteImageShiftPositions(run.shortMedia);
            m_writer->EndGroup();
        }
        WriteSheetBeforeRow(run.first, run.last);
        WriteCoverAndBodyPageCell(run.last);
        CloseUnlessSheetAfterFollows(run.last);
    }

    void WriteSheetAfter(int sheet) {
        // A sheet after with no run before it (first in the plan, or after
        // sheets before only) has no partition to go into; it gets one of
        // its own rather than closing the resource itself.
        if (!m_bPartitionOpen) OpenPartition(m_ticket.Sheet(sheet).sRangeMin, m_ticket.Sheet(sheet).sRangeMax);
        WriteInsertSheet(sheet, false, sheet);
        WriteSheetBeforeRow(sheet, sheet);
        WriteCoverAndBodyPageCell(sheet);
        CloseUnlessSheetAfterFollows(sheet);
    }

    // The ImageShift of a tab medium: the tab edge is the spine.
    void WriteImageShiftPositions(bool shortMedia) {
        m_writer->StartGroup(l::kImageShift);
        m_writer->AddAttrib(l::kPositionX, shortMedia ? l::kSpine : l::kCenter);
        m_writer->AddAttrib(l::kPositionY, shortMedia ? l::kCenter : l::kSpine);
        m_writer->EndGroup();
    }

    // The unbroken row of sheets before that ends just before `end`, in
    // ascending order, written with the run whose last record is `runLast`.
    void WriteSheetBeforeRow(int end, int runLast) {
        int start = end;
        while (IsSheet(start - 1, SHEET_BEFORE)) --start;
        for (int s = start; s < end; ++s) WriteInsertSheet(s, true, runLast);
    }

    int BundleOf(int sheet) const { return sheet < 0 ? -1 : m_ticket.FindBundleOfSheet(sheet); }

    const char16_t* IncludeInBundleItem(int sheet, bool header, int runLast) const {
        const int bundle = BundleOf(sheet);
        const int previous = m_ticket.PreviousNonInsertSheet(sheet);
        const bool previousSame = previous >= 0 && BundleOf(previous) == bundle;
        const bool insertedBeforeSame = m_ticket.IsUsedStep(sheet - 1) && IsInsertedSheet(m_ticket.Sheet(sheet - 1)) &&
                                        BundleOf(sheet - 1) == bundle;
        if (header) {
            const int next = m_ticket.NextNonInsertSheet(runLast);
            if (next >= 0 && BundleOf(next) == bundle) return l::kIncludeNone;
            if (insertedBeforeSame || previousSame) return l::kIncludeBefore;
            return l::kIncludeNew;
        }
        const bool nextSame = BundleOf(m_ticket.NextNonInsertSheet(sheet)) == bundle;
        if (previousSame) return l::kIncludeNone;
        if (insertedBeforeSame) return nextSame ? l::kIncludeAfter : l::kIncludeBefore;
        return nextSame ? l::kIncludeAfter : l::kIncludeNew;
    }

    void WriteInsertSheet(int sheet, bool header, int runLast) {
        m_writer->StartGroup(l::kInsertSheet);
        m_writer->AddAttrib(l::kSheetFormat, l::kBlank);
        m_writer->AddAttrib(l::kSheetType, l::kInsertSheetType);
        m_writer->AddAttrib(l::kSheetUsage, header ? l::kHeader : l::kTrailer);
        if (m_ticket.AreBundlesNeeded()) {
            Log(LOG_INFO, 0, l::kLabelIncludeInBundleItem, l::kStepInBundleItem, sheet, BundleOf(sheet));
            m_writer->AddAttrib(l::kIncludeInBundleItem, IncludeInBundleItem(sheet, header, runLast));
        }
        const int mediaId = GetStepMediaId(m_ticket.GetSheetPlan(), sheet);
        MediaCatalogEntry entry;
        if (MediaIdToCatalogEntry(mediaId, entry)) {
            const std::u16string id = m::kMediaIdPrefix + IntToWString(mediaId) + m::kSizeFromCatalogSuffix;
            m_ticket.AddMedia(id, entry);
            m_writer->StartGroup(l::kLayout);
            m_writer->StartGroup(m::kMediaRef);
            m_writer->AddAttrib(t::kRRef, id);
            m_writer->EndGroup();
            m_writer->EndGroup();
        }
        m_writer->EndGroup();
    }

    // Cover and body shifted apart: the shifts of the body for records off
    // the job's media, vertical before horizontal.
    void WriteCoverAndBodyPageCell(int last) {
        if (m_settings.imageShiftMode != kCoverAndBodyMode || m_ticket.Sheet(last).bJobMedia != 0)
            return;
        // The carried shifts are the cover-and-body set: front horizontal,
        // front vertical, back horizontal, back vertical.
        const double frontH = m_settings.coverAndBodyShifts[0];
        const double frontV = m_settings.coverAndBodyShifts[1];
        const double backH = m_settings.coverAndBodyShifts[2];
        const double backV = m_settings.coverAndBodyShifts[3];
        m_writer->StartGroup(l::kPageCell);
        m_writer->StartGroup(l::kImageShift);
        m_writer->AddAttrib(l::kPositionX, l::kCenter);
        m_writer->AddAttrib(l::kPositionY, l::kCenter);
        m_writer->AddAttrib(l::kShiftFront, ShiftText(frontV, frontH));
        m_writer->AddAttrib(l::kShiftBack, ShiftText(backV, backH));
        m_writer->EndGroup();
        m_writer->EndGroup();
    }

    CJDFTicket& m_ticket;
    XMLMarkup* m_writer;
    const LayoutSettings& m_settings;
    const SidesWords& m_words;
    MediaCatalogEntry m_lastMedia;
    bool m_bPartitionOpen = false;
};

void WriteSides(XMLMarkup* writer, const LayoutSettings& settings, const SidesWords& words) {
    switch (settings.plexity) {
        case 0:
            writer->AddAttrib(l::kSides, IsBooklet(settings.pagesPerSheet) ? words.twoSided : l::kOneSidedFront);
            return;
        case 1: writer->AddAttrib(l::kSides, words.twoSided); return;
        case 2: {
            CDataTypeEnableAsInDocument asInDocument;
            if (TryReadSetting(asInDocument) && asInDocument.m_eAsInDocumentEnabled == 1) {
                writer->AddAttrib(l::kRawModeExceptions, l::kRawSides);
                return;
            }
            break;
        }
        default: break;
    }
    Log(LOG_WARN, 0, l::kLabelGenerateTicket, l::kUnknownDuplex, static_cast<int>(settings.plexity));
}

void WritePagesPerSheet(XMLMarkup* writer, const LayoutSettings& settings) {
    const bool landscape = settings.landscape;
    const char16_t* numberUp = nullptr;
    const char16_t* stepRepeat = nullptr;
    switch (settings.pagesPerSheet) {
        case 1: numberUp = landscape ? u"1 2" : u"2 1"; break;
        case 2: numberUp = u"2 2"; break;
        case 3: numberUp = landscape ? u"2 3" : u"3 2"; break;
        case 4: numberUp = u"3 3"; break;
        case 5: numberUp = u"4 4"; break;
        case 9:
        case 14:
            numberUp = landscape ? u"1 2" : u"2 1";
            stepRepeat = landscape ? u"1 2 1" : u"2 1 1";
            break;
        case 10: numberUp = u"2 2"; stepRepeat = u"2 2 1"; break;
        case 11:
            numberUp = landscape ? u"2 3" : u"3 2";
            stepRepeat = landscape ? u"2 3 1" : u"3 2 1";
            break;
        case 12: numberUp = u"3 3"; stepRepeat = u"3 3 1"; break;
        case 13: numberUp = u"4 4"; stepRepeat = u"4 4 1"; break;
        case 7: {
            const bool right = (!landscape && settings.turnEdge == 2) || (landscape && settings.turnEdge == 3);
            writer->AddAttrib(l::kBindingEdge, right ? l::kRight : l::kLeft);
            writer->AddAttrib(l::kPresentationDirection, l::kFoldCatalogDirection);
            writer->AddAttrib(l::kFoldCatalog, l::kF4_1);
            writer->AddAttrib(l::kPageDistributionScheme, l::kSaddle);
            writer->AddAttrib(l::kPageOrder, l::kReader);
            writer->AddAttrib(l::kNumberUp, landscape ? u"1 2" : u"2 1");
            if (settings.plexity == 0) writer->AddAttrib(l::kSidesAfterFolding, l::kOneSidedFront);
            return;
        }
        default: return;
    }
    writer->AddAttrib(l::kNumberUp, numberUp);
    if (stepRepeat) writer->AddAttrib(l::kStepRepeat, stepRepeat);
    if (settings.pagesPerSheet == 14) writer->AddAttrib(l::kCellRotate, l::kCellRotateFlipped);
}

}  // namespace

bool CJDFTicket::insertLayoutPreparationParams(XMLMarkup* writer) {
    if (!writer) return true;
    const LayoutSettings settings;
    const SidesWords words = ChooseSidesWords();

    OpenParameterResource(writer, l::kLayoutPreparationParams,
                          ProcessResourceId(GetProcessNumber(JDFPROCESS_LAYOUTPREPARATION)));
    writer->AddAttrib(l::kRotate, settings.rotate180 ? l::kRotate180 : l::kRotate0);
    WriteSides(writer, settings, words);
    WritePagesPerSheet(writer, settings);

    LayoutPartitions partitions(*this, writer, settings, words);
    const bool writePartitions = partitions.WillWritePartitions();
    if (writePartitions) writer->AddAttrib(l::kPartIDKeys, l::kRunIndex);

    if (settings.foldType >= 1 && settings.foldType <= 10) {
        if (settings.printSide == 1 && !IsBooklet(settings.pagesPerSheet))
            writer->AddAttrib(l::kPresentationDirection, l::kXyZ);
        writer->AddAttrib(l::kFinishingOrder, settings.foldType <= 2 ? l::kGatherFold : l::kFoldGather);
    }

    insertPageCell(writer);
    if (writePartitions) partitions.Write();
    writer->EndGroup();
    return true;
}

void CJDFTicket::insertPageCell(XMLMarkup* writer) {
    if (!writer) return;
    const CDataTypeImageShift& shift = PeekSetting<CDataTypeImageShift>();
    const uint32_t mode = shift.m_eImageShiftMode;
    double v1 = shift.m_dFrontHorizontal;
    double v2 = shift.m_dFrontVertical;
    double v3 = shift.m_dBackHorizontal;
    double v4 = shift.m_dBackVertical;
    const uint32_t pagesPerSheet = ReadSetting<CDataTypePagesPerSheet>().m_ePagesPerSheet;

    int orientation = 0;
    MapOrientationSetting(orientation, std::string(), 0);
    int transform = orientation;
    if (mode == kCoverAndBodyMode) transform = orientation == 0 ? 1 : 0;

    TransformRectangle(v1, v2, v3, v4, transform);

    std::u16string shiftFront;
    std::u16string shiftBack;
    switch (mode) {
        case 1:
            shiftFront = ShiftText(v1, v2);
            shiftBack = ShiftText(v3, v4);
            break;
        case 2: shiftFront = shiftBack = ShiftText(v1, v2); break;
        case 3:
        case 5:
            shiftFront = ShiftText(v1, v2);
            shiftBack = ShiftText(v1 * -1.0, v2 * -1.0);
            break;
        default: break;
    }

    writer->StartGroup(l::kPageCell);
    if (IsFitLayout(pagesPerSheet)) {
        writer->StartGroup(l::kFitPolicy);
        writer->AddAttrib(l::kRotatePolicy, l::kRotateOrthogonal);
        writer->AddAttrib(l::kSizePolicy, l::kReduceToFit);
        writer->EndGroup();
    }

    writer->StartGroup(l::kImageShift);
    // The media selection is large; it is read for the job medium's tab kind.
    if (PeekSetting<CDataTypeMediaCatalog>().m_SelectedMedia.m_eTabKind == 3) {
        int height = 0;
        EffectiveMediaHeight(height, 1, std::u16string());
        const bool shortMedia = height <= kShortMediaLength;
        writer->AddAttrib(l::kPositionX, shortMedia ? l::kSpine : l::kCenter);
        writer->AddAttrib(l::kPositionY, shortMedia ? l::kCenter : l::kSpine);
    } else if (IsFitLayout(pagesPerSheet)) {
        writer->AddAttrib(l::kPositionX, l::kCenter);
        writer->AddAttrib(l::kPositionY, l::kCenter);
    } else if (mode == kCoverAndBodyMode) {
        writer->AddAttrib(l::kPositionX, l::kSpine);
        writer->AddAttrib(l::kPositionY, l::kCenter);
    } else {
        const CDataTypeImageAlignment alignment = ReadSetting<CDataTypeImageAlignment>();
        switch (alignment.m_eXAlignment) {
            case 0: writer->AddAttrib(l::kPositionX, l::kCenter); break;
            case 1: writer->AddAttrib(l::kPositionX, l::kLeft); break;
            case 2: writer->AddAttrib(l::kPositionX, l::kRight); break;
            case 5: writer->AddAttrib(l::kPositionX, l::kSpine); break;
            default: break;
        }
        switch (alignment.m_eYAlignment) {
            case 0: writer->AddAttrib(l::kPositionY, l::kCenter); break;
            case 3: writer->AddAttrib(l::kPositionY, l::kTop); break;
            case 4: writer->AddAttrib(l::kPositionY, l::kBottom); break;
            case 5: writer->AddAttrib(l::kPositionY, l::kSpine); break;
            default: break;
        }
    }
    if (!shiftFront.empty()) writer->AddAttrib(l::kShiftFront, shiftFront);
    if (!shiftBack.empty()) writer->AddAttrib(l::kShiftBack, shiftBack);
    writer->EndGroup();
    writer->EndGroup();
}
