#include "Formatter.h"

#include <clocale>
#include <cstdio>
#include <locale.h>

#include "CString.h"
#include "CodePages.h"

namespace fmtw {

Arg MakeArg(const CString& v) {
    Arg a;
    a.kind = Arg::Wide;
    a.w = std::u16string_view(v.GetString(), static_cast<size_t>(v.GetLength()));
    return a;
}

namespace {

// The largest width or precision a format may ask for, given in the format
// or through "*": beyond it a call would only build a text no log line or
// message can carry.
constexpr int kMaxWidthOrPrecision = 100000;

struct Spec {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = -1;
    int precision = -1;
    enum Len { None, Short, Char8, Long, LongLong, LongDouble, Size } len = None;
    bool narrowText = false;  // "%hs" / "%S"
    char16_t conv = 0;
};

void Pad(std::u16string& out, std::u16string_view body, const Spec& sp, bool numeric) {
    size_t w = sp.width > 0 ? static_cast<size_t>(sp.width) : 0;
    if (body.size() >= w) {
        out.append(body);
        return;
    }
    size_t fill = w - body.size();
    if (sp.left) {
        out.append(body);
        out.append(fill, u' ');
    } else if (sp.zero && numeric) {
        // Zeros go after any sign or radix prefix.
        size_t prefix = 0;
        if (!body.empty() && (body[0] == u'-' || body[0] == u'+' || body[0] == u' ')) prefix = 1;
        if (body.size() >= prefix + 2 && body[prefix] == u'0' &&
            (body[prefix + 1] == u'x' || body[prefix + 1] == u'X'))
            prefix += 2;
        out.append(body.substr(0, prefix));
        out.append(fill, u'0');
        out.append(body.substr(prefix));
    } else {
        out.append(fill, u' ');
        out.append(body);
    }
}

std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

bool ToUnsigned(const Arg& a, uint64_t& v) {
    switch (a.kind) {
        case Arg::Signed: v = static_cast<uint64_t>(a.s); return true;
        case Arg::Unsigned: v = a.u; return true;
        case Arg::Char: v = a.u; return true;
        case Arg::Pointer: v = reinterpret_cast<uintptr_t>(a.p); return true;
        default: return false;
    }
}

bool FormatInteger(std::u16string& out, const Spec& sp, const Arg& a) {
    uint64_t raw;
    if (!ToUnsigned(a, raw)) return false;
    bool isSigned = sp.conv == u'd' || sp.conv == u'i';
    bool wide = sp.len == Spec::LongLong || sp.len == Spec::Size ||
                (a.kind == Arg::Pointer && sp.len == Spec::None && !isSigned);
    bool neg = false;
    uint64_t mag;
    if (isSigned) {
        int64_t v;
        if (sp.len == Spec::Short) v = static_cast<int16_t>(raw);
        else if (sp.len == Spec::Char8) v = static_cast<int8_t>(raw);
        else if (wide) v = static_cast<int64_t>(raw);
        else v = static_cast<int32_t>(raw);
        neg = v < 0;
        mag = neg ? (~static_cast<uint64_t>(v) + 1) : static_cast<uint64_t>(v);
    } else {
        if (sp.len == Spec::Short) mag = static_cast<uint16_t>(raw);
        else if (sp.len == Spec::Char8) mag = static_cast<uint8_t>(raw);
        else if (wide) mag = raw;
        else mag = static_cast<uint32_t>(raw);
    }
    unsigned base = 10;
    const char* digits = "0123456789abcdef";
    if (sp.conv == u'x') base = 16;
    else if (sp.conv == u'X') { base = 16; digits = "0123456789ABCDEF"; }
    else if (sp.conv == u'o') base = 8;
    std::string num;
    if (!(mag == 0 && sp.precision == 0)) {
        do {
            num.insert(num.begin(), digits[mag % base]);
            mag /= base;
        } while (mag);
    }
    if (sp.precision > 0 && num.size() < static_cast<size_t>(sp.precision))
        num.insert(0, static_cast<size_t>(sp.precision) - num.size(), '0');
    std::string prefix;
    if (isSigned) {
        if (neg) prefix = "-";
        else if (sp.plus) prefix = "+";
        else if (sp.space) prefix = " ";
    }
    if (sp.alt && raw != 0) {
        if (sp.conv == u'x') prefix += "0x";
        else if (sp.conv == u'X') prefix += "0X";
        else if (sp.conv == u'o' && (num.empty() || num[0] != '0')) prefix += "0";
    }
    Spec padSpec = sp;
    if (sp.precision >= 0) padSpec.zero = false;
    Pad(out, Ascii(prefix + num), padSpec, true);
    return true;
}

// Floating-point text in the classic locale, whatever the process uses.
bool FormatFloating(std::u16string& out, const Spec& sp, const Arg& a) {
    double v;
    if (a.kind == Arg::Double) v = a.d;
    else if (a.kind == Arg::Signed) v = static_cast<double>(a.s);
    else if (a.kind == Arg::Unsigned) v = static_cast<double>(a.u);
    else return false;
    std::string f = "%";
    if (sp.left) f += '-';
    if (sp.plus) f += '+';
    if (sp.space) f += ' ';
    if (sp.alt) f += '#';
    if (sp.zero) f += '0';
    if (sp.width >= 0) f += std::to_string(sp.width);
    if (sp.precision >= 0) f += "." + std::to_string(sp.precision);
    f += static_cast<char>(sp.conv);
    static thread_local locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    locale_t previous = classic ? uselocale(classic) : static_cast<locale_t>(nullptr);
    // Most numbers fit the buffer on the stack; a longer text (a wide field,
    // many digits) is formatted again into a buffer of its own size, so
    // nothing is cut.
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, f.c_str(), v);
    std::string s;
    if (n >= 0 && static_cast<size_t>(n) < sizeof buf) {
        s.assign(buf, static_cast<size_t>(n));
    } else if (n >= 0) {
        s.resize(static_cast<size_t>(n) + 1);
        n = std::snprintf(&s[0], s.size(), f.c_str(), v);
        if (n >= 0) s.resize(static_cast<size_t>(n));
    }
    if (classic) uselocale(previous);
    if (n < 0) return false;
    out += Ascii(s);
    return true;
}

bool FormatText(std::u16string& out, const Spec& sp, const Arg& a) {
    std::u16string text;
    if (a.nullText) {
        text = u"(null)";
    } else if (a.kind == Arg::Wide) {
        text.assign(a.w);
    } else if (a.kind == Arg::Narrow) {
        text = AnsiToWide(a.n);
    } else {
        return false;
    }
    if (sp.precision >= 0 && text.size() > static_cast<size_t>(sp.precision))
        text.resize(static_cast<size_t>(sp.precision));
    Pad(out, text, sp, false);
    return true;
}

bool FormatChar(std::u16string& out, const Spec& sp, const Arg& a) {
    uint64_t v;
    if (a.kind == Arg::Char || a.kind == Arg::Unsigned) v = a.u;
    else if (a.kind == Arg::Signed) v = static_cast<uint64_t>(a.s);
    else return false;
    std::u16string c(1, static_cast<char16_t>(v & 0xFFFF));
    Pad(out, c, sp, false);
    return true;
}

}  // namespace

bool FormatInto(std::u16string& result, std::u16string_view format, const Arg* args, size_t count) {
    std::u16string out;
    size_t next = 0;
    auto take = [&](const Arg*& a) {
        if (next >= count) return false;
        a = &args[next++];
        return true;
    };
    for (size_t i = 0; i < format.size(); ++i) {
        char16_t c = format[i];
        if (c != u'%') {
            out += c;
            continue;
        }
        if (++i >= format.size()) return false;
        if (format[i] == u'%') {
            out += u'%';
            continue;
        }
        Spec sp;
        for (; i < format.size(); ++i) {
            char16_t f = format[i];
            if (f == u'-') sp.left = true;
            else if (f == u'+') sp.plus = true;
            else if (f == u' ') sp.space = true;
            else if (f == u'#') sp.alt = true;
            else if (f == u'0') sp.zero = true;
            else break;
        }
        if (i < format.size() && format[i] == u'*') {
            const Arg* a;
            uint64_t w;
            if (!take(a) || !ToUnsigned(*a, w) || a->kind == Arg::Pointer) return false;
            // A negative width asks for left alignment; its size is bounded
            // as a written one is (INT_MIN has no positive counterpart).
            const int64_t wi = static_cast<int32_t>(w);
            if (wi < -kMaxWidthOrPrecision || wi > kMaxWidthOrPrecision) return false;
            if (wi < 0) sp.left = true;
            sp.width = static_cast<int>(wi < 0 ? -wi : wi);
            ++i;
        } else {
            while (i < format.size() && format[i] >= u'0' && format[i] <= u'9') {
                sp.width = (sp.width < 0 ? 0 : sp.width) * 10 + (format[i] - u'0');
                if (sp.width > kMaxWidthOrPrecision) return false;
                ++i;
            }
        }
        if (i < format.size() && format[i] == u'.') {
            ++i;
            sp.precision = 0;
            if (i < format.size() && format[i] == u'*') {
                const Arg* a;
                uint64_t p;
                if (!take(a) || !ToUnsigned(*a, p) || a->kind == Arg::Pointer) return false;
                // A negative precision counts as none.
                const int pi = static_cast<int32_t>(p);
                if (pi > kMaxWidthOrPrecision) return false;
                sp.precision = pi < 0 ? -1 : pi;
                ++i;
            } else {
                while (i < format.size() && format[i] >= u'0' && format[i] <= u'9') {
                    sp.precision = sp.precision * 10 + (format[i] - u'0');
                    if (sp.precision > kMaxWidthOrPrecision) return false;
                    ++i;
                }
            }
        }
        // Length modifiers.
        if (i < format.size()) {
            char16_t l = format[i];
            if (l == u'h') {
                sp.len = Spec::Short;
                ++i;
                if (i < format.size() && format[i] == u'h') { sp.len = Spec::Char8; ++i; }
                sp.narrowText = true;
            } else if (l == u'l') {
                sp.len = Spec::Long;
                ++i;
                if (i < format.size() && format[i] == u'l') { sp.len = Spec::LongLong; ++i; }
            } else if (l == u'L') {
                sp.len = Spec::LongDouble;
                ++i;
            } else if (l == u'w') {
                ++i;
            } else if (l == u'z' || l == u'j' || l == u't') {
                sp.len = Spec::Size;
                ++i;
            } else if (l == u'I') {
                if (format.substr(i, 3) == u"I64") { sp.len = Spec::LongLong; i += 3; }
                else if (format.substr(i, 3) == u"I32") { sp.len = Spec::Long; i += 3; }
                else { sp.len = Spec::Size; ++i; }
            }
        }
        if (i >= format.size()) return false;
        sp.conv = format[i];
        const Arg* a = nullptr;
        bool ok;
        switch (sp.conv) {
            case u'd': case u'i': case u'u': case u'x': case u'X': case u'o':
                if (sp.len == Spec::Short && sp.narrowText) sp.narrowText = false;
                ok = take(a) && FormatInteger(out, sp, *a);
                break;
            case u'f': case u'F': case u'e': case u'E': case u'g': case u'G': case u'a': case u'A':
                ok = take(a) && FormatFloating(out, sp, *a);
                break;
            case u's': case u'S':
                ok = take(a) && FormatText(out, sp, *a);
                break;
            case u'c': case u'C':
                ok = take(a) && FormatChar(out, sp, *a);
                break;
            case u'p': {
                ok = take(a) && a->kind == Arg::Pointer;
                if (ok) {
                    Spec ps = sp;
                    ps.conv = u'X';
                    ps.len = Spec::LongLong;
                    ps.precision = static_cast<int>(sizeof(void*) * 2);
                    ok = FormatInteger(out, ps, *a);
                }
                break;
            }
            default:
                ok = false;  // "%n" and unknown conversions are refused
        }
        if (!ok) return false;
    }
    result += out;
    return true;
}

}  // namespace fmtw
