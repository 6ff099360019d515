// The media collection: keys by hash with collisions, finding and adding
// media, the temporary and named media.
#include <gtest/gtest.h>

#include "MediaServices.h"
#include "MediaStoreFixture.h"

using namespace mediatest;

namespace {

MediaEntry Medium(const std::u16string& name, int32_t width, int32_t length, int32_t weight = 80) {
    return MediaEntry(name, u"Plain paper", u"White", width, length, weight, 0, 1, false, false);
}

// Two media that differ only in size and still hash alike: the width bytes
// (positions 249, 250) and the length bytes (253, 254) trade their weight.
const MediaEntry kA4 = Medium(u"Plain", 2100, 2970);
const MediaEntry kTwin = Medium(u"Plain", 1079, 2971);

}  // namespace

TEST(MediaEntryHash, SumOfSignedBytesTimesTheirPosition) {
    struct Case {
        const char* name;
        MediaEntry entry;
        int32_t hash;
    };
    MediaEntry width1;
    width1.m_iWidth = 1;  // byte 248 -> position 249
    MediaEntry width128;
    width128.m_iWidth = 0x80;  // 0x80 reads as -128
    MediaEntry weightMinus1;
    weightMinus1.m_iWeight = -1;  // bytes 256..259 are 0xFF: -(257 + 258 + 259 + 260)
    MediaEntry tab;
    tab.m_bIsTab = 1;  // byte 268
    MediaEntry insert;
    insert.m_bIsInsert = 1;  // byte 269
    MediaEntry named;
    named.SetName(u"AB");  // 0x41 at 0, 0x42 at 2
    MediaEntry typed;
    typed.SetType(u"A");  // 0x41 at 82
    const Case cases[] = {
        {"empty entry", MediaEntry(), 0},
        {"width 1", width1, 249},
        {"width 0x80", width128, -128 * 249},
        {"weight -1", weightMinus1, -1034},
        {"tab flag", tab, 269},
        {"insert flag", insert, 270},
        {"name", named, 0x41 * 1 + 0x42 * 3},
        {"type", typed, 0x41 * 83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MediaEntryHash(c.entry), c.hash);
    }
    // Entries that differ only in a flag do not hash alike.
    EXPECT_NE(MediaEntryHash(tab), MediaEntryHash(insert));
}

TEST(MediaEntryHash, GapBytesDoNotCount) {
    MediaEntry entry = kA4;
    const int32_t clean = MediaEntryHash(entry);
    entry.m_uPadding1 = 0xFFFF;
    entry.m_uPadding2 = 0x1234;
    EXPECT_EQ(MediaEntryHash(entry), clean);
    EXPECT_EQ(entry, kA4);
}

TEST(AddMediaToCollection, CollisionsMoveOnToTheNextFreeKey) {
    ASSERT_EQ(MediaEntryHash(kA4), MediaEntryHash(kTwin));
    ASSERT_NE(kA4, kTwin);
    const int32_t h = MediaEntryHash(kA4);
    const MediaEntry kOther = Medium(u"Other", 2970, 4200);

    struct Case {
        const char* name;
        std::map<int32_t, MediaEntry> before;
        MediaEntry added;
        int32_t key;
        size_t sizeAfter;
    };
    const Case cases[] = {
        {"free hash key", {}, kA4, h, 1},
        {"equal medium under the hash key: nothing changes", {{h, kA4}}, kA4, h, 1},
        {"different medium under the hash key: the next key", {{h, kA4}}, kTwin, h + 1, 2},
        {"the next key taken too: the one after", {{h, kA4}, {h + 1, kOther}}, kTwin, h + 2, 3},
        {"equal medium further along the chain is found, not stored again", {{h, kA4}, {h + 1, kTwin}}, kTwin,
         h + 1, 2},
        {"a gap in the chain is taken first", {{h, kA4}, {h + 2, kTwin}}, kTwin, h + 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDataTypeMediaCollection collection;
        collection.m_mapMedia = c.before;
        EXPECT_EQ(AddMediaToCollection(c.added, collection), c.key);
        EXPECT_EQ(collection.m_mapMedia.size(), c.sizeAfter);
        ASSERT_EQ(collection.m_mapMedia.count(c.key), 1u);
        EXPECT_EQ(collection.m_mapMedia.at(c.key), c.added);
    }
}

TEST(AddMediaToCollection, KeyMinusOneIsNeverUsed) {
    // A name of one unit 0x00FF: the byte 0xFF at position 1 gives -1.
    MediaEntry minusOne;
    minusOne.SetName(u"\u00FF");
    ASSERT_EQ(MediaEntryHash(minusOne), -1);
    CDataTypeMediaCollection collection;
    EXPECT_EQ(AddMediaToCollection(minusOne, collection), 0);
    EXPECT_EQ(collection.m_mapMedia.count(-1), 0u);
    EXPECT_EQ(FindMediaInCollectionValue(minusOne, collection), 0);

    // A probe that runs into -1 steps over it: "\u00FE" hashes to -2.
    MediaEntry minusTwo;
    minusTwo.SetName(u"\u00FE");
    ASSERT_EQ(MediaEntryHash(minusTwo), -2);
    CDataTypeMediaCollection taken;
    taken.m_mapMedia[-2] = kA4;
    EXPECT_EQ(AddMediaToCollection(minusTwo, taken), 0);
    EXPECT_EQ(taken.m_mapMedia.count(-1), 0u);
}

TEST_F(MediaStoreTest, FindMediaInCollectionGivesTheSmallestKeyOfAnEqualMedium) {
    EXPECT_EQ(FindMediaInCollection(kA4), kNoMediaKey);  // empty collection

    CDataTypeMediaCollection collection;
    collection.m_mapMedia[7] = kA4;
    collection.m_mapMedia[3] = kA4;
    collection.m_mapMedia[1] = kTwin;
    Plant(collection);
    EXPECT_EQ(FindMediaInCollection(kA4), 3);
    EXPECT_EQ(FindMediaInCollection(kTwin), 1);
    EXPECT_EQ(FindMediaInCollection(Medium(u"Plain", 2100, 2970, 81)), kNoMediaKey);
}

TEST_F(MediaStoreTest, FindOrAddMediaInCollectionAddsOnceAndWritesWithTheMode) {
    const int32_t key = FindOrAddMediaInCollection(kA4, CHANGEMODE_RENDERSTATE);
    EXPECT_EQ(key, MediaEntryHash(kA4));
    auto collection = Current<CDataTypeMediaCollection>();
    ASSERT_EQ(collection.m_vecMedia.size(), 1u);
    EXPECT_EQ(collection.m_vecMedia[0], kA4);
    EXPECT_EQ(collection.m_mapMedia.at(key), kA4);

    EXPECT_EQ(FindOrAddMediaInCollection(kA4, CHANGEMODE_RENDERSTATE), key);
    EXPECT_EQ(Current<CDataTypeMediaCollection>().m_vecMedia.size(), 1u);

    // The colliding twin gets the next key.
    EXPECT_EQ(FindOrAddMediaInCollection(kTwin, CHANGEMODE_RENDERSTATE), key + 1);
    EXPECT_EQ(Current<CDataTypeMediaCollection>().m_vecMedia.size(), 2u);

    // A medium that is listed but has no key is given one, never "none".
    CDataTypeMediaCollection listedOnly;
    listedOnly.m_vecMedia.push_back(kA4);
    Plant(listedOnly);
    EXPECT_EQ(FindOrAddMediaInCollection(kA4, CHANGEMODE_RENDERSTATE), key);
    EXPECT_EQ(Current<CDataTypeMediaCollection>().m_mapMedia.count(key), 1u);

    // The change mode reaches the store: a batch change stays pending.
    FindOrAddMediaInCollection(Medium(u"Third", 1480, 2100), CHANGEMODE_BATCH);
    EXPECT_TRUE(Store().GetTransaction().IsPending(ItemId::MediaCollection));
}

TEST_F(MediaStoreTest, NamedAndTemporaryMediaAreSetOnlyWhenNotEmpty) {
    MediaEntry out = kTwin;
    EXPECT_FALSE(GetTempMedia(out));
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_FALSE(GetFirstCollectionMedia(out));
    EXPECT_FALSE(GetSecondCollectionMedia(out));

    CDataTypeMediaCollection collection;
    collection.m_TempMedia = kA4;
    collection.m_FirstNamedMedia = kTwin;
    collection.m_SecondNamedMedia = Medium(u"Second", 1480, 2100);
    Plant(collection);
    ASSERT_TRUE(GetTempMedia(out));
    EXPECT_EQ(out, kA4);
    ASSERT_TRUE(GetFirstCollectionMedia(out));
    EXPECT_EQ(out, kTwin);
    ASSERT_TRUE(GetSecondCollectionMedia(out));
    EXPECT_EQ(out.GetName(), u"Second");
}

TEST(MediaEntryPredicates, NameEmptyAndDefault) {
    EXPECT_TRUE(HasMediaName(kA4));
    EXPECT_FALSE(HasMediaName(Medium(u"", 2100, 2970)));
    EXPECT_TRUE(IsEmptyMediaEntry(MediaEntry()));
    EXPECT_FALSE(IsEmptyMediaEntry(kA4));

    // A default catalog entry converts to "Automatic" texts and no sizes.
    MediaEntry automatic;
    CatalogEntryToMediaEntry(automatic, MediaCatalogEntry());
    EXPECT_TRUE(IsDefaultMediaEntry(automatic));
    EXPECT_FALSE(IsDefaultMediaEntry(MediaEntry()));
    EXPECT_FALSE(IsDefaultMediaEntry(kA4));
}
