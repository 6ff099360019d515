// The store's IDataModel face (its own edit, observer, reset and path
// operations; the text-valued ones handed to the view model) and the two
// steps that open and close every bulk change.
#include <algorithm>

#include "CodePages.h"
#include "ConstraintHandler.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "DebugInfo.h"

namespace {
constexpr int kAllItems = 1;
}  // namespace

// ---- handed on to the view model (false while there is none) -------------------

bool DataStorage::GetValues(const DataModelKeys& keys, DataModelValues& values) {
    return m_pDataModel && m_pDataModel->GetValues(keys, values);
}

bool DataStorage::SetValues(const DataModelValues& values) { return m_pDataModel && m_pDataModel->SetValues(values); }

bool DataStorage::TryGetDynamicItems(const std::string& key, DynamicItemList& items) {
    return m_pDataModel && m_pDataModel->TryGetDynamicItems(key, items);
}

bool DataStorage::TrySetDynamicItems(const std::string& key, const DynamicItemReports& items) {
    return m_pDataModel && m_pDataModel->TrySetDynamicItems(key, items);
}

bool DataStorage::ValidateValues(const DataModelValues& values) {
    return m_pDataModel && m_pDataModel->ValidateValues(values);
}

// ---- the store's own operations ------------------------------------------------

bool DataStorage::RejectChanges() {
    m_transaction.End(CTransaction::kReject, false);
    return true;
}

void DataStorage::AddModelObserver(IDataModelObserver* observer) {
    if (!observer) return;
    if (std::find(m_modelObservers.begin(), m_modelObservers.end(), observer) != m_modelObservers.end()) return;
    m_modelObservers.push_back(observer);
}

void DataStorage::RemoveModelObserver(IDataModelObserver* observer) {
    auto it = std::find(m_modelObservers.begin(), m_modelObservers.end(), observer);
    if (it != m_modelObservers.end()) m_modelObservers.erase(it);
}

void DataStorage::BeginEdit() {
    for (auto& entry : m_items) entry.second->StoreCurrent();
    m_bInEdit = true;
}

void DataStorage::CancelEdit() {
    ResetConstraintHandlerFlag();
    for (auto& entry : m_items) entry.second->RestoreStored();
    ValidatePendingChanges(CHANGEMODE_RESET, kAllItems, true);
    NotifyAllItems(CHANGEMODE_RESET);
    NotifyModelObservers();
    m_bInEdit = false;
    m_transaction.Reset();
}

void DataStorage::EndEdit() {
    m_bInEdit = false;
    m_transaction.Reset();
}

void DataStorage::ResetAllToDefaults() {
    ResetConstraintHandlerFlag();
    ResetToDefaults(CHANGEMODE_RESET, kAllItems);
    ValidatePendingChanges(CHANGEMODE_RESET, kAllItems, true);
}

void DataStorage::GetModulePathName(std::u16string& path) {
    CDebugInfo* logger = CDebugInfo::Instance();
    if (!logger) {
        // No module context in this process.
        path.clear();
        return;
    }
    path = AnsiToWide(logger->GetDllPath() + logger->GetDllName());
}

// ---- bulk changes --------------------------------------------------------------

void DataStorage::ResetConstraintHandlerFlag() {
    INewConstraintHandler* handler = StoreConstraintHandler();
    if (handler && handler->IsSuspended()) handler->Resume();
}

int32_t DataStorage::ValidatePendingChanges(int changeMode, int itemId, bool quiet) {
    INewConstraintHandler* handler = StoreConstraintHandler();
    if (!handler || handler->IsSuspended()) return CONSTRAINT_ACCEPTED;
    handler->Suspend();
    if (m_transaction.IsIdle()) return CONSTRAINT_ACCEPTED;
    return m_transaction.Validate(changeMode, itemId, quiet);
}
