#include "CodePages.h"

#include <vector>

#include "HostText.h"
#include "LastError.h"

namespace {

// windows-1252 bytes 0x80-0x9F; the five unassigned bytes map to the C1
// control with the same value, as the system does.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsAnsiPage(UINT cp) { return cp == CP_ACP || cp == CP_THREAD_ACP || cp == CP_OEMCP || cp == CP_WINDOWS_1252; }

void DecodeAnsi(std::string_view in, std::u16string& out) {
    for (char ch : in) {
        unsigned char b = static_cast<unsigned char>(ch);
        out += (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
    }
}

bool EncodeAnsiChar(char16_t c, char& out) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        out = static_cast<char>(c);
        return true;
    }
    for (int k = 0; k < 32; ++k) {
        if (kCp1252High[k] == c) {
            out = static_cast<char>(0x80 + k);
            return true;
        }
    }
    return false;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int bytes, LPWSTR out, int outChars) {
    if (!text || bytes == 0 || outChars < 0 || (outChars > 0 && !out)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t len = bytes < 0 ? std::char_traits<char>::length(text) + 1 : static_cast<size_t>(bytes);
    std::string_view in(text, len);
    std::u16string result;
    if (codePage == CP_UTF8) {
        if ((flags & MB_ERR_INVALID_CHARS) == 0) {
            result = host::text::FromUtf8(in);
        } else if (!host::text::FromUtf8(in, result)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
    } else if (IsAnsiPage(codePage)) {
        DecodeAnsi(in, result);
    } else {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (outChars == 0) return static_cast<int>(result.size());
    if (result.size() > static_cast<size_t>(outChars)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(result.begin(), result.end(), out);
    return static_cast<int>(result.size());
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int chars, LPSTR out, int outBytes,
                        LPCSTR defaultChar, BOOL* usedDefaultChar) {
    if (!text || chars == 0 || outBytes < 0 || (outBytes > 0 && !out)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t len = chars < 0 ? std::char_traits<char16_t>::length(text) + 1 : static_cast<size_t>(chars);
    std::u16string_view in(text, len);
    std::string result;
    if (usedDefaultChar) *usedDefaultChar = FALSE;
    if (codePage == CP_UTF8) {
        if (defaultChar || usedDefaultChar) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        if ((flags & WC_ERR_INVALID_CHARS) == 0) {
            result = host::text::ToUtf8(in);
        } else if (!host::text::ToUtf8(in, result)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
    } else if (IsAnsiPage(codePage)) {
        char def = defaultChar ? *defaultChar : '?';
        for (char16_t c : in) {
            char b;
            if (!EncodeAnsiChar(c, b)) {
                b = def;
                if (usedDefaultChar) *usedDefaultChar = TRUE;
            }
            result += b;
        }
    } else {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (outBytes == 0) return static_cast<int>(result.size());
    if (result.size() > static_cast<size_t>(outBytes)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(result.begin(), result.end(), out);
    return static_cast<int>(result.size());
}

std::u16string AnsiToWide(std::string_view text) {
    std::u16string out;
    DecodeAnsi(text, out);
    return out;
}

std::string WideToAnsi(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        char b;
        out += EncodeAnsiChar(c, b) ? b : '?';
    }
    return out;
}
