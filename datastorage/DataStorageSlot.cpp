#include "DataStorageSlot.h"

#include <atomic>

#include "DataStorage.h"

namespace {

std::atomic<CDataStorageSlot*> g_slot{nullptr};

}  // namespace

SDataStorageContainer::~SDataStorageContainer() {
    delete m_pDataStorage;
    m_pDataStorage = nullptr;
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
