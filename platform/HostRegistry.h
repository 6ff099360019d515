// The registry of the simulated machine: the hives HKEY_LOCAL_MACHINE and
// HKEY_CURRENT_USER, keys and values with the platform's calls and size
// protocols. Key and value names compare without regard to case; value data
// is kept as the raw bytes the caller wrote.
#pragma once

#include <string>
#include <vector>

#include "WinStructs.h"
#include "WinTypes.h"

// Predefined keys (the same sign-extended values as on the platform).
#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(0x80000000u))))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(0x80000001u))))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(0x80000002u))))
#define HKEY_USERS (reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(0x80000003u))))

// Value types.
#define REG_NONE 0u
#define REG_SZ 1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY 3u
#define REG_DWORD 4u
#define REG_DWORD_LITTLE_ENDIAN 4u
#define REG_DWORD_BIG_ENDIAN 5u
#define REG_LINK 6u
#define REG_MULTI_SZ 7u
#define REG_QWORD 11u

// Access rights.
#define DELETE 0x00010000u
#define READ_CONTROL 0x00020000u
#define WRITE_DAC 0x00040000u
#define WRITE_OWNER 0x00080000u
#define SYNCHRONIZE 0x00100000u
#define STANDARD_RIGHTS_READ READ_CONTROL
#define STANDARD_RIGHTS_WRITE READ_CONTROL
#define STANDARD_RIGHTS_REQUIRED 0x000F0000u
#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_ENUMERATE_SUB_KEYS 0x0008u
#define KEY_NOTIFY 0x0010u
#define KEY_CREATE_LINK 0x0020u
#define KEY_WOW64_64KEY 0x0100u
#define KEY_WOW64_32KEY 0x0200u
#define KEY_READ 0x00020019u
#define KEY_WRITE 0x00020006u
#define KEY_EXECUTE KEY_READ
#define KEY_ALL_ACCESS 0x000F003Fu

// RegCreateKeyExW options and dispositions.
#define REG_OPTION_NON_VOLATILE 0x0u
#define REG_OPTION_VOLATILE 0x1u
#define REG_CREATED_NEW_KEY 1u
#define REG_OPENED_EXISTING_KEY 2u

typedef HKEY* PHKEY;

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result);
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                        REGSAM desired, LPSECURITY_ATTRIBUTES attributes, PHKEY result,
                        LPDWORD disposition);
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD dataSize);
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD dataSize);
LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName);
// Deletes a key without subkeys (a key with subkeys gives ERROR_ACCESS_DENIED).
LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey);
// Subkeys are enumerated in name order (without case), values in the order
// they were created. Sizes count characters; the name's size includes the
// NUL on input and excludes it on output.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameSize, LPDWORD reserved,
                      LPWSTR keyClass, LPDWORD classSize, FILETIME* lastWriteTime);
LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameSize,
                      LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
LSTATUS RegCloseKey(HKEY key);
// Only the local machine (null or empty name) is reachable; the result is a
// handle to the named hive (HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER), to be
// closed with RegCloseKey. Another machine gives ERROR_BAD_NETPATH.
LSTATUS RegConnectRegistryW(LPCWSTR machineName, HKEY key, PHKEY result);

namespace host {
namespace registry {

enum class Hive { LocalMachine, CurrentUser };

struct Value {
    std::u16string name;  // as first written
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// Writes a value directly (creating the key path), bypassing access checks.
void SetValue(Hive hive, const std::u16string& keyPath, const std::u16string& name, DWORD type,
              const std::vector<BYTE>& data);
// Conveniences: REG_SZ / REG_EXPAND_SZ / REG_LINK data as UTF-16LE with its
// NUL, and a 4-byte REG_DWORD.
void SetString(Hive hive, const std::u16string& keyPath, const std::u16string& name,
               const std::u16string& text, DWORD type = REG_SZ);
void SetDword(Hive hive, const std::u16string& keyPath, const std::u16string& name, DWORD value);
// Creates a key path without values.
void CreateKey(Hive hive, const std::u16string& keyPath);
// Reads a value directly; false when the key or value is missing.
bool GetValue(Hive hive, const std::u16string& keyPath, const std::u16string& name, Value* out);
bool KeyExists(Hive hive, const std::u16string& keyPath);
// The values of a key in creation order (empty when the key is missing).
std::vector<Value> ListValues(Hive hive, const std::u16string& keyPath);
// The names of a key's direct subkeys in name order.
std::vector<std::u16string> ListSubKeys(Hive hive, const std::u16string& keyPath);

// Makes the key subtree read-only for the process: opening a key in it with
// any write right, creating a key in it, setting or deleting a value or a key
// there fails with ERROR_ACCESS_DENIED. An empty path means the whole hive.
void DenyWrite(Hive hive, const std::u16string& keyPath);
// A process without administrator rights may not write to HKEY_LOCAL_MACHINE
// (the same as DenyWrite on the whole hive). Default: administrator.
void SetAdministrator(bool administrator);

// Number of key handles currently open (predefined keys excluded).
int OpenKeyCount();

// The whole registry as text, one line per key and per value, for debugging.
std::u16string Dump();

// Put the registry back to empty hives, no denials, administrator.
void Reset();

}  // namespace registry
}  // namespace host
