// The handler of the plug-in's private DEVMODE part. One instance belongs to
// each thread's first per-thread set.
#pragma once

#include "CString.h"

class CDevMode {
public:
    CDevMode();
    virtual ~CDevMode();
    CDevMode(const CDevMode&) = delete;
    CDevMode& operator=(const CDevMode&) = delete;

private:
    CString m_strPrinterName;
};
