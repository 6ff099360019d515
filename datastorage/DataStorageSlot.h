// Where each thread's settings store lives: a per-thread container in one
// process-wide slot object, a static object of the library. A thread's
// container is made on its first request and kept until the library unloads
// (or ReleaseInstance on that thread); destroying the slot deletes the store
// of every thread, from the unloading thread.
#pragma once

#include "ThreadSlot.h"

class DataStorage;

// The per-thread holder of the store: null until the store is created.
struct SDataStorageContainer {
    SDataStorageContainer() = default;
    // Deletes the store.
    virtual ~SDataStorageContainer();
    SDataStorageContainer(const SDataStorageContainer&) = delete;
    SDataStorageContainer& operator=(const SDataStorageContainer&) = delete;

    DataStorage* m_pDataStorage = nullptr;
};

class CDataStorageSlot {
public:
    // Becomes the process's slot unless another one is in place.
    CDataStorageSlot();
    // Deletes every thread's store, then stops being the process's slot.
    ~CDataStorageSlot();
    CDataStorageSlot(const CDataStorageSlot&) = delete;
    CDataStorageSlot& operator=(const CDataStorageSlot&) = delete;

    CThreadSlot<SDataStorageContainer>& Slot() { return m_slot; }
    // The process's slot, or null when none was constructed.
    static CDataStorageSlot* Current();

private:
    struct FallbackTag {};
    // The fallback slot, which never becomes the process's slot.
    explicit CDataStorageSlot(FallbackTag);
    friend CThreadSlot<SDataStorageContainer>& ActiveDataStorageSlot();

    CThreadSlot<SDataStorageContainer> m_slot;
    bool m_bRegistered = false;
};

// The slot in use: the constructed one, or else a fallback that lives until
// the process ends (a program that links the store without the library's
// static objects).
CThreadSlot<SDataStorageContainer>& ActiveDataStorageSlot();
