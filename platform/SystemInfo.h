// Operating-system identity of the simulated machine: version, processor,
// system metrics, user and computer names, accounts and SIDs, and locale.
#pragma once

#include <string>
#include <vector>

#include "WinTypes.h"

typedef WORD LANGID;
typedef DWORD LCTYPE;

// ---- Version --------------------------------------------------------------

#define VER_PLATFORM_WIN32s 0u
#define VER_PLATFORM_WIN32_WINDOWS 1u
#define VER_PLATFORM_WIN32_NT 2u

#define VER_NT_WORKSTATION 0x1u
#define VER_NT_DOMAIN_CONTROLLER 0x2u
#define VER_NT_SERVER 0x3u

#define VER_SUITE_SMALLBUSINESS 0x0001u
#define VER_SUITE_ENTERPRISE 0x0002u
#define VER_SUITE_BACKOFFICE 0x0004u
#define VER_SUITE_TERMINAL 0x0010u
#define VER_SUITE_SMALLBUSINESS_RESTRICTED 0x0020u
#define VER_SUITE_EMBEDDEDNT 0x0040u
#define VER_SUITE_DATACENTER 0x0080u
#define VER_SUITE_SINGLEUSERTS 0x0100u
#define VER_SUITE_PERSONAL 0x0200u
#define VER_SUITE_BLADE 0x0400u
#define VER_SUITE_STORAGE_SERVER 0x2000u
#define VER_SUITE_COMPUTE_SERVER 0x4000u
#define VER_SUITE_WH_SERVER 0x8000u

struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];
};
typedef OSVERSIONINFOW* LPOSVERSIONINFOW;
static_assert(sizeof(OSVERSIONINFOW) == 276, "OSVERSIONINFOW layout");

struct OSVERSIONINFOEXW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
};
typedef OSVERSIONINFOEXW* LPOSVERSIONINFOEXW;
static_assert(sizeof(OSVERSIONINFOEXW) == 284, "OSVERSIONINFOEXW layout");

// Fills the basic or the extended structure, as its size field says (any
// other size: ERROR_INSUFFICIENT_BUFFER). The extended structure may be
// passed through a cast, as on the platform.
BOOL GetVersionExW(LPOSVERSIONINFOW info);

// ---- Processor ------------------------------------------------------------

#define PROCESSOR_ARCHITECTURE_INTEL 0
#define PROCESSOR_ARCHITECTURE_MIPS 1
#define PROCESSOR_ARCHITECTURE_ALPHA 2
#define PROCESSOR_ARCHITECTURE_PPC 3
#define PROCESSOR_ARCHITECTURE_ARM 5
#define PROCESSOR_ARCHITECTURE_IA64 6
#define PROCESSOR_ARCHITECTURE_AMD64 9
#define PROCESSOR_ARCHITECTURE_ARM64 12
#define PROCESSOR_ARCHITECTURE_UNKNOWN 0xFFFF

struct SYSTEM_INFO {
    union {
        DWORD dwOemId;
        struct {
            WORD wProcessorArchitecture;
            WORD wReserved;
        };
    };
    DWORD dwPageSize;
    LPVOID lpMinimumApplicationAddress;
    LPVOID lpMaximumApplicationAddress;
    DWORD_PTR dwActiveProcessorMask;
    DWORD dwNumberOfProcessors;
    DWORD dwProcessorType;
    DWORD dwAllocationGranularity;
    WORD wProcessorLevel;
    WORD wProcessorRevision;
};
typedef SYSTEM_INFO* LPSYSTEM_INFO;

// The processor as the calling process sees it (a 32-bit process on a 64-bit
// system sees INTEL) and as the system has it.
void GetSystemInfo(LPSYSTEM_INFO info);
void GetNativeSystemInfo(LPSYSTEM_INFO info);

// ---- System metrics -------------------------------------------------------

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CMONITORS 80
#define SM_REMOTESESSION 0x1000
#define SM_SERVERR2 89

// Unknown indexes give 0, as on the platform.
int GetSystemMetrics(int index);

// ---- User, computer and accounts ------------------------------------------

enum SID_NAME_USE {
    SidTypeUser = 1,
    SidTypeGroup,
    SidTypeDomain,
    SidTypeAlias,
    SidTypeWellKnownGroup,
    SidTypeDeletedAccount,
    SidTypeInvalid,
    SidTypeUnknown,
    SidTypeComputer,
    SidTypeLabel
};
typedef SID_NAME_USE* PSID_NAME_USE;

#define UNLEN 256
#define MAX_COMPUTERNAME_LENGTH 15

// `size` counts characters with the NUL, in and out; too small:
// ERROR_INSUFFICIENT_BUFFER and the size needed.
BOOL GetUserNameW(LPWSTR buffer, LPDWORD size);
// In: the buffer's characters; out: the name's characters without the NUL.
// Too small: ERROR_BUFFER_OVERFLOW and the size needed with the NUL.
BOOL GetComputerNameW(LPWSTR buffer, LPDWORD size);
// Looks up a local account by name ("user" or "DOMAIN\user", without case).
// Sizes: `sidSize` in bytes, `domainSize` in characters (with the NUL when
// too small, without it on success). When either buffer is null or too small:
// ERROR_INSUFFICIENT_BUFFER with both sizes set. Unknown account:
// ERROR_NONE_MAPPED.
BOOL LookupAccountNameW(LPCWSTR systemName, LPCWSTR accountName, PSID sid, LPDWORD sidSize,
                        LPWSTR domainName, LPDWORD domainSize, PSID_NAME_USE use);
// A SID blob is the platform's binary form: revision 1, the number of
// sub-authorities, a 6-byte big-endian authority, then 32-bit little-endian
// sub-authorities.
BOOL IsValidSid(PSID sid);
DWORD GetLengthSid(PSID sid);

// ---- Locale ---------------------------------------------------------------

#define LOCALE_USER_DEFAULT 0x0400u
#define LOCALE_SYSTEM_DEFAULT 0x0800u
#define LOCALE_INVARIANT 0x007Fu
#define LOCALE_NOUSEROVERRIDE 0x80000000u

#define LOCALE_ILANGUAGE 0x0001u
#define LOCALE_SENGLANGUAGE 0x1001u
#define LOCALE_SENGCOUNTRY 0x1002u
#define LOCALE_SDECIMAL 0x000Eu
#define LOCALE_STHOUSAND 0x000Fu
#define LOCALE_SLIST 0x000Cu
#define LOCALE_IMEASURE 0x000Du
#define LOCALE_IDEFAULTANSICODEPAGE 0x1004u
#define LOCALE_SISO639LANGNAME 0x0059u
#define LOCALE_SISO3166CTRYNAME 0x005Au
#define LOCALE_SNAME 0x005Cu

// `cchData` 0 gives the characters needed with the NUL; too small: 0 and
// ERROR_INSUFFICIENT_BUFFER; an unknown type: 0 and ERROR_INVALID_FLAGS; an
// unknown locale: 0 and ERROR_INVALID_PARAMETER. Returns characters written
// with the NUL.
int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int cchData);
LCID GetUserDefaultLCID();
LCID GetSystemDefaultLCID();
LANGID GetUserDefaultUILanguage();
LANGID GetSystemDefaultLangID();
LANGID GetUserDefaultLangID();

namespace host {
namespace system {

struct OsVersion {
    DWORD major = 6;
    DWORD minor = 1;
    DWORD build = 7601;
    DWORD platformId = VER_PLATFORM_WIN32_NT;
    std::u16string servicePack = u"Service Pack 1";
    WORD servicePackMajor = 1;
    WORD servicePackMinor = 0;
    WORD suiteMask = VER_SUITE_SINGLEUSERTS;
    BYTE productType = VER_NT_WORKSTATION;
    WORD nativeArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
    WORD processArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
    int serverR2 = 0;  // GetSystemMetrics(SM_SERVERR2)
};

// Default: Windows 7 workstation 6.1 build 7601 "Service Pack 1", x64.
void SetOsVersion(const OsVersion& version);
OsVersion GetOsVersion();

// Whether the system offers GetNativeSystemInfo (for a dynamic lookup of the
// entry point). Default: true.
void SetNativeSystemInfoAvailable(bool available);
bool NativeSystemInfoAvailable();

// Overrides one system metric (SM_CXSCREEN 1920 and SM_CYSCREEN 1080 by
// default; SM_SERVERR2 comes from the OS version unless set here).
void SetSystemMetric(int index, int value);

// The process's user (default "User") and, per thread, an impersonated user
// that GetUserNameW reports on that thread instead.
void SetUserName(const std::u16string& name);
void SetThreadUserName(const std::u16string& name);
void ClearThreadUserName();
// Default "SIMPC".
void SetComputerName(const std::u16string& name);
std::u16string ComputerName();
// The user GetUserNameW reports on the calling thread.
std::u16string UserName();

// Local accounts LookupAccountNameW knows. The process's user is always known
// (SID "S-1-5-21-1004336348-1177238915-682003330-1001", domain = computer
// name) unless removed by name; more can be added.
void AddAccount(const std::u16string& name, const std::u16string& sidText,
                SID_NAME_USE use = SidTypeUser);
void RemoveAccount(const std::u16string& name);

// SID text ("S-1-5-21-...") to a SID blob and back. Empty/false on bad input.
std::vector<BYTE> SidFromText(const std::u16string& text);
std::u16string SidToText(const void* sid, size_t size);
// For a SID of unknown length (validated as it is read).
std::u16string SidToText(PSID sid);

// Locale: the user default LCID (default 0x0409), the measurement system
// (0 metric, 1 U.S.; default 1) and any other locale text by type.
void SetUserDefaultLCID(LCID lcid);
void SetMeasurementSystem(int system);
void SetLocaleText(LCTYPE type, const std::u16string& text);
void SetUILanguage(LANGID language);

void Reset();

}  // namespace system
}  // namespace host
