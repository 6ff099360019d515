// Printer and environment settings: printer model, driver context, printer
// configuration (current, auto-detected, description), system
// capabilities, bidirectional printer information, SNMP connection, paths,
// the status lists the printer reports, the toner state and the proxy of the
// printer configuration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DataTypeBase.h"
#include "ValueTypeShapes.h"

#pragma pack(push, 1)

struct CDataTypePrinterModel : DataTypeBase {
    static constexpr int kItemId = ItemId::PrinterModel;
    uint32_t m_ePrinterModel;  // the printer specification's model number
    uint32_t m_bModelKnown;    // read by nothing; kept for the stored form

    CDataTypePrinterModel() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_ePrinterModel(0), m_bModelKnown(1) {}
    CADRE_COPY_THROUGH_RULE(CDataTypePrinterModel)
    // The model is copied; the flag becomes 0 for model 0, 1 for models 1..6
    // and keeps its value for any other model.
    CDataTypePrinterModel& operator=(const CDataTypePrinterModel& other) noexcept;
};

// Module lists are UTF-8 "$" lists.
struct CDataTypeCurrentPrinterConfiguration : DataTypeBase {
    static constexpr int kItemId = ItemId::CurrentPrinterConfiguration;
    FixedNarrowText<261> m_szFinisherConfiguration;  // printer data "FinisherConfiguration"
    FixedNarrowText<261> m_szEngineConfiguration;    // printer data "EngineConfiguration"
    FixedNarrowText<261> m_szPaperConfiguration;     // printer data "PaperConfiguration"
    FixedNarrowText<261> m_szReserved;
    FixedNarrowText<261> m_szInterfaceConfiguration;  // as the settings interface last set it
    uint8_t m_bReserved;                              // never copied

    CDataTypeCurrentPrinterConfiguration() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_bReserved(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeCurrentPrinterConfiguration)
    CDataTypeCurrentPrinterConfiguration& operator=(const CDataTypeCurrentPrinterConfiguration& other) noexcept;
};

struct CDataTypeAutoDetectedConfiguration : DataTypeBase {
    static constexpr int kItemId = ItemId::AutoDetectedConfiguration;
    uint32_t m_eAutoDetect;                              // 1 "Yes"
    FixedNarrowText<261> m_szAutoDetectedConfiguration;  // UTF-8 "$" list

    CDataTypeAutoDetectedConfiguration() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eAutoDetect(1) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeAutoDetectedConfiguration)
    CDataTypeAutoDetectedConfiguration& operator=(const CDataTypeAutoDetectedConfiguration& other) noexcept;
};

CADRE_ONE_FIELD_VALUE_TYPE(PrinterConfigurationDescription, FixedText<261>, m_strConfigurationDescription,
                           FixedText<261>(), fieldrule::Copied)
CADRE_ONE_FIELD_VALUE_TYPE(BidiPrinterInformation, FixedText<101>, m_strPrinterLocation, FixedText<101>(),
                           fieldrule::Copied)
CADRE_ONE_FIELD_VALUE_TYPE(TonerState, uint32_t, m_iTonerState, 0, fieldrule::Copied)

struct CDataTypeSystemCapabilities : DataTypeBase {
    static constexpr int kItemId = ItemId::SystemCapabilities;
    uint32_t m_bTabDuplexAllowed;  // "IsTabDuplexAllowed"
    uint32_t m_bTabStapleAllowed;  // "IsTabStapleAllowed"
    uint8_t m_bModelFlag;          // 1 for printer models 1 and 2

    CDataTypeSystemCapabilities() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_bTabDuplexAllowed(0), m_bTabStapleAllowed(0), m_bModelFlag(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeSystemCapabilities)
    CDataTypeSystemCapabilities& operator=(const CDataTypeSystemCapabilities& other) noexcept;
};

struct CDataTypeEnableSNMP : DataTypeBase {
    static constexpr int kItemId = ItemId::EnableSNMP;
    uint32_t m_eSNMPEnabled;            // 1 "Yes"; printer data "SNMPEnabled"
    // 0 "BidiUnConnected", 1 "BidiConnecting", 2 "BidiConnected".
    uint32_t m_eBidiConnectionStatus;
    FixedText<41> m_strHostName;        // printer data "SNMPHostName"
    // The SNMP community (printer data "SNMPCommunity"). It is a credential:
    // never write it to a log line.
    FixedText<21> m_strCommunity;
    uint32_t m_eHostNameDeterminedBy;   // 1 from the printer's port, 0 entered

    CDataTypeEnableSNMP() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeEnableSNMP)
    CDataTypeEnableSNMP& operator=(const CDataTypeEnableSNMP& other) noexcept;
};

struct CDataTypePath : DataTypeBase {
    static constexpr int kItemId = ItemId::Path;
    uint32_t m_ePathEnabled;          // printer data "PathEnabled"
    uint32_t m_eTemplatePathPresent;  // 1 when "TemplatePath" could be read
    FixedText<261> m_strPath;         // printer data "Path"
    FixedText<261> m_strTemplatePath; // printer data "TemplatePath"

    CDataTypePath() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_ePathEnabled(0), m_eTemplatePathPresent(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypePath)
    CDataTypePath& operator=(const CDataTypePath& other) noexcept;
};

// The header and 528 bytes that nothing reads, writes or copies; they are
// zero from construction so that the record is deterministic.
struct CDataTypeProxyPrinterConfiguration : DataTypeBase {
    static constexpr int kItemId = ItemId::ProxyPrinterConfiguration;
    static constexpr std::size_t kPayloadBytes = 528;
    uint8_t m_abPayload[kPayloadBytes];

    CDataTypeProxyPrinterConfiguration() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_abPayload{} {}
    CADRE_COPY_THROUGH_RULE(CDataTypeProxyPrinterConfiguration)
    CDataTypeProxyPrinterConfiguration& operator=(const CDataTypeProxyPrinterConfiguration&) noexcept { return *this; }
};

#pragma pack(pop)

// --- list-holding values (owned memory, never stored raw, compared by content)

struct CDataTypeDriverContext : DataTypeBase {
    static constexpr int kItemId = ItemId::DriverContext;
    uint32_t m_bWow64;                 // 32-bit application on 64-bit Windows
    uint32_t m_eDriverKind;            // the printer specification's driver kind
    std::u16string m_strProductName;   // "ProductName"
    std::u16string m_strDriverVersion;
    uint32_t m_eExecutionContext;      // 0 application, 1 spooler, 2 undetermined
    std::u16string m_strComputerName;
    std::u16string m_strPrinterName;   // "PrinterName"
    std::u16string m_strUILanguage;    // "UILanguage", two letters

    CDataTypeDriverContext();
    CADRE_COPY_THROUGH_RULE(CDataTypeDriverContext)
    CDataTypeDriverContext& operator=(const CDataTypeDriverContext& other);

    bool operator==(const CDataTypeDriverContext& other) const;
    bool operator!=(const CDataTypeDriverContext& other) const { return !(*this == other); }
};

struct DeviceStatusRecord {
    uint32_t m_iFailureId;     // "DeviceFailureID"
    uint32_t m_iFailureLevel;  // "DeviceFailureLevel"
    bool operator==(const DeviceStatusRecord& o) const {
        return m_iFailureId == o.m_iFailureId && m_iFailureLevel == o.m_iFailureLevel;
    }
};

struct StapleStatusRecord {
    uint32_t m_iStaplerId;    // "StaplerID"
    uint32_t m_eStapleState;  // 0 full, 1 low, 2 empty ("StaplerStapleState")
    uint32_t m_iReserved;
    bool operator==(const StapleStatusRecord& o) const {
        return m_iStaplerId == o.m_iStaplerId && m_eStapleState == o.m_eStapleState && m_iReserved == o.m_iReserved;
    }
};

struct TonerStatusRecord {
    uint32_t m_eTonerColor;  // 0 black, 1 cyan, 2 magenta, 3 yellow ("TonerColor")
    uint32_t m_eTonerState;  // 0 full, 1 low, 2 empty ("TonerState")
    uint32_t m_iTonerLevel;  // percent ("TonerLevel")
    bool operator==(const TonerStatusRecord& o) const {
        return m_eTonerColor == o.m_eTonerColor && m_eTonerState == o.m_eTonerState && m_iTonerLevel == o.m_iTonerLevel;
    }
};

// A status list: the header and an ordered list of fixed records; assignment
// replaces the whole list.
template <int ItemIdValue, class Record>
struct CDataTypeStatusList : DataTypeBase {
    static constexpr int kItemId = ItemIdValue;
    using RecordType = Record;
    std::vector<Record> m_vecRecords;

    CDataTypeStatusList() : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeStatusList)
    CDataTypeStatusList& operator=(const CDataTypeStatusList& other) {
        if (this != &other) m_vecRecords = other.m_vecRecords;
        return *this;
    }

    bool operator==(const CDataTypeStatusList& other) const {
        return HeadersEqual(*this, other) && m_vecRecords == other.m_vecRecords;
    }
    bool operator!=(const CDataTypeStatusList& other) const { return !(*this == other); }
};

using CDataTypeDeviceStatus = CDataTypeStatusList<ItemId::DeviceStatus, DeviceStatusRecord>;
using CDataTypeStapleStatus = CDataTypeStatusList<ItemId::StapleStatus, StapleStatusRecord>;
using CDataTypeTonerStatus = CDataTypeStatusList<ItemId::TonerStatus, TonerStatusRecord>;

CADRE_ASSERT_RECORD_SIZE(CDataTypePrinterModel);
CADRE_ASSERT_RECORD_SIZE(CDataTypeCurrentPrinterConfiguration);
CADRE_ASSERT_RECORD_SIZE(CDataTypeAutoDetectedConfiguration);
CADRE_ASSERT_RECORD_SIZE(CDataTypePrinterConfigurationDescription);
CADRE_ASSERT_RECORD_SIZE(CDataTypeBidiPrinterInformation);
CADRE_ASSERT_RECORD_SIZE(CDataTypeTonerState);
CADRE_ASSERT_RECORD_SIZE(CDataTypeSystemCapabilities);
CADRE_ASSERT_RECORD_SIZE(CDataTypeEnableSNMP);
CADRE_ASSERT_RECORD_SIZE(CDataTypePath);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyPrinterConfiguration);

CADRE_ASSERT_OFFSET(CDataTypePrinterModel, m_ePrinterModel, 12)
CADRE_ASSERT_OFFSET(CDataTypePrinterModel, m_bModelKnown, 16)
CADRE_ASSERT_OFFSET(CDataTypeCurrentPrinterConfiguration, m_szFinisherConfiguration, 12)
CADRE_ASSERT_OFFSET(CDataTypeCurrentPrinterConfiguration, m_szEngineConfiguration, 273)
CADRE_ASSERT_OFFSET(CDataTypeCurrentPrinterConfiguration, m_szPaperConfiguration, 534)
CADRE_ASSERT_OFFSET(CDataTypeCurrentPrinterConfiguration, m_szReserved, 795)
CADRE_ASSERT_OFFSET(CDataTypeCurrentPrinterConfiguration, m_szInterfaceConfiguration, 1056)
CADRE_ASSERT_OFFSET(CDataTypeCurrentPrinterConfiguration, m_bReserved, 1317)
CADRE_ASSERT_OFFSET(CDataTypeAutoDetectedConfiguration, m_eAutoDetect, 12)
CADRE_ASSERT_OFFSET(CDataTypeAutoDetectedConfiguration, m_szAutoDetectedConfiguration, 16)
CADRE_ASSERT_OFFSET(CDataTypePrinterConfigurationDescription, m_strConfigurationDescription, 12)
CADRE_ASSERT_OFFSET(CDataTypeBidiPrinterInformation, m_strPrinterLocation, 12)
CADRE_ASSERT_OFFSET(CDataTypeSystemCapabilities, m_bTabDuplexAllowed, 12)
CADRE_ASSERT_OFFSET(CDataTypeSystemCapabilities, m_bTabStapleAllowed, 16)
CADRE_ASSERT_OFFSET(CDataTypeSystemCapabilities, m_bModelFlag, 20)
CADRE_ASSERT_OFFSET(CDataTypeEnableSNMP, m_eSNMPEnabled, 12)
CADRE_ASSERT_OFFSET(CDataTypeEnableSNMP, m_eBidiConnectionStatus, 16)
CADRE_ASSERT_OFFSET(CDataTypeEnableSNMP, m_strHostName, 20)
CADRE_ASSERT_OFFSET(CDataTypeEnableSNMP, m_strCommunity, 102)
CADRE_ASSERT_OFFSET(CDataTypeEnableSNMP, m_eHostNameDeterminedBy, 144)
CADRE_ASSERT_OFFSET(CDataTypePath, m_ePathEnabled, 12)
CADRE_ASSERT_OFFSET(CDataTypePath, m_eTemplatePathPresent, 16)
CADRE_ASSERT_OFFSET(CDataTypePath, m_strPath, 20)
CADRE_ASSERT_OFFSET(CDataTypePath, m_strTemplatePath, 542)
CADRE_ASSERT_OFFSET(CDataTypeProxyPrinterConfiguration, m_abPayload, 12)
