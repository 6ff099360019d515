// The face of the settings store that speaks in names and texts: a settings
// user interface reads and writes settings by key as UTF-16 texts, fetches
// and reports lists, and asks whether proposed values suit the printer.
//
// The store creates one DataModel (through the factory that
// RegisterViewModel installs), passing itself as owner, hands it the five
// text-valued operations of IDataModel and deletes it with itself. Every
// converter reads and writes through the owner. A DataModel belongs to its
// store's thread and takes no locks.
#pragma once

#include <string>
#include <vector>

#include <boost/function.hpp>

#include "IDataModel.h"
#include "KeyConverter.h"

class DataStorage;

// One check of a proposed key/value map; true when the printer allows it.
using SettingCheck = boost::function<bool(const DataModelValues& values)>;

class DataModel : public IDataModel {
public:
    // Dispatches through the process's converter tables.
    explicit DataModel(DataStorage* owner);
    // Dispatches through `tables`, which must outlive the model.
    DataModel(DataStorage* owner, const ConverterTables& tables);
    ~DataModel() override;
    // The checks hold `this`.
    DataModel(const DataModel&) = delete;
    DataModel& operator=(const DataModel&) = delete;

    // ---- IDataModel ------------------------------------------------------
    // Every key is tried, in the vector's order; each gets an entry in
    // `values` (empty text when it gave none). True when every key gave a
    // value.
    bool GetValues(const DataModelKeys& keys, DataModelValues& values) override;
    // The entries in the map's (byte) order, every one but the last with
    // CHANGEMODE_BATCH and the last with CHANGEMODE_COMMIT; every entry is
    // tried. True when every entry was written. A batch that this call
    // opened and that is still open after the last entry (its setter wrote
    // nothing, or wrote with a fixed mode) is validated here, so a batch
    // never stays open and unvalidated behind a true answer.
    bool SetValues(const DataModelValues& values) override;
    bool RejectChanges() override { return true; }
    bool TryGetDynamicItems(const std::string& key, DynamicItemList& items) override;
    bool TrySetDynamicItems(const std::string& key, const DynamicItemReports& items) override;
    // Runs the checks in order and stops at the first that refuses.
    bool ValidateValues(const DataModelValues& values) override;
    // The store answers these itself; the model's own versions do nothing.
    void AddModelObserver(IDataModelObserver*) override {}
    void RemoveModelObserver(IDataModelObserver*) override {}
    void BeginEdit() override {}
    void CancelEdit() override {}
    void EndEdit() override {}
    void ResetAllToDefaults() override {}
    void GetModulePathName(std::u16string&) override {}

    // ---- keys ------------------------------------------------------------
    // One key through its getter. True when the getter answered true or
    // left a non-empty text; `value` is replaced only then.
    bool GetValueOfKey(const std::string& key, std::u16string& value);
    // One key through its setter, with the change mode given. False for a
    // key without setter (unknown, read-only, "MailboxEnabled") and for
    // "Iterator" with any value but "Next".
    bool SetValueOfKey(const std::string& key, const std::u16string& value, int changeMode);

    DataStorage* GetOwner() const { return m_pOwner; }
    const ConverterTables& GetTables() const { return m_tables; }

    // ---- setting checks (each true when its key is not in the map) ------
    bool CheckFolding(const DataModelValues& values);
    bool CheckPunchhole(const DataModelValues& values);
    bool CheckResolution(const DataModelValues& values);
    bool CheckHalftone(const DataModelValues& values, const std::string& key);
    bool CheckSaddlePressStrength(const DataModelValues& values);
    bool CheckStaple(const DataModelValues& values);
    bool CheckPerfectBindLocation(const DataModelValues& values);
    bool CheckTrimmingMethod(const DataModelValues& values);
    bool CheckLayout(const DataModelValues& values);

    const std::vector<SettingCheck>& GetChecks() const { return m_checks; }

private:
    void RegisterChecks();

    DataStorage* m_pOwner;  // not owned
    std::vector<SettingCheck> m_checks;
    const ConverterTables& m_tables;
};

// Installs the factory through which every store creates its DataModel.
// Called once when the library is loaded; calling it again is harmless.
void RegisterViewModel();
