// Fixed texts and log lines of the printer specifications.
#pragma once

namespace pstext {

inline constexpr const char16_t* kRendererName = u"PS_RENDERER";
inline constexpr const char16_t* kVersionNumber = u"3.3.0.0";
inline constexpr const char16_t* kDefaultMediaType = u"Plain paper";
inline constexpr const char16_t* kTemplateDirectoryName = u"My Calvanto Driver Templates";

inline constexpr const char16_t* kGetPrinterModel = u"CPrinterDriverSpecs::GetPrinterModel";
inline constexpr const char16_t* kPrinterModelName = u"Printer model name: %s";

inline constexpr const char16_t* kMapDriverToPrinterModel = u"CPrinterDriverSpecification::MapDriverToPrinterModel";
inline constexpr const char16_t* kNullPrinterHandle =
    u"Incomming printer handle was NULL, could not determine printermodel!!";
inline constexpr const char16_t* kNoInfo2Size = u"Failed retrieving the needed buffer size for PrinterInfo2! hPrinter: %d";
inline constexpr const char16_t* kNoInfo2Memory = u"Could not allocate memory for PrinterInfo2 struct";
inline constexpr const char16_t* kInfo2ReadFailed = u"Failed retrieving printer info hPrinter: %d";
inline constexpr const char16_t* kModelUnmapped = u"the printer model counts as unmapped";
inline constexpr const char16_t* kDriverNameRetrieved = u"retrieved drivername from PrinterInfo2 struct : '%s'";

inline constexpr const char16_t* kGetTemplateDirectoryName =
    u"CPrinterDriverSpecification::GetPrinterTemplateDirectoryName";
inline constexpr const char16_t* kGetCadreTemplateDirectoryName =
    u"CPrinterDriverSpecification::GetPrinterCadreTemplateDirectoryName";
inline constexpr const char16_t* kGetOldCadreTemplateDirectoryName =
    u"CPrinterDriverSpecification::GetOldPrinterCadreTemplateDirectoryName";
inline constexpr const char16_t* kTemplateDirectoryNameIs = u"Template Directory name: %s";
inline constexpr const char16_t* kCadreTemplateDirectoryNameIs = u"Cadre Template Directory name: %s";
inline constexpr const char16_t* kOldCadreTemplateDirectoryNameIs = u"Old Cadre Template Directory name: %s";

}  // namespace pstext
