#include "PSInjectIrp.h"

#include "DriverKit.h"
#include "Log.h"
#include "OutputFile.h"
#include "PSInjectIrpTexts.h"
// The host's registry calls; persistence has a header of the same name.
#include "../platform/HostRegistry.h"
#include "ThreadGlobals.h"

namespace t = irptext;

namespace {

enum class IrpRead { Missing, Read, Foreign };

// Reads the value from the open key: its size first, then at most 32 bits.
// A value larger than that is someone else's and is neither used nor
// replaced.
IrpRead ReadIrp(HKEY key, DWORD& value) {
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(key, t::kValueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        Log(LOG_INFO, 0, t::kCheckIrpOn, t::kNotRetrieved);
        return IrpRead::Missing;
    }
    if (size > sizeof(DWORD)) {
        Log(LOG_INFO, 0, t::kCheckIrpOn, t::kTooLarge, size);
        return IrpRead::Foreign;
    }
    DWORD data = 0;
    DWORD dataSize = sizeof(data);
    if (RegQueryValueExW(key, t::kValueName, nullptr, &type, reinterpret_cast<BYTE*>(&data), &dataSize) !=
        ERROR_SUCCESS) {
        Log(LOG_INFO, 0, t::kCheckIrpOn, t::kNotRetrieved);
        return IrpRead::Missing;
    }
    value = data;
    return IrpRead::Read;
}

// Creates the value as 0 under the user's printer key.
void CreateIrp(const CString& path) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        Log(LOG_INFO, 0, t::kCheckIrpOn, t::kCouldNotOpenKey);
        return;
    }
    const DWORD zero = 0;
    if (RegSetValueExW(key, t::kValueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&zero), sizeof(zero)) !=
        ERROR_SUCCESS)
        Log(LOG_INFO, 0, t::kCheckIrpOn, t::kCouldNotSet);
    RegCloseKey(key);
}

}  // namespace

PSInjectIrp::PSInjectIrp() { Log(LOG_INFO, 0, t::kConstructor, u""); }

PSInjectIrp::~PSInjectIrp() { Log(LOG_INFO, 0, t::kDestructor, u""); }

BOOL PSInjectIrp::InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) {
    CInsertPDLBase::InjectPostscript(dwIndex, pFile, iPageNr);
    if (dwIndex == PSINJECT_ENDSETUP && CheckIrpOn() && pFile) pFile->Write(t::kIrpOff);
    return TRUE;
}

bool PSInjectIrp::CheckIrpOn() {
    Log(LOG_INFO, 0, t::kCheckIrpOn, u"");
    DWORD value = 0;

    CString path;
    // Without the printer's path the key would be the user's hive itself.
    if (!GetThreadGlobals()->m_SpoolerInfo.GetPrinterRegPath(path) || path.IsEmpty()) {
        Log(LOG_INFO, 0, t::kCheckIrpOn, t::kNoRegPath);
    } else {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
            const IrpRead read = ReadIrp(key, value);
            RegCloseKey(key);
            if (read == IrpRead::Missing) CreateIrp(path);
            if (read != IrpRead::Read) value = 0;
        }
    }

    const bool on = value == 1;
    Log(LOG_INFO, 0, t::kCheckIrpOn, t::kValue, on ? 1 : 0);
    return on;
}
