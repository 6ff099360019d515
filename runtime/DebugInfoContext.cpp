// The module and execution context held by the logger.
#include "DebugInfo.h"
#include "HostCallFailure.h"
#include "LastError.h"

#include "DebugInfoTexts.h"
#include "Module.h"
#include "ModuleHandle.h"
#include "PrintExecution.h"
#include "TextEncoding.h"
#include "Utils.h"

namespace {

// The full path of a module as narrow text in the ANSI code page; a path
// that does not fit is used as the system truncated it. Empty on failure.
std::string ModulePath(HMODULE module) {
    WCHAR buffer[MAX_PATH] = {};
    if (GetModuleFileNameW(module, buffer, MAX_PATH) == 0) {
        LogHostCallFailure(dbgtext::kLabelInitContext, u"GetModuleFileNameW", GetLastError(), dbgtext::kNoDllName);
        return std::string();
    }
    return CStringToString(CString(buffer));
}

// The process's file name: the part of its path after the last "\".
std::string ProcessFileName() {
    WCHAR buffer[MAX_PATH] = {};
    if (GetModuleFileNameW(nullptr, buffer, MAX_PATH) == 0) {
        LogHostCallFailure(dbgtext::kLabelInitContext, u"GetModuleFileNameW", GetLastError(), dbgtext::kNoProcessName);
        return std::string();
    }
    const std::string path = CStringToString(CString(buffer));
    const size_t sep = path.rfind('\\');
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

}  // namespace

void CDebugInfo::InitContext() {
    CSingleLock context(&m_contextLock, TRUE);
    const std::string dllPath = ModulePath(GetThisModuleHandle());
    const std::string processPath = ModulePath(nullptr);
    m_module = ParseModuleContext(dllPath, processPath);
    m_bContextInitialised = true;
    m_bFileComponent.store(m_module.component == MODULECOMPONENT_UI);
}

void CDebugInfo::InitPrintExecutionContext() {
    CSingleLock context(&m_contextLock, TRUE);
    int executing = EXECUTINGCONTEXT_UNKNOWN;
    bool wow64 = false;
    m_iExecutingContext = executing;

    if (HMODULE winspool = LoadLibraryW(dbgtext::kWinspoolDrv)) {
        // Through the generic function type, as looked-up entry points are converted.
        auto query = reinterpret_cast<PFN_GetPrintExecutionData>(
            reinterpret_cast<void (*)()>(GetProcAddress(winspool, dbgtext::kGetPrintExecutionData)));
        PRINT_EXECUTION_DATA data{};
        if (query && query(&data)) {
            const int reported = static_cast<int>(data.context);
            Log(LOG_INFO, 0, dbgtext::kLabelInitPrintExecutionContext, dbgtext::kMsgPrintExecutionData, reported);
            executing = ExecutingContextFromPrintExecutionData(reported, wow64);
        }
        FreeLibrary(winspool);
    }

    if (executing == EXECUTINGCONTEXT_UNKNOWN) {
        WCHAR buffer[MAX_PATH] = {};
        if (GetModuleFileNameW(nullptr, buffer, MAX_PATH) == 0) {
            const DWORD error = GetLastError();
            Log(LOG_INFO, 0, dbgtext::kLabelInitPrintExecutionContext, dbgtext::kMsgErrorRetrievingExecutable,
                CUtils::GetLastErrorText());
            LogHostCallFailure(dbgtext::kLabelInitPrintExecutionContext, u"GetModuleFileNameW", error,
                               dbgtext::kContextApplication16);
            executing = EXECUTINGCONTEXT_APPLICATION;
        } else {
            CString path(buffer);
            path.MakeLower();
            Log(LOG_INFO, 0, dbgtext::kLabelInitPrintExecutionContext, dbgtext::kMsgGetModuleFileName, path);
            executing = ExecutingContextFromProcessPath(CStringToString(path), wow64);
        }
    }
    m_iExecutingContext = executing;
    m_bWow64.store(wow64);
}

int CDebugInfo::GetExecutingContext() {
    // Every job on every thread asks, many times: the answer is read without
    // the context lock, and what only the lines need is worked out when a
    // line is wanted (the lines and a failure to name the process are all
    // warnings). The process name is asked and the lines are logged after
    // letting go of the lock.
    const int executing = m_iExecutingContext.load();
    if (!IsLogEntryWanted(LOG_WARN)) return executing;
    int component = MODULECOMPONENT_UNDEFINED;
    std::string dllName;
    {
        CSingleLock context(&m_contextLock, TRUE);
        component = m_module.component;
        dllName = m_module.dllName;
    }
    if (component == MODULECOMPONENT_RENDERER)
        Log(LOG_WARN, 0, dbgtext::kLabelGetExecutingContext, dbgtext::kMsgCalledFromRenderDll);
    const char* word = executing == EXECUTINGCONTEXT_APPLICATION ? dbgtext::kContextApplication
                       : executing == EXECUTINGCONTEXT_SPOOLER   ? dbgtext::kContextSpooler
                                                                 : dbgtext::kContextUnknown;
    Log(LOG_WARN, 0, dbgtext::kLabelGetExecutingContext, dbgtext::kMsgExecutingContextReturn, word,
        ProcessFileName(), dllName);
    return executing;
}

int CDebugInfo::GetComponent() {
    CSingleLock context(&m_contextLock, TRUE);
    return m_module.component;
}

bool CDebugInfo::IsRendererComponent() { return GetComponent() == MODULECOMPONENT_RENDERER; }

std::string CDebugInfo::GetDllName() {
    CSingleLock context(&m_contextLock, TRUE);
    return m_module.dllName;
}

std::string CDebugInfo::GetDllPath() {
    CSingleLock context(&m_contextLock, TRUE);
    return m_module.dllDirectory;
}

std::string CDebugInfo::GetModelCode() {
    CSingleLock context(&m_contextLock, TRUE);
    return m_module.modelCode;
}

std::string CDebugInfo::GetLanguageCode() {
    CSingleLock context(&m_contextLock, TRUE);
    return m_module.languageCode;
}

std::string CDebugInfo::GetNameSuffix() {
    CSingleLock context(&m_contextLock, TRUE);
    return m_module.suffix;
}

std::string CDebugInfo::GetResourceDllName() {
    CSingleLock context(&m_contextLock, TRUE);
    return m_module.resourceDllName;
}

int CDebugInfo::GetDriverKind() {
    CSingleLock context(&m_contextLock, TRUE);
    return m_module.driverKind;
}

std::string CDebugInfo::GetDriverBaseName() {
    CSingleLock context(&m_contextLock, TRUE);
    return m_module.baseName;
}
