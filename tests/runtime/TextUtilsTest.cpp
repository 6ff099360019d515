#include <gtest/gtest.h>
#include <iconv.h>

#include <climits>
#include <list>
#include <locale>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TextUtils.h"

namespace {

using namespace std::string_literals;

// Reference conversion by the C library, in-process.
std::string Iconv(const char* to, const char* from, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string out(in.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    EXPECT_NE(rc, static_cast<size_t>(-1));
    out.resize(out.size() - dstLeft);
    return out;
}

std::string AsUtf16LeBytes(const std::u16string& s) {
    std::string bytes;
    for (char16_t c : s) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

std::u16string FromUtf16LeBytes(const std::string& bytes) {
    std::u16string s;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        s += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                   (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return s;
}

TEST(TextEncoding, Utf8ConversionsAgreeWithIconvOnValidText) {
    const std::u16string texts[] = {
        u"plain ASCII",
        u"caf\u00E9 \u00FCber \u00DF",
        u"\u20AC 12,50",
        u"\u65E5\u672C\u8A9E\u30C6\u30AD\u30B9\u30C8",
        u"smile \U0001F600 and \U00010348 outside the BMP",
        u"embedded"s + u'\0' + u"NUL"s + u'\0',
        u"\u07FF\u0800\uFFFF\U0010FFFF",
    };
    for (const auto& text : texts) {
        const std::string reference = Iconv("UTF-8", "UTF-16LE", AsUtf16LeBytes(text));
        EXPECT_EQ(Utf16ToUtf8(text), reference);
        EXPECT_EQ(Utf8ToUtf16(reference), FromUtf16LeBytes(Iconv("UTF-16LE", "UTF-8", reference)));
        EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    }
    EXPECT_EQ(Utf16ToUtf8(u""), "");
    EXPECT_EQ(Utf8ToUtf16(""), u"");
}

TEST(TextEncoding, Utf8ConversionsReplaceMalformedInput) {
    const struct {
        std::string utf8;
        std::u16string wide;
    } toWide[] = {
        {"\x80", u"\uFFFD"},
        {"a\xC3\x41", u"a\uFFFDA"},
        {"x\xE2\x82", u"x\uFFFD"},
        {"\xFF\xFE", u"\uFFFD\uFFFD"},
    };
    for (const auto& c : toWide) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.wide) << c.utf8;

    const struct {
        std::u16string wide;
        std::string utf8;
    } toUtf8[] = {
        {u"\xD800"s, "\xEF\xBF\xBD"},
        {u"a\xDC00" u"b"s, "a\xEF\xBF\xBD" "b"},
        {u"\xDE00\xD83D"s, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : toUtf8) EXPECT_EQ(Utf16ToUtf8(c.wide), c.utf8);
}

TEST(TextEncoding, DecodeUtf8Quirks) {
    const struct {
        std::string in;
        std::u16string out;
    } cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xA9", u"\u00E9"},
        {"\xC3\x41", u"?A"},
        {"\x80", u"?"},
        {"\xC3\xC3\xA9", u"\u00E9"},          // the unfinished lead byte is dropped
        {"a\xE2\x82", u"a?"},                 // cut off at the end
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\xF600"},      // low 16 bits of U+1F600
        {"\xF8" "a", u"?a"},
        {"\xC0\x80", u"\0"s},                  // overlong forms pass
        {"\xED\xA0\x80", u"\xD800"},          // so do surrogate values
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
}

TEST(TextEncoding, EncodeUtf8PerUnit) {
    const struct {
        std::u16string in;
        std::string out;
    } cases[] = {
        {u"A", "A"},
        {u"\0"s, "\0"s},
        {u"\u00E9", "\xC3\xA9"},
        {u"\u07FF", "\xDF\xBF"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80"},  // surrogates one by one
    };
    for (const auto& c : cases) EXPECT_EQ(EncodeUtf8(c.in), c.out);
}

TEST(TextEncoding, AnsiAndByteConversions) {
    // windows-1252: e-acute and the euro sign exist, omega does not.
    EXPECT_EQ(CStringToString(CString(u"\u00E9\u20AC")), "\xE9\x80");
    EXPECT_EQ(CStringToString(CString(u"a\u03A9b")), "a?b");
    EXPECT_EQ(CStringToString(CString(u"ab\0cd"s)), "ab");
    EXPECT_EQ(CStringToString(CString()), "");
    EXPECT_EQ(StringToCString("\xE9\x80"), CString(u"\u00E9\u20AC"));
    EXPECT_EQ(StringToCString("ab\0cd"s), CString(u"ab"));

    EXPECT_EQ(CStringToWString(CString(u"x\0y"s)), u"x");
    EXPECT_EQ(WStringToCString(u"x\0y"s), CString(u"x"));
    EXPECT_EQ(WStringToCString(u"x\0y"s).GetLength(), 1);

    EXPECT_EQ(StringToWString("A\x7F\x80\xFF"), u"A\x7F\xFF80\xFFFF");
    EXPECT_EQ(StringToWString("a\0b"s), u"a\0b"s);
    EXPECT_EQ(WStringToString(u"A\u0141\u00FF\0z"s), "AA\xFF\0z"s);
}

TEST(TextSplit, SplitStringCases) {
    const struct {
        std::string text, delimiter;
        bool keepEmpty;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a$b$$c", "$", false, {"a", "b", "c"}},
        {"a$b$$c", "$", true, {"a", "b", "", "c"}},
        {"$a$", "$", false, {"a"}},
        {"$a$", "$", true, {"", "a", ""}},
        {"abc", "$", false, {"abc"}},
        {"abc", "$", true, {"abc"}},
        {"", "$", true, {}},
        {"abc", "", true, {}},
        {"aaa", "aa", true, {"", "a"}},  // occurrences never overlap
        {"aaa", "aa", false, {"a"}},
        {"$", "$", false, {}},
        {"x::y::", "::", true, {"x", "y", ""}},
    };
    for (const auto& c : cases) {
        std::list<std::string> list{"keep"};
        const int n = SplitString(c.text, c.delimiter, list, c.keepEmpty);
        std::vector<std::string> expected{"keep"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(n, static_cast<int>(c.pieces.size())) << c.text << " / " << c.delimiter;
        EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), expected) << c.text << " / " << c.delimiter;

        std::vector<std::string> vec;
        EXPECT_EQ(SplitString(c.text, c.delimiter, vec, c.keepEmpty), n);
        EXPECT_EQ(vec, c.pieces);
    }
}

TEST(TextSplit, SplitLinesCases) {
    const struct {
        std::u16string text;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"a\r\nb\rc\nd", {u"a", u"b", u"c", u"d"}},
        {u"a\n", {u"a", u""}},
        {u"", {u""}},
        {u"a\u2028b", {u"a", u"b"}},
        {u"a\n\nb", {u"a", u"", u"b"}},
        {u"a\n\r\nb", {u"a", u"", u"b"}},
        {u"\r\r\n", {u"", u"", u""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines);
}

TEST(TextSplit, ReplaceAllCases) {
    const struct {
        std::u16string text, from, to, result;
    } cases[] = {
        {u"a(b)", u"(", u"\\(", u"a\\(b)"},
        {u"aaa", u"a", u"aa", u"aaaaaa"},  // inserted text is not searched again
        {u"abcabc", u"bc", u"", u"aa"},
        {u"aaaa", u"aa", u"a", u"aa"},
        {u"none", u"x", u"y", u"none"},
        {u"", u"x", u"y", u""},
        {u"text", u"", u"y", u"text"},  // an empty search text changes nothing
    };
    for (const auto& c : cases) EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.result);
}

TEST(TextSplit, CompareIgnoringCaseCases) {
    const struct {
        std::u16string a, b;
        int sign;
    } cases[] = {
        {u"spoolsv.exe", u"SPOOLSV.EXE", 0},
        {u"AcroRd32.exe", u"acrord32.EXE", 0},
        {u"\u00C9t\u00E9", u"\u00E9T\u00C9", 0},
        {u"a", u"B", -1},
        {u"B", u"a", 1},
        {u"abc", u"ab", 1},
        {u"", u"a", -1},
        {u"a\0x"s, u"A\0y"s, 0},  // compared up to the first NUL
        // Y with diaeresis: its capital lies among the Latin Extended-A
        // pairs but pairs with U+00FF; its neighbours pair with each other.
        {u"\u0178", u"\u00FF", 0},
        {u"\u0178", u"\u0179", -1},
        {u"\u0179", u"\u017A", 0},
        {u"\u0176", u"\u0177", 0},
    };
    for (const auto& c : cases) {
        const int r = CompareIgnoringCase(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
        EXPECT_EQ(CompareNoCase(c.a, c.b), r);
    }
}

// A global locale with a decimal comma and grouping, to show that the
// number texts do not depend on it.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class NumberTextTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct)); }
    void TearDown() override { std::locale::global(m_previous); }
    std::locale m_previous;
};

TEST_F(NumberTextTest, FormatFixedCases) {
    const struct {
        double value;
        int precision;
        std::u16string text;
    } cases[] = {
        {297, 1, u"297.0"},
        {12.5, 3, u"12.500"},
        {3.7, 0, u"4"},
        {1234567.891, 2, u"1234567.89"},
        {-0.0, 1, u"-0.0"},
        {-2.25, 2, u"-2.25"},
        {0.0005, 3, u"0.001"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.precision), c.text) << c.value;
}

TEST_F(NumberTextTest, IntToWStringCases) {
    const struct {
        int value, width;
        std::u16string text;
    } cases[] = {
        {0, -1, u"0"},
        {-42, -1, u"-42"},
        {1234567, -1, u"1234567"},
        {INT_MIN, -1, u"-2147483648"},
        {7, 2, u"07"},
        {123, 2, u"123"},
        {-5, 3, u"0-5"},
        {5, 0, u"5"},
        {0, 4, u"0000"},
    };
    for (const auto& c : cases) {
        const std::u16string text = c.width < 0 ? IntToWString(c.value) : IntToWString(c.value, c.width);
        EXPECT_EQ(text, c.text) << c.value << " width " << c.width;
    }
}

TEST_F(NumberTextTest, WideToIntReadsLikeAtoiAndClamps) {
    const struct {
        std::u16string text;
        int value;
    } cases[] = {
        {u" 42abc", 42},
        {u"abc", 0},
        {u"", 0},
        {u"-17", -17},
        {u"+8", 8},
        {u"\t\n\v\f\r 9", 9},
        {u"- 5", 0},
        {u"1,000", 1},
        {u"2147483647", INT_MAX},
        {u"2147483648", INT_MAX},
        {u"-2147483648", INT_MIN},
        {u"-2147483649", INT_MIN},
        {u"99999999999999999999999", INT_MAX},
        {u"-99999999999999999999999", INT_MIN},
        {u"00000000000000000000012", 12},
        {u"\u0134\u0132", 42},   // narrowed to the low bytes "42"
        {u"1\0" u"2"s, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(WideToInt(c.text), c.value) << WStringToString(c.text);
}

TEST_F(NumberTextTest, TryParseIntCases) {
    const struct {
        std::string text;
        bool ok;
        int value;
    } cases[] = {
        {"42", true, 42},
        {"  -7x", true, -7},
        {"+3", true, 3},
        {"-2147483648", true, INT_MIN},
        {"2147483647", true, INT_MAX},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"1.000", true, 1},
    };
    for (const auto& c : cases) {
        int value = 99;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 99) << c.text;
    }
}

TEST(TextUtils, NeverLog) {
    LogCapture capture;
    std::list<std::string> pieces;
    SplitString("a$b", "$", pieces, false);
    Utf8ToUtf16("\x80");
    WideToInt(u"x");
    EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
