#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorMessages.h"
#include "LastError.h"
#include "LogCapture.h"
#include "SimMachine.h"
#include "Utils.h"

namespace {

using namespace std::string_literals;

std::vector<std::u16string> Texts(const CStringArray& items) {
    std::vector<std::u16string> out;
    for (const auto& item : items) out.push_back(item.Str());
    return out;
}

TEST(CUtils, GetLastErrorTextWithoutLineBreak) {
    host::ResetMachine();
    const size_t blocks = host::memory::LiveLocalBlocks();
    SetLastError(ERROR_FILE_NOT_FOUND);
    const CString text = CUtils::GetLastErrorText();
    EXPECT_EQ(host::memory::LiveLocalBlocks(), blocks);  // the system's buffer is released
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_NE(text, u"Unknown error");
    EXPECT_EQ(text.Find(u'\r'), -1);
    EXPECT_EQ(text.Find(u'\n'), -1);
    // The same text the system gives, cut before its CR LF.
    LPWSTR buffer = nullptr;
    SetLastError(ERROR_FILE_NOT_FOUND);
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr,
                             ERROR_FILE_NOT_FOUND, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    ASSERT_GT(n, 0u);
    std::u16string system(buffer, n);
    LocalFree(buffer);
    EXPECT_EQ(text.Str() + u"\r\n", system);
}

TEST(CUtils, GetLastErrorTextOfUnknownCodeAndOfFormattingFailure) {
    host::ResetMachine();
    SetLastError(0x0BADC0DEu);
    EXPECT_EQ(CUtils::GetLastErrorText(), u"Unknown error");

    host::FailCall("FormatMessageW", ERROR_INVALID_PARAMETER);
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(CUtils::GetLastErrorText(), u"Unknown error");
    host::ResetMachine();
}

TEST(CUtils, ByteTextsRoundTrip) {
    CUtils utils;
    LogCapture capture;
    const BYTE bytes[] = {65, 7};
    const CString text = utils.ByteArrayToString(bytes, 2);
    EXPECT_EQ(text, u"\a065\a007");
    EXPECT_TRUE(capture.Has(u"CUtils::ByteArrayToString", u"strResult: \a065\a007 "));
    EXPECT_EQ(utils.ByteArrayToString(bytes, 0), u"");
    EXPECT_EQ(utils.ByteArrayToString(bytes, -3), u"");

    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"\a065\a007", "A\a"},
        {"x\a255y", "x\xFFy"},
        {"\a300", "\x2C"},          // 300 kept to one byte
        {"\a0AB", "\xBC"},          // only the first digit is checked: (0*10+17)*10+18
        {"\aA65", "\aA65"},         // a non-digit first: copied as it is
        {"ab\a12", "ab\a12"},       // BEL within the last three bytes: plain
        {"\a", "\a"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::vector<BYTE> buffer(c.in.begin(), c.in.end());
        const int n = utils.RemoveEscapeFromByteArray(buffer.data(), static_cast<int>(buffer.size()));
        EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + n), c.out) << c.in;
    }

    // The log counts escapes since the last plain byte.
    capture.Clear();
    std::string mixed = "\a001\a002x\a003";
    std::vector<BYTE> buffer(mixed.begin(), mixed.end());
    EXPECT_EQ(utils.RemoveEscapeFromByteArray(buffer.data(), static_cast<int>(buffer.size())), 4);
    std::vector<std::u16string> lines;
    for (const auto& e : capture.Entries()) lines.push_back(e.message.Str());
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"bpSrc[0]: 1", u"bpSrc[1]: 2", u"bpSrc[0]: 3"}));
}

TEST(CUtils, IsHexStringCases) {
    const struct {
        std::u16string text;
        int answer;
    } cases[] = {
        {u"41-42-43", 1}, {u"41-42", 1},  {u"aB-0f", 1},  {u"41", 0},   {u"41-4G", 0}, {u"41:42", 0},
        {u"41-4", 0},     {u"41-42-", 0}, {u"", 0},       {u"4-142", 0}, {u"-41-42", 0},
    };
    CUtils utils;
    for (const auto& c : cases) {
        EXPECT_EQ(utils.IsHexString(CString(c.text)), c.answer) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(IsHexString(c.text), c.answer == 1);
    }
    LogCapture capture;
    utils.IsHexString(u"41-42");
    EXPECT_TRUE(capture.Has(u"CUtils::IsHexString", u"bIsHexString: 1"));
}

TEST(CUtils, DecodeHexStringCases) {
    const struct {
        std::u16string in;
        int charset;
        std::u16string out;
    } cases[] = {
        {u"48 69", 106, u"Hi"},
        {u"48-69", 3, u"Hi"},
        {u"C3-A9", 106, u"\u00E9"},
        {u"C3-A9", 4, u"\u00C3\u00A9"},  // the ANSI page, byte by byte
        {u"80", 0, u"\u20AC"},
        {u"E2:82:AC", 106, u"\u20AC"},    // any separator
        {u"4x-5", 106, u"\x04\x05"},      // only the leading digits count
        {u"", 106, u""},
    };
    for (const auto& c : cases) {
        CString text(c.in);
        CUtils().DecodeHexString(text, c.charset);
        EXPECT_EQ(text.Str(), c.out);
        std::u16string wide = c.in;
        DecodeHexString(wide, c.charset);
        EXPECT_EQ(wide, c.out);
    }
    LogCapture capture;
    CString text(u"48 69");
    CUtils().DecodeHexString(text, 106);
    EXPECT_EQ(capture.Count(u"CUtils::DecodeHexString"), 2);
    EXPECT_TRUE(capture.Has(u"CUtils::DecodeHexString", u"Converted: 69 to Ascii: 105"));
}

TEST(CUtils, DigitsAndNumbers) {
    CUtils utils;
    EXPECT_TRUE(utils.IsNumeric(u""));
    EXPECT_TRUE(utils.IsNumeric(u"0123"));
    EXPECT_FALSE(utils.IsNumeric(u"12a"));
    EXPECT_FALSE(utils.IsNumeric(u"-1"));
    CString text(u"a1b22");
    EXPECT_EQ(utils.KeepDigits(text), 3);
    EXPECT_EQ(text, u"122");
    LogCapture capture;
    EXPECT_EQ(utils.IntToAscii(-45), u"-45");
    EXPECT_TRUE(capture.Has(u"CUtils::IntToAscii", u"Returned: -45"));
}

TEST(CUtils, WordHelpers) {
    CUtils utils;
    const struct {
        std::u16string text;
        int words;
    } counts[] = {{u"", 1}, {u"a", 1}, {u"a b", 2}, {u"a  b", 2}, {u" a", 2}, {u"a ", 2}, {u"a\t \tb c", 3}};
    for (const auto& c : counts) EXPECT_EQ(utils.GetNrOfWordsInString(CString(c.text)), c.words);

    const struct {
        std::u16string text, lastWord;
    } last[] = {{u"hello", u"hello"}, {u"a b", u"b"}, {u"a ", u""}, {u"x\ty", u"y"}, {u"a b\tc d", u"d"}};
    for (const auto& c : last) {
        CString word(u"old");
        utils.GetLastWordInString(CString(c.text), word);
        EXPECT_EQ(word.Str(), c.lastWord);
    }
    CString word(u"old");
    utils.GetLastWordInString(u"", word);
    EXPECT_EQ(word, u"old");

    CString result(u"old");
    EXPECT_EQ(utils.GetStringAfter(u"Key: \r\n  value\r\nx", u"Key:", result), u"valuex");
    EXPECT_EQ(utils.GetStringAfter(u"abc", u"z", result), u"");
    EXPECT_EQ(utils.GetStringAfter(u" abc", u"", result), u"abc");
    EXPECT_EQ(utils.GetStringAfter(u"k=1 k=2", u"k=", result), u"1 k=2");
}

TEST(CUtils, QuoteHelpers) {
    CUtils utils;
    const struct {
        std::u16string text, result;
    } cases[] = {
        {u"x \"y\"\r\n", u"y"},
        {u"a \"b\" c", u"b\" c"},  // not cut at the second quote
        {u"\"", u""},
        {u"\"\"\" \t\n", u""},
        {u"n=\"v\"  ", u"v"},
    };
    for (const auto& c : cases) {
        CString result(u"old");
        utils.GetStringBetweenQuotes(CString(c.text), result);
        EXPECT_EQ(result.Str(), c.result);
    }
    CString unchanged(u"old");
    utils.GetStringBetweenQuotes(u"no quotes", unchanged);
    EXPECT_EQ(unchanged, u"old");

    LogCapture capture;
    EXPECT_EQ(utils.RemoveQuotes(u"\"a\"b\""), u"ab");
    CString enter(u"a\r\nb\n\rc");
    utils.RemoveEnterFromString(enter);
    EXPECT_EQ(enter, u"abc");
    EXPECT_TRUE(capture.Has(u"CUtils::RemoveQuotes", u"Returned: ab"));
    EXPECT_TRUE(capture.Has(u"CUtils::RemoveEnterFromString", u"Returned: abc"));
}

TEST(CUtils, SplitCases) {
    const struct {
        std::u16string text, separator;
        std::vector<std::u16string> items;
    } cases[] = {
        {u"a,b,", u",", {u"a", u"b", u""}},
        {u"a,,b", u",", {u"a", u"b"}},
        {u",a", u",", {u",a"}},
        {u"abc", u",", {u"abc"}},
        {u"", u",", {}},
        {u",,", u",", {u",,"}},
        {u"a::b::c", u"::", {u"a", u"b", u"c"}},
        {u"a,b", u"", {u"a,b"}},
    };
    CUtils utils;
    for (const auto& c : cases) {
        CStringArray items{CString(u"stale")};
        EXPECT_EQ(utils.Split(CString(c.text), CString(c.separator), items), static_cast<int>(c.items.size()));
        EXPECT_EQ(Texts(items), c.items);
    }
    LogCapture capture;
    CStringArray items;
    utils.Split(u"a,b,", u",", items);
    EXPECT_TRUE(capture.Has(u"CUtils::Split", u"Splitted array has size : 3"));
}

TEST(CUtils, FixQuotesOnSplitCases) {
    const struct {
        std::vector<std::u16string> in;
        std::vector<std::u16string> out;
    } cases[] = {
        {{u"\"a", u"b\"", u"c"}, {u"\"a,b\"", u"c"}},
        {{u"\"a", u"b", u"c\"", u"d"}, {u"\"a,b,c\"", u"d"}},
        {{u"x", u"\"\"", u"y"}, {u"x", u"", u"y"}},
        {{u"\"a\"", u"b"}, {u"\"a\"", u"b"}},
        {{u"\"a", u"b\\\"", u"c"}, {u"\"a", u"b\\\"", u"c"}},  // an escaped quote does not close
        {{u"\"a", u"\"", u"c"}, {u"\"a", u"\"", u"c"}},        // a lone quote opens a new field
        {{u"\"a\r\n", u"b\"\r\n", u"c"}, {u"\"a\r\n,b\"\r\n", u"c"}},  // line breaks kept, join ends at the close
        {{u"a\"", u"b"}, {u"a\"", u"b"}},
        {{}, {}},
    };
    CUtils utils;
    for (const auto& c : cases) {
        CStringArray items;
        for (const auto& s : c.in) items.push_back(CString(s));
        EXPECT_EQ(utils.FixQuotesOnSplit(items, u","), static_cast<int>(c.out.size()));
        EXPECT_EQ(Texts(items), c.out);
    }
    LogCapture capture;
    CStringArray items{CString(u"\"a"), CString(u"b\""), CString(u"c")};
    utils.FixQuotesOnSplit(items, u",");
    EXPECT_EQ(capture.Count(u"CUtils::RemoveEnterFromString"), 3);  // one per item visited
    EXPECT_TRUE(capture.Has(u"CUtils::FixQuotesOnSplit", u"New size : 2"));
}

}  // namespace
