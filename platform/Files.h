// The file system of the simulated machine. Program logic works with Windows
// paths ("C:\logs\x.txt", "\\server\share\x"); only this area turns them into
// Linux paths, under one root folder:
//   "C:\a\b"           -> <root>/c/a/b          (drive letter lower-cased)
//   "\\server\share\x" -> <root>/unc/server/share/x
// Both "\" and "/" separate components. Each component is matched without
// case against what exists on disk (Windows names are case-insensitive) and
// kept as given when nothing matches. No Windows path can reach outside the
// root: relative paths, ".." above the drive or share, control characters
// and the characters Windows forbids in names are refused.
#pragma once

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>

#include "WinTypes.h"

#ifndef HRESULT_FROM_WIN32
#define HRESULT_FROM_WIN32(e) \
    (static_cast<HRESULT>(e) <= 0 ? static_cast<HRESULT>(e) \
                                  : static_cast<HRESULT>((static_cast<DWORD>(e) & 0x0000FFFFu) | 0x80070000u))
#endif

#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_SYSTEM 0x00000004u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u

#define CSIDL_PERSONAL 0x0005
#define CSIDL_APPDATA 0x001A
#define CSIDL_LOCAL_APPDATA 0x001C
#define CSIDL_COMMON_APPDATA 0x0023
#define CSIDL_FLAG_CREATE 0x8000
#define CSIDL_FLAG_MASK 0xFF00
#define SHGFP_TYPE_CURRENT 0u
#define SHGFP_TYPE_DEFAULT 1u

// One level only: the parent must exist (ERROR_PATH_NOT_FOUND); an existing
// file or folder of that name gives ERROR_ALREADY_EXISTS.
BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES securityAttributes);
// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_NORMAL for a plain
// file (FILE_ATTRIBUTE_READONLY when it cannot be written); a missing entry
// gives INVALID_FILE_ATTRIBUTES with ERROR_FILE_NOT_FOUND, or
// ERROR_PATH_NOT_FOUND when its folder is missing.
DWORD GetFileAttributesW(LPCWSTR fileName);
// Files only: a folder gives ERROR_ACCESS_DENIED.
BOOL DeleteFileW(LPCWSTR fileName);
// Removes an empty folder (ERROR_DIR_NOT_EMPTY otherwise).
BOOL RemoveDirectoryW(LPCWSTR pathName);
// With failIfExists an existing target gives ERROR_FILE_EXISTS.
BOOL CopyFileW(LPCWSTR existingFileName, LPCWSTR newFileName, BOOL failIfExists);
// Renames a file or folder; an existing target gives ERROR_ALREADY_EXISTS.
BOOL MoveFileW(LPCWSTR existingFileName, LPCWSTR newFileName);

// The folders of the user's shell (CSIDL_PERSONAL and the others above). The
// path (MAX_PATH characters) receives the Windows path of the folder.
// CSIDL_FLAG_CREATE creates the folder (with its parents) when missing;
// without it a missing folder gives E_FAIL. An unknown CSIDL gives
// E_INVALIDARG. A forced failure of "SHGetFolderPathW" gives
// HRESULT_FROM_WIN32 of the forced error.
HRESULT SHGetFolderPathW(HWND owner, int csidl, HANDLE token, DWORD flags, LPWSTR path);

namespace host {
namespace files {

// The Linux folder under which every Windows path lives. Default: $CADRE_ROOT
// when set, else a folder named for the process under /tmp, which is never
// made: until a root is given (SetRoot, UseFreshRoot or $CADRE_ROOT) no
// folder is created, so files cannot be written either. Reset restores the
// default (the files stay where they are).
void SetRoot(const std::string& linuxDir);
std::string Root();
// Makes a new empty folder under /tmp, makes it the root and returns it
// (tests use one per case; removing it afterwards is the caller's job).
std::string UseFreshRoot();

// The Linux path of a Windows path. On refusal: "" with *ok false and
// *error ERROR_INVALID_NAME (syntax: relative, control characters, forbidden
// characters, bad encoding) or ERROR_PATH_NOT_FOUND ("..": above the drive or
// share). `ok` and `error` may be null.
std::string ToHostPath(const std::u16string& windowsPath, bool* ok, DWORD* error = nullptr);
// The Windows path of a Linux path under the root ("" when it is outside the
// root or not made of drive or UNC folders).
std::u16string ToWindowsPath(const std::string& linuxPath);

// The documents folder SHGetFolderPathW(CSIDL_PERSONAL) reports. Default
// "C:\Users\User\Documents". SetFolder sets it for any CSIDL.
void SetDocumentsFolder(const std::u16string& windowsPath);
std::u16string DocumentsFolder();
void SetFolder(int csidl, const std::u16string& windowsPath);
// Every later SHGetFolderPathW answers `hr` (S_OK ends the forced failure).
void SetFolderFailure(HRESULT hr);

// Set-up helpers (not counted as platform calls; they set no last error).
bool MakeDirectories(const std::u16string& windowsPath);  // all levels
bool Exists(const std::u16string& windowsPath);
bool IsDirectory(const std::u16string& windowsPath);

// Streams over Windows paths, for code that reads and writes whole files.
// `mode` is an fopen mode ("rb", "wb", "a", ...). Failure: null with the last
// error set (ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED,
// or the mapping's error).
FILE* OpenFile(const std::u16string& windowsPath, const char* mode);
// Opens `stream` on the mapped path; false (and the last error set) when the
// path is refused or the file does not open.
bool OpenStream(std::fstream& stream, const std::u16string& windowsPath, std::ios::openmode mode);
bool OpenStream(std::ifstream& stream, const std::u16string& windowsPath,
                std::ios::openmode mode = std::ios::in | std::ios::binary);
bool OpenStream(std::ofstream& stream, const std::u16string& windowsPath,
                std::ios::openmode mode = std::ios::out | std::ios::binary | std::ios::trunc);
// The whole file as bytes; false (bytes cleared) when it cannot be read.
bool ReadWholeFile(const std::u16string& windowsPath, std::string& bytes);
// At most `count` bytes from the start of the file (fewer in a shorter file);
// false (bytes cleared) when it cannot be read.
bool ReadFileHead(const std::u16string& windowsPath, size_t count, std::string& bytes);
// Replaces the file with `bytes` (its folder must exist).
bool WriteWholeFile(const std::u16string& windowsPath, const std::string& bytes);
// Writes to a stream opened by OpenStream; false (last error set) when the
// write fails.
bool WriteStream(std::ostream& stream, const char* bytes, std::size_t size);
// Failure injection (SimMachine.h) names opens "CreateFileW" (OpenFile,
// OpenStream and the whole-file functions), reads "ReadFile"
// (ReadWholeFile) and writes "WriteFile" (WriteWholeFile, WriteStream).

void Reset();

}  // namespace files
}  // namespace host
