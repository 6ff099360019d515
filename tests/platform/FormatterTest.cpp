#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "CString.h"

namespace {

struct Case {
    const char16_t* format;
    std::u16string expected;
};

std::u16string F(const char16_t* format) {
    std::u16string out;
    EXPECT_TRUE(fmtw::Format(out, format));
    return out;
}

template <class... A>
std::u16string F(const char16_t* format, const A&... a) {
    std::u16string out;
    EXPECT_TRUE(fmtw::Format(out, format, a...)) << std::string(format, format + std::char_traits<char16_t>::length(format));
    return out;
}

TEST(Formatter, WindowsDialectConversions) {
    CString wide(u"wide");
    EXPECT_EQ(F(u"%s|%s|%s", wide, u"lit", std::u16string(u"std")), u"wide|lit|std");
    EXPECT_EQ(F(u"%hs|%S", "narrow", std::string("n2")), u"narrow|n2");
    EXPECT_EQ(F(u"%-6s|", u"ab"), u"ab    |");
    EXPECT_EQ(F(u"%6s|", u"ab"), u"    ab|");
    EXPECT_EQ(F(u"%.2s", u"abcdef"), u"ab");
    EXPECT_EQ(F(u"%04d %d %i", 7, -3, 12), u"0007 -3 12");
    EXPECT_EQ(F(u"%u %x %X %08x", 4000000000u, 255, 255, 0xabcU), u"4000000000 ff FF 00000abc");
    // 32-bit reading unless widened.
    EXPECT_EQ(F(u"%d", 0xFFFFFFFFu), u"-1");
    EXPECT_EQ(F(u"%I64d %lld", static_cast<long long>(1) << 40, -(static_cast<long long>(1) << 40)),
              u"1099511627776 -1099511627776");
    EXPECT_EQ(F(u"%c%c", u'A', 66), u"AB");
    EXPECT_EQ(F(u"100%%"), u"100%");
    EXPECT_EQ(F(u"%*d|%-*d|", 4, 5, 3, 6), u"   5|6  |");
    EXPECT_EQ(F(u"%+d % d %05d", 5, 5, -42), u"+5  5 -0042");
    EXPECT_EQ(F(u"%#x %#o", 255, 8), u"0xff 010");
    EXPECT_EQ(F(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
    EXPECT_EQ(F(u"%.3f %.1f %g", 12.5, 297.0, 0.25), u"12.500 297.0 0.25");
}

TEST(Formatter, FloatingPointIgnoresProcessLocale) {
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    std::string restore = saved ? saved : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(F(u"%.2f", 3.25), u"3.25");
    std::setlocale(LC_NUMERIC, restore.c_str());
}

TEST(Formatter, MismatchesFailAndLeaveOutputUnchanged) {
    std::u16string out = u"keep";
    EXPECT_FALSE(fmtw::Format(out, u"%d", u"text"));
    EXPECT_FALSE(fmtw::Format(out, u"%s", 5));
    EXPECT_FALSE(fmtw::Format(out, u"%d %d", 5));
    EXPECT_FALSE(fmtw::Format(out, u"%n", 5));
    EXPECT_FALSE(fmtw::Format(out, u"%q", 5));
    EXPECT_FALSE(fmtw::Format(out, u"trailing %"));
    EXPECT_FALSE(fmtw::Format(out, u"%d", 1.5));
    EXPECT_EQ(out, u"keep");
    // Extra arguments are ignored, as the C runtime does.
    EXPECT_TRUE(fmtw::Format(out, u"-%d", 1, 2));
    EXPECT_EQ(out, u"keep-1");
}

// Widths and precisions are bounded whether written or passed through "*",
// and floating-point text is never cut.
TEST(Formatter, WidthsAndPrecisionsAreBoundedAndNumbersWhole) {
    const struct {
        const char* name;
        bool (*call)(std::u16string&);
    } refused[] = {
        {"star width", [](std::u16string& o) { return fmtw::Format(o, u"%*d", 1000000000, 5); }},
        {"negative star width", [](std::u16string& o) { return fmtw::Format(o, u"%*d", -1000000000, 5); }},
        {"INT_MIN star width", [](std::u16string& o) { return fmtw::Format(o, u"%*d", std::numeric_limits<int>::min(), 5); }},
        {"star width of text", [](std::u16string& o) { return fmtw::Format(o, u"%*s", 100001, u"x"); }},
        {"star precision", [](std::u16string& o) { return fmtw::Format(o, u"%.*d", 1000000000, 5); }},
        {"star precision of a real", [](std::u16string& o) { return fmtw::Format(o, u"%.*f", 100001, 1.0); }},
        {"written width", [](std::u16string& o) { return fmtw::Format(o, u"%100001d", 5); }},
        {"written precision", [](std::u16string& o) { return fmtw::Format(o, u"%.100001f", 1.0); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        std::u16string out = u"keep";
        EXPECT_NO_THROW(EXPECT_FALSE(c.call(out)));
        EXPECT_EQ(out, u"keep");
    }
    // At the bound and below it everything is written.
    EXPECT_EQ(F(u"%*d", 100000, 5).size(), 100000u);
    EXPECT_EQ(F(u"%*d|", -3, 5), u"5  |");
    EXPECT_EQ(F(u"%.*s|", -1, u"abc"), u"abc|");
    const std::u16string many = F(u"%.600f", 1.0);
    EXPECT_EQ(many.size(), 602u);
    EXPECT_EQ(many.substr(0, 3), u"1.0");
    EXPECT_EQ(many.back(), u'0');
    EXPECT_EQ(F(u"%700.1f|", 2.5).size(), 701u);
    const std::u16string big = F(u"%f", 1e300);
    EXPECT_EQ(big.size(), 308u);  // 301 digits, the point and six decimals
    EXPECT_EQ(big.substr(0, 2), u"10");
}

TEST(CStringTest, MembersTheCodeBaseUses) {
    CString s(u"  Hello World  ");
    s.Trim();
    EXPECT_EQ(s, u"Hello World");
    EXPECT_EQ(s.Find(u'o'), 4);
    EXPECT_EQ(s.Find(u"World"), 6);
    EXPECT_EQ(s.ReverseFind(u'o'), 7);
    EXPECT_EQ(s.Left(5), u"Hello");
    EXPECT_EQ(s.Right(5), u"World");
    EXPECT_EQ(s.Mid(6, 3), u"Wor");
    EXPECT_EQ(s.Mid(60), u"");
    EXPECT_EQ(s.CompareNoCase(u"hello world"), 0);
    CString r(u"a.b.c");
    EXPECT_EQ(r.Replace(u".", u"::"), 2);
    EXPECT_EQ(r, u"a::b::c");
    EXPECT_EQ(r.Remove(u':'), 4);
    CString buf;
    char16_t* p = buf.GetBuffer(10);
    p[0] = u'x';
    p[1] = u'y';
    p[2] = 0;
    buf.ReleaseBuffer();
    EXPECT_EQ(buf, u"xy");
    CString f;
    EXPECT_TRUE(f.Format(u"%-5s|%03d", u"ab", 7));
    EXPECT_EQ(f, u"ab   |007");
    EXPECT_FALSE(f.Format(u"%d", u"x"));
    EXPECT_EQ(f, u"ab   |007");
    CString lower(u"ÀÉÎ ABC");
    EXPECT_EQ(lower.MakeLower(), u"àéî abc");
    CString narrow("caf\xe9");  // windows-1252
    EXPECT_EQ(narrow, u"café");
}

}  // namespace
