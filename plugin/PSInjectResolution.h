// Requests the printer's hardware resolution at the end of the document
// setup, from the resolution setting: 600 x 600 and 600 x 1200 are asked
// for, every other choice is left to the printer.
#pragma once

#include "InsertPDLBase.h"

class PSInjectResolution : public CInsertPDLBase {
public:
    PSInjectResolution();
    ~PSInjectResolution() override;
    BOOL InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) override;
};
