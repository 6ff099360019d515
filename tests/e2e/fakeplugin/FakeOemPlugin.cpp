// A rendering plug-in of its own for testing the stand-in driver core. It
// implements the plug-in interfaces, records every call it receives in a
// call log the tests read through an export, and writes at each Command a
// marker line (and, where the real plug-in writes text that relies on the
// core's prolog, the same kind of text) through the core's DrvWriteSpoolBuf.
// At PSINJECT_PSADOBE it writes a small XML ticket in place of the JDF one.
// Nothing is written at the stream's first and last points, so that the
// ticket can lead the stream and %%EOF can close it.
//
// FakePlugin_Configure switches on misbehaviour for one load of the library:
//   refuse-class        DllGetClassObject answers CLASS_E_CLASSNOTAVAILABLE
//   no-ps2              the object does not answer IID_IPrintOemPS2
//   fail-pdev           EnablePDEV answers E_FAIL
//   skip-core-startdoc  the DrvStartDoc hook does not call the core's function
//   fail-startdoc       the DrvStartDoc hook answers FALSE
//   foreign-write       Command writes with a device object of its own
//   keep-helper         DisableDriver keeps the core's driver interface
//   oem-size=N          DevMode(OEMDM_SIZE) answers N bytes
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DriverKit.h"

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Each thread records into a log of its own, so that jobs printing on many
// threads at once share no lock; the call log is the threads' logs in the
// order of their first calls. Tests print on one thread and read after it.
// A thread's pointer needs no destructor, which a library's thread-local
// object would have to register with the loader.
std::mutex g_logsLock;
std::vector<std::unique_ptr<std::string>> g_logs;
std::string g_joined;
thread_local std::string* t_log = nullptr;
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};
bool g_refuseClass = false, g_noPs2 = false, g_failPdev = false, g_skipCoreStartDoc = false,
     g_failStartDoc = false, g_foreignWrite = false, g_keepHelper = false;
DWORD g_oemSize = 64;

void Record(const std::string& line) {
    if (!t_log) {
        std::lock_guard<std::mutex> hold(g_logsLock);
        g_logs.push_back(std::make_unique<std::string>());
        t_log = g_logs.back().get();
    }
    *t_log += line;
    *t_log += '\n';
}

struct FakePdev {
    PFN_DrvStartDoc coreStartDoc = nullptr;
    DWORD jobId = 0;
};

BOOL FakeStartDoc(SURFOBJ* pso, LPWSTR docName, DWORD jobId) {
    std::string doc;
    for (const char16_t* p = docName; p && *p; ++p) doc += static_cast<char>(*p < 0x80 ? *p : '?');
    Record("DrvStartDoc " + std::to_string(jobId) + " " + doc);
    DEVOBJ* devobj = pso ? reinterpret_cast<DEVOBJ*>(pso->dhpdev) : nullptr;
    FakePdev* pdev = devobj ? static_cast<FakePdev*>(devobj->pdevOEM) : nullptr;
    if (!pdev || !pdev->coreStartDoc) return FALSE;
    pdev->jobId = jobId;
    if (g_failStartDoc) return FALSE;
    if (g_skipCoreStartDoc) return TRUE;
    return pdev->coreStartDoc(pso, docName, jobId);
}

DRVFN g_hooks[] = {{static_cast<ULONG>(INDEX_DrvStartDoc), reinterpret_cast<PFN>(&FakeStartDoc)}};

class FakeOem final : public IPrintOemPS2 {
public:
    FakeOem() { ++g_objects; }

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IUnknown || riid == IID_IPrintOemPS || (riid == IID_IPrintOemPS2 && !g_noPs2)) {
            *ppv = static_cast<IPrintOemPS2*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return static_cast<ULONG>(++m_refs); }
    ULONG Release() override {
        const long left = --m_refs;
        if (left == 0) {
            Record("ObjectDestroyed");
            if (m_helper) m_helper->Release();
            --g_objects;
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    HRESULT GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, DWORD* pcbNeeded) override {
        Record("GetInfo " + std::to_string(dwMode));
        if (!pcbNeeded || (dwMode != OEMGI_GETSIGNATURE && dwMode != OEMGI_GETVERSION)) return E_FAIL;
        *pcbNeeded = 4;
        if (!pBuffer || cbSize < 4) return E_FAIL;
        const DWORD value = dwMode == OEMGI_GETSIGNATURE ? 0x46414B45u : 0x00010002u;  // "FAKE", 1.2
        std::memcpy(pBuffer, &value, 4);
        return S_OK;
    }

    HRESULT DevMode(DWORD dwMode, POEMDMPARAM p) override {
        std::string line = "DevMode " + std::to_string(dwMode);
        if (!p || !p->hPrinter) {
            Record(line + " no-printer");
            return E_FAIL;
        }
        if (dwMode == OEMDM_SIZE) {
            p->cbBufSize = g_oemSize;
            Record(line);
            return S_OK;
        }
        line += " size=" + std::to_string(p->cbBufSize);
        if (dwMode == OEMDM_DEFAULT) {
            if (!p->pOEMDMOut || !p->pPublicDMOut) return Record(line + " no-buffer"), E_FAIL;
            std::memset(p->pOEMDMOut, 'D', p->cbBufSize);
            Record(line);
            return S_OK;
        }
        if (!p->pOEMDMIn || !p->pOEMDMOut || !p->pPublicDMIn || !p->pPublicDMOut)
            return Record(line + " no-buffer"), E_FAIL;
        const bool fromDefault = static_cast<const BYTE*>(p->pOEMDMIn)[0] == 'D';
        std::memset(p->pOEMDMOut, 'M', p->cbBufSize);
        Record(line + (fromDefault ? " in=default" : " in=other"));
        return S_OK;
    }

    HRESULT EnableDriver(DWORD, DWORD, PDRVENABLEDATA pded) override {
        Record("EnableDriver");
        pded->iDriverVersion = PRINTER_OEMINTF_VERSION;
        pded->c = 1;
        pded->pdrvfn = g_hooks;
        return S_OK;
    }
    HRESULT DisableDriver() override {
        Record("DisableDriver");
        if (m_helper && !g_keepHelper) {
            m_helper->Release();
            m_helper = nullptr;
        }
        return S_OK;
    }

    HRESULT EnablePDEV(PDEVOBJ pdevobj, LPWSTR pPrinterName, ULONG, HSURF*, ULONG, GDIINFO*, ULONG, DEVINFO*,
                       DRVENABLEDATA* pded, PDEVOEM* pDevOem) override {
        std::string name;
        for (const char16_t* c = pPrinterName; c && *c; ++c) name += static_cast<char>(*c < 0x80 ? *c : '?');
        Record("EnablePDEV " + name + (pdevobj && pdevobj->hPrinter ? " printer" : " no-printer"));
        if (g_failPdev) {
            *pDevOem = nullptr;
            return E_FAIL;
        }
        FakePdev* pdev = new FakePdev;
        for (ULONG i = 0; pded && i < pded->c; ++i) {
            if (pded->pdrvfn[i].iFunc == static_cast<ULONG>(INDEX_DrvStartDoc)) {
                pdev->coreStartDoc = reinterpret_cast<PFN_DrvStartDoc>(pded->pdrvfn[i].pfn);
                break;
            }
        }
        *pDevOem = pdev;
        return S_OK;
    }
    HRESULT DisablePDEV(PDEVOBJ pdevobj) override {
        Record("DisablePDEV");
        delete static_cast<FakePdev*>(pdevobj->pdevOEM);
        return S_OK;
    }
    HRESULT ResetPDEV(PDEVOBJ, PDEVOBJ) override {
        Record("ResetPDEV");
        return S_OK;
    }

    HRESULT PublishDriverInterface(IUnknown* pIUnknown) override {
        Record("PublishDriverInterface");
        if (m_helper) return S_OK;
        void* helper = nullptr;
        if (!pIUnknown || FAILED(pIUnknown->QueryInterface(IID_IPrintOemDriverPS, &helper))) return E_FAIL;
        m_helper = static_cast<IPrintOemDriverPS*>(helper);
        return S_OK;
    }

    HRESULT Command(PDEVOBJ pdevobj, DWORD dwIndex, PVOID, DWORD, DWORD*) override {
        std::string line = "Command " + std::to_string(dwIndex);
        if (dwIndex == PSINJECT_BEGINSTREAM && pdevobj) {
            const BYTE* oem = static_cast<const BYTE*>(pdevobj->pOEMDM);
            line += std::string(" oem=") + (oem ? static_cast<char>(oem[0]) : '-');
            line += " paper=" + std::to_string(pdevobj->pPublicDM ? pdevobj->pPublicDM->dmPaperSize : 0);
        }
        Record(line);
        if (!pdevobj || !pdevobj->hPrinter) return E_FAIL;
        std::string text;
        if (dwIndex == PSINJECT_PSADOBE) {
            const FakePdev* pdev = static_cast<const FakePdev*>(pdevobj->pdevOEM);
            text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FakeTicket JobID=\"" +
                   std::to_string(pdev ? pdev->jobId : 0) + "\"/>\r\n";
        } else if (dwIndex != PSINJECT_BEGINSTREAM && dwIndex != PSINJECT_ENDSTREAM) {
            text = "%%FakePlugin: Command " + std::to_string(dwIndex) + "\r\n";
            if (dwIndex == PSINJECT_BEGINPROLOG) text += "userdict /XylErrorHandler errordict /handleerror get put\r\n";
            if (dwIndex == PSINJECT_ENDPROLOG) text += "errordict /handleerror userdict /XylErrorHandler get put\r\n";
            if (dwIndex == PSINJECT_ENDSETUP) text += "/irp{}b\r\n";
            if (dwIndex == PSINJECT_ENDPAGESETUP) text += "/framenup F d\r\n";
        }
        if (!text.empty() && m_helper) {
            DWORD written = 0;
            DEVOBJ foreign = *pdevobj;
            m_helper->DrvWriteSpoolBuf(g_foreignWrite ? &foreign : pdevobj, text.data(),
                                       static_cast<DWORD>(text.size()), &written);
        }
        return S_OK;
    }

    HRESULT WritePrinter(PDEVOBJ, PVOID, DWORD, DWORD*) override { return E_NOTIMPL; }
    HRESULT GetPDEVAdjustment(PDEVOBJ, DWORD, PVOID, DWORD, BOOL*) override { return E_NOTIMPL; }

private:
    std::atomic<long> m_refs{1};
    IPrintOemDriverPS* m_helper = nullptr;
};

class FakeFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IUnknown || riid == IID_IClassFactory) {
            *ppv = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return static_cast<ULONG>(++m_refs); }
    ULONG Release() override {
        const long left = --m_refs;
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        Record("CreateInstance");
        if (outer) return CLASS_E_NOAGGREGATION;
        FakeOem* object = new FakeOem;
        const HRESULT hr = object->QueryInterface(riid, ppv);
        object->Release();
        return hr;
    }
    HRESULT LockServer(BOOL lock) override {
        if (lock) ++g_locks;
        else --g_locks;
        return S_OK;
    }

private:
    std::atomic<long> m_refs{1};
};

}  // namespace

FAKE_EXPORT HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
    Record("DllGetClassObject");
    if (g_refuseClass || rclsid != CLSID_OEMRENDER) return CLASS_E_CLASSNOTAVAILABLE;
    FakeFactory* factory = new FakeFactory;
    const HRESULT hr = factory->QueryInterface(riid, ppv);
    factory->Release();
    return hr;
}

FAKE_EXPORT HRESULT DllCanUnloadNow() {
    Record("DllCanUnloadNow");
    return g_objects == 0 && g_locks == 0 ? S_OK : S_FALSE;
}

// Valid until the next call of its own; not while other threads record.
FAKE_EXPORT const char* FakePlugin_CallLog() {
    std::lock_guard<std::mutex> hold(g_logsLock);
    g_joined.clear();
    for (const std::unique_ptr<std::string>& log : g_logs) g_joined += *log;
    return g_joined.c_str();
}

FAKE_EXPORT void FakePlugin_Configure(const char* option) {
    const std::string o = option ? option : "";
    if (o == "refuse-class") g_refuseClass = true;
    else if (o == "no-ps2") g_noPs2 = true;
    else if (o == "fail-pdev") g_failPdev = true;
    else if (o == "skip-core-startdoc") g_skipCoreStartDoc = true;
    else if (o == "fail-startdoc") g_failStartDoc = true;
    else if (o == "foreign-write") g_foreignWrite = true;
    else if (o == "keep-helper") g_keepHelper = true;
    else if (o.rfind("oem-size=", 0) == 0) g_oemSize = static_cast<DWORD>(std::stoul(o.substr(9)));
}
