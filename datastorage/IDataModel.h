// The face that a settings user interface works with: settings as named text
// values, dynamic lists, and editing that can be taken back. The settings
// store implements it, answering the edit, observer, reset and path
// operations itself and handing the text-valued ones to its view model.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ViewModelDynamicItem.h"

// Told, without arguments, whenever a transaction of the store ends and when
// an edit is cancelled. Never owned by the store.
class IDataModelObserver {
public:
    virtual ~IDataModelObserver() = default;
    virtual void OnModelChanged() = 0;
};

using DataModelKeys = std::vector<std::string>;
using DataModelValues = std::map<std::string, std::u16string>;
using DynamicItemList = std::vector<DynamicItemEntry>;
using DynamicItemReports = std::vector<std::map<std::string, std::u16string>>;

class IDataModel {
public:
    virtual ~IDataModel() = default;
    // The operations, in the order of the interface's slots.
    virtual bool GetValues(const DataModelKeys& keys, DataModelValues& values) = 0;
    virtual bool SetValues(const DataModelValues& values) = 0;
    virtual bool RejectChanges() = 0;
    // Appends to `items`.
    virtual bool TryGetDynamicItems(const std::string& key, DynamicItemList& items) = 0;
    virtual bool TrySetDynamicItems(const std::string& key, const DynamicItemReports& items) = 0;
    virtual bool ValidateValues(const DataModelValues& values) = 0;
    virtual void AddModelObserver(IDataModelObserver* observer) = 0;
    virtual void RemoveModelObserver(IDataModelObserver* observer) = 0;
    virtual void BeginEdit() = 0;
    virtual void CancelEdit() = 0;
    virtual void EndEdit() = 0;
    virtual void ResetAllToDefaults() = 0;
    virtual void GetModulePathName(std::u16string& path) = 0;
};
