// Resources of modules: custom resources by id and type, string tables, and
// the handles the platform calls pass between them. Only resource modules
// (ResourceSet.h) hold resources; other modules have none.
#pragma once

#include "ResourceSet.h"
#include "WinTypes.h"

struct HRSRC__ { int unused; };
typedef HRSRC__* HRSRC;
typedef HANDLE HGLOBAL;

#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(r) ((reinterpret_cast<ULONG_PTR>(r) >> 16) == 0)

#define RT_CURSOR MAKEINTRESOURCEW(1)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_RCDATA MAKEINTRESOURCEW(10)
#define RT_MESSAGETABLE MAKEINTRESOURCEW(11)
#define RT_VERSION MAKEINTRESOURCEW(16)
#define RT_HTML MAKEINTRESOURCEW(23)

// `name` and `type` are MAKEINTRESOURCEW ids or texts ("#123" is id 123;
// other texts compare without case). Not found: null with
// ERROR_RESOURCE_TYPE_NOT_FOUND or ERROR_RESOURCE_NAME_NOT_FOUND; a module
// without resources: ERROR_RESOURCE_DATA_NOT_FOUND; unknown handle:
// ERROR_INVALID_HANDLE. A null module means the process image, which has no
// resources.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
// The data handle; the bytes stay valid until the module is freed.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
// 0 for an unknown resource (ERROR_INVALID_HANDLE).
DWORD SizeofResource(HMODULE module, HRSRC resource);
// Obsolete on the platform; answers FALSE.
BOOL FreeResource(HGLOBAL data);

// Copies string `id` into `buffer` (truncated to bufferMax-1 characters,
// always NUL-terminated) and returns its length without the NUL. A missing
// or empty string gives 0 (ERROR_RESOURCE_NAME_NOT_FOUND). With bufferMax 0,
// `buffer` receives a read-only pointer to the string (cast to LPWSTR*),
// valid until the module is freed.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);

namespace host {
namespace resources {

// Gives a module (a pseudo-module made with host::module::RegisterModule, or
// any other module) resources without a file. Replaces earlier ones.
bool AttachResources(HMODULE module, const ResourceSet& set);

}  // namespace resources
}  // namespace host
