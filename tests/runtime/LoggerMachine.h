// A simulated machine for logger tests: a fresh file root, a frozen clock,
// this library installed under a chosen file name in a chosen process, and a
// printer whose data switches file logging.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Clock.h"
#include "DebugInfo.h"
#include "Files.h"
#include "Module.h"
#include "ModuleHandle.h"
#include "PrintExecution.h"
#include "SimMachine.h"
#include "Spooler.h"

namespace loggertest {

// 2013-03-02 10:00:00 UTC (local time: the machine's offset is 0).
inline constexpr time_t kMorning = 1362218400;
inline constexpr const char16_t* kPrinter = u"Xyl Finisher";

inline time_t At(int year, int month, int day, int hour, int minute, int second) {
    tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return timegm(&t);
}

class LoggerMachine : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        m_root = host::files::UseFreshRoot();
        host::clock::SetManualTime(kMorning, 0);
        host::clock::SetProcessMilliseconds(0);
        host::module::SetPrintExecutionData(host::module::PrintExecutionMode::Absent);
        Install(u"C:\\drivers\\M310SUUS.DLL", u"C:\\Program Files\\Office\\app.exe");
        host::spooler::PrinterConfig printer;
        printer.name = kPrinter;
        host::spooler::AddPrinter(printer);
    }

    void TearDown() override {
        m_logger.reset();
        SetThisModuleHandle(nullptr);
        host::clock::UseRealTime();
        RemoveRoot();
    }
    void RemoveRoot();

    // This library's own path and the process's image path.
    void Install(const std::u16string& dllPath, const std::u16string& processPath) {
        host::module::SetProcessImagePath(processPath);
        SetThisModuleHandle(host::module::RegisterModule(dllPath));
    }

    void SetLoggingSwitch(DWORD value) {
        host::spooler::SetDword(kPrinter, u"", u"IsLoggingEnabled", value);
    }

    // A logger as the library has it after start-up: context known and,
    // through the printer, the switches read.
    CDebugInfo& StartLogger(bool readSwitches = true) {
        m_logger = std::make_unique<CDebugInfo>();
        m_logger->InitContext();
        m_logger->InitPrintExecutionContext();
        if (readSwitches) {
            HANDLE printer = nullptr;
            EXPECT_TRUE(OpenPrinterW(kPrinter, &printer, nullptr));
            m_logger->ReadLoggingSwitches(printer);
            ClosePrinter(printer);
        }
        return *m_logger;
    }

    // Destroys the logger (the writer thread ends and closes its file).
    void StopLogger() { m_logger.reset(); }

    // The log files of the run, by Windows path, in name order.
    std::vector<std::u16string> LogFiles() const;
    // Deletes them, so that the next logger of the same second starts a new file.
    void ResetLogFiles() const {
        for (const auto& file : LogFiles()) DeleteFileW(file.c_str());
    }
    static std::string ReadFile(const std::u16string& windowsPath) {
        std::string bytes;
        host::files::ReadWholeFile(windowsPath, bytes);
        return bytes;
    }
    // The lines of a log file (split at CR LF; a bare LF fails the test).
    static std::vector<std::string> SplitCrLf(const std::string& bytes);

    std::string m_root;
    std::unique_ptr<CDebugInfo> m_logger;
};

}  // namespace loggertest
