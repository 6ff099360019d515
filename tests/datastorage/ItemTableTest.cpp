#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "ItemIds.h"
#include "MediaListValueTypes.h"
#include "MediaRecords.h"
#include "MediaValueTypes.h"
#include "PageProgrammerValueType.h"
#include "TabCaptionValueType.h"

namespace {

TEST(ItemTable, NamesTheItemsInUseAndNoOthers) {
    const std::set<int> unused = {6, 18, 21, 23, 30, 31, 32, 37, 54, 55, 62, 70, 71, 74, 81, 98, 112, 121, 125};
    std::set<int> ids;
    for (const ItemInfo& row : kItemTable) {
        EXPECT_TRUE(ids.insert(row.id).second) << "id listed twice: " << row.id;
    }
    EXPECT_EQ(ids.size(), 108u);
    for (int id = 0; id <= 140; ++id) {
        const bool inUse = id >= kFirstItemId && id <= kLastItemId && unused.count(id) == 0;
        EXPECT_EQ(IsItemId(id), inUse) << id;
    }
    EXPECT_EQ(ItemRecordSize(6), 0u);
    EXPECT_EQ(FindItemInfo(125), nullptr);
}

TEST(ItemTable, CreationOrderCoversBothGroupsWithoutGaps) {
    std::set<std::pair<int, int>> positions;
    for (const ItemInfo& row : kItemTable) positions.insert({row.creationGroup, row.creationPosition});
    for (int group = 1; group <= 2; ++group) {
        for (int position = 1; position <= 54; ++position) {
            EXPECT_EQ(positions.count({group, position}), 1u) << group << "." << position;
        }
    }
    constexpr auto order = ItemIdsInCreationOrder();
    EXPECT_EQ(order.front(), ItemId::Accounting);    // 1.1
    EXPECT_EQ(order[1], ItemId::Advanced);           // 1.2
    EXPECT_EQ(order[53], ItemId::TabCaption);        // 1.54
    EXPECT_EQ(order[54], ItemId::Template);          // 2.1
    EXPECT_EQ(order.back(), ItemId::ProxyOutputDevice);  // 2.54
}

TEST(ItemTable, ThirdWordsKindsAndPrivateDevmodeRecords) {
    const std::set<int> one = {64, 69, 107, 119, 120, 123, 126, 130};
    const std::set<int> zero = {113, 114, 117, 122, 124, 127, 128};
    const std::set<int> lists = {40, 95, 96, 97, 99, 101, 102, 103, 106, 110, 111};
    for (const ItemInfo& row : kItemTable) {
        const uint32_t third = one.count(row.id) ? 1u : zero.count(row.id) ? 0u : 2u;
        EXPECT_EQ(row.thirdWord, third) << row.id;
        EXPECT_EQ(row.kind == ItemKind::ListHolding, lists.count(row.id) == 1) << row.id;
        EXPECT_EQ(row.recordSize == 0, lists.count(row.id) == 1) << row.id;
        if (row.kind == ItemKind::Proxy && row.id != ItemId::ProxyPrinterConfiguration) {
            EXPECT_EQ(row.recordSize, 12u) << row.id;
        }
        EXPECT_FALSE(row.inPrivateDevmode && row.kind != ItemKind::Record) << row.id;
    }
    // The private DEVMODE part holds 59 raw records of 190,171 bytes in all.
    EXPECT_EQ(kPrivateDevmodeRecordCount, 59u);
    EXPECT_EQ(PrivateDevmodeRecordBytes(), 190171u);
    EXPECT_EQ(std::strcmp(FindItemInfo(89)->typeName, "CDataTypeCurrentPrinterConfiguration"), 0);
    EXPECT_EQ(ItemRecordSize(89), 1318u);
    EXPECT_EQ(ItemRecordSize(49), 78028u);
}

// sizeof of every value type against the table. The types of the other
// value Parts are added to the marked list below as they are written.
template <class T>
void ExpectTableSize(const char* name) {
    EXPECT_EQ(sizeof(T), ItemRecordSize(T::kItemId)) << name;
    const T value;
    EXPECT_EQ(+HeaderOf(value).m_uTypeId, static_cast<uint32_t>(T::kItemId)) << name;
    EXPECT_EQ(+HeaderOf(value).m_uValidFlag, 0u) << name;
    EXPECT_EQ(+HeaderOf(value).m_uThirdWord, ItemThirdWord(T::kItemId)) << name;
}
#define EXPECT_TABLE_SIZE(Type) ExpectTableSize<Type>(#Type)

TEST(ItemTable, EveryRecordTypeHasItsTableSizeAndHeader) {
    EXPECT_TABLE_SIZE(CDataTypeCovers);
    EXPECT_TABLE_SIZE(CDataTypeCoverType);
    EXPECT_TABLE_SIZE(CDataTypeMediaCatalog);
    EXPECT_TABLE_SIZE(CDataTypeUsedMedia);
    EXPECT_TABLE_SIZE(CDataTypeMediaSize);
    EXPECT_TABLE_SIZE(CDataTypeMediaSizePolicy);
    EXPECT_TABLE_SIZE(CDataTypePaperSize);
    EXPECT_TABLE_SIZE(CDataTypeApplicationPageSize);
    EXPECT_TABLE_SIZE(CDataTypeRenderPageSize);
    EXPECT_TABLE_SIZE(CDataTypeEnginePaperLimits);
    EXPECT_TABLE_SIZE(CDataTypeMediaWidthProxy);
    EXPECT_TABLE_SIZE(CDataTypeMediaHeightProxy);
    EXPECT_TABLE_SIZE(CDataTypeProxyMediaCollection);
    EXPECT_TABLE_SIZE(CDataTypePageProgrammer);
    EXPECT_TABLE_SIZE(CDataTypeEnablePageProgrammer);
    EXPECT_TABLE_SIZE(CDataTypeTabCaption);
    // ---- types of the finishing, layout, colour, job, printer and template
    // Parts: to be added here (one EXPECT_TABLE_SIZE line each) ----
}

TEST(ItemTable, ListHoldingTypesCarryTheirHeader) {
    const CDataTypeMediaCollection collection;
    const CDataTypePaperSizesCollection sizes;
    const CDataTypeMediaStatus status;
    EXPECT_EQ(+collection.m_uTypeId, 95u);
    EXPECT_EQ(+sizes.m_uTypeId, 96u);
    EXPECT_EQ(+status.m_uTypeId, 40u);
    EXPECT_EQ(+collection.m_uThirdWord, 2u);
}

TEST(ItemTable, SerialisableValuesPutTheirHeaderAfterTheSlot) {
    // Offsets read by the private DEVMODE records and the ticket.
    const auto bytesOf = [](const auto& value) {
        std::vector<unsigned char> bytes(sizeof(value));
        std::memcpy(bytes.data(), static_cast<const void*>(&value), sizeof(value));
        return bytes;
    };
    const auto u32At = [](const std::vector<unsigned char>& b, std::size_t at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
    };
    auto program = std::make_unique<CDataTypePageProgrammer>();
    const auto p = bytesOf(*program);
    EXPECT_EQ(u32At(p, 4), 49u);
    EXPECT_EQ(u32At(p, 8), 0u);
    EXPECT_EQ(u32At(p, 12), 2u);
    EXPECT_EQ(uint16_t(p[20 + 20] | p[20 + 21] << 8), 1u);       // step 0 sRangeMin
    EXPECT_EQ(uint16_t(p[20 + 22] | p[20 + 23] << 8), 0xFFFFu);  // step 0 sRangeMax -1
    EXPECT_EQ(u32At(p, 20 + 24), 0xFFFFFFFFu);                   // step 0 media id -1
    EXPECT_EQ(u32At(p, 20 + 312 + 24), 0xFFFFFFFFu);             // step 1 media id -1
    EXPECT_EQ(uint16_t(p[20 + 308] | p[20 + 309] << 8), 1u);     // step 0 sVisible
    EXPECT_EQ(u32At(p, 78020), 1u);
    EXPECT_EQ(u32At(p, 78024), 1u);

    const CDataTypeTabCaption tabs;
    const auto t = bytesOf(tabs);
    EXPECT_EQ(u32At(t, 4), 65u);
    EXPECT_EQ(u32At(t, 16), 3296u);
    EXPECT_EQ(u32At(t, 20), 3292u);
    EXPECT_EQ(u32At(t, 32), 5u);
    EXPECT_EQ(u32At(t, 52), 1u);
    EXPECT_EQ(t[68], 'C');
    EXPECT_EQ(t[68 + 2 * 7], 0);

    CDataTypeMediaCatalog catalog;
    catalog.m_SelectedMedia.m_iId = 0x01020304;
    const auto c = bytesOf(catalog);
    EXPECT_EQ(u32At(c, 0), 36u);
    EXPECT_EQ(u32At(c, 1160), 0x01020304u);
    EXPECT_EQ(u32At(c, 16), 0xFFFFFFFFu);           // printer default medium: id -1
    EXPECT_EQ(u32At(c, 16 + 1100), 10137u);          // its carried number
    EXPECT_EQ(c[16 + 86], 'A');                      // its name "Automatic"
}

}  // namespace

// The records that the private DEVMODE part stores add up, by sizeof of the
// value types themselves, to 190,171 bytes, and every stored type has the
// size of its table row.
#include "AllValueTypes.h"
namespace {
TEST(ItemTable, EveryStoredTypeHasItsTableSize) {
#define CADRE_CHECK_ROW_SIZE(id, name, size, third, devmode, group, position, kind) \
    if (ItemKind::kind != ItemKind::ListHolding) {                                 \
        EXPECT_EQ(sizeof(CDataType##name), static_cast<size_t>(size)) << #name;   \
    }
    CADRE_ITEM_TABLE(CADRE_CHECK_ROW_SIZE)
#undef CADRE_CHECK_ROW_SIZE
}

TEST(ItemTable, PrivateDevmodeRecordsTotalBySizeof) {
    std::size_t total = 0;
#define CADRE_SUM_DEVMODE_ROW(id, name, size, third, devmode, group, position, kind) \
    total += (devmode) ? sizeof(CDataType##name) : 0;
    CADRE_ITEM_TABLE(CADRE_SUM_DEVMODE_ROW)
#undef CADRE_SUM_DEVMODE_ROW
    EXPECT_EQ(total, 190171u);
}
}  // namespace
