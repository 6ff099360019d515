#include "DriverInfo.h"

#include <atomic>
#include <string>

#include "DebugInfo.h"
#include "DriverInfoHooks.h"
#include "DriverInfoTexts.h"
#include "Files.h"
#include "Log.h"
#include "ModuleHandle.h"
#include "HostRegistry.h"
#include "TextEncoding.h"
#include "ThreadGlobals.h"

namespace t = drivertext;

namespace {

std::atomic<CDriverInfo*> g_current{nullptr};
// Set while the fallback instance is being built, so that it does not take
// the place that belongs to the library's own instance.
thread_local bool t_buildingFallback = false;

bool Exists(const CString& path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

CString WithBackslash(const CString& folder) {
    CString out = folder;
    if (out.IsEmpty() || out[out.GetLength() - 1] != u'\\') out += u'\\';
    return out;
}

// The "TemplatePath" value of the user's printer key, logged as it is found.
// True with `folder` set only for a non-empty REG_SZ text.
bool ReadUserTemplateValue(const CString& regPath, CString& folder) {
    folder.Empty();
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, regPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;

    bool found = false;
    DWORD type = REG_NONE;
    DWORD size = 0;
    const LSTATUS sized = RegQueryValueExW(key, t::kTemplatePathValue, nullptr, &type, nullptr, &size);
    if (sized == ERROR_FILE_NOT_FOUND) {
        Log(LOG_INFO, 0, t::kGetUserPath, t::kNotPresent);
    } else if (sized != ERROR_SUCCESS) {
        Log(LOG_INFO, 0, t::kGetUserPath, t::kNotAccessible);
    } else if (type != REG_SZ) {
        Log(LOG_INFO, 0, t::kGetUserPath, t::kNotRegSz);
    } else {
        // Whole characters plus one, so that the text always ends in a NUL
        // even when the stored data carries none.
        std::u16string text((size + 1) / sizeof(char16_t) + 1, u'\0');
        DWORD got = size;
        if (RegQueryValueExW(key, t::kTemplatePathValue, nullptr, &type, reinterpret_cast<BYTE*>(&text[0]), &got) !=
                ERROR_SUCCESS ||
            type != REG_SZ) {
            Log(LOG_INFO, 0, t::kGetUserPath, t::kNotAccessible);
        } else {
            text.resize(got / sizeof(char16_t));
            const size_t nul = text.find(u'\0');
            if (nul != std::u16string::npos) text.resize(nul);
            if (text.empty()) {
                Log(LOG_INFO, 0, t::kGetUserPath, t::kValueEmpty);
            } else {
                folder = CString(text);
                Log(LOG_INFO, 0, t::kGetUserPath, t::kValue, folder);
                found = true;
            }
        }
    }
    RegCloseKey(key);
    return found;
}

// The user's documents folder; false when the shell cannot name it.
bool DocumentsFolder(CString& folder) {
    folder.Empty();
    WCHAR buffer[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, buffer)))
        return false;
    buffer[MAX_PATH - 1] = u'\0';
    folder = CString(buffer);
    return !folder.IsEmpty();
}

std::string ModelCode() {
    CDebugInfo* logger = CDebugInfo::Instance();
    return logger ? logger->GetModelCode() : std::string();
}

std::string NameSuffix() {
    CDebugInfo* logger = CDebugInfo::Instance();
    return logger ? logger->GetNameSuffix() : std::string();
}

CString KindLetter(int kind) {
    constexpr int kCount = static_cast<int>(sizeof(t::kKindLetters) / sizeof(t::kKindLetters[0]));
    // The specs know kinds 0 to 3 only; anything else is named as kind 0.
    return CString(t::kKindLetters[(kind >= 0 && kind < kCount) ? kind : 0]);
}

}  // namespace

CDriverInfo::CDriverInfo() {
    Log(LOG_INFO, 0, t::kConstructor, u"");
    m_hModule = GetThisModuleHandle();
    if (CDebugInfo* logger = CDebugInfo::Instance()) {
        logger->InitContext();
        logger->InitPrintExecutionContext();
    }
    LoadPrinterDriverPath();
    if (!t_buildingFallback) {
        CDriverInfo* expected = nullptr;
        g_current.compare_exchange_strong(expected, this);
    }
}

CDriverInfo::~CDriverInfo() {
    CDriverInfo* expected = this;
    g_current.compare_exchange_strong(expected, nullptr);
    Log(LOG_INFO, 0, t::kDestructor, u"");
}

CDriverInfo& CDriverInfo::Instance() {
    if (CDriverInfo* current = g_current.load()) return *current;
    // A process without the library's static objects (a test of this layer)
    // still gets an answer; the instance is never destroyed.
    static CDriverInfo* fallback = [] {
        t_buildingFallback = true;
        auto* info = new CDriverInfo;
        t_buildingFallback = false;
        return info;
    }();
    return *fallback;
}

void CDriverInfo::LoadPrinterDriverPath() {
    CDebugInfo* logger = CDebugInfo::Instance();
    m_strPrinterDriverPath = StringToCString(logger ? logger->GetDllPath() : std::string());
    Log(LOG_INFO, 0, t::kLoadPrinterDriverPath, t::kText, m_strPrinterDriverPath);
}

CString CDriverInfo::GetUserPath() {
    Log(LOG_INFO, 0, t::kGetUserPath, u"");
    CString result;

    // Without a registry path the key opened below is the user's hive itself.
    CString regPath;
    GetThreadGlobals()->m_SpoolerInfo.GetPrinterRegPath(regPath);

    CString base;
    bool haveBase = ReadUserTemplateValue(regPath, base);
    // An empty stored path is no folder: it would put the templates at the
    // root of the current drive.
    if (!haveBase) haveBase = HookedStoredTemplatePath(base) && !base.IsEmpty();

    if (!haveBase && !DocumentsFolder(base)) return result;
    result = WithBackslash(base) + HookedTemplateDirectoryName();

    // Usually the folder exists already; either way the name is the answer.
    CreateDirectoryW(result, nullptr);
    result += u'\\';
    return result;
}

CString CDriverInfo::BuildSettingsFileName(const CString& tag) {
    CString name = StringToCString(ModelCode());
    name += tag;
    name += KindLetter(HookedDriverKind());
    name += StringToCString(NameSuffix());
    name += t::kExtension;
    return name;
}

CString CDriverInfo::GetFullFilenameToRead(CString tag) {
    Log(LOG_INFO, 0, t::kGetFullFilenameToRead, t::kFor, tag);
    CString result;
    const CString name = BuildSettingsFileName(tag);
    const CString userPath = GetUserPath();
    Log(LOG_INFO, 0, t::kGetFullFilenameToRead, t::kFoundUserPath, userPath);

    if (!userPath.IsEmpty() && Exists(userPath + name))
        result = userPath + name;
    else if (!m_strPrinterDriverPath.IsEmpty() && Exists(m_strPrinterDriverPath + name))
        result = m_strPrinterDriverPath + name;

    Log(LOG_INFO, 0, t::kGetFullFilenameToRead, t::kFoundFile, result);
    return result;
}

CString CDriverInfo::GetFullFilenameToWrite(CString tag) {
    Log(LOG_INFO, 0, t::kGetFullFilenameToWrite, t::kFor, tag);
    CString folder = GetUserPath();
    if (folder.IsEmpty()) folder = m_strPrinterDriverPath;
    if (!Exists(folder) && !CreateDirectoryW(folder, nullptr)) folder = m_strPrinterDriverPath;

    const CString result = folder + BuildSettingsFileName(tag);
    Log(LOG_INFO, 0, t::kGetFullFilenameToWrite, t::kFoundFile, result);
    return result;
}

CString CDriverInfo::FilenameIn(BOOL bDriverFolder, const CString& tag) {
    CString folder;
    if (!bDriverFolder) folder = GetUserPath();
    // Without a user folder the file is named in the driver folder, never
    // as a bare name that the current directory would resolve.
    if (bDriverFolder || folder.IsEmpty()) folder = m_strPrinterDriverPath;
    return folder + BuildSettingsFileName(tag);
}

CString CDriverInfo::GetColourModeFilename(BOOL bDriverFolder) { return FilenameIn(bDriverFolder, t::kTagColourMode); }
CString CDriverInfo::GetJobVaultFilename(BOOL bDriverFolder) { return FilenameIn(bDriverFolder, t::kTagJobVault); }
CString CDriverInfo::GetMediaCatalogFilename(BOOL bDriverFolder) {
    return FilenameIn(bDriverFolder, t::kTagMediaCatalog);
}

CString CDriverInfo::GetColourModeFilenameToRead() { return GetFullFilenameToRead(t::kTagColourMode); }
CString CDriverInfo::GetMediaCatalogFilenameToRead() { return GetFullFilenameToRead(t::kTagMediaCatalog); }
void CDriverInfo::GetMediaCatalogFilenameToRead(CString& name) { name = GetMediaCatalogFilenameToRead(); }
CString CDriverInfo::GetMusFilenameToRead() { return GetFullFilenameToRead(t::kTagMus); }

CString CDriverInfo::GetColourModeFilenameToWrite() { return GetFullFilenameToWrite(t::kTagColourMode); }
CString CDriverInfo::GetMediaCatalogFilenameToWrite() { return GetFullFilenameToWrite(t::kTagMediaCatalog); }
CString CDriverInfo::GetMusFilenameToWrite() { return GetFullFilenameToWrite(t::kTagMus); }
