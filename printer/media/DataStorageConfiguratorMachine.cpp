// The steps of the default configuration that ask the machine: the SNMP host
// name of the printer's port, the computer name, and the driver context.
#include <vector>

#include "AllValueTypes.h"
#include "ConfiguratorAccess.h"
#include "DataStorageConfigurator.h"
#include "DataStorageConfiguratorTexts.h"
#include "DebugInfo.h"
#include "DriverInfo.h"
#include "ExecutingContext.h"
#include "HostCallFailure.h"
#include "LastError.h"
#include "Log.h"
#include "Module.h"
#include "ModuleVersion.h"
#include "ModuleVersionTexts.h"
#include "PrinterDriverSpecs.h"
#include "SystemInfo.h"
#include "TextEncoding.h"
#include "ThreadGlobals.h"

namespace t = configuratortexts;
using configurator::CurrentValue;
using configurator::WriteDefault;

namespace {

// The computer name asked with a buffer of `chars` characters; false, with
// `name` untouched and a WARN line under `label`, when it cannot be read.
bool ReadComputerName(const CString& label, unsigned chars, std::u16string& name) {
    std::vector<WCHAR> buffer(chars, u'\0');
    DWORD size = chars;
    if (!GetComputerNameW(buffer.data(), &size)) {
        LogHostCallFailure(label, u"GetComputerNameW", GetLastError(), t::kComputerNameEmpty);
        return false;
    }
    buffer.back() = u'\0';
    name = buffer.data();
    return true;
}

// "Product Version", a blank and "Special Build Description" of this
// library's own file.
std::u16string DriverVersion() {
    WCHAR path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(CDriverInfo::Instance().GetModuleHandle(), path, MAX_PATH);
    if (length == 0) LogHostCallFailure(t::kLabelDriverVersion, u"GetModuleFileNameW", GetLastError(), t::kVersionEmpty);
    CModuleVersion version;
    if (length > 0 && length < MAX_PATH) version.InitVersionInfo(CString(path));
    return version.GetStringValue(versiontext::kProductVersion).Str() + t::kVersionSeparator +
           version.GetStringValue(versiontext::kSpecialBuildDescription).Str();
}

}  // namespace

void CDataStorageConfigurator::configureDataTypeEnableSNMP() {
    auto value = CurrentValue<CDataTypeEnableSNMP>();
    if (value.m_eSNMPEnabled == 1 && value.m_eHostNameDeterminedBy == 1) {
        CSpoolerInfo& spooler = GetThreadGlobals()->m_SpoolerInfo;
        spooler.FlushPrinterInfo();
        CString hostName;
        const bool obtained = spooler.GetPrinterHostName(hostName);
        Log(LOG_INFO, 0, t::kLabelEnableSNMP, t::kSpoolerHostName, hostName);
        Log(LOG_INFO, 0, t::kLabelEnableSNMP, t::kValueHostName, CString(value.m_strHostName.Get()));
        Log(LOG_INFO, 0, t::kLabelEnableSNMP, t::kOverwriteHostName);
        if (obtained) value.m_strHostName.Set(hostName.Str());
    }
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeMailbox() {
    CDataTypeMailbox value;
    std::u16string computerName;
    if (ReadComputerName(t::kLabelMailbox, t::kMailboxComputerNameChars, computerName)) value.m_strComputerName.Set(computerName);
    WriteDefault(value);
}

void CDataStorageConfigurator::configureDataTypeDriverContext() {
    auto value = CurrentValue<CDataTypeDriverContext>();
    const int32_t driverKind = CPrinterDriverSpecs::GetInstance()->m_eDriverKind;
    if (driverKind >= 0 && driverKind <= 3) value.m_eDriverKind = static_cast<uint32_t>(driverKind);

    CDebugInfo* logger = CDebugInfo::Instance();
    value.m_bWow64 = (logger && logger->IsWow64Process()) ? 1 : 0;

    CSpoolerInfo& spooler = GetThreadGlobals()->m_SpoolerInfo;
    CString productName;
    if (spooler.GetDriverInfo(DRIVERINFO_PRODUCTNAME, productName)) {
        value.m_strProductName = productName.Str();
    } else {
        Log(LOG_INFO, 0, t::kLabelDriverContext, t::kDriverInfoFailed);
        value.m_strProductName = t::kUnknownProductName;
    }

    value.m_strDriverVersion = DriverVersion();

    const int context = logger ? logger->GetExecutingContext() : EXECUTINGCONTEXT_UNKNOWN;
    if (context == EXECUTINGCONTEXT_APPLICATION) value.m_eExecutionContext = 0;
    if (context == EXECUTINGCONTEXT_SPOOLER) value.m_eExecutionContext = 1;

    ReadComputerName(t::kLabelDriverContext, t::kDriverContextComputerNameChars, value.m_strComputerName);

    CString printerName;
    value.m_strPrinterName =
        spooler.GetPrinterInfo2(PRINTERINFO_PRINTERNAME, printerName) ? printerName.Str() : value.m_strProductName;

    if (logger) value.m_strUILanguage = Utf8ToUtf16(logger->GetLanguageCode());
    WriteDefault(value);
}
