// The process-wide slot of the second per-thread set: a static object of the
// library whose destruction frees the sets of every thread.
#pragma once

#include "PrinterDriverSpecification.h"
#include "ThreadSlot.h"

class CGlobals2Slot {
public:
    CGlobals2Slot();
    ~CGlobals2Slot();
    CThreadSlot<SGlobals2>& Slot() { return m_slot; }
    static CGlobals2Slot* Current();

private:
    CThreadSlot<SGlobals2> m_slot;
};
