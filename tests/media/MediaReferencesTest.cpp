// A medium as a catalog entry, and media ids moving through covers, page
// programme and media selection when a medium gets a new key.
#include <gtest/gtest.h>

#include "MediaServices.h"
#include "MediaStoreFixture.h"

using namespace mediatest;

namespace {

MediaEntry Medium(const std::u16string& name, int32_t width, int32_t length) {
    return MediaEntry(name, u"Coated", u"Blue", width, length, 120, 2, 3, false, false);
}

const MediaEntry kOld = Medium(u"Old", 2100, 2970);
const MediaEntry kNew = Medium(u"New", 2970, 4200);

// A catalog entry that refers to `id` (its texts say which medium it was).
MediaCatalogEntry Refers(int32_t id, const std::u16string& name) {
    MediaCatalogEntry entry;
    entry.m_iId = id;
    entry.m_strName.Set(name);
    return entry;
}

}  // namespace

TEST(MediaEntryToCatalogEntry, FieldsFlagsAndCarriedNumbers) {
    struct Case {
        const char* name;
        bool tab;
        bool insert;
        int32_t tabKind;
        int32_t imagableSide;
    };
    const Case cases[] = {
        {"plain sheet", false, false, 0, 2},
        {"tab sheet", true, false, 3, 2},
        {"inserted sheet", false, true, 0, 0},
        {"inserted tab", true, true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MediaEntry entry(u"Name", u"Type", u"Colour", 2100, 2970, 90, 4, 5, c.tab, c.insert);
        MediaCatalogEntry catalog;  // texts "Automatic"
        catalog.m_iReserved1 = 11;
        catalog.m_iReserved2 = 12;
        catalog.m_iReserved3 = 13;
        catalog.m_iReserved4 = 14;
        catalog.m_iReserved5 = 15;
        catalog.m_iReserved6 = 16;
        MediaEntryToCatalogEntry(42, entry, catalog);
        EXPECT_EQ(Val(catalog.m_iId), 42);
        EXPECT_EQ(catalog.m_strReserved1.Get(), u"");
        EXPECT_EQ(catalog.m_strReserved2.Get(), u"");
        EXPECT_EQ(catalog.m_strReserved3.Get(), u"");
        EXPECT_EQ(catalog.m_strReserved4.Get(), u"");
        EXPECT_EQ(catalog.m_strName.Get(), u"Name");
        EXPECT_EQ(catalog.m_strType.Get(), u"Type");
        EXPECT_EQ(catalog.m_strColorName.Get(), u"Colour");
        EXPECT_EQ(catalog.m_strSizeName.Get(), u"A4");
        EXPECT_EQ(Val(catalog.m_eTabKind), c.tabKind);
        EXPECT_EQ(Val(catalog.m_eImagableSide), c.imagableSide);
        EXPECT_EQ(Val(catalog.m_iWeight), 90);
        EXPECT_EQ(Val(catalog.m_iPunchCount), 4);
        EXPECT_EQ(Val(catalog.m_iCycleLength), 5);
        EXPECT_EQ(Val(catalog.m_iWidth), 2100);
        EXPECT_EQ(Val(catalog.m_iLength), 2970);
        EXPECT_EQ(Val(catalog.m_iReserved1), 11);
        EXPECT_EQ(Val(catalog.m_iReserved2), 0);
        EXPECT_EQ(Val(catalog.m_iReserved3), 0);
        EXPECT_EQ(Val(catalog.m_iReserved4), 14);
        EXPECT_EQ(Val(catalog.m_iReserved5), 15);
        EXPECT_EQ(Val(catalog.m_iReserved6), 16);

        // And back: the same medium.
        MediaEntry back;
        CatalogEntryToMediaEntry(back, catalog);
        EXPECT_EQ(back, entry);
    }
}

TEST(MediaEntryToCatalogEntry, SizeNameFollowsTheMeasurementSystem) {
    // A size without a paper name is named in the user's unit.
    for (bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        std::u16string named, custom;
        OnThreadWithLocale(metric, [&] {
            MediaCatalogEntry catalog;
            MediaEntryToCatalogEntry(1, Medium(u"", 2100, 2970), catalog);
            named = catalog.m_strSizeName.Get();
            MediaEntryToCatalogEntry(1, Medium(u"", 1234, 2345), catalog);
            custom = catalog.m_strSizeName.Get();
        });
        EXPECT_EQ(named, u"A4");
        EXPECT_EQ(custom, metric ? u"Custom 123.4x234.5" : u"Custom 4.86x9.23");
    }
}

TEST_F(MediaStoreTest, MediaIdToCatalogEntryConvertsAFoundMediumOnly) {
    CDataTypeMediaCollection collection;
    collection.m_mapMedia[5] = kOld;
    Plant(collection);

    MediaCatalogEntry catalog = Refers(9, u"kept");
    EXPECT_FALSE(MediaIdToCatalogEntry(6, catalog));
    EXPECT_FALSE(MediaIdToCatalogEntry(kNoMediaKey, catalog));
    EXPECT_EQ(Val(catalog.m_iId), 9);
    EXPECT_EQ(catalog.m_strName.Get(), u"kept");

    ASSERT_TRUE(MediaIdToCatalogEntry(5, catalog));
    EXPECT_EQ(Val(catalog.m_iId), 5);
    EXPECT_EQ(catalog.m_strName.Get(), u"Old");
}

class ReplaceReferencesTest : public MediaStoreTest {
protected:
    static constexpr int32_t kOldKey = 100;
    static constexpr int32_t kNewKey = 200;
    static constexpr int32_t kOtherKey = 300;

    // Old and new media in the collection; covers, steps and selection that
    // refer to the old key in some places and to another key elsewhere.
    void SetUp() override {
        MediaStoreTest::SetUp();
        CDataTypeMediaCollection collection;
        collection.m_mapMedia[kOldKey] = kOld;
        collection.m_mapMedia[kNewKey] = kNew;
        Plant(collection);

        CDataTypeCovers covers;
        covers.m_FrontCoverMedia = Refers(kOldKey, u"front");
        covers.m_BackCoverMedia = Refers(kOtherKey, u"back");
        Plant(covers);

        auto programme = CurrentOnHeap<CDataTypePageProgrammer>();
        auto& steps = programme->m_sPageProgram.aPageProgramStepData;
        steps[0].sRangeMin = 1;
        steps[0].sRangeMax = 2;
        steps[0].iMediaTypeID = kOldKey;
        steps[1].sRangeMin = 3;
        steps[1].sRangeMax = 3;
        steps[1].iMediaTypeID = kOtherKey;
        steps[2].sRangeMin = 4;
        steps[2].sRangeMax = -1;
        steps[2].iMediaTypeID = kOldKey;
        // After the first empty step nothing is read.
        steps[3].sRangeMin = 0;
        steps[3].sRangeMax = 0;
        steps[4].sRangeMin = 9;
        steps[4].sRangeMax = 9;
        steps[4].iMediaTypeID = kOldKey;
        Plant(*programme);

        auto selection = CurrentOnHeap<CDataTypeMediaCatalog>();
        selection->m_SelectedMedia = Refers(kOldKey, u"selected");
        selection->m_PrinterDefaultMedia = Refers(kOtherKey, u"default");
        selection->m_aListMedia[3] = Refers(kOldKey, u"listed");
        selection->m_aListMedia[4] = Refers(kOtherKey, u"listed other");
        Plant(*selection);
    }

    static std::vector<int32_t> StepIds() {
        auto programme = CurrentOnHeap<CDataTypePageProgrammer>();
        std::vector<int32_t> ids;
        for (int i = 0; i < 5; ++i) {
            ids.push_back(Val(programme->m_sPageProgram.aPageProgramStepData[i].iMediaTypeID));
        }
        return ids;
    }
};

TEST_F(ReplaceReferencesTest, EveryReferenceToTheOldKeyMovesToTheNewMedium) {
    EXPECT_TRUE(ReplaceMediaReferences(kOldKey, kNewKey, CHANGEMODE_RENDERSTATE));

    const auto covers = Current<CDataTypeCovers>();
    EXPECT_EQ(Val(covers.m_FrontCoverMedia.m_iId), kNewKey);
    EXPECT_EQ(covers.m_FrontCoverMedia.m_strName.Get(), u"New");
    EXPECT_EQ(covers.m_FrontCoverMedia.m_strSizeName.Get(), u"A3");
    EXPECT_EQ(Val(covers.m_BackCoverMedia.m_iId), kOtherKey);
    EXPECT_EQ(covers.m_BackCoverMedia.m_strName.Get(), u"back");

    EXPECT_EQ(StepIds(), (std::vector<int32_t>{kNewKey, kOtherKey, kNewKey, -1, kOldKey}));

    const auto selection = CurrentOnHeap<CDataTypeMediaCatalog>();
    EXPECT_EQ(Val(selection->m_SelectedMedia.m_iId), kNewKey);
    EXPECT_EQ(selection->m_SelectedMedia.m_strName.Get(), u"New");
    EXPECT_EQ(selection->m_PrinterDefaultMedia.m_strName.Get(), u"default");
    EXPECT_EQ(Val(selection->m_aListMedia[3].m_iId), kNewKey);
    EXPECT_EQ(selection->m_aListMedia[3].m_strName.Get(), u"New");
    EXPECT_EQ(selection->m_aListMedia[4].m_strName.Get(), u"listed other");

    // The old medium stays in the collection.
    EXPECT_EQ(Current<CDataTypeMediaCollection>().m_mapMedia.count(kOldKey), 1u);
}

TEST_F(ReplaceReferencesTest, AnUnknownNewKeyMovesOnlyTheSteps) {
    const int32_t unknown = 999;
    EXPECT_TRUE(ReplaceMediaReferences(kOldKey, unknown, CHANGEMODE_RENDERSTATE));
    EXPECT_EQ(Current<CDataTypeCovers>().m_FrontCoverMedia.m_strName.Get(), u"front");
    EXPECT_EQ(StepIds(), (std::vector<int32_t>{unknown, kOtherKey, unknown, -1, kOldKey}));
    const auto selection = CurrentOnHeap<CDataTypeMediaCatalog>();
    EXPECT_EQ(selection->m_SelectedMedia.m_strName.Get(), u"selected");
    EXPECT_EQ(selection->m_aListMedia[3].m_strName.Get(), u"listed");
}

TEST_F(ReplaceReferencesTest, NothingReferringGivesFalseAndNoneIsNeverRepointed) {
    EXPECT_FALSE(ReplaceMediaReferences(12345, kNewKey, CHANGEMODE_RENDERSTATE));
    EXPECT_EQ(StepIds(), (std::vector<int32_t>{kOldKey, kOtherKey, kOldKey, -1, kOldKey}));

    // Unset entries carry -1; "none" never becomes a medium.
    auto covers = Current<CDataTypeCovers>();
    covers.m_BackCoverMedia = MediaCatalogEntry();
    Plant(covers);
    EXPECT_FALSE(ReplaceMediaReferences(kNoMediaKey, kNewKey, CHANGEMODE_RENDERSTATE));
    EXPECT_EQ(Current<CDataTypeCovers>().m_BackCoverMedia.m_iId, -1);
    EXPECT_EQ(StepIds()[3], -1);
    EXPECT_EQ(CurrentOnHeap<CDataTypeMediaCatalog>()->m_aListMedia[0].m_iId, -1);
}

TEST_F(ReplaceReferencesTest, SetTempMediaMovesTheReferencesOfThePreviousTemporaryMedium) {
    // The first temporary medium: nothing referred to a previous one.
    auto collection = Current<CDataTypeMediaCollection>();
    collection.m_TempMedia = kOld;
    Plant(collection);

    const MediaEntry next = Medium(u"Next", 1480, 2100);
    const int32_t nextKey = SetTempMedia(next, CHANGEMODE_RENDERSTATE);
    EXPECT_EQ(nextKey, MediaEntryHash(next));
    collection = Current<CDataTypeMediaCollection>();
    EXPECT_EQ(collection.m_TempMedia, next);
    EXPECT_EQ(collection.m_mapMedia.at(nextKey), next);
    EXPECT_EQ(collection.m_mapMedia.at(kOldKey), kOld);  // the previous one stays

    EXPECT_EQ(Current<CDataTypeCovers>().m_FrontCoverMedia.m_iId, nextKey);
    EXPECT_EQ(StepIds(), (std::vector<int32_t>{nextKey, kOtherKey, nextKey, -1, kOldKey}));
    EXPECT_EQ(CurrentOnHeap<CDataTypeMediaCatalog>()->m_SelectedMedia.m_strName.Get(), u"Next");

    // The same medium again: the same key, the collection does not grow.
    const size_t size = collection.m_mapMedia.size();
    EXPECT_EQ(SetTempMedia(next, CHANGEMODE_RENDERSTATE), nextKey);
    EXPECT_EQ(Current<CDataTypeMediaCollection>().m_mapMedia.size(), size);
}

TEST_F(MediaStoreTest, SetTempMediaOfACollidingMediumDoesNotGrowTheCollection) {
    const MediaEntry a4(u"Plain", u"Plain paper", u"White", 2100, 2970, 80, 0, 1, false, false);
    const MediaEntry twin(u"Plain", u"Plain paper", u"White", 1079, 2971, 80, 0, 1, false, false);
    ASSERT_EQ(MediaEntryHash(a4), MediaEntryHash(twin));
    CDataTypeMediaCollection collection;
    collection.m_mapMedia[MediaEntryHash(a4)] = a4;
    Plant(collection);

    const int32_t key = SetTempMedia(twin, CHANGEMODE_RENDERSTATE);
    EXPECT_EQ(key, MediaEntryHash(a4) + 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(SetTempMedia(twin, CHANGEMODE_RENDERSTATE), key);
    EXPECT_EQ(Current<CDataTypeMediaCollection>().m_mapMedia.size(), 2u);
}
