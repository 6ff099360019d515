#include "XylPS.h"

#include <cstring>
#include <new>

#include "ComponentCounts.h"
#include "DataStorage.h"
#include "DebugInfo.h"
#include "DevMode.h"
#include "LastError.h"
#include "Log.h"
#include "OemPdev.h"
#include "PluginTexts.h"
#include "PrinterDriverThreadSpecs.h"
#include "PrivateDevmodeLayout.h"
#include "ThreadGlobals.h"

namespace t = plugintext;

namespace {

// The one graphics call the plug-in hooks.
DRVFN g_hooks[] = {
    {static_cast<ULONG>(INDEX_DrvStartDoc), reinterpret_cast<PFN>(&OEMStartDoc)},
};

void ReadLoggingSwitchesFor(HANDLE hPrinter) {
    if (CDebugInfo* logger = CDebugInfo::Instance()) logger->ReadLoggingSwitches(hPrinter);
}

const char16_t* GetInfoModeName(DWORD mode) {
    if (mode == OEMGI_GETSIGNATURE) return t::kModeSignature;
    if (mode == OEMGI_GETVERSION) return t::kModeVersion;
    return t::kModeOther;
}

const char16_t* DevModeName(DWORD mode) {
    switch (mode) {
        case OEMDM_SIZE: return t::kDmSize;
        case OEMDM_DEFAULT: return t::kDmDefault;
        case OEMDM_CONVERT: return t::kDmConvert;
        default: return t::kDmMerge;
    }
}

}  // namespace

IXylPS::IXylPS() {
    Log(LOG_INFO, 0, t::kConstructor, t::kComponents, GetComponentCount());
    IncrementComponentCount();
}

IXylPS::~IXylPS() {
    Log(LOG_INFO, 0, t::kDestructor, t::kComponents, GetComponentCount());
    if (m_pDriverHelper) {
        m_pDriverHelper->Release();
        m_pDriverHelper = nullptr;
    }
    DecrementComponentCount();
}

HRESULT IXylPS::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    const char16_t* answer = nullptr;
    if (IsEqualIID(riid, IID_IUnknown))
        answer = t::kReturnIUnknown;
    else if (IsEqualIID(riid, IID_IPrintOemPS2))
        answer = t::kReturnPS2;
    else if (IsEqualIID(riid, IID_IPrintOemPS))
        answer = t::kReturnPS;
    if (!answer) {
        *ppv = nullptr;
        Log(LOG_INFO, 0, t::kQueryInterface, t::kNoInterface);
        return E_NOINTERFACE;
    }
    // Every interface of the chain starts at the same address.
    *ppv = static_cast<IPrintOemPS2*>(this);
    Log(LOG_INFO, 0, t::kQueryInterface, answer);
    AddRef();
    return S_OK;
}

ULONG IXylPS::AddRef() {
    Log(LOG_INFO, 0, t::kAddRef, u"");
    return static_cast<ULONG>(++m_lRefCount);
}

ULONG IXylPS::Release() {
    Log(LOG_INFO, 0, t::kRelease, u"");
    const LONG left = --m_lRefCount;
    if (left == 0) {
        delete this;
        return 0;
    }
    return static_cast<ULONG>(left);
}

HRESULT IXylPS::GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, DWORD* pcbNeeded) {
    Log(LOG_RDINFO, 0, t::kGetInfo, t::kMode, GetInfoModeName(dwMode));
    if (!pcbNeeded || (dwMode != OEMGI_GETSIGNATURE && dwMode != OEMGI_GETVERSION && dwMode != OEMGI_GETPUBLISHERINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return E_FAIL;
    }
    if (dwMode == OEMGI_GETPUBLISHERINFO) {
        // No publisher information is given.
        *pcbNeeded = 8;
        return E_FAIL;
    }
    *pcbNeeded = sizeof(DWORD);
    if (cbSize < sizeof(DWORD) || !pBuffer) {
        Log(LOG_INFO, 0, t::kGetInfo, t::kInsufficientBuffer);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return E_FAIL;
    }
    const DWORD value = dwMode == OEMGI_GETSIGNATURE ? privdm::kSignature : privdm::kVersionTag;
    std::memcpy(pBuffer, &value, sizeof value);
    Log(LOG_INFO, 0, t::kGetInfo, t::kExitOk, value);
    Log(LOG_RDINFO, 0, t::kGetInfo, t::kEnd);
    return S_OK;
}

HRESULT IXylPS::DevMode(DWORD dwMode, POEMDMPARAM pOemDMParam) {
    Log(LOG_RDINFO, 0, t::kDevMode, t::kDwMode, DevModeName(dwMode));
    if (!pOemDMParam || !pOemDMParam->hPrinter) return E_FAIL;

    CThreadGlobalData1* globals = GetThreadGlobals();
    const HANDLE previous = globals->m_SpoolerInfo.SetPrinterHandle(pOemDMParam->hPrinter, FALSE);
    CThreadGlobalData2* spec = GetThreadSpec();
    ReadLoggingSwitchesFor(pOemDMParam->hPrinter);

    const int model = static_cast<int>(spec->MapDriverToPrinterModel(pOemDMParam->hPrinter));
    const HRESULT hr = globals->DevMode().HandleInterfaceCall(dwMode, pOemDMParam, model);

    globals->m_SpoolerInfo.SetPrinterHandle(previous, TRUE);
    ReadLoggingSwitchesFor(previous);
    Log(LOG_RDINFO, 0, t::kDevMode, t::kEnd);
    return hr;
}

HRESULT IXylPS::EnableDriver(DWORD /*dwDriverVersion*/, DWORD /*cbSize*/, PDRVENABLEDATA pded) {
    Log(LOG_RDINFO, 0, t::kEnableDriver, u"");
    if (!pded) return E_FAIL;
    pded->iDriverVersion = PRINTER_OEMINTF_VERSION;
    pded->c = sizeof g_hooks / sizeof g_hooks[0];
    pded->pdrvfn = g_hooks;
    Log(LOG_RDINFO, 0, t::kEnableDriver, t::kEnd);
    return S_OK;
}

HRESULT IXylPS::DisableDriver() {
    Log(LOG_RDINFO, 0, t::kDisableDriver, u"");
    if (m_pDriverHelper) {
        m_pDriverHelper->Release();
        m_pDriverHelper = nullptr;
    }
    Log(LOG_RDINFO, 0, t::kDisableDriver, t::kEnd);
    return S_OK;
}

HRESULT IXylPS::EnablePDEV(PDEVOBJ /*pdevobj*/, LPWSTR /*pPrinterName*/, ULONG /*cPatterns*/,
                           HSURF* /*phsurfPatterns*/, ULONG /*cjGdiInfo*/, GDIINFO* /*pGdiInfo*/,
                           ULONG /*cjDevInfo*/, DEVINFO* /*pDevInfo*/, DRVENABLEDATA* pded, PDEVOEM* pDevOem) {
    Log(LOG_RDINFO, 0, t::kEnablePDEV, u"");
    if (!pDevOem) return E_FAIL;
    OEMPDEV* record = new (std::nothrow) OEMPDEV();
    if (!record) {
        *pDevOem = nullptr;
        return E_FAIL;
    }
    if (pded && pded->pdrvfn) {
        for (ULONG i = 0; i < pded->c; ++i) {
            if (pded->pdrvfn[i].iFunc == static_cast<ULONG>(INDEX_DrvStartDoc)) {
                record->m_pfnDrvStartDoc = reinterpret_cast<PFN_DrvStartDoc>(pded->pdrvfn[i].pfn);
                break;
            }
        }
    }
    *pDevOem = record;
    Log(LOG_RDINFO, 0, t::kEnablePDEV, t::kEnd);
    return S_OK;
}

HRESULT IXylPS::DisablePDEV(PDEVOBJ pdevobj) {
    Log(LOG_RDINFO, 0, t::kDisablePDEV, u"");
    if (pdevobj && pdevobj->pdevOEM) {
        delete static_cast<OEMPDEV*>(pdevobj->pdevOEM);
        pdevobj->pdevOEM = nullptr;
    }
    Log(LOG_RDINFO, 0, t::kDisablePDEV, t::kEnd);
    return S_OK;
}

HRESULT IXylPS::ResetPDEV(PDEVOBJ pdevobjOld, PDEVOBJ pdevobjNew) {
    Log(LOG_RDINFO, 0, t::kResetPDEV, u"");
    const OEMPDEV* older = DeviceRecordOf(pdevobjOld);
    OEMPDEV* newer = DeviceRecordOf(pdevobjNew);
    if (newer) {
        if (older && older != newer) {
            newer->m_dwJobId = older->m_dwJobId;
            newer->m_pfnDrvStartDoc = older->m_pfnDrvStartDoc;
            CopyDeviceName(newer->m_wszDocName, older->m_wszDocName);
            CopyDeviceName(newer->m_wszMachineName, older->m_wszMachineName);
            CopyDeviceName(newer->m_wszUserName, older->m_wszUserName);
        }
        newer->m_iResetHappened = 1;
        // A refused read leaves the type's default value.
        CDataTypeScale scale;
        DataStorage::GetInstance(0)->GetData(CDataTypeScale::kItemId, scale);
        newer->m_Scale = scale;
    }
    m_bResetPending = true;
    Log(LOG_RDINFO, 0, t::kResetPDEV, t::kEnd);
    return S_OK;
}

HRESULT IXylPS::PublishDriverInterface(IUnknown* pIUnknown) {
    Log(LOG_RDINFO, 0, t::kPublishDriverInterface, u"");
    if (!m_pDriverHelper) {
        void* helper = nullptr;
        const HRESULT hr = pIUnknown ? pIUnknown->QueryInterface(IID_IPrintOemDriverPS, &helper) : E_NOINTERFACE;
        if (FAILED(hr) || !helper) {
            m_pDriverHelper = nullptr;
            Log(LOG_WARN, 0, t::kPublishDriverInterface, t::kNoDriverInterface);
            return E_FAIL;
        }
        m_pDriverHelper = static_cast<IPrintOemDriverPS*>(helper);
    }
    Log(LOG_RDINFO, 0, t::kPublishDriverInterface, t::kEnd);
    return S_OK;
}

HRESULT IXylPS::WritePrinter(PDEVOBJ /*pdevobj*/, PVOID /*pBuf*/, DWORD /*cbBuffer*/, DWORD* /*pcbWritten*/) {
    Log(LOG_RDINFO, 0, t::kWritePrinter, u"");
    return E_NOTIMPL;
}

HRESULT IXylPS::GetPDEVAdjustment(PDEVOBJ /*pdevobj*/, DWORD /*dwAdjustType*/, PVOID /*pBuf*/, DWORD /*cbBuffer*/,
                                  BOOL* /*pbAdjustmentDone*/) {
    Log(LOG_RDINFO, 0, t::kGetPDEVAdjustment, u"");
    return E_NOTIMPL;
}

BOOL OEMStartDoc(SURFOBJ* pso, LPWSTR pwszDocName, DWORD dwJobId) {
    Log(LOG_INFO, 0, t::kOEMStartDoc, t::kJobIdIs, dwJobId);
    PDEVOBJ pdevobj = pso ? reinterpret_cast<PDEVOBJ>(pso->dhpdev) : nullptr;
    OEMPDEV* record = DeviceRecordOf(pdevobj);
    if (!record) return FALSE;  // no device of this plug-in: nothing to pass the call on to
    if (dwJobId == 0) {
        Log(LOG_WARN, 0, t::kOEMStartDoc, t::kJobIdZero);
    } else {
        if (!pwszDocName) {
            Log(LOG_WARN, 0, t::kOEMStartdocLower, t::kDocNameNull);
        } else {
            CopyDeviceName(record->m_wszDocName, pwszDocName);
        }
        record->m_dwJobId = dwJobId;
        // The job queries of this thread (machine and user names, submission
        // time, page count) must name the job being rendered.
        GetThreadGlobals()->m_SpoolerInfo.SetJobId(dwJobId);
    }
    if (!record->m_pfnDrvStartDoc) return FALSE;
    return record->m_pfnDrvStartDoc(pso, pwszDocName, dwJobId);
}
