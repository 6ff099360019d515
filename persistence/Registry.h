// Settings kept as printer data: the printer-data side of the settings
// exchange. One instance belongs to each thread's first per-thread set.
//
// The settings that belong to the printer rather than to a job (accounting,
// mailbox and job-box switches, page programmer switch, media size policy,
// SNMP connection, settings and template paths, the auto-detected and the
// current printer configuration) live as printer data of the thread's
// current printer. Import writes them into the thread's store with
// CHANGEMODE_DEFAULT, so they become both the current and the default copy
// and survive a reset to defaults. A value the printer data lacks, or holds
// in a shape that cannot be read, leaves its setting as it was; nothing is
// ever written into the printer data by an import.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "CString.h"
#include "IDataItemsImportExport.h"
#include "WinTypes.h"

struct CDataTypeCurrentPrinterConfiguration;
struct CDataTypeEnableMailbox;

class CRegistry : public IDataItemsImportExport {
public:
    CRegistry();
    ~CRegistry() override;
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    // Items 17, 22, 39, 24, 56, 80, 20, 16 and 89, in this order, from the
    // printer data into the store. Always true.
    bool Import() override;
    // Items 16, 17, 20, 22, 39, 24, 56, 80 and 89, in this order, from the
    // store's current values into the printer data. Always true.
    bool Export() override;

    // Fill a caller's value from printer data without storing it. The item
    // id is not looked at. The configuration's third argument is kept for
    // its callers, which all pass true.
    bool Import(int itemId, CDataTypeCurrentPrinterConfiguration& value, bool fromPrinterData);
    bool Import(int itemId, CDataTypeEnableMailbox& value);
    // Every other value type: nothing of it is kept as printer data, so
    // the answer is false and the value is untouched.
    template <class T>
    bool Import(int /*itemId*/, T& /*value*/) {
        return false;
    }

    // Where the printer's configuration comes from: 0 printer data, 1 SNMP
    // set up without auto-detection, 2 auto-detected (SNMP enabled with a
    // host name and item 80's auto-detection on).
    void GetConfigurationSource(int& source);

    // Printer-data primitives on the thread's current printer. A read is
    // true only for a value of the right type and shape; a value of another
    // type or size, a text longer than `maxCharacters` or one without its
    // terminating NUL is logged and refused (the outputs keep their
    // contents). A missing value is refused without a log line.
    bool ReadDword(const char16_t* name, uint32_t& value);
    bool ReadString(const char16_t* name, std::u16string& text, std::size_t maxCharacters);
    // REG_DWORD of 4 bytes; REG_SZ with its terminating NUL.
    bool WriteDword(const char16_t* name, uint32_t value);
    bool WriteString(const char16_t* name, const std::u16string& text);

    // A text value (REG_SZ, REG_EXPAND_SZ or REG_LINK) of a key under the
    // local machine's HKEY_LOCAL_MACHINE, up to its first NUL. False for a
    // missing key or value, another type or a failed read, with `value`
    // unchanged. Logs nothing.
    static bool GetLocalMachineString(const std::u16string& subKey, const std::u16string& valueName, CString& value);

    // Single steps of the import, also used when a private DEVMODE part is
    // read in an application: each leaves its item as it is when the
    // printer data lack the value.
    void ImportEnableMailbox();
    void ImportEnableAccounting();
    void ImportConfiguration();

private:
    void ImportEnableAsInDocument();
    void ImportEnablePageProgrammer();
    void ImportEnableMediaSizePolicy();
    void ImportEnableSNMP();
    void ImportPath();
    void ImportAutoDetectedConfiguration();

    void ExportEnableAccounting();
    void ExportEnableAsInDocument();
    void ExportEnableMailbox();
    void ExportEnablePageProgrammer();
    void ExportEnableMediaSizePolicy();
    void ExportEnableSNMP();
    void ExportPath();
    void ExportAutoDetectedConfiguration();
    void ExportFinisherConfiguration();

    // The thread's current printer, taken afresh before every access.
    HANDLE CurrentPrinter();

    HANDLE m_hPrinter = nullptr;
};
