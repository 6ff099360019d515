// The settings-persistence members of each thread's first per-thread set.
#pragma once

#include "DevMode.h"
#include "Registry.h"
#include "ThreadGlobals.h"

class CThreadPersistence : public CThreadPersistenceMembers {
public:
    CRegistry m_Registry;  // built first, destroyed last
    CDevMode m_DevMode;
};

// Makes every per-thread set created from now on hold the persistence
// members. The library calls it at load, before any set exists.
void RegisterThreadPersistenceMembers();
