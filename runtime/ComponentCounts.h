// Process-wide counts of live plug-in objects and of class-factory locks.
// The plug-in changes them with interlocked operations; the library entry and
// the per-thread sets read them at unload to decide whether per-thread
// objects may be freed.
#pragma once

#include "WinTypes.h"

LONG GetComponentCount();
LONG GetServerLockCount();
LONG IncrementComponentCount();  // returns the new count
LONG DecrementComponentCount();
LONG IncrementServerLockCount();
LONG DecrementServerLockCount();

// True when no plug-in object and no server lock exist.
inline bool NoComponentsOrLocks() { return GetComponentCount() == 0 && GetServerLockCount() == 0; }
