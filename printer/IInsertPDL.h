// The interface of the PostScript injectors that the per-thread driver
// specification runs at every injection point. The injectors themselves
// belong to the plug-in, which registers the factory that creates them.
#pragma once

#include "WinTypes.h"

class COutputFile;

class IInsertPDL {
public:
    virtual ~IInsertPDL() = default;
    // Writes the injector's PostScript for injection point `dwIndex` into `pFile`.
    virtual BOOL InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) = 0;
    virtual BOOL InjectPCL(DWORD dwIndex, COutputFile* pFile, int iPageNr) = 0;
};
