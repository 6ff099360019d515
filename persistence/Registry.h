// Settings kept as printer data: the printer-data side of the settings
// exchange. One instance belongs to each thread's first per-thread set.
#pragma once

#include <string>

#include "CString.h"
#include "WinTypes.h"

class CRegistry {
public:
    CRegistry();
    virtual ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    // A text value (REG_SZ, REG_EXPAND_SZ or REG_LINK) of a key under the
    // local machine's HKEY_LOCAL_MACHINE, up to its first NUL. False for a
    // missing key or value, another type or a failed read, with `value`
    // unchanged. Logs nothing.
    static bool GetLocalMachineString(const std::u16string& subKey, const std::u16string& valueName, CString& value);

private:
    HANDLE m_hPrinter = nullptr;  // taken from the thread's spooler information at each exchange
};
