// Reported lists written back into the store (see ReportedLists.h). Every
// store write but that of the configuration uses CHANGEMODE_STATUS.
#include "ReportedLists.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DeviceRecord.h"
#include "FieldConverters.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "Log.h"
#include "PrinterConfigurationServices.h"
#include "PrinterSpecAccess.h"
#include "ReportedListTexts.h"
#include "SystemCapabilities.h"
#include "TextEncoding.h"
#include "TextSplit.h"
#include "ValueTypeShapes.h"

namespace t = reporttext;
using fieldconv::ReadValue;
using fieldconv::WriteValue;
using Properties = std::map<std::string, std::u16string>;

namespace {

// A whole text that is a decimal integer within the 32-bit range: an
// optional sign and digits, nothing else.
bool DecimalFromText(const std::u16string& text, int32_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    if (i == text.size()) return false;
    int64_t number = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return false;
        number = number * 10 + (text[i] - u'0');
        if (number > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (negative) number = -number;
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(number);
    return true;
}

// Reads the decimal property `name` of `map` into `field` when the map has
// it. False (with the WARN line) when it is there but not a number.
template <class Field>
bool ReadDecimal(const std::string& report, const Properties& map, const char* name, Field& field) {
    auto it = map.find(name);
    if (it == map.end()) return true;
    int32_t number = 0;
    if (!DecimalFromText(it->second, number)) {
        Log(LOG_WARN, 0, t::kTrySetDynamicItemsLabel, t::kNotANumber, Utf8ToUtf16(report), Utf8ToUtf16(name),
            it->second);
        return false;
    }
    field = static_cast<Field>(number);
    return true;
}

// The code of the word property `name` into `field`; a missing property or
// a word outside the map leaves the field as it was.
template <class Field>
void ReadWord(const Properties& map, const char* name, const WordMap& words, Field& field) {
    auto it = map.find(name);
    int code = 0;
    if (it != map.end() && words.ToCode(it->second, code)) field = static_cast<Field>(code);
}

// ---- status reports -----------------------------------------------------
// A record field whose property a map lacks keeps the value of the record
// before it (the first record starts from zeros).

bool ApplyTonerStatus(const ConverterContext& context, const DynamicItemReports& items) {
    auto status = ReadValue<CDataTypeTonerStatus>(context.store);
    status.m_vecRecords.clear();
    TonerStatusRecord record{};
    for (const Properties& map : items) {
        ReadWord(map, t::kTonerColor, t::kTonerColorWords, record.m_eTonerColor);
        ReadWord(map, t::kTonerState, t::kTonerStateWords, record.m_eTonerState);
        if (!ReadDecimal(context.key, map, t::kTonerLevel, record.m_iTonerLevel)) return false;
        status.m_vecRecords.push_back(record);
    }
    return WriteValue(context.store, CHANGEMODE_STATUS, status);
}

// Only the tray name starts empty for every record.
bool ApplyMediaStatus(const ConverterContext& context, const DynamicItemReports& items) {
    auto status = ReadValue<CDataTypeMediaStatus>(context.store);
    status.m_vecTrays.clear();
    TrayStatusEntry tray;
    for (const Properties& map : items) {
        tray.m_strTrayName.clear();
        auto name = map.find(t::kMediaDisplayName);
        if (name != map.end()) tray.m_strTrayName = name->second;
        if (!ReadDecimal(context.key, map, t::kMediaTrayLevel, tray.m_iFillLevel)) return false;
        status.m_vecTrays.push_back(tray);
    }
    return WriteValue(context.store, CHANGEMODE_STATUS, status);
}

bool ApplyStapleStatus(const ConverterContext& context, const DynamicItemReports& items) {
    CDataTypeStapleStatus status;
    StapleStatusRecord record{};
    for (const Properties& map : items) {
        if (!ReadDecimal(context.key, map, t::kStaplerId, record.m_iStaplerId)) return false;
        ReadWord(map, t::kStaplerStapleState, t::kStaplerStateWords, record.m_eStapleState);
        status.m_vecRecords.push_back(record);
    }
    return WriteValue(context.store, CHANGEMODE_STATUS, status);
}

bool ApplyDeviceStatus(DataStorage& store, const std::string& report, const DynamicItemReports& items) {
    CDataTypeDeviceStatus status;
    DeviceStatusRecord record{};
    for (const Properties& map : items) {
        if (!ReadDecimal(report, map, t::kDeviceFailureId, record.m_iFailureId)) return false;
        ReadWord(map, t::kDeviceFailureLevel, t::kDeviceLevelWords, record.m_iFailureLevel);
        status.m_vecRecords.push_back(record);
    }
    return WriteValue(store, CHANGEMODE_STATUS, status);
}

// ---- job boxes ------------------------------------------------------------

// Every value of every map is a job-box name, added to those stored unless
// it is stored already: the printer reports its job boxes again and again,
// and each stays one entry.
bool ApplyDestinations(const ConverterContext& context, const DynamicItemReports& items) {
    CDataTypeJobVaultDestinations destinations;
    if (!context.store.GetData(ItemId::JobVaultDestinations, destinations)) return false;
    std::vector<std::u16string>& names = destinations.m_vecDestinations;
    for (const Properties& map : items) {
        for (const auto& property : map) {
            if (std::find(names.begin(), names.end(), property.second) == names.end()) names.push_back(property.second);
        }
    }
    return WriteValue(context.store, CHANGEMODE_STATUS, destinations);
}

// ---- colour presets ---------------------------------------------------------

ColorProfileEntry PresetFromProperties(const Properties& map) {
    ColorProfileEntry entry;
    auto text = [&map](const char* name, std::u16string& field) {
        auto it = map.find(name);
        if (it != map.end()) field = it->second;
    };
    std::u16string rgb = entry.m_strRgbSourceProfile.Get();
    std::u16string cmyk = entry.m_strCmykSourceProfile.Get();
    std::u16string group = entry.m_strColorMappingGroupName.Get();
    text(t::kColorPresetName, entry.m_strName);
    text(t::kColorPresetDescription, entry.m_strDescription);
    text(t::kRgbSourceProfile, rgb);
    text(t::kCmykSourceProfile, cmyk);
    text(t::kColorMappingGroupName, group);
    entry.m_strRgbSourceProfile.Set(rgb.substr(0, t::kMaxProfileNameLength));
    entry.m_strCmykSourceProfile.Set(cmyk.substr(0, t::kMaxProfileNameLength));
    entry.m_strColorMappingGroupName.Set(group.substr(0, t::kMaxMappingGroupLength));
    ReadWord(map, t::kColorTicket, t::kColorTicketWords, entry.m_eColorTicket);
    ReadWord(map, t::kRgbRenderingIntent, t::kRenderingIntentWords, entry.m_eRgbRenderingIntent);
    ReadWord(map, t::kCmykRenderingIntent, t::kRenderingIntentWords, entry.m_eCmykRenderingIntent);
    ReadWord(map, t::kRgbOverrule, t::kOverruleWords, entry.m_bRgbOverrule);
    ReadWord(map, t::kCmykOverrule, t::kOverruleWords, entry.m_bCmykOverrule);
    ReadWord(map, t::kSpotColourMatching, t::kSpotColourWords, entry.m_eSpotColourMatching);
    ReadWord(map, t::kHalftoneText, t::kHalftoneWords, entry.m_eHalftoneText);
    ReadWord(map, t::kHalftoneGraphics, t::kHalftoneWords, entry.m_eHalftoneGraphics);
    return entry;
}

// The first preset marked "DefaultColorPreset" becomes the default, else
// the first preset; an empty report keeps the default there was.
bool ApplyColorPresets(const ConverterContext& context, const DynamicItemReports& items) {
    auto profiles = ReadValue<CDataTypeColorProfiles>(context.store);
    profiles.m_vecPresets.clear();
    bool defaultMarked = false;
    for (const Properties& map : items) {
        ColorProfileEntry entry = PresetFromProperties(map);
        if (!defaultMarked && map.count(t::kDefaultColorPreset) != 0) {
            profiles.m_DefaultPreset = entry;
            defaultMarked = true;
        }
        profiles.m_vecPresets.push_back(entry);
    }
    if (!defaultMarked && !profiles.m_vecPresets.empty()) profiles.m_DefaultPreset = profiles.m_vecPresets.front();
    return WriteValue(context.store, CHANGEMODE_STATUS, profiles);
}

// ---- name lists of the ICC catalog -------------------------------------------

using CatalogList = std::vector<std::u16string> CDataTypeICCProfilesCatalog::*;

ListSetter CatalogListSetter(CatalogList list, const char* property) {
    return [list, property](const ConverterContext& context, const DynamicItemReports& items) {
        auto catalog = ReadValue<CDataTypeICCProfilesCatalog>(context.store);
        std::vector<std::u16string>& names = catalog.*list;
        names.clear();
        for (const Properties& map : items) {
            auto it = map.find(property);
            if (it != map.end()) names.push_back(it->second);
        }
        return WriteValue(context.store, CHANGEMODE_STATUS, catalog);
    };
}

// ---- configuration modules -----------------------------------------------------

// The names a module's reported value selects; false when a count is not a
// number.
bool SelectModule(const DeviceRecord& record, const std::string& value, std::vector<std::string>& selected) {
    if (value == t::kDisable) return true;
    switch (record.m_iKind) {
        case 0:
            selected.push_back(record.GetName());
            break;
        case 1: {
            int32_t count = 0;
            if (!DecimalFromText(Utf8ToUtf16(value), count)) {
                Log(LOG_WARN, 0, t::kTrySetDynamicItemsLabel, t::kNotANumber, Utf8ToUtf16(vmlist::kConfigurationModules),
                    Utf8ToUtf16(record.GetName()), Utf8ToUtf16(value));
                return false;
            }
            const std::vector<DeviceRecord> variants = record.GetCountVariants();
            if (count > static_cast<int32_t>(variants.size())) {
                Log(LOG_WARN, 0, t::kTrySetDynamicItemsLabel, t::kCountOutOfRange, Utf8ToUtf16(record.GetName()),
                    count, static_cast<int>(variants.size()));
            } else if (count >= 1) {
                selected.push_back(variants[static_cast<std::size_t>(count - 1)].GetName());
            }
            break;
        }
        case 2:
            selected.push_back(record.GetName());
            if (value != t::kEnable) SplitString(value, t::kChoiceSeparator, selected, false);
            break;
        default:
            break;
    }
    return true;
}

bool ApplyReportedModules(const ConverterContext& context, const DynamicItemReports& items) {
    return MergeConfigurationModuleItems(context.store, items);
}

bool ApplyReportedDeviceStatus(const ConverterContext& context, const DynamicItemReports& items) {
    return ApplyDeviceStatus(context.store, context.key, items);
}

}  // namespace

bool ApplyDeviceStatusItems(DataStorage& store, const DynamicItemReports& items) {
    return ApplyDeviceStatus(store, vmlist::kDeviceStatus, items);
}

bool MergeConfigurationModuleItems(DataStorage& store, const DynamicItemReports& items) {
    Properties merged;
    for (const Properties& map : items) {
        for (const auto& property : map) merged[property.first] = property.second;
    }
    return ApplyConfigurationModules(store, merged);
}

bool ApplyConfigurationModules(DataStorage& store, const Properties& modules) {
    ISystemCapabilities* capabilities = ViewModelSystemCapabilities();
    std::vector<DeviceRecord> records;
    if (capabilities) capabilities->GetConfigurationModules(records);

    std::vector<std::string> selected;
    for (const auto& module : modules) {
        for (const DeviceRecord& record : records) {
            if (record.GetName() != module.first) continue;
            if (!SelectModule(record, Utf16ToUtf8(module.second), selected)) return false;
        }
    }

    const std::string finishers = PrinterConfigurationServices::JoinList(selected);
    if (finishers.empty()) return false;

    auto configuration = ReadValue<CDataTypeCurrentPrinterConfiguration>(store);
    std::string full = PrinterConfigurationServices::NormalizeList(configuration.m_szEngineConfiguration.Get());
    PrinterConfigurationServices::MergeLists(full, finishers);
    if (!capabilities || capabilities->GetConfigurationId(full) == 0) return false;

    utf8text::Set(configuration.m_szFinisherConfiguration, finishers);
    return WriteValue(store, CHANGEMODE_COMMIT, configuration);
}

void RegisterReportedLists(ListTable& table) {
    table.AddSetter(vmlist::kTonerStatus, ApplyTonerStatus);
    table.AddSetter(vmlist::kMediaStatus, ApplyMediaStatus);
    table.AddSetter(vmlist::kStapleStatus, ApplyStapleStatus);
    table.AddSetter(vmlist::kConfigurationModules, ApplyReportedModules);
    table.AddSetter(vmlist::kDeviceStatus, ApplyReportedDeviceStatus);
    table.AddSetter(vmlist::kDestinations, ApplyDestinations);
    table.AddSetter(vmlist::kColorPresets, ApplyColorPresets);
    table.AddSetter(vmlist::kRgbSourceProfiles,
                    CatalogListSetter(&CDataTypeICCProfilesCatalog::m_vecRgbSourceProfiles, t::kRgbSourceProfile));
    table.AddSetter(vmlist::kCmykSourceProfiles,
                    CatalogListSetter(&CDataTypeICCProfilesCatalog::m_vecCmykSourceProfiles, t::kCmykSourceProfile));
    table.AddSetter(vmlist::kColorBarList, CatalogListSetter(&CDataTypeICCProfilesCatalog::m_vecColorBars, t::kColorBar));
    table.AddSetter(vmlist::kInfoBarList, CatalogListSetter(&CDataTypeICCProfilesCatalog::m_vecInfoBars, t::kInfoBar));
    table.AddSetter(vmlist::kColorMappingGroup, CatalogListSetter(&CDataTypeICCProfilesCatalog::m_vecColorMappingGroups,
                                                                  t::kColorMappingGroupName));
}
