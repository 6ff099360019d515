// Where each thread's settings stores live: a per-thread container in one
// process-wide slot object, a static object of the library. A thread's
// container is made on its first request and kept until the library unloads
// (or ReleaseInstance on that thread); destroying the slot deletes the stores
// of every thread, from the unloading thread.
#pragma once

#include <vector>

#include "CString.h"
#include "ThreadSlot.h"
#include "WinTypes.h"

class DataStorage;

// The per-thread holder of the stores. A thread keeps one store per printer
// it serves (printer data and defaults differ between printers), named by
// the printer's name; a store made while no printer could be named has the
// empty name. `m_pDataStorage` is the store in use: that of the printer the
// thread served last; null until the first store is created.
struct SDataStorageContainer {
    SDataStorageContainer() = default;
    // Deletes every store.
    virtual ~SDataStorageContainer();
    SDataStorageContainer(const SDataStorageContainer&) = delete;
    SDataStorageContainer& operator=(const SDataStorageContainer&) = delete;

    // The store of the printer of that name (without case), or null.
    DataStorage* Find(const CString& printerName) const;
    // Keeps `store` (owned from now on) under the name.
    void Add(const CString& printerName, DataStorage* store);
    // Deletes every store; no store is in use afterwards.
    void DeleteAll();

    DataStorage* m_pDataStorage = nullptr;
    // The printer handle the store in use was chosen for.
    HANDLE m_hPrinter = nullptr;
    std::vector<std::pair<CString, DataStorage*>> m_stores;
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
