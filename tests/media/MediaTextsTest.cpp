// The display text and the JSON text of a medium.
#include <gtest/gtest.h>

#include <json/json.h>

#include "LogCapture.h"
#include "MediaServices.h"
#include "MediaServicesTexts.h"
#include "MediaStoreFixture.h"

using namespace mediatest;

namespace {

const std::map<unsigned, std::u16string> kStrings = {
    {15227, u"Tab"}, {15028, u"Insert"}, {15303, u"Cycle"}, {15304, u"Pre-punched"}};

MediaEntry Medium(const std::u16string& name, int32_t width, int32_t length, int32_t weight) {
    MediaEntry entry;
    entry.SetName(name);
    entry.SetWidth(width);
    entry.SetLength(length);
    entry.SetWeight(weight);
    return entry;
}

class MediaDisplayTextTest : public MediaStoreTest {};

}  // namespace

TEST_F(MediaDisplayTextTest, PartsInOrderJoinedByCommas) {
    UseResourceStrings(kStrings);
    MediaEntry everything(u"Tabs", u"Coated", u"Blue", 2100, 2970, 200, 3, 5, true, true);
    struct Case {
        const char* name;
        MediaEntry entry;
        bool metric;
        std::u16string text;
    };
    const Case cases[] = {
        {"name, size, weight", Medium(u"Plain", 2100, 2970, 80), true, u"Plain, A4, 80 g/m2"},
        {"no name: leading blank", Medium(u"", 2100, 2970, 80), true, u" A4, 80 g/m2"},
        {"every part", everything, true, u"Tabs, A4, Tab, Insert, Cycle (5), 200 g/m2, Coated, Blue, Pre-punched 3"},
        {"size only when both sides are set", Medium(u"Plain", 2100, 0, 0), true, u"Plain"},
        {"cycle of one is not shown", MediaEntry(u"One", u"", u"", 0, 0, 0, 0, 1, false, false), true, u"One"},
        {"empty entry", MediaEntry(), true, u" "},
        {"imperial: 162 g/m2 is bond", Medium(u"Bond", 0, 0, 162), false, u"Bond, 43 lb bond"},
        {"imperial: 163 g/m2 is index", Medium(u"Index", 0, 0, 163), false, u"Index, 90 lb index"},
        {"imperial: light paper", Medium(u"Light", 0, 0, 75), false, u"Light, 20 lb bond"},
        {"imperial sheet named in inches", Medium(u"", 1234, 2345, 0), false, u" Custom 4.86x9.23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string text;
        OnThreadWithLocale(c.metric, [&] { text = MediaDisplayText(c.entry); });
        EXPECT_EQ(text, c.text) << std::string(text.begin(), text.end());
    }
}

TEST_F(MediaDisplayTextTest, WeightBoundaryBetweenBondAndIndex) {
    struct Case {
        int weight;
        std::u16string text;
    };
    const Case cases[] = {
        {1, u"0 lb bond"},       {2, u"1 lb bond"},       {162, u"43 lb bond"},
        {163, u"90 lb index"},   {300, u"166 lb index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        EXPECT_EQ(MediaWeightText(c.weight, false), c.text);
    }
    EXPECT_EQ(MediaWeightText(163, true), u"163 g/m2");
}

TEST_F(MediaDisplayTextTest, AMissingResourceGivesAnEmptyPartAndALogLine) {
    UseResourceStrings({{15303, u"Cycle"}});
    LogCapture log;
    std::u16string text;
    OnThreadWithLocale(true, [&] {
        text = MediaDisplayText(MediaEntry(u"Tabs", u"", u"", 0, 0, 0, 0, 5, true, false));
    });
    EXPECT_EQ(text, u"Tabs, , Cycle (5)");
    EXPECT_EQ(log.Count(mediaservicetexts::kLabelLoadResourceText, u"15227"), 1);
}

TEST(MediaJson, WritesTheEntryMembersAndReadsThemBack) {
    const MediaEntry entry(u"Gr\u00FCn \u20AC", u"Coated", u"Green", 2100, 2970, 120, 4, 5, true, false);
    const std::string text = MediaToJsonText(entry);
    std::string viaOut;
    MediaToJsonText(entry, viaOut);
    EXPECT_EQ(viaOut, text);

    // An independent parse sees the members with their kinds.
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << errors;
    EXPECT_EQ(root["m_strName"].asString(), "Gr\xC3\xBCn \xE2\x82\xAC");
    EXPECT_EQ(root["m_strType"].asString(), "Coated");
    EXPECT_EQ(root["m_strColorName"].asString(), "Green");
    EXPECT_EQ(root["m_iWidth"].asInt(), 2100);
    EXPECT_EQ(root["m_iLength"].asInt(), 2970);
    EXPECT_EQ(root["m_iWeight"].asInt(), 120);
    EXPECT_EQ(root["m_iPunchCount"].asInt(), 4);
    EXPECT_EQ(root["m_iCycleLength"].asInt(), 5);
    EXPECT_TRUE(root["m_bIsTab"].isBool());
    EXPECT_TRUE(root["m_bIsTab"].asBool());
    EXPECT_FALSE(root["m_bIsInsert"].asBool());
    EXPECT_EQ(root.size(), 10u);

    MediaEntry back(u"Old", u"", u"", 1, 1, 1, 1, 1, false, true);
    EXPECT_TRUE(MediaFromJsonText(back, text));
    EXPECT_EQ(back, entry);
}

TEST(MediaJson, MissingMembersReadAsZeroAndBadTextGivesTheEmptyEntry) {
    MediaEntry entry(u"Old", u"T", u"C", 1, 2, 3, 4, 5, true, true);
    EXPECT_TRUE(MediaFromJsonText(entry, "{\"m_strName\": \"Only\", \"m_iWidth\": 10}"));
    EXPECT_EQ(entry, MediaEntry(u"Only", u"", u"", 10, 0, 0, 0, 0, false, false));

    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{\"m_strName\": "},
        {"not an object", "[1, 2, 3]"},
        {"a member of the wrong kind", "{\"m_iWidth\": \"wide\"}"},
        {"empty text", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        MediaEntry read(u"Old", u"T", u"C", 1, 2, 3, 4, 5, true, true);
        EXPECT_FALSE(MediaFromJsonText(read, c.text));
        EXPECT_TRUE(read.IsEmpty());
        EXPECT_FALSE(log.Entries().empty());
    }
}
