// CRegistry: the printer data into the thread's store. Every setting is read
// from the store first, changed only in the fields the printer data holds,
// and written back with CHANGEMODE_DEFAULT (current and default copy,
// nothing recorded or told). A group whose values are missing or unreadable
// is logged and leaves its setting as it was.
#include <string>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "Log.h"
#include "Registry.h"
#include "RegistryTexts.h"
#include "TextEncoding.h"
#include "ValueTypeShapes.h"

namespace {

// Longest texts taken from printer data, in UTF-16 units: one less than
// the fields they go to. The configuration texts are kept as UTF-8 in
// fields of 261 bytes, cut at a whole character.
constexpr std::size_t kHostNameCharacters = 40;
constexpr std::size_t kCommunityCharacters = 20;
constexpr std::size_t kPathCharacters = 260;
constexpr std::size_t kConfigurationCharacters = 260;

DataStorage& Store() { return *DataStorage::GetInstance(0); }

// A setting whose one field is a printer-data DWORD.
template <class T, class Put>
void ImportDword(CRegistry& registry, const char16_t* label, const char16_t* name, Put put) {
    T value;
    if (!Store().GetData(T::kItemId, value)) return;
    uint32_t data = 0;
    if (!registry.ReadDword(name, data)) {
        Log(LOG_WARN, 0, label, regtext::kReadingFailed);
        return;
    }
    put(value, data);
    Store().SetData(CHANGEMODE_DEFAULT, T::kItemId, value);
}

template <std::size_t N>
void SetUtf8(FixedNarrowText<N>& field, const std::u16string& text) {
    utf8text::Set(field, Utf16ToUtf8(text));
}

// The current printer configuration from its source into `value`
// (items 80 and 24 already refreshed); false when it cannot be had.
bool ReadConfiguration(CRegistry& registry, CDataTypeCurrentPrinterConfiguration& value) {
    CDataTypeAutoDetectedConfiguration autoDetected;
    CDataTypeProxyPrinterConfiguration proxy;
    if (!Store().GetData(CDataTypeAutoDetectedConfiguration::kItemId, autoDetected) ||
        !Store().GetData(CDataTypeProxyPrinterConfiguration::kItemId, proxy)) {
        return false;
    }

    int source = 0;
    registry.GetConfigurationSource(source);
    if (source == 2) {
        if (autoDetected.m_szAutoDetectedConfiguration.IsEmpty()) {
            Log(LOG_WARN, 0, regtext::kImport, regtext::kEmptyAutoDetectConfiguration);
            return false;
        }
        utf8text::Assign(value.m_szFinisherConfiguration, autoDetected.m_szAutoDetectedConfiguration);
    } else {
        if (!Store().GetData(CDataTypeCurrentPrinterConfiguration::kItemId, value)) return false;
        std::u16string finisher;
        if (!registry.ReadString(regtext::kFinisherConfiguration, finisher, kConfigurationCharacters)) {
            Log(LOG_WARN, 0, regtext::kImport, regtext::kReadingFinisherFailed);
            return false;
        }
        const std::string finisherUtf8 = Utf16ToUtf8(finisher);
        if (finisherUtf8.empty()) return false;
        utf8text::Set(value.m_szFinisherConfiguration, finisherUtf8);
    }

    std::u16string engine;
    if (!registry.ReadString(regtext::kEngineConfiguration, engine, kConfigurationCharacters)) {
        Log(LOG_WARN, 0, regtext::kImport, regtext::kReadingEngineFailed);
        return true;
    }
    SetUtf8(value.m_szEngineConfiguration, engine);

    std::u16string paper;
    if (!registry.ReadString(regtext::kPaperConfiguration, paper, kConfigurationCharacters)) {
        Log(LOG_WARN, 0, regtext::kImport, regtext::kReadingPaperFailed);
    } else {
        SetUtf8(value.m_szPaperConfiguration, paper);
    }
    return true;
}

}  // namespace

void CRegistry::ImportEnableAccounting() {
    ImportDword<CDataTypeEnableAccounting>(
        *this, regtext::kImportEnableAccounting, regtext::kEnableAccounting,
        [](CDataTypeEnableAccounting& v, uint32_t d) { v.m_eAccountingEnabled = d; });
}

void CRegistry::ImportEnableAsInDocument() {
    ImportDword<CDataTypeEnableAsInDocument>(
        *this, regtext::kImportEnableAsInDocument, regtext::kEnableAsInDocument,
        [](CDataTypeEnableAsInDocument& v, uint32_t d) { v.m_eAsInDocumentEnabled = d; });
}

void CRegistry::ImportEnablePageProgrammer() {
    ImportDword<CDataTypeEnablePageProgrammer>(
        *this, regtext::kImportEnablePageProgrammer, regtext::kEnablePageProgrammer,
        [](CDataTypeEnablePageProgrammer& v, uint32_t d) { v.m_iEnablePageProgrammer = d; });
}

void CRegistry::ImportEnableMediaSizePolicy() {
    ImportDword<CDataTypeMediaSizePolicy>(*this, regtext::kImportEnableMediaSizePolicy, regtext::kMediaSizePolicy,
                                          [](CDataTypeMediaSizePolicy& v, uint32_t d) { v.m_eMediaSizePolicy = d; });
}

void CRegistry::ImportEnableSNMP() {
    CDataTypeEnableSNMP value;
    if (!Store().GetData(CDataTypeEnableSNMP::kItemId, value)) return;
    uint32_t enabled = 0;
    uint32_t determinedBy = 0;
    std::u16string hostName;
    std::u16string community;
    // All four are read, so that each unreadable one is logged.
    bool complete = ReadDword(regtext::kSnmpEnabled, enabled);
    complete = ReadString(regtext::kSnmpHostName, hostName, kHostNameCharacters) && complete;
    complete = ReadString(regtext::kSnmpCommunity, community, kCommunityCharacters) && complete;
    complete = ReadDword(regtext::kSnmpHostNameDeterminedBy, determinedBy) && complete;
    if (!complete) {
        Log(LOG_WARN, 0, regtext::kImportEnableSNMP, regtext::kReadingFailed);
        return;
    }
    if (determinedBy != 1) {
        value.m_eSNMPEnabled = enabled;
        value.m_strHostName.Set(hostName);
        value.m_strCommunity.Set(community);
        value.m_eHostNameDeterminedBy = determinedBy;
        Store().SetData(CHANGEMODE_DEFAULT, CDataTypeEnableSNMP::kItemId, value);
        return;
    }
    // A host name taken from the printer's port: everything but the switch
    // and the name goes back to the type's defaults, the community too.
    CDataTypeEnableSNMP fromPort;
    fromPort.m_eSNMPEnabled = enabled;
    fromPort.m_strHostName.Set(hostName);
    Store().SetData(CHANGEMODE_DEFAULT, CDataTypeEnableSNMP::kItemId, fromPort);
}

void CRegistry::ImportPath() {
    CDataTypePath value;
    if (!Store().GetData(CDataTypePath::kItemId, value)) return;
    uint32_t enabled = 0;
    std::u16string path;
    if (ReadDword(regtext::kPathEnabled, enabled) && ReadString(regtext::kPath, path, kPathCharacters)) {
        value.m_ePathEnabled = enabled;
        value.m_strPath.Set(path);
    } else {
        Log(LOG_WARN, 0, regtext::kImportPath, regtext::kReadingPathFailed);
    }
    // The flag records whether a template path is set; a missing one keeps
    // the text the setting held.
    std::u16string templatePath;
    if (ReadString(regtext::kTemplatePath, templatePath, kPathCharacters)) {
        value.m_strTemplatePath.Set(templatePath);
        value.m_eTemplatePathPresent = 1;
    } else {
        value.m_eTemplatePathPresent = 0;
    }
    Store().SetData(CHANGEMODE_DEFAULT, CDataTypePath::kItemId, value);
}

void CRegistry::ImportAutoDetectedConfiguration() {
    CDataTypeAutoDetectedConfiguration value;
    if (!Store().GetData(CDataTypeAutoDetectedConfiguration::kItemId, value)) return;
    uint32_t autoDetect = 0;
    std::u16string configuration;
    if (!ReadDword(regtext::kAutoDetect, autoDetect) ||
        !ReadString(regtext::kAutoDetectedConfiguration, configuration, kConfigurationCharacters)) {
        Log(LOG_WARN, 0, regtext::kImportAutoDetectedConfiguration, regtext::kReadingFailed);
        return;
    }
    value.m_eAutoDetect = autoDetect;
    SetUtf8(value.m_szAutoDetectedConfiguration, configuration);
    Store().SetData(CHANGEMODE_DEFAULT, CDataTypeAutoDetectedConfiguration::kItemId, value);
}

bool CRegistry::Import(int /*itemId*/, CDataTypeEnableMailbox& value) {
    uint32_t mailbox = 0;
    uint32_t jobVault = 0;
    if (!ReadDword(regtext::kEnableMailbox, mailbox) || !ReadDword(regtext::kEnableJobVault, jobVault)) {
        Log(LOG_WARN, 0, regtext::kImport, regtext::kReadingMailboxFailed);
        return false;
    }
    value.m_eMailboxAvailability = mailbox;
    value.m_eJobVaultAvailability = jobVault;
    return true;
}

void CRegistry::ImportEnableMailbox() {
    CDataTypeEnableMailbox value;
    if (!Store().GetData(CDataTypeEnableMailbox::kItemId, value)) return;
    if (Import(CDataTypeEnableMailbox::kItemId, value)) {
        Store().SetData(CHANGEMODE_DEFAULT, CDataTypeEnableMailbox::kItemId, value);
    }
}

void CRegistry::GetConfigurationSource(int& source) {
    CDataTypeAutoDetectedConfiguration autoDetected;
    CDataTypeEnableSNMP snmp;
    Store().GetData(CDataTypeAutoDetectedConfiguration::kItemId, autoDetected);
    Store().GetData(CDataTypeEnableSNMP::kItemId, snmp);
    if (snmp.m_eSNMPEnabled == 1 && !snmp.m_strHostName.IsEmpty()) {
        source = autoDetected.m_eAutoDetect == 1 ? 2 : 1;
    } else {
        source = 0;
    }
}

bool CRegistry::Import(int /*itemId*/, CDataTypeCurrentPrinterConfiguration& value, bool /*fromPrinterData*/) {
    // The source depends on items 80 and 24: bring them up to date first.
    ImportAutoDetectedConfiguration();
    ImportEnableSNMP();
    // Worked on a copy: a configuration that cannot be completed leaves the
    // caller's value as it was, its header included.
    CDataTypeCurrentPrinterConfiguration work(value);
    if (!ReadConfiguration(*this, work)) return false;
    value = work;
    HeaderOf(value).SetValid(work.IsValid());
    return true;
}

void CRegistry::ImportConfiguration() {
    CDataTypeCurrentPrinterConfiguration value;
    Store().GetData(CDataTypeCurrentPrinterConfiguration::kItemId, value);
    if (Import(CDataTypeCurrentPrinterConfiguration::kItemId, value, true)) {
        Store().SetData(CHANGEMODE_DEFAULT, CDataTypeCurrentPrinterConfiguration::kItemId, value);
    }
}
