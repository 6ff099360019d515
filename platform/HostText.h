// Text helpers of the host layer itself (not platform calls, so they count
// no calls and set no last error): strict UTF-16 <-> UTF-8 for file names
// and file contents, and comparison without case.
#pragma once

#include <string>
#include <string_view>

namespace host {
namespace text {

// False (out unspecified) when the text holds a lone surrogate.
bool ToUtf8(std::u16string_view in, std::string& out);
// Lossy form: a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view in);
// Ill-formed sequences become U+FFFD.
std::u16string FromUtf8(std::string_view in);

std::u16string Lower(std::u16string_view in);
std::u16string Upper(std::u16string_view in);
bool EqualNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace text
}  // namespace host
