// The converters behind the view model's keys and lists, and the tables in
// which each key group registers them.
//
// A value key is served by a getter (store -> text) and, when it can be
// written, a setter (text -> store). A list key is served by a list getter
// (store -> entries, appended) and, when lists of that name can be
// reported, a report setter (records -> store). Every converter receives a
// ConverterContext: the view model (for composite getters that read other
// keys through DataModel::GetValueOfKey), the owner store through which it
// reads and writes, and the key it was called for (for converters shared by
// several keys).
//
// Converters are stateless functions; the tables are filled once per process
// by the registration functions of KeyRegistrations.h and only read after
// that, so one set of tables serves the stores of every thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "IDataModel.h"

class DataModel;
class DataStorage;

struct ConverterContext {
    DataModel& model;
    DataStorage& store;  // the owner store: every read and write goes here
    const std::string& key;
};

// Fills `value` (replacing it) and answers; see DataModel::GetValueOfKey for
// how the answer and the text are combined. Most getters answer false after
// writing their text.
using KeyGetter = std::function<bool(const ConverterContext& context, std::u16string& value)>;
// Writes `value` into the store with `changeMode` (or the fixed mode its key
// group names) and answers the store's result unless its group says
// otherwise.
using KeySetter = std::function<bool(const ConverterContext& context, const std::u16string& value, int changeMode)>;
// Appends the list's entries to `items`.
using ListGetter = std::function<bool(const ConverterContext& context, DynamicItemList& items)>;
// Takes a reported list (one property map per record) into the store.
using ListSetter = std::function<bool(const ConverterContext& context, const DynamicItemReports& reports)>;

// Converters by name. A name gets at most one getter and one setter; they
// may be registered separately (by different key groups) and in any order.
template <class Getter, class Setter>
class ConverterTable {
public:
    struct Entry {
        std::string name;
        Getter getter;  // empty: the name cannot be read
        Setter setter;  // empty: the name cannot be written
    };

    // Each answers false, logs a warning and keeps the first converter when
    // the name already has one of that kind, or when `converter` is empty.
    bool AddGetter(const std::string& name, Getter getter);
    bool AddSetter(const std::string& name, Setter setter);
    bool Add(const std::string& name, Getter getter, Setter setter) {
        const bool got = AddGetter(name, std::move(getter));
        const bool set = AddSetter(name, std::move(setter));
        return got && set;
    }

    // Null when the name has no entry.
    const Entry* Find(const std::string& name) const {
        auto it = m_index.find(name);
        return it == m_index.end() ? nullptr : &m_entries[it->second];
    }
    bool HasGetter(const std::string& name) const {
        const Entry* entry = Find(name);
        return entry && entry->getter;
    }
    bool HasSetter(const std::string& name) const {
        const Entry* entry = Find(name);
        return entry && entry->setter;
    }
    // Entries in the order their names were first registered.
    const std::vector<Entry>& Entries() const { return m_entries; }
    std::size_t Size() const { return m_entries.size(); }

private:
    Entry& EntryFor(const std::string& name);

    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

using KeyTable = ConverterTable<KeyGetter, KeySetter>;
using ListTable = ConverterTable<ListGetter, ListSetter>;

// The tables a DataModel dispatches through.
struct ConverterTables {
    KeyTable keys;
    ListTable lists;
};

// The process's tables, filled on first use by every registration function
// of KeyRegistrations.h (thread-safe; never changed afterwards).
const ConverterTables& DefaultConverterTables();
// Fills `tables` the same way (tests that want a table of their own start
// from this or from an empty one).
void RegisterAllConverters(ConverterTables& tables);

extern template class ConverterTable<KeyGetter, KeySetter>;
extern template class ConverterTable<ListGetter, ListSetter>;
