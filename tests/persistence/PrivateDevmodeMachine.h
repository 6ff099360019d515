// The private DEVMODE tests that need a printer and a process: a printer
// with printer data, made the thread's current printer, and a logger that
// knows where the library runs.
#pragma once

#include <memory>

#include "DebugInfo.h"
#include "Module.h"
#include "ModuleHandle.h"
#include "PrintExecution.h"
#include "PrivateDevmodeTestSupport.h"
#include "Spooler.h"

namespace dmtest {

inline constexpr const char16_t* kPrinter = u"Xyl Finisher";
inline constexpr const char16_t* kUiDll = u"C:\\drivers\\M310SUUS.DLL";
inline constexpr const char16_t* kRendererDll = u"C:\\drivers\\M310SRUS.DLL";
inline constexpr const char16_t* kApplication = u"C:\\Program Files\\Office\\app.exe";
inline constexpr const char16_t* kSpooler = u"C:\\Windows\\System32\\spoolsv.exe";

class PrivateDevmodeMachine : public PrivateDevmodeTest {
protected:
    void SetUp() override {
        PrivateDevmodeTest::SetUp();
        host::module::SetPrintExecutionData(host::module::PrintExecutionMode::Absent);
        Install(kUiDll, kApplication);
    }
    void TearDown() override {
        StopLogger();
        if (m_hPrinter) {
            GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
            ClosePrinter(m_hPrinter);
            m_hPrinter = nullptr;
        }
        SetThisModuleHandle(nullptr);
        PrivateDevmodeTest::TearDown();
    }

    static void Install(const std::u16string& dllPath, const std::u16string& processPath) {
        host::module::SetProcessImagePath(processPath);
        SetThisModuleHandle(host::module::RegisterModule(dllPath));
    }

    // The process's logger, with its context taken from the installation.
    void StartLogger() {
        m_logger = std::make_unique<CDebugInfo>();
        m_logger->InitContext();
        m_logger->InitPrintExecutionContext();
    }
    void StopLogger() { m_logger.reset(); }

    // A printer made the thread's current one; the store is made afresh for it.
    void UsePrinter(host::spooler::PrinterConfig printer) {
        if (printer.name.empty()) printer.name = kPrinter;
        host::spooler::AddPrinter(printer);
        ASSERT_TRUE(OpenPrinterW(printer.name.c_str(), &m_hPrinter, nullptr));
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_hPrinter, FALSE);
        DataStorage::ReleaseInstance();
    }

    HANDLE m_hPrinter = nullptr;
    std::unique_ptr<CDebugInfo> m_logger;
};

}  // namespace dmtest
