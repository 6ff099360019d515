// The table of setting items: every item id with its value type, the size of
// its record, the third word of its header, whether the private DEVMODE part
// stores it raw, and where the store creates it. Item creation, the record
// size checks and the record lists are all made from this one table, so it
// names the value types without needing their definitions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// What kind of value an item carries.
enum class ItemKind {
    Record,       // a fixed, byte-packed record
    ListHolding,  // owns growable lists or strings; never stored raw; size 0 below
    Proxy,        // a header standing for a value derived from other settings
};

// X(id, name, size, thirdWord, inPrivateDevmode, creationGroup, creationPosition, kind)
// The value type of a row is CDataType##name. The size is that of the whole
// record in bytes, header included (for items 49 and 65 also the 4-byte slot
// ahead of the header); list-holding types have no stored size (0).
#define CADRE_ITEM_TABLE(X) \
    X(  5, Accounting, 672, 2, 1, 1, 1, Record) \
    X(  7, BindingEdge, 16, 2, 1, 1, 3, Record) \
    X(  8, Booklet, 16, 2, 1, 1, 4, Record) \
    X(  9, Collate, 20, 2, 1, 1, 5, Record) \
    X( 10, Color, 16, 2, 1, 1, 6, Record) \
    X( 11, ColorTicket, 16, 2, 1, 1, 7, Record) \
    X( 12, ColourMode, 94, 2, 1, 1, 8, Record) \
    X( 13, Copy, 16, 2, 1, 1, 9, Record) \
    X( 14, Covers, 2308, 2, 1, 1, 10, Record) \
    X( 15, Duplex, 16, 2, 1, 1, 13, Record) \
    X( 16, EnableAccounting, 16, 2, 1, 1, 14, Record) \
    X( 17, EnableAsInDocument, 16, 2, 0, 1, 15, Record) \
    X( 19, EnableColourPreSets, 13, 2, 1, 1, 16, Record) \
    X( 20, EnableMailbox, 20, 2, 1, 1, 17, Record) \
    X( 22, EnablePageProgrammer, 16, 2, 0, 1, 18, Record) \
    X( 24, EnableSNMP, 148, 2, 0, 1, 19, Record) \
    X( 25, Halftone, 28, 2, 1, 1, 21, Record) \
    X( 26, ICCWorkflow, 192, 2, 1, 1, 22, Record) \
    X( 27, ImageShift, 2420, 2, 1, 1, 24, Record) \
    X( 28, ImageAlignment, 20, 2, 1, 2, 18, Record) \
    X( 29, ImageSmoothing, 16, 2, 1, 1, 25, Record) \
    X( 33, JobName, 214, 2, 1, 1, 26, Record) \
    X( 34, Mailbox, 638, 2, 1, 1, 27, Record) \
    X( 35, MarginShift, 24, 2, 1, 1, 28, Record) \
    X( 36, MediaCatalog, 16546, 2, 1, 1, 29, Record) \
    X( 38, MediaSize, 86, 2, 1, 1, 30, Record) \
    X( 39, MediaSizePolicy, 16, 2, 0, 2, 17, Record) \
    X( 40, MediaStatus, 0, 2, 0, 1, 44, ListHolding) \
    X( 41, Mirrored, 16, 2, 0, 1, 31, Record) \
    X( 42, MultipleQueues, 64, 2, 1, 1, 32, Record) \
    X( 43, Negative, 16, 2, 0, 1, 33, Record) \
    X( 44, OffsetStack, 20, 2, 1, 1, 34, Record) \
    X( 45, OperatorMessage, 414, 2, 1, 1, 35, Record) \
    X( 46, Orientation, 16, 2, 0, 1, 36, Record) \
    X( 47, OutputDevice, 1309, 2, 1, 1, 37, Record) \
    X( 48, PageOrder, 16, 2, 0, 1, 38, Record) \
    X( 49, PageProgrammer, 78028, 2, 1, 1, 39, Record) \
    X( 50, PagesPerSheet, 16, 2, 1, 1, 40, Record) \
    X( 51, PaperSize, 90, 2, 0, 1, 41, Record) \
    X( 52, ApplicationPageSize, 28, 2, 0, 1, 42, Record) \
    X( 53, RenderPageSize, 28, 2, 0, 1, 43, Record) \
    X( 56, Path, 1064, 2, 0, 1, 45, Record) \
    X( 57, PrinterModel, 20, 2, 0, 1, 46, Record) \
    X( 58, Punchhole, 20, 2, 1, 1, 47, Record) \
    X( 59, RecipientName, 414, 2, 1, 1, 48, Record) \
    X( 60, Resolution, 20, 2, 1, 1, 49, Record) \
    X( 61, Scale, 90, 2, 1, 1, 50, Record) \
    X( 63, SpotColour, 218, 2, 1, 1, 51, Record) \
    X( 64, Staple, 32, 1, 1, 1, 52, Record) \
    X( 65, TabCaption, 20900, 2, 1, 1, 54, Record) \
    X( 66, Template, 60536, 2, 1, 2, 1, Record) \
    X( 67, TonerState, 16, 2, 0, 2, 2, Record) \
    X( 68, Watermark, 298, 2, 1, 2, 4, Record) \
    X( 69, Folding, 86, 1, 1, 2, 5, Record) \
    X( 72, Rotate180, 16, 2, 1, 2, 6, Record) \
    X( 73, SlimText, 16, 2, 1, 2, 7, Record) \
    X( 75, PerfectBinding, 1172, 2, 1, 2, 8, Record) \
    X( 76, Brightness, 17, 2, 1, 2, 9, Record) \
    X( 77, Contrast, 17, 2, 1, 2, 10, Record) \
    X( 78, EnableBrightnessContrast, 13, 2, 1, 2, 11, Record) \
    X( 79, FeedEdge, 16, 2, 1, 2, 12, Record) \
    X( 80, AutoDetectedConfiguration, 277, 2, 0, 2, 13, Record) \
    X( 82, SheetOrder, 16, 2, 1, 2, 14, Record) \
    X( 83, FaceDirection, 16, 2, 1, 2, 15, Record) \
    X( 84, HeaderDirection, 16, 2, 1, 2, 16, Record) \
    X( 85, EnginePaperLimits, 60, 2, 0, 2, 44, Record) \
    X( 86, Fattening, 16, 2, 1, 2, 41, Record) \
    X( 87, MinLineWidthAdjustment, 16, 2, 1, 2, 42, Record) \
    X( 88, ColourManagement, 16, 2, 1, 2, 43, Record) \
    X( 89, CurrentPrinterConfiguration, 1318, 2, 1, 2, 19, Record) \
    X( 90, Trimming, 76, 2, 1, 2, 21, Record) \
    X( 91, UsedMedia, 1042, 2, 1, 2, 22, Record) \
    X( 92, RendererContext, 108, 2, 0, 2, 23, Record) \
    X( 93, SystemCapabilities, 21, 2, 0, 2, 24, Record) \
    X( 94, CoverType, 20, 2, 1, 1, 11, Record) \
    X( 95, MediaCollection, 0, 2, 0, 2, 25, ListHolding) \
    X( 96, PaperSizesCollection, 0, 2, 0, 2, 26, ListHolding) \
    X( 97, DriverContext, 0, 2, 0, 2, 27, ListHolding) \
    X( 99, TemplateCollection, 0, 2, 0, 2, 28, ListHolding) \
    X(100, BookletTurnEdge, 16, 2, 1, 2, 29, Record) \
    X(101, ColorProfiles, 0, 2, 0, 2, 30, ListHolding) \
    X(102, StapleStatus, 0, 2, 0, 1, 53, ListHolding) \
    X(103, TonerStatus, 0, 2, 0, 2, 3, ListHolding) \
    X(104, GlobalActions, 17, 2, 0, 1, 20, Record) \
    X(105, Advanced, 32, 2, 0, 1, 2, Record) \
    X(106, DeviceStatus, 0, 2, 0, 1, 12, ListHolding) \
    X(107, PrintSide, 16, 1, 1, 2, 31, Record) \
    X(108, CIBars, 432, 2, 1, 2, 33, Record) \
    X(109, PrinterConfigurationDescription, 534, 2, 0, 2, 20, Record) \
    X(110, JobVaultDestinations, 0, 2, 0, 2, 32, ListHolding) \
    X(111, ICCProfilesCatalog, 0, 2, 0, 1, 23, ListHolding) \
    X(113, MediaWidthProxy, 12, 0, 0, 2, 38, Proxy) \
    X(114, MediaHeightProxy, 12, 0, 0, 2, 39, Proxy) \
    X(115, ProxyPrinterConfiguration, 540, 2, 0, 2, 35, Proxy) \
    X(116, ProxyDocumentProperties, 12, 2, 0, 2, 36, Proxy) \
    X(117, ProxyPrintSheetOrientation, 12, 0, 0, 2, 37, Proxy) \
    X(118, ProxyOutputOrder, 12, 2, 0, 2, 40, Proxy) \
    X(119, ProxyPunchSide, 12, 1, 0, 2, 47, Proxy) \
    X(120, ProxyStapleSide, 12, 1, 0, 2, 46, Proxy) \
    X(122, ProxyFeedEdge, 12, 0, 0, 2, 45, Proxy) \
    X(123, ProxyFolding, 12, 1, 0, 2, 48, Proxy) \
    X(124, ProxyMediaBindingEdge, 12, 0, 0, 2, 49, Proxy) \
    X(126, ProxyRendererContext, 12, 1, 0, 2, 50, Proxy) \
    X(127, TrimAmountWidthProxy, 12, 0, 0, 2, 51, Proxy) \
    X(128, TrimAmountHeightProxy, 12, 0, 0, 2, 52, Proxy) \
    X(129, ProxyMediaCollection, 12, 2, 0, 2, 53, Proxy) \
    X(130, ProxyOutputDevice, 12, 1, 0, 2, 54, Proxy) \
    X(131, BidiPrinterInformation, 214, 2, 0, 2, 34, Record)

// Item ids by name: ItemId::PageProgrammer is 49.
namespace ItemId {
enum : int {
#define CADRE_ITEM_ID_ENUM(id, name, size, third, devmode, group, position, kind) name = id,
    CADRE_ITEM_TABLE(CADRE_ITEM_ID_ENUM)
#undef CADRE_ITEM_ID_ENUM
};
}  // namespace ItemId

// Subject ids that name no item (observer protocol).
constexpr int kSubjectIdTransaction = 2;
constexpr int kSubjectIdStore = 3;

constexpr int kFirstItemId = 5;
constexpr int kLastItemId = 131;

struct ItemInfo {
    int id;
    const char* typeName;       // "CDataTypeAccounting"
    uint32_t recordSize;        // bytes, header included; 0 for list-holding types
    uint32_t thirdWord;         // the header's third word
    bool inPrivateDevmode;      // stored raw as a record of the private DEVMODE part
    int creationGroup;          // 1 or 2
    int creationPosition;       // position within the group, from 1
    ItemKind kind;
};

inline constexpr ItemInfo kItemTable[] = {
#define CADRE_ITEM_INFO_ROW(id, name, size, third, devmode, group, position, kind) \
    {id, "CDataType" #name, size, third, devmode != 0, group, position, ItemKind::kind},
    CADRE_ITEM_TABLE(CADRE_ITEM_INFO_ROW)
#undef CADRE_ITEM_INFO_ROW
};

constexpr std::size_t kItemCount = sizeof(kItemTable) / sizeof(kItemTable[0]);
static_assert(kItemCount == 108, "the store holds 108 settings");

// The position of an item id in the table, or -1 when the id names no
// setting. (The lookups below go by index, not by pointer, so that they stay
// constant expressions in sanitizer builds too.)
constexpr int FindItemIndex(int id) {
    for (std::size_t i = 0; i < kItemCount; ++i) {
        if (kItemTable[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// The row of an item id, or null when the id names no setting.
inline const ItemInfo* FindItemInfo(int id) {
    const int i = FindItemIndex(id);
    return i < 0 ? nullptr : &kItemTable[i];
}

constexpr bool IsItemId(int id) { return FindItemIndex(id) >= 0; }

// 0 for an id that names no setting.
constexpr uint32_t ItemRecordSize(int id) {
    const int i = FindItemIndex(id);
    return i < 0 ? 0 : kItemTable[i].recordSize;
}

// The header's third word of an item's type (2 for an id that names no setting).
constexpr uint32_t ItemThirdWord(int id) {
    const int i = FindItemIndex(id);
    return i < 0 ? 2 : kItemTable[i].thirdWord;
}

constexpr bool IsInPrivateDevmode(int id) {
    const int i = FindItemIndex(id);
    return i >= 0 && kItemTable[i].inPrivateDevmode;
}

// The item ids in the order in which the store creates the items: group 1
// before group 2, by position within the group.
constexpr std::array<int, kItemCount> ItemIdsInCreationOrder() {
    std::array<int, kItemCount> ids{};
    std::size_t n = 0;
    for (int group = 1; group <= 2; ++group) {
        for (int position = 1; position <= static_cast<int>(kItemCount); ++position) {
            for (const ItemInfo& row : kItemTable) {
                if (row.creationGroup == group && row.creationPosition == position) ids[n++] = row.id;
            }
        }
    }
    return ids;
}

// The ids of the records of the private DEVMODE part, in id order.
constexpr std::size_t kPrivateDevmodeRecordCount = [] {
    std::size_t n = 0;
    for (const ItemInfo& row : kItemTable) n += row.inPrivateDevmode ? 1 : 0;
    return n;
}();

constexpr std::array<int, kPrivateDevmodeRecordCount> PrivateDevmodeItemIds() {
    std::array<int, kPrivateDevmodeRecordCount> ids{};
    std::size_t n = 0;
    for (const ItemInfo& row : kItemTable) {
        if (row.inPrivateDevmode) ids[n++] = row.id;
    }
    return ids;
}

// Sum of the sizes of the private DEVMODE records.
constexpr uint32_t PrivateDevmodeRecordBytes() {
    uint32_t total = 0;
    for (const ItemInfo& row : kItemTable) total += row.inPrivateDevmode ? row.recordSize : 0;
    return total;
}
