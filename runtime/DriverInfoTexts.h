// Fixed texts of the driver information and of the spooler information's
// template folders: labels, log lines, the registry value, the settings-file
// tags and name parts, and the folder names used when the printer
// specification has not registered its own.
#pragma once

namespace drivertext {

// Labels.
inline constexpr const char16_t* kConstructor = u"CDriverInfo::CDriverInfo";
inline constexpr const char16_t* kDestructor = u"CDriverInfo::~CDriverInfo";
inline constexpr const char16_t* kLoadPrinterDriverPath = u"CDriverInfo::LoadPrinterDriverPath";
inline constexpr const char16_t* kGetUserPath = u"CDriverInfo::GetUserPath";
inline constexpr const char16_t* kGetFullFilenameToRead = u"CDriverInfo::GetFullFilenameToRead";
inline constexpr const char16_t* kGetFullFilenameToWrite = u"CDriverInfo::GetFullFilenameToWrite";
inline constexpr const char16_t* kGetUserTemplatePath = u"CSpoolerInfo::GetUserTemplatePath";
inline constexpr const char16_t* kGetOldUserTemplatePath = u"CSpoolerInfo::GetOldUserTemplatePath";

// Messages.
inline constexpr const char16_t* kText = u"%s";
inline constexpr const char16_t* kNotPresent = u"GetUserPath: REGVALUE_XYLTEMPLATEDIR not present";
inline constexpr const char16_t* kNotRegSz = u"GetUserPath: REGVALUE_XYLTEMPLATEDIR not REG_SZ";
inline constexpr const char16_t* kNotAccessible = u"GetUserPath: REGVALUE_XYLTEMPLATEDIR not accessible";
inline constexpr const char16_t* kValueEmpty = u"GetUserPath: REGVALUE_XYLTEMPLATEDIR value empty";
inline constexpr const char16_t* kValue = u"GetUserPath: REGVALUE_XYLTEMPLATEDIR value: %s";
inline constexpr const char16_t* kFor = u" For: %s";
inline constexpr const char16_t* kFoundUserPath = u"Found UserPath: %s";
inline constexpr const char16_t* kFoundFile = u"Found file: %s";
inline constexpr const char16_t* kPath = u"Path: %s";

// The value of the user's printer key that names the template folder.
inline constexpr const char16_t* kTemplatePathValue = u"TemplatePath";

// Settings-file tags and name parts.
inline constexpr const char16_t* kTagColourMode = u"Col";
inline constexpr const char16_t* kTagJobVault = u"Jvt";
inline constexpr const char16_t* kTagMediaCatalog = u"Cat";
inline constexpr const char16_t* kTagMus = u"Mus";
inline constexpr const char16_t* kExtension = u".Xyl";
// Letters of the driver kinds 0 to 3.
inline constexpr const char16_t* kKindLetters[] = {u"S", u"6", u"X", u"Y"};

// Folder names of the printer specification.
inline constexpr const char16_t* kTemplateDirectoryName = u"My Calvanto Driver Templates";
inline constexpr const char16_t* kCadreTemplateDirectoryName = u"PS_RENDERER";
inline constexpr const char16_t* kOldCadreTemplateDirectoryName = u"";

}  // namespace drivertext
