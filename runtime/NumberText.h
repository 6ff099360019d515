// Numbers as text and back, independent of the process locale.
#pragma once

#include <string>

// Fixed notation with `precision` digits after the point (none and no point
// for precision 0); a negative zero keeps its sign.
std::u16string FormatFixed(const double& value, int precision);

// The decimal value, '-' before a negative one, no grouping.
std::u16string IntToWString(int value);
// The same, left-filled with '0' to at least `width` characters; the fill
// goes in front of the sign (-5 at width 3 is "0-5"), longer values are
// not cut.
std::u16string IntToWString(int value, int width);

// Each unit narrowed to its low byte, then read as the C runtime's atoi
// reads: leading white space, an optional sign, the digits up to the first
// other character; 0 without digits; values beyond the 32-bit range are
// clamped to its limits.
int WideToInt(const std::u16string& text);

// Reads one int as a stream extraction does (white space skipped, optional
// sign, digits, anything after ignored). `value` is written only when a
// number within the 32-bit range was read.
bool TryParseInt(const std::string& text, int& value);
