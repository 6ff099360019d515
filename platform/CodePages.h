// Code-page conversions of the simulated system: UTF-8 (65001) with the
// system's replacement behaviour for malformed input, and windows-1252 as
// the ANSI code page of every thread.
#pragma once

#include <string>
#include <string_view>

#include "WinTypes.h"

#define CP_ACP 0u
#define CP_OEMCP 1u
#define CP_THREAD_ACP 3u
#define CP_UTF8 65001u
#define CP_WINDOWS_1252 1252u

#define MB_ERR_INVALID_CHARS 0x00000008u
#define WC_ERR_INVALID_CHARS 0x00000080u
#define WC_NO_BEST_FIT_CHARS 0x00000400u

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int bytes, LPWSTR out, int outChars);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int chars, LPSTR out, int outBytes,
                        LPCSTR defaultChar, BOOL* usedDefaultChar);

// Convenience forms over the ANSI code page, used where narrow text meets
// wide text (formatting "%hs" arguments, narrow literals in CString).
std::u16string AnsiToWide(std::string_view text);
std::string WideToAnsi(std::u16string_view text);
