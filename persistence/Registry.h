// Settings kept as printer data: the printer-data side of the settings
// exchange. One instance belongs to each thread's first per-thread set.
#pragma once

#include "WinTypes.h"

class CRegistry {
public:
    CRegistry();
    virtual ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

private:
    HANDLE m_hPrinter = nullptr;  // taken from the thread's spooler information at each exchange
};
