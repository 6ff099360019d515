// The real plug-in library loaded as the driver core loads it, on a machine
// with one printer and one spooler job, and the core's side of the calls: a
// helper interface that records every spool write, a device object with the
// job's DEVMODE, and the core's own DrvStartDoc.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "DriverKit.h"
#include "JobDevMode.h"
#include "LastError.h"
#include "Module.h"
#include "PluginInstall.h"
#include "SimMachine.h"
#include "Spooler.h"

namespace plugintest {

inline const std::u16string kPluginName = u"M310SUUS.DLL";
inline const std::u16string kPrinterName = u"Xyl Finisher";
constexpr DWORD kJobId = 7;
constexpr DWORD kNoIndex = 0xFFFFFFFFu;

// The core's helper interface: every DrvWriteSpoolBuf is kept with the
// injection index the test says is current.
class CoreHelper : public IPrintOemDriverPS {
public:
    struct Write {
        DWORD index;
        std::string bytes;
    };

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IPrintOemDriverPS)) {
            *ppv = static_cast<IPrintOemDriverPS*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return static_cast<ULONG>(++refs); }
    ULONG Release() override { return static_cast<ULONG>(--refs); }
    HRESULT DrvWriteSpoolBuf(PDEVOBJ, PVOID pBuffer, DWORD cbSize, DWORD* pdwResult) override {
        writes.push_back({index, std::string(static_cast<const char*>(pBuffer), cbSize)});
        if (pdwResult) *pdwResult = cbSize;
        return S_OK;
    }

    // The writes at one index, joined.
    std::string At(DWORD i) const {
        std::string s;
        for (const Write& w : writes)
            if (w.index == i) s += w.bytes;
        return s;
    }
    int CountAt(DWORD i) const {
        int n = 0;
        for (const Write& w : writes) n += w.index == i ? 1 : 0;
        return n;
    }

    DWORD index = kNoIndex;
    std::vector<Write> writes;
    long refs = 1;
};

inline BOOL CoreStartDoc(SURFOBJ*, LPWSTR, DWORD) { return TRUE; }

class LoadedPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        root = host::files::UseFreshRoot();
        host::module::SetProcessImagePath(u"C:\\Windows\\System32\\spoolsv.exe");
        ASSERT_TRUE(testsupport::InstallPlugin(kPluginName, true));
        host::spooler::PrinterConfig printer;
        printer.name = kPrinterName;
        printer.portName = u"LPT1:";
        printer.driverName = u"Xyl M310 PS";
        printer.driver.dataFile = testsupport::kDriverFolder + u"M310SUUS.PPD";
        host::spooler::AddPrinter(printer);
        host::spooler::JobConfig job;
        job.id = kJobId;
        job.machineName = u"\\\\WORKSTATION";
        job.userName = u"alice";
        job.document = u"Quarterly report";
        host::spooler::AddJob(kPrinterName, job);
        ASSERT_TRUE(OpenPrinterW(kPrinterName.c_str(), &hPrinter, nullptr));

        module = LoadLibraryW((testsupport::kDriverFolder + kPluginName).c_str());
        ASSERT_NE(module, nullptr) << GetLastError();
        getClassObject = reinterpret_cast<PFN_DllGetClassObject>(GetProcAddress(module, kExportDllGetClassObject));
        canUnloadNow = reinterpret_cast<PFN_DllCanUnloadNow>(GetProcAddress(module, kExportDllCanUnloadNow));
        deleteBudFile = reinterpret_cast<PFN_DllDeleteBudFile>(GetProcAddress(module, kExportDllDeleteBudFile));
        ASSERT_TRUE(getClassObject && canUnloadNow && deleteBudFile);
    }
    void TearDown() override {
        if (ps2) {
            if (devobj.pdevOEM) ps2->DisablePDEV(&devobj);
            ps2->Release();
        }
        if (module) FreeLibrary(module);
        if (hPrinter) ClosePrinter(hPrinter);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    IClassFactory* Factory() {
        IClassFactory* factory = nullptr;
        EXPECT_EQ(S_OK, getClassObject(CLSID_OEMRENDER, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
        return factory;
    }
    IPrintOemPS2* NewObject() {
        IClassFactory* factory = Factory();
        IPrintOemPS2* object = nullptr;
        if (factory) {
            EXPECT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IPrintOemPS2, reinterpret_cast<void**>(&object)));
            factory->Release();
        }
        return object;
    }

    // The object as the core prepares it for a job: driver interface, hook,
    // device record, defaults of the private part, the DrvStartDoc hook.
    void StartJob(const char16_t* document = u"Quarterly report") {
        ps2 = NewObject();
        ASSERT_NE(ps2, nullptr);
        ASSERT_EQ(S_OK, ps2->PublishDriverInterface(&helper));
        DRVENABLEDATA ded{};
        ASSERT_EQ(S_OK, ps2->EnableDriver(DDI_DRIVER_VERSION_NT5, sizeof ded, &ded));
        ASSERT_EQ(ded.c, 1u);
        startDocHook = reinterpret_cast<PFN_DrvStartDoc>(ded.pdrvfn[0].pfn);

        dm.Reset();
        publicDm.dmPaperSize = 9;
        publicDm.dmPaperLength = 2970;
        publicDm.dmPaperWidth = 2100;
        publicDm.dmDefaultSource = 7;
        OEMDMPARAM param{};
        param.cbSize = sizeof param;
        param.hPrinter = hPrinter;
        param.pPublicDMOut = &publicDm;
        param.pOEMDMOut = dm.oemPart;
        param.cbBufSize = static_cast<DWORD>(sizeof dm.oemPart);
        ps2->DevMode(OEMDM_DEFAULT, &param);

        devobj = DEVOBJ{};
        devobj.dwSize = sizeof devobj;
        devobj.hPrinter = hPrinter;
        devobj.pPublicDM = &publicDm;
        devobj.pOEMDM = dm.oemPart;
        DRVFN coreFns[] = {{static_cast<ULONG>(INDEX_DrvStartDoc), reinterpret_cast<PFN>(&CoreStartDoc)}};
        DRVENABLEDATA core{DDI_DRIVER_VERSION_NT5, 1, coreFns};
        PDEVOEM record = nullptr;
        ASSERT_EQ(S_OK, ps2->EnablePDEV(&devobj, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, &core, &record));
        devobj.pdevOEM = record;
        surface = SURFOBJ{};
        surface.dhpdev = reinterpret_cast<DHPDEV>(&devobj);
        std::u16string doc = document;
        ASSERT_TRUE(startDocHook(&surface, doc.data(), kJobId));
    }

    HRESULT Command(DWORD index) {
        helper.index = index;
        DWORD result = 0;
        const HRESULT hr = ps2->Command(&devobj, index, nullptr, 0, &result);
        helper.index = kNoIndex;
        return hr;
    }

    std::string root;
    HANDLE hPrinter = nullptr;
    HMODULE module = nullptr;
    PFN_DllGetClassObject getClassObject = nullptr;
    PFN_DllCanUnloadNow canUnloadNow = nullptr;
    PFN_DllDeleteBudFile deleteBudFile = nullptr;
    PFN_DrvStartDoc startDocHook = nullptr;

    CoreHelper helper;
    IPrintOemPS2* ps2 = nullptr;
    JobDevMode dm{};
    DEVMODEW& publicDm = dm.publicPart;
    DEVOBJ devobj{};
    SURFOBJ surface{};
};

}  // namespace plugintest
