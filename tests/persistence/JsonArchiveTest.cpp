#include <gtest/gtest.h>

#include <json/json.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "JsonArchive.h"
#include "LogCapture.h"
#include "SerializedObject.h"

namespace {

struct Leaf {
    std::u16string name;
    int32_t number = 0;
    void Serialize(JsonArchive& ar) {
        ar.Serialize("name", name);
        ar.Serialize("number", number);
    }
    bool operator==(const Leaf& o) const { return name == o.name && number == o.number; }
};

struct Silent {
    void Serialize(JsonArchive&) {}
};

enum class Shade { Light = 1, Dark = 7 };

class Everything final : public ISerializedObject {
public:
    std::string narrow;
    std::u16string wide;
    int32_t i32 = 0;
    int16_t i16 = 0;
    bool flag = false;
    Shade shade = Shade::Light;
    std::vector<std::u16string> texts;
    std::vector<int32_t> numbers;
    std::map<std::string, std::u16string> map;
    Leaf leaf;
    Silent silent;
    std::vector<Leaf> leaves;
    std::vector<std::pair<std::u16string, Leaf>> pairs;

    void Serialize(JsonArchive& ar) override {
        ar.Serialize("narrow", narrow);
        ar.Serialize("wide", wide);
        ar.Serialize("i32", i32);
        ar.Serialize("i16", i16);
        ar.Serialize("flag", flag);
        ar.Serialize("shade", shade);
        ar.Serialize("texts", texts);
        ar.Serialize("numbers", numbers);
        ar.Serialize("map", map);
        ar.Serialize("leaf", leaf);
        ar.Serialize(std::u16string(u"silent"), silent);
        ar.Serialize("leaves", leaves);
        ar.Serialize("pairs", pairs);
    }
};

Everything Filled() {
    Everything e;
    e.narrow = "plain";
    e.wide = u"Größe € 日本";
    e.i32 = -123456;
    e.i16 = -2;
    e.flag = true;
    e.shade = Shade::Dark;
    e.texts = {u"a", u"ü"};
    e.numbers = {1, -1};
    e.map = {{"k1", u"v1"}, {"k2", u"ß"}};
    e.leaf = {u"leaf", 5};
    e.leaves = {{u"x", 1}, {u"y", 2}};
    e.pairs = {{u"ключ", {u"p", 3}}};
    return e;
}

Json::Value Parse(const std::string& text) {
    Json::Value root;
    EXPECT_TRUE(jsontext::ParseObject(text, root)) << text;
    return root;
}

TEST(JsonArchive, RoundTripOfEveryMemberKind) {
    Everything source = Filled();
    const std::string text = source.ToJsonText();
    Everything read;
    ASSERT_TRUE(read.FromJsonText(text));
    EXPECT_EQ(read.narrow, source.narrow);
    EXPECT_EQ(read.wide, source.wide);
    EXPECT_EQ(read.i32, source.i32);
    EXPECT_EQ(read.i16, -2);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.shade, Shade::Dark);
    EXPECT_EQ(read.texts, source.texts);
    EXPECT_EQ(read.numbers, source.numbers);
    EXPECT_EQ(read.map, source.map);
    EXPECT_EQ(read.leaf, source.leaf);
    EXPECT_EQ(read.leaves, source.leaves);
    ASSERT_EQ(read.pairs.size(), 1u);
    EXPECT_EQ(read.pairs[0].first, u"ключ");
    EXPECT_EQ(read.pairs[0].second, (Leaf{u"p", 3}));

    const Json::Value root = Parse(text);
    EXPECT_TRUE(root["i16"].isInt());
    EXPECT_EQ(root["i16"].asInt(), -2);
    EXPECT_TRUE(root["flag"].isBool());
    EXPECT_EQ(root["shade"].asInt(), 7);
    EXPECT_TRUE(root["silent"].isNull()) << "a nested object that writes nothing is null";
    EXPECT_EQ(root["pairs"][0].size(), 1u);
}

TEST(JsonArchive, EmptyContainersAreWrittenAsNull) {
    Everything empty;
    const Json::Value root = Parse(empty.ToJsonText());
    for (const char* key : {"texts", "numbers", "map", "leaves", "pairs"}) {
        EXPECT_TRUE(root.isMember(key)) << key;
        EXPECT_TRUE(root[key].isNull()) << key;
    }
}

TEST(JsonArchive, ReadingRules) {
    struct Case {
        const char* what;
        const char* text;
        void (*check)(const Everything&);
    };
    const Case cases[] = {
        {"an empty object gives empty values and empties the containers", "{}",
         [](const Everything& e) {
             EXPECT_EQ(e.narrow, "");
             EXPECT_EQ(e.wide, u"");
             EXPECT_EQ(e.i32, 0);
             EXPECT_FALSE(e.flag);
             EXPECT_TRUE(e.texts.empty());
             EXPECT_TRUE(e.numbers.empty());
             EXPECT_TRUE(e.map.empty());
             EXPECT_TRUE(e.leaves.empty());
             EXPECT_TRUE(e.pairs.empty());
             EXPECT_EQ(e.leaf, Leaf{});
         }},
        {"a 16-bit member keeps the low 16 bits", "{\"i16\":70000}",
         [](const Everything& e) { EXPECT_EQ(e.i16, int16_t(70000 - 65536)); }},
        {"a list member of another kind leaves the list", "{\"texts\":\"x\",\"numbers\":5,\"leaves\":{},\"pairs\":true}",
         [](const Everything& e) {
             EXPECT_EQ(e.texts, Filled().texts);
             EXPECT_EQ(e.numbers, Filled().numbers);
             EXPECT_EQ(e.leaves, Filled().leaves);
             EXPECT_EQ(e.pairs.size(), 1u);
         }},
        {"a pair element with two members yields the last by key",
         "{\"pairs\":[{\"b\":{\"number\":2},\"a\":{\"number\":1}},{}]}",
         [](const Everything& e) {
             ASSERT_EQ(e.pairs.size(), 2u);
             EXPECT_EQ(e.pairs[0].first, u"b");
             EXPECT_EQ(e.pairs[0].second.number, 2);
             EXPECT_EQ(e.pairs[1].first, u"");
         }},
        {"numbers and bools read as text convert", "{\"narrow\":5,\"wide\":true}",
         [](const Everything& e) {
             EXPECT_EQ(e.narrow, "5");
             EXPECT_EQ(e.wide, u"true");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Everything e = Filled();
        ASSERT_TRUE(e.FromJsonText(c.text));
        c.check(e);
    }
}

TEST(JsonArchive, TextThatCannotBeReadIsReportedAndLogged) {
    const std::string deep(1001, '[');
    const std::string cases[] = {"", "not json", "{\"i32\":", "[1]", "7", deep, "{\"i32\":\"seven\"}",
                                 "{\"texts\":[[1]]}", "{\"i32\":4294967296}"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        LogCapture log;
        Everything e = Filled();
        EXPECT_FALSE(e.FromJsonText(text));
        EXPECT_EQ(log.Count(u"ISerializedObject::FromJsonText"), 1);
    }
    // A text that does not parse leaves the object as it was.
    Everything e = Filled();
    EXPECT_FALSE(e.FromJsonText("{broken"));
    EXPECT_EQ(e.wide, Filled().wide);
    EXPECT_EQ(e.texts, Filled().texts);
}

TEST(JsonArchive, StyledTextIsIndentedUtf8EndingWithALineBreak) {
    Everything e;
    e.wide = u"Grün";
    e.leaf = {u"x", 1};
    const std::string text = e.ToJsonText();
    EXPECT_EQ(text.front(), '{');
    EXPECT_EQ(text.substr(text.size() - 2), "}\n");
    EXPECT_NE(text.find("\n   \"flag\" : false,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Gr\xC3\xBCn\""), std::string::npos) << "UTF-8 bytes, no \\u escape";
    EXPECT_EQ(text.find("\\u"), std::string::npos);
    EXPECT_EQ(jsontext::StyledText(Json::Value()), "null\n");
}

TEST(JsonArchive, WideKeySubscriptUsesTheUtf8Key) {
    Json::Value value;
    JsonMember(value, u"schlüssel") = 5;
    EXPECT_EQ(value["schl\xC3\xBCssel"].asInt(), 5);
    const Json::Value& constValue = value;
    EXPECT_EQ(JsonMember(constValue, u"schlüssel").asInt(), 5);
    EXPECT_TRUE(JsonMember(constValue, u"fehlt").isNull());
    EXPECT_FALSE(value.isMember("fehlt")) << "the const form adds nothing";
    JsonArchive archive(false, value);
    EXPECT_TRUE(archive.HasMember(u"schlüssel"));
    EXPECT_FALSE(archive.HasMember("fehlt"));
}

}  // namespace
