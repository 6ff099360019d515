// Modules of the simulated machine: real shared objects (loaded with dlopen),
// resource modules (data files of the host's resource format, see
// ResourceSet.h), pseudo-modules that only carry a Windows path, the process
// image and the system's own libraries (such as "winspool.drv").
//
// Where LoadLibraryW looks:
// - a full Windows path (drive or UNC) is mapped through the file area;
// - a bare file name ("winspool.drv", "X.DLL") is first a system library of
//   the machine, then a module already loaded under that file name, then a
//   file in the system folder, then one in the driver folder;
// - any other relative path is not found (ERROR_MOD_NOT_FOUND).
// Loading the same module again returns the same handle with one more
// reference; FreeLibrary drops one and unloads at the last.
//
// All functions may be called from any thread at once, for the same module
// too: a thread that loads a module another thread is opening or closing
// waits until that is done; a module's record lasts until its dlclose has
// returned, and a handle whose module was unloaded answers
// ERROR_INVALID_HANDLE (it is never given to another module).
#pragma once

#include <string>

#include "WinTypes.h"

// A function of any type, as GetProcAddress answers it. Declared without a
// result type so that the cast to the real function type compiles cleanly.
typedef void (*FARPROC)();

// Missing file: ERROR_MOD_NOT_FOUND; a file that is neither a resource file
// nor a loadable shared object: ERROR_BAD_EXE_FORMAT.
HMODULE LoadLibraryW(LPCWSTR fileName);
// A null or unknown handle: FALSE with ERROR_INVALID_HANDLE.
BOOL FreeLibrary(HMODULE module);
// Null for a module without the export: ERROR_PROC_NOT_FOUND. Names given by
// ordinal (IS_INTRESOURCE) are not supported (ERROR_PROC_NOT_FOUND).
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// Null name: the process image. Otherwise a loaded module by full Windows path
// or by file name, without case (no reference added); else
// ERROR_MOD_NOT_FOUND.
HMODULE GetModuleHandleW(LPCWSTR moduleName);
// The Windows path the module was loaded under (null: the process image).
// Returns the characters copied without the NUL; when `size` is too small the
// text is truncated to size-1 characters, NUL-terminated, `size` is returned
// and the last error is ERROR_INSUFFICIENT_BUFFER. Unknown handle: 0 with
// ERROR_MOD_NOT_FOUND.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

namespace host {
namespace module {

// The path GetModuleFileNameW(NULL) reports. Default
// "C:\Windows\System32\spoolsv.exe".
void SetProcessImagePath(const std::u16string& windowsPath);
std::u16string ProcessImagePath();
// The handle that stands for the process image (GetModuleHandleW(NULL)).
HMODULE ProcessModule();

// Folders searched for bare file names. Defaults "C:\Windows\System32" and
// "C:\drivers".
void SetSystemFolder(const std::u16string& windowsPath);
std::u16string SystemFolder();
void SetDriverFolder(const std::u16string& windowsPath);
std::u16string DriverFolder();

// A module with this Windows path and no file (tests give code a DLL name
// this way). Registering the same path again (without case) returns the same
// handle. Such a module is never unloaded by FreeLibrary; Reset forgets it.
HMODULE RegisterModule(const std::u16string& windowsPath);

// The module that contains a code or data address: a shared object loaded
// through LoadLibraryW gives its handle; an address of the main program gives
// the process module; a shared object loaded otherwise (a plain dlopen)
// whose file lies under the file root is adopted with the Windows path of
// that file. Anything else: null with ERROR_MOD_NOT_FOUND.
HMODULE ModuleOfAddress(const void* codeAddress);

// A system library of the machine: LoadLibraryW of its bare name (or of the
// name in the system folder) gives a pseudo-module whose GetProcAddress
// answers the functions added here. Definitions survive Reset.
void DefineSystemLibrary(const std::u16string& fileName);
void DefineSystemExport(const std::u16string& fileName, const std::string& procName, FARPROC proc);
// An export that is looked up by name only while `present` says so.
void SetSystemExportPresent(const std::u16string& fileName, const std::string& procName, bool present);

// The module MFC's resource handle starts from (AfxGetResourceHandle before
// any AfxSetResourceHandle), usually the library itself.
void SetMainResourceModule(HMODULE module);
HMODULE MainResourceModule();

// Whether a handle names a loaded or registered module.
bool IsKnownModule(HMODULE module);
// Number of references LoadLibraryW holds on a module (0 when unknown).
int ReferenceCount(HMODULE module);

// Forgets pseudo-modules and resource modules and restores the defaults.
// Shared objects that are still loaded stay loaded and known: their code may
// be running.
void Reset();

}  // namespace module
}  // namespace host
