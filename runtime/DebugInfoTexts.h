// Fixed texts of the logger: level and context words, its own log lines,
// the event-log report, the version text and the log-file blocks. Kept in
// one place because log files and event entries are read by people and
// tools that match on them; the spelling ("Succesfully") is kept as issued.
#pragma once

#include "WinTypes.h"

namespace dbgtext {

// Words of a log line.
inline constexpr const char* kLevelInfo = "INFO";
inline constexpr const char* kLevelWarn = "WARN";
inline constexpr const char* kLevelErr = "ERR";
inline constexpr const char* kLevelRdInfo = "RDINFO";
inline constexpr const char* kDefaultWord = "default";
inline constexpr const char* kContextUnknown = "UNKNOWN";
inline constexpr const char* kContextApplication = "APPLICATION";
inline constexpr const char* kContextSpooler = "SPOOLER";
inline constexpr const char* kComponentUndefined = "UNDEFINED";
inline constexpr const char* kComponentUi = "UI";
inline constexpr const char* kComponentRenderer = "RENDERER";

// Message-box icons of the levels.
inline constexpr UINT kBoxInfo = 0x40u;   // MB_ICONINFORMATION
inline constexpr UINT kBoxWarn = 0x30u;   // MB_ICONWARNING
inline constexpr UINT kBoxError = 0x10u;  // MB_ICONERROR

// Labels and messages of the logger's own lines.
inline constexpr const char16_t* kLabelInitPrintExecutionContext = u"CDebugInfo::InitPrintExecutionContext";
inline constexpr const char16_t* kMsgPrintExecutionData = u"GetPrintExecutionData returns context %d";
inline constexpr const char16_t* kMsgErrorRetrievingExecutable = u"Error retrieving executable: %s";
inline constexpr const char16_t* kMsgGetModuleFileName = u"GetModuleFileName = %s";
inline constexpr const char16_t* kLabelInitContext = u"CDebugInfo::InitContext";
// What the context uses when the system does not give a name.
inline constexpr const char16_t* kNoDllName = u"the library's file name is taken as empty";
inline constexpr const char16_t* kNoProcessName = u"the process name is taken as empty";
inline constexpr const char16_t* kContextApplication16 = u"the library counts as running in an application";
inline constexpr const char16_t* kLabelGetExecutingContext = u"GetExecutingContext";
inline constexpr const char16_t* kMsgCalledFromRenderDll = u"called from RenderDLL";
inline constexpr const char16_t* kMsgExecutingContextReturn = u"Return:%s ; EXEname='%s' DLLname='%s'";
inline constexpr const char16_t* kLabelWriteEventLog = u"CDebugInfo::WriteEventLog";
inline constexpr const char16_t* kMsgReportedErrorEvent = u"Succesfully Reported an Error Event";
inline constexpr const char16_t* kLabelInitEventLog = u"CDebugInfo::InitEventLog";
inline constexpr const char16_t* kMsgEventSourceAlreadyRegistered = u"Eventsource was already registered";
inline constexpr const char16_t* kMsgRegisteredEventSource = u"Succesfully Registered Eventsource";
inline constexpr const char16_t* kMsgRegisteredMessageFile = u"Succesfully Registered EventMessageFile: %s";
inline constexpr const char16_t* kMsgRegisteredEventTypes = u"Succesfully Registered Event types: %u";
inline constexpr const char* kSafetyLine =
    "Destroying logger - this is a safety line to ensure that the log isn't MUTEX locked for a trace statement";

// The logger's lines about its own shut-down hand-shake (label, then the
// message with the call's error code).
inline constexpr const char* kLabelDestructor = "CDebugInfo::~CDebugInfo";
inline constexpr const char* kMsgWakeFailed =
    "ReleaseSemaphore failed (error %lu) announcing a line to the log writer; the writer finds it at its next look";
inline constexpr const char* kMsgFinishFailed =
    "ReleaseSemaphore failed (error %lu) letting the log writer finish; it finishes after its bounded wait";
inline constexpr const char16_t* kMsgWriterDidNotEnd =
    u"CDebugInfo::~CDebugInfo: the log writer did not end within its time; the library unloads without it";

// Logging switches (printer data).
inline constexpr const char16_t* kValueIsLoggingEnabled = u"IsLoggingEnabled";
inline constexpr const char16_t* kValueIsLoggingEnabledRenderer = u"IsLoggingEnabledRenderer";

// Process and system names of the execution context.
inline constexpr const char* kFilterPipelineExe = "printfilterpipelinesvc.exe";
inline constexpr const char* kSpoolerExe = "spoolsv.exe";
inline constexpr const char* kIsolationHostExe = "printisolationhost.exe";
inline constexpr const char* kWow64HostExe = "splwow64.exe";
inline constexpr const char16_t* kWinspoolDrv = u"winspool.drv";
inline constexpr const char* kGetPrintExecutionData = "GetPrintExecutionData";

// Event log.
inline constexpr const char16_t* kEventSource = u"Xyl Printer Driver";
inline constexpr const char16_t* kEventSourceKey =
    u"SYSTEM\\CurrentControlSet\\Services\\EventLog\\System\\Xyl Printer Driver";
inline constexpr const char16_t* kValueEventMessageFile = u"EventMessageFile";
inline constexpr const char16_t* kValueTypesSupported = u"TypesSupported";
inline constexpr DWORD kTypesSupported = 1;  // error events only
inline constexpr DWORD kErrorEventId = 0xC0020100u;  // severity error, facility 2, code 256
inline constexpr const char16_t* kUnknownUser = u"Unknown User";
inline constexpr const char16_t* kEventHead = u"\r\n\r\n";
inline constexpr const char16_t* kEventLastError = u"\r\nLast Errorcode: ";
inline constexpr const char16_t* kEventOsText = u"\r\n";
inline constexpr const char16_t* kEventAppProductName = u"\r\nApplication ProductName: ";
inline constexpr const char16_t* kEventAppProductVersion = u"\r\nApplication ProductVersion: ";
inline constexpr const char16_t* kEventAppFileName = u"\r\nApplication OriginalFileName: ";
inline constexpr const char16_t* kEventDriverDll = u"\r\nDriver DLL: ";
inline constexpr const char16_t* kEventDriverVersion = u"\r\nDriver Version: ";
inline constexpr const char16_t* kEventTemplateTail = u"\r\nActive template:\r\n<temporarily disabled>";
// Keys of the version block (written with a blank, as the driver's own block has them).
inline constexpr const char16_t* kVersionProductName = u"Product Name";
inline constexpr const char16_t* kVersionProductVersion = u"Product Version";

// Windows version text.
inline constexpr const char16_t* kOsHead = u"OS version info: ";
inline constexpr const char16_t* kOsUnsupported = u"Unsupported OS type.";
inline constexpr const char16_t* kOsNt = u"Microsoft Windows NT ";
inline constexpr const char16_t* kOs2000 = u"Microsoft Windows 2000 ";
inline constexpr const char16_t* kOsXp = u"Microsoft Windows XP ";
inline constexpr const char16_t* kOs2003R2 = u"Microsoft Windows 2003 \"R2\" ";
inline constexpr const char16_t* kOsXpPro64 = u"Microsoft Windows XP Professional ";
inline constexpr const char16_t* kOs2003 = u"Microsoft Windows 2003 ";
inline constexpr const char16_t* kOsVista = u"Microsoft Windows Vista ";
inline constexpr const char16_t* kOsServer2008 = u"Microsoft Windows Server 2008 ";
inline constexpr const char16_t* kOs7 = u"Microsoft Windows 7 ";
inline constexpr const char16_t* kOsServer2008R2 = u"Microsoft Windows Server 2008 R2 ";
inline constexpr const char16_t* kOsOtherVersion = u"Microsoft Windows version %d.%d";
inline constexpr const char16_t* kOsOtherServer = u" Server";
inline constexpr const char16_t* kOsX64Edition = u"x64 Edition ";
inline constexpr const char16_t* kOsProfessional = u"Professional ";
inline constexpr const char16_t* kOsServer = u"Server ";
inline constexpr const char16_t* kOsAdvancedServer = u"Advanced Server ";
inline constexpr const char16_t* kOsBuildNt4 = u" version %d.%d %s (Build %d)";
inline constexpr const char16_t* kOsBuild = u" %s (Build %d)";
inline constexpr const char16_t* kProductOptionsKey = u"SYSTEM\\CurrentControlSet\\Control\\ProductOptions";
inline constexpr const char16_t* kValueProductType = u"ProductType";
inline constexpr const char16_t* kProductWinNt = u"WINNT";
inline constexpr const char16_t* kProductLanmanNt = u"LANMANNT";
inline constexpr const char16_t* kProductServerNt = u"SERVERNT";

// Log files.
inline constexpr const char* kLogFolder = "C:\\logs\\";
inline constexpr const char* kLogPrefix = "DriverLog";
inline constexpr const char* kLogPrefixSeparator = "__";
inline constexpr const char* kLogExtension = ".txt";
inline constexpr DWORD kLogMaxSize = 1048576;
inline constexpr int kLogFileCount = 4;
inline constexpr int kDashCount = 74;
inline constexpr const char* kHeaderDllName = "DLL name: ";
inline constexpr const char* kHeaderApplicationName = "Application name: ";
inline constexpr const char* kHeaderOperatingSystem = "Operating system: ";
inline constexpr const char* kHeaderCurrentFile = "Curr.logfile: ";
inline constexpr const char* kHeaderMaxSize = "\tmax file size: ";
inline constexpr const char* kHeaderBytes = " [bytes]";
inline constexpr const char* kHeaderColumns = "[HH:MM:SS #number]\ttime in [msec]\tTYPE\tI/O\tLogging message";

}  // namespace dbgtext
