// First injector of the list: turns off the frame the driver core draws
// around each page placed several-up on a sheet, at the end of every page
// setup. It reads no setting.
#pragma once

#include "InsertPDLBase.h"

class PSInjectPagesPerSheet : public CInsertPDLBase {
public:
    PSInjectPagesPerSheet();
    ~PSInjectPagesPerSheet() override;
    BOOL InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) override;
};
