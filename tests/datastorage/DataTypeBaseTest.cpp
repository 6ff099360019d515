#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "DataTypeBase.h"
#include "MediaValueTypes.h"

namespace {

TEST(FixedText, CutsAtNMinusOneUnitsAndKeepsTheTerminator) {
    struct Case {
        std::u16string source;
        std::u16string stored;
    };
    const Case cases[] = {
        {u"", u""},
        {u"abcd", u"abcd"},
        {u"abcde", u"abcd"},          // N-1 = 4 units
        {u"abcdefghij", u"abcd"},
        {std::u16string(u"ab\0cd", 5), u"ab"},  // stops at an embedded terminator
    };
    for (const Case& c : cases) {
        FixedText<5> text;
        text.SetAt(4, u'x');
        text.Set(c.source);
        EXPECT_EQ(text.Get(), c.stored);
        EXPECT_EQ(text.At(4), 0) << "last unit always zero";
        for (std::size_t i = c.stored.size(); i < 5; ++i) EXPECT_EQ(text.At(i), 0) << "zero-filled";
    }
}

TEST(FixedText, AssignNeverReadsPastAnUnterminatedSource) {
    // A source array as it may come from a stored record: no terminator.
    FixedText<4> source;
    for (std::size_t i = 0; i < 4; ++i) source.SetAt(i, u'a' + i);
    FixedText<8> wide;
    wide.Assign(source);
    EXPECT_EQ(wide.Get(), u"abcd");
    FixedText<3> narrow;
    narrow.Assign(source);
    EXPECT_EQ(narrow.Get(), u"ab");
    // Copying an unterminated array onto itself cuts it.
    FixedText<4> same = source;
    EXPECT_EQ(same.Get(), u"abc");
}

TEST(FixedText, AssignFirstUnitsLeavesTheUnitsAfterCount) {
    FixedText<6> source;
    source.Set(u"abcdefg");  // "abcde"
    FixedText<6> target;
    target.Set(u"zzzzz");
    target.AssignFirstUnits(source, 3);
    EXPECT_EQ(target.Get(), u"abczz");
    FixedText<6> shortSource;
    shortSource.Set(u"q");
    target.AssignFirstUnits(shortSource, 3);
    EXPECT_EQ(target.At(0), u'q');
    EXPECT_EQ(target.At(1), 0);
    EXPECT_EQ(target.At(2), 0);
    EXPECT_EQ(target.At(3), u'z');

    // From a shorter array: past its units the copy reads as ended.
    FixedText<3> small;
    small.Set(u"ab");
    target.Set(u"zzzzz");
    target.AssignFirstUnits(small, 4);
    EXPECT_EQ(target.At(1), u'b');
    EXPECT_EQ(target.At(2), 0);
    EXPECT_EQ(target.At(3), 0);
    EXPECT_EQ(target.At(4), u'z');

    // Onto itself: the units after its first zero, up to the count, become zero.
    FixedText<6> self;
    const char16_t units[6] = {u'a', u'b', 0, u'x', u'y', 0};
    std::copy(units, units + 6, self.units);
    self.AssignFirstUnits(self, 4);
    const char16_t expected[6] = {u'a', u'b', 0, 0, u'y', 0};
    EXPECT_TRUE(std::equal(expected, expected + 6, self.units));
}

TEST(AssignmentRules, RangeOrComparesUnsignedFieldsUnsigned) {
    EXPECT_EQ(rules::RangeOr(uint32_t(2), 0, 2, 1), 2u);
    EXPECT_EQ(rules::RangeOr(uint32_t(3), 0, 2, 1), 1u);
    EXPECT_EQ(rules::RangeOr(static_cast<uint32_t>(-1), 0, 2, 1), 1u);
    EXPECT_EQ(rules::RangeOr(int32_t(-1), -1, 6, 0), -1);
    EXPECT_EQ(rules::RangeOr(int32_t(-2), -1, 6, 0), 0);
    EXPECT_EQ(rules::AllowedOr(int32_t(6), {0, 1, 7}, 0), 0);
    EXPECT_EQ(rules::AllowedOr(int32_t(7), {0, 1, 7}, 0), 7);
    EXPECT_EQ(rules::NonZeroToOne(uint8_t(9)), 1);
    EXPECT_EQ(rules::NonZeroToOne(uint8_t(0)), 0);
}

TEST(AssignmentRules, HeaderIsNeverCopiedButTheCopyConstructorTakesIt) {
    CDataTypeMediaSizePolicy source;
    source.m_uValidFlag = 1;
    source.m_uThirdWord = 7;  // a damaged header
    source.m_eMediaSizePolicy = 9;
    CDataTypeMediaSizePolicy target;
    target = source;
    EXPECT_EQ(+target.m_uValidFlag, 0u);
    EXPECT_EQ(+target.m_uThirdWord, 2u);
    EXPECT_EQ(+target.m_eMediaSizePolicy, 1u) << "out of range: the fixed value";

    const CDataTypeMediaSizePolicy copy(source);
    EXPECT_EQ(+copy.m_uValidFlag, 1u) << "a copy is the source's header";
    EXPECT_EQ(+copy.m_eMediaSizePolicy, 1u) << "and its payload through the rule";
}

}  // namespace
