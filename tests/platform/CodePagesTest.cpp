#include <gtest/gtest.h>

#include "CodePages.h"
#include "LastError.h"

namespace {

std::u16string FromUtf8(const std::string& s) {
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::u16string out(static_cast<size_t>(n), u'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
    return out;
}

std::string ToUtf8(const std::u16string& s) {
    int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
    return out;
}

TEST(CodePages, Utf8MalformedInputGetsReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    } cases[] = {
        {"\xC3\xA9", u"\u00E9"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\x80", u"\uFFFD"},
        {"\xC3\x41", u"\uFFFDA"},
        {"\xE2\x82", u"\uFFFD"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},   // overlong form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.in), c.out);
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
}

TEST(CodePages, StrictFlagsRefuseMalformedInput) {
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "\x80", 1, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

TEST(CodePages, SizeProtocolAndSmallBuffer) {
    char16_t small[2];
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", -1, nullptr, 0), 4);  // with its NUL
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, small, 2), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(CodePages, AnsiPageIsWindows1252WithDefaultCharacter) {
    EXPECT_EQ(AnsiToWide("\x80\xE9\x81"), u"\u20AC\u00E9\u0081");
    BOOL used = FALSE;
    const std::u16string text = u"\u20AC\u4E2D";
    char out[4] = {};
    EXPECT_EQ(WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), 2, out, 4, nullptr, &used), 2);
    EXPECT_EQ(std::string(out, 2), "\x80?");
    EXPECT_TRUE(used);
}

}  // namespace
