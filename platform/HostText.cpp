#include "HostText.h"

#include "CString.h"

namespace host {
namespace text {
namespace {

void PutUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Encode(std::u16string_view in, std::string& out, bool strict) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            if (strict) return false;
            c = 0xFFFD;
        }
        PutUtf8(c, out);
    }
    return true;
}

}  // namespace

bool ToUtf8(std::u16string_view in, std::string& out) { return Encode(in, out, true); }

std::string ToUtf8(std::u16string_view in) {
    std::string out;
    Encode(in, out, false);
    return out;
}

namespace {

// Decodes UTF-8; every maximal ill-formed subsequence becomes one U+FFFD, or
// (strict) makes the decoding fail.
bool Decode(std::string_view in, std::u16string& out, bool strict) {
    out.clear();
    out.reserve(in.size());
    size_t i = 0, n = in.size();
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(in[i]);
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        int need = 0;
        char32_t cp = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1; cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2; cp = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3; cp = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            if (strict) return false;
            out += char16_t(0xFFFD);
            ++i;
            continue;
        }
        size_t j = i + 1;
        int got = 0;
        while (got < need && j < n) {
            unsigned char c = static_cast<unsigned char>(in[j]);
            if (c < lo || c > hi) break;
            lo = 0x80;
            hi = 0xBF;
            cp = (cp << 6) | (c & 0x3F);
            ++j;
            ++got;
        }
        if (got < need) {
            if (strict) return false;
            out += char16_t(0xFFFD);
            i = j;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i = j;
    }
    return true;
}

}  // namespace

bool FromUtf8(std::string_view in, std::u16string& out) { return Decode(in, out, true); }

std::u16string FromUtf8(std::string_view in) {
    std::u16string out;
    Decode(in, out, false);
    return out;
}

std::u16string Lower(std::u16string_view in) {
    std::u16string out(in);
    for (auto& c : out) c = WideToLower(c);
    return out;
}

std::u16string Upper(std::u16string_view in) {
    std::u16string out(in);
    for (auto& c : out) c = WideToUpper(c);
    return out;
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (WideToLower(a[i]) != WideToLower(b[i])) return false;
    return true;
}

}  // namespace text
}  // namespace host
