// Fixed texts of the spooler information: labels, log lines, field names.
#pragma once

namespace spoolertext {

// Labels.
inline constexpr const char16_t* kSetPrinterHandle = u"CSpoolerInfo::SetPrinterHandle";
inline constexpr const char16_t* kSetJobId = u"CSpoolerInfo::SetJobId";
inline constexpr const char16_t* kRetrievePrinterInfo2 = u"CSpoolerInfo::RetrievePrinterInfo2";
inline constexpr const char16_t* kRetrievePrinterInfo4 = u"CSpoolerInfo::RetrievePrinterInfo4";
inline constexpr const char16_t* kRetrievePrinterInfo5 = u"CSpoolerInfo::RetrievePrinterInfo5";
inline constexpr const char16_t* kGetPrinterInfo2 = u"CSpoolerInfo::GetPrinterInfo2";
inline constexpr const char16_t* kGetPrinterInfo4 = u"CSpoolerInfo::GetPrinterInfo4";
inline constexpr const char16_t* kGetPrinterInfo5 = u"CSpoolerInfo::GetPrinterInfo5";
inline constexpr const char16_t* kIsThisLocalPrinter = u"CSpoolerInfo::IsThisLocalPrinter";
inline constexpr const char16_t* kIsPrinterShared = u"CSpoolerInfo::IsPrinterShared";
inline constexpr const char16_t* kIsThisPointAndPrint = u"CSpoolerInfo::IsThisPointAndPrint";
inline constexpr const char16_t* kGetDriverInfo = u"CSpoolerInfo::GetDriverInfo";
inline constexpr const char16_t* kGetJobInfo = u"CSpoolerInfo::GetJobInfo";
inline constexpr const char16_t* kGetPrinterRegPath = u"CSpoolerInfo::GetPrinterRegPath";
inline constexpr const char16_t* kGetEXEname = u"CSpoolerInfo::GetEXEname";
inline constexpr const char16_t* kSpoolerInfo = u"CSpoolerInfo::Constructor";
inline constexpr const char16_t* kAdvancedPrintingFeaturesEnabled = u"CSpoolerInfo::AdvancedPrintingFeaturesEnabled";
inline constexpr const char16_t* kDirectlyToPrinterEnabled = u"CSpoolerInfo::DirectlyToPrinterEnabled";
inline constexpr const char16_t* kPrintAfterSpoolEnabled = u"CSpoolerInfo::PrintAfterSpoolEnabled";
inline constexpr const char16_t* kThisIsForDeviceProperties = u"CSpoolerInfo::ThisIsForDeviceProperties";
inline constexpr const char16_t* kIsThisForDeviceProperties = u"CSpoolerInfo::IsThisForDeviceProperties";

// Handle and job id.
inline constexpr const char16_t* kHandle = u"hPrinter='%x'";
inline constexpr const char16_t* kPrinterChanged = u"Printer changed from '%s' to '%s', cached printer information flushed";
inline constexpr const char16_t* kJobId = u"dwJobId=%d";

// Reading a cached record (N = 2, 4, 5).
// What replaces an answer of the spooler that could not be read.
inline constexpr const char16_t* kRecordNotRead = u"the record counts as missing";
inline constexpr const char16_t* kAssumeVistaOrLater = u"Windows Vista or later is assumed";
inline constexpr const char16_t* kProcessNameEmpty = u"the process name is taken as empty";
inline constexpr const char16_t* kNeededSize2 = u"Failed retrieving the needed buffer size for PrinterInfo2! hPrinter: %d";
inline constexpr const char16_t* kNeededSize4 = u"Failed retrieving the needed buffer size for PrinterInfo4! hPrinter: %d";
inline constexpr const char16_t* kNeededSize5 = u"Failed retrieving the needed buffer size for PrinterInfo5! hPrinter: %d";
inline constexpr const char16_t* kAlloc2 = u"Could not allocate memory for PrinterInfo2 struct";
inline constexpr const char16_t* kAlloc4 = u"Could not allocate memory for PrinterInfo4 struct";
inline constexpr const char16_t* kAlloc5 = u"Could not allocate memory for PrinterInfo5 struct";
inline constexpr const char16_t* kReadPrinter = u"Failed retrieving printer info hPrinter: %d";
inline constexpr const char16_t* kInfo2Attributes = u"m_PrinterInfo2.dwAttributes=%d";
inline constexpr const char16_t* kInfo2Port = u"m_PrinterInfo2.strPortName=%s";
inline constexpr const char16_t* kInfo2Driver = u"m_PrinterInfo2.strDriverName=%s";
inline constexpr const char16_t* kInfo2Printer = u"m_PrinterInfo2.strPrinterName=%s";
inline constexpr const char16_t* kInfo4ServerName = u"m_PrinterInfo4.bServerName=%d";
inline constexpr const char16_t* kInfo5Attributes = u"m_PrinterInfo5.dwAttributes=%d";
inline constexpr const char16_t* kRetValue = u"bRetValue=%d";

// Printer queries.
inline constexpr const char16_t* kFieldText = u"PrinterInfoField retrieved : '%s'";
inline constexpr const char16_t* kFieldNumber = u"PrinterInfoField retrieved : '%d'";
inline constexpr const char16_t* kFieldFlag = u"bValue: '%d'";
inline constexpr const char16_t* kUnknownPrinterField = u"Unknown field requested for PrinterInfo (ePrinterInfoField=%d)";
inline constexpr const char16_t* kDevModeSizeRequest = u"PrinterInfo_DevMode size request: needed size: %d";
inline constexpr const char16_t* kDevModeRetrieved = u"PrinterInfo_DevMode retrieved";
inline constexpr const char16_t* kDevModeMismatch = u"PrinterInfo_DevMode size mismatch: offered size: %d needed size: %d";
inline constexpr const char16_t* kDevModeMissing = u"PrinterInfo_DevMode not available (no DEVMODE or damaged record)";

// Printer tests.
inline constexpr const char16_t* kReturned = u"Returned %d";
inline constexpr const char16_t* kGetPrinterInfoFailed = u"GetPrinterInfo Failed";

// Driver and job queries.
inline constexpr const char16_t* kNeededSizeDriver = u"Failed retrieving the needed buffer size for DriverInfo6! hPrinter: %d";
inline constexpr const char16_t* kAllocDriver = u"Could not allocate memory for driverinfo6 struct";
inline constexpr const char16_t* kReadDriver = u"Failed retrieving info, so delete the buffer! hPrinter: %d";
inline constexpr const char16_t* kUnknownDriverField = u"Unknown field requested for driverinfo (eDriverinfoField=%d)";
inline constexpr const char16_t* kNeededSizeJob = u"Failed retrieving the needed buffer size for JobInfo2! hPrinter: %d";
inline constexpr const char16_t* kAllocJob = u"Could not allocate memory for Jobinfo2 struct";
inline constexpr const char16_t* kReadJob = u"Failed retrieving info hPrinter: %d";
inline constexpr const char16_t* kUnknownJobField = u"Unknown field requested for jobinfo (eJobinfoField=%d)";
inline constexpr const char16_t* kRequestedText = u"Requested field '%s', value='%s'";
inline constexpr const char16_t* kRequestedNumber = u"Requested field '%s', value='%d'";
inline constexpr const char16_t* kSubmittedValue = u"date(day-month-year)=%d-%d-%d time=%d:%d:%d";

// Logged field names.
inline constexpr const char16_t* kDriverFieldNames[] = {u"DataFile (gpd-name)", u"pName (productname)"};
inline constexpr const char16_t* kJobFieldNames[] = {u"pMachineName", u"pUserName", u"pParameters",
                                                     u"pDocument",    u"Submitted", u"TotalPages"};

// Registry path.
inline constexpr const char16_t* kCachedValue = u"Cached value : '%s'";
inline constexpr const char16_t* kMHandle = u"m_hPrinter : '%x'";
inline constexpr const char16_t* kDsKey = u"DsSpooler";
inline constexpr const char16_t* kUncValue = u"uNCName";
inline constexpr const char16_t* kFromDataEx = u"Retrieved value from GetPrinterDataEx : '%s'";
inline constexpr const char16_t* kDataExFailed = u"Failed to retrieve value from GetPrinterDataEx. Now using GetPrinterInfo2";
inline constexpr const char16_t* kFromInfo2 = u"Retrieved value from PrinterInfo2 : '%s'";
inline constexpr const char16_t* kInfo2Failed = u"Failed to retrieve PrinterInfo2!";
inline constexpr const char16_t* kRegRoot = u"Printers\\Xyl";
inline constexpr const char16_t* kRegPathFormat = u"%s\\%s";

// Process, attributes and flags.
inline constexpr const char16_t* kText = u"%s";
inline constexpr const char16_t* kTrue = u"TRUE";
inline constexpr const char16_t* kFalse = u"FALSE";
inline constexpr const char16_t* kOnInfo2 = u"On PRINTER_INFO_2 : %d";
inline constexpr const char16_t* kOnInfo5 = u"On PRINTER_INFO_5 : %d";
inline constexpr const char16_t* kValue = u"Value = %d";
inline constexpr const char16_t* kExplorer = u"explorer.exe";

}  // namespace spoolertext
