// CRegistry: construction, the printer-data primitives, the order of the
// whole import and export, and the local-machine text reader.
#include "Registry.h"

#include <vector>

#include "LocalMachineString.h"
#include "Log.h"
#include "PersistenceTexts.h"
#include "RegistryTexts.h"
#include "Spooler.h"
#include "ThreadGlobals.h"

CRegistry::CRegistry() { Log(LOG_INFO, 0, persisttext::kRegistryConstructor, u""); }

CRegistry::~CRegistry() { Log(LOG_INFO, 0, persisttext::kRegistryDestructor, u""); }

bool CRegistry::Import() {
    ImportEnableAsInDocument();
    ImportEnablePageProgrammer();
    ImportEnableMediaSizePolicy();
    ImportEnableSNMP();
    ImportPath();
    ImportAutoDetectedConfiguration();
    ImportEnableMailbox();
    ImportEnableAccounting();
    ImportConfiguration();
    return true;
}

bool CRegistry::Export() {
    ExportEnableAccounting();
    ExportEnableAsInDocument();
    ExportEnableMailbox();
    ExportEnablePageProgrammer();
    ExportEnableMediaSizePolicy();
    ExportEnableSNMP();
    ExportPath();
    ExportAutoDetectedConfiguration();
    ExportFinisherConfiguration();
    return true;
}

HANDLE CRegistry::CurrentPrinter() {
    m_hPrinter = GetThreadGlobals()->m_SpoolerInfo.GetPrinterHandle();
    return m_hPrinter;
}

bool CRegistry::ReadDword(const char16_t* name, uint32_t& value) {
    HANDLE printer = CurrentPrinter();
    DWORD type = 0;
    DWORD needed = 0;
    BYTE data[sizeof(uint32_t)] = {};
    const DWORD rc = GetPrinterDataW(printer, name, &type, data, sizeof(data), &needed);
    if (rc == ERROR_MORE_DATA || (rc == ERROR_SUCCESS && (type != REG_DWORD || needed != sizeof(data)))) {
        Log(LOG_WARN, 0, regtext::kReadDword, regtext::kNotADword, name, type, needed);
        return false;
    }
    if (rc != ERROR_SUCCESS) return false;
    value = static_cast<uint32_t>(data[0]) | (static_cast<uint32_t>(data[1]) << 8) |
            (static_cast<uint32_t>(data[2]) << 16) | (static_cast<uint32_t>(data[3]) << 24);
    return true;
}

bool CRegistry::ReadString(const char16_t* name, std::u16string& text, std::size_t maxCharacters) {
    HANDLE printer = CurrentPrinter();
    // Room for the longest accepted text and its NUL, cleared, so that
    // nothing of an earlier read or of the stack can be taken for text.
    std::vector<char16_t> buffer(maxCharacters + 1, u'\0');
    const DWORD size = static_cast<DWORD>(buffer.size() * sizeof(char16_t));
    DWORD type = 0;
    DWORD needed = 0;
    const DWORD rc =
        GetPrinterDataW(printer, name, &type, reinterpret_cast<LPBYTE>(buffer.data()), size, &needed);
    if (rc == ERROR_MORE_DATA) {
        if (type != REG_SZ) {
            Log(LOG_WARN, 0, regtext::kReadString, regtext::kNotAText, name, type);
        } else {
            Log(LOG_WARN, 0, regtext::kReadString, regtext::kTextTooLong, name, needed,
                static_cast<DWORD>(maxCharacters));
        }
        return false;
    }
    if (rc != ERROR_SUCCESS) return false;
    if (type != REG_SZ) {
        Log(LOG_WARN, 0, regtext::kReadString, regtext::kNotAText, name, type);
        return false;
    }
    if (needed > size) {  // a spooler that claims more than it could copy
        Log(LOG_WARN, 0, regtext::kReadString, regtext::kTextTooLong, name, needed,
            static_cast<DWORD>(maxCharacters));
        return false;
    }
    if (needed % sizeof(char16_t) != 0) {
        Log(LOG_WARN, 0, regtext::kReadString, regtext::kTextOddSize, name, needed);
        return false;
    }
    // The text ends at its first NUL inside the stored data. Data stored
    // without one (older writers left the NUL out) is the whole text, as long
    // as it fits; nothing past the stored data is read.
    const std::size_t units = needed / sizeof(char16_t);
    std::size_t length = 0;
    while (length < units && buffer[length] != u'\0') ++length;
    if (length > maxCharacters) {
        Log(LOG_WARN, 0, regtext::kReadString, regtext::kTextTooLong, name, needed,
            static_cast<DWORD>(maxCharacters));
        return false;
    }
    text.assign(buffer.data(), length);
    return true;
}

bool CRegistry::WriteDword(const char16_t* name, uint32_t value) {
    HANDLE printer = CurrentPrinter();
    const BYTE data[sizeof(uint32_t)] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8),
                                         static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 24)};
    return SetPrinterDataW(printer, name, REG_DWORD, data, sizeof(data)) == ERROR_SUCCESS;
}

bool CRegistry::WriteString(const char16_t* name, const std::u16string& text) {
    HANDLE printer = CurrentPrinter();
    // Up to an embedded NUL, and with the terminating NUL, so that every
    // reader finds the whole text and its end.
    std::u16string stored(text.c_str());
    const DWORD bytes = static_cast<DWORD>((stored.size() + 1) * sizeof(char16_t));
    return SetPrinterDataW(printer, name, REG_SZ, reinterpret_cast<const BYTE*>(stored.c_str()), bytes) ==
           ERROR_SUCCESS;
}

bool CRegistry::GetLocalMachineString(const std::u16string& subKey, const std::u16string& valueName, CString& value) {
    return ReadLocalMachineString(subKey, valueName, value);
}
