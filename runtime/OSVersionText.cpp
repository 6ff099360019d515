// The running Windows version as one line of text, for log-file headers,
// start-up lines and error events.
#include "DebugInfo.h"
#include "DebugInfoTexts.h"
#include "HostRegistry.h"
#include "SystemInfo.h"
#include "TextEncoding.h"

namespace {

// The processor as the system has it: the native view where the system
// offers it (older systems lack the entry point), else the view of this
// process. The machine says whether the entry point exists.
WORD ProcessorArchitecture() {
    SYSTEM_INFO info{};
    if (host::system::NativeSystemInfoAvailable())
        GetNativeSystemInfo(&info);
    else
        GetSystemInfo(&info);
    return info.wProcessorArchitecture;
}

// "ProductType" of the product options; empty when it cannot be read.
CString ProductType() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, dbgtext::kProductOptionsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return CString();
    WCHAR buffer[128] = {};
    DWORD size = sizeof buffer - sizeof(WCHAR);  // room for a NUL the value may lack
    DWORD type = 0;
    const LSTATUS rc =
        RegQueryValueExW(key, dbgtext::kValueProductType, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return CString();
    return CString(buffer);
}

}  // namespace

std::string CDebugInfo::GetOSVersionText() {
    CString text = dbgtext::kOsHead;

    OSVERSIONINFOEXW vi{};
    vi.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
    const bool extended = GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&vi)) != FALSE;
    if (!extended) {
        // The extended fields then count as 0.
        vi = OSVERSIONINFOEXW{};
        vi.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
        if (!GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&vi))) vi = OSVERSIONINFOEXW{};
    }
    const WORD architecture = ProcessorArchitecture();

    if (vi.dwPlatformId != VER_PLATFORM_WIN32_NT) {
        text += dbgtext::kOsUnsupported;
        return CStringToString(text);
    }

    const DWORD major = vi.dwMajorVersion;
    const DWORD minor = vi.dwMinorVersion;
    const bool workstation = vi.wProductType == VER_NT_WORKSTATION;
    if (major <= 4) {
        text += dbgtext::kOsNt;
    } else if (major == 5 && minor == 0) {
        text += dbgtext::kOs2000;
    } else if (major == 5 && minor == 1) {
        text += dbgtext::kOsXp;
    } else if (major == 5 && minor == 2) {
        if (GetSystemMetrics(SM_SERVERR2) != 0)
            text += dbgtext::kOs2003R2;
        else if (workstation && architecture == PROCESSOR_ARCHITECTURE_AMD64)
            text += dbgtext::kOsXpPro64;
        else
            text += dbgtext::kOs2003;
    } else if (major == 6 && minor == 0) {
        text += workstation ? dbgtext::kOsVista : dbgtext::kOsServer2008;
    } else if (major == 6 && minor == 1) {
        text += workstation ? dbgtext::kOs7 : dbgtext::kOsServer2008R2;
    } else {
        text.AppendFormat(dbgtext::kOsOtherVersion, static_cast<int>(major), static_cast<int>(minor));
        if (!workstation) text += dbgtext::kOsOtherServer;
    }

    if (architecture == PROCESSOR_ARCHITECTURE_AMD64) text += dbgtext::kOsX64Edition;

    if (extended) {
        const CString product = ProductType();
        if (!product.IsEmpty()) {
            if (product.CompareNoCase(dbgtext::kProductWinNt) == 0)
                text += dbgtext::kOsProfessional;
            else if (product.CompareNoCase(dbgtext::kProductLanmanNt) == 0)
                text += dbgtext::kOsServer;
            else if (product.CompareNoCase(dbgtext::kProductServerNt) == 0)
                text += dbgtext::kOsAdvancedServer;
        }
    }

    // The service-pack text is a fixed array; it is read up to its NUL or its end.
    size_t servicePackLength = 0;
    while (servicePackLength < 128 && vi.szCSDVersion[servicePackLength]) ++servicePackLength;
    const std::u16string servicePack(vi.szCSDVersion, servicePackLength);
    const int build = static_cast<int>(vi.dwBuildNumber & 0xFFFFu);
    if (major <= 4)
        text.AppendFormat(dbgtext::kOsBuildNt4, static_cast<int>(major), static_cast<int>(minor), servicePack, build);
    else
        text.AppendFormat(dbgtext::kOsBuild, servicePack, build);
    return CStringToString(text);
}
