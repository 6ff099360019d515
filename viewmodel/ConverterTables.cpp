#include "KeyConverter.h"

#include "KeyRegistrations.h"
#include "Log.h"
#include "TextUtils.h"
#include "ViewModelTexts.h"

namespace {

void WarnAboutName(const char16_t* format, const std::string& name) {
    Log(1, 0, vmtext::kLabelRegister, format, Utf8ToUtf16(name));
}

}  // namespace

template <class Getter, class Setter>
typename ConverterTable<Getter, Setter>::Entry& ConverterTable<Getter, Setter>::EntryFor(const std::string& name) {
    auto it = m_index.find(name);
    if (it != m_index.end()) return m_entries[it->second];
    m_index.emplace(name, m_entries.size());
    m_entries.push_back(Entry{name, Getter(), Setter()});
    return m_entries.back();
}

template <class Getter, class Setter>
bool ConverterTable<Getter, Setter>::AddGetter(const std::string& name, Getter getter) {
    if (!getter) {
        WarnAboutName(vmtext::kEmptyConverter, name);
        return false;
    }
    Entry& entry = EntryFor(name);
    if (entry.getter) {
        WarnAboutName(vmtext::kDuplicateGetter, name);
        return false;
    }
    entry.getter = std::move(getter);
    return true;
}

template <class Getter, class Setter>
bool ConverterTable<Getter, Setter>::AddSetter(const std::string& name, Setter setter) {
    if (!setter) {
        WarnAboutName(vmtext::kEmptyConverter, name);
        return false;
    }
    Entry& entry = EntryFor(name);
    if (entry.setter) {
        WarnAboutName(vmtext::kDuplicateSetter, name);
        return false;
    }
    entry.setter = std::move(setter);
    return true;
}

template class ConverterTable<KeyGetter, KeySetter>;
template class ConverterTable<ListGetter, ListSetter>;

void RegisterAllConverters(ConverterTables& tables) {
    RegisterDispatchKeys(tables.keys);
    RegisterLayoutKeys(tables.keys);
    RegisterMediaKeys(tables.keys);
    RegisterPageProgramKeys(tables.keys);
    RegisterImageShiftKeys(tables.keys);
    RegisterImageQualityKeys(tables.keys);
    RegisterColourKeys(tables.keys);
    RegisterWatermarkKeys(tables.keys);
    RegisterFinishingKeys(tables.keys);
    RegisterOutputKeys(tables.keys);
    RegisterJobKeys(tables.keys);
    RegisterConnectionKeys(tables.keys);
    RegisterPostScriptKeys(tables.keys);
    RegisterDynamicLists(tables.lists);
    RegisterReportedLists(tables.lists);
}

const ConverterTables& DefaultConverterTables() {
    static const ConverterTables tables = [] {
        ConverterTables filled;
        RegisterAllConverters(filled);
        return filled;
    }();
    return tables;
}
