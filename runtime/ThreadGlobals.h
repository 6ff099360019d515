// The first per-thread set: the objects one print job needs on its thread
// (printer-data access, the private DEVMODE handler, the spooler information
// and the string utilities). Created on the thread's first use and kept until
// the library unloads, not when the thread ends.
#pragma once

#include <memory>

#include "SpoolerInfo.h"
#include "ThreadSlot.h"
#include "Utils.h"

class CRegistry;
class CDevMode;

// The members of the set that belong to settings persistence. The
// persistence layer registers the factory that makes them, since it sits
// above this library.
class CThreadPersistenceMembers {
public:
    virtual ~CThreadPersistenceMembers() = default;
};
using ThreadPersistenceFactory = CThreadPersistenceMembers* (*)();
void SetThreadPersistenceFactory(ThreadPersistenceFactory factory);

class CThreadGlobalData1 {
public:
    CThreadGlobalData1();
    virtual ~CThreadGlobalData1();
    CThreadGlobalData1(const CThreadGlobalData1&) = delete;
    CThreadGlobalData1& operator=(const CThreadGlobalData1&) = delete;

    // Defined by the persistence layer together with its members.
    CRegistry& Registry();
    CDevMode& DevMode();
    CThreadPersistenceMembers* PersistenceMembers() { return m_pPersistence.get(); }
    // For a set made before the factory was registered.
    void AdoptPersistenceMembers(CThreadPersistenceMembers* members) { m_pPersistence.reset(members); }

private:
    // First, so that the persistence members are built before and destroyed
    // after the spooler information and the utilities.
    std::unique_ptr<CThreadPersistenceMembers> m_pPersistence;

public:
    CSpoolerInfo m_SpoolerInfo;
    CUtils m_Utils;
};

// The thread-local slot object of the first set.
class SGlobals1 {
public:
    SGlobals1();
    virtual ~SGlobals1();
    CThreadGlobalData1* pThreadGlobalData = nullptr;
};

// The process-wide slot of SGlobals1: one static object of the library.
// Its destruction frees the sets of every thread.
class CGlobals1Slot {
public:
    CGlobals1Slot();
    ~CGlobals1Slot();
    CThreadSlot<SGlobals1>& Slot() { return m_slot; }
    static CGlobals1Slot* Current();

    // A slot that serves only while no library slot exists and never
    // becomes the process's slot itself.
    struct Fallback {};
    explicit CGlobals1Slot(Fallback) : m_bRegistered(false) {}

private:
    CThreadSlot<SGlobals1> m_slot;
    bool m_bRegistered = true;
};

// The calling thread's first set, created on first use.
CThreadGlobalData1* GetThreadGlobals();
// The calling thread's slot object (created on first access); null when no
// slot exists.
SGlobals1* GetThreadGlobalsSlot();
// The calling thread's slot object when the thread already has one, without
// creating anything.
SGlobals1* PeekThreadGlobalsSlot();
