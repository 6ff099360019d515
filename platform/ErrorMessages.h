// Message texts: the system's texts of error codes and the message tables of
// resource modules, formatted as FormatMessageW does.
#pragma once

#include <cstdarg>
#include <string>

#include "LocalMemory.h"
#include "WinTypes.h"

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100u
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200u
#define FORMAT_MESSAGE_FROM_STRING 0x00000400u
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800u
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000u
#define FORMAT_MESSAGE_MAX_WIDTH_MASK 0x000000FFu

#ifndef MAKELANGID
#define LANG_NEUTRAL 0x00
#define LANG_ENGLISH 0x09
#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_SYS_DEFAULT 0x02
#define MAKELANGID(p, s) ((static_cast<WORD>(s) << 10) | static_cast<WORD>(p))
#endif

// The message comes from the system table (FROM_SYSTEM), the message table of
// the module `source` (FROM_HMODULE; with FROM_SYSTEM too, the system table
// is the fallback) or the text `source` (FROM_STRING). The language is not
// used (every text exists in one language).
//
// Inserts: with IGNORE_INSERTS "%1" and the others are copied as they stand.
// Otherwise only FORMAT_MESSAGE_ARGUMENT_ARRAY is supported: `arguments` is
// then really a `const DWORD_PTR*` array; "%n" and "%n!s!" take a wide text
// pointer, "%n!d!", "%n!u!", "%n!x!", "%n!X!" a number. A message with
// inserts but no argument array fails with ERROR_INVALID_PARAMETER. Escapes
// "%%", "%n" (CR LF), "%r", "%t", "%0" (ends the text), "%." and "%!" are
// always applied unless IGNORE_INSERTS is given.
//
// With ALLOCATE_BUFFER, `buffer` is really an LPWSTR* that receives a LocalAlloc
// block (release it with LocalFree) and `size` is the least number of
// characters to allocate. Otherwise `size` is the buffer's characters; a too
// small buffer gives 0 and ERROR_INSUFFICIENT_BUFFER.
// Returns the characters stored without the NUL; 0 on failure: an unknown
// system code or message id gives ERROR_MR_MID_NOT_FOUND, a module that is not
// a resource module ERROR_RESOURCE_TYPE_NOT_FOUND.
DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPWSTR buffer,
                     DWORD size, va_list* arguments);

namespace host {
namespace messages {

// The system's text of an error code (with its closing CR LF); false when the
// machine knows no text for it.
bool SystemMessage(DWORD code, std::u16string& text);
// Adds or replaces a system text (reset removes what was added).
void SetSystemMessage(DWORD code, const std::u16string& text);

void Reset();

}  // namespace messages
}  // namespace host
