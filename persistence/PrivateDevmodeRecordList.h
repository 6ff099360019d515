// The 59 settings of the private DEVMODE part in the order of their records.
// The order is part of the stored format: records follow one another with no
// length field and no padding, each the value's bytes as the value type lays
// them out (header included, and for items 49 and 65 the 4-byte slot ahead
// of the header).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ItemIds.h"

// X(value type name) in record order; the value type is CDataType##name and
// its item id ItemId::name.
#define CADRE_PRIVATE_DEVMODE_RECORDS(X)                                                                   \
    X(Accounting) X(BindingEdge) X(Booklet) X(Collate) X(Color) X(ColorTicket) X(ColourMode) X(Copy)       \
    X(Covers) X(CoverType) X(Duplex) X(Halftone) X(ICCWorkflow) X(ImageShift) X(ImageSmoothing) X(JobName) \
    X(Mailbox) X(MarginShift) X(MediaCatalog) X(MediaSize) X(MultipleQueues) X(OffsetStack)                \
    X(OperatorMessage) X(OutputDevice) X(PageProgrammer) X(PagesPerSheet) X(Punchhole) X(RecipientName)    \
    X(Resolution) X(Scale) X(SpotColour) X(Staple) X(TabCaption) X(Template) X(Watermark) X(Folding)       \
    X(Rotate180) X(SlimText) X(PerfectBinding) X(Brightness) X(Contrast) X(FeedEdge) X(SheetOrder)         \
    X(FaceDirection) X(HeaderDirection) X(ImageAlignment) X(ColourManagement) X(Fattening)                 \
    X(MinLineWidthAdjustment) X(Trimming) X(UsedMedia) X(EnableColourPreSets) X(EnableBrightnessContrast)  \
    X(BookletTurnEdge) X(PrintSide) X(CIBars) X(EnableMailbox) X(EnableAccounting)                         \
    X(CurrentPrinterConfiguration)

namespace privdm {

inline constexpr int kRecordItemIds[] = {
#define CADRE_PRIVATE_DEVMODE_RECORD_ID(name) ItemId::name,
    CADRE_PRIVATE_DEVMODE_RECORDS(CADRE_PRIVATE_DEVMODE_RECORD_ID)
#undef CADRE_PRIVATE_DEVMODE_RECORD_ID
};

constexpr std::size_t kRecordCount = sizeof(kRecordItemIds) / sizeof(kRecordItemIds[0]);

// Where record `index` (from 0) begins in the record set.
constexpr uint32_t RecordOffset(std::size_t index) {
    uint32_t offset = 0;
    for (std::size_t i = 0; i < index && i < kRecordCount; ++i) offset += ItemRecordSize(kRecordItemIds[i]);
    return offset;
}

// Length of the whole record set.
constexpr uint32_t kRecordSetLength = RecordOffset(kRecordCount);

// The position of an item's record (from 0), -1 when the item has none.
constexpr int RecordIndexOf(int itemId) {
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        if (kRecordItemIds[i] == itemId) return static_cast<int>(i);
    }
    return -1;
}

// Every record belongs to an item the item table marks as stored in the
// private part, once.
constexpr bool RecordListMatchesItemTable() {
    if (kRecordCount != kPrivateDevmodeRecordCount) return false;
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        if (!IsInPrivateDevmode(kRecordItemIds[i])) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kRecordItemIds[j] == kRecordItemIds[i]) return false;
        }
    }
    return true;
}

static_assert(kRecordCount == 59, "the private part holds 59 records");
static_assert(RecordListMatchesItemTable(), "the record list names each private-DEVMODE item once");
static_assert(kRecordSetLength == 190171, "the record set is 190171 bytes");
static_assert(RecordOffset(RecordIndexOf(ItemId::MediaCatalog)) == 6742, "record 19 (item 36) lies at 6742");
static_assert(RecordOffset(RecordIndexOf(ItemId::PageProgrammer)) == 25181, "record 25 (item 49) lies at 25181");
static_assert(RecordOffset(RecordIndexOf(ItemId::TabCaption)) == 104019, "record 33 (item 65) lies at 104019");
static_assert(RecordOffset(RecordIndexOf(ItemId::Template)) == 124919, "record 34 (item 66) lies at 124919");
static_assert(RecordOffset(RecordIndexOf(ItemId::CurrentPrinterConfiguration)) == 188853,
              "record 59 (item 89) lies at 188853");

}  // namespace privdm
