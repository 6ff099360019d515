// Media and cover keys: words in and out, media chosen by id and by JSON
// (new media joining the collection), the temporary medium, stepping
// through unknown media, and the derived cover dialog kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeyNames.h"
#include "KeyRowTable.h"
#include "MediaServices.h"
#include "TextUtils.h"

namespace {

MediaEntry Medium(const std::u16string& name, int32_t width = 2100, int32_t length = 2970) {
    return MediaEntry(name, u"Plain", u"White", width, length, 90, 0, 1, false, false);
}

std::u16string JsonOf(const MediaEntry& medium) { return Utf8ToUtf16(MediaToJsonText(medium)); }

}  // namespace

class MediaKeysTest : public KeyRowTest {
protected:
    // Adds media to the store's collection; answers their keys.
    static int32_t AddMedium(const MediaEntry& medium) {
        int32_t key = kNoMediaKey;
        Seed<CDataTypeMediaCollection>(
            [&](CDataTypeMediaCollection& v) { key = AddMediaToCollection(medium, v); });
        return key;
    }
    static CDataTypeMediaCatalog Catalog() { return Read<CDataTypeMediaCatalog>(); }
    static CDataTypeCovers Covers() { return Read<CDataTypeCovers>(); }
    static CDataTypeMediaCollection Collection() { return Read<CDataTypeMediaCollection>(); }
};

TEST_F(MediaKeysTest, WordsInAndOut) {
    auto kind = [] { return (long long)Read<CDataTypeMediaCatalog>().m_eSelectionMode; };
    auto front = [] { return (long long)Read<CDataTypeCovers>().m_iFrontCoverEnabled; };
    auto back = [] { return (long long)Read<CDataTypeCovers>().m_iBackCoverEnabled; };
    auto frontSide = [] { return (long long)Read<CDataTypeCoverType>().m_eFrontCoverPrintOn; };
    auto backSide = [] { return (long long)Read<CDataTypeCoverType>().m_eBackCoverPrintOn; };
    auto selection = [] { return (long long)Read<CDataTypeMediaSize>().m_eSizeSelection; };
    auto policy = [] { return (long long)Read<CDataTypeMediaSizePolicy>().m_eMediaSizePolicy; };
    auto replaceLength = [] { return (long long)Read<CDataTypeMediaCollection>().m_strReplaceMedia.size(); };
    auto seedKind = [](uint32_t v) {
        return [v] { Seed<CDataTypeMediaCatalog>([v](CDataTypeMediaCatalog& o) { o.m_eSelectionMode = v; }); };
    };
    auto seedFront = [](uint32_t v) {
        return [v] { Seed<CDataTypeCovers>([v](CDataTypeCovers& o) { o.m_iFrontCoverEnabled = v; }); };
    };
    auto seedSelection = [](uint32_t v) {
        return [v] { Seed<CDataTypeMediaSize>([v](CDataTypeMediaSize& o) { o.m_eSizeSelection = v; }); };
    };
    auto seedPolicy = [](uint32_t v) {
        return [v] { Seed<CDataTypeMediaSizePolicy>([v](CDataTypeMediaSizePolicy& o) { o.m_eMediaSizePolicy = v; }); };
    };

    RunRows({
        {vmkey::kMediaTypeUsed, u"Media catalog", true, kind, 1, u"Media catalog"},
        {vmkey::kMediaTypeUsed, u"Custom media", true, kind, 2, u"Custom media"},
        {vmkey::kMediaTypeUsed, u"Printer default media", true, kind, 0, u"Printer default media", seedKind(1)},
        // nothing written
        {vmkey::kMediaTypeUsed, u"media catalog", true, kind, 2, u"Custom media", seedKind(2)},

        {vmkey::kFrontCoverEnabled, u"Front: Yes", true, front, 1, u"Front: Yes"},
        {vmkey::kFrontCoverEnabled, u"Front: No", true, front, 0, u"Front: No", seedFront(1)},
        // kept; the back's words do not serve the front
        {vmkey::kFrontCoverEnabled, u"Back: No", true, front, 1, u"Front: Yes", seedFront(1)},
        {vmkey::kBackCoverEnabled, u"Back: Yes", true, back, 1, u"Back: Yes"},
        {vmkey::kBackCoverEnabled, u"Front: Yes", true, back, 0, u"Back: No"},

        {vmkey::kFrontCoverPrintOn, u"None", true, frontSide, 0, u"None"},
        {vmkey::kFrontCoverPrintOn, u"Front", true, frontSide, 1, u"Front"},
        {vmkey::kFrontCoverPrintOn, u"Back", true, frontSide, 2, u"Back"},
        {vmkey::kFrontCoverPrintOn, u"Empty", true, frontSide, 4, u"Empty"},
        {vmkey::kFrontCoverPrintOn, u"both", true, frontSide, 3, u"Both"},
        {vmkey::kBackCoverPrintOn, u"Front", true, backSide, 1, u"Front"},
        {vmkey::kBackCoverPrintOn, u"Front", true, frontSide, 3, u"Front"},

        {vmkey::kMediaSizeSelection, u"MediaSizeExplicit", true, selection, 0, u"MediaSizeExplicit"},
        {vmkey::kMediaSizeSelection, u"MediaSizeOther", true, selection, 1, u"MediaSizeOther", seedSelection(0)},
        // fallback: other
        {vmkey::kMediaSizeSelection, u"explicit", true, selection, 1, u"MediaSizeOther", seedSelection(0)},
        {vmkey::kMediaSizeSelection, u"", true, selection, 1, u"MediaSizeOther", seedSelection(0)},

        {vmkey::kMediaSizePolicy, u"Media Size Policy As Document Size", true, policy, 0,
         u"Media Size Policy As Document Size"},
        {vmkey::kMediaSizePolicy, u"Media Size Policy Explicit", true, policy, 2, u"Media Size Policy Explicit"},
        {vmkey::kMediaSizePolicy, u"Media Size Policy As MediaCatalog Size", true, policy, 1,
         u"Media Size Policy As MediaCatalog Size", seedPolicy(0)},
        // kept
        {vmkey::kMediaSizePolicy, u"Explicit", true, policy, 0, u"Media Size Policy As Document Size",
         seedPolicy(0)},

        {vmkey::kReplaceMedia, u"12345", true, replaceLength, 5, u"12345"},
        {vmkey::kReplaceMedia, u"", true, replaceLength, 0, u""},
    });
    FreshStore();
    EXPECT_EQ(TextOf(vmkey::kReplaceMedia), u"-1");
    EXPECT_EQ(TextOf(vmkey::kIterator), u"Next");
    EXPECT_EQ(TextOf(vmkey::kUnknownMedia), u"None");
}

TEST_F(MediaKeysTest, SourceKindKeepsOrReplacesTheSelectedMedium) {
    Seed<CDataTypeMediaCatalog>([](CDataTypeMediaCatalog& v) {
        v.m_PrinterDefaultMedia.m_iId = 7;
        v.m_PrinterDefaultMedia.m_strName.Set(u"Custom");
        v.m_SelectedMedia.m_iId = 3;
        v.m_SelectedMedia.m_strName.Set(u"Chosen");
    });
    EXPECT_TRUE(Store().SetValues({{vmkey::kMediaTypeUsed, u"Media catalog"}}));
    EXPECT_EQ(Catalog().m_SelectedMedia.m_strName.Get(), u"Chosen");
    EXPECT_TRUE(Store().SetValues({{vmkey::kMediaTypeUsed, u"Custom media"}}));
    EXPECT_EQ(Catalog().m_SelectedMedia.m_strName.Get(), u"Custom");
    EXPECT_EQ(TextOf(vmkey::kMediaUsed), u"7");
    EXPECT_TRUE(Store().SetValues({{vmkey::kMediaTypeUsed, u"Printer default media"}}));
    EXPECT_EQ(Catalog().m_SelectedMedia.m_strName.Get(), u"Automatic");
    EXPECT_EQ(TextOf(vmkey::kMediaUsed), u"-1");
}

TEST_F(MediaKeysTest, MediaChosenById) {
    const int32_t blue = AddMedium(Medium(u"Blue"));
    const int32_t red = AddMedium(Medium(u"Red"));
    const std::u16string blueId = IntToWString(blue);

    EXPECT_TRUE(Store().SetValues({{vmkey::kMediaUsed, blueId}}));
    EXPECT_EQ(Catalog().m_eSelectionMode, 1u);
    EXPECT_EQ(Catalog().m_SelectedMedia.m_iId, blue);
    EXPECT_EQ(Catalog().m_SelectedMedia.m_strName.Get(), u"Blue");
    EXPECT_EQ(TextOf(vmkey::kMediaUsed), blueId);

    EXPECT_TRUE(Store().SetValues({{vmkey::kFrontCoverMedia, IntToWString(red)}, {vmkey::kBackCoverMedia, blueId}}));
    EXPECT_EQ(Covers().m_FrontCoverMedia.m_strName.Get(), u"Red");
    EXPECT_EQ(Covers().m_BackCoverMedia.m_iId, blue);
    EXPECT_EQ(TextOf(vmkey::kFrontCoverMedia), IntToWString(red));

    // -1 and ids without a medium change nothing.
    for (const std::u16string& id : {std::u16string(u"-1"), IntToWString(blue + red), std::u16string(u"x")}) {
        EXPECT_TRUE(Store().SetValues({{vmkey::kMediaUsed, id}, {vmkey::kFrontCoverMedia, id}}));
        EXPECT_EQ(Catalog().m_SelectedMedia.m_iId, blue);
        EXPECT_EQ(Covers().m_FrontCoverMedia.m_iId, red);
    }

    // A refused write is reported.
    handler.SetVerdict(CONSTRAINT_REJECTED);
    EXPECT_FALSE(Store().SetValues({{vmkey::kMediaUsed, IntToWString(red)}}));
    EXPECT_EQ(Catalog().m_SelectedMedia.m_iId, blue);
}

TEST_F(MediaKeysTest, MediaChosenByJsonJoinTheCollection) {
    const MediaEntry green = Medium(u"Green", 2970, 4200);
    EXPECT_TRUE(Store().SetValues({{vmkey::kSelectedMediaJsonString, JsonOf(green)}}));
    const int32_t key = FindMediaInCollectionValue(green, Collection());
    ASSERT_NE(key, kNoMediaKey);
    EXPECT_EQ(Catalog().m_eSelectionMode, 1u);
    EXPECT_EQ(Catalog().m_SelectedMedia.m_iId, key);
    EXPECT_EQ(Catalog().m_SelectedMedia.m_iLength, 4200);
    EXPECT_EQ(TextOf(vmkey::kSelectedMediaJsonString), JsonOf(green));

    // A medium already in the collection keeps its key.
    const std::size_t media = Collection().m_mapMedia.size();
    EXPECT_TRUE(Store().SetValues({{vmkey::kSelectedBackCoverMediaJsonString, JsonOf(green)}}));
    EXPECT_EQ(Collection().m_mapMedia.size(), media);
    EXPECT_EQ(Covers().m_BackCoverMedia.m_iId, key);
    EXPECT_EQ(TextOf(vmkey::kSelectedBackCoverMediaJsonString), JsonOf(green));

    // The empty medium, the default "Automatic" one and text that is no
    // medium name nothing: the media stay as they are.
    MediaEntry automatic;
    CatalogEntryToMediaEntry(automatic, MediaCatalogEntry());
    for (const std::u16string& text : {JsonOf(MediaEntry()), JsonOf(automatic), std::u16string(u"{}"),
                                       std::u16string(u"no json")}) {
        EXPECT_TRUE(Store().SetValues({{vmkey::kSelectedMediaJsonString, text}}));
        EXPECT_TRUE(Store().SetValues({{vmkey::kSelectedFrontCoverMediaJsonString, text}}));
        EXPECT_EQ(Catalog().m_SelectedMedia.m_iId, key);
        EXPECT_EQ(Covers().m_FrontCoverMedia.m_iId, -1);
        EXPECT_EQ(Collection().m_mapMedia.size(), media);
    }
}

TEST_F(MediaKeysTest, TemporaryMediumMovesItsReferences) {
    const MediaEntry first = Medium(u"First");
    const int32_t firstKey = SetTempMedia(first, CHANGEMODE_RENDERSTATE);
    Seed<CDataTypeCovers>([&](CDataTypeCovers& v) {
        v.m_FrontCoverMedia.m_iId = firstKey;
        v.m_FrontCoverMedia.m_strName.Set(u"First");
    });
    EXPECT_EQ(TextOf(vmkey::kTempMediaJsonString), JsonOf(first));

    const MediaEntry second = Medium(u"Second");
    EXPECT_TRUE(Store().SetValues({{vmkey::kTempMediaJsonString, JsonOf(second)}}));
    EXPECT_EQ(Collection().m_TempMedia, second);
    const int32_t secondKey = FindMediaInCollectionValue(second, Collection());
    EXPECT_EQ(Covers().m_FrontCoverMedia.m_iId, secondKey);
    EXPECT_EQ(Covers().m_FrontCoverMedia.m_strName.Get(), u"Second");
    EXPECT_EQ(TextOf(vmkey::kTempMediaJsonString), JsonOf(second));

    // Text that is no JSON, or JSON with none of a medium's fields, would
    // install "no medium" and move every reference to it: refused, and
    // nothing changes.
    const CDataTypeMediaCollection collection = Collection();
    CountingModelObserver observer;
    Store().AddModelObserver(&observer);
    const std::vector<std::u16string> refused = {u"",   u"{",  u"second", u"{}", u"[]", u"{\"colour\": \"red\"}",
                                                 JsonOf(MediaEntry())};
    for (const std::u16string& bad : refused) {
        SCOPED_TRACE(Utf16ToUtf8(bad));
        EXPECT_FALSE(Store().SetValues({{vmkey::kTempMediaJsonString, bad}}));
        EXPECT_EQ(Collection().m_TempMedia, second);
        EXPECT_TRUE(Collection() == collection);
        EXPECT_EQ(Covers().m_FrontCoverMedia.m_iId, secondKey);
        EXPECT_EQ(Covers().m_FrontCoverMedia.m_strName.Get(), u"Second");
    }
    EXPECT_EQ(observer.calls, 0);
    Store().RemoveModelObserver(&observer);
}

TEST_F(MediaKeysTest, IteratorStepsThroughUnknownMedia) {
    const MediaEntry lost1 = Medium(u"Lost 1");
    const MediaEntry lost2 = Medium(u"Lost 2");
    const int32_t lost1Key = AddMedium(lost1);
    const int32_t replacement = AddMedium(Medium(u"Known"));
    Seed<CDataTypeMediaCollection>([&](CDataTypeMediaCollection& v) { v.m_vecUnknownMedia = {lost1, lost2}; });
    Seed<CDataTypeCovers>([&](CDataTypeCovers& v) {
        v.m_BackCoverMedia.m_iId = lost1Key;
        v.m_iFrontCoverEnabled = 1;  // the front cover names no medium (-1)
    });
    EXPECT_NE(TextOf(vmkey::kUnknownMedia).find(u"Lost 1"), std::u16string::npos);

    // Without a replacement nothing moves.
    EXPECT_TRUE(Store().SetValues({{vmkey::kIterator, u"Next"}}));
    EXPECT_EQ(Collection().m_vecUnknownMedia.size(), 2u);

    // Only the exact word steps.
    EXPECT_TRUE(Store().SetValues({{vmkey::kReplaceMedia, IntToWString(replacement)}}));
    EXPECT_FALSE(Store().SetValues({{vmkey::kIterator, u"next"}}));
    EXPECT_EQ(Collection().m_vecUnknownMedia.size(), 2u);

    EXPECT_TRUE(Store().SetValues({{vmkey::kIterator, u"Next"}}));
    EXPECT_EQ(Collection().m_vecUnknownMedia.size(), 1u);
    EXPECT_EQ(Covers().m_BackCoverMedia.m_iId, replacement);
    EXPECT_EQ(Covers().m_BackCoverMedia.m_strName.Get(), u"Known");
    EXPECT_EQ(Read<CDataTypeGlobalActions>().m_bReplaceMediaDialog, 1);
    EXPECT_NE(TextOf(vmkey::kUnknownMedia).find(u"Lost 2"), std::u16string::npos);

    // "Lost 2" is not in the collection: nothing refers to it by key, and the
    // references to no medium at all stay as they are.
    Seed<CDataTypeGlobalActions>([](CDataTypeGlobalActions& v) { v.m_bReplaceMediaDialog = 0; });
    EXPECT_TRUE(Store().SetValues({{vmkey::kIterator, u"Next"}}));
    EXPECT_TRUE(Collection().m_vecUnknownMedia.empty());
    EXPECT_EQ(Covers().m_FrontCoverMedia.m_iId, -1);
    EXPECT_EQ(Catalog().m_SelectedMedia.m_iId, -1);
    EXPECT_EQ(Read<CDataTypeGlobalActions>().m_bReplaceMediaDialog, 0);
    EXPECT_EQ(TextOf(vmkey::kUnknownMedia), u"None");

    // With none left, "Next" does nothing.
    EXPECT_TRUE(Store().SetValues({{vmkey::kIterator, u"Next"}}));
}

TEST_F(MediaKeysTest, OutputMediaSizeIsDerivedAndNotWritten) {
    Seed<CDataTypeMediaSize>([](CDataTypeMediaSize& v) {
        v.m_eSizeSelection = 0;
        v.m_strSizeName.Set(u"A3");
    });
    EXPECT_EQ(TextOf(vmkey::kOutputMediaSize), u"A3");
    EXPECT_TRUE(Store().SetValues({{vmkey::kOutputMediaSize, u"A5"}}));
    EXPECT_EQ(Read<CDataTypeMediaSize>().m_strSizeName.Get(), u"A3");
    EXPECT_EQ(TextOf(vmkey::kOutputMediaSize), u"A3");
}

TEST_F(MediaKeysTest, CoverDialogFollowsLayoutAndBinding) {
    EXPECT_EQ(TextOf(vmkey::kCoverDialogType), u"Normal");
    Seed<CDataTypePerfectBinding>([](CDataTypePerfectBinding& v) { v.SetBindLocation(3); });
    EXPECT_EQ(TextOf(vmkey::kCoverDialogType), u"PerfectBinder");
    Seed<CDataTypeBooklet>([](CDataTypeBooklet& v) { v.m_eBooklet = 1; });
    EXPECT_EQ(TextOf(vmkey::kCoverDialogType), u"Booklet");
    EXPECT_FALSE(Store().SetValues({{vmkey::kCoverDialogType, u"Normal"}}));
}
