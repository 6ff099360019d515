// The plug-in's classes on the test's thread: a printer made current, a
// fresh store, injectors of the tests' own that record what they are asked
// and write marker text, and the core's side of Command (a helper that
// records every spool write and a device object with the job's DEVMODE).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllValueTypes.h"
#include "CodePages.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "DebugInfo.h"
#include "DriverKit.h"
#include "Files.h"
#include "InsertPDLBase.h"
#include "JobDevMode.h"
#include "LogCapture.h"
#include "Module.h"
#include "ModuleHandle.h"
#include "OemPdev.h"
#include "OutputFile.h"
#include "PrintExecution.h"
#include "PrinterDriverThreadSpecs.h"
#include "PublicDevmodeExchange.h"
#include "SimMachine.h"
#include "Spooler.h"
#include "ThreadGlobals.h"
#include "ThreadPersistenceMembers.h"
#include "XylPS.h"

namespace pluginunit {

inline const std::u16string kPrinter = u"Xyl Finisher";
constexpr DWORD kJobId = 12;

inline std::string Utf8(const std::u16string& s) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// What the tests' injectors do; reset by every fixture.
struct InjectorScript {
    struct Call {
        std::string name;
        DWORD index;
        int page;
    };
    // The text an injector writes at an index (empty: nothing).
    std::function<std::u16string(const std::string& name, DWORD index, int page)> text;
    DWORD throwAt = 0;  // the first injector throws at this index (0: never)
    std::vector<Call> calls;
};
inline InjectorScript g_script;

class ScriptedInjector : public CInsertPDLBase {
public:
    explicit ScriptedInjector(std::string name) : m_name(std::move(name)) {}
    BOOL InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) override {
        CInsertPDLBase::InjectPostscript(dwIndex, pFile, iPageNr);
        g_script.calls.push_back({m_name, dwIndex, iPageNr});
        if (m_name == "first" && g_script.throwAt != 0 && dwIndex == g_script.throwAt)
            throw std::runtime_error("injector failure");
        if (g_script.text) {
            const std::u16string t = g_script.text(m_name, dwIndex, iPageNr);
            if (!t.empty()) pFile->Write(CString(t));
        }
        return TRUE;
    }

private:
    std::string m_name;
};

inline std::vector<IInsertPDL*> MakeScriptedInjectors() {
    return {new ScriptedInjector("first"), new ScriptedInjector("second")};
}

class CoreHelper : public IPrintOemDriverPS {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IPrintOemDriverPS)) {
            *ppv = static_cast<IPrintOemDriverPS*>(this);
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT DrvWriteSpoolBuf(PDEVOBJ, PVOID pBuffer, DWORD cbSize, DWORD* pdwResult) override {
        writes.emplace_back(static_cast<const char*>(pBuffer), cbSize);
        if (pdwResult) *pdwResult = cbSize;
        return S_OK;
    }
    std::vector<std::string> writes;
};

inline int g_coreStartDocCalls = 0;
inline BOOL g_coreStartDocResult = TRUE;
inline BOOL CoreStartDoc(SURFOBJ*, LPWSTR, DWORD) {
    ++g_coreStartDocCalls;
    return g_coreStartDocResult;
}

class PluginUnit : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        m_root = host::files::UseFreshRoot();
        host::module::SetPrintExecutionData(host::module::PrintExecutionMode::Absent);
        RegisterThreadPersistenceMembers();
        ClearHooks();
        g_script = InjectorScript();
        g_coreStartDocCalls = 0;
        g_coreStartDocResult = TRUE;
        SetInjectorFactory(&MakeScriptedInjectors);
        GetThreadSpec()->DeleteInjectors();
        GetThreadSpec()->m_bCanUnload = TRUE;

        host::spooler::PrinterConfig printer;
        printer.name = kPrinter;
        printer.portName = u"LPT1:";
        printer.driverName = u"Xyl M310 PS";
        host::spooler::AddPrinter(printer);
        host::spooler::JobConfig job;
        job.id = kJobId;
        job.machineName = u"\\\\PC-17";
        job.userName = u"bob";
        host::spooler::AddJob(kPrinter, job);
        ASSERT_TRUE(OpenPrinterW(kPrinter.c_str(), &m_hPrinter, nullptr));
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_hPrinter, FALSE);
        GetThreadGlobals()->m_SpoolerInfo.SetJobId(0);
        GetThreadGlobals()->m_SpoolerInfo.ResetPageNr();
        DataStorage::ReleaseInstance();

        m_dm.Reset();  // a private part of zeros, refused: the store takes its defaults
        m_publicDm.dmPaperLength = 2970;
        m_publicDm.dmPaperWidth = 2100;
        m_publicDm.dmDefaultSource = 7;
        m_devobj = DEVOBJ{};
        m_devobj.dwSize = sizeof m_devobj;
        m_devobj.hPrinter = m_hPrinter;
        m_devobj.pPublicDM = &m_publicDm;
        m_devobj.pOEMDM = m_dm.oemPart;
    }
    void TearDown() override {
        if (m_object) {
            if (m_devobj.pdevOEM) m_object->DisablePDEV(&m_devobj);
            m_object->Release();
            m_object = nullptr;
        }
        m_logger.reset();
        SetThisModuleHandle(nullptr);
        SetInjectorFactory(nullptr);
        GetThreadSpec()->DeleteInjectors();
        GetThreadSpec()->m_bCanUnload = TRUE;
        DataStorage::ReleaseInstance();
        ClearHooks();
        GetThreadGlobals()->m_SpoolerInfo.SetJobId(0);
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
        if (m_hPrinter) ClosePrinter(m_hPrinter);
        m_hPrinter = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    static void ClearHooks() {
        SetDataModelFactory(nullptr);
        SetPrinterDataImporter(nullptr);
        SetDefaultConfigurationHook(nullptr);
        SetStoreConstraintHandler(nullptr);
        SetPublicDevmodeExchange(nullptr, nullptr);
    }

    // A logger that knows where the library runs: the spooler process or an
    // application.
    void RunIn(const char16_t* processPath) {
        host::module::SetProcessImagePath(processPath);
        SetThisModuleHandle(host::module::RegisterModule(u"C:\\drivers\\M310SUUS.DLL"));
        m_logger = std::make_unique<CDebugInfo>();
        m_logger->InitContext();
        m_logger->InitPrintExecutionContext();
    }

    // A plug-in object with the core's helper and one enabled device.
    void Enable(bool publish = true) {
        m_object = new IXylPS();
        if (publish) {
            ASSERT_EQ(S_OK, m_object->PublishDriverInterface(&m_helper));
        }
        DRVFN core[] = {{static_cast<ULONG>(INDEX_DrvStartDoc), reinterpret_cast<PFN>(&CoreStartDoc)}};
        DRVENABLEDATA ded{DDI_DRIVER_VERSION_NT5, 1, core};
        PDEVOEM record = nullptr;
        ASSERT_EQ(S_OK, m_object->EnablePDEV(&m_devobj, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, &ded, &record));
        m_devobj.pdevOEM = record;
        m_surface = SURFOBJ{};
        m_surface.dhpdev = reinterpret_cast<DHPDEV>(&m_devobj);
    }
    OEMPDEV& Record() { return *static_cast<OEMPDEV*>(m_devobj.pdevOEM); }
    BOOL StartDoc(const std::u16string& name, DWORD jobId = kJobId) {
        std::u16string copy = name;
        return OEMStartDoc(&m_surface, copy.data(), jobId);
    }
    HRESULT Command(DWORD index) {
        DWORD result = 0;
        return m_object->Command(&m_devobj, index, nullptr, 0, &result);
    }
    // What one Command call wrote ("" when it wrote nothing; one write at most).
    std::string Written(DWORD index) {
        const size_t before = m_helper.writes.size();
        EXPECT_EQ(S_OK, Command(index)) << index;
        EXPECT_LE(m_helper.writes.size(), before + 1) << index;
        return m_helper.writes.size() > before ? m_helper.writes.back() : std::string();
    }

    static DataStorage& Store() { return *DataStorage::GetInstance(0); }
    template <class T>
    static std::unique_ptr<T> Current() {
        auto v = std::make_unique<T>();
        Store().GetData(T::kItemId, *v);
        return v;
    }

    std::string m_root;
    HANDLE m_hPrinter = nullptr;
    std::unique_ptr<CDebugInfo> m_logger;
    CoreHelper m_helper;
    IXylPS* m_object = nullptr;
    JobDevMode m_dm{};
    DEVMODEW& m_publicDm = m_dm.publicPart;
    DEVOBJ m_devobj{};
    SURFOBJ m_surface{};
};

}  // namespace pluginunit
