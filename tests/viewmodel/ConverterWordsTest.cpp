// The converters' shared rules: numbers, words, text fields, the one-field
// converter builders and the colour/info bar helpers.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ConverterWords.h"
#include "FieldConverters.h"
#include "ViewModelTestSupport.h"

TEST(ConverterNumbers, IntegersAreReadLikeAClassicStream) {
    struct Case {
        std::u16string text;
        int value;
    };
    const Case cases[] = {
        {u"12", 12},        {u"12ab", 12},     {u"ab", 0},         {u"", 0},
        {u" -5", -5},       {u"\t+7", 7},      {u"- 5", 0},        {u"3.9", 3},
        {u"0x10", 0},       {u"-0", 0},        {u"2147483647", INT_MAX},
        {u"99999999999", INT_MAX},             {u"-99999999999", INT_MIN},
        // Each unit is narrowed to its low byte: U+0131 becomes '1'.
        {u"\u0131\u0132", 12},
    };
    for (const Case& c : cases) EXPECT_EQ(IntFromText(c.text), c.value) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(IntToText(-1234567), u"-1234567");
    EXPECT_EQ(IntToText(0), u"0");
    EXPECT_EQ(IntToText(INT_MIN), u"-2147483648");
}

TEST(ConverterNumbers, TenthsTruncateTowardZeroAndScaleBack) {
    EXPECT_EQ(TenthsToText(55), u"5");
    EXPECT_EQ(TenthsToText(-55), u"-5");
    EXPECT_EQ(TenthsToText(-9), u"0");
    EXPECT_EQ(TenthsToText(100), u"10");
    EXPECT_EQ(TenthsFromText(u"-7"), -70);
    EXPECT_EQ(TenthsFromText(u"x"), 0);
    EXPECT_EQ(TenthsFromText(u"999999999"), INT_MAX);
    EXPECT_EQ(TenthsFromText(u"-999999999"), INT_MIN);
}

TEST(ConverterNumbers, RealsTakeOnlyTheWholeTextAsANumber) {
    struct Case {
        std::u16string text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {u"1.5", true, 1.5},   {u"-2", true, -2.0},  {u"+3", true, 3.0},   {u".5", true, 0.5},
        {u"1e3", true, 1000},  {u"2.5E-1", true, 0.25}, {u"0", true, 0.0},
        {u"", false, 0},       {u" 1", false, 0},    {u"1 ", false, 0},    {u"1,5", false, 0},
        {u"1.5mm", false, 0},  {u"abc", false, 0},   {u"1e", false, 0},    {u"--1", false, 0},
        {u"nan", false, 0},    {u"inf", false, 0},   {u"1e999", false, 0}, {u"\u0661", false, 0},
    };
    for (const Case& c : cases) {
        double value = 42.0;
        EXPECT_EQ(RealFromText(c.text, value), c.ok) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(value, c.ok ? c.value : 42.0) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(ConverterWordMap, WordsAreMatchedWholeAndExactlyAndTheFirstWordShowsACode) {
    const WordMap words{{u"Z-fold", 8}, {u"Z-fold large sheets only", 8}, {u"None", 0}};
    int code = -1;
    EXPECT_TRUE(words.ToCode(u"Z-fold large sheets only", code));
    EXPECT_EQ(code, 8);
    for (const char16_t* other : {u"none", u"None ", u" None", u"Z-fold large", u""}) {
        code = -1;
        EXPECT_FALSE(words.ToCode(other, code));
        EXPECT_EQ(code, -1);
    }
    std::u16string word = u"kept";
    EXPECT_TRUE(words.ToWord(8, word));
    EXPECT_EQ(word, u"Z-fold");
    word = u"kept";
    EXPECT_FALSE(words.ToWord(3, word));
    EXPECT_EQ(word, u"kept");
}

TEST(ConverterBars, AlignmentWordsAndTheirIndexes) {
    struct Case {
        const char16_t* word;
        int index;
    };
    const Case cases[] = {{u"TopAlignment", 2},   {u"LeftAlignment", 0},   {u"CenterAlignment", 1},
                          {u"RightAlignment", 2}, {u"BottomAlignment", 0}};
    for (const Case& c : cases) {
        int index = -1;
        EXPECT_TRUE(BarAlignmentFromText(c.word, index));
        EXPECT_EQ(index, c.index);
    }
    for (const char16_t* unknown : {u"centerAlignment", u"Center", u""}) {
        int index = 7;
        EXPECT_FALSE(BarAlignmentFromText(unknown, index));
        EXPECT_EQ(index, 7);
    }
}

TEST(ConverterBars, AlignmentTextByPositionAndAlignment) {
    const std::u16string expected[4][3] = {
        {u"LeftAlignment", u"CenterAlignment", u"RightAlignment"},
        {u"LeftAlignment", u"CenterAlignment", u"RightAlignment"},
        {u"BottomAlignment", u"CenterAlignment", u"TopAlignment"},
        {u"BottomAlignment", u"CenterAlignment", u"TopAlignment"},
    };
    for (int position = 0; position < 4; ++position) {
        for (int alignment = 0; alignment < 3; ++alignment) {
            EXPECT_EQ(BarAlignmentToText(position, alignment), expected[position][alignment]);
        }
    }
    EXPECT_EQ(BarAlignmentToText(4, 0), u"");
    EXPECT_EQ(BarAlignmentToText(0, 3), u"");
    EXPECT_EQ(BarAlignmentToText(-1, 0), u"");
}

class ConverterStoreTest : public ViewModelTest {
protected:
    void SetOrientation(uint32_t orientation) {
        CDataTypeOrientation value;
        Store().GetData(ItemId::Orientation, value);
        value.m_eOrientation = orientation;
        ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::Orientation, value));
    }
};

TEST_F(ConverterStoreTest, DefaultBarPlacementFollowsTheDocumentOrientation) {
    struct Case {
        uint32_t orientation;
        uint32_t colourPosition, infoPosition;
    };
    for (const Case& c : {Case{0, 2, 3}, Case{1, 0, 1}}) {
        SetOrientation(c.orientation);
        CDataTypeCIBars bars;
        bars.m_eColorBarAlignment = 0;
        bars.m_eInfoBarAlignment = 2;
        DefaultColorBarPlacement(Store(), bars);
        DefaultInfoBarPlacement(Store(), bars);
        EXPECT_EQ(Val(bars.m_eColorBarPosition), c.colourPosition);
        EXPECT_EQ(Val(bars.m_eColorBarAlignment), 1u);
        EXPECT_EQ(Val(bars.m_eInfoBarPosition), c.infoPosition);
        EXPECT_EQ(Val(bars.m_eInfoBarAlignment), 1u);
    }
}

using namespace fieldconv;

namespace {

// A word key over item 7 (binding edge) built from the one-field helpers.
const WordMap kEdgeWords{{u"Long edge", 0}, {u"Short edge", 1}};

}  // namespace

TEST_F(ConverterStoreTest, OneFieldConvertersFollowTheirUnknownWordPolicy) {
    DataModel model(&Store(), DefaultConverterTables());
    const ConverterContext context{model, Store(), "binding edge"};
    const auto edge = [] { return Read<CDataTypeBindingEdge>().m_eBindingEdge; };
    const auto setEdge = [](uint32_t code) {
        CDataTypeBindingEdge value;
        value.m_eBindingEdge = code;
        Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::BindingEdge, value);
    };

    const KeyGetter getter =
        WordGetter<CDataTypeBindingEdge>(kEdgeWords, [](const CDataTypeBindingEdge& v) { return int(v.m_eBindingEdge); });
    std::u16string text;
    EXPECT_FALSE(getter(context, text));  // getters answer false after writing
    EXPECT_EQ(text, u"Long edge");        // the default of a never-set item

    struct Case {
        UnknownWord policy;
        uint32_t after;
        bool wrote;
    };
    for (const Case& c : {Case{UnknownWord::Kept, 1, true}, Case{UnknownWord::Ignored, 1, false},
                          Case{UnknownWord::Fallback, 0, true}}) {
        setEdge(1);
        const KeySetter setter = WordSetter<CDataTypeBindingEdge>(
            kEdgeWords, c.policy, 0, [](CDataTypeBindingEdge& v, int code) { v.m_eBindingEdge = code; });
        EXPECT_TRUE(setter(context, u"Diagonal", CHANGEMODE_COMMIT));
        EXPECT_EQ(edge(), c.after);
        EXPECT_TRUE(setter(context, u"Long edge", CHANGEMODE_COMMIT));
        EXPECT_EQ(edge(), 0u);
    }
    setEdge(7);
    text = u"before";
    getter(context, text);
    EXPECT_EQ(text, u"before");  // a code without a word leaves the text
}

TEST_F(ConverterStoreTest, TextAndIntegerFieldConverters) {
    DataModel model(&Store(), DefaultConverterTables());
    const ConverterContext context{model, Store(), "Label"};
    const KeySetter setLabel = TextFieldSetter(&CDataTypeMultipleQueues::m_strLabel);
    const KeyGetter getLabel = TextFieldGetter(&CDataTypeMultipleQueues::m_strLabel, true);
    std::u16string text = u"x";
    EXPECT_TRUE(getLabel(context, text));  // answers true, even empty
    EXPECT_EQ(text, u"");
    EXPECT_TRUE(setLabel(context, u"abcdefghijklmnopqrstuvwxyz0123", CHANGEMODE_COMMIT));
    getLabel(context, text);
    EXPECT_EQ(text, u"abcdefghijklmnopqrstuvwxy");  // 25 of the field's 26 units

    const KeySetter setCopies = IntFieldSetter(&CDataTypeCopy::m_iCopies);
    const KeyGetter getCopies = IntFieldGetter(&CDataTypeCopy::m_iCopies);
    EXPECT_TRUE(setCopies(context, u"12 copies", CHANGEMODE_COMMIT));
    EXPECT_FALSE(getCopies(context, text));
    EXPECT_EQ(text, u"12");
}
