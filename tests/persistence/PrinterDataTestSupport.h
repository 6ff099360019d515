// Shared pieces of the printer-data tests: a printer of the simulated
// machine that is the test thread's current printer, a fresh store on the
// test thread (without the printer-data importer unless a test registers
// it), access to the printer's data, and a complete set of printer-data
// values whose every value differs from its setting's default.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "Registry.h"
#include "SimMachine.h"
#include "Spooler.h"
#include "TextEncoding.h"
#include "ThreadGlobals.h"
#include "ThreadPersistenceMembers.h"

namespace printerdata {

inline constexpr const char16_t* kPrinter = u"Xyl Office Printer";

// The complete set's values.
inline constexpr uint32_t kAccounting = 1;
inline constexpr uint32_t kAsInDocument = 1;
inline constexpr uint32_t kMailbox = 1;
inline constexpr uint32_t kJobVault = 2;
inline constexpr uint32_t kPageProgrammer = 0;
inline constexpr uint32_t kMediaSizePolicy = 2;
inline constexpr uint32_t kSnmpEnabled = 0;  // the default is 1
inline constexpr const char16_t* kHostName = u"printer-7.example";
inline constexpr const char16_t* kCommunity = u"s3cret-community";
inline constexpr uint32_t kDeterminedBy = 0;
inline constexpr uint32_t kPathEnabled = 1;
inline constexpr const char16_t* kPath = u"C:\\Settings\\Xyl";
inline constexpr const char16_t* kTemplatePath = u"C:\\Templates\\Xyl";
inline constexpr uint32_t kAutoDetect = 0;
inline constexpr const char16_t* kAutoConfiguration = u"StackerM2$Folder";
inline constexpr const char16_t* kFinisher = u"Finisher$Stapler";
inline constexpr const char16_t* kEngine = u"EngineA";
inline constexpr const char16_t* kPaper = u"Fach\u00e4$HCS7";  // not ASCII: kept as UTF-8

inline std::u16string Num(uint32_t n) {
    std::u16string out;
    const std::string digits = std::to_string(n);
    out.assign(digits.begin(), digits.end());
    return out;
}

inline DataStorage& Store() { return *DataStorage::GetInstance(0); }

template <class T>
T Current() {
    T value;
    Store().GetData(T::kItemId, value);
    return value;
}

template <class T>
T Default() {
    T value;
    Store().GetDefault(T::kItemId, value);
    return value;
}

template <class T>
void SetCurrent(const T& value) {
    Store().SetData(CHANGEMODE_RENDERSTATE, T::kItemId, value);
}

inline void PutDword(const char16_t* name, uint32_t value) {
    host::spooler::SetDword(kPrinter, u"", name, value);
}
inline void PutText(const char16_t* name, const std::u16string& text) {
    host::spooler::SetString(kPrinter, u"", name, text);
}
inline void PutRaw(const char16_t* name, DWORD type, const std::vector<BYTE>& bytes) {
    host::spooler::SetData(kPrinter, u"", name, type, bytes);
}
inline void Remove(const char16_t* name) { host::spooler::RemoveData(kPrinter, u"", name); }

// What the printer holds under `name`: false when nothing.
inline bool Stored(const char16_t* name, DWORD& type, std::vector<BYTE>& bytes) {
    return host::spooler::GetData(kPrinter, u"", name, &type, &bytes);
}

inline std::vector<BYTE> DwordBytes(uint32_t v) {
    return {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 24)};
}
// UTF-16LE units, with the terminating NUL when asked.
inline std::vector<BYTE> TextBytes(const std::u16string& text, bool withNul) {
    std::vector<BYTE> out;
    for (char16_t c : text) {
        out.push_back(static_cast<BYTE>(c));
        out.push_back(static_cast<BYTE>(c >> 8));
    }
    if (withNul) out.insert(out.end(), {0, 0});
    return out;
}

inline void WriteCompleteSet() {
    PutDword(u"EnableAccounting", kAccounting);
    PutDword(u"EnableAsInDocument", kAsInDocument);
    PutDword(u"EnableMailbox", kMailbox);
    PutDword(u"EnableJobVault", kJobVault);
    PutDword(u"EnablePageProgrammer", kPageProgrammer);
    PutDword(u"MediaSizePolicy", kMediaSizePolicy);
    PutDword(u"SNMPEnabled", kSnmpEnabled);
    PutText(u"SNMPHostName", kHostName);
    PutText(u"SNMPCommunity", kCommunity);
    PutDword(u"SNMPHostNameDeterminedBy", kDeterminedBy);
    PutDword(u"PathEnabled", kPathEnabled);
    PutText(u"Path", kPath);
    PutText(u"TemplatePath", kTemplatePath);
    PutDword(u"AutoDetect", kAutoDetect);
    PutText(u"AutoDetectedConfiguration", kAutoConfiguration);
    PutText(u"FinisherConfiguration", kFinisher);
    PutText(u"EngineConfiguration", kEngine);
    PutText(u"PaperConfiguration", kPaper);
}

class PrinterDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        RegisterThreadPersistenceMembers();
        SetPrinterDataImporter(nullptr);
        DataStorage::ReleaseInstance();
        AddPrinter();
        ASSERT_TRUE(OpenPrinterW(kPrinter, &m_hPrinter, nullptr));
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_hPrinter, FALSE);
    }
    void TearDown() override {
        DataStorage::ReleaseInstance();
        SetPrinterDataImporter(nullptr);
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
        ClosePrinter(m_hPrinter);
        host::ResetMachine();
    }

    // The printer again, without any printer data (open handles stay valid).
    static void AddPrinter() {
        host::spooler::PrinterConfig printer;
        printer.name = kPrinter;
        printer.portName = u"IP_10.0.0.7";
        printer.driverName = u"Xyl Office PS";
        host::spooler::AddPrinter(printer);
    }

    // A store at its defaults, made without the printer-data import.
    static void FreshStore() {
        SetPrinterDataImporter(nullptr);
        DataStorage::ReleaseInstance();
        (void)Store();
    }

    static CRegistry& Registry() { return GetThreadGlobals()->Registry(); }

    HANDLE m_hPrinter = nullptr;
};

}  // namespace printerdata
