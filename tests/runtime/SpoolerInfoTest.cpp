#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DevMode.h"
#include "LogCapture.h"
#include "MeasurementSystem.h"
#include "Module.h"
#include "SimMachine.h"
#include "Spooler.h"
#include "SpoolerInfo.h"
#include "SystemInfo.h"

namespace {

namespace sp = host::spooler;

const char16_t kPrinter[] = u"Xyl Printer";
const char16_t kOther[] = u"Xyl Finisher";

DWORD Num(HANDLE h) { return static_cast<DWORD>(reinterpret_cast<uintptr_t>(h)); }

std::vector<BYTE> DevModeBytes(WORD extra) {
    std::vector<BYTE> bytes(sizeof(DEVMODEW) + extra, 0);
    DEVMODEW dm{};
    dm.dmSize = sizeof(DEVMODEW);
    dm.dmDriverExtra = extra;
    dm.dmPaperSize = DMPAPER_A4;
    std::memcpy(bytes.data(), &dm, sizeof(dm));
    for (WORD i = 0; i < extra; ++i) bytes[sizeof(DEVMODEW) + i] = static_cast<BYTE>(0xA0 + i);
    return bytes;
}

sp::PrinterConfig Printer(const char16_t* name, const char16_t* port) {
    sp::PrinterConfig p;
    p.name = name;
    p.portName = port;
    p.driverName = std::u16string(name) + u" Driver";
    p.driver.dataFile = u"C:\\drivers\\XYL" + std::u16string(port) + u".PPD";
    p.devMode = DevModeBytes(8);
    p.attributes = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_QUEUED;
    return p;
}

class SpoolerInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        sp::AddPrinter(Printer(kPrinter, u"IP_10.0.0.5"));
        sp::AddPrinter(Printer(kOther, u"IP_10.0.0.9"));
        sp::JobConfig job;
        job.id = 42;
        job.machineName = u"\\\\CLIENT7";
        job.userName = u"anna";
        job.document = u"Quarterly report";
        job.parameters = u"x=1";
        job.totalPages = 17;
        job.submitted = SYSTEMTIME{2024, 5, 0, 21, 8, 30, 15, 0};
        sp::AddJob(kPrinter, job);
        ASSERT_TRUE(OpenPrinterW(kPrinter, &m_h, nullptr));
        m_info.SetPrinterHandle(m_h, FALSE);
        host::ResetCallCounts();
        m_log.Clear();
    }
    void TearDown() override { host::ResetMachine(); }

    // The message of the only WARN line, or a note that there was none or several.
    std::vector<std::u16string> Warnings() const {
        std::vector<std::u16string> found;
        for (const auto& e : m_log.Entries())
            if (e.level == LOG_WARN) found.push_back(e.label.Str() + u" | " + e.message.Str());
        return found;
    }
    std::u16string OnlyWarning() const {
        std::u16string found = u"<none>";
        int n = 0;
        for (const auto& e : m_log.Entries())
            if (e.level == LOG_WARN) { found = e.label.Str() + u" | " + e.message.Str(); ++n; }
        return n > 1 ? u"<several>" : found;
    }

    HANDLE m_h = nullptr;
    CSpoolerInfo m_info;
    LogCapture m_log;
};

TEST_F(SpoolerInfoTest, HandleRuleReturnsThePreviousOrTheNewHandle) {
    CSpoolerInfo fresh;
    HANDLE h1 = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(0x1111));
    HANDLE h2 = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(0x2222));
    EXPECT_EQ(h1, fresh.SetPrinterHandle(h1, FALSE));
    EXPECT_EQ(h1, fresh.SetPrinterHandle(h2, FALSE));
    EXPECT_EQ(h2, fresh.SetPrinterHandle(h1, TRUE));
    EXPECT_EQ(h1, fresh.GetPrinterHandle());
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::SetPrinterHandle", u"hPrinter='2222'"));

    fresh.ResetPageNr();
    fresh.IncrementPageNr();
    fresh.IncrementPageNr();
    EXPECT_EQ(2, fresh.GetPageNr());
    fresh.ResetPageNr();
    EXPECT_EQ(0, fresh.GetPageNr());
}

TEST_F(SpoolerInfoTest, QueriesAnswerFromTheMachineAndCacheTheRecords) {
    CString text;
    DWORD number = 0;
    BOOL flag = TRUE;
    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_PORTNAME, text));
    EXPECT_EQ(CString(u"IP_10.0.0.5"), text);
    EXPECT_EQ(2, host::CallCount("GetPrinterW"));
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::RetrievePrinterInfo2", u"m_PrinterInfo2.strPortName=IP_10.0.0.5"));
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::RetrievePrinterInfo2", u"bRetValue=1"));

    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_DRIVERNAME, text));
    EXPECT_EQ(CString(u"Xyl Printer Driver"), text);
    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_PRINTERNAME, text));
    EXPECT_EQ(CString(kPrinter), text);
    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_ATTRIBUTES, number));
    EXPECT_EQ(static_cast<DWORD>(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_QUEUED), number);
    EXPECT_EQ(2, host::CallCount("GetPrinterW"));  // answered from the cache

    ASSERT_TRUE(m_info.GetPrinterInfo4(PRINTERINFO_SERVERNAME, flag));
    EXPECT_FALSE(flag);
    ASSERT_TRUE(m_info.GetPrinterInfo4(PRINTERINFO_ATTRIBUTES, number));
    ASSERT_TRUE(m_info.GetPrinterInfo5(PRINTERINFO_ATTRIBUTES, number));
    ASSERT_TRUE(m_info.GetPrinterInfo5(PRINTERINFO_ATTRIBUTES, number));
    EXPECT_EQ(6, host::CallCount("GetPrinterW"));

    // A flush makes every record be read again; what the machine says now wins.
    sp::SetPrinterAttributes(kPrinter, PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED);
    m_info.FlushPrinterInfo();
    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_ATTRIBUTES, number));
    EXPECT_EQ(static_cast<DWORD>(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED), number);
    ASSERT_TRUE(m_info.GetPrinterInfo5(PRINTERINFO_ATTRIBUTES, number));
    EXPECT_EQ(10, host::CallCount("GetPrinterW"));

    ASSERT_TRUE(m_info.GetDriverInfo(DRIVERINFO_DATAFILE, text));
    EXPECT_EQ(CString(u"C:\\drivers\\XYLIP_10.0.0.5.PPD"), text);
    ASSERT_TRUE(m_info.GetDriverInfo(DRIVERINFO_PRODUCTNAME, text));
    EXPECT_EQ(CString(u"Xyl Printer Driver"), text);
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::GetDriverInfo", u"Requested field 'pName (productname)', value='Xyl Printer Driver'"));
    EXPECT_EQ(4, host::CallCount("GetPrinterDriverW"));  // driver records are not cached
}

// Every way a query can fail: the spooler's size query answering 0, the read
// failing, and a selector the form does not answer. Each gives FALSE, a
// cleared value, exactly one WARN line, and a later query tries again.
TEST_F(SpoolerInfoTest, FailuresGiveTheirWarningAndAreRetried) {
    enum Force { NeededZero, ReadFails, BadSelector };
    struct Case {
        const char* name;
        const char* call;
        Force force;
        std::function<BOOL(CSpoolerInfo&, bool& cleared)> query;
        const char16_t* warning;  // "label | message"; %d is the printer handle
    };
    auto text = [](int field, bool (*ask)(CSpoolerInfo&, int, CString&)) {
        return [field, ask](CSpoolerInfo& s, bool& cleared) {
            CString v(u"stale");
            BOOL r = ask(s, field, v);
            cleared = v.IsEmpty();
            return r;
        };
    };
    auto info2Text = [](CSpoolerInfo& s, int f, CString& v) -> bool { return s.GetPrinterInfo2(f, v); };
    auto driverText = [](CSpoolerInfo& s, int f, CString& v) -> bool { return s.GetDriverInfo(f, v); };
    auto jobText = [](CSpoolerInfo& s, int f, CString& v) -> bool { return s.GetJobInfo(f, v); };
    auto info4Flag = [](int field) {
        return [field](CSpoolerInfo& s, bool& cleared) {
            BOOL v = 7;
            BOOL r = s.GetPrinterInfo4(field, v);
            cleared = v == 0;
            return r;
        };
    };
    auto info5Number = [](int field) {
        return [field](CSpoolerInfo& s, bool& cleared) {
            DWORD v = 7;
            BOOL r = s.GetPrinterInfo5(field, v);
            cleared = v == 0;
            return r;
        };
    };
    auto devMode = [](int field) {
        return [field](CSpoolerInfo& s, bool& cleared) {
            WORD size = 0;
            BOOL r = s.GetPrinterInfo2(field, size, nullptr);
            cleared = size == 0;
            return r;
        };
    };
    auto jobPages = [](int field) {
        return [field](CSpoolerInfo& s, bool& cleared) {
            int v = 7;
            BOOL r = s.GetJobInfo(field, v);
            cleared = v == 0;
            return r;
        };
    };
    auto jobTime = [](int field) {
        return [field](CSpoolerInfo& s, bool& cleared) {
            SYSTEMTIME v{1, 2, 3, 4, 5, 6, 7, 8};
            BOOL r = s.GetJobInfo(field, v);
            SYSTEMTIME zero{};
            cleared = std::memcmp(&v, &zero, sizeof(v)) == 0;
            return r;
        };
    };

    const std::vector<Case> cases = {
        {"info2 size", "GetPrinterW", NeededZero, text(PRINTERINFO_PORTNAME, info2Text),
         u"CSpoolerInfo::RetrievePrinterInfo2 | Failed retrieving the needed buffer size for PrinterInfo2! hPrinter: %d"},
        {"info2 read", "GetPrinterW", ReadFails, text(PRINTERINFO_PORTNAME, info2Text),
         u"CSpoolerInfo::RetrievePrinterInfo2 | Failed retrieving printer info hPrinter: %d"},
        {"info2 selector", "", BadSelector, text(PRINTERINFO_DEVMODE, info2Text),
         u"CSpoolerInfo::GetPrinterInfo2 | Unknown field requested for PrinterInfo (ePrinterInfoField=2)"},
        {"info4 size", "GetPrinterW", NeededZero, info4Flag(PRINTERINFO_SERVERNAME),
         u"CSpoolerInfo::RetrievePrinterInfo4 | Failed retrieving the needed buffer size for PrinterInfo4! hPrinter: %d"},
        {"info4 read", "GetPrinterW", ReadFails, info4Flag(PRINTERINFO_SERVERNAME),
         u"CSpoolerInfo::RetrievePrinterInfo4 | Failed retrieving printer info hPrinter: %d"},
        {"info4 selector", "", BadSelector, info4Flag(PRINTERINFO_ATTRIBUTES),
         u"CSpoolerInfo::GetPrinterInfo4 | Unknown field requested for PrinterInfo (ePrinterInfoField=5)"},
        {"info5 size", "GetPrinterW", NeededZero, info5Number(PRINTERINFO_ATTRIBUTES),
         u"CSpoolerInfo::RetrievePrinterInfo5 | Failed retrieving the needed buffer size for PrinterInfo5! hPrinter: %d"},
        {"info5 read", "GetPrinterW", ReadFails, info5Number(PRINTERINFO_ATTRIBUTES),
         u"CSpoolerInfo::RetrievePrinterInfo5 | Failed retrieving printer info hPrinter: %d"},
        {"info5 selector", "", BadSelector, info5Number(PRINTERINFO_SERVERNAME),
         u"CSpoolerInfo::GetPrinterInfo5 | Unknown field requested for PrinterInfo (ePrinterInfoField=4)"},
        {"devmode size", "GetPrinterW", NeededZero, devMode(PRINTERINFO_DEVMODE),
         u"CSpoolerInfo::GetPrinterInfo2 | Failed retrieving the needed buffer size for PrinterInfo2! hPrinter: %d"},
        {"devmode read", "GetPrinterW", ReadFails, devMode(PRINTERINFO_DEVMODE),
         u"CSpoolerInfo::GetPrinterInfo2 | Failed retrieving printer info hPrinter: %d"},
        {"devmode selector", "", BadSelector, devMode(PRINTERINFO_PORTNAME),
         u"CSpoolerInfo::GetPrinterInfo2 | Unknown field requested for PrinterInfo (ePrinterInfoField=0)"},
        {"driver size", "GetPrinterDriverW", NeededZero, text(DRIVERINFO_DATAFILE, driverText),
         u"CSpoolerInfo::GetDriverInfo | Failed retrieving the needed buffer size for DriverInfo6! hPrinter: %d"},
        {"driver read", "GetPrinterDriverW", ReadFails, text(DRIVERINFO_DATAFILE, driverText),
         u"CSpoolerInfo::GetDriverInfo | Failed retrieving info, so delete the buffer! hPrinter: %d"},
        {"driver selector", "", BadSelector, text(2, driverText),
         u"CSpoolerInfo::GetDriverInfo | Unknown field requested for driverinfo (eDriverinfoField=2)"},
        {"job text size", "GetJobW", NeededZero, text(JOBINFO_USERNAME, jobText),
         u"CSpoolerInfo::GetJobInfo | Failed retrieving the needed buffer size for JobInfo2! hPrinter: %d"},
        {"job text read", "GetJobW", ReadFails, text(JOBINFO_USERNAME, jobText),
         u"CSpoolerInfo::GetJobInfo | Failed retrieving info hPrinter: %d"},
        {"job text selector", "", BadSelector, text(JOBINFO_TOTALPAGES, jobText),
         u"CSpoolerInfo::GetJobInfo | Unknown field requested for jobinfo (eJobinfoField=5)"},
        {"job pages size", "GetJobW", NeededZero, jobPages(JOBINFO_TOTALPAGES),
         u"CSpoolerInfo::GetJobInfo | Failed retrieving the needed buffer size for JobInfo2! hPrinter: %d"},
        {"job pages read", "GetJobW", ReadFails, jobPages(JOBINFO_TOTALPAGES),
         u"CSpoolerInfo::GetJobInfo | Failed retrieving info hPrinter: %d"},
        {"job time size", "GetJobW", NeededZero, jobTime(JOBINFO_SUBMITTED),
         u"CSpoolerInfo::GetJobInfo | Failed retrieving the needed buffer size for JobInfo2! hPrinter: %d"},
        {"job time read", "GetJobW", ReadFails, jobTime(JOBINFO_SUBMITTED),
         u"CSpoolerInfo::GetJobInfo | Failed retrieving info hPrinter: %d"},
        {"job time selector", "", BadSelector, jobTime(JOBINFO_DOCUMENT),
         u"CSpoolerInfo::GetJobInfo | Unknown field requested for jobinfo (eJobinfoField=3)"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpoolerInfo info;
        info.SetPrinterHandle(m_h, FALSE);
        info.SetJobId(42);
        if (c.force == NeededZero) sp::ForceNeededSizeZero(c.call);
        if (c.force == ReadFails) host::FailCall(c.call, ERROR_NOT_ENOUGH_MEMORY, 1, 1);
        host::ResetCallCounts();
        m_log.Clear();

        bool cleared = false;
        EXPECT_FALSE(c.query(info, cleared));
        EXPECT_TRUE(cleared);
        CString expected;
        expected.Format(c.warning, Num(m_h));
        const auto warnings = Warnings();
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(expected.Str(), warnings[0]);
        if (c.force == BadSelector) {
            EXPECT_EQ(warnings.size(), 1u);
        } else {
            // A second line names the failed call and what replaces its answer.
            ASSERT_EQ(warnings.size(), 2u);
            const std::u16string label = warnings[0].substr(0, warnings[0].find(u" | "));
            const std::u16string call(c.call, c.call + std::strlen(c.call));
            EXPECT_EQ(warnings[1].rfind(label + u" | " + call + u" failed (error ", 0), 0u);
            EXPECT_NE(warnings[1].find(u"); the record counts as missing"), std::u16string::npos);
        }

        if (c.force != BadSelector) {
            // Nothing was kept of the failed read: the next query succeeds.
            const int before = host::CallCount(c.call);
            m_log.Clear();
            c.query(info, cleared);
            EXPECT_GT(host::CallCount(c.call), before);
            EXPECT_EQ(u"<none>", OnlyWarning());
        }
    }
}

TEST_F(SpoolerInfoTest, DevModeFormIsATwoCallCopy) {
    WORD size = 0;
    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_DEVMODE, size, nullptr));
    EXPECT_EQ(228, size);
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::GetPrinterInfo2", u"PrinterInfo_DevMode size request: needed size: 228"));
    std::vector<BYTE> bytes(size);
    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_DEVMODE, size, bytes.data()));
    EXPECT_EQ(DevModeBytes(8), bytes);

    WORD wrong = 220;
    EXPECT_FALSE(m_info.GetPrinterInfo2(PRINTERINFO_DEVMODE, wrong, bytes.data()));
    EXPECT_EQ(u"CSpoolerInfo::GetPrinterInfo2 | PrinterInfo_DevMode size mismatch: offered size: 220 needed size: 228",
              OnlyWarning());
    EXPECT_EQ(6, host::CallCount("GetPrinterW"));  // never cached

    // No DEVMODE, or one whose sizes claim more than the record holds:
    // refused without reading past the record.
    for (const std::vector<BYTE>& dm : {std::vector<BYTE>(), [] {
             auto b = DevModeBytes(0);
             b[70] = 0xFF;  // dmDriverExtra far beyond the bytes
             return b;
         }()}) {
        sp::SetPrinterDevMode(kPrinter, dm);
        m_log.Clear();
        size = 0;
        EXPECT_FALSE(m_info.GetPrinterInfo2(PRINTERINFO_DEVMODE, size, nullptr));
        EXPECT_EQ(0, size);
        EXPECT_EQ(u"CSpoolerInfo::GetPrinterInfo2 | PrinterInfo_DevMode not available (no DEVMODE or damaged record)",
                  OnlyWarning());
    }
}

TEST_F(SpoolerInfoTest, PrinterTestsReadTheAttributesAndServerName) {
    struct Case {
        const char* name;
        const char16_t* server;
        DWORD attributes;
        BOOL local, shared, pointAndPrint;
    } cases[] = {
        {"local", u"", PRINTER_ATTRIBUTE_LOCAL, TRUE, FALSE, FALSE},
        {"local shared", u"", PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED, TRUE, TRUE, FALSE},
        {"connection", u"\\\\srv", PRINTER_ATTRIBUTE_NETWORK, FALSE, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Printer(u"\\\\srv\\Q", u"\\\\srv\\Q");
        p.serverName = c.server;
        p.attributes = c.attributes;
        sp::AddPrinter(p);
        HANDLE h = nullptr;
        ASSERT_TRUE(OpenPrinterW(u"\\\\srv\\Q", &h, nullptr));
        CSpoolerInfo info;
        info.SetPrinterHandle(h, FALSE);
        m_log.Clear();
        EXPECT_EQ(c.local, info.IsThisLocalPrinter());
        EXPECT_EQ(c.shared, info.IsPrinterShared());
        EXPECT_EQ(c.pointAndPrint, info.IsThisPointAndPrint());
        EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::IsThisPointAndPrint", c.pointAndPrint ? u"Returned 1" : u"Returned 0"));
        ClosePrinter(h);
    }
    CSpoolerInfo unreadable;
    unreadable.SetPrinterHandle(nullptr, FALSE);
    m_log.Clear();
    EXPECT_FALSE(unreadable.IsThisPointAndPrint());
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::IsThisPointAndPrint", u"GetPrinterInfo Failed"));
}

TEST_F(SpoolerInfoTest, UserPrinterKeyPath) {
    struct Case {
        const char* name;
        const char16_t* printer;
        const char16_t* unc;     // published network name, null for none
        bool uncUnreadable;
        const char16_t* expected;
        const char16_t* source;  // the line that names where the name came from
    } cases[] = {
        {"published", u"Xyl Printer", u"\\\\SRV01\\XylShare", false, u"Printers\\Xyl\\SRV01\\XylShare",
         u"Retrieved value from GetPrinterDataEx : '\\\\SRV01\\XylShare'"},
        {"local", u"Xyl Printer", nullptr, false, u"Printers\\Xyl\\Xyl Printer",
         u"Retrieved value from PrinterInfo2 : 'Xyl Printer'"},
        {"connection", u"\\\\SRV01\\Queue", nullptr, false, u"Printers\\Xyl\\SRV01\\Queue",
         u"Retrieved value from PrinterInfo2 : '\\\\SRV01\\Queue'"},
        {"unreadable uNCName", u"Xyl Printer", u"\\\\SRV01\\XylShare", true, u"Printers\\Xyl\\Xyl Printer",
         u"Failed to retrieve value from GetPrinterDataEx. Now using GetPrinterInfo2"},
        {"empty uNCName", u"Xyl Printer", u"\\\\", false, u"Printers\\Xyl\\Xyl Printer",
         u"Retrieved value from PrinterInfo2 : 'Xyl Printer'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Printer(c.printer, u"LPT1:");
        if (c.unc) p.uncName = c.unc;
        sp::AddPrinter(p);
        HANDLE h = nullptr;
        ASSERT_TRUE(OpenPrinterW(c.printer, &h, nullptr));
        CSpoolerInfo info;
        info.SetPrinterHandle(h, FALSE);
        if (c.uncUnreadable) host::FailCall("GetPrinterDataExW", ERROR_ACCESS_DENIED, 1, 1);
        host::ResetCallCounts();
        m_log.Clear();
        CString path(u"stale");
        ASSERT_TRUE(info.GetPrinterRegPath(path));
        EXPECT_EQ(CString(c.expected), path);
        EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::GetPrinterRegPath", c.source));

        const int reads = host::CallCount("GetPrinterDataExW");
        ASSERT_TRUE(info.GetPrinterRegPath(path));
        EXPECT_EQ(CString(c.expected), path);
        EXPECT_EQ(reads, host::CallCount("GetPrinterDataExW"));
        EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::GetPrinterRegPath", u"Cached value : '"));
        ClosePrinter(h);
    }

    // Neither a network name nor a printer name.
    CSpoolerInfo info;
    info.SetPrinterHandle(m_h, FALSE);
    host::FailCall("GetPrinterW", ERROR_ACCESS_DENIED);
    m_log.Clear();
    CString path(u"stale");
    EXPECT_FALSE(info.GetPrinterRegPath(path));
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::GetPrinterRegPath", u"Failed to retrieve PrinterInfo2!"));
}

TEST_F(SpoolerInfoTest, JobQueriesNameTheJobThatWasSet) {
    CString text;
    int pages = -1;
    SYSTEMTIME when{};

    // No job known yet: the spooler refuses job 0.
    EXPECT_EQ(0u, m_info.GetJobId());
    EXPECT_FALSE(m_info.GetJobInfo(JOBINFO_MACHINENAME, text));
    CString expected;
    expected.Format(u"CSpoolerInfo::GetJobInfo | Failed retrieving the needed buffer size for JobInfo2! hPrinter: %d", Num(m_h));
    ASSERT_EQ(Warnings().size(), 2u);  // and the line that names GetJobW
    EXPECT_EQ(expected.Str(), Warnings()[0]);

    m_info.SetJobId(42);
    ASSERT_TRUE(m_info.GetJobInfo(JOBINFO_MACHINENAME, text));
    EXPECT_EQ(CString(u"\\\\CLIENT7"), text);
    ASSERT_TRUE(m_info.GetJobInfo(JOBINFO_USERNAME, text));
    EXPECT_EQ(CString(u"anna"), text);
    ASSERT_TRUE(m_info.GetJobInfo(JOBINFO_DOCUMENT, text));
    EXPECT_EQ(CString(u"Quarterly report"), text);
    ASSERT_TRUE(m_info.GetJobInfo(JOBINFO_PARAMETERS, text));
    EXPECT_EQ(CString(u"x=1"), text);
    ASSERT_TRUE(m_info.GetJobInfo(JOBINFO_TOTALPAGES, pages));
    EXPECT_EQ(17, pages);
    ASSERT_TRUE(m_info.GetJobInfo(JOBINFO_SUBMITTED, when));
    EXPECT_EQ(2024, when.wYear);
    EXPECT_EQ(21, when.wDay);
    EXPECT_EQ(15, when.wSecond);
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::GetJobInfo", u"Requested field 'TotalPages', value='17'"));
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::GetJobInfo",
                          u"Requested field 'Submitted', value='date(day-month-year)=21-5-2024 time=8:30:15'"));
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::GetJobInfo", u"Requested field 'pUserName', value='anna'"));
}

TEST_F(SpoolerInfoTest, AnotherPrinterDropsTheCachedRecordsAndKeyPath) {
    CString name, path;
    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_PRINTERNAME, name));
    ASSERT_TRUE(m_info.GetPrinterRegPath(path));
    EXPECT_EQ(CString(u"Printers\\Xyl\\Xyl Printer"), path);

    // A second handle of the same printer keeps what was read.
    HANDLE same = nullptr, other = nullptr;
    ASSERT_TRUE(OpenPrinterW(kPrinter, &same, nullptr));
    ASSERT_TRUE(OpenPrinterW(kOther, &other, nullptr));
    m_info.SetPrinterHandle(same, FALSE);
    m_log.Clear();
    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_PORTNAME, name));
    EXPECT_EQ(0, m_log.Count(u"CSpoolerInfo::RetrievePrinterInfo2"));

    // The handle of another printer answers for that printer (the way the
    // plug-in's DEVMODE call swaps handles and puts the old one back).
    HANDLE previous = m_info.SetPrinterHandle(other, FALSE);
    EXPECT_EQ(same, previous);
    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_PRINTERNAME, name));
    EXPECT_EQ(CString(kOther), name);
    ASSERT_TRUE(m_info.GetPrinterRegPath(path));
    EXPECT_EQ(CString(u"Printers\\Xyl\\Xyl Finisher"), path);
    m_info.SetPrinterHandle(previous, TRUE);
    ASSERT_TRUE(m_info.GetPrinterInfo2(PRINTERINFO_PORTNAME, name));
    EXPECT_EQ(CString(u"IP_10.0.0.5"), name);

    // A closed previous handle cannot be identified: flushed as well.
    ASSERT_TRUE(m_info.GetPrinterRegPath(path));
    ClosePrinter(same);
    HANDLE next = nullptr;
    ASSERT_TRUE(OpenPrinterW(kOther, &next, nullptr));
    m_info.SetPrinterHandle(next, FALSE);
    ASSERT_TRUE(m_info.GetPrinterRegPath(path));
    EXPECT_EQ(CString(u"Printers\\Xyl\\Xyl Finisher"), path);
}

TEST_F(SpoolerInfoTest, ProcessNameAndMeasurementSystem) {
    struct Case { const char16_t* image; const char16_t* name; } cases[] = {
        {u"C:\\Windows\\System32\\spoolsv.exe", u"spoolsv.exe"},
        {u"C:\\Program Files\\Reader\\AcroRd32.exe", u"AcroRd32.exe"},
        {u"explorer.exe", u"explorer.exe"},
    };
    for (const Case& c : cases) {
        host::module::SetProcessImagePath(c.image);
        CString name;
        CSpoolerInfo::GetEXEname(name);
        EXPECT_EQ(CString(c.name), name);
    }
    EXPECT_TRUE(m_info.IsThisInExplorer());

    for (int locale : {0, 1}) {
        host::system::SetMeasurementSystem(locale);
        CSpoolerInfo info;
        host::ResetCallCounts();
        EXPECT_EQ(locale == 0 ? 1 : 2, info.GetMeasurementSystem());
        const int reads = host::CallCount("GetLocaleInfoW");
        EXPECT_GT(reads, 0);
        host::system::SetMeasurementSystem(1 - locale);
        EXPECT_EQ(locale == 0 ? 1 : 2, info.GetMeasurementSystem());  // read once per instance
        EXPECT_EQ(reads, host::CallCount("GetLocaleInfoW"));
    }

    // IsMetric reads the calling thread's spooler information, once per thread.
    auto metricOnNewThread = [](int locale) {
        bool first = false, second = false;
        std::thread t([&] {
            host::system::SetMeasurementSystem(locale);
            first = IsMetric();
            host::system::SetMeasurementSystem(1 - locale);
            second = IsMetric();
        });
        t.join();
        return std::make_pair(first, second);
    };
    EXPECT_EQ(std::make_pair(true, true), metricOnNewThread(0));
    EXPECT_EQ(std::make_pair(false, false), metricOnNewThread(1));

    host::system::OsVersion xp;
    xp.major = 5;
    host::system::SetOsVersion(xp);
    EXPECT_FALSE(CSpoolerInfo().IsVistaOrLater());
    xp.major = 6;
    host::system::SetOsVersion(xp);
    EXPECT_TRUE(CSpoolerInfo().IsVistaOrLater());

    // A version that cannot be read is taken as current, and said so.
    xp.major = 5;
    host::system::SetOsVersion(xp);
    m_log.Clear();
    host::FailCall("GetVersionExW", ERROR_ACCESS_DENIED);
    EXPECT_TRUE(CSpoolerInfo().IsVistaOrLater());
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::Constructor",
                          u"GetVersionExW failed (error 5); Windows Vista or later is assumed"));
}

}  // namespace
