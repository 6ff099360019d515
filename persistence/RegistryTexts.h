// Names of the printer-data values that hold settings, and the log labels
// and lines of the printer-data exchange. The texts are matched by the
// settings user interface and by log readers: keep them as they stand,
// misspellings included.
#pragma once

namespace regtext {

// ---- printer-data value names -----------------------------------------------
inline constexpr const char16_t* kEnableAccounting = u"EnableAccounting";
inline constexpr const char16_t* kEnableAsInDocument = u"EnableAsInDocument";
inline constexpr const char16_t* kEnableMailbox = u"EnableMailbox";
inline constexpr const char16_t* kEnableJobVault = u"EnableJobVault";
inline constexpr const char16_t* kEnablePageProgrammer = u"EnablePageProgrammer";
inline constexpr const char16_t* kMediaSizePolicy = u"MediaSizePolicy";
inline constexpr const char16_t* kSnmpEnabled = u"SNMPEnabled";
inline constexpr const char16_t* kSnmpHostName = u"SNMPHostName";
inline constexpr const char16_t* kSnmpCommunity = u"SNMPCommunity";
inline constexpr const char16_t* kSnmpHostNameDeterminedBy = u"SNMPHostNameDeterminedBy";
inline constexpr const char16_t* kPathEnabled = u"PathEnabled";
inline constexpr const char16_t* kPath = u"Path";
inline constexpr const char16_t* kTemplatePath = u"TemplatePath";
inline constexpr const char16_t* kAutoDetect = u"AutoDetect";
inline constexpr const char16_t* kAutoDetectedConfiguration = u"AutoDetectedConfiguration";
inline constexpr const char16_t* kFinisherConfiguration = u"FinisherConfiguration";
inline constexpr const char16_t* kEngineConfiguration = u"EngineConfiguration";
inline constexpr const char16_t* kPaperConfiguration = u"PaperConfiguration";

// ---- labels -----------------------------------------------------------------
inline constexpr const char16_t* kImport = u"CRegistry::Import";
inline constexpr const char16_t* kImportEnableAccounting = u"CRegistry::ImportEnableAccounting";
inline constexpr const char16_t* kImportEnableAsInDocument = u"CRegistry::ImportEnableAsInDocument";
inline constexpr const char16_t* kImportEnablePageProgrammer = u"CRegistry::ImportEnablePageProgrammer";
inline constexpr const char16_t* kImportEnableMediaSizePolicy = u"CRegistry::ImportEnableMediaSizePolicy";
inline constexpr const char16_t* kImportEnableSNMP = u"CRegistry::ImportEnableSNMP";
inline constexpr const char16_t* kImportPath = u"CRegistry::ImportPath";
inline constexpr const char16_t* kImportAutoDetectedConfiguration = u"CRegistry::ImportAutoDetectedConfiguration";
inline constexpr const char16_t* kExportEnableAccounting = u"CRegistry::ExportEnableAccounting";
inline constexpr const char16_t* kExportEnableAsInDocument = u"CRegistry::ExportEnableAsInDocument";
inline constexpr const char16_t* kExportEnableMailbox = u"CRegistry::ExportEnableMailbox";
inline constexpr const char16_t* kExportEnablePageProgrammer = u"CRegistry::ExportEnablePageProgrammer";
inline constexpr const char16_t* kExportEnableMediaSizePolicy = u"CRegistry::ExportEnableMediaSizePolicy";
inline constexpr const char16_t* kExportEnableSNMP = u"CRegistry::ExportEnableSNMP";
inline constexpr const char16_t* kExportPath = u"CRegistry::ExportPath";
inline constexpr const char16_t* kExportAutoDetectedConfiguration = u"CRegistry::ExportAutoDetectedConfiguration";
inline constexpr const char16_t* kExportFinisherConfiguration = u"CRegistry::ExportFinisherConfiguration";
inline constexpr const char16_t* kReadDword = u"CRegistry::ReadDword";
inline constexpr const char16_t* kReadString = u"CRegistry::ReadString";

// ---- lines (all WARN) ---------------------------------------------------------
inline constexpr const char16_t* kReadingFailed = u"Reading from registry failed!";
inline constexpr const char16_t* kReadingPathFailed = u"Reading Path from registry failed!";
inline constexpr const char16_t* kReadingMailboxFailed =
    u"Reading REGKEY_ENABLEMAILBOX / REGKEY_ENABLEJOBVAULT from registry failed!";
inline constexpr const char16_t* kEmptyAutoDetectConfiguration = u"empty autoDetect Configuration from registry!";
inline constexpr const char16_t* kReadingFinisherFailed = u"Reading Finisiher Configuration from registry failed!";
inline constexpr const char16_t* kReadingEngineFailed = u"Reading Engine Configuration from registry failed!";
inline constexpr const char16_t* kReadingPaperFailed = u"Reading Paper Configuration from registry failed!";
inline constexpr const char16_t* kWritingFailed = u"Writing to registry failed!";
inline constexpr const char16_t* kWritingPathFailed = u"Writing Path to registry failed!";
inline constexpr const char16_t* kWritingUserPathFailed = u"Writing UserPath to registry failed!";
inline constexpr const char16_t* kWritingFinisherFailed = u"Writing Finsiher Configuration to registry failed!";
inline constexpr const char16_t* kWritingEngineFailed = u"Writing Engine Configuration to registry failed!";
inline constexpr const char16_t* kWritingPaperFailed = u"Writing Paper Configuration to registry failed!";

// Printer data present in a shape the reader cannot take; the value is then
// treated as missing. Only the value's name, type and size are logged, never
// its data (the SNMP community is a credential).
inline constexpr const char16_t* kNotADword =
    u"Printer data '%s' ignored: type %u with %u bytes is not a 4-byte REG_DWORD";
inline constexpr const char16_t* kNotAText = u"Printer data '%s' ignored: type %u is not REG_SZ";
inline constexpr const char16_t* kTextTooLong = u"Printer data '%s' ignored: %u bytes exceed %u characters";
inline constexpr const char16_t* kTextOddSize = u"Printer data '%s' ignored: %u bytes are not whole UTF-16 units";

}  // namespace regtext
