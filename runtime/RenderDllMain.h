// The library's application object and entry: what happens when the loader
// maps the library into a process and when it leaves again.
#pragma once

#include <string>

#include "CString.h"
#include "WinTypes.h"

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

// Work of unload that belongs to layers above this one (the settings store,
// the printer specification, the thread-local slots). The library's static
// objects register them at load; a hook left null is skipped.
struct UnloadHooks {
    // Deletes the calling thread's settings store and releases the
    // process-wide printer specification.
    void (*releaseStore)() = nullptr;
    // The calling thread's second per-thread set: whether it exists, and
    // dropping it (deleting it when `destroy`), the slot's pointer cleared.
    bool (*hasThreadSpec)() = nullptr;
    void (*dropThreadSpec)(bool destroy) = nullptr;
    // Frees the thread-local values of every thread (all slots).
    void (*deleteAllThreadValues)() = nullptr;
};
void SetUnloadHooks(const UnloadHooks& hooks);

class CRenderDLL_MAIN {
public:
    CRenderDLL_MAIN();
    virtual ~CRenderDLL_MAIN();
    CRenderDLL_MAIN(const CRenderDLL_MAIN&) = delete;
    CRenderDLL_MAIN& operator=(const CRenderDLL_MAIN&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    void LoadPrinterDriverPath();
    void LoadResourceDll(CString name);

    const CString& DriverFolder() const { return m_strDriverFolder; }
    static CRenderDLL_MAIN* Current();

private:
    CString m_strDriverFolder;
    HINSTANCE m_hPreviousResource = nullptr;
};

// The loaded resource library (null when its load failed or before start-up).
HINSTANCE GetResourceDllHandle();

BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved);
