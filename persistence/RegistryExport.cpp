// CRegistry: the store's current settings back into the printer data. Each
// setting writes its values in a fixed order and stops at the first write
// the spooler refuses; a setting the store cannot give writes nothing.
#include <string>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "Log.h"
#include "Registry.h"
#include "RegistryTexts.h"
#include "Spooler.h"
#include "TextEncoding.h"

namespace {

DataStorage& Store() { return *DataStorage::GetInstance(0); }

template <class T, class Get>
void ExportDword(CRegistry& registry, const char16_t* label, const char16_t* name, Get get) {
    T value;
    if (!Store().GetData(T::kItemId, value)) return;
    if (!registry.WriteDword(name, get(value))) Log(LOG_WARN, 0, label, regtext::kWritingFailed);
}

}  // namespace

void CRegistry::ExportEnableAccounting() {
    ExportDword<CDataTypeEnableAccounting>(*this, regtext::kExportEnableAccounting, regtext::kEnableAccounting,
                                           [](const CDataTypeEnableAccounting& v) { return v.m_eAccountingEnabled; });
}

void CRegistry::ExportEnableAsInDocument() {
    ExportDword<CDataTypeEnableAsInDocument>(
        *this, regtext::kExportEnableAsInDocument, regtext::kEnableAsInDocument,
        [](const CDataTypeEnableAsInDocument& v) { return v.m_eAsInDocumentEnabled; });
}

void CRegistry::ExportEnablePageProgrammer() {
    ExportDword<CDataTypeEnablePageProgrammer>(
        *this, regtext::kExportEnablePageProgrammer, regtext::kEnablePageProgrammer,
        [](const CDataTypeEnablePageProgrammer& v) { return v.m_iEnablePageProgrammer; });
}

void CRegistry::ExportEnableMediaSizePolicy() {
    ExportDword<CDataTypeMediaSizePolicy>(*this, regtext::kExportEnableMediaSizePolicy, regtext::kMediaSizePolicy,
                                          [](const CDataTypeMediaSizePolicy& v) { return v.m_eMediaSizePolicy; });
}

void CRegistry::ExportEnableMailbox() {
    CDataTypeEnableMailbox value;
    if (!Store().GetData(CDataTypeEnableMailbox::kItemId, value)) return;
    if (!WriteDword(regtext::kEnableMailbox, value.m_eMailboxAvailability) ||
        !WriteDword(regtext::kEnableJobVault, value.m_eJobVaultAvailability)) {
        Log(LOG_WARN, 0, regtext::kExportEnableMailbox, regtext::kWritingFailed);
    }
}

void CRegistry::ExportEnableSNMP() {
    CDataTypeEnableSNMP value;
    if (!Store().GetData(CDataTypeEnableSNMP::kItemId, value)) return;
    if (!WriteDword(regtext::kSnmpEnabled, value.m_eSNMPEnabled) ||
        !WriteString(regtext::kSnmpHostName, value.m_strHostName.Get()) ||
        !WriteString(regtext::kSnmpCommunity, value.m_strCommunity.Get()) ||
        !WriteDword(regtext::kSnmpHostNameDeterminedBy, value.m_eHostNameDeterminedBy)) {
        Log(LOG_WARN, 0, regtext::kExportEnableSNMP, regtext::kWritingFailed);
    }
}

void CRegistry::ExportPath() {
    CDataTypePath value;
    if (!Store().GetData(CDataTypePath::kItemId, value)) return;
    if (!WriteDword(regtext::kPathEnabled, value.m_ePathEnabled) ||
        !WriteString(regtext::kPath, value.m_strPath.Get())) {
        Log(LOG_WARN, 0, regtext::kExportPath, regtext::kWritingPathFailed);
        return;
    }
    if (value.m_eTemplatePathPresent) {
        if (!WriteString(regtext::kTemplatePath, value.m_strTemplatePath.Get())) {
            Log(LOG_WARN, 0, regtext::kExportPath, regtext::kWritingUserPathFailed);
        }
    } else {
        // No template path: none may be left behind for the next import. A
        // value that is not there already is what was wanted.
        DeletePrinterDataW(CurrentPrinter(), regtext::kTemplatePath);
    }
}

void CRegistry::ExportAutoDetectedConfiguration() {
    CDataTypeAutoDetectedConfiguration value;
    if (!Store().GetData(CDataTypeAutoDetectedConfiguration::kItemId, value)) return;
    if (!WriteDword(regtext::kAutoDetect, value.m_eAutoDetect) ||
        !WriteString(regtext::kAutoDetectedConfiguration, Utf8ToUtf16(value.m_szAutoDetectedConfiguration.Get()))) {
        Log(LOG_WARN, 0, regtext::kExportAutoDetectedConfiguration, regtext::kWritingFailed);
    }
}

void CRegistry::ExportFinisherConfiguration() {
    CDataTypeCurrentPrinterConfiguration value;
    if (!Store().GetData(CDataTypeCurrentPrinterConfiguration::kItemId, value)) return;
    const char16_t* label = regtext::kExportFinisherConfiguration;
    if (!WriteString(regtext::kFinisherConfiguration, Utf8ToUtf16(value.m_szFinisherConfiguration.Get()))) {
        Log(LOG_WARN, 0, label, regtext::kWritingFinisherFailed);
        return;
    }
    if (!WriteString(regtext::kEngineConfiguration, Utf8ToUtf16(value.m_szEngineConfiguration.Get()))) {
        Log(LOG_WARN, 0, label, regtext::kWritingEngineFailed);
        return;
    }
    if (!WriteString(regtext::kPaperConfiguration, Utf8ToUtf16(value.m_szPaperConfiguration.Get()))) {
        Log(LOG_WARN, 0, label, regtext::kWritingPaperFailed);
    }
}
