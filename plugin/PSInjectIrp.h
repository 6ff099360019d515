// Defines an empty irp procedure at the end of the document setup when the
// user's per-printer registry value "Irp" is 1. The value is created, as 0,
// under an existing user printer key that lacks it, so that it can be found
// and switched on there.
#pragma once

#include "InsertPDLBase.h"

class PSInjectIrp : public CInsertPDLBase {
public:
    PSInjectIrp();
    ~PSInjectIrp() override;
    BOOL InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) override;

    // True exactly when the user's value is 1.
    bool CheckIrpOn();
};
