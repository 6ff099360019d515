// The core's driver interface as the plug-in sees it: the object handed to
// PublishDriverInterface, which answers IUnknown and IPrintOemDriverPS and
// appends what DrvWriteSpoolBuf receives to the job's spool stream, marked
// with the injection point the core is at.
#pragma once

#include <atomic>
#include <functional>
#include <set>
#include <string>

#include "DriverKit.h"
#include "SpoolStream.h"

namespace driverhost {

class CoreDriverHelper final : public IPrintOemDriverPS {
public:
    // `warn` receives the messages about refused writes.
    CoreDriverHelper(SpoolStream& stream, std::function<void(const std::string&)> warn);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT DrvWriteSpoolBuf(PDEVOBJ pdevobj, PVOID pBuffer, DWORD cbSize, DWORD* pdwResult) override;

    // Writes are taken only for the core's own devices.
    void AddDevice(const DEVOBJ* device) { m_devices.insert(device); }
    void RemoveDevice(const DEVOBJ* device) { m_devices.erase(device); }
    // The injection point of the Command call in progress (0 outside).
    void SetInjectionIndex(DWORD index) { m_index = index; }
    // References held, the core's own included (the object lives as long as
    // the job; the count only tells whether the plug-in let go).
    ULONG References() const { return m_refs.load(); }

private:
    SpoolStream& m_stream;
    std::function<void(const std::string&)> m_warn;
    std::set<const DEVOBJ*> m_devices;
    DWORD m_index = 0;
    std::atomic<ULONG> m_refs{1};
};

}  // namespace driverhost
