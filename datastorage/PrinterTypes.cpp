#include "PrinterTypes.h"

#include "ValueTypeTexts.h"

CDataTypePrinterModel& CDataTypePrinterModel::operator=(const CDataTypePrinterModel& other) noexcept {
    if (this == &other) return *this;
    const uint32_t model = other.m_ePrinterModel;
    m_ePrinterModel = model;
    if (model == 0) {
        m_bModelKnown = 0;
    } else if (model <= 6) {
        m_bModelKnown = 1;
    }
    return *this;
}

CDataTypeCurrentPrinterConfiguration& CDataTypeCurrentPrinterConfiguration::operator=(
    const CDataTypeCurrentPrinterConfiguration& other) noexcept {
    if (this == &other) return *this;
    utf8text::Assign(m_szFinisherConfiguration, other.m_szFinisherConfiguration);
    utf8text::Assign(m_szEngineConfiguration, other.m_szEngineConfiguration);
    utf8text::Assign(m_szPaperConfiguration, other.m_szPaperConfiguration);
    utf8text::Assign(m_szReserved, other.m_szReserved);
    utf8text::Assign(m_szInterfaceConfiguration, other.m_szInterfaceConfiguration);
    return *this;
}

CDataTypeAutoDetectedConfiguration& CDataTypeAutoDetectedConfiguration::operator=(
    const CDataTypeAutoDetectedConfiguration& other) noexcept {
    if (this == &other) return *this;
    m_eAutoDetect = rules::RangeOr(other.m_eAutoDetect, 0, 1, 1);
    utf8text::Assign(m_szAutoDetectedConfiguration, other.m_szAutoDetectedConfiguration);
    return *this;
}

CDataTypeSystemCapabilities& CDataTypeSystemCapabilities::operator=(const CDataTypeSystemCapabilities& other) noexcept {
    if (this == &other) return *this;
    m_bTabDuplexAllowed = rules::RangeOr(other.m_bTabDuplexAllowed, 0, 1, 0);
    m_bTabStapleAllowed = rules::RangeOr(other.m_bTabStapleAllowed, 0, 1, 0);
    m_bModelFlag = other.m_bModelFlag;
    return *this;
}

CDataTypeEnableSNMP::CDataTypeEnableSNMP() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eSNMPEnabled(1), m_eBidiConnectionStatus(0),
      m_eHostNameDeterminedBy(1) {
    m_strCommunity.Set(valuetexts::kDefaultSnmpCommunity);
}

CDataTypeEnableSNMP& CDataTypeEnableSNMP::operator=(const CDataTypeEnableSNMP& other) noexcept {
    if (this == &other) return *this;
    m_eSNMPEnabled = rules::RangeOr(other.m_eSNMPEnabled, 0, 1, 1);
    m_eBidiConnectionStatus = rules::RangeOr(other.m_eBidiConnectionStatus, 0, 2, 0);
    m_strHostName = other.m_strHostName;
    m_strCommunity = other.m_strCommunity;
    m_eHostNameDeterminedBy = rules::RangeOr(other.m_eHostNameDeterminedBy, 0, 1, 1);
    return *this;
}

CDataTypePath& CDataTypePath::operator=(const CDataTypePath& other) noexcept {
    if (this == &other) return *this;
    m_ePathEnabled = rules::RangeOr(other.m_ePathEnabled, 0, 1, 0);
    m_eTemplatePathPresent = rules::RangeOr(other.m_eTemplatePathPresent, 0, 1, 0);
    m_strPath = other.m_strPath;
    m_strTemplatePath = other.m_strTemplatePath;
    return *this;
}

CDataTypeDriverContext::CDataTypeDriverContext()
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_bWow64(0), m_eDriverKind(0), m_eExecutionContext(2),
      m_strUILanguage(valuetexts::kDefaultUILanguage) {}

CDataTypeDriverContext& CDataTypeDriverContext::operator=(const CDataTypeDriverContext& other) {
    if (this == &other) return *this;
    // Copy the strings first, so that a failed allocation changes nothing.
    std::u16string productName(other.m_strProductName);
    std::u16string driverVersion(other.m_strDriverVersion);
    std::u16string computerName(other.m_strComputerName);
    std::u16string printerName(other.m_strPrinterName);
    std::u16string uiLanguage(other.m_strUILanguage);
    m_bWow64 = rules::RangeOr(other.m_bWow64, 0, 1, 0);
    m_eDriverKind = rules::RangeOr(other.m_eDriverKind, 0, 3, 0);
    m_strProductName.swap(productName);
    m_strDriverVersion.swap(driverVersion);
    m_eExecutionContext = rules::RangeOr(other.m_eExecutionContext, 0, 2, 2);
    m_strComputerName.swap(computerName);
    m_strPrinterName.swap(printerName);
    m_strUILanguage.swap(uiLanguage);
    return *this;
}

bool CDataTypeDriverContext::operator==(const CDataTypeDriverContext& other) const {
    return HeadersEqual(*this, other) && m_bWow64 == other.m_bWow64 && m_eDriverKind == other.m_eDriverKind &&
           m_strProductName == other.m_strProductName && m_strDriverVersion == other.m_strDriverVersion &&
           m_eExecutionContext == other.m_eExecutionContext && m_strComputerName == other.m_strComputerName &&
           m_strPrinterName == other.m_strPrinterName && m_strUILanguage == other.m_strUILanguage;
}
