// The process-wide slot of the second per-thread set: a static object of the
// library whose destruction frees the sets of every thread.
#pragma once

#include "PrinterDriverThreadSpecs.h"
#include "ThreadSlot.h"

class CGlobals2Slot {
public:
    CGlobals2Slot();
    ~CGlobals2Slot();
    CThreadSlot<SGlobals2>& Slot() { return m_slot; }
    static CGlobals2Slot* Current();

    // A slot that serves only while no library slot exists and never
    // becomes the process's slot itself.
    struct Fallback {};
    explicit CGlobals2Slot(Fallback) : m_bRegistered(false) {}

private:
    CThreadSlot<SGlobals2> m_slot;
    bool m_bRegistered = true;
};
