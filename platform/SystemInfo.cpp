#include "SystemInfo.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "CString.h"
#include "LastError.h"
#include "SimMachine.h"
#include "ThreadSlot.h"

namespace host {
namespace system {
namespace {

const char16_t kDefaultUserSid[] = u"S-1-5-21-1004336348-1177238915-682003330-1001";
const char16_t kMachineSidPrefix[] = u"S-1-5-21-1004336348-1177238915-682003330-";

struct Account {
    std::u16string name;
    std::vector<BYTE> sid;
    SID_NAME_USE use = SidTypeUser;
};

struct LocaleTexts {
    LCID lcid;
    const char16_t* language;      // LOCALE_SENGLANGUAGE
    const char16_t* country;       // LOCALE_SENGCOUNTRY
    const char16_t* decimal;       // LOCALE_SDECIMAL
    const char16_t* thousand;      // LOCALE_STHOUSAND
    const char16_t* list;          // LOCALE_SLIST
    const char16_t* measure;       // LOCALE_IMEASURE
    const char16_t* ansiCodePage;  // LOCALE_IDEFAULTANSICODEPAGE
    const char16_t* iso639;        // LOCALE_SISO639LANGNAME
    const char16_t* iso3166;       // LOCALE_SISO3166CTRYNAME
    const char16_t* name;          // LOCALE_SNAME
};

const LocaleTexts kLocales[] = {
    {0x0409, u"English", u"United States", u".", u",", u",", u"1", u"1252", u"en", u"US", u"en-US"},
    {0x0809, u"English", u"United Kingdom", u".", u",", u",", u"0", u"1252", u"en", u"GB", u"en-GB"},
    {0x0407, u"German", u"Germany", u",", u".", u";", u"0", u"1252", u"de", u"DE", u"de-DE"},
    {0x040C, u"French", u"France", u",", u"\u00A0", u";", u"0", u"1252", u"fr", u"FR", u"fr-FR"},
    {0x0411, u"Japanese", u"Japan", u".", u",", u",", u"0", u"932", u"ja", u"JP", u"ja-JP"},
};

struct State {
    std::mutex lock;
    OsVersion os;
    bool nativeAvailable = true;
    std::map<int, int> metrics;
    std::u16string user = u"User";
    std::u16string computer = u"SIMPC";
    std::map<uint64_t, std::u16string> threadUsers;
    std::vector<Account> accounts;     // added by tests
    std::vector<std::u16string> removed;  // folded names
    LCID lcid = 0x0409;
    LANGID uiLanguage = 0;  // 0: the user default LCID's language
    std::map<LCTYPE, std::u16string> localeTexts;
};

State& S() {
    static State* s = new State;
    return *s;
}

std::u16string Fold(const std::u16string& s) {
    std::u16string out(s);
    for (auto& c : out) c = WideToUpper(c);
    return out;
}

std::u16string Decimal(uint64_t n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// A stable relative id for a user the machine knows only by name (an
// impersonated client), so each name keeps one SID.
DWORD RidFor(const std::u16string& folded) {
    uint32_t h = 2166136261u;
    for (char16_t c : folded) h = (h ^ c) * 16777619u;
    return 1002 + h % 100000;
}

bool Removed(const std::u16string& folded) {
    return std::find(S().removed.begin(), S().removed.end(), folded) != S().removed.end();
}

// With the lock held: the account of a name, or false.
bool FindAccount(const std::u16string& name, Account* out) {
    const std::u16string folded = Fold(name);
    for (auto& a : S().accounts) {
        if (Fold(a.name) == folded) {
            *out = a;
            return true;
        }
    }
    if (Removed(folded)) return false;
    if (Fold(S().user) == folded) {
        *out = Account{S().user, SidFromText(kDefaultUserSid), SidTypeUser};
        return true;
    }
    for (auto& t : S().threadUsers) {
        if (Fold(t.second) == folded) {
            *out = Account{t.second, SidFromText(kMachineSidPrefix + Decimal(RidFor(folded))), SidTypeUser};
            return true;
        }
    }
    return false;
}

const LocaleTexts& LocaleOf(LCID lcid) {
    for (auto& l : kLocales) {
        if (l.lcid == lcid) return l;
    }
    return kLocales[0];
}

// With the lock held: the text of a locale item, or false for an unknown type.
bool LocaleText(LCTYPE type, std::u16string* out) {
    auto it = S().localeTexts.find(type);
    if (it != S().localeTexts.end()) {
        *out = it->second;
        return true;
    }
    const LocaleTexts& l = LocaleOf(S().lcid);
    switch (type) {
    case LOCALE_ILANGUAGE: {
        static const char digits[] = "0123456789abcdef";
        out->clear();
        for (int shift = 12; shift >= 0; shift -= 4) out->push_back(static_cast<char16_t>(digits[(S().lcid >> shift) & 15]));
        return true;
    }
    case LOCALE_SENGLANGUAGE: *out = l.language; return true;
    case LOCALE_SENGCOUNTRY: *out = l.country; return true;
    case LOCALE_SDECIMAL: *out = l.decimal; return true;
    case LOCALE_STHOUSAND: *out = l.thousand; return true;
    case LOCALE_SLIST: *out = l.list; return true;
    case LOCALE_IMEASURE: *out = l.measure; return true;
    case LOCALE_IDEFAULTANSICODEPAGE: *out = l.ansiCodePage; return true;
    case LOCALE_SISO639LANGNAME: *out = l.iso639; return true;
    case LOCALE_SISO3166CTRYNAME: *out = l.iso3166; return true;
    case LOCALE_SNAME: *out = l.name; return true;
    default: return false;
    }
}

void FillSystemInfo(LPSYSTEM_INFO info, WORD architecture) {
    std::memset(info, 0, sizeof(*info));
    const bool x64 = architecture == PROCESSOR_ARCHITECTURE_AMD64;
    info->wProcessorArchitecture = architecture;
    info->dwPageSize = 4096;
    info->lpMinimumApplicationAddress = reinterpret_cast<LPVOID>(static_cast<uintptr_t>(0x10000));
    info->lpMaximumApplicationAddress =
        reinterpret_cast<LPVOID>(static_cast<uintptr_t>(x64 ? 0x7FFFFFFEFFFFull : 0x7FFEFFFFull));
    info->dwActiveProcessorMask = 0xF;
    info->dwNumberOfProcessors = 4;
    info->dwProcessorType = x64 ? 8664 : 586;
    info->dwAllocationGranularity = 65536;
    info->wProcessorLevel = 6;
    info->wProcessorRevision = 0x3A09;
}

void CopyText(const std::u16string& text, WCHAR* out) {
    std::memcpy(out, text.c_str(), (text.size() + 1) * sizeof(WCHAR));
}

}  // namespace

void Reset() {
    std::lock_guard<std::mutex> g(S().lock);
    State& s = S();
    s.os = OsVersion();
    s.nativeAvailable = true;
    s.metrics.clear();
    s.user = u"User";
    s.computer = u"SIMPC";
    s.threadUsers.clear();
    s.accounts.clear();
    s.removed.clear();
    s.lcid = 0x0409;
    s.uiLanguage = 0;
    s.localeTexts.clear();
}

void SetOsVersion(const OsVersion& version) {
    std::lock_guard<std::mutex> g(S().lock);
    S().os = version;
}

OsVersion GetOsVersion() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().os;
}

void SetNativeSystemInfoAvailable(bool available) {
    std::lock_guard<std::mutex> g(S().lock);
    S().nativeAvailable = available;
}

bool NativeSystemInfoAvailable() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().nativeAvailable;
}

void SetSystemMetric(int index, int value) {
    std::lock_guard<std::mutex> g(S().lock);
    S().metrics[index] = value;
}

void SetUserName(const std::u16string& name) {
    std::lock_guard<std::mutex> g(S().lock);
    S().user = name;
}

void SetThreadUserName(const std::u16string& name) {
    const uint64_t token = CurrentThreadToken();
    std::lock_guard<std::mutex> g(S().lock);
    S().threadUsers[token] = name;
}

void ClearThreadUserName() {
    const uint64_t token = CurrentThreadToken();
    std::lock_guard<std::mutex> g(S().lock);
    S().threadUsers.erase(token);
}

std::u16string UserName() {
    const uint64_t token = CurrentThreadToken();
    std::lock_guard<std::mutex> g(S().lock);
    auto it = S().threadUsers.find(token);
    return it != S().threadUsers.end() ? it->second : S().user;
}

void SetComputerName(const std::u16string& name) {
    std::lock_guard<std::mutex> g(S().lock);
    S().computer = name;
}

std::u16string ComputerName() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().computer;
}

void AddAccount(const std::u16string& name, const std::u16string& sidText, SID_NAME_USE use) {
    std::vector<BYTE> sid = SidFromText(sidText);
    std::lock_guard<std::mutex> g(S().lock);
    const std::u16string folded = Fold(name);
    S().removed.erase(std::remove(S().removed.begin(), S().removed.end(), folded), S().removed.end());
    for (auto& a : S().accounts) {
        if (Fold(a.name) == folded) {
            a = Account{name, sid, use};
            return;
        }
    }
    S().accounts.push_back(Account{name, sid, use});
}

void RemoveAccount(const std::u16string& name) {
    std::lock_guard<std::mutex> g(S().lock);
    const std::u16string folded = Fold(name);
    auto& list = S().accounts;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Account& a) { return Fold(a.name) == folded; }),
               list.end());
    if (!Removed(folded)) S().removed.push_back(folded);
}

std::vector<BYTE> SidFromText(const std::u16string& text) {
    // S-1-<authority>-<sub>...: decimal numbers only.
    if (text.size() < 4 || (text[0] != u'S' && text[0] != u's') || text[1] != u'-') return {};
    std::vector<uint64_t> numbers;
    uint64_t n = 0;
    bool digit = false;
    for (size_t i = 2; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'-') {
            if (!digit) return {};
            numbers.push_back(n);
            n = 0;
            digit = false;
        } else if (text[i] >= u'0' && text[i] <= u'9') {
            n = n * 10 + static_cast<uint64_t>(text[i] - u'0');
            if (n > 0xFFFFFFFFFFFFull) return {};
            digit = true;
        } else {
            return {};
        }
    }
    if (numbers.size() < 2 || numbers[0] != 1 || numbers.size() - 2 > 15) return {};
    std::vector<BYTE> sid;
    sid.push_back(1);
    sid.push_back(static_cast<BYTE>(numbers.size() - 2));
    for (int shift = 40; shift >= 0; shift -= 8) sid.push_back(static_cast<BYTE>(numbers[1] >> shift));
    for (size_t i = 2; i < numbers.size(); ++i) {
        if (numbers[i] > 0xFFFFFFFFull) return {};
        const uint32_t v = static_cast<uint32_t>(numbers[i]);
        for (int b = 0; b < 4; ++b) sid.push_back(static_cast<BYTE>(v >> (8 * b)));
    }
    return sid;
}

std::u16string SidToText(const void* sid, size_t size) {
    const BYTE* b = static_cast<const BYTE*>(sid);
    if (!b || size < 8 || b[0] != 1 || b[1] > 15 || size < 8u + 4u * b[1]) return std::u16string();
    uint64_t authority = 0;
    for (int i = 2; i < 8; ++i) authority = (authority << 8) | b[i];
    std::u16string text = u"S-1-";
    if (authority >> 32) {
        static const char digits[] = "0123456789ABCDEF";
        text += u"0x";
        for (int shift = 44; shift >= 0; shift -= 4) text += static_cast<char16_t>(digits[(authority >> shift) & 15]);
    } else {
        text += Decimal(authority);
    }
    for (int i = 0; i < b[1]; ++i) {
        const BYTE* p = b + 8 + 4 * i;
        const uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        text += u"-" + Decimal(v);
    }
    return text;
}

std::u16string SidToText(PSID sid) {
    if (!IsValidSid(sid)) return std::u16string();
    return SidToText(sid, GetLengthSid(sid));
}

void SetUserDefaultLCID(LCID lcid) {
    std::lock_guard<std::mutex> g(S().lock);
    S().lcid = lcid;
}

void SetMeasurementSystem(int system) {
    std::lock_guard<std::mutex> g(S().lock);
    S().localeTexts[LOCALE_IMEASURE] = system == 0 ? u"0" : u"1";
}

void SetLocaleText(LCTYPE type, const std::u16string& text) {
    std::lock_guard<std::mutex> g(S().lock);
    S().localeTexts[type] = text;
}

void SetUILanguage(LANGID language) {
    std::lock_guard<std::mutex> g(S().lock);
    S().uiLanguage = language;
}

namespace {
const bool g_registered = (RegisterReset(&Reset), true);
}  // namespace

}  // namespace system
}  // namespace host

namespace hs = host::system;

BOOL GetVersionExW(LPOSVERSIONINFOW info) {
    if (host::EnterCall("GetVersionExW")) return FALSE;
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const DWORD size = info->dwOSVersionInfoSize;
    if (size != sizeof(OSVERSIONINFOW) && size != sizeof(OSVERSIONINFOEXW)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    const hs::OsVersion os = hs::GetOsVersion();
    info->dwMajorVersion = os.major;
    info->dwMinorVersion = os.minor;
    info->dwBuildNumber = os.build;
    info->dwPlatformId = os.platformId;
    std::memset(info->szCSDVersion, 0, sizeof(info->szCSDVersion));
    const size_t n = std::min<size_t>(os.servicePack.size(), 127);
    std::memcpy(info->szCSDVersion, os.servicePack.data(), n * sizeof(WCHAR));
    if (size == sizeof(OSVERSIONINFOEXW)) {
        auto* ex = reinterpret_cast<LPOSVERSIONINFOEXW>(info);
        ex->wServicePackMajor = os.servicePackMajor;
        ex->wServicePackMinor = os.servicePackMinor;
        ex->wSuiteMask = os.suiteMask;
        ex->wProductType = os.productType;
        ex->wReserved = 0;
    }
    return TRUE;
}

void GetSystemInfo(LPSYSTEM_INFO info) {
    if (!info) return;
    if (host::EnterCall("GetSystemInfo")) {
        std::memset(info, 0, sizeof(*info));
        return;
    }
    hs::FillSystemInfo(info, hs::GetOsVersion().processArchitecture);
}

void GetNativeSystemInfo(LPSYSTEM_INFO info) {
    if (!info) return;
    if (host::EnterCall("GetNativeSystemInfo")) {
        std::memset(info, 0, sizeof(*info));
        return;
    }
    hs::FillSystemInfo(info, hs::GetOsVersion().nativeArchitecture);
}

int GetSystemMetrics(int index) {
    if (host::EnterCall("GetSystemMetrics")) return 0;
    std::lock_guard<std::mutex> g(hs::S().lock);
    auto it = hs::S().metrics.find(index);
    if (it != hs::S().metrics.end()) return it->second;
    switch (index) {
    case SM_CXSCREEN: return 1920;
    case SM_CYSCREEN: return 1080;
    case SM_CMONITORS: return 1;
    case SM_SERVERR2: return hs::S().os.serverR2;
    default: return 0;
    }
}

BOOL GetUserNameW(LPWSTR buffer, LPDWORD size) {
    if (host::EnterCall("GetUserNameW")) return FALSE;
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::u16string name = hs::UserName();
    const DWORD needed = static_cast<DWORD>(name.size() + 1);
    if (!buffer || *size < needed) {
        *size = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    hs::CopyText(name, buffer);
    *size = needed;
    return TRUE;
}

BOOL GetComputerNameW(LPWSTR buffer, LPDWORD size) {
    if (host::EnterCall("GetComputerNameW")) return FALSE;
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::u16string name = hs::ComputerName();
    if (!buffer || *size < name.size() + 1) {
        *size = static_cast<DWORD>(name.size() + 1);
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return FALSE;
    }
    hs::CopyText(name, buffer);
    *size = static_cast<DWORD>(name.size());
    return TRUE;
}

BOOL LookupAccountNameW(LPCWSTR systemName, LPCWSTR accountName, PSID sid, LPDWORD sidSize,
                        LPWSTR domainName, LPDWORD domainSize, PSID_NAME_USE use) {
    if (host::EnterCall("LookupAccountNameW")) return FALSE;
    if (!accountName || !sidSize || !domainSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::u16string computer = hs::ComputerName();
    std::u16string system = systemName ? systemName : u"";
    if (system.size() >= 2 && system[0] == u'\\' && system[1] == u'\\') system.erase(0, 2);
    if (!system.empty() && hs::Fold(system) != hs::Fold(computer)) {
        SetLastError(ERROR_BAD_NETPATH);
        return FALSE;
    }
    std::u16string account = accountName;
    const size_t slash = account.find(u'\\');
    if (slash != std::u16string::npos) {
        if (hs::Fold(account.substr(0, slash)) != hs::Fold(computer)) {
            SetLastError(ERROR_NONE_MAPPED);
            return FALSE;
        }
        account.erase(0, slash + 1);
    }
    hs::Account found;
    {
        std::lock_guard<std::mutex> g(hs::S().lock);
        if (!hs::FindAccount(account, &found) || found.sid.empty()) {
            SetLastError(ERROR_NONE_MAPPED);
            return FALSE;
        }
    }
    const DWORD sidNeeded = static_cast<DWORD>(found.sid.size());
    const DWORD domainNeeded = static_cast<DWORD>(computer.size() + 1);
    if (!sid || *sidSize < sidNeeded || !domainName || *domainSize < domainNeeded) {
        *sidSize = sidNeeded;
        *domainSize = domainNeeded;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(sid, found.sid.data(), sidNeeded);
    *sidSize = sidNeeded;
    hs::CopyText(computer, domainName);
    *domainSize = domainNeeded - 1;
    if (use) *use = found.use;
    return TRUE;
}

BOOL IsValidSid(PSID sid) {
    const BYTE* b = static_cast<const BYTE*>(sid);
    return b && b[0] == 1 && b[1] <= 15 ? TRUE : FALSE;
}

DWORD GetLengthSid(PSID sid) {
    if (!IsValidSid(sid)) return 0;
    return 8u + 4u * static_cast<const BYTE*>(sid)[1];
}

int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int cchData) {
    if (host::EnterCall("GetLocaleInfoW")) return 0;
    if (cchData < 0 || (cchData > 0 && !data)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::u16string text;
    {
        std::lock_guard<std::mutex> g(hs::S().lock);
        const LCID machine = hs::S().lcid;
        if (locale != LOCALE_USER_DEFAULT && locale != LOCALE_SYSTEM_DEFAULT && locale != 0 && locale != machine) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        if (!hs::LocaleText(type & ~LOCALE_NOUSEROVERRIDE, &text)) {
            SetLastError(ERROR_INVALID_FLAGS);
            return 0;
        }
    }
    const int needed = static_cast<int>(text.size() + 1);
    if (cchData == 0) return needed;
    if (cchData < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    hs::CopyText(text, data);
    return needed;
}

LCID GetUserDefaultLCID() {
    if (host::EnterCall("GetUserDefaultLCID")) return 0;
    std::lock_guard<std::mutex> g(hs::S().lock);
    return hs::S().lcid;
}

LCID GetSystemDefaultLCID() {
    if (host::EnterCall("GetSystemDefaultLCID")) return 0;
    std::lock_guard<std::mutex> g(hs::S().lock);
    return hs::S().lcid;
}

LANGID GetUserDefaultUILanguage() {
    if (host::EnterCall("GetUserDefaultUILanguage")) return 0;
    std::lock_guard<std::mutex> g(hs::S().lock);
    return hs::S().uiLanguage ? hs::S().uiLanguage : static_cast<LANGID>(hs::S().lcid & 0xFFFF);
}

LANGID GetSystemDefaultLangID() {
    if (host::EnterCall("GetSystemDefaultLangID")) return 0;
    std::lock_guard<std::mutex> g(hs::S().lock);
    return static_cast<LANGID>(hs::S().lcid & 0xFFFF);
}

LANGID GetUserDefaultLangID() {
    if (host::EnterCall("GetUserDefaultLangID")) return 0;
    std::lock_guard<std::mutex> g(hs::S().lock);
    return static_cast<LANGID>(hs::S().lcid & 0xFFFF);
}
