// Texts of the machine profile: the embedded default profile, the section
// and field names, and the parser's messages.
#pragma once

namespace profiletext {

// The machine cadre-print prints on when no profile file is given: one
// printer with finishing modules behind a Standard TCP/IP port, the plug-in
// under its installed short name in the driver folder, and the spooler as
// the process.
inline constexpr const char* kDefaultProfile =
    "# The machine cadre-print prints on when no profile is given.\n"
    "[machine]\n"
    "process = C:\\Windows\\System32\\spoolsv.exe\n"
    "driver-folder = C:\\Windows\\System32\\spool\\drivers\\x64\\3\n"
    "\n"
    "[printer]\n"
    "name = Calvanto M310 Finisher Line\n"
    "driver = Calvanto M310 PS\n"
    "port = IP_192.168.10.31\n"
    "location = Print room\n"
    "comment = Folder, puncher, perfect binder, stacker and trimmer\n"
    "plugin = M310SUUS.DLL\n"
    "paper = A4\n"
    "source = 7\n"
    "\n"
    "[port]\n"
    "name = IP_192.168.10.31\n"
    "monitor = Standard TCP/IP Port\n"
    "description = Standard TCP/IP Port\n"
    "\n"
    "[registry HKLM\\SYSTEM\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\"
    "IP_192.168.10.31]\n"
    "HostName = sz:m310-finisher\n"
    "IPAddress = sz:192.168.10.31\n"
    "\n"
    "[printer-data]\n"
    "IsLoggingEnabled = dword:0\n"
    "IsLoggingEnabledRenderer = dword:0\n"
    "FinisherConfiguration = sz:FolderQ8$OptionalPuncher$PerfectBinderM2$StackerP3_1$TrimmerK4\n"
    "EnablePageProgrammer = dword:1\n"
    "\n"
    "[job]\n"
    "id = 1\n"
    "document = Cadre test page\n"
    "user = User\n"
    "machine = \\\\WORKSTATION\n"
    "copies = 1\n"
    "pages = 1\n";

// The embedded printer's media catalog, in its driver folder: plain paper
// in the printer's sizes and a tab medium of five tabs a set (A4 with its
// 13 mm tab extension).
inline constexpr const char16_t* kDefaultMediaCatalogName = u"M310CatS.Xyl";
inline constexpr const char* kDefaultMediaCatalog =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<MediaCatalog>\n"
    "  <MediaItem>\n"
    "    <MediaIdentification>\n"
    "      <MediaName>Plain A4</MediaName>\n"
    "      <MediaType><StandardMediaType>Plain</StandardMediaType></MediaType>\n"
    "      <MediaSize><MediaWidth>2100</MediaWidth><MediaHeight>2970</MediaHeight>"
    "<MediaSizeUnit>tenthmm</MediaSizeUnit></MediaSize>\n"
    "      <MediaWeight><Weight>80</Weight><MediaWeightUnit>gsm</MediaWeightUnit></MediaWeight>\n"
    "      <MediaColor><StandardColor>White</StandardColor></MediaColor>\n"
    "    </MediaIdentification>\n"
    "  </MediaItem>\n"
    "  <MediaItem>\n"
    "    <MediaIdentification>\n"
    "      <MediaName>Plain A3</MediaName>\n"
    "      <MediaType><StandardMediaType>Plain</StandardMediaType></MediaType>\n"
    "      <MediaSize><MediaWidth>2970</MediaWidth><MediaHeight>4200</MediaHeight>"
    "<MediaSizeUnit>tenthmm</MediaSizeUnit></MediaSize>\n"
    "      <MediaWeight><Weight>80</Weight><MediaWeightUnit>gsm</MediaWeightUnit></MediaWeight>\n"
    "      <MediaColor><StandardColor>White</StandardColor></MediaColor>\n"
    "    </MediaIdentification>\n"
    "  </MediaItem>\n"
    "  <MediaItem>\n"
    "    <MediaIdentification>\n"
    "      <MediaName>Tab A4 5-cut</MediaName>\n"
    "      <MediaType><StandardMediaType>Tab</StandardMediaType></MediaType>\n"
    "      <MediaSize><MediaWidth>2230</MediaWidth><MediaHeight>2970</MediaHeight>"
    "<MediaSizeUnit>tenthmm</MediaSizeUnit></MediaSize>\n"
    "      <MediaWeight><Weight>160</Weight><MediaWeightUnit>gsm</MediaWeightUnit></MediaWeight>\n"
    "      <MediaColor><StandardColor>White</StandardColor></MediaColor>\n"
    "      <TabMedia>TabInclusive</TabMedia>\n"
    "      <CycleLength>5</CycleLength>\n"
    "    </MediaIdentification>\n"
    "  </MediaItem>\n"
    "</MediaCatalog>\n";

// Sections.
inline constexpr const char* kSectionMachine = "machine";
inline constexpr const char* kSectionPrinter = "printer";
inline constexpr const char* kSectionPort = "port";
inline constexpr const char* kSectionPrinterData = "printer-data";
inline constexpr const char* kSectionRegistry = "registry";
inline constexpr const char* kSectionFiles = "files";
inline constexpr const char* kSectionJob = "job";

// Registry hives and value types.
inline constexpr const char* kHiveLocalMachine = "HKLM";
inline constexpr const char* kHiveCurrentUser = "HKCU";
inline constexpr const char* kTypeDword = "dword:";
inline constexpr const char* kTypeString = "sz:";
inline constexpr const char* kTypeBinary = "binary:";

// The printer-data key of the plain [printer-data] section.
inline constexpr const char16_t* kDriverDataKey = u"PrinterDriverData";

// Messages (prefixed with "profile line N: " or "profile: ").
inline constexpr const char* kLinePrefix = "profile line ";
inline constexpr const char* kPrefix = "profile: ";
inline constexpr const char* kNotUtf8 = "the text is not UTF-8";
inline constexpr const char* kBadSectionLine = "a section line must look like [name] or [name argument]";
inline constexpr const char* kUnknownSection = "unknown section ";
inline constexpr const char* kSectionTwice = "this section may appear only once: ";
inline constexpr const char* kOutsideSection = "a setting outside any section";
inline constexpr const char* kNoEquals = "expected name = value";
inline constexpr const char* kEmptyName = "the name before '=' is empty";
inline constexpr const char* kUnknownField = "unknown field ";
inline constexpr const char* kFieldTwice = "field given twice: ";
inline constexpr const char* kBadNumber = "not a number in range: ";
inline constexpr const char* kBadClock = "clock must be YYYY-MM-DDTHH:MM:SSZ (UTC): ";
inline constexpr const char* kBadValueType = "a value must start with dword:, sz: or binary:";
inline constexpr const char* kBadBinary = "binary: needs an even number of hexadecimal digits";
inline constexpr const char* kBadHive = "registry section needs HKLM\\path or HKCU\\path";
inline constexpr const char* kBadPrinterDataKey = "printer-data key must be a plain name";
inline constexpr const char* kFilesNeedWindowsPath = "a file name must be a full Windows path (C:\\... or \\\\server\\share\\...)";
inline constexpr const char* kFilesNeedSource = "a file needs the Linux file to copy after '='";
inline constexpr const char* kBadShortName = "must be a plain file name of 6 to 64 characters without path: ";
inline constexpr const char* kBadPaper = "unknown paper (A3, A4, A5, Letter, Legal): ";
inline constexpr const char* kBadWindowsFolder = "must be a full Windows path: ";
inline constexpr const char* kMissingPrinter = "the [printer] section needs name, driver, port and plugin";
inline constexpr const char* kPortMismatch = "the [port] name differs from the printer's port: ";
inline constexpr const char* kCannotRead = "cannot read the profile file ";

}  // namespace profiletext
