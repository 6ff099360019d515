// The class factory of the one creatable class of the library, the
// rendering plug-in object. It keeps no link to the objects it makes; its
// LockServer calls keep the library loaded.
#pragma once

#include <atomic>

#include "DriverKit.h"

class IPS_RENDERER_CF : public IClassFactory {
public:
    IPS_RENDERER_CF() = default;
    IPS_RENDERER_CF(const IPS_RENDERER_CF&) = delete;
    IPS_RENDERER_CF& operator=(const IPS_RENDERER_CF&) = delete;

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override;
    ULONG Release() override;
    // Refuses aggregation; otherwise makes one plug-in object and answers
    // its interface `riid` (an unsupported one leaves no object behind).
    HRESULT CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv) override;
    HRESULT LockServer(BOOL fLock) override;

private:
    // Only Release destroys the factory.
    virtual ~IPS_RENDERER_CF() = default;

    std::atomic<LONG> m_lRefCount{1};
};
