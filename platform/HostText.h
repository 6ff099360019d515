// Text helpers of the host layer itself (not platform calls, so they count
// no calls and set no last error): UTF-16 <-> UTF-8, strict or with the
// system's replacement character (the code-page conversions use them too),
// and comparison without case.
#pragma once

#include <string>
#include <string_view>

namespace host {
namespace text {

// False (out unspecified) when the text holds a lone surrogate.
bool ToUtf8(std::u16string_view in, std::string& out);
// Lossy form: a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view in);
// False (out unspecified) when the text holds an ill-formed sequence.
bool FromUtf8(std::string_view in, std::u16string& out);
// Lossy form: every maximal ill-formed subsequence becomes one U+FFFD.
std::u16string FromUtf8(std::string_view in);

std::u16string Lower(std::u16string_view in);
std::u16string Upper(std::u16string_view in);
bool EqualNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace text
}  // namespace host
