// The print spooler of the simulated machine: printers opened by handle,
// their information records, driver, jobs, printer data, the machine's
// ports and forms. The calls keep the platform's names, record layouts and
// size protocols: a first call with a too small (or no) buffer fails with
// ERROR_INSUFFICIENT_BUFFER and reports the needed size; the records' text
// and DEVMODE pointers point into the caller's buffer. The printer-data
// calls return their error code instead of setting the last error (too
// small a buffer gives ERROR_MORE_DATA, a missing value ERROR_FILE_NOT_FOUND).
#pragma once

#include <string>
#include <vector>

#include "DevMode.h"
#include "HostRegistry.h"  // value types of printer data
#include "WinStructs.h"
#include "WinTypes.h"

#ifndef ERROR_INVALID_LEVEL
#define ERROR_INVALID_LEVEL 124L
#endif

// Printer attributes.
#define PRINTER_ATTRIBUTE_QUEUED 0x00000001
#define PRINTER_ATTRIBUTE_DIRECT 0x00000002
#define PRINTER_ATTRIBUTE_DEFAULT 0x00000004
#define PRINTER_ATTRIBUTE_SHARED 0x00000008
#define PRINTER_ATTRIBUTE_NETWORK 0x00000010
#define PRINTER_ATTRIBUTE_HIDDEN 0x00000020
#define PRINTER_ATTRIBUTE_LOCAL 0x00000040
#define PRINTER_ATTRIBUTE_ENABLE_DEVQ 0x00000080
#define PRINTER_ATTRIBUTE_KEEPPRINTEDJOBS 0x00000100
#define PRINTER_ATTRIBUTE_DO_COMPLETE_FIRST 0x00000200
#define PRINTER_ATTRIBUTE_WORK_OFFLINE 0x00000400
#define PRINTER_ATTRIBUTE_ENABLE_BIDI 0x00000800
#define PRINTER_ATTRIBUTE_RAW_ONLY 0x00001000
#define PRINTER_ATTRIBUTE_PUBLISHED 0x00002000

// Access rights of OpenPrinterW.
#define PRINTER_ACCESS_ADMINISTER 0x00000004
#define PRINTER_ACCESS_USE 0x00000008
#define PRINTER_ALL_ACCESS 0x000F000C

// Port types (PORT_INFO_2.fPortType bits).
#define PORT_TYPE_WRITE 0x0001
#define PORT_TYPE_READ 0x0002
#define PORT_TYPE_REDIRECTED 0x0004
#define PORT_TYPE_NET_ATTACHED 0x0008

// Form kinds (FORM_INFO_1.Flags).
#define FORM_USER 0x00000000
#define FORM_BUILTIN 0x00000001
#define FORM_PRINTER 0x00000002

// Job status bits (JOB_INFO_2.Status).
#define JOB_STATUS_PAUSED 0x00000001
#define JOB_STATUS_ERROR 0x00000002
#define JOB_STATUS_DELETING 0x00000004
#define JOB_STATUS_SPOOLING 0x00000008
#define JOB_STATUS_PRINTING 0x00000010
#define JOB_STATUS_PRINTED 0x00000080

typedef void* PSECURITY_DESCRIPTOR;

struct PRINTER_DEFAULTSW {
    LPWSTR pDatatype;
    LPDEVMODEW pDevMode;
    ACCESS_MASK DesiredAccess;
};

struct PRINTER_INFO_2W {
    LPWSTR pServerName;
    LPWSTR pPrinterName;
    LPWSTR pShareName;
    LPWSTR pPortName;
    LPWSTR pDriverName;
    LPWSTR pComment;
    LPWSTR pLocation;
    LPDEVMODEW pDevMode;
    LPWSTR pSepFile;
    LPWSTR pPrintProcessor;
    LPWSTR pDatatype;
    LPWSTR pParameters;
    PSECURITY_DESCRIPTOR pSecurityDescriptor;
    DWORD Attributes;
    DWORD Priority;
    DWORD DefaultPriority;
    DWORD StartTime;
    DWORD UntilTime;
    DWORD Status;
    DWORD cJobs;
    DWORD AveragePPM;
};

struct PRINTER_INFO_4W {
    LPWSTR pPrinterName;
    LPWSTR pServerName;
    DWORD Attributes;
};

struct PRINTER_INFO_5W {
    LPWSTR pPrinterName;
    LPWSTR pPortName;
    DWORD Attributes;
    DWORD DeviceNotSelectedTimeout;
    DWORD TransmissionRetryTimeout;
};

struct DRIVER_INFO_6W {
    DWORD cVersion;
    LPWSTR pName;
    LPWSTR pEnvironment;
    LPWSTR pDriverPath;
    LPWSTR pDataFile;
    LPWSTR pConfigFile;
    LPWSTR pHelpFile;
    LPWSTR pDependentFiles;  // a list of NUL-ended names ended by an empty one
    LPWSTR pMonitorName;
    LPWSTR pDefaultDataType;
    LPWSTR pszzPreviousNames;
    FILETIME ftDriverDate;
    ULONGLONG dwlDriverVersion;
    LPWSTR pszMfgName;
    LPWSTR pszOEMUrl;
    LPWSTR pszHardwareID;
    LPWSTR pszProvider;
};

struct JOB_INFO_2W {
    DWORD JobId;
    LPWSTR pPrinterName;
    LPWSTR pMachineName;
    LPWSTR pUserName;
    LPWSTR pDocument;
    LPWSTR pNotifyName;
    LPWSTR pDatatype;
    LPWSTR pPrintProcessor;
    LPWSTR pParameters;
    LPWSTR pDriverName;
    LPDEVMODEW pDevMode;
    LPWSTR pStatus;
    PSECURITY_DESCRIPTOR pSecurityDescriptor;
    DWORD Status;
    DWORD Priority;
    DWORD Position;
    DWORD StartTime;
    DWORD UntilTime;
    DWORD TotalPages;
    DWORD Size;
    SYSTEMTIME Submitted;  // UTC
    DWORD Time;
    DWORD PagesPrinted;
};

struct PORT_INFO_2W {
    LPWSTR pPortName;
    LPWSTR pMonitorName;
    LPWSTR pDescription;
    DWORD fPortType;
    DWORD Reserved;
};

struct FORM_INFO_1W {
    DWORD Flags;
    LPWSTR pName;
    SIZEL Size;            // thousandths of a millimetre
    RECTL ImageableArea;   // thousandths of a millimetre
};

// Printer handles (kind "Printer" in the machine's handle table, Sync.h).
// A name that no printer of the machine carries (compared without regard to
// case) fails with ERROR_INVALID_PRINTER_NAME; an unknown or closed handle,
// or one whose printer was removed, makes every call fail with
// ERROR_INVALID_HANDLE. The access asked for in `pDefault` is not checked.
BOOL OpenPrinterW(LPCWSTR pPrinterName, HANDLE* phPrinter, PRINTER_DEFAULTSW* pDefault);
BOOL ClosePrinter(HANDLE hPrinter);

// Levels 2, 4 and 5; any other level fails with ERROR_INVALID_LEVEL.
BOOL GetPrinterW(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD cbBuf, LPDWORD pcbNeeded);
// Level 6 (a null environment is the machine's default one).
BOOL GetPrinterDriverW(HANDLE hPrinter, LPCWSTR pEnvironment, DWORD Level, LPBYTE pDriverInfo, DWORD cbBuf,
                       LPDWORD pcbNeeded);
// Level 2. Job id 0 and ids the printer has no job for fail with
// ERROR_INVALID_PARAMETER.
BOOL GetJobW(HANDLE hPrinter, DWORD JobId, DWORD Level, LPBYTE pJob, DWORD cbBuf, LPDWORD pcbNeeded);
// Level 2 of the local machine (null or empty server name).
BOOL EnumPortsW(LPCWSTR pName, DWORD Level, LPBYTE pPort, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned);
// Level 1: the machine's forms.
BOOL EnumFormsW(HANDLE hPrinter, DWORD Level, LPBYTE pForm, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned);

// Printer data. GetPrinterDataW and SetPrinterDataW work on the key
// "PrinterDriverData"; the Ex forms name the key (case-insensitive).
DWORD GetPrinterDataW(HANDLE hPrinter, LPCWSTR pValueName, LPDWORD pType, LPBYTE pData, DWORD nSize,
                      LPDWORD pcbNeeded);
DWORD GetPrinterDataExW(HANDLE hPrinter, LPCWSTR pKeyName, LPCWSTR pValueName, LPDWORD pType, LPBYTE pData,
                        DWORD nSize, LPDWORD pcbNeeded);
DWORD SetPrinterDataW(HANDLE hPrinter, LPCWSTR pValueName, DWORD Type, const BYTE* pData, DWORD cbData);
DWORD SetPrinterDataExW(HANDLE hPrinter, LPCWSTR pKeyName, LPCWSTR pValueName, DWORD Type, const BYTE* pData,
                        DWORD cbData);
DWORD DeletePrinterDataW(HANDLE hPrinter, LPCWSTR pValueName);
DWORD DeletePrinterDataExW(HANDLE hPrinter, LPCWSTR pKeyName, LPCWSTR pValueName);

namespace host {
namespace spooler {

// The key of GetPrinterDataW / SetPrinterDataW.
inline constexpr const char16_t* kDriverDataKey = u"PrinterDriverData";

struct DriverConfig {
    DWORD version = 3;
    std::u16string environment = u"Windows x64";
    std::u16string driverPath;
    std::u16string dataFile;
    std::u16string configFile;
    std::u16string helpFile;
    std::vector<std::u16string> dependentFiles;
    std::u16string monitorName;
    std::u16string defaultDataType = u"RAW";
    FILETIME driverDate{0, 0};
    ULONGLONG driverVersion = 0;
    std::u16string mfgName;
    std::u16string oemUrl;
    std::u16string hardwareId;
    std::u16string provider;
};

struct PrinterConfig {
    std::u16string name;        // the name OpenPrinterW takes and the records report
    std::u16string serverName;  // print server of a connection; empty for a local printer (null pointer)
    std::u16string shareName;   // empty: not shared (null pointer)
    std::u16string uncName;     // when set, stored as printer data "DsSpooler" / "uNCName" (REG_SZ)
    std::u16string portName;
    std::u16string driverName;  // DRIVER_INFO_6.pName as well
    std::u16string comment;
    std::u16string location;
    std::u16string printProcessor = u"winprint";
    std::u16string dataType = u"RAW";
    std::u16string parameters;
    std::vector<BYTE> devMode;  // the printer's DEVMODE bytes; empty: no DEVMODE (null pointer)
    DWORD attributes = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_QUEUED;
    DWORD status = 0;
    DriverConfig driver;
};

struct JobConfig {
    DWORD id = 0;
    std::u16string machineName;
    std::u16string userName;
    std::u16string document;
    std::u16string notifyName;
    std::u16string dataType = u"RAW";
    std::u16string parameters;
    std::u16string statusText;
    std::vector<BYTE> devMode;
    DWORD status = JOB_STATUS_SPOOLING;
    DWORD priority = 1;
    DWORD totalPages = 0;
    DWORD size = 0;
    SYSTEMTIME submitted{};  // UTC
    DWORD pagesPrinted = 0;
};

struct PortConfig {
    std::u16string name;
    std::u16string monitor;
    std::u16string description;
    DWORD type = PORT_TYPE_WRITE;
};

struct FormConfig {
    std::u16string name;
    DWORD flags = FORM_BUILTIN;
    SIZEL size{0, 0};
    RECTL imageableArea{0, 0, 0, 0};  // all zero: the whole size
};

// Machine set-up (a printer of the same name is replaced).
void AddPrinter(const PrinterConfig& printer);
bool RemovePrinter(const std::u16string& name);
bool HasPrinter(const std::u16string& name);
// Changes a printer's DEVMODE or attributes after it was added.
bool SetPrinterDevMode(const std::u16string& printer, const std::vector<BYTE>& devMode);
bool SetPrinterAttributes(const std::u16string& printer, DWORD attributes);
bool AddJob(const std::u16string& printer, const JobConfig& job);
bool RemoveJob(const std::u16string& printer, DWORD jobId);
void AddPort(const PortConfig& port);
void AddForm(const FormConfig& form);

// Printer data of any type, set and read back without going through a
// handle (and without counting as platform calls). An empty key is
// "PrinterDriverData".
bool SetData(const std::u16string& printer, const std::u16string& key, const std::u16string& value, DWORD type,
             const std::vector<BYTE>& data);
bool SetDword(const std::u16string& printer, const std::u16string& key, const std::u16string& value, DWORD data);
// REG_SZ with its terminating NUL.
bool SetString(const std::u16string& printer, const std::u16string& key, const std::u16string& value,
               const std::u16string& text);
bool GetData(const std::u16string& printer, const std::u16string& key, const std::u16string& value, DWORD* type,
             std::vector<BYTE>* data);
bool RemoveData(const std::u16string& printer, const std::u16string& key, const std::u16string& value);

// Makes the size query of the named call ("GetPrinterW", "GetPrinterDriverW",
// "GetJobW", "EnumPortsW", "EnumFormsW", "GetPrinterDataW",
// "GetPrinterDataExW") report a needed size of 0 for its next `times` calls
// (< 0: always). A size query is a call whose buffer is too small.
void ForceNeededSizeZero(const std::string& call, int times = 1);

// Open handles: how many, and whether one is open.
int OpenHandleCount();
bool IsOpenHandle(HANDLE hPrinter);
// The printer a handle names (empty for an unknown or closed handle).
std::u16string PrinterOfHandle(HANDLE hPrinter);

}  // namespace spooler
}  // namespace host
