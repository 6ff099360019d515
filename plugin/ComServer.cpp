// The two COM exports. The library's module-state switch of the original
// platform has no counterpart here: nothing in these calls depends on it.
#include <new>

#include "ComponentCounts.h"
#include "LibraryExports.h"
#include "Log.h"
#include "PluginTexts.h"
#include "PrinterDriverThreadSpecs.h"
#include "RendererClassFactory.h"

namespace t = plugintext;

CADRE_PLUGIN_EXPORT HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
    Log(LOG_INFO, 0, t::kDllGetClassObject, t::kCreateFactory);
    if (!IsEqualCLSID(rclsid, CLSID_OEMRENDER)) {
        Log(LOG_WARN, 0, t::kDllGetClassObject, t::kWrongClass);
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    IPS_RENDERER_CF* factory = new (std::nothrow) IPS_RENDERER_CF();
    if (!factory) {
        Log(LOG_ERR, 0, t::kDllGetClassObject, t::kOutOfMemory);
        return E_OUTOFMEMORY;
    }
    Log(LOG_INFO, 0, t::kDllGetClassObject, t::kRetrieved);
    const HRESULT hr = factory->QueryInterface(riid, ppv);
    factory->Release();
    return hr;
}

CADRE_PLUGIN_EXPORT HRESULT DllCanUnloadNow() {
    Log(LOG_INFO, 0, t::kDllCanUnloadNow, t::kCounts, GetComponentCount(), GetServerLockCount());
    if (GetComponentCount() != 0 || GetServerLockCount() != 0) {
        Log(LOG_INFO, 0, t::kDllCanUnloadNow, t::kCannotUnload);
        return S_FALSE;
    }
    // Only the calling thread's job keeps the library: a thread that never
    // printed has no specification, which counts as no job in progress.
    SGlobals2* slot = GetThreadSpecSlot();
    const CThreadGlobalData2* spec = slot ? slot->pThreadGlobalData : nullptr;
    if (!spec || spec->m_bCanUnload) {
        Log(LOG_INFO, 0, t::kDllCanUnloadNow, t::kCanUnload);
        return S_OK;
    }
    Log(LOG_INFO, 0, t::kDllCanUnloadNow, t::kCannotUnload);
    return S_FALSE;
}
