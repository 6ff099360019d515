// Conversions between the three string types of the driver: the standard
// wide string (UTF-16), the standard narrow string (UTF-8 or raw bytes) and
// CString. None of them logs or throws; malformed text is converted with
// replacement characters rather than refused.
#pragma once

#include <string>
#include <string_view>

#include "CString.h"

// UTF-16 <-> UTF-8 through the system converter (code page 65001, no flags).
// The whole length is converted, embedded NULs included; malformed input
// gets the system's replacement character. Empty only for empty input or a
// converter failure.
std::string Utf16ToUtf8(const std::u16string& text);
// The same into `out`, whose storage is reused from call to call.
void Utf16ToUtf8(std::u16string_view text, std::string& out);
std::u16string Utf8ToUtf16(const std::string& text);

// The driver's own tolerant UTF-8 decoder: one UTF-16 unit per sequence (a
// four-byte sequence keeps the low 16 bits of its code point), '?' for a
// stray continuation byte, an invalid lead byte or a cut-off sequence.
std::u16string DecodeUtf8(const std::string& text);
// Encodes every UTF-16 unit on its own (surrogates become three bytes each).
std::string EncodeUtf8(const std::u16string& text);

// Through the calling thread's ANSI code page, up to the first NUL.
// Characters the code page lacks become its default character.
std::string CStringToString(const CString& text);
CString StringToCString(const std::string& text);

// Copies up to the first NUL.
std::u16string CStringToWString(const CString& text);
CString WStringToCString(const std::u16string& text);

// One unit per byte, the byte read as a signed 8-bit value (0x80-0xFF give
// U+FF80-U+FFFF); meant for ASCII text.
std::u16string StringToWString(const std::string& text);
// One byte per unit: its low 8 bits.
std::string WStringToString(const std::u16string& text);
