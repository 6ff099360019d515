// The description of the simulated machine a job is printed on: one printer
// with its driver, port and printer data, the driver folder with the
// plug-in, registry values, extra files, the process the core runs in, the
// clock, and the job. Read from a profile file (ProfileParser.h) or from the
// embedded default (ProfileTexts.h).
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "WinTypes.h"

namespace driverhost {

// A typed value of printer data or of the registry.
struct DataValue {
    std::u16string name;
    DWORD type = 0;           // REG_DWORD, REG_SZ, REG_BINARY
    std::vector<BYTE> data;   // REG_SZ: UTF-16LE with its NUL
};

struct PrinterDataKey {
    std::u16string key;       // "PrinterDriverData" for the plain section
    std::vector<DataValue> values;
};

struct RegistryKey {
    bool currentUser = false;  // HKCU, else HKLM
    std::u16string path;
    std::vector<DataValue> values;
};

// A file of the machine filled from a Linux file.
struct MachineFile {
    std::u16string windowsPath;
    std::string sourceFile;
};

struct MachineProfile {
    // [machine]
    std::u16string processImage = u"C:\\Windows\\System32\\spoolsv.exe";
    std::u16string driverFolder = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3";
    bool fixedClock = false;
    time_t clockUtc = 0;
    int timeZoneMinutes = 0;

    // [printer]
    std::u16string printerName;
    std::u16string driverName;
    std::u16string portName;
    std::u16string shareName;
    std::u16string serverName;
    std::u16string comment;
    std::u16string location;
    std::u16string pluginName;    // installed short file name of the plug-in
    std::u16string resourceName;  // empty: the plug-in name with "C" as sixth character
    std::string resourceFile;     // empty: the core writes a resource file of its own
    std::u16string paper = u"A4";
    int defaultSource = 7;        // DMBIN_AUTO

    // [port]
    std::u16string portMonitor;
    std::u16string portDescription;

    std::vector<PrinterDataKey> printerData;
    std::vector<RegistryKey> registry;
    std::vector<MachineFile> files;
    // A media catalog written into the driver folder under its name (none
    // when the text is empty).
    std::u16string mediaCatalogName;
    std::string mediaCatalog;

    // [job]
    DWORD jobId = 1;
    std::u16string document = u"Document";
    std::u16string userName = u"User";
    std::u16string machineName = u"\\\\WORKSTATION";
    int copies = 1;
    int pages = 1;

    // The resource module's name: the given one, or the plug-in's name with
    // "C" as its sixth character.
    std::u16string ResourceModuleName() const;
};

}  // namespace driverhost
