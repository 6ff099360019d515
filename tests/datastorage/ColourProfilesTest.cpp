#include "ColourProfiles.h"

#include <gtest/gtest.h>

namespace {

ColorProfileEntry Preset(const std::u16string& name, uint32_t ticket) {
    ColorProfileEntry entry;
    entry.m_strName = name;
    entry.m_strDescription.assign(name).append(u" description");
    entry.m_eColorTicket = ticket;
    entry.m_strRgbSourceProfile.Set(u"AdobeRGB");
    entry.m_eRgbRenderingIntent = 3;
    entry.m_strCmykSourceProfile.Set(u"GRACoL");
    entry.m_eHalftoneText = 7;
    entry.m_eHalftoneGraphics = 8;
    entry.m_iReserved2 = 9;
    return entry;
}

TEST(ColourProfilesTest, PresetEntryIsCopiedWholeWithoutClamps) {
    const ColorProfileEntry fresh;
    EXPECT_TRUE(fresh.m_strName.empty());
    EXPECT_EQ(fresh.m_strColorMappingGroupName.Get(), u"None");
    EXPECT_EQ(fresh, ColorProfileEntry());  // defined initial values

    ColorProfileEntry source = Preset(u"Photo", 77);  // no clamp on the ticket
    for (std::size_t i = 0; i < 101; ++i) source.m_strColorMappingGroupName.SetAt(i, u'g');
    ColorProfileEntry target;
    target = source;
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.m_eColorTicket, 77u);
    EXPECT_EQ(target.m_strColorMappingGroupName.At(100), u'g');  // all 101 units
    const ColorProfileEntry copy(source);
    EXPECT_EQ(copy, source);

    target.m_iReserved1 = 1;
    EXPECT_NE(target, source);
}

TEST(ColourProfilesTest, PresetListAssignmentAndComparison) {
    CDataTypeColorProfiles source;
    source.m_vecPresets = {Preset(u"A", 0), Preset(u"B", 1), Preset(u"C", 2)};
    source.m_DefaultPreset = Preset(u"B", 1);
    source.m_eFollowMode = 7;  // copied unchanged
    HeaderOf(source).SetValid(true);

    CDataTypeColorProfiles target;
    EXPECT_EQ(target.m_eFollowMode, 2u);
    for (int i = 0; i < 5; ++i) target.m_vecPresets.push_back(Preset(u"old", 0));
    target = source;
    ASSERT_EQ(target.m_vecPresets.size(), 3u);
    EXPECT_EQ(target.m_vecPresets[0], source.m_vecPresets[0]);
    EXPECT_EQ(target.m_vecPresets[2].m_strName, u"C");
    EXPECT_EQ(target.m_DefaultPreset, source.m_DefaultPreset);
    EXPECT_EQ(target.m_eFollowMode, 7u);
    EXPECT_EQ(target.m_uValidFlag, 0u);

    // Content comparison, header included.
    EXPECT_NE(target, source);  // valid flags differ
    target.SetValid(true);
    EXPECT_EQ(target, source);
    CDataTypeColorProfiles copy(source);
    EXPECT_EQ(copy, source);
    copy.m_vecPresets[1].m_eHalftoneText = 6;
    EXPECT_NE(copy, source);
    copy = source;
    copy.m_vecPresets.pop_back();
    EXPECT_NE(copy, source);
    copy = source;
    copy.m_DefaultPreset.m_strDescription.push_back(u'x');
    EXPECT_NE(copy, source);
    copy = source;
    copy.m_eFollowMode = 1;
    EXPECT_NE(copy, source);
}

TEST(ColourProfilesTest, FindPresetTakesTheFirstExactName) {
    CDataTypeColorProfiles profiles;
    profiles.m_vecPresets = {Preset(u"Photo", 0), Preset(u"Text", 1), Preset(u"Photo", 2)};
    ASSERT_NE(profiles.FindPreset(u"Photo"), nullptr);
    EXPECT_EQ(profiles.FindPreset(u"Photo")->m_eColorTicket, 0u);
    EXPECT_EQ(profiles.FindPreset(u"photo"), nullptr);
    EXPECT_EQ(profiles.FindPreset(u""), nullptr);
}

TEST(ColourProfilesTest, CatalogListsAreReplacedOneByOne) {
    CDataTypeICCProfilesCatalog target;
    target.m_vecRgbSourceProfiles = {u"sRGB", u"AdobeRGB"};
    target.m_vecColorBars = {u"Bar"};
    CDataTypeICCProfilesCatalog source;
    source.m_vecCmykSourceProfiles = {u"FOGRA39_Coated", u"GRACoL"};
    source.m_vecColorMappingGroups = {u"None"};
    target = source;
    EXPECT_TRUE(target.m_vecRgbSourceProfiles.empty());
    EXPECT_EQ(target.m_vecCmykSourceProfiles, (std::vector<std::u16string>{u"FOGRA39_Coated", u"GRACoL"}));
    EXPECT_TRUE(target.m_vecColorBars.empty());
    EXPECT_EQ(target.m_vecColorMappingGroups.size(), 1u);
    EXPECT_EQ(target, source);
    target.m_vecInfoBars.push_back(u"Info");
    EXPECT_NE(target, source);
    EXPECT_EQ(CDataTypeICCProfilesCatalog(source), source);
}

}  // namespace
