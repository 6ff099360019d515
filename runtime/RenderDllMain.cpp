#include "RenderDllMain.h"

#include <atomic>

#include "ComponentCounts.h"
#include "DebugInfo.h"
#include "Log.h"
#include "Module.h"
#include "RenderDllMainTexts.h"
#include "AfxResourceHandle.h"
#include "TextUtils.h"
#include "ThreadGlobals.h"
#include "XmlLibraryLocks.h"

namespace {

std::atomic<CRenderDLL_MAIN*> g_app{nullptr};
std::atomic<HINSTANCE> g_resourceDll{nullptr};
UnloadHooks g_hooks;

}  // namespace

void SetUnloadHooks(const UnloadHooks& hooks) { g_hooks = hooks; }

HINSTANCE GetResourceDllHandle() { return g_resourceDll.load(); }

CRenderDLL_MAIN* CRenderDLL_MAIN::Current() { return g_app.load(); }

CRenderDLL_MAIN::CRenderDLL_MAIN() {
    Log(LOG_INFO, 0, dlltext::kConstructor, u"");
    m_strDriverFolder = u"";
    xmlInitDictLock();
    xmlInitGlobalInitLock();
    // The XML library is initialised once per load, on the loading thread,
    // before any worker thread can parse or write.
    XmlInitParserOnce();
    CRenderDLL_MAIN* expected = nullptr;
    g_app.compare_exchange_strong(expected, this);
}

CRenderDLL_MAIN::~CRenderDLL_MAIN() {
    Log(LOG_INFO, 0, dlltext::kDestructor, u"");
    xmlDeleteDictLock();
    xmlDeleteGlobalInitLock();
    CRenderDLL_MAIN* expected = this;
    g_app.compare_exchange_strong(expected, nullptr);
}

BOOL CRenderDLL_MAIN::InitInstance() {
    Log(LOG_INFO, 0, dlltext::kInitInstance, u"");
    CDebugInfo* logger = CDebugInfo::Instance();
    if (logger) {
        logger->InitContext();
        logger->InitPrintExecutionContext();
        Log(LOG_INFO, 0, dlltext::kInitInstance, u"%s", StringToCString(logger->GetOSVersionText()));
    }
    LoadPrinterDriverPath();
    LoadResourceDll(logger ? StringToCString(logger->GetResourceDllName()) : CString());
    return TRUE;
}

void CRenderDLL_MAIN::LoadPrinterDriverPath() {
    CDebugInfo* logger = CDebugInfo::Instance();
    m_strDriverFolder = logger ? StringToCString(logger->GetDllPath()) : CString();
    Log(LOG_INFO, 0, dlltext::kLoadPrinterDriverPath, u"%s", m_strDriverFolder);
}

void CRenderDLL_MAIN::LoadResourceDll(CString name) {
    m_hPreviousResource = AfxGetResourceHandle();
    name = m_strDriverFolder + name;
    HINSTANCE module = LoadLibraryW(name);
    g_resourceDll.store(module);
    if (CDebugInfo* logger = CDebugInfo::Instance()) logger->InitEventLog(CStringToString(name));
    name = StringToCString(CStringToString(name));
    Log(LOG_INFO, 0, dlltext::kInitInstance, dlltext::kResourceFilename, name);
    if (!module) {
        Log(LOG_ERR, 1, dlltext::kInitInstance, dlltext::kResourceLoadError);
        return;
    }
    AfxSetResourceHandle(module);
}

int CRenderDLL_MAIN::ExitInstance() {
    Log(LOG_INFO, 0, dlltext::kExitInstance, u"");
    Log(LOG_INFO, 0, dlltext::kExitInstance, dlltext::kComponentsLocks, GetComponentCount(), GetServerLockCount());
    if (g_hooks.releaseStore) g_hooks.releaseStore();

    // The calling thread's sets: deleted only when no plug-in object and no
    // lock exist; the slot's pointer is cleared in both cases, so that a set
    // kept for live objects is not deleted later either.
    const bool mayDelete = NoComponentsOrLocks();
    if (SGlobals1* globals = GetThreadGlobalsSlot()) {
        if (globals->pThreadGlobalData && mayDelete) {
            Log(LOG_INFO, 0, dlltext::kDeletingGlobals, u"");
            delete globals->pThreadGlobalData;
        }
        globals->pThreadGlobalData = nullptr;
    }
    if (g_hooks.hasThreadSpec && g_hooks.dropThreadSpec) {
        const bool exists = g_hooks.hasThreadSpec();
        if (exists && mayDelete) Log(LOG_INFO, 0, dlltext::kDeletingSpec, u"");
        g_hooks.dropThreadSpec(exists && mayDelete);
    }

    AfxSetResourceHandle(m_hPreviousResource);
    HINSTANCE module = g_resourceDll.exchange(nullptr);
    if (!module) {
        // Nothing was loaded, so there is nothing to release: no error.
    } else if (!FreeLibrary(module)) {
        Log(LOG_ERR, 0, dlltext::kExitInstance, dlltext::kResourceReleaseError);
    } else {
        Log(LOG_INFO, 0, dlltext::kExitInstance, dlltext::kResourceReleased);
    }
    XmlCleanupParserOnce();
    return 0;
}

BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    (void)instance;
    (void)reserved;
    CRenderDLL_MAIN* app = CRenderDLL_MAIN::Current();
    if (reason == DLL_PROCESS_ATTACH) {
        if (app && !app->InitInstance()) app->ExitInstance();
    } else if (reason == DLL_PROCESS_DETACH) {
        if (app) app->ExitInstance();
        if (g_hooks.deleteAllThreadValues) g_hooks.deleteAllThreadValues();
    }
    // Thread attach and detach do nothing: per-thread objects live until
    // the library is unloaded.
    return TRUE;
}
