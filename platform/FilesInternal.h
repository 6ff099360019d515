// Shared by the file area's sources: mapping for a platform call (which makes
// sure the root and the drive folder exist, as drives always do on the
// platform) and the platform error of a failed Linux file operation.
#pragma once

#include <string>

#include "WinTypes.h"

namespace host {
namespace files {
namespace detail {

// "" with `error` set when the path is refused (or null).
std::string MapForCall(const char16_t* windowsPath, DWORD& error);
std::string MapForCall(const std::u16string& windowsPath, DWORD& error);
// ENOENT becomes ERROR_PATH_NOT_FOUND when the folder of `linuxPath` is
// missing, else ERROR_FILE_NOT_FOUND.
DWORD ErrorOfErrno(int err, const std::string& linuxPath);
// Makes every missing level of the folder; false, making nothing, while no
// root was given (SetRoot, UseFreshRoot or CADRE_ROOT).
bool MakeAllLevels(const std::string& linuxPath);
bool RootGiven();

void ResetRoot();
void ResetFolders();

}  // namespace detail
}  // namespace files
}  // namespace host
