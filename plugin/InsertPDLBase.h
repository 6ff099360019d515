// The base behaviour of every PostScript injector: one INFO line with the
// call's arguments, nothing written. An injector derives from this class,
// and its InjectPostscript calls the base's before it acts on the index.
#pragma once

#include "IInsertPDL.h"

class CInsertPDLBase : public IInsertPDL {
public:
    ~CInsertPDLBase() override = default;
    // Logs the injection index, the buffer's address and the page number.
    BOOL InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) override;
    // The same line under its own label; nothing in the plug-in calls it.
    BOOL InjectPCL(DWORD dwIndex, COutputFile* pFile, int iPageNr) override;
};
