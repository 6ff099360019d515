#include "RendererClassFactory.h"

#include <new>

#include "ComponentCounts.h"
#include "XylPS.h"

HRESULT IPS_RENDERER_CF::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
        *ppv = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG IPS_RENDERER_CF::AddRef() { return static_cast<ULONG>(++m_lRefCount); }

ULONG IPS_RENDERER_CF::Release() {
    const LONG left = --m_lRefCount;
    if (left == 0) {
        delete this;
        return 0;
    }
    return static_cast<ULONG>(left);
}

HRESULT IPS_RENDERER_CF::CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv) {
    if (pUnkOuter) return CLASS_E_NOAGGREGATION;
    if (!ppv) return E_POINTER;
    IXylPS* object = new (std::nothrow) IXylPS();
    if (!object) return E_OUTOFMEMORY;
    const HRESULT hr = object->QueryInterface(riid, ppv);
    object->Release();
    return hr;
}

HRESULT IPS_RENDERER_CF::LockServer(BOOL fLock) {
    if (fLock)
        IncrementServerLockCount();
    else
        DecrementServerLockCount();
    return S_OK;
}
