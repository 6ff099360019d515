#include "TextEncoding.h"


#include "CodePages.h"

namespace {

// Text of ASCII characters only reads the same in both encodings, one byte
// per unit, so it needs no trip through the converter.
bool IsAscii(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    Utf16ToUtf8(text, out);
    return out;
}

void Utf16ToUtf8(std::u16string_view text, std::string& out) {
    // ASCII text is narrowed unit by unit in the same pass that finds it is
    // ASCII.
    out.resize(text.size());
    char16_t allUnits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        allUnits |= text[i];
        out[i] = static_cast<char>(text[i]);
    }
    if (allUnits < 0x80) return;
    const int units = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        out.clear();
        return;
    }
    out.resize(static_cast<size_t>(needed));
    if (WideCharToMultiByte(CP_UTF8, 0, text.data(), units, out.data(), needed, nullptr, nullptr) <= 0) out.clear();
}

std::u16string Utf8ToUtf16(const std::string& text) {
    if (text.empty()) return std::u16string();
    if (IsAscii(text)) return std::u16string(text.begin(), text.end());
    const int bytes = static_cast<int>(text.size());
    int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
    if (needed <= 0) return std::u16string();
    std::u16string out(static_cast<size_t>(needed), u'\0');
    if (MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, out.data(), needed) <= 0) return std::u16string();
    return out;
}

std::u16string DecodeUtf8(const std::string& text) {
    std::u16string out;
    uint16_t acc = 0;
    int expected = 0;  // continuation bytes still missing; 0: no sequence open
    for (char ch : text) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            if (expected) {
                out += u'?';
                expected = 0;
            }
            out += static_cast<char16_t>(b);
        } else if (b >= 0xC0) {
            // A new lead byte drops an unfinished sequence without a mark.
            if (b <= 0xDF) { acc = b & 0x1F; expected = 1; }
            else if (b <= 0xEF) { acc = b & 0x0F; expected = 2; }
            else if (b <= 0xF7) { acc = b & 0x07; expected = 3; }
            else { out += u'?'; expected = 0; }
        } else if (expected) {
            acc = static_cast<uint16_t>(static_cast<uint16_t>(acc << 6) | (b & 0x3F));
            if (--expected == 0) out += static_cast<char16_t>(acc);
        } else {
            out += u'?';
        }
    }
    if (expected) out += u'?';
    return out;
}

std::string EncodeUtf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c <= 0x7F) {
            out += static_cast<char>(c);
        } else if (c <= 0x7FF) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string CStringToString(const CString& text) {
    const std::u16string wide(text.GetString());  // up to the first NUL
    if (wide.empty()) return std::string();
    const int units = static_cast<int>(wide.size());
    int needed = WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return std::string();
    std::string out(static_cast<size_t>(needed), '\0');
    if (WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), units, out.data(), needed, nullptr, nullptr) <= 0)
        return std::string();
    return out;
}

CString StringToCString(const std::string& text) {
    const std::string narrow(text.c_str());  // up to the first NUL
    if (narrow.empty()) return CString();
    const int bytes = static_cast<int>(narrow.size());
    int needed = MultiByteToWideChar(CP_THREAD_ACP, 0, narrow.data(), bytes, nullptr, 0);
    if (needed <= 0) return CString();
    std::u16string out(static_cast<size_t>(needed), u'\0');
    if (MultiByteToWideChar(CP_THREAD_ACP, 0, narrow.data(), bytes, out.data(), needed) <= 0) return CString();
    return CString(std::move(out));
}

std::u16string CStringToWString(const CString& text) { return std::u16string(text.GetString()); }

CString WStringToCString(const std::u16string& text) { return CString(text.c_str()); }

std::u16string StringToWString(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (char ch : text)
        out += static_cast<char16_t>(static_cast<int16_t>(static_cast<int8_t>(ch)));
    return out;
}

std::string WStringToString(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) out += static_cast<char>(c & 0xFF);
    return out;
}
