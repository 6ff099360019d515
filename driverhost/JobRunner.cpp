#include "JobRunner.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <type_traits>

#include "Clock.h"
#include "CoreDevMode.h"
#include "CoreDocumentWriter.h"
#include "CoreDriverHelper.h"
#include "CoreNames.h"
#include "DriverHostTexts.h"
#include "DriverKit.h"
#include "HostText.h"
#include "LastError.h"
#include "Module.h"
#include "SettingsTexts.h"
#include "Spooler.h"

namespace driverhost {

namespace t = hosttext;

namespace {

class Runner;

// The resolution of a DEVMODE that names none.
constexpr int kDefaultResolution = 600;

// Libraries whose DllCanUnloadNow answered S_FALSE at the end of their job:
// each entry holds the reference of that job's LoadLibraryW. A library is
// held once: a later job that cannot unload it either frees its own
// reference at once, since the held one keeps the library loaded. So the
// list stays as short as the libraries, however many jobs run at once.
struct HeldLibrary {
    HMODULE module;
    PFN_DllCanUnloadNow canUnloadNow;
};

std::mutex g_heldLock;
std::vector<HeldLibrary> g_held;

bool IsHeld(HMODULE module) {
    return std::any_of(g_held.begin(), g_held.end(), [&](const HeldLibrary& h) { return h.module == module; });
}

// Holds the library's reference, or frees it when the library is held
// already; `trace` (may be null) gets a line per call.
void Hold(const HeldLibrary& library, std::vector<std::string>* trace) {
    {
        std::lock_guard<std::mutex> g(g_heldLock);
        if (!IsHeld(library.module)) {
            g_held.push_back(library);
            return;
        }
    }
    FreeLibrary(library.module);
    if (trace) trace->push_back("FreeLibrary");
}

// Asks every held library again and frees those that may go now; `trace`
// (may be null) gets a line per call. Libraries held by other threads while
// this runs wait for the next sweep.
std::size_t SweepHeld(std::vector<std::string>* trace) {
    std::vector<HeldLibrary> asking;
    {
        std::lock_guard<std::mutex> g(g_heldLock);
        if (g_held.empty()) return 0;
        asking.swap(g_held);
    }
    std::vector<HeldLibrary> still;
    for (const HeldLibrary& library : asking) {
        // The entry's own reference keeps the library and its export valid.
        const HRESULT can = library.canUnloadNow ? library.canUnloadNow() : S_OK;
        if (trace) trace->push_back(std::string(t::kSweepPrefix) + "DllCanUnloadNow -> " + ResultText(can));
        if (can == S_OK) {
            FreeLibrary(library.module);
            if (trace) trace->push_back(std::string(t::kSweepPrefix) + "FreeLibrary");
        } else {
            still.push_back(library);
        }
    }
    // A job that ended meanwhile may hold one of them again.
    std::vector<HeldLibrary> twice;
    std::size_t held = 0;
    {
        std::lock_guard<std::mutex> g(g_heldLock);
        for (const HeldLibrary& library : still) {
            if (IsHeld(library.module)) twice.push_back(library);
            else g_held.push_back(library);
        }
        held = g_held.size();
    }
    for (const HeldLibrary& library : twice) {
        FreeLibrary(library.module);
        if (trace) trace->push_back(std::string(t::kSweepPrefix) + "FreeLibrary");
    }
    return held;
}

// The core's record of an enabled device. The plug-in gets the DEVOBJ, and
// the hooks find the record again from it (the DEVOBJ is its first member).
struct CoreDevice {
    DEVOBJ devobj;
    Runner* owner;
};
static_assert(std::is_standard_layout<CoreDevice>::value, "a DEVOBJ pointer must lead back to its record");
static_assert(offsetof(CoreDevice, devobj) == 0, "the DEVOBJ leads the record");

CoreDevice* DeviceOfSurface(SURFOBJ* pso) {
    if (!pso || !pso->dhpdev) return nullptr;
    return reinterpret_cast<CoreDevice*>(reinterpret_cast<DEVOBJ*>(pso->dhpdev));
}

BOOL CoreDrvStartDoc(SURFOBJ* pso, LPWSTR pwszDocName, DWORD dwJobId);
BOOL CoreDrvEndDoc(SURFOBJ* pso, FLONG fl);

std::string Hex32(DWORD v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(v));
    return buf;
}

const char* GetInfoModeName(DWORD mode) {
    return mode == OEMGI_GETSIGNATURE ? "OEMGI_GETSIGNATURE" : "OEMGI_GETVERSION";
}

const char* DevModeName(DWORD mode) {
    switch (mode) {
    case OEMDM_SIZE: return "OEMDM_SIZE";
    case OEMDM_DEFAULT: return "OEMDM_DEFAULT";
    case OEMDM_CONVERT: return "OEMDM_CONVERT";
    default: return "OEMDM_MERGE";
    }
}

class Runner {
public:
    Runner(const MachineProfile& profile, const JobOptions& options, JobResult& result)
        : m_profile(profile),
          m_options(options),
          m_r(result),
          m_helper(result.stream, [this](const std::string& w) { Warn(w); }) {}

    void Run() {
        try {
            if (Start()) Print();
        } catch (...) {
            // A plug-in must not let exceptions out of its interface; after
            // one its state is unknown, so nothing more is called in it.
            Fail(std::string(t::kException));
            m_ps2 = nullptr;
            m_module = nullptr;
        }
        Finish();
    }

    // The core's own graphics functions, reached directly or through the
    // plug-in's hooks.
    BOOL OwnStartDoc(const char16_t* docName, DWORD jobId) {
        m_ownStartDocCalled = true;
        Trace(std::string("core DrvStartDoc(") + (docName ? host::text::ToUtf8(docName) : "null") + ", " +
              std::to_string(jobId) + ")");
        return TRUE;
    }
    BOOL OwnEndDoc() {
        Trace("core DrvEndDoc");
        return TRUE;
    }

private:
    std::string Name() const { return host::text::ToUtf8(m_profile.pluginName); }
    void Trace(const std::string& line) { m_r.trace.push_back(line); }
    void Warn(const std::string& message) { m_r.warnings.push_back(message); }
    // A failure of the plug-in, named by its installed name.
    void Fail(const std::string& detail) {
        if (m_r.error.empty()) m_r.error = t::kPluginPrefix + Name() + detail;
    }
    void FailPlain(const std::string& message) {
        if (m_r.error.empty()) m_r.error = message;
    }

    // Library, class factory and object.
    bool Start() {
        Trace("LoadLibraryW(" + Name() + ")");
        m_module = LoadLibraryW(m_profile.pluginName.c_str());
        if (!m_module) {
            const DWORD error = GetLastError();
            std::string detail = std::string(": ") + t::kErrorCode + std::to_string(error);
            if (const char* loader = dlerror()) detail += std::string(t::kLoaderSays) + loader + ")";
            FailPlain(t::kCannotLoad + Name() + detail);
            return false;
        }
        m_getClassObject = reinterpret_cast<PFN_DllGetClassObject>(GetProcAddress(m_module, kExportDllGetClassObject));
        m_canUnloadNow = reinterpret_cast<PFN_DllCanUnloadNow>(GetProcAddress(m_module, kExportDllCanUnloadNow));
        if (!m_getClassObject) {
            Trace("GetProcAddress(DllGetClassObject) -> null");
            Fail(t::kNoClassObjectExport);
            return false;
        }
        IClassFactory* factory = nullptr;
        HRESULT hr = m_getClassObject(CLSID_OEMRENDER, IID_IClassFactory, reinterpret_cast<void**>(&factory));
        Trace("DllGetClassObject(CLSID_OEMRENDER, IID_IClassFactory) -> " + ResultText(hr));
        if (FAILED(hr) || !factory) {
            Fail(std::string(t::kNoClassObject) + " (" + ResultText(hr) + ")");
            return false;
        }
        IPrintOemPS* object = nullptr;
        hr = factory->CreateInstance(nullptr, IID_IPrintOemPS, reinterpret_cast<void**>(&object));
        Trace("IClassFactory::CreateInstance(IID_IPrintOemPS) -> " + ResultText(hr));
        if (FAILED(hr) || !object) {
            factory->Release();
            Fail(std::string(t::kNoInstance) + " (" + ResultText(hr) + ")");
            return false;
        }
        hr = object->QueryInterface(IID_IPrintOemPS2, reinterpret_cast<void**>(&m_ps2));
        Trace("QueryInterface(IID_IPrintOemPS2) -> " + ResultText(hr));
        object->Release();
        factory->Release();
        if (FAILED(hr) || !m_ps2) {
            m_ps2 = nullptr;
            Fail(std::string(t::kNoPS2) + " (" + ResultText(hr) + ")");
            return false;
        }
        return true;
    }

    void Print() {
        if (!OpenPrinterW(m_profile.printerName.c_str(), &m_printer, nullptr)) {
            FailPlain(t::kCannotOpenPrinter + host::text::ToUtf8(m_profile.printerName) + " (" + t::kErrorCode +
                      std::to_string(GetLastError()) + ")");
            return;
        }

        HRESULT hr = m_ps2->PublishDriverInterface(static_cast<IUnknown*>(&m_helper));
        Trace("PublishDriverInterface -> " + ResultText(hr));
        if (FAILED(hr)) Warn(t::kWarnPublish);
        for (DWORD mode : {OEMGI_GETSIGNATURE, OEMGI_GETVERSION}) {
            DWORD value = 0, needed = 0;
            hr = m_ps2->GetInfo(mode, &value, sizeof value, &needed);
            Trace(std::string("GetInfo(") + GetInfoModeName(mode) + ") -> " + ResultText(hr) + ", " + Hex32(value));
            if (FAILED(hr)) Warn(t::kWarnGetInfo + std::string(GetInfoModeName(mode)));
        }
        if (!BuildDevModes()) return;
        if (!AddJob()) return;
        EnableDriver();
        if (!EnableDevice()) return;
        if (!StartDoc()) return;

        CoreDocumentWriter writer(m_r.stream, [this](DWORD index) { Command(index); });
        DocumentInfo info;
        info.title = m_profile.document;
        info.user = m_profile.userName;
        info.paper = &JobPaper();
        info.pages = Pages();
        info.dpiX = static_cast<int>(m_gdi.ulLogPixelsX);
        info.dpiY = static_cast<int>(m_gdi.ulLogPixelsY);
        info.created = host::clock::LocalTime();
        writer.Write(info);

        if (m_pluginEndDoc) {
            m_pluginEndDoc(&m_surface, 0);
        } else {
            CoreDrvEndDoc(&m_surface, 0);
        }
        m_r.ok = m_r.error.empty();
    }

    int Pages() const { return m_options.pages > 0 ? m_options.pages : m_profile.pages; }

    // The paper of the job's DEVMODE, by its paper code or else by its form
    // name, when the core offers it; else the printer's.
    const CorePaper& JobPaper() {
        if (m_job.size() >= sizeof(DEVMODEW)) {
            const DEVMODEW& dm = *PublicPart(m_job);
            size_t count = 0;
            const CorePaper* papers = CorePapers(&count);
            for (size_t i = 0; i < count; ++i)
                if ((dm.dmFields & DM_PAPERSIZE) && dm.dmPaperSize == papers[i].code) return papers[i];
            const std::u16string form(dm.dmFormName, std::find(dm.dmFormName, dm.dmFormName + CCHFORMNAME, u'\0'));
            if (const CorePaper* paper = FindCorePaper(form)) return *paper;
        }
        return *FindCorePaper(m_profile.paper);
    }

    OEMDMPARAM Param() {
        OEMDMPARAM p{};
        p.cbSize = sizeof p;
        p.hPrinter = m_printer;
        p.hModule = reinterpret_cast<HANDLE>(m_module);
        return p;
    }

    HRESULT CallDevMode(DWORD mode, OEMDMPARAM& param) {
        const HRESULT hr = m_ps2->DevMode(mode, &param);
        Trace(std::string("DevMode(") + DevModeName(mode) + ") -> " + ResultText(hr) +
              (mode == OEMDM_SIZE ? ", " + std::to_string(param.cbBufSize) + " bytes" : std::string()));
        if (FAILED(hr)) Warn(t::kWarnDevMode + std::string(DevModeName(mode)));
        return hr;
    }

    // The printer's DEVMODE with the plug-in's defaults, then the job's,
    // merged from the printer's.
    bool BuildDevModes() {
        OEMDMPARAM size = Param();
        DWORD oemSize = 0;
        if (SUCCEEDED(CallDevMode(OEMDM_SIZE, size))) oemSize = size.cbBufSize;
        if (oemSize > kMaxOemPartSize) {
            Fail(std::string(t::kOemPartTooLarge) + " (" + std::to_string(oemSize) + " > " +
                 std::to_string(kMaxOemPartSize) + " bytes)");
            return false;
        }
        CoreDevModeSpec spec;
        spec.deviceName = m_profile.printerName;
        spec.paper = FindCorePaper(m_profile.paper);
        spec.defaultSource = static_cast<SHORT>(m_profile.defaultSource);
        std::vector<BYTE> printer = BuildCoreDevMode(spec, oemSize);
        if (oemSize > 0) {
            OEMDMPARAM def = Param();
            def.pPublicDMOut = PublicPart(printer);
            def.pOEMDMOut = OemPart(printer);
            def.cbBufSize = oemSize;
            CallDevMode(OEMDM_DEFAULT, def);
        }
        host::spooler::SetPrinterDevMode(m_profile.printerName, printer);

        // The job's DEVMODE is merged from the application's when there is
        // one, else from the printer's.
        std::vector<BYTE> in = printer;
        if (!ApplicationDevMode(printer, in)) PublicPart(in)->dmCopies = static_cast<SHORT>(m_profile.copies);
        m_job = in;
        if (oemSize > 0) {
            OEMDMPARAM merge = Param();
            merge.pPublicDMIn = PublicPart(in);
            merge.pPublicDMOut = PublicPart(m_job);
            merge.pOEMDMIn = OemPart(in);
            merge.pOEMDMOut = OemPart(m_job);
            merge.cbBufSize = oemSize;
            CallDevMode(OEMDM_MERGE, merge);
        }
        if (m_options.editDevMode && oemSize > 0) m_options.editDevMode(PublicPart(m_job), OemPart(m_job), oemSize);
        return true;
    }

    // The application's DEVMODE in the printer's layout: its public and core
    // parts, and its private part when that has the size the plug-in asked
    // for (else the printer's). False when the job has none.
    bool ApplicationDevMode(const std::vector<BYTE>& printer, std::vector<BYTE>& job) {
        const std::vector<BYTE>& app = m_options.devMode;
        if (app.size() < kOemPartOffset) return false;
        job = printer;
        std::copy(app.begin(), app.begin() + kOemPartOffset, job.begin());
        PublicPart(job)->dmDriverExtra = reinterpret_cast<const DEVMODEW*>(printer.data())->dmDriverExtra;
        if (app.size() == printer.size()) {
            std::copy(app.begin() + kOemPartOffset, app.end(), job.begin() + kOemPartOffset);
        } else {
            Warn(settingstext::kWarnApplicationPartSize + std::to_string(app.size() - kOemPartOffset) + " / " +
                 std::to_string(printer.size() - kOemPartOffset) + " bytes)");
        }
        return true;
    }

    bool AddJob() {
        host::spooler::JobConfig job;
        job.id = m_profile.jobId;
        job.machineName = m_profile.machineName;
        job.userName = m_profile.userName;
        job.document = m_profile.document;
        job.devMode = m_job;
        job.totalPages = static_cast<DWORD>(Pages());
        GetSystemTime(&job.submitted);
        if (!host::spooler::AddJob(m_profile.printerName, job)) {
            FailPlain(t::kCannotAddJob);
            return false;
        }
        Trace("spooler job " + std::to_string(job.id) + " added");
        return true;
    }

    void EnableDriver() {
        DRVENABLEDATA ded{};
        const HRESULT hr = m_ps2->EnableDriver(DDI_DRIVER_VERSION_NT5, sizeof ded, &ded);
        Trace("EnableDriver -> " + ResultText(hr) + ", " + std::to_string(ded.c) + " hook(s)");
        if (FAILED(hr)) {
            Warn(t::kWarnEnableDriver);
            return;
        }
        for (ULONG i = 0; ded.pdrvfn && i < ded.c; ++i) {
            const DRVFN& fn = ded.pdrvfn[i];
            if (fn.iFunc == static_cast<ULONG>(INDEX_DrvStartDoc) && !m_pluginStartDoc)
                m_pluginStartDoc = reinterpret_cast<PFN_DrvStartDoc>(fn.pfn);
            if (fn.iFunc == static_cast<ULONG>(INDEX_DrvEndDoc) && !m_pluginEndDoc)
                m_pluginEndDoc = reinterpret_cast<PFN_DrvEndDoc>(fn.pfn);
        }
        m_driverEnabled = true;
    }

    bool EnableDevice() {
        const CorePaper& paper = JobPaper();
        // The resolution of the job's DEVMODE, as the core reports it.
        const DEVMODEW& dm = *PublicPart(m_job);
        const int dpiX = dm.dmPrintQuality > 0 ? dm.dmPrintQuality : kDefaultResolution;
        const int dpiY = dm.dmYResolution > 0 ? dm.dmYResolution : dpiX;
        m_gdi.ulVersion = 0x5000;
        m_gdi.ulTechnology = 2;  // raster printer
        m_gdi.ulHorzSize = static_cast<ULONG>(paper.widthTenthMm / 10);
        m_gdi.ulVertSize = static_cast<ULONG>(paper.lengthTenthMm / 10);
        m_gdi.ulHorzRes = static_cast<ULONG>(paper.widthPt * dpiX / 72);
        m_gdi.ulVertRes = static_cast<ULONG>(paper.lengthPt * dpiY / 72);
        m_gdi.cBitsPixel = 1;
        m_gdi.cPlanes = 1;
        m_gdi.ulLogPixelsX = static_cast<ULONG>(dpiX);
        m_gdi.ulLogPixelsY = static_cast<ULONG>(dpiY);

        m_device.owner = this;
        DEVOBJ& d = m_device.devobj;
        d.dwSize = sizeof(DEVOBJ);
        d.hEngine = &m_device;
        d.hPrinter = m_printer;
        d.hOEM = reinterpret_cast<HANDLE>(m_module);
        d.pPublicDM = PublicPart(m_job);
        d.pOEMDM = OemPart(m_job);
        m_helper.AddDevice(&d);

        static DRVFN coreFunctions[] = {
            {static_cast<ULONG>(INDEX_DrvEndDoc), reinterpret_cast<PFN>(&CoreDrvEndDoc)},
            {static_cast<ULONG>(INDEX_DrvStartDoc), reinterpret_cast<PFN>(&CoreDrvStartDoc)},
        };
        DRVENABLEDATA core{DDI_DRIVER_VERSION_NT5, sizeof coreFunctions / sizeof coreFunctions[0], coreFunctions};
        std::u16string name = m_profile.printerName;
        PDEVOEM pdevOEM = nullptr;
        const HRESULT hr = m_ps2->EnablePDEV(&d, name.data(), 0, nullptr, sizeof m_gdi, &m_gdi, sizeof m_devInfo,
                                             &m_devInfo, &core, &pdevOEM);
        Trace("EnablePDEV -> " + ResultText(hr));
        if (FAILED(hr)) {
            Fail(std::string(t::kEnablePdevFailed) + " (" + ResultText(hr) + ")");
            return false;
        }
        d.pdevOEM = pdevOEM;
        m_deviceEnabled = true;
        m_surface.dhpdev = reinterpret_cast<DHPDEV>(&d);
        m_surface.sizlBitmap = {static_cast<LONG>(m_gdi.ulHorzRes), static_cast<LONG>(m_gdi.ulVertRes)};
        return true;
    }

    bool StartDoc() {
        std::u16string doc = m_profile.document;
        BOOL ok;
        if (m_pluginStartDoc) {
            ok = m_pluginStartDoc(&m_surface, doc.data(), m_profile.jobId);
            Trace(std::string("DrvStartDoc hook -> ") + (ok ? "TRUE" : "FALSE"));
            if (ok && !m_ownStartDocCalled) Warn(t::kWarnHookSkipped);
        } else {
            ok = CoreDrvStartDoc(&m_surface, doc.data(), m_profile.jobId);
        }
        if (!ok) {
            Fail(t::kStartDocFailed);
            return false;
        }
        return true;
    }

    void Command(DWORD index) {
        if (!m_r.error.empty()) return;
        m_r.commands.push_back(index);
        const size_t before = m_r.stream.Bytes().size();
        m_helper.SetInjectionIndex(index);
        DWORD result = 0;
        const HRESULT hr = m_ps2->Command(&m_device.devobj, index, nullptr, 0, &result);
        m_helper.SetInjectionIndex(0);
        Trace("Command(" + InjectionText(index) + ") -> " + ResultText(hr) + ", " +
              std::to_string(m_r.stream.Bytes().size() - before) + " bytes");
        if (FAILED(hr)) Warn(t::kWarnCommand + InjectionText(index) + " (" + ResultText(hr) + ")");
    }

    // Takes down whatever was set up, in reverse.
    void Finish() {
        if (m_ps2) {
            if (m_deviceEnabled) {
                const HRESULT hr = m_ps2->DisablePDEV(&m_device.devobj);
                Trace("DisablePDEV -> " + ResultText(hr));
                m_device.devobj.pdevOEM = nullptr;
            }
            m_helper.RemoveDevice(&m_device.devobj);
            if (m_driverEnabled) {
                const HRESULT hr = m_ps2->DisableDriver();
                Trace("DisableDriver -> " + ResultText(hr));
                if (m_helper.References() > 1) Warn(t::kWarnHelperHeld);
            }
            const ULONG left = m_ps2->Release();
            Trace("Release -> " + std::to_string(left));
            if (left != 0) Warn(t::kWarnObjectAlive);
            m_ps2 = nullptr;
        }
        if (m_printer) {
            ClosePrinter(m_printer);
            m_printer = nullptr;
        }
        // Libraries kept by earlier jobs are asked again first, as a real
        // core's sweep of unused libraries does.
        SweepHeld(&m_r.trace);
        if (m_module) {
            HRESULT can = S_OK;
            if (m_canUnloadNow) {
                can = m_canUnloadNow();
                Trace("DllCanUnloadNow -> " + ResultText(can));
            }
            if (can == S_OK) {
                FreeLibrary(m_module);
                Trace("FreeLibrary");
                m_r.libraryUnloaded = true;
            } else {
                Warn(t::kWarnCannotUnload);
                Hold(HeldLibrary{m_module, m_canUnloadNow}, &m_r.trace);
            }
            m_module = nullptr;
        }
    }

    const MachineProfile& m_profile;
    const JobOptions& m_options;
    JobResult& m_r;
    CoreDriverHelper m_helper;

    HMODULE m_module = nullptr;
    PFN_DllGetClassObject m_getClassObject = nullptr;
    PFN_DllCanUnloadNow m_canUnloadNow = nullptr;
    IPrintOemPS2* m_ps2 = nullptr;
    HANDLE m_printer = nullptr;
    std::vector<BYTE> m_job;
    PFN_DrvStartDoc m_pluginStartDoc = nullptr;
    PFN_DrvEndDoc m_pluginEndDoc = nullptr;
    bool m_driverEnabled = false;
    bool m_deviceEnabled = false;
    bool m_ownStartDocCalled = false;
    CoreDevice m_device{};
    GDIINFO m_gdi{};
    DEVINFO m_devInfo{};
    SURFOBJ m_surface{};
};

BOOL CoreDrvStartDoc(SURFOBJ* pso, LPWSTR pwszDocName, DWORD dwJobId) {
    CoreDevice* device = DeviceOfSurface(pso);
    if (!device || !device->owner) return FALSE;
    return device->owner->OwnStartDoc(pwszDocName, dwJobId);
}

BOOL CoreDrvEndDoc(SURFOBJ* pso, FLONG /*fl*/) {
    CoreDevice* device = DeviceOfSurface(pso);
    if (!device || !device->owner) return FALSE;
    return device->owner->OwnEndDoc();
}

}  // namespace

std::size_t FreeUnusedLibraries() { return SweepHeld(nullptr); }

std::size_t HeldLibraryCount() {
    std::lock_guard<std::mutex> g(g_heldLock);
    return g_held.size();
}

JobResult RunJob(const MachineProfile& profile, const JobOptions& options) {
    JobResult result;
    Runner runner(profile, options, result);
    runner.Run();
    if (!result.error.empty()) result.ok = false;
    return result;
}

}  // namespace driverhost
