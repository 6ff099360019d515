// The settings store: one object per thread holding the 108 setting items
// under their item ids, with typed access by item id and change mode, the
// store's one transaction, undo from the items' backups, observers, and the
// edit operations of IDataModel. Callers keep no pointer to it: they ask
// GetInstance(0) on every use, read a setting into a fresh value with
// GetData, change fields and write it back with SetData and the change mode
// of their origin.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "ChangeMode.h"
#include "ColourProfiles.h"
#include "ConstraintHandler.h"
#include "DataItem.h"
#include "DataSubject.h"
#include "IDataModel.h"
#include "ItemIds.h"
#include "ObserverList.h"
#include "Transaction.h"
#include "ValueEquals.h"

class DataStorage : public IDataSubject, public IDataModel {
public:
    // The calling thread's store for its current printer, created and
    // initialised on its first use; model 0 is the model of the thread's
    // current printer. A thread keeps one store per printer it serves; while
    // no printer can be named, the store in use serves. Never null.
    static DataStorage* GetInstance(int model);
    // The model is the printer specification's for this printer name.
    static DataStorage* GetInstance(std::u16string printerName);
    // At process detach: releases the printer specification, then deletes
    // the calling thread's stores. Other threads' stores go with the slot.
    static void ReleaseInstance();

    DataStorage();
    // Drops the transaction's observers, deletes the view model, then the
    // items; tells nobody.
    ~DataStorage() override;
    DataStorage(const DataStorage&) = delete;
    DataStorage& operator=(const DataStorage&) = delete;

    // ---- typed access --------------------------------------------------
    // GetData and SetData refuse a value whose header names another id;
    // GetDefault and SetDefault do not look at the header. All four refuse
    // an id without an item, and never copy between an item and a value of
    // another type.

    // The current copy into `value`, whose valid flag then becomes 1.
    template <class T>
    bool GetData(int itemId, T& value) {
        if (HeaderOf(value).GetTypeId() != static_cast<uint32_t>(itemId)) return false;
        DataItem<T>* item = FindItem<T>(itemId);
        if (!item) return false;
        value = item->Current();
        HeaderOf(value).SetValid(true);
        return true;
    }

    // The current copy in place, for reading without copying a large value;
    // null for an id without an item of type T. The pointer is good until
    // the store next changes; nothing may be kept from it.
    template <class T>
    const T* PeekData(int itemId) {
        const DataItem<T>* item = FindItem<T>(itemId);
        return item ? &item->Current() : nullptr;
    }

    // PeekData, or the type's default value where there is no item of type
    // T (what a refused GetData leaves in a fresh value). For a type whose
    // copy rule leaves a copied value unchanged, the fields read as those of
    // the copy GetData gives, since every copy the store holds has been
    // through the rule. Good until the store next changes.
    template <class T>
    const T& PeekDataOrDefault(int itemId) {
        if (const T* current = PeekData<T>(itemId)) return *current;
        static const T kDefault;
        return kDefault;
    }

    // `value` into the current copy, and by change mode into the stored and
    // default copies, through the change machinery of the transaction.
    template <class T>
    bool SetData(int changeMode, int itemId, const T& value);

    // The default copy into `value`; its valid flag stays as it was.
    template <class T>
    bool GetDefault(int itemId, T& value) {
        DataItem<T>* item = FindItem<T>(itemId);
        if (!item) return false;
        value = item->Default();
        return true;
    }

    // True when SetData(changeMode, itemId, v) would change nothing and
    // answer true, where v is the value whose record bytes are `bytes`
    // (sizeof(T) of them, at any alignment): they equal the current copy's,
    // header included, and the mode neither validates an open transaction
    // nor writes the default copy. Lets a reader skip making a value of a
    // record the store already holds.
    template <class T>
    bool HoldsRecord(int changeMode, int itemId, const unsigned char* bytes) {
        static_assert(std::is_trivially_destructible<T>::value, "only fixed records are compared as bytes");
        const DataItem<T>* item = FindItem<T>(itemId);
        if (!item || !IsNoChangeWhenEqual(changeMode) || changeMode == CHANGEMODE_DEFAULT) return false;
        if (HeaderOf(item->Current()).GetTypeId() != static_cast<uint32_t>(itemId)) return false;
        return std::memcmp(bytes, static_cast<const void*>(&item->Current()), sizeof(T)) == 0;
    }

    // `value` into the default copy, whose valid flag becomes 1. Nothing is
    // recorded or told.
    template <class T>
    bool SetDefault(int itemId, const T& value) {
        DataItem<T>* item = FindItem<T>(itemId);
        if (!item) return false;
        item->Default() = value;
        HeaderOf(item->Default()).SetValid(true);
        return true;
    }

    // ---- items by id (false, and nothing changes, for an id without item)
    bool BackupItem(int itemId, int changeMode);  // false at 60 backups
    bool ClearItemBackups(int itemId);
    bool NotifyItem(int itemId, int changeMode);
    bool UndoItem(int itemId);

    // Item id 1: every item below id 112 takes its default (each told with
    // the mode when its value changed) and the transaction is left open for
    // the caller's ValidatePendingChanges. Another id: that item, through
    // the same steps as SetData.
    bool ResetToDefaults(int changeMode, int itemId);
    // Every item in id order, then the store's observers.
    void NotifyAllItems(int changeMode);
    // The store's observers, for a recording mode only.
    void NotifyStoreObservers(int changeMode);
    void NotifyModelObservers();

    // ---- IDataSubject: routing to the transaction (2) and the items ------
    // A successful attach calls the observer back at once with mode 3.
    bool Attach(int subjectId, IDataObserver* observer) override;
    bool Detach(int subjectId, IDataObserver* observer) override;
    // The store's observers, with subject id 3.
    void Notify(int changeMode) override;
    bool AddStoreObserver(IDataObserver* observer);
    bool RemoveStoreObserver(IDataObserver* observer);

    // ---- IDataModel ------------------------------------------------------
    bool GetValues(const DataModelKeys& keys, DataModelValues& values) override;
    bool SetValues(const DataModelValues& values) override;
    bool RejectChanges() override;
    bool TryGetDynamicItems(const std::string& key, DynamicItemList& items) override;
    bool TrySetDynamicItems(const std::string& key, const DynamicItemReports& items) override;
    bool ValidateValues(const DataModelValues& values) override;
    void AddModelObserver(IDataModelObserver* observer) override;
    void RemoveModelObserver(IDataModelObserver* observer) override;
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;
    void ResetAllToDefaults() override;
    void GetModulePathName(std::u16string& path) override;

    // ---- bulk changes ----------------------------------------------------
    // Opens a bulk change: the constraint handler's checking is resumed.
    void ResetConstraintHandlerFlag();
    // Closes it: checking is suspended and the open transaction, if any, is
    // validated; 1 when there was nothing to decide.
    int32_t ValidatePendingChanges(int changeMode, int itemId, bool quiet);

    // ---- store rules ------------------------------------------------------
    // Clears a print method (item 34) that item 20 says is not available.
    void CheckMailboxSelection();
    // The colour preset of item 101 that agrees with the current colour
    // settings, preferring the one named by item 12.
    bool FindMatchingColourProfile(ColorProfileEntry& entry);
    // Writes the named preset into items 11, 26, 63 and 25.
    bool ApplyColourProfile(const std::u16string& name, int changeMode);
    // The engine, paper and finisher configurations of item 89 as one list.
    void GetConfigurationModuleList(std::string& list);

    // ---- inspection ------------------------------------------------------
    CTransaction& GetTransaction() { return m_transaction; }
    const CTransaction& GetTransaction() const { return m_transaction; }
    DataItemBase* GetItem(int itemId);
    std::size_t ItemCount() const { return m_items.size(); }
    // The ids in the order their items were created.
    const std::vector<int>& CreatedItemIds() const { return m_createdIds; }
    bool HasDataModel() const { return m_pDataModel != nullptr; }
    bool IsInEdit() const { return m_bInEdit; }

private:
    void Initialize(int model);
    void CreateItems();
    void CreateItemsGroup(int group);
    void DeleteAllItems();
    void SetPrinterModel(int model);
    void ImportPrinterData();

    // An equal value (header included) written with this mode is no change.
    bool IsNoChangeWhenEqual(int changeMode) const {
        return m_transaction.IsIdle() || !IsValidateMode(changeMode);
    }

    template <class T>
    DataItem<T>* FindItem(int itemId) {
        // DataItem is final: the item is a DataItem<T> exactly when its
        // dynamic type is, which one comparison tells without a cast search.
        DataItemBase* item = ItemById(itemId);
        if (!item || typeid(*item) != typeid(DataItem<T>)) return nullptr;
        return static_cast<DataItem<T>*>(item);
    }

    bool m_bNotify = true;
    // The item of an id, or null: every typed access starts here.
    DataItemBase* ItemById(int itemId) const {
        return itemId >= 0 && itemId <= kLastItemId ? m_byId[static_cast<std::size_t>(itemId)] : nullptr;
    }

    std::map<int32_t, std::unique_ptr<DataItemBase>> m_items;
    // The same items by id, for lookups without a search.
    std::array<DataItemBase*, kLastItemId + 1> m_byId{};
    CTransaction m_transaction;
    ObserverList m_storeObservers;
    std::unique_ptr<IDataModel> m_pDataModel;
    DataStorage* m_pSelf = nullptr;
    std::vector<IDataModelObserver*> m_modelObservers;
    bool m_bInEdit = false;
    std::vector<int> m_createdIds;
};

template <class T>
bool DataStorage::SetData(int changeMode, int itemId, const T& value) {
    if (HeaderOf(value).GetTypeId() != static_cast<uint32_t>(itemId)) return false;
    DataItem<T>* item = FindItem<T>(itemId);
    if (!item) return false;

    // An equal value (header included) is no change, unless it validates an
    // open transaction.
    const bool unchanged = ValueEquals(value, item->Current()) && IsNoChangeWhenEqual(changeMode);
    if (!unchanged) {
        if (IsStoreCurrentMode(changeMode)) item->StoreCurrent();
        if (IsTransactionMode(changeMode) && m_transaction.IsIdle()) m_transaction.Begin();
        if (IsRecordMode(changeMode) && !BackupItem(itemId, changeMode)) {
            // 60 backups held: the whole transaction is undone.
            m_transaction.End(CTransaction::kReject, false);
            return false;
        }
        item->Current() = value;
        if (IsRecordMode(changeMode)) m_transaction.Record(itemId, changeMode);
        if (IsValidateMode(changeMode)) {
            const int32_t verdict = m_transaction.Validate(changeMode, itemId, false);
            if (IsRejectingVerdict(verdict)) return false;
        } else if (m_transaction.IsIdle()) {
            // Told at once with its own mode.
            m_transaction.NotifyRecorded();
            m_transaction.Reset();
        }
    }
    if (changeMode == CHANGEMODE_DEFAULT) {
        item->Default() = value;
        HeaderOf(item->Default()).SetValid(true);
    }
    return true;
}
