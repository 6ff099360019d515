// The printer connection, configuration and status keys: UI language,
// product, printer and build names, the SNMP connection, the printer's
// location, automatic detection and the configuration of finishing modules
// (as a "$" list and as the JSON of the configuration-module list), the
// description, about text and version, and summaries of the device, toner
// and staple status.
//
// The SNMP community is a credential: no line of this file logs it.
#include <json/json.h>

#include "AllValueTypes.h"
#include "DataModel.h"
#include "DataStorage.h"
#include "DriverInfo.h"
#include "DynamicLists.h"
#include "FieldConverters.h"
#include "JsonArchive.h"
#include "JsonWriterSettings.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "Log.h"
#include "Module.h"
#include "ModuleVersion.h"
#include "PrinterConfigurationServices.h"
#include "PrinterDriverSpecs.h"
#include "PrinterSpecAccess.h"
#include "PrinterTexts.h"
#include "ReportedLists.h"
#include "SerializedObject.h"
#include "SystemCapabilities.h"
#include "TextEncoding.h"
#include "TextSplit.h"
#include "ValueTypeShapes.h"

namespace t = printertext;
using fieldconv::ReadValue;
using fieldconv::TextFieldGetter;
using fieldconv::WriteValue;
using Snmp = CDataTypeEnableSNMP;
using Driver = CDataTypeDriverContext;

namespace {

DataStorage& ThreadStore() { return *DataStorage::GetInstance(0); }

// ---- driver context ----------------------------------------------------------

KeyGetter DriverTextGetter(std::u16string Driver::*field) {
    return [field](const ConverterContext& context, std::u16string& value) {
        value = ReadValue<Driver>(context.store).*field;
        return false;
    };
}

bool SetUILanguage(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto driver = ReadValue<Driver>(context.store);
    driver.m_strUILanguage = value;
    return WriteValue(context.store, changeMode, driver);
}

// Read from the owner, written to the calling thread's store.
bool SetProductName(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto driver = ReadValue<Driver>(context.store);
    driver.m_strProductName = value;
    return WriteValue(ThreadStore(), changeMode, driver);
}

// ---- SNMP --------------------------------------------------------------------

bool GetEnableSnmp(const ConverterContext& context, std::u16string& value) {
    const uint32_t enabled = ReadValue<Snmp>(context.store).m_eSNMPEnabled;
    if (enabled == 0) value = t::kNo;
    else if (enabled == 1) value = t::kYes;
    return false;
}

bool SetEnableSnmp(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto snmp = ReadValue<Snmp>(context.store);
    snmp.m_eSNMPEnabled = value == t::kYes ? 1 : 0;
    return WriteValue(context.store, changeMode, snmp);
}

bool SetHostName(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto snmp = ReadValue<Snmp>(context.store);
    snmp.m_strHostName.Set(value.substr(0, t::kMaxHostNameLength));
    return WriteValue(context.store, changeMode, snmp);
}

bool SetCommunity(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto snmp = ReadValue<Snmp>(context.store);
    snmp.m_strCommunity.Set(value.substr(0, t::kMaxCommunityLength));
    return WriteValue(context.store, changeMode, snmp);
}

bool GetBidiStatus(const ConverterContext& context, std::u16string& value) {
    const uint32_t state = ReadValue<Snmp>(context.store).m_eBidiConnectionStatus;
    if (state < sizeof(t::kBidiWords) / sizeof(t::kBidiWords[0])) value = t::kBidiWords[state];
    return false;
}

// The connection state is one part of what the interface changes at a time:
// always written as part of the batch.
bool SetBidiStatus(const ConverterContext& context, const std::u16string& value, int) {
    auto snmp = ReadValue<Snmp>(context.store);
    for (uint32_t state = 0; state < sizeof(t::kBidiWords) / sizeof(t::kBidiWords[0]); ++state) {
        if (value == t::kBidiWords[state]) snmp.m_eBidiConnectionStatus = state;
    }
    return WriteValue(context.store, CHANGEMODE_BATCH, snmp);
}

bool SetPrinterLocation(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto bidi = ReadValue<CDataTypeBidiPrinterInformation>(context.store);
    bidi.m_strPrinterLocation.Set(value.substr(0, t::kMaxLocationLength));
    return WriteValue(context.store, changeMode, bidi);
}

// ---- configuration -------------------------------------------------------------

bool GetAutoDetect(const ConverterContext& context, std::u16string& value) {
    value = ReadValue<CDataTypeAutoDetectedConfiguration>(context.store).m_eAutoDetect == 1 ? t::kYes : t::kNo;
    return false;
}

bool SetAutoDetect(const ConverterContext&, const std::u16string& value, int changeMode) {
    DataStorage& store = ThreadStore();
    auto detection = ReadValue<CDataTypeAutoDetectedConfiguration>(store);
    detection.m_eAutoDetect = value == t::kNo ? 0 : 1;
    return WriteValue(store, changeMode, detection);
}

bool GetCurrentConfiguration(const ConverterContext&, std::u16string& value) {
    value = Utf8ToUtf16(ReadValue<CDataTypeCurrentPrinterConfiguration>(ThreadStore()).m_szInterfaceConfiguration.Get());
    return false;
}

// The modules the interface names, each expanded into its configuration by
// the capabilities, become the finisher configuration. When the
// capabilities know none of them the finisher configuration is kept: an
// empty answer says nothing about the printer and must not erase it.
bool SetCurrentConfiguration(const ConverterContext&, const std::u16string& value, int changeMode) {
    const std::string list = Utf16ToUtf8(value);
    std::vector<std::string> modules;
    SplitString(list, t::kModuleSeparator, modules, false);

    std::string merged;
    if (ISystemCapabilities* capabilities = ViewModelSystemCapabilities()) {
        for (const std::string& module : modules) {
            std::string configuration;
            capabilities->GetModuleConfiguration(module, configuration);
            if (!configuration.empty()) PrinterConfigurationServices::MergeLists(merged, configuration);
        }
    }

    DataStorage& store = ThreadStore();
    auto current = ReadValue<CDataTypeCurrentPrinterConfiguration>(store);
    if (!merged.empty() || PrinterConfigurationServices::ListCount(list) == 0) {
        utf8text::Set(current.m_szFinisherConfiguration, merged);
    } else {
        Log(LOG_WARN, 0, t::kCurrentConfigurationLabel, t::kNoModuleConfiguration, value);
    }
    utf8text::Set(current.m_szInterfaceConfiguration, list);
    return WriteValue(store, changeMode, current);
}

bool GetModulesValues(const ConverterContext& context, std::u16string& value) {
    DynamicItemList items;
    context.model.TryGetDynamicItems(vmlist::kConfigurationModules, items);
    JsonArchive archive(true);
    archive.Serialize(t::kConfigurationModulesValuesMember, items);
    value = Utf8ToUtf16(jsontext::StyledText(archive.GetValue()));
    return false;
}

// Each entry reports its module's current choice. Text that does not parse
// (logged by the reader) reports nothing, which selects no module.
bool SetModulesValues(const ConverterContext& context, const std::u16string& value, int) {
    DynamicItemList items;
    Json::Value root;
    if (jsontext::ParseObject(Utf16ToUtf8(value), root)) {
        JsonArchive archive(false, root);
        archive.Serialize(t::kConfigurationModulesValuesMember, items);
    }
    DynamicItemReports reports;
    for (const DynamicItemEntry& entry : items) {
        auto current = entry.second.propertBag.find(t::kCurrentKeyProperty);
        reports.push_back({{Utf16ToUtf8(entry.first),
                            current == entry.second.propertBag.end() ? std::u16string() : current->second}});
    }
    return MergeConfigurationModuleItems(context.store, reports);
}

// ---- texts of the printer specification and of this library --------------------

bool GetAboutDescription(const ConverterContext&, std::u16string& value) {
    if (CPrinterDriverSpecs* specs = CPrinterDriverSpecs::GetInstance()) value = specs->GetPrinterAboutDescription();
    return false;
}

bool GetVersionNumber(const ConverterContext&, std::u16string& value) {
    if (CPrinterDriverSpecs* specs = CPrinterDriverSpecs::GetInstance()) value = specs->GetPrinterVersionNumber();
    return false;
}

bool GetBuildNumber(const ConverterContext&, std::u16string& value) {
    WCHAR path[MAX_PATH] = {};
    GetModuleFileNameW(CDriverInfo::Instance().GetModuleHandle(), path, MAX_PATH);
    path[MAX_PATH - 1] = 0;
    CModuleVersion version;
    version.InitVersionInfo(CString(path));
    value = version.GetStringValue(t::kProductVersionKey).Str();
    return false;
}

// ---- status summaries ----------------------------------------------------------

template <class Status>
bool GetStatusSummary(const ConverterContext& context, std::u16string& value, uint32_t (*state)(const typename Status::RecordType&)) {
    bool attention = false;
    for (const auto& record : ReadValue<Status>(context.store).m_vecRecords) {
        attention = attention || state(record) == 1 || state(record) == 2;
    }
    value = attention ? t::kStatusAttention : t::kStatusOk;
    return false;
}

}  // namespace

void RegisterConnectionKeys(KeyTable& table) {
    table.Add(vmkey::kUILanguage, DriverTextGetter(&Driver::m_strUILanguage), SetUILanguage);
    table.AddGetter(vmkey::kPrinterName, DriverTextGetter(&Driver::m_strPrinterName));
    table.Add(vmkey::kProductName, DriverTextGetter(&Driver::m_strProductName), SetProductName);
    table.Add(vmkey::kHostName, TextFieldGetter(&Snmp::m_strHostName, true), SetHostName);
    table.Add(vmkey::kEnableSNMP, GetEnableSnmp, SetEnableSnmp);
    table.Add(vmkey::kSNMPCommunityName, TextFieldGetter(&Snmp::m_strCommunity), SetCommunity);
    table.Add(vmkey::kPrinterLocation, TextFieldGetter(&CDataTypeBidiPrinterInformation::m_strPrinterLocation),
              SetPrinterLocation);
    table.Add(vmkey::kBidiConnectionStatus, GetBidiStatus, SetBidiStatus);
    table.AddGetter(vmkey::kConfigurationDescription,
                    TextFieldGetter(&CDataTypePrinterConfigurationDescription::m_strConfigurationDescription));
    table.Add(vmkey::kAutoDetect, GetAutoDetect, SetAutoDetect);
    table.Add(vmkey::kCurrentPrinterConfiguration, GetCurrentConfiguration, SetCurrentConfiguration);
    table.Add(vmkey::kConfigurationModulesValues, GetModulesValues, SetModulesValues);
    table.AddGetter(vmkey::kPrinterAboutDescription, GetAboutDescription);
    table.AddGetter(vmkey::kPrinterVersionNumber, GetVersionNumber);
    table.AddGetter(vmkey::kBuildNumber, GetBuildNumber);
    table.AddGetter(vmkey::kDeviceStatus, [](const ConverterContext& context, std::u16string& value) {
        value = DeviceStatusWord(ReadValue<CDataTypeDeviceStatus>(context.store));
        return false;
    });
    table.AddGetter(vmkey::kTonerStatus, [](const ConverterContext& context, std::u16string& value) {
        return GetStatusSummary<CDataTypeTonerStatus>(context, value,
                                                      [](const TonerStatusRecord& r) { return uint32_t(r.m_eTonerState); });
    });
    table.AddGetter(vmkey::kStapleStatus, [](const ConverterContext& context, std::u16string& value) {
        return GetStatusSummary<CDataTypeStapleStatus>(
            context, value, [](const StapleStatusRecord& r) { return uint32_t(r.m_eStapleState); });
    });
}
