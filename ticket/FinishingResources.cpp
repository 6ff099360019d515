// The finishing resources: cover application for perfect binding, mailbox
// delivery, hole making, folding, stitching, gathering and trimming, each
// followed by its partial product. Stitching and gathering are partitioned
// by bundle, when the ticket describes bundles, or by runs of the plan.
#include <vector>

#include "AllValueTypes.h"
#include "DocumentResourcesTexts.h"
#include "FinishingResourcesTexts.h"
#include "JDFTicket.h"
#include "NumberText.h"
#include "ResourceWriterSupport.h"
#include "ResourceWriters.h"
#include "SheetPlan.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace t = tickettext;
namespace f = finishingtext;
namespace d = documenttext;
using ticketwriter::MillimetresToPoints;
using ticketwriter::NumberList;
using ticketwriter::OpenParameterResource;
using ticketwriter::ReadSetting;
using ticketwriter::TryReadSetting;

namespace {

struct StitchWords {
    const char16_t* type;
    const char16_t* count;
};

constexpr StitchWords kCornerOne{f::kCorner, u"1"};
constexpr StitchWords kSideTwo{f::kSide, u"2"};
constexpr StitchWords kSaddleTwo{f::kSaddle, u"2"};
constexpr StitchWords kSideNone{f::kSide, u"0"};

StitchWords StitchWordsOfSubset(int subset) {
    if (subset >= 1 && subset <= 3) return kCornerOne;
    if (subset >= 4 && subset <= 6) return kSideTwo;
    return kSideNone;
}

StitchWords StitchWordsOfStapleType(int type) {
    if (type == 1 || (type >= 5 && type <= 8)) return kCornerOne;
    if (type == 2 || (type >= 9 && type <= 12)) return kSideTwo;
    if (type == 3 || (type >= 13 && type <= 15)) return kSaddleTwo;
    return kSideNone;
}

void AddStitchWords(XMLMarkup* writer, StitchWords words) {
    writer->AddAttrib(f::kStitchType, words.type);
    writer->AddAttrib(f::kNumberOfStitches, words.count);
}

// The run tables compare a run's first record with each next one (unlike
// the bundle tables, which compare neighbours).
bool RunStaplesGoTogether(int first, int next) {
    switch (first) {
        case 0: return next == 0;
        case 1: return next == 2 || next == 3;
        case 2: return next == 2 || next == 3;
        case 4: return next == 5 || next == 6;
        case 5: return next == 5 || next == 6;
        default: return false;
    }
}

bool RunOffsetsGoTogether(int first, int next) {
    switch (first) {
        case 0: return next == 0;
        case 1: return next == 0 || next == 2 || next == 3;
        case 2: return next == 2 || next == 3;
        default: return false;
    }
}

// A run of records stapled and offset together; inserted sheets join it
// without moving its range.
struct FinishingRun {
    int first = 0;
    int last = 0;
    int16_t rangeMin = 0;
    int16_t rangeMax = 0;
};

FinishingRun ExtendFinishingRun(const CJDFTicket& ticket, int start) {
    FinishingRun run;
    run.first = run.last = start;
    const SPageProgramStepDataTag& first = ticket.Sheet(start);
    run.rangeMin = first.sRangeMin;
    run.rangeMax = first.sRangeMax;
    while (ticket.IsNotLastStep(run.last)) {
        const SPageProgramStepDataTag& next = ticket.Sheet(run.last + 1);
        if (!RunStaplesGoTogether(first.eSubsetStaple, next.eSubsetStaple) ||
            !RunOffsetsGoTogether(first.eOffsetStacked, next.eOffsetStacked))
            break;
        ++run.last;
        if (!IsInsertedSheet(next)) run.rangeMax = next.sRangeMax;
    }
    return run;
}

void WriteGeneralId(XMLMarkup* writer, const std::u16string& usage, const std::u16string& value) {
    writer->StartGroup(f::kGeneralID);
    writer->AddAttrib(f::kIDUsage, usage);
    writer->AddAttrib(f::kIDValue, value);
    writer->EndGroup();
}

// A length in millimetres as points with one decimal.
std::u16string PointsText(double millimetres) { return FormatFixed(MillimetresToPoints(millimetres), 1); }

}  // namespace

bool CJDFTicket::insertCoverApplicationParams(XMLMarkup* writer) {
    const bool needed = ReadSetting<CDataTypePerfectBinding>().m_bPerfectBinding == 1;
    if (!writer || !needed) return needed;
    const int number = GetProcessNumber(JDFPROCESS_COVERAPPLICATION);
    OpenParameterResource(writer, f::kCoverApplicationParams, ProcessResourceId(number));
    writer->EndGroup();

    // The product of the cover application names its part of every sheet
    // record, so its attributes are in an order of their own.
    const bool planUsed = IsPageProgramUsed();
    writer->StartGroup(d::kComponent);
    writer->AddAttrib(d::kComponentType, d::kPartialProduct);
    writer->AddAttrib(t::kClass, d::kQuantity);
    writer->AddAttrib(t::kID, ProductId(number));
    writer->AddAttrib(t::kStatus, d::kUnavailable);
    if (planUsed) {
        writer->AddAttrib(f::kPartIDKeys, f::kRunIndex);
        for (int i = 0; IsUsedStep(i); ++i) {
            writer->StartGroup(d::kComponent);
            writer->AddAttrib(f::kRunIndex, RunIndexText(Sheet(i).sRangeMin, Sheet(i).sRangeMax));
            writer->EndGroup();
        }
    }
    writer->EndGroup();
    return true;
}

bool CJDFTicket::insertMailboxDetails(XMLMarkup* writer) {
    if (!writer) return true;
    const int number = GetProcessNumber(JDFPROCESS_MAILBOX);
    OpenParameterResource(writer, f::kMailboxDetails, ProcessResourceId(number));
    const CDataTypeMailbox mailbox = ReadSetting<CDataTypeMailbox>();
    switch (mailbox.m_ePrintMethod) {
        case 0: writer->AddAttrib(f::kUseMailbox, f::kFalse); break;
        case 1: writer->AddAttrib(f::kUseMailbox, f::kTrue); break;
        case 2:
            writer->AddAttrib(f::kUseMailbox, f::kTrue);
            writer->AddAttrib(f::kBoxName, JdfText(mailbox.m_strJobVaultDestination.Get()));
            break;
        default: break;
    }
    writer->EndGroup();
    insertComponent(writer, ProductId(number), d::kPartialProduct);
    return true;
}

bool CJDFTicket::insertHoleMakingParams(XMLMarkup* writer) {
    const uint32_t holes = ReadSetting<CDataTypePunchhole>().m_eHoles;
    const bool needed = holes != 5;
    if (!writer || !needed) return needed;
    const int number = GetProcessNumber(JDFPROCESS_HOLEMAKING);
    OpenParameterResource(writer, f::kHoleMakingParams, ProcessResourceId(number));
    if (holes == 0) {
        // No holes: the process is skipped. HoleType is required and has no
        // word for "none", so it is given as the empty list of hole types.
        writer->AddAttrib(f::kNoOp, f::kTrue);
        writer->AddAttrib(f::kHoleType, std::u16string());
    } else if (holes >= 1 && holes <= 4) {
        writer->AddAttrib(f::kHoleType, f::kHoleTypes[holes - 1]);
    }
    writer->EndGroup();
    insertComponent(writer, ProductId(number), d::kPartialProduct);
    return true;
}

bool CJDFTicket::insertFoldingParams(XMLMarkup* writer) {
    int foldType = 0;
    ReadSetting<CDataTypeFolding>().GetFoldType(foldType);
    const bool needed = foldType != 11;
    if (!writer || !needed) return needed;
    const int number = GetProcessNumber(JDFPROCESS_FOLDING);
    OpenParameterResource(writer, f::kFoldingParams, ProcessResourceId(number));
    if (foldType == 0) {
        writer->AddAttrib(f::kNoOp, f::kTrue);
    } else if (foldType >= 1 && foldType <= 10) {
        writer->AddAttrib(f::kFoldCatalog, f::kFoldCatalogs[foldType - 1]);
        if (foldType == 9) {
            writer->StartGroup(f::kGeneralID);
            writer->AddAttrib(f::kIDUsage, f::kZFoldLargeSheetsOnly);
            writer->AddAttrib(f::kDataType, f::kBoolean);
            writer->AddAttrib(f::kIDValue, f::kTrue);
            writer->EndGroup();
        }
    }
    writer->EndGroup();
    insertComponent(writer, ProductId(number), d::kPartialProduct);
    return true;
}

bool CJDFTicket::insertStitchingParams(XMLMarkup* writer) {
    if (!writer) return true;
    const int number = GetProcessNumber(JDFPROCESS_STITCHING);
    const std::u16string id = ProcessResourceId(number);

    if (AreBundlesNeeded()) {
        std::vector<int> plain, corner, side;
        for (const JdfBundle& bundle : GetBundles()) {
            switch (bundle.m_iStaple) {
                case 0: plain.push_back(bundle.m_iNumber); break;
                case 1:
                case 3: corner.push_back(bundle.m_iNumber); break;
                case 4:
                case 6: side.push_back(bundle.m_iNumber); break;
                default: break;
            }
        }
        if (!corner.empty() || !side.empty()) {
            OpenParameterResource(writer, f::kStitchingParams, id);
            writer->AddAttrib(f::kPartIDKeys, f::kBundleItemIndex);
            SetStitchingResourceOpen(true);
            const std::pair<const std::vector<int>*, StitchWords> lists[] = {
                {&plain, kSideNone}, {&corner, kCornerOne}, {&side, kSideTwo}};
            for (const auto& list : lists) {
                if (list.first->empty()) continue;
                writer->StartGroup(f::kStitchingParams);
                writer->AddAttrib(f::kBundleItemIndex, NumberList(*list.first));
                AddStitchWords(writer, list.second);
                writer->EndGroup();
            }
        }
    } else {
        for (int i = 0; IsUsedStep(i) && IsNotWholeDocumentStep(GetSheetPlan(), i);) {
            const FinishingRun run = ExtendFinishingRun(*this, i);
            if (IsWholeDocumentRange(run.rangeMin, run.rangeMax)) break;
            if (!IsStitchingResourceOpen()) {
                OpenParameterResource(writer, f::kStitchingParams, id);
                writer->AddAttrib(f::kPartIDKeys, f::kRunIndex);
                SetStitchingResourceOpen(true);
            }
            writer->StartGroup(f::kStitchingParams);
            writer->AddAttrib(f::kRunIndex, RunIndexText(run.rangeMin, run.rangeMax));
            AddStitchWords(writer, StitchWordsOfSubset(Sheet(run.first).eSubsetStaple));
            writer->EndGroup();
            i = run.last + 1;
        }
    }

    if (!IsStitchingResourceOpen()) {
        const CDataTypeStaple staple = ReadSetting<CDataTypeStaple>();
        int type = 0;
        staple.GetStapleType(type);
        OpenParameterResource(writer, f::kStitchingParams, id);
        if (type == 4) {
            CDataTypeEnableAsInDocument asInDocument;
            if (TryReadSetting(asInDocument) && asInDocument.m_eAsInDocumentEnabled == 1)
                writer->AddAttrib(f::kRawMode, f::kTrue);
        }
        AddStitchWords(writer, StitchWordsOfStapleType(type));
        if (type == 15) {
            const int strength = staple.m_iSaddlePressStrength;
            std::u16string adjustment = FormatFixed(static_cast<double>(strength), 0);
            if (strength > 0) adjustment = u'+' + adjustment;
            WriteGeneralId(writer, f::kSaddlePress, f::kSaddlePressOn);
            WriteGeneralId(writer, f::kSaddlePressAdjustment, adjustment);
        }
    }
    writer->EndGroup();
    insertComponent(writer, ProductId(number), d::kPartialProduct);
    return true;
}

bool CJDFTicket::insertGatheringParams(XMLMarkup* writer) {
    const int number = GetProcessNumber(JDFPROCESS_GATHERING);
    bool opened = false;
    auto open = [&](const char16_t* keys) {
        if (opened || !writer) return;
        OpenParameterResource(writer, f::kGatheringParams, ProcessResourceId(number));
        writer->AddAttrib(f::kPartIDKeys, keys);
        opened = true;
    };
    auto partition = [&](const char16_t* key, const std::u16string& value, bool alternate) {
        if (!writer) return;
        writer->StartGroup(f::kGatheringParams);
        writer->AddAttrib(key, value);
        writer->StartGroup(f::kDisjointing);
        writer->AddAttrib(f::kOffsetDirection, alternate ? f::kOffsetAlternate : f::kOffsetNone);
        writer->EndGroup();
        writer->EndGroup();
    };

    bool needed = false;
    if (AreBundlesNeeded()) {
        std::vector<int> still, offset;
        for (const JdfBundle& bundle : GetBundles()) {
            if (bundle.m_iOffset == 0) still.push_back(bundle.m_iNumber);
            if (bundle.m_iOffset == 1 || bundle.m_iOffset == 3) offset.push_back(bundle.m_iNumber);
        }
        needed = !offset.empty();
        if (needed && writer) {
            open(f::kBundleItemIndex);
            if (!still.empty()) partition(f::kBundleItemIndex, NumberList(still), false);
            partition(f::kBundleItemIndex, NumberList(offset), true);
        }
    } else if (IsPageProgramUsed()) {
        int lastInsertedOffset = -1;
        for (int i = 0; IsUsedStep(i);) {
            if (IsInsertedSheet(Sheet(i))) {
                lastInsertedOffset = Sheet(i).eOffsetStacked;
                ++i;
                continue;
            }
            const FinishingRun run = ExtendFinishingRun(*this, i);
            if (IsWholeDocumentRange(run.rangeMin, run.rangeMax)) break;
            const bool jogStart = Sheet(run.first).eOffsetStacked == 1;
            if (Sheet(run.last).bJobMedia == 0 || jogStart) {
                needed = true;
                open(f::kRunIndex);
                partition(f::kRunIndex, RunIndexText(run.rangeMin, run.rangeMax), jogStart || lastInsertedOffset == 1);
            }
            i = run.last + 1;
        }
    }

    if (needed && writer) {
        writer->EndGroup();
        insertComponent(writer, ProductId(number), d::kPartialProduct);
    }
    return needed;
}

bool CJDFTicket::insertTrimmingParams(XMLMarkup* writer) {
    const CDataTypeTrimming trimming = ReadSetting<CDataTypeTrimming>();
    const bool needed = trimming.m_bNoTrimming == 0;
    if (!writer || !needed) return needed;
    const int number = GetProcessNumber(JDFPROCESS_TRIMMING);
    OpenParameterResource(writer, f::kTrimmingParams, ProcessResourceId(number));
    const bool bothEdges = trimming.m_eTrimState != 0;
    if (trimming.m_eSizeKind == 0) {
        writer->AddAttrib(f::kWidth, PointsText(trimming.m_dTrimWidth));
        if (bothEdges) writer->AddAttrib(f::kHeight, PointsText(trimming.m_dTrimHeight));
    } else if (trimming.m_eSizeKind == 1) {
        WriteGeneralId(writer, f::kCutWidth, PointsText(trimming.m_dCutWidth));
        if (bothEdges) WriteGeneralId(writer, f::kCutHeight, PointsText(trimming.m_dCutHeight));
    }
    writer->EndGroup();
    insertComponent(writer, ProductId(number), d::kPartialProduct);
    return true;
}
