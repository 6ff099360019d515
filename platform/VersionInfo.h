// Version resources of module files. A file's version block comes from, in
// this order: a block registered for its Windows path (SetVersionInfo; for
// files that are not resource files, such as the process image or a shared
// object), or the VERSION records of a resource file at that path.
//
// The block GetFileVersionInfoW writes is the host's own layout (the
// platform's layout is not needed by callers, who only go through
// VerQueryValueW): "CVB1", its total size, VS_FIXEDFILEINFO, the translation
// and the strings of its table.
#pragma once

#include <string>

#include "ResourceSet.h"
#include "WinTypes.h"

typedef UINT* PUINT;

// The bytes of the file's version block; 0 when the file has none
// (ERROR_RESOURCE_TYPE_NOT_FOUND) or does not exist (ERROR_FILE_NOT_FOUND).
// `handle` (may be null) receives 0.
DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle);
// Copies the block; `length` smaller than the block: ERROR_INSUFFICIENT_BUFFER.
BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD handle, DWORD length, LPVOID data);
// "\" gives the VS_FIXEDFILEINFO (length 52 bytes); "\VarFileInfo\Translation"
// the translation as one DWORD (language low word, code page high word;
// length 4 bytes); "\StringFileInfo\<llllcccc>\<key>" the string (length in
// characters with the NUL). Keys and the hexadecimal part compare without
// case. Not found or a damaged block: FALSE.
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length);

namespace host {
namespace resources {

// The version block of a file that is not a resource file (or that does not
// exist on disk), by Windows path (compared without case).
void SetVersionInfo(const std::u16string& windowsPath, const VersionInfo& info);
void RemoveVersionInfo(const std::u16string& windowsPath);

}  // namespace resources
}  // namespace host
