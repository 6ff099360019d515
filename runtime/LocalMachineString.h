// Reading one text value of a key under HKEY_LOCAL_MACHINE of this machine.
#pragma once

#include <string>

#include "CString.h"

// Reads the value `valueName` of the key `subKey` under the local machine's
// HKEY_LOCAL_MACHINE. Only text types (REG_SZ, REG_EXPAND_SZ, REG_LINK) are
// taken; `value` receives the text up to its first NUL (never past the
// stored size) and the result is true. A missing key or value, another type
// or a failed read answer false and leave `value` unchanged. Logs nothing.
bool ReadLocalMachineString(const std::u16string& subKey, const std::u16string& valueName, CString& value);
