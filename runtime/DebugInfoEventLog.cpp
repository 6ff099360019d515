// Error events of the logger and the registration of their event source.
#include <vector>

#include "DebugInfo.h"
#include "DebugInfoTexts.h"
#include "EventLog.h"
#include "LastError.h"
#include "Module.h"
#include "ProductVersionTexts.h"
#include "HostRegistry.h"
#include "SystemInfo.h"
#include "TextEncoding.h"
#include "Utils.h"

namespace {

// The SID of the calling thread's user, in a buffer that belongs to one
// report; empty when the user or the account cannot be found.
std::vector<BYTE> UserSid() {
    WCHAR user[MAX_PATH] = {};
    DWORD userSize = MAX_PATH;
    std::u16string name = GetUserNameW(user, &userSize) ? std::u16string(user) : dbgtext::kUnknownUser;

    DWORD sidSize = 0;
    DWORD domainSize = 0;
    SID_NAME_USE use = SidTypeUnknown;
    LookupAccountNameW(nullptr, name.c_str(), nullptr, &sidSize, nullptr, &domainSize, &use);
    if (sidSize == 0) return {};
    std::vector<BYTE> sid(sidSize);
    std::vector<WCHAR> domain(domainSize > 0 ? domainSize : 1);
    domainSize = static_cast<DWORD>(domain.size());
    if (!LookupAccountNameW(nullptr, name.c_str(), sid.data(), &sidSize, domain.data(), &domainSize, &use))
        return {};
    return sid;
}

}  // namespace

void CDebugInfo::WriteEventLog(const std::u16string& text) { ReportErrorEvent(text, GetLastError()); }

void CDebugInfo::ReportErrorEvent(const std::u16string& text, DWORD lastError) {
    HANDLE source = RegisterEventSourceW(nullptr, dbgtext::kEventSource);
    if (!source) return;

    std::vector<BYTE> sid = UserSid();

    const CString osText = StringToCString(GetOSVersionText());
    WCHAR exeBuffer[MAX_PATH] = {};
    const CString exePath = GetModuleFileNameW(nullptr, exeBuffer, MAX_PATH) ? CString(exeBuffer) : CString();
    const ProductVersionTexts application = ReadProductVersionTexts(exePath);
    const int exeSep = exePath.ReverseFind(u'\\');
    const CString exeName = exeSep >= 0 ? exePath.Mid(exeSep + 1) : exePath;
    std::string dllName;
    std::string dllDirectory;
    {
        CSingleLock context(&m_contextLock, TRUE);
        dllName = m_module.dllName;
        dllDirectory = m_module.dllDirectory;
    }
    const ProductVersionTexts driver = ReadProductVersionTexts(StringToCString(dllDirectory + dllName));
    // The error of the caller, not of the calls made for this report.
    SetLastError(lastError);
    const CString lastErrorText = CUtils::GetLastErrorText();

    std::u16string message;
    message += dbgtext::kEventHead;
    message += text;
    message += dbgtext::kEventLastError;
    message += lastErrorText.Str();
    message += dbgtext::kEventOsText;
    message += osText.Str();
    message += dbgtext::kEventAppProductName;
    message += application.productName.Str();
    message += dbgtext::kEventAppProductVersion;
    message += application.productVersion.Str();
    message += dbgtext::kEventAppFileName;
    message += exeName.Str();
    message += dbgtext::kEventDriverDll;
    message += StringToCString(dllName).Str();
    message += dbgtext::kEventDriverVersion;
    message += driver.productVersion.Str();
    message += dbgtext::kEventTemplateTail;

    LPCWSTR strings[1] = {message.c_str()};
    if (ReportEventW(source, EVENTLOG_ERROR_TYPE, 0, dbgtext::kErrorEventId, sid.empty() ? nullptr : sid.data(), 1,
                     0, strings, nullptr))
        Log(LOG_INFO, 0, dbgtext::kLabelWriteEventLog, dbgtext::kMsgReportedErrorEvent);
    DeregisterEventSource(source);
}

void CDebugInfo::InitEventLog(const std::string& messageFile) {
    const CString path = StringToCString(messageFile);
    // The path is an argument, never a format: a "%" in it stays as it is.
    Log(LOG_INFO, 0, dbgtext::kLabelInitEventLog, u"%s", path);

    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, dbgtext::kEventSourceKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        Log(LOG_INFO, 0, dbgtext::kLabelInitEventLog, dbgtext::kMsgEventSourceAlreadyRegistered);
        RegCloseKey(key);
        return;
    }
    DWORD disposition = 0;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, dbgtext::kEventSourceKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, &disposition) != ERROR_SUCCESS)
        return;
    Log(LOG_INFO, 0, dbgtext::kLabelInitEventLog, dbgtext::kMsgRegisteredEventSource);

    const DWORD pathBytes = static_cast<DWORD>((path.GetLength() + 1) * sizeof(WCHAR));
    if (RegSetValueExW(key, dbgtext::kValueEventMessageFile, 0, REG_EXPAND_SZ,
                       reinterpret_cast<const BYTE*>(path.GetString()), pathBytes) == ERROR_SUCCESS)
        Log(LOG_INFO, 0, dbgtext::kLabelInitEventLog, dbgtext::kMsgRegisteredMessageFile, path);

    const DWORD types = dbgtext::kTypesSupported;
    if (RegSetValueExW(key, dbgtext::kValueTypesSupported, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&types),
                       sizeof types) == ERROR_SUCCESS)
        Log(LOG_INFO, 0, dbgtext::kLabelInitEventLog, dbgtext::kMsgRegisteredEventTypes, types);
    RegCloseKey(key);
}
