// Colour preset, colour management and bar keys: words in and out, the
// application of a preset inside the caller's batch, the follow mode as
// interface state, the case-blind mapping group "None", the bars' placement
// when they are switched on and off, and the "...Present" keys over their
// lists.
#include <gtest/gtest.h>

#include <string>

#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "KeyRowTable.h"

class ColourKeysTest : public KeyRowTest {
protected:
    static void SeedPreset() {
        Seed<CDataTypeColorProfiles>([](CDataTypeColorProfiles& v) {
            ColorProfileEntry vivid;
            vivid.m_strName = u"Vivid";
            vivid.m_strDescription = u"Bright colours";
            vivid.m_eColorTicket = 1;
            vivid.m_strRgbSourceProfile.Set(u"AdobeRGB");
            vivid.m_eRgbRenderingIntent = 2;
            vivid.m_strCmykSourceProfile.Set(u"FOGRA39_Coated");
            vivid.m_eSpotColourMatching = 1;
            vivid.m_strColorMappingGroupName.Set(u"Group A");
            vivid.m_eHalftoneText = 7;
            vivid.m_eHalftoneGraphics = 8;
            v.m_vecPresets = {vivid};
        });
    }
    static void SeedOrientation(uint32_t orientation) {
        Seed<CDataTypeOrientation>([orientation](CDataTypeOrientation& v) { v.m_eOrientation = orientation; });
    }
    static void SeedColourBar(const std::u16string& name, uint32_t position, uint32_t alignment) {
        Seed<CDataTypeCIBars>([&](CDataTypeCIBars& v) {
            v.m_strColorBar.Set(name);
            v.m_eColorBarPosition = position;
            v.m_eColorBarAlignment = alignment;
        });
    }
};

TEST_F(ColourKeysTest, WordsAndTextsInAndOut) {
    auto ticket = [] { return (long long)Read<CDataTypeColorTicket>().m_eColorTicket; };
    auto spot = [] { return (long long)Read<CDataTypeSpotColour>().m_eSpotColourMatching; };
    auto rgbIntent = [] { return (long long)Read<CDataTypeICCWorkflow>().m_eRgbRenderingIntent; };
    auto cmykIntent = [] { return (long long)Read<CDataTypeICCWorkflow>().m_eCmykRenderingIntent; };
    auto rgbOverrule = [] { return (long long)Read<CDataTypeICCWorkflow>().m_bRgbOverrule; };
    auto cmykOverrule = [] { return (long long)Read<CDataTypeICCWorkflow>().m_bCmykOverrule; };
    auto groupLength = [] { return (long long)Read<CDataTypeSpotColour>().m_strColorMappingGroupName.Length(); };
    auto rgbProfileLength = [] { return (long long)Read<CDataTypeICCWorkflow>().m_strRgbSourceProfile.Length(); };
    auto seedTicket = [](uint32_t v) {
        return [v] { Seed<CDataTypeColorTicket>([v](CDataTypeColorTicket& o) { o.m_eColorTicket = v; }); };
    };
    auto seedIntents = [](uint32_t rgb, uint32_t cmyk) {
        return [rgb, cmyk] {
            Seed<CDataTypeICCWorkflow>([rgb, cmyk](CDataTypeICCWorkflow& o) {
                o.m_eRgbRenderingIntent = rgb;
                o.m_eCmykRenderingIntent = cmyk;
            });
        };
    };
    auto seedGroup = [](const char16_t* name) {
        return [name] { Seed<CDataTypeSpotColour>([name](CDataTypeSpotColour& o) { o.m_strColorMappingGroupName.Set(name); }); };
    };

    RunRows({
        {vmkey::kColorTicket, u"BlackAndWhite", true, ticket, 0, u"BlackAndWhite"},
        {vmkey::kColorTicket, u"Color", true, ticket, 1, u"Color"},
        {vmkey::kColorTicket, u"Default", true, ticket, 2, u"Default", seedTicket(0)},
        {vmkey::kColorTicket, u"Colour", true, ticket, 0, u"BlackAndWhite", seedTicket(0)},
        {vmkey::kColorTicket, u"", true, ticket, 9, u"Default", seedTicket(9)},

        {vmkey::kSpotColourMatching, u"Off", true, spot, 1, u"Off"},
        {vmkey::kSpotColourMatching, u"On", true, spot, 0, u"On"},
        {vmkey::kSpotColourMatching, u"off", true, spot, 0, u"On"},

        // "None" in any case is stored and shown as "None"
        {vmkey::kColorMappingGroupName, u"NONE", true, groupLength, 4, u"None", seedGroup(u"Group A")},
        {vmkey::kColorMappingGroupName, u"x", true, groupLength, 1, u"x"},
        {vmkey::kColorMappingGroupName, std::u16string(120, u'g'), true, groupLength, 100,
         std::u16string(100, u'g')},
        {vmkey::kColorMappingGroupName, u"", true, groupLength, 0, u""},

        {vmkey::kRgbRenderingIntent, u"Relative", true, rgbIntent, 1, u"Relative"},
        {vmkey::kRgbRenderingIntent, u"Saturation", true, cmykIntent, 0, u"Saturation"},
        {vmkey::kCmykRenderingIntent, u"Absolute", true, cmykIntent, 3, u"Absolute"},
        {vmkey::kCmykRenderingIntent, u"Perceptual", true, rgbIntent, 3, u"Perceptual", seedIntents(3, 2)},
        // kept; an intent without a word shows nothing
        {vmkey::kCmykRenderingIntent, u"relative", true, cmykIntent, 2, u"Saturation", seedIntents(0, 2)},
        {vmkey::kRgbRenderingIntent, u"", true, rgbIntent, 7, u"", seedIntents(7, 0)},

        {vmkey::kRgbOverrule, u"true", true, rgbOverrule, 1, u"true"},
        {vmkey::kCmykOverrule, u"true", true, cmykOverrule, 1, u"true"},
        {vmkey::kCmykOverrule, u"TRUE", true, cmykOverrule, 0, u"false"},

        {vmkey::kRgbSourceProfile, u"AdobeRGB", true, rgbProfileLength, 8, u"AdobeRGB"},
        {vmkey::kRgbSourceProfile, std::u16string(45, u'p'), true, rgbProfileLength, 40, std::u16string(40, u'p')},
    });
    EXPECT_EQ(TextOf(vmkey::kCmykSourceProfile), u"FOGRA39_Coated");
    FreshStore();
    Seed<CDataTypeSpotColour>([](CDataTypeSpotColour& o) { o.m_strColorMappingGroupName.Set(u"nOnE"); });
    EXPECT_EQ(TextOf(vmkey::kColorMappingGroupName), u"None");
}

TEST_F(ColourKeysTest, PresetIsAppliedInsideTheCallersBatch) {
    SeedPreset();
    handler.questions.clear();
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorPreset, u"Vivid"}}));
    // One validation, at the name's commit, covers the preset's settings.
    ASSERT_EQ(handler.questions.size(), 1u);
    EXPECT_EQ(handler.questions[0], (std::pair<int, int>{CHANGEMODE_COMMIT, ItemId::ColourMode}));
    EXPECT_EQ(Read<CDataTypeColorTicket>().m_eColorTicket, 1u);
    EXPECT_EQ(Read<CDataTypeICCWorkflow>().m_strRgbSourceProfile.Get(), u"AdobeRGB");
    EXPECT_EQ(Read<CDataTypeSpotColour>().m_strColorMappingGroupName.Get(), u"Group A");
    EXPECT_EQ(Read<CDataTypeHalftone>().m_eScreenSet, 5u);
    EXPECT_EQ(TextOf(vmkey::kColorPreset), u"Vivid");
    EXPECT_EQ(TextOf(vmkey::kColorPresetName), u"Vivid");
    EXPECT_EQ(TextOf(vmkey::kColorPresetDescription), u"Bright colours");

    // A refused commit undoes the preset's settings too.
    FreshStore();
    SeedPreset();
    handler.SetVerdict(CONSTRAINT_REJECTED);
    EXPECT_FALSE(Store().SetValues({{vmkey::kColorPreset, u"Vivid"}}));
    EXPECT_EQ(Read<CDataTypeColorTicket>().m_eColorTicket, 2u);
    EXPECT_EQ(TextOf(vmkey::kColorPreset), u"DEFAULT_COLOURMODE");
    handler.SetVerdict(CONSTRAINT_ACCEPTED);

    // A name that is no preset is refused and changes nothing.
    EXPECT_FALSE(Store().SetValues({{vmkey::kColorPreset, u"vivid"}}));
    EXPECT_EQ(TextOf(vmkey::kColorPreset), u"DEFAULT_COLOURMODE");
    EXPECT_EQ(Read<CDataTypeColorTicket>().m_eColorTicket, 2u);
    EXPECT_TRUE(Store().GetTransaction().IsIdle());

    // An empty text clears the name.
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorPreset, u""}}));
    EXPECT_EQ(Read<CDataTypeColourMode>().m_strColourMode.Get(), u"");

    // No preset agrees with the settings: no name, no description.
    FreshStore();
    DataModelValues values;
    EXPECT_FALSE(Store().GetValues({vmkey::kColorPresetName, vmkey::kColorPresetDescription}, values));
    EXPECT_EQ(values[vmkey::kColorPresetName], u"");
}

TEST_F(ColourKeysTest, FollowModeIsInterfaceStateAndCannotBeRead) {
    auto follow = [] { return Read<CDataTypeColorProfiles>().m_eFollowMode; };
    auto backups = [] {
        return dynamic_cast<DataItem<CDataTypeColorProfiles>*>(Store().GetItem(ItemId::ColorProfiles))->BackupCount();
    };
    CountingModelObserver observer;
    Store().AddModelObserver(&observer);
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorPresetFollow, u"ColorPresetFollowNone"}}));
    EXPECT_EQ(follow(), 0u);
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorPresetFollow, u"ColorPresetFollowSettings"}}));
    EXPECT_EQ(follow(), 1u);
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorPresetFollow, u"Name"}}));
    EXPECT_EQ(follow(), 1u);
    EXPECT_EQ(backups(), 0u);
    EXPECT_EQ(observer.calls, 0);
    EXPECT_TRUE(Store().GetTransaction().IsIdle());
    Store().RemoveModelObserver(&observer);

    DataModelValues values;
    EXPECT_FALSE(Store().GetValues({vmkey::kColorPresetFollow}, values));
    EXPECT_EQ(values[vmkey::kColorPresetFollow], u"");
}

TEST_F(ColourKeysTest, BarsTakeTheOrientationsPlacementWhenSwitchedOnOrOff) {
    auto bars = [] { return Read<CDataTypeCIBars>(); };

    // Without a bar the placement follows the orientation, whatever is stored.
    SeedColourBar(u"None", 1, 0);
    EXPECT_EQ(TextOf(vmkey::kColorBarPosition), u"Left");
    EXPECT_EQ(TextOf(vmkey::kColorBarAlignment), u"CenterAlignment");
    SeedOrientation(1);
    EXPECT_EQ(TextOf(vmkey::kColorBarPosition), u"Top");
    EXPECT_EQ(+bars().m_eColorBarPosition, 1u);
    SeedOrientation(0);

    // Switched on in portrait: left, centred.
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorBar, u"Bar A"}}));
    EXPECT_EQ(+bars().m_eColorBarPosition, 2u);
    EXPECT_EQ(+bars().m_eColorBarAlignment, 1u);
    EXPECT_EQ(TextOf(vmkey::kColorBar), u"Bar A");
    EXPECT_EQ(TextOf(vmkey::kColorBarPosition), u"Left");
    EXPECT_EQ(TextOf(vmkey::kColorBarAlignment), u"CenterAlignment");

    // Moved by the user, renamed: the placement stays.
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorBarPosition, u"Bottom"}, {vmkey::kColorBarAlignment, u"RightAlignment"}}));
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorBar, u"Bar B"}}));
    EXPECT_EQ(+bars().m_eColorBarPosition, 1u);
    EXPECT_EQ(+bars().m_eColorBarAlignment, 2u);
    EXPECT_EQ(TextOf(vmkey::kColorBarAlignment), u"RightAlignment");

    // Words outside the vocabularies keep the placement.
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorBarPosition, u"Middle"}, {vmkey::kColorBarAlignment, u"Centre"}}));
    EXPECT_EQ(+bars().m_eColorBarPosition, 1u);
    EXPECT_EQ(+bars().m_eColorBarAlignment, 2u);

    // On a side edge the alignment words run bottom to top.
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorBarPosition, u"Right"}, {vmkey::kColorBarAlignment, u"TopAlignment"}}));
    EXPECT_EQ(+bars().m_eColorBarAlignment, 2u);
    EXPECT_EQ(TextOf(vmkey::kColorBarAlignment), u"TopAlignment");
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorBarAlignment, u"LeftAlignment"}}));
    EXPECT_EQ(TextOf(vmkey::kColorBarAlignment), u"BottomAlignment");

    // Switched off in landscape: the landscape placement.
    SeedOrientation(1);
    EXPECT_TRUE(Store().SetValues({{vmkey::kColorBar, u"None"}}));
    EXPECT_EQ(+bars().m_eColorBarPosition, 0u);
    EXPECT_EQ(+bars().m_eColorBarAlignment, 1u);

    // The info bar: portrait right, landscape bottom; its own fields.
    EXPECT_TRUE(Store().SetValues({{vmkey::kInfoBar, u"Info A"}}));
    EXPECT_EQ(+bars().m_eInfoBarPosition, 1u);
    EXPECT_EQ(TextOf(vmkey::kInfoBarPosition), u"Bottom");
    SeedOrientation(0);
    EXPECT_TRUE(Store().SetValues({{vmkey::kInfoBar, u"None"}}));
    EXPECT_EQ(+bars().m_eInfoBarPosition, 3u);
    EXPECT_EQ(TextOf(vmkey::kInfoBarPosition), u"Right");
    EXPECT_EQ(bars().m_strColorBar.Get(), u"None");
    EXPECT_EQ(+bars().m_eColorBarPosition, 0u);
}

TEST_F(ColourKeysTest, PresentKeysAskTheirLists) {
    // Over the process's lists: the mapping groups come from item 111.
    EXPECT_EQ(TextOf(vmkey::kColorMappingGroupPresent), u"false");
    Seed<CDataTypeICCProfilesCatalog>([](CDataTypeICCProfilesCatalog& v) { v.m_vecColorMappingGroups = {u"G1"}; });
    EXPECT_EQ(TextOf(vmkey::kColorMappingGroupPresent), u"true");

    // Over lists of the test's own: one element, none, and a list that
    // fails although it appended.
    ConverterTables tables;
    RegisterColourKeys(tables.keys);
    auto list = [](bool answer, int count) {
        return [answer, count](const ConverterContext&, DynamicItemList& items) {
            for (int i = 0; i < count; ++i) items.emplace_back();
            return answer;
        };
    };
    tables.lists.AddGetter(vmlist::kColorBarList, list(true, 1));
    tables.lists.AddGetter(vmlist::kInfoBarList, list(true, 0));
    tables.lists.AddGetter(vmlist::kColorMappingGroup, list(false, 2));
    DataModel model(&Store(), tables);
    DataModelValues values;
    model.GetValues({vmkey::kColorBarsPresent, vmkey::kInfoBarsPresent, vmkey::kColorMappingGroupPresent}, values);
    EXPECT_EQ(values[vmkey::kColorBarsPresent], u"true");
    EXPECT_EQ(values[vmkey::kInfoBarsPresent], u"false");
    EXPECT_EQ(values[vmkey::kColorMappingGroupPresent], u"false");
}
