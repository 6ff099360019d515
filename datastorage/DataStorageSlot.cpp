#include "DataStorageSlot.h"

#include <atomic>

#include "DataStorage.h"

namespace {

std::atomic<CDataStorageSlot*> g_slot{nullptr};

}  // namespace

SDataStorageContainer::~SDataStorageContainer() { DeleteAll(); }

DataStorage* SDataStorageContainer::Find(const CString& printerName) const {
    for (const auto& entry : m_stores) {
        if (entry.first.CompareNoCase(printerName) == 0) return entry.second;
    }
    return nullptr;
}

void SDataStorageContainer::Add(const CString& printerName, DataStorage* store) {
    m_stores.emplace_back(printerName, store);
}

void SDataStorageContainer::DeleteAll() {
    // Off the list first: a store's destructor must find no store of its
    // own thread half deleted.
    std::vector<std::pair<CString, DataStorage*>> stores;
    stores.swap(m_stores);
    m_pDataStorage = nullptr;
    m_hPrinter = nullptr;
    for (auto& entry : stores) delete entry.second;
}

CDataStorageSlot::CDataStorageSlot() {
    CDataStorageSlot* expected = nullptr;
    m_bRegistered = g_slot.compare_exchange_strong(expected, this);
}

CDataStorageSlot::CDataStorageSlot(FallbackTag) {}

CDataStorageSlot::~CDataStorageSlot() {
    m_slot.DeleteAll();
    if (m_bRegistered) {
        CDataStorageSlot* expected = this;
        g_slot.compare_exchange_strong(expected, nullptr);
    }
}

CDataStorageSlot* CDataStorageSlot::Current() { return g_slot.load(); }

CThreadSlot<SDataStorageContainer>& ActiveDataStorageSlot() {
    if (CDataStorageSlot* slot = g_slot.load()) return slot->Slot();
    // Never destroyed: a store may still be asked for during static
    // destruction of a program that has no slot of its own.
    static CDataStorageSlot* fallback = new CDataStorageSlot(CDataStorageSlot::FallbackTag());
    return fallback->Slot();
}
