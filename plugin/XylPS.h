// The rendering plug-in object the PostScript driver core loads: it answers
// the core's identification and DEVMODE calls, hooks DrvStartDoc, keeps one
// record per enabled device (OemPdev.h) and, at every PostScript injection
// point, writes its own text, the job ticket and the injectors' text into
// the spool stream (Command, XylPSCommand.cpp).
#pragma once

#include <atomic>

#include "DriverKit.h"
#include "WinTypes.h"

class IXylPS : public IPrintOemPS2 {
public:
    // One reference; the process's component count goes up.
    IXylPS();
    IXylPS(const IXylPS&) = delete;
    IXylPS& operator=(const IXylPS&) = delete;

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, DWORD* pcbNeeded) override;
    HRESULT DevMode(DWORD dwMode, POEMDMPARAM pOemDMParam) override;

    HRESULT EnableDriver(DWORD dwDriverVersion, DWORD cbSize, PDRVENABLEDATA pded) override;
    HRESULT DisableDriver() override;
    HRESULT EnablePDEV(PDEVOBJ pdevobj, LPWSTR pPrinterName, ULONG cPatterns, HSURF* phsurfPatterns,
                       ULONG cjGdiInfo, GDIINFO* pGdiInfo, ULONG cjDevInfo, DEVINFO* pDevInfo, DRVENABLEDATA* pded,
                       PDEVOEM* pDevOem) override;
    HRESULT DisablePDEV(PDEVOBJ pdevobj) override;
    HRESULT ResetPDEV(PDEVOBJ pdevobjOld, PDEVOBJ pdevobjNew) override;

    HRESULT PublishDriverInterface(IUnknown* pIUnknown) override;
    HRESULT Command(PDEVOBJ pdevobj, DWORD dwIndex, PVOID pData, DWORD cbSize, DWORD* pdwResult) override;

    HRESULT WritePrinter(PDEVOBJ pdevobj, PVOID pBuf, DWORD cbBuffer, DWORD* pcbWritten) override;
    HRESULT GetPDEVAdjustment(PDEVOBJ pdevobj, DWORD dwAdjustType, PVOID pBuf, DWORD cbBuffer,
                              BOOL* pbAdjustmentDone) override;

    // For tests: whether a ResetPDEV waits to be taken into the store.
    bool IsResetPending() const { return m_bResetPending; }

private:
    // Only Release destroys the object.
    virtual ~IXylPS();

    // Steps of Command (XylPSCommand.cpp).
    void LoadJobSettings(PDEVOBJ pdevobj);
    void ApplyPendingReset(PDEVOBJ pdevobj);

    std::atomic<LONG> m_lRefCount{1};
    IPrintOemDriverPS* m_pDriverHelper = nullptr;  // owned reference
    bool m_bResetPending = false;
};

// The DrvStartDoc hook the plug-in hands to the core: stores the document
// name and job id in the device's record and passes the call on to the
// core's own DrvStartDoc.
BOOL OEMStartDoc(SURFOBJ* pso, LPWSTR pwszDocName, DWORD dwJobId);
