// Exact texts and fixed values of the store's default configuration.
#pragma once

#include <cstdint>

namespace configuratortexts {

// Log labels and lines (all INFO, no message box).
constexpr const char16_t* kLabelEnableSNMP = u"CDataStorageConfigurator::configureDataTypeEnableSNMP";
constexpr const char16_t* kSpoolerHostName = u"SpoolerInfo.GetPrinterHostName='%s'";
constexpr const char16_t* kValueHostName = u"dtEnableSNMP.m_strHostName='%s'";
constexpr const char16_t* kOverwriteHostName = u"overwrite SNMP hostname from DataStorage with value from SpoolerInfo";
constexpr const char16_t* kLabelHalftone = u"CDataStorageConfigurator::configureDataTypeHalftone";
constexpr const char16_t* kLabelCovers = u"CDataStorageConfigurator::configureDataTypeCovers";
constexpr const char16_t* kLabelDriverContext = u"CDataStorageConfigurator::configureDataTypeDriverContext";
constexpr const char16_t* kLabelMailbox = u"CDataStorageConfigurator::configureDataTypeMailbox";
constexpr const char16_t* kLabelDriverVersion = u"CDataStorageConfigurator::DriverVersion";
// What replaces a value the system did not give.
constexpr const char16_t* kComputerNameEmpty = u"the computer name stays empty";
constexpr const char16_t* kVersionEmpty = u"the driver version stays empty";
constexpr const char16_t* kDriverInfoFailed = u"Getdriver info FAILED for productname. Name will be UNKNOWN";
// The stored name differs from the logged one; both are kept as they are.
constexpr const char16_t* kUnknownProductName = u"UNKOWN";

// String resources of the driver's resource module.
constexpr unsigned kResourceDefaultMediaName = 15194;
constexpr unsigned kResourceDefaultMediaColour = 15031;
constexpr unsigned kResourceWatermarkText = 15169;

// The default medium: an A4 sheet, one sheet per cycle.
constexpr int32_t kDefaultMediaWidth = 2100;
constexpr int32_t kDefaultMediaLength = 2970;
constexpr int32_t kDefaultMediaCycleLength = 1;

// Document paper size and scale by the user's measurement system.
constexpr int32_t kMetricPaperCode = 9;
constexpr const char16_t* kMetricPaperName = u"A4";
constexpr int32_t kImperialPaperCode = 1;
constexpr const char16_t* kImperialPaperName = u"Letter 8.5x11";
constexpr int32_t kScaleFactor = 100;

// The further engine limit by paper limit model, in tenths of a millimetre.
constexpr double kLimitLargeModels = 3640.0;
constexpr double kLimitOtherModels = 3900.0;
constexpr uint32_t kLimitUnit = 4;

// Computer name buffers, in characters.
constexpr unsigned kMailboxComputerNameChars = 100;
constexpr unsigned kDriverContextComputerNameChars = 260;

// The paper sizes offered in the third list.
constexpr const char16_t* kOfferedPaperSizes[] = {u"A5", u"A4", u"A3"};

// The template collection: a sample template file, its read-only copy and
// the custom entry that is current.
constexpr const char16_t* kSampleTemplatePath = u"C:\\Calvanto Templates\\Test.xyt";
constexpr const char16_t* kReadOnlyTemplateName = u"Readonly template";
constexpr const char16_t* kCustomTemplatePath = u"_CUSTOM_";
constexpr const char16_t* kCustomTemplateName = u"Custom";

// A blank between the product version and the special build description.
constexpr const char16_t* kVersionSeparator = u" ";

}  // namespace configuratortexts
