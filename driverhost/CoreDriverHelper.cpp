#include "CoreDriverHelper.h"

#include "DriverHostTexts.h"

namespace driverhost {

CoreDriverHelper::CoreDriverHelper(SpoolStream& stream, std::function<void(const std::string&)> warn)
    : m_stream(stream), m_warn(std::move(warn)) {}

HRESULT CoreDriverHelper::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IPrintOemDriverPS) {
        *ppv = static_cast<IPrintOemDriverPS*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG CoreDriverHelper::AddRef() { return ++m_refs; }

// The object belongs to the job runner, which outlives every reference the
// plug-in may hold; the count never destroys it.
ULONG CoreDriverHelper::Release() {
    ULONG current = m_refs.load();
    while (current > 0 && !m_refs.compare_exchange_weak(current, current - 1)) {
    }
    return current > 0 ? current - 1 : 0;
}

HRESULT CoreDriverHelper::DrvWriteSpoolBuf(PDEVOBJ pdevobj, PVOID pBuffer, DWORD cbSize, DWORD* pdwResult) {
    if (pdwResult) *pdwResult = 0;
    if (!pdevobj || m_devices.count(pdevobj) == 0) {
        m_warn(hosttext::kWarnForeignDevice);
        return E_INVALIDARG;
    }
    if (!pBuffer && cbSize > 0) {
        m_warn(hosttext::kWarnNullBuffer);
        return E_POINTER;
    }
    m_stream.WritePlugin(m_index, pBuffer, cbSize);
    if (pdwResult) *pdwResult = cbSize;
    return S_OK;
}

}  // namespace driverhost
