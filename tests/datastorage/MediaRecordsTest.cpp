#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "MediaLookup.h"
#include "MediaRecords.h"

namespace {

std::u16string Repeat(char16_t c, std::size_t n) { return std::u16string(n, c); }

TEST(MediaEntry, AssignmentCutsTextsAndZeroesTheGaps) {
    MediaEntry source(Repeat(u'n', 50), u"Plain", u"White", 2100, 2970, 80, 2, 5, true, false);
    EXPECT_EQ(source.GetName(), Repeat(u'n', 40));
    MediaEntry target;
    // Dirty gaps, as a record from outside may carry them.
    target.m_uPadding1 = 0xABCD;
    target.m_uPadding2 = 0x1234;
    target = source;
    EXPECT_EQ(+target.m_uPadding1, 0);
    EXPECT_EQ(+target.m_uPadding2, 0);
    EXPECT_EQ(target.m_strName.At(40), 0);
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.GetType(), u"Plain");
    EXPECT_EQ(target.GetWidth(), 2100);
    EXPECT_EQ(target.GetLength(), 2970);
    EXPECT_EQ(target.GetCycleLength(), 5);
    EXPECT_TRUE(target.GetIsTab());
    EXPECT_FALSE(target.IsInsert());

    target = target;  // self-assignment changes nothing
    EXPECT_EQ(target, source);
    EXPECT_TRUE(MediaEntry().IsEmpty());
}

TEST(MediaCatalogEntry, DefaultsAndAssignmentLimits) {
    const MediaCatalogEntry entry;
    EXPECT_EQ(+entry.m_iId, -1);
    EXPECT_EQ(entry.m_strName.Get(), u"Automatic");
    EXPECT_EQ(entry.m_strReserved1.Get(), u"Automatic");
    EXPECT_EQ(entry.m_strReserved2.Get(), u"Automatic");
    EXPECT_EQ(+entry.m_eImagableSide, 2);
    EXPECT_EQ(+entry.m_iReserved1, 10137);
    EXPECT_EQ(+entry.m_iWeight, 80);
    EXPECT_EQ(+entry.m_iCycleLength, 1);

    MediaCatalogEntry source;
    source.m_strReserved2.Set(Repeat(u'r', 300));
    source.m_strSizeName.Set(Repeat(u's', 60));
    source.m_iReserved6 = -5;
    MediaCatalogEntry target;
    target = source;
    EXPECT_EQ(target.m_strReserved2.Length(), 256u);
    EXPECT_EQ(target.m_strSizeName.Length(), 40u);
    EXPECT_EQ(+target.m_iReserved6, -5);

    // A record from outside may carry units past a terminator, and the
    // target longer texts of its own: neither survives the assignment.
    MediaCatalogEntry outside;
    outside.m_strName.Set(u"ab");
    outside.m_strName.units[5] = u'x';
    outside.m_strReserved2.Set(u"r");
    outside.m_strReserved2.units[200] = u'y';
    outside.m_iId = 7;
    MediaCatalogEntry dirty;
    std::memset(static_cast<void*>(&dirty), 0x5A, sizeof dirty);
    dirty = outside;
    EXPECT_EQ(dirty.m_strName.Get(), u"ab");
    for (std::size_t i = 2; i < 41; ++i) EXPECT_EQ(dirty.m_strName.At(i), 0) << "name unit " << i;
    for (std::size_t i = 1; i < 257; ++i) EXPECT_EQ(dirty.m_strReserved2.At(i), 0) << "reserved unit " << i;
    EXPECT_EQ(dirty.m_strType.Get(), u"");
    EXPECT_EQ(+dirty.m_iId, 7);
    EXPECT_EQ(+dirty.m_iWeight, 80);
    EXPECT_EQ(+dirty.m_iReserved6, 0);
}

TEST(MediaCatalogEntry, ConvertsToAMediaEntry) {
    struct Case {
        int32_t tabKind;
        int32_t imagableSide;
        bool isTab;
        bool isInsert;
    };
    const Case cases[] = {{0, 2, false, false}, {3, 2, true, false}, {1, 2, true, false}, {0, 1, false, true},
                          {0, 0, false, true}};
    for (const Case& c : cases) {
        MediaCatalogEntry entry;
        entry.m_strName.Set(u"Tabs");
        entry.m_strType.Set(u"Coated");
        entry.m_strColorName.Set(u"Blue");
        entry.m_iWidth = 2230;
        entry.m_iLength = 2970;
        entry.m_iPunchCount = 4;
        entry.m_eTabKind = c.tabKind;
        entry.m_eImagableSide = c.imagableSide;
        MediaEntry out;
        CatalogEntryToMediaEntry(out, entry);
        EXPECT_EQ(out, MediaEntry(u"Tabs", u"Coated", u"Blue", 2230, 2970, 80, 4, 1, c.isTab, c.isInsert))
            << c.tabKind << "/" << c.imagableSide;
    }
}

TEST(MediaLookup, SearchesCollectionThenSelectionThenCovers) {
    CDataTypeMediaCollection collection;
    CDataTypeMediaCatalog catalog;
    CDataTypeCovers covers;
    collection.m_mapMedia[7] = MediaEntry(u"FromCollection", u"", u"", 1, 1, 1, 0, 1, false, false);
    catalog.m_SelectedMedia.m_iId = 7;
    catalog.m_SelectedMedia.m_strName.Set(u"FromSelection");
    catalog.m_aListMedia[11].m_iId = 8;
    catalog.m_aListMedia[11].m_strName.Set(u"LastListEntry");
    covers.m_FrontCoverMedia.m_iId = 9;
    covers.m_FrontCoverMedia.m_strName.Set(u"Front");
    covers.m_BackCoverMedia.m_iId = 10;
    covers.m_BackCoverMedia.m_strName.Set(u"Back");

    struct Case {
        int32_t id;
        bool found;
        const char16_t* name;
    };
    const Case cases[] = {{7, true, u"FromCollection"}, {8, true, u"LastListEntry"}, {9, true, u"Front"},
                          {10, true, u"Back"}, {11, false, u"untouched"}, {-1, false, u"untouched"}};
    for (const Case& c : cases) {
        MediaEntry out;
        out.SetName(u"untouched");
        EXPECT_EQ(FindMediaEntryIn(c.id, out, collection, catalog, covers), c.found) << c.id;
        EXPECT_EQ(out.GetName(), c.name) << c.id;
    }
    // Default entries (id -1) never match, not even -1.
    const CDataTypeMediaCatalog defaults;
    MediaEntry out;
    EXPECT_FALSE(FindMediaEntryIn(-1, out, CDataTypeMediaCollection(), defaults, CDataTypeCovers()));
}

}  // namespace
