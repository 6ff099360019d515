// The store's instance per thread, construction, initialisation, the items
// by id, the reset to defaults, notification and the subject routing.
#include "DataStorage.h"

#include "AllValueTypes.h"
#include "DataStorageHooks.h"
#include "DataStorageSlot.h"
#include "DataStorageTexts.h"
#include "Log.h"
#include "PrinterDriverThreadSpecs.h"
#include "PrinterDriverSpecs.h"
#include "ThreadGlobals.h"

namespace {

// All items: the ids below this one (the proxies above it keep their values).
constexpr int kResetAllItems = 1;
constexpr int kFirstUnresetItemId = 112;

std::unique_ptr<DataItemBase> MakeItem(int itemId) {
    switch (itemId) {
#define CADRE_MAKE_ITEM(id, name, size, third, devmode, group, position, kind) \
    case id:                                                                    \
        return std::make_unique<DataItem<CDataType##name>>(id);
        CADRE_ITEM_TABLE(CADRE_MAKE_ITEM)
#undef CADRE_MAKE_ITEM
        default:
            return nullptr;
    }
}

}  // namespace

// ---- instance ----------------------------------------------------------------

DataStorage* DataStorage::GetInstance(int model) {
    SDataStorageContainer* container = ActiveDataStorageSlot().Get();
    // A thread that serves another printer than before works on that
    // printer's store: its printer data and defaults are not the first
    // printer's. No handle, or one that names no printer, keeps the store in
    // use. A thread without its global set has no printer yet (asking
    // creates nothing).
    const SGlobals1* globals = PeekThreadGlobalsSlot();
    const HANDLE printer =
        globals && globals->pThreadGlobalData ? globals->pThreadGlobalData->m_SpoolerInfo.GetPrinterHandle() : nullptr;
    CString printerName;
    bool named = false;
    if (printer && printer != container->m_hPrinter) {
        container->m_hPrinter = printer;
        printerName = CSpoolerInfo::GetPrinterNameOf(printer);
        named = !printerName.IsEmpty();
        if (named) container->m_pDataStorage = container->Find(printerName);
    }
    if (!container->m_pDataStorage) {
        if (model == 0) {
            model = GetThreadSpec()->MapDriverToPrinterModel(GetThreadGlobals()->m_SpoolerInfo.GetPrinterHandle());
        }
        // In use before it is initialised: the initialisation's own users
        // (printer-data import, default configuration) reach this same store
        // through GetInstance.
        DataStorage* store = new DataStorage;
        container->Add(named ? printerName : CString(), store);
        container->m_pDataStorage = store;
        store->Initialize(model);
    } else if (model != 0) {
        CDataTypePrinterModel current;
        container->m_pDataStorage->GetData(ItemId::PrinterModel, current);
        if (static_cast<int>(current.m_ePrinterModel) != model) {
            Log(LOG_WARN, 0, dstext::kGetInstance, dstext::kModelMismatch, static_cast<int>(current.m_ePrinterModel),
                model);
        }
    }
    return container->m_pDataStorage;
}

DataStorage* DataStorage::GetInstance(std::u16string printerName) {
    return GetInstance(static_cast<int>(CPrinterDriverSpecs::GetInstance()->GetPrinterModel(printerName)));
}

void DataStorage::ReleaseInstance() {
    CPrinterDriverSpecs::ReleaseInstance();
    if (SDataStorageContainer* container = ActiveDataStorageSlot().Peek()) container->DeleteAll();
}

// ---- construction ------------------------------------------------------------

DataStorage::DataStorage() : m_transaction(*this), m_storeObservers(ObserverList::Duplicates::Kept) {
    if (DataModelFactory factory = GetDataModelFactory()) m_pDataModel.reset(factory(this));
    m_pSelf = this;
    Log(LOG_INFO, 0, dstext::kConstructor, u"");
}

DataStorage::~DataStorage() {
    Log(LOG_INFO, 0, dstext::kDestructor, u"");
    Detach(1, nullptr);
    m_pDataModel.reset();
    m_storeObservers.Clear();
    DeleteAllItems();
}

void DataStorage::Initialize(int model) {
    CreateItems();
    ResetConstraintHandlerFlag();
    SetPrinterModel(model);
    ImportPrinterData();
    if (DefaultConfigurationHook configure = GetDefaultConfigurationHook()) configure(*this);
    ResetToDefaults(CHANGEMODE_RESET, kResetAllItems);
    // Printer data and the model win over the default configuration, in the
    // current and in the default copies.
    SetPrinterModel(model);
    ImportPrinterData();
    ValidatePendingChanges(CHANGEMODE_RESET, kResetAllItems, true);
    NotifyAllItems(CHANGEMODE_RESET);
}

void DataStorage::SetPrinterModel(int model) {
    if (model == 0) return;
    CDataTypePrinterModel value;
    value.m_ePrinterModel = static_cast<uint32_t>(model);
    value.m_bModelKnown = 1;
    SetData(CHANGEMODE_DEFAULT, ItemId::PrinterModel, value);
}

void DataStorage::ImportPrinterData() {
    if (PrinterDataImporter import = GetPrinterDataImporter()) import();
}

void DataStorage::CreateItems() {
    CreateItemsGroup(1);
    CreateItemsGroup(2);
}

void DataStorage::CreateItemsGroup(int group) {
    static const std::array<int, kItemCount> order = ItemIdsInCreationOrder();
    for (int itemId : order) {
        const ItemInfo* info = FindItemInfo(itemId);
        if (!info || info->creationGroup != group) continue;
        std::unique_ptr<DataItemBase>& slot = m_items[itemId];
        slot = MakeItem(itemId);
        m_byId[static_cast<std::size_t>(itemId)] = slot.get();
        m_createdIds.push_back(itemId);
    }
}

void DataStorage::DeleteAllItems() {
    // An item's own end finds it gone already.
    for (auto& entry : m_items) {
        m_byId[static_cast<std::size_t>(entry.first)] = nullptr;
        entry.second.reset();
    }
    m_items.clear();
}

DataItemBase* DataStorage::GetItem(int itemId) { return ItemById(itemId); }

// ---- items by id ---------------------------------------------------------------

bool DataStorage::BackupItem(int itemId, int changeMode) {
    DataItemBase* item = GetItem(itemId);
    return item && item->PushBackup(changeMode);
}

bool DataStorage::ClearItemBackups(int itemId) {
    DataItemBase* item = GetItem(itemId);
    if (!item) return false;
    item->ClearBackups();
    return true;
}

bool DataStorage::NotifyItem(int itemId, int changeMode) {
    DataItemBase* item = GetItem(itemId);
    if (!item) return false;
    item->Notify(changeMode);
    return true;
}

bool DataStorage::UndoItem(int itemId) {
    DataItemBase* item = GetItem(itemId);
    if (!item) return false;
    item->PopBackup();
    return true;
}

// ---- reset and notification ----------------------------------------------------

bool DataStorage::ResetToDefaults(int changeMode, int itemId) {
    if (itemId == kResetAllItems) {
        if (m_transaction.IsIdle()) m_transaction.Begin();
        for (auto& entry : m_items) {
            if (entry.first >= kFirstUnresetItemId) continue;
            entry.second->ResetToDefault(changeMode, true);
        }
        // Left open: the caller validates and closes it.
        return true;
    }

    DataItemBase* item = GetItem(itemId);
    if (!item) return false;
    if (IsTransactionMode(changeMode) && m_transaction.IsIdle()) m_transaction.Begin();
    if (IsRecordMode(changeMode) && !BackupItem(itemId, changeMode)) {
        m_transaction.End(CTransaction::kReject, false);
        return false;
    }
    item->ResetToDefault(changeMode, false);
    if (IsRecordMode(changeMode)) m_transaction.Record(itemId, changeMode);
    if (IsValidateMode(changeMode)) {
        return !IsRejectingVerdict(m_transaction.Validate(changeMode, itemId, false));
    }
    if (m_transaction.IsIdle()) {
        m_transaction.NotifyRecorded();
        m_transaction.Reset();
    }
    return true;
}

void DataStorage::NotifyAllItems(int changeMode) {
    for (auto& entry : m_items) entry.second->Notify(changeMode);
    NotifyStoreObservers(changeMode);
}

void DataStorage::NotifyStoreObservers(int changeMode) {
    if (IsRecordMode(changeMode)) Notify(changeMode);
}

void DataStorage::NotifyModelObservers() {
    // On a copy: observers may register or unregister from inside the call.
    const std::vector<IDataModelObserver*> observers = m_modelObservers;
    for (IDataModelObserver* observer : observers) observer->OnModelChanged();
}

// ---- subject routing -----------------------------------------------------------

bool DataStorage::Attach(int subjectId, IDataObserver* observer) {
    // Nothing to call back.
    if (!observer) return false;
    if (subjectId == kSubjectIdTransaction) {
        m_transaction.Attach(kSubjectIdTransaction, observer);
    } else if (DataItemBase* item = IsItemId(subjectId) ? GetItem(subjectId) : nullptr) {
        item->Attach(subjectId, observer);
    } else {
        return false;
    }
    // The new observer hears the current state at once.
    observer->Update(CHANGEMODE_RESET, subjectId);
    return true;
}

bool DataStorage::Detach(int subjectId, IDataObserver* observer) {
    if (subjectId == 1) {
        m_transaction.Detach(kSubjectIdTransaction, observer);
        return false;
    }
    if (subjectId == kSubjectIdTransaction) {
        m_transaction.Detach(kSubjectIdTransaction, observer);
        return true;
    }
    if (subjectId == kSubjectIdStore) return true;
    DataItemBase* item = IsItemId(subjectId) ? GetItem(subjectId) : nullptr;
    if (!item) return false;
    item->Detach(subjectId, observer);
    return true;
}

void DataStorage::Notify(int changeMode) {
    if (!m_bNotify) return;
    m_storeObservers.NotifyAll(changeMode, kSubjectIdStore);
}

bool DataStorage::AddStoreObserver(IDataObserver* observer) {
    m_storeObservers.Attach(observer);
    return true;
}

bool DataStorage::RemoveStoreObserver(IDataObserver* observer) {
    m_storeObservers.Detach(observer);
    return true;
}
