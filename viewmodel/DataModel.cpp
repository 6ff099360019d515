#include "DataModel.h"

#include <exception>

#include "ChangeMode.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "KeyNames.h"
#include "Log.h"
#include "TextUtils.h"
#include "ViewModelTexts.h"

namespace {

constexpr char16_t kIteratorWord[] = u"Next";

// A converter that throws (a malformed text from the interface or the
// printer) costs its own key only: the failure is logged and counted as a
// refusal, and the walk over the other keys goes on.
void LogConverterFailure(const char16_t* label, const std::string& key, const std::exception& error) {
    Log(1, 0, label, vmtext::kConverterFailed, Utf8ToUtf16(key), Utf8ToUtf16(error.what()));
}

// Whether the open transaction has already seen a validating write of the
// batch (a commit whose verdict left it pending).
bool HasCommitChange(const CTransaction& transaction) {
    for (const auto& change : transaction.GetChanges()) {
        if (change.second == CHANGEMODE_COMMIT) return true;
    }
    return false;
}

IDataModel* MakeDataModel(DataStorage* owner) { return new DataModel(owner); }

}  // namespace

DataModel::DataModel(DataStorage* owner) : DataModel(owner, DefaultConverterTables()) {}

DataModel::DataModel(DataStorage* owner, const ConverterTables& tables) : m_pOwner(owner), m_tables(tables) {
    RegisterChecks();
}

DataModel::~DataModel() = default;

bool DataModel::GetValueOfKey(const std::string& key, std::u16string& value) {
    const KeyTable::Entry* entry = m_tables.keys.Find(key);
    if (!entry || !entry->getter || !m_pOwner) return false;

    std::u16string text;
    bool result = false;
    try {
        const ConverterContext context{*this, *m_pOwner, key};
        result = entry->getter(context, text);
    } catch (const std::exception& error) {
        LogConverterFailure(vmtext::kLabelGetValueOfKey, key, error);
        return false;
    }
    // A getter that answers false but produced a text has still read it.
    if (!result && text.empty()) return false;
    value = text;
    return true;
}

bool DataModel::SetValueOfKey(const std::string& key, const std::u16string& value, int changeMode) {
    // The iterator key takes only the one word that advances it.
    if (key == vmkey::kIterator && value != kIteratorWord) return false;

    const KeyTable::Entry* entry = m_tables.keys.Find(key);
    if (!entry || !entry->setter || !m_pOwner) return false;
    try {
        const ConverterContext context{*this, *m_pOwner, key};
        return entry->setter(context, value, changeMode);
    } catch (const std::exception& error) {
        LogConverterFailure(vmtext::kLabelSetValueOfKey, key, error);
        return false;
    }
}

bool DataModel::GetValues(const DataModelKeys& keys, DataModelValues& values) {
    bool result = true;
    for (const std::string& key : keys) {
        std::u16string text;
        result = GetValueOfKey(key, text) && result;
        values[key] = text;
    }
    return result;
}

bool DataModel::SetValues(const DataModelValues& values) {
    if (values.empty() || !m_pOwner) return values.empty();

    CTransaction& transaction = m_pOwner->GetTransaction();
    const bool openedHere = transaction.IsIdle();

    bool result = true;
    std::size_t remaining = values.size();
    for (const auto& entry : values) {
        --remaining;
        const int mode = remaining == 0 ? CHANGEMODE_COMMIT : CHANGEMODE_BATCH;
        result = SetValueOfKey(entry.first, entry.second, mode) && result;
    }

    // The batch is committed by the last entry's write. When that entry
    // wrote nothing or wrote with a fixed mode, the entries before it would
    // stay unvalidated in the open transaction (and be judged, or undone,
    // with some later unrelated change); close the batch this call opened
    // the way its commit would have.
    if (openedHere && transaction.IsOpen() && !HasCommitChange(transaction)) {
        const std::vector<int>& pending = transaction.GetPendingIds();
        const int itemId = pending.empty() ? 0 : pending.back();
        const int32_t verdict = transaction.Validate(CHANGEMODE_COMMIT, itemId, false);
        if (IsRejectingVerdict(verdict)) result = false;
    }
    return result;
}

// A list key that is not handled is no failure: the list stays as it was,
// or nothing is written, and the answer is true.
bool DataModel::TryGetDynamicItems(const std::string& key, DynamicItemList& items) {
    const ListTable::Entry* entry = m_tables.lists.Find(key);
    if (!entry || !entry->getter) return true;
    if (!m_pOwner) return false;
    try {
        const ConverterContext context{*this, *m_pOwner, key};
        return entry->getter(context, items);
    } catch (const std::exception& error) {
        LogConverterFailure(vmtext::kLabelTryGetDynamicItems, key, error);
        return false;
    }
}

bool DataModel::TrySetDynamicItems(const std::string& key, const DynamicItemReports& items) {
    const ListTable::Entry* entry = m_tables.lists.Find(key);
    if (!entry || !entry->setter) return true;
    if (!m_pOwner) return false;
    try {
        const ConverterContext context{*this, *m_pOwner, key};
        return entry->setter(context, items);
    } catch (const std::exception& error) {
        LogConverterFailure(vmtext::kLabelTrySetDynamicItems, key, error);
        return false;
    }
}

bool DataModel::ValidateValues(const DataModelValues& values) {
    for (const SettingCheck& check : m_checks) {
        if (!check(values)) return false;
    }
    return true;
}

void RegisterViewModel() { SetDataModelFactory(&MakeDataModel); }
