#include <gtest/gtest.h>

#include <cstring>
#include <atomic>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "LastError.h"
#include "SimMachine.h"
#include "Spooler.h"

namespace {

namespace sp = host::spooler;

std::vector<BYTE> MakeDevMode(WORD extra) {
    std::vector<BYTE> bytes(sizeof(DEVMODEW) + extra, 0);
    DEVMODEW dm{};
    std::u16string name = u"Xyl Printer";
    std::memcpy(dm.dmDeviceName, name.c_str(), name.size() * 2);
    dm.dmSpecVersion = DM_SPECVERSION;
    dm.dmSize = sizeof(DEVMODEW);
    dm.dmDriverExtra = extra;
    dm.dmFields = DM_PAPERSIZE | DM_COPIES;
    dm.dmPaperSize = DMPAPER_A4;
    dm.dmCopies = 3;
    std::memcpy(bytes.data(), &dm, sizeof(dm));
    for (WORD i = 0; i < extra; ++i) bytes[sizeof(DEVMODEW) + i] = static_cast<BYTE>(i + 1);
    return bytes;
}

class SpoolerTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        sp::PrinterConfig p;
        p.name = u"Xyl Printer";
        p.shareName = u"XylShare";
        p.uncName = u"\\\\srv\\XylShare";
        p.portName = u"IP_10.0.0.5";
        p.driverName = u"Xyl PS Driver";
        p.devMode = MakeDevMode(12);
        p.attributes = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED;
        p.driver.dataFile = u"C:\\drivers\\XYL.PPD";
        p.driver.dependentFiles = {u"A.DLL", u"B.INI"};
        sp::AddPrinter(p);
        sp::PrinterConfig c;
        c.name = u"\\\\srv\\Queue";
        c.serverName = u"\\\\srv";
        c.portName = u"\\\\srv\\Queue";
        c.driverName = u"Xyl PS Driver";
        c.attributes = PRINTER_ATTRIBUTE_NETWORK;
        sp::AddPrinter(c);
        ASSERT_TRUE(OpenPrinterW(u"xyl printer", &m_h, nullptr));
    }
    void TearDown() override { host::ResetMachine(); }

    // Two-call read of a record; checks the first call's protocol.
    std::vector<BYTE> Read(const std::function<BOOL(BYTE*, DWORD, DWORD*)>& call) {
        DWORD needed = 0;
        SetLastError(0);
        EXPECT_FALSE(call(nullptr, 0, &needed));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
        EXPECT_GT(needed, 0u);
        std::vector<BYTE> buffer(needed);
        DWORD again = 0;
        EXPECT_FALSE(call(buffer.data(), needed - 1, &again));  // one byte short is still too small
        EXPECT_EQ(needed, again);
        EXPECT_TRUE(call(buffer.data(), needed, &again));
        return buffer;
    }

    static bool Inside(const std::vector<BYTE>& b, const void* p) {
        auto* q = static_cast<const BYTE*>(p);
        return q >= b.data() && q < b.data() + b.size();
    }

    HANDLE m_h = nullptr;
};

TEST_F(SpoolerTest, PrinterRecordsPointIntoTheCallersBuffer) {
    auto b2 = Read([&](BYTE* d, DWORD n, DWORD* need) { return GetPrinterW(m_h, 2, d, n, need); });
    auto* i2 = reinterpret_cast<PRINTER_INFO_2W*>(b2.data());
    EXPECT_EQ(nullptr, i2->pServerName);
    EXPECT_EQ(u"Xyl Printer", std::u16string(i2->pPrinterName));
    EXPECT_EQ(u"XylShare", std::u16string(i2->pShareName));
    EXPECT_EQ(u"IP_10.0.0.5", std::u16string(i2->pPortName));
    EXPECT_EQ(u"Xyl PS Driver", std::u16string(i2->pDriverName));
    EXPECT_EQ(static_cast<DWORD>(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED), i2->Attributes);
    for (const void* p : {static_cast<const void*>(i2->pPrinterName), static_cast<const void*>(i2->pShareName),
                          static_cast<const void*>(i2->pPortName), static_cast<const void*>(i2->pDevMode)})
        EXPECT_TRUE(Inside(b2, p));
    ASSERT_NE(nullptr, i2->pDevMode);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(i2->pDevMode) % 4);
    EXPECT_EQ(220, i2->pDevMode->dmSize);
    EXPECT_EQ(12, i2->pDevMode->dmDriverExtra);
    EXPECT_EQ(DMPAPER_A4, i2->pDevMode->dmPaperSize);
    EXPECT_TRUE(Inside(b2, reinterpret_cast<BYTE*>(i2->pDevMode) + 220 + 11));
    EXPECT_EQ(0, std::memcmp(i2->pDevMode, MakeDevMode(12).data(), 232));

    auto b4 = Read([&](BYTE* d, DWORD n, DWORD* need) { return GetPrinterW(m_h, 4, d, n, need); });
    auto* i4 = reinterpret_cast<PRINTER_INFO_4W*>(b4.data());
    EXPECT_EQ(nullptr, i4->pServerName);
    EXPECT_EQ(u"Xyl Printer", std::u16string(i4->pPrinterName));

    auto b5 = Read([&](BYTE* d, DWORD n, DWORD* need) { return GetPrinterW(m_h, 5, d, n, need); });
    auto* i5 = reinterpret_cast<PRINTER_INFO_5W*>(b5.data());
    EXPECT_EQ(u"IP_10.0.0.5", std::u16string(i5->pPortName));
    EXPECT_EQ(i2->Attributes, i5->Attributes);

    HANDLE c = nullptr;
    ASSERT_TRUE(OpenPrinterW(u"\\\\srv\\Queue", &c, nullptr));
    auto bc = Read([&](BYTE* d, DWORD n, DWORD* need) { return GetPrinterW(c, 4, d, n, need); });
    auto* ic = reinterpret_cast<PRINTER_INFO_4W*>(bc.data());
    ASSERT_NE(nullptr, ic->pServerName);
    EXPECT_EQ(u"\\\\srv", std::u16string(ic->pServerName));
    auto bcd = Read([&](BYTE* d, DWORD n, DWORD* need) { return GetPrinterW(c, 2, d, n, need); });
    EXPECT_EQ(nullptr, reinterpret_cast<PRINTER_INFO_2W*>(bcd.data())->pDevMode);

    DWORD needed = 0;
    EXPECT_FALSE(GetPrinterW(m_h, 3, nullptr, 0, &needed));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_LEVEL), GetLastError());
}

TEST_F(SpoolerTest, DriverJobPortAndFormRecords) {
    auto bd = Read([&](BYTE* d, DWORD n, DWORD* need) { return GetPrinterDriverW(m_h, nullptr, 6, d, n, need); });
    auto* di = reinterpret_cast<DRIVER_INFO_6W*>(bd.data());
    EXPECT_EQ(u"Xyl PS Driver", std::u16string(di->pName));
    EXPECT_EQ(u"C:\\drivers\\XYL.PPD", std::u16string(di->pDataFile));
    const char16_t deps[] = u"A.DLL\0B.INI\0";
    EXPECT_EQ(0, std::memcmp(di->pDependentFiles, deps, sizeof(deps)));

    SYSTEMTIME when{2024, 3, 0, 14, 9, 26, 53, 0};
    sp::JobConfig job;
    job.id = 17;
    job.machineName = u"\\\\CLIENT7";
    job.userName = u"anna";
    job.document = u"Report.pdf";
    job.totalPages = 12;
    job.submitted = when;
    ASSERT_TRUE(sp::AddJob(u"Xyl Printer", job));
    auto bj = Read([&](BYTE* d, DWORD n, DWORD* need) { return GetJobW(m_h, 17, 2, d, n, need); });
    auto* ji = reinterpret_cast<JOB_INFO_2W*>(bj.data());
    EXPECT_EQ(17u, ji->JobId);
    EXPECT_EQ(u"\\\\CLIENT7", std::u16string(ji->pMachineName));
    EXPECT_EQ(u"anna", std::u16string(ji->pUserName));
    EXPECT_EQ(u"Report.pdf", std::u16string(ji->pDocument));
    EXPECT_EQ(12u, ji->TotalPages);
    EXPECT_EQ(0, std::memcmp(&when, &ji->Submitted, sizeof(when)));
    EXPECT_TRUE(Inside(bj, ji->pDevMode));

    DWORD needed = 123;
    for (DWORD id : {0u, 18u}) {
        EXPECT_FALSE(GetJobW(m_h, id, 2, nullptr, 0, &needed));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    }

    sp::AddPort({u"IP_10.0.0.5", u"Standard TCP/IP Port", u"Standard TCP/IP Port", PORT_TYPE_WRITE | PORT_TYPE_NET_ATTACHED});
    sp::AddPort({u"LPT1:", u"Local Port", u"Local Port", PORT_TYPE_WRITE | PORT_TYPE_READ});
    DWORD count = 0;
    auto bp = Read([&](BYTE* d, DWORD n, DWORD* need) { return EnumPortsW(nullptr, 2, d, n, need, &count); });
    ASSERT_EQ(2u, count);
    auto* ports = reinterpret_cast<PORT_INFO_2W*>(bp.data());
    EXPECT_EQ(u"LPT1:", std::u16string(ports[1].pPortName));
    EXPECT_EQ(u"Standard TCP/IP Port", std::u16string(ports[0].pMonitorName));
    EXPECT_EQ(static_cast<DWORD>(PORT_TYPE_WRITE | PORT_TYPE_NET_ATTACHED), ports[0].fPortType);

    sp::AddForm({u"A4", FORM_BUILTIN, {210000, 297000}, {0, 0, 0, 0}});
    sp::AddForm({u"Tab", FORM_USER, {225000, 297000}, {5000, 5000, 220000, 292000}});
    auto bf = Read([&](BYTE* d, DWORD n, DWORD* need) { return EnumFormsW(m_h, 1, d, n, need, &count); });
    ASSERT_EQ(2u, count);
    auto* forms = reinterpret_cast<FORM_INFO_1W*>(bf.data());
    EXPECT_EQ(u"Tab", std::u16string(forms[1].pName));
    EXPECT_EQ(297000, forms[0].ImageableArea.bottom);  // whole form when no area is given
    EXPECT_EQ(5000, forms[1].ImageableArea.left);
}

TEST_F(SpoolerTest, JobsStandInTheOrderOfTheirNumbers) {
    auto jobOf = [&](DWORD id) {
        auto b = Read([&](BYTE* d, DWORD n, DWORD* need) { return GetJobW(m_h, id, 2, d, n, need); });
        const auto* j = reinterpret_cast<const JOB_INFO_2W*>(b.data());
        return std::make_pair(j->Position, std::u16string(j->pDocument));
    };
    auto jobCount = [&] {
        auto b = Read([&](BYTE* d, DWORD n, DWORD* need) { return GetPrinterW(m_h, 2, d, n, need); });
        return reinterpret_cast<const PRINTER_INFO_2W*>(b.data())->cJobs;
    };
    for (DWORD id : {30u, 10u, 20u}) {
        sp::JobConfig job;
        job.id = id;
        job.document = u"Doc" + std::u16string(1, static_cast<char16_t>(u'0' + id / 10));
        ASSERT_TRUE(sp::AddJob(u"Xyl Printer", job));
    }
    EXPECT_EQ(3u, jobCount());
    EXPECT_EQ(std::make_pair(DWORD{1}, std::u16string(u"Doc1")), jobOf(10));
    EXPECT_EQ(std::make_pair(DWORD{2}, std::u16string(u"Doc2")), jobOf(20));
    EXPECT_EQ(std::make_pair(DWORD{3}, std::u16string(u"Doc3")), jobOf(30));

    // A job added again under its number replaces the entry in its place.
    sp::JobConfig again;
    again.id = 20;
    again.document = u"Redone";
    ASSERT_TRUE(sp::AddJob(u"Xyl Printer", again));
    EXPECT_EQ(3u, jobCount());
    EXPECT_EQ(std::make_pair(DWORD{2}, std::u16string(u"Redone")), jobOf(20));

    ASSERT_TRUE(sp::RemoveJob(u"Xyl Printer", 10));
    EXPECT_FALSE(sp::RemoveJob(u"Xyl Printer", 10));
    EXPECT_EQ(2u, jobCount());
    EXPECT_EQ(DWORD{1}, jobOf(20).first);
    EXPECT_EQ(DWORD{2}, jobOf(30).first);
    DWORD needed = 0;
    EXPECT_FALSE(GetJobW(m_h, 10, 2, nullptr, 0, &needed));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}

TEST_F(SpoolerTest, PrinterDataReturnsItsErrorCode) {
    ASSERT_TRUE(sp::SetDword(u"Xyl Printer", u"", u"IsLoggingEnabled", 1));
    DWORD type = 0, needed = 0, value = 0;
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS),
              GetPrinterDataW(m_h, u"isloggingenabled", &type, reinterpret_cast<BYTE*>(&value), 4, &needed));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type);
    EXPECT_EQ(1u, value);
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND),
              GetPrinterDataW(m_h, u"IsLoggingEnabledRenderer", &type, reinterpret_cast<BYTE*>(&value), 4, &needed));

    // The network name is published under its own key, not the driver's.
    EXPECT_EQ(static_cast<DWORD>(ERROR_MORE_DATA),
              GetPrinterDataExW(m_h, u"DsSpooler", u"uNCName", &type, nullptr, 0, &needed));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    std::u16string unc(needed / 2, u'?');
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS),
              GetPrinterDataExW(m_h, u"dsspooler", u"UNCNAME", &type, reinterpret_cast<BYTE*>(&unc[0]), needed, &needed));
    EXPECT_EQ(std::u16string(u"\\\\srv\\XylShare\0", 15), unc);
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND),
              GetPrinterDataW(m_h, u"uNCName", &type, nullptr, 0, &needed));

    const char16_t text[] = u"C:\\Templates";
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS),
              SetPrinterDataW(m_h, u"TemplatePath", REG_SZ, reinterpret_cast<const BYTE*>(text), 24));
    std::vector<BYTE> stored;
    ASSERT_TRUE(sp::GetData(u"Xyl Printer", sp::kDriverDataKey, u"TemplatePath", &type, &stored));
    EXPECT_EQ(24u, stored.size());
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS),
              SetPrinterDataExW(m_h, u"Custom", u"Blob", REG_BINARY, reinterpret_cast<const BYTE*>("\x01\x02"), 2));
    EXPECT_EQ(static_cast<DWORD>(ERROR_MORE_DATA), GetPrinterDataExW(m_h, u"CUSTOM", u"blob", &type, nullptr, 0, &needed));
    EXPECT_EQ(2u, needed);
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), DeletePrinterDataW(m_h, u"TemplatePath"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), DeletePrinterDataW(m_h, u"TemplatePath"));
}

TEST_F(SpoolerTest, ClosedOrUnknownHandlesFailEveryCall) {
    HANDLE other = nullptr;
    ASSERT_TRUE(OpenPrinterW(u"Xyl Printer", &other, nullptr));
    EXPECT_NE(m_h, other);
    EXPECT_EQ(2, sp::OpenHandleCount());
    ASSERT_TRUE(ClosePrinter(other));
    EXPECT_FALSE(ClosePrinter(other));
    EXPECT_EQ(1, sp::OpenHandleCount());
    HANDLE bogus = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(0x7777));

    for (HANDLE h : {other, bogus, static_cast<HANDLE>(nullptr)}) {
        DWORD needed = 0, count = 0, type = 0;
        SetLastError(0);
        EXPECT_FALSE(GetPrinterW(h, 2, nullptr, 0, &needed));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
        EXPECT_FALSE(GetPrinterDriverW(h, nullptr, 6, nullptr, 0, &needed));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
        EXPECT_FALSE(GetJobW(h, 1, 2, nullptr, 0, &needed));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
        EXPECT_FALSE(EnumFormsW(h, 1, nullptr, 0, &needed, &count));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetPrinterDataW(h, u"x", &type, nullptr, 0, &needed));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE),
                  GetPrinterDataExW(h, u"DsSpooler", u"uNCName", &type, nullptr, 0, &needed));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), SetPrinterDataW(h, u"x", REG_DWORD, nullptr, 0));
    }
    HANDLE none = nullptr;
    EXPECT_FALSE(OpenPrinterW(u"Nobody", &none, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME), GetLastError());
}

TEST_F(SpoolerTest, ForcedFailuresAndCounters) {
    // A size query answering 0, once.
    sp::ForceNeededSizeZero("GetPrinterW");
    DWORD needed = 99;
    EXPECT_FALSE(GetPrinterW(m_h, 2, nullptr, 0, &needed));
    EXPECT_EQ(0u, needed);
    EXPECT_FALSE(GetPrinterW(m_h, 2, nullptr, 0, &needed));
    EXPECT_GT(needed, 0u);

    DWORD type = 0;
    sp::ForceNeededSizeZero("GetPrinterDataExW");
    EXPECT_EQ(static_cast<DWORD>(ERROR_MORE_DATA),
              GetPrinterDataExW(m_h, u"DsSpooler", u"uNCName", &type, nullptr, 0, &needed));
    EXPECT_EQ(0u, needed);

    // A read failure after the size query.
    host::FailCall("GetPrinterDriverW", ERROR_NOT_ENOUGH_MEMORY, 1, 1);
    EXPECT_FALSE(GetPrinterDriverW(m_h, nullptr, 6, nullptr, 0, &needed));
    std::vector<BYTE> buffer(needed);
    EXPECT_FALSE(GetPrinterDriverW(m_h, nullptr, 6, buffer.data(), needed, &needed));
    EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY), GetLastError());
    EXPECT_TRUE(GetPrinterDriverW(m_h, nullptr, 6, buffer.data(), needed, &needed));

    host::FailCall("GetPrinterDataW", ERROR_ACCESS_DENIED);
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetPrinterDataW(m_h, u"x", &type, nullptr, 0, &needed));

    EXPECT_EQ(3, host::CallCount("GetPrinterDriverW"));
    EXPECT_EQ(2, host::CallCount("GetPrinterW"));

    host::ResetMachine();
    EXPECT_FALSE(sp::HasPrinter(u"Xyl Printer"));
    EXPECT_EQ(0, sp::OpenHandleCount());
}

TEST_F(SpoolerTest, CountersAddUpEveryThreadsCallsAndResetClearsThem) {
    DWORD needed = 0;
    std::thread ended([&] {
        for (int i = 0; i < 3; ++i) GetPrinterW(m_h, 4, nullptr, 0, &needed);
    });
    ended.join();
    std::atomic<bool> counted{false}, release{false};
    std::thread running([&] {
        DWORD n = 0;
        GetPrinterW(m_h, 4, nullptr, 0, &n);
        counted = true;
        while (!release) std::this_thread::yield();
        GetPrinterW(m_h, 4, nullptr, 0, &n);
    });
    while (!counted) std::this_thread::yield();
    GetPrinterW(m_h, 4, nullptr, 0, &needed);
    EXPECT_EQ(5, host::CallCount("GetPrinterW"));
    EXPECT_EQ(5, host::CallCounts()["GetPrinterW"]);

    host::ResetCallCounts();
    EXPECT_EQ(0, host::CallCount("GetPrinterW"));
    release = true;
    running.join();
    EXPECT_EQ(1, host::CallCount("GetPrinterW"));

    // A failure forced on one thread takes on another.
    host::FailCall("GetPrinterW", ERROR_ACCESS_DENIED);
    DWORD error = 0;
    std::thread other([&] {
        DWORD n = 0;
        if (!GetPrinterW(m_h, 4, nullptr, 0, &n)) error = GetLastError();
    });
    other.join();
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), error);
}

TEST_F(SpoolerTest, RecordsReadWhilePrinterChangesShowOneStateWhole) {
    const std::vector<BYTE> first = MakeDevMode(12), second = MakeDevMode(4000);
    std::atomic<bool> stop{false};
    std::thread changer([&] {
        for (int i = 0; !stop; ++i) {
            sp::SetPrinterDevMode(u"Xyl Printer", i % 2 ? second : first);
            sp::SetPrinterAttributes(u"Xyl Printer", i % 2 ? PRINTER_ATTRIBUTE_SHARED : PRINTER_ATTRIBUTE_LOCAL);
        }
    });
    std::vector<std::thread> readers;
    std::atomic<int> torn{0};
    for (int r = 0; r < 4; ++r)
        readers.emplace_back([&] {
            HANDLE h = nullptr;
            if (!OpenPrinterW(u"Xyl Printer", &h, nullptr)) { ++torn; return; }
            for (int i = 0; i < 300; ++i) {
                std::vector<BYTE> buffer(sizeof(PRINTER_INFO_2W) + 9000);
                DWORD needed = 0;
                if (!GetPrinterW(h, 2, buffer.data(), static_cast<DWORD>(buffer.size()), &needed)) { ++torn; continue; }
                const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
                const auto* dm = reinterpret_cast<const BYTE*>(info->pDevMode);
                const size_t size = sizeof(DEVMODEW) + info->pDevMode->dmDriverExtra;
                const std::vector<BYTE>& expected = size == first.size() ? first : second;
                if (size != expected.size() || std::memcmp(dm, expected.data(), size) != 0) ++torn;
            }
            ClosePrinter(h);
        });
    for (std::thread& t : readers) t.join();
    stop = true;
    changer.join();
    EXPECT_EQ(0, torn.load());
}

}  // namespace
