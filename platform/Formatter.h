// Type-safe formatting in the printf dialect of the Windows wide C runtime:
// in a wide format "%s" takes wide text, "%hs" and "%S" narrow text; "%d",
// "%u", "%x" and their kin read 32-bit values unless "ll" or "I64" widens
// them. Arguments are carried with their types, so a mismatch (text for
// "%d", a number for "%s", too few arguments, an unknown conversion) makes
// the call fail instead of reading garbage. Floating-point output does not
// depend on the process locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class CString;

namespace fmtw {

struct Arg {
    enum Kind { Signed, Unsigned, Double, Wide, Narrow, Pointer, Char };
    Kind kind = Signed;
    int64_t s = 0;
    uint64_t u = 0;
    double d = 0.0;
    std::u16string_view w;
    std::string_view n;
    const void* p = nullptr;
    bool nullText = false;  // a null text pointer prints "(null)"
};

Arg MakeArg(const CString& v);
inline Arg MakeArg(const std::u16string& v) { Arg a; a.kind = Arg::Wide; a.w = v; return a; }
inline Arg MakeArg(std::u16string_view v) { Arg a; a.kind = Arg::Wide; a.w = v; return a; }
inline Arg MakeArg(const char16_t* v) {
    Arg a; a.kind = Arg::Wide;
    if (v) a.w = std::u16string_view(v); else a.nullText = true;
    return a;
}
inline Arg MakeArg(char16_t* v) { return MakeArg(static_cast<const char16_t*>(v)); }
inline Arg MakeArg(const std::string& v) { Arg a; a.kind = Arg::Narrow; a.n = v; return a; }
inline Arg MakeArg(std::string_view v) { Arg a; a.kind = Arg::Narrow; a.n = v; return a; }
inline Arg MakeArg(const char* v) {
    Arg a; a.kind = Arg::Narrow;
    if (v) a.n = std::string_view(v); else a.nullText = true;
    return a;
}
inline Arg MakeArg(char* v) { return MakeArg(static_cast<const char*>(v)); }
inline Arg MakeArg(char16_t v) { Arg a; a.kind = Arg::Char; a.u = v; return a; }
inline Arg MakeArg(char v) { Arg a; a.kind = Arg::Char; a.u = static_cast<unsigned char>(v); return a; }
inline Arg MakeArg(bool v) { Arg a; a.kind = Arg::Signed; a.s = v ? 1 : 0; return a; }
inline Arg MakeArg(double v) { Arg a; a.kind = Arg::Double; a.d = v; return a; }
inline Arg MakeArg(float v) { return MakeArg(static_cast<double>(v)); }
inline Arg MakeArg(long double v) { return MakeArg(static_cast<double>(v)); }
inline Arg MakeArg(std::nullptr_t) { Arg a; a.kind = Arg::Pointer; return a; }

template <class T>
Arg MakeArg(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        return MakeArg(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        Arg a; a.kind = Arg::Signed; a.s = static_cast<int64_t>(v); return a;
    } else if constexpr (std::is_integral_v<T>) {
        Arg a; a.kind = Arg::Unsigned; a.u = static_cast<uint64_t>(v); return a;
    } else if constexpr (std::is_pointer_v<T>) {
        Arg a; a.kind = Arg::Pointer; a.p = static_cast<const void*>(v); return a;
    } else {
        static_assert(sizeof(T) == 0, "type cannot be formatted");
        return Arg{};
    }
}

// Formats `format` with `args` and appends the result to `out`. Returns false
// (and leaves `out` as it was) when the format cannot be applied.
bool FormatInto(std::u16string& out, std::u16string_view format, const Arg* args, size_t count);

template <class... A>
bool Format(std::u16string& out, std::u16string_view format, const A&... a) {
    if constexpr (sizeof...(A) == 0) {
        return FormatInto(out, format, nullptr, 0);
    } else {
        const Arg args[] = {MakeArg(a)...};
        return FormatInto(out, format, args, sizeof...(A));
    }
}

}  // namespace fmtw
