#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalMachineString.h"
#include "LogCapture.h"
#include "HostRegistry.h"
#include "SimMachine.h"
#include "Spooler.h"
#include "SpoolerInfo.h"
#include "StandardTCPIPPort.h"

namespace {

namespace sp = host::spooler;
namespace reg = host::registry;

const char16_t kPrinter[] = u"Xyl Printer";
const std::u16string kPortsKey = u"SYSTEM\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\";
const char16_t kPortInfo[] = u"CSpoolerInfo::GetPortInfo";
const char16_t kHostName[] = u"CSpoolerInfo::GetPrinterHostName";

class PrinterPortTest : public ::testing::Test {
protected:
    void SetUp() override { host::ResetMachine(); }
    void TearDown() override {
        if (m_h) ClosePrinter(m_h);
        host::ResetMachine();
    }

    // The printer on `port`, whose entry in the port list has `description`.
    void UsePort(const std::u16string& port, const std::u16string& description, DWORD type = PORT_TYPE_WRITE) {
        sp::PrinterConfig p;
        p.name = kPrinter;
        p.portName = port;
        sp::AddPrinter(p);
        sp::AddPort({u"LPT1:", u"Local Port", u"Local Port", PORT_TYPE_WRITE | PORT_TYPE_READ});
        sp::AddPort({port, u"Some Monitor", description, type});
        ASSERT_TRUE(OpenPrinterW(kPrinter, &m_h, nullptr));
        m_info.SetPrinterHandle(m_h, FALSE);
        m_log.Clear();
    }

    // The messages of every line under `label`, in order.
    std::vector<std::u16string> Lines(const char16_t* label) const {
        std::vector<std::u16string> out;
        for (const auto& e : m_log.Entries())
            if (e.label == label) out.push_back(e.message.Str());
        return out;
    }
    int Warnings() const {
        int n = 0;
        for (const auto& e : m_log.Entries()) n += e.level == LOG_WARN ? 1 : 0;
        return n;
    }

    HANDLE m_h = nullptr;
    CSpoolerInfo m_info;
    LogCapture m_log;
};

// ---- Host name of the printer -------------------------------------------

struct HostCase {
    const char* name;
    std::u16string port;
    std::u16string description;
    const char16_t* registryHost;  // null: no "HostName" value
    const char16_t* registryAddress;  // null: no "IPAddress" value
    bool result;
    std::u16string host;         // expected host name ("(kept)" when false)
    std::u16string decisiveLine;  // empty: none besides the entry and the result
};

TEST_F(PrinterPortTest, HostNameFollowsTheKindOfPort) {
    const std::u16string kept = u"(kept)";
    const HostCase cases[] = {
        {"tcp/ip host name beats the description", u"IP_10.1.2.3", u"\\\\hb\\share", u"prn-42.example", u"10.1.2.3",
         true, u"prn-42.example", u""},
        {"tcp/ip empty host name gives the address", u"IP_10.1.2.3", u"Standard TCP/IP Port", u"", u"10.1.2.3", true,
         u"10.1.2.3", u""},
        {"tcp/ip without host name: the other rules decide", u"IP_10.1.2.3", u"Standard TCP/IP Port", nullptr,
         u"10.1.2.3", false, kept, u"other unsupported port found: IP_10.1.2.3"},
        {"hummingbird", u"HB1", u"\\\\hbhost\\queue", nullptr, nullptr, true, u"hbhost",
         u"Hummingbird port found: hbhost"},
        {"hummingbird without share", u"HB1", u"\\\\hbhost", nullptr, nullptr, true, u"hbhost",
         u"Hummingbird port found: hbhost"},
        {"file port", u"C:\\out\\job.prn", u"Local Port", nullptr, nullptr, false, kept,
         u"File Port found: (C:\\out\\job.prn) returning empty string!"},
        {"ndps", u"\\\\[Public]\\Printer.Org", u"NDPS", nullptr, nullptr, true, u"Printer.Org",
         u"Novell (NDPS) port found: Printer.Org"},
        {"ndps marker inside the name", u"NDPS:\\\\[Public]\\Printer.Org", u"NDPS", nullptr, nullptr, true,
         u"Printer.Org", u"Novell (NDPS) port found: Printer.Org"},
        {"smb", u"\\\\server\\queue", u"LAN Manager Printer Port", nullptr, nullptr, true, u"server",
         u"SMB port found: server"},
        {"ipx keeps the queue's backslash", u"\\\\server\\queue", u"Novell Port", nullptr, nullptr, true,
         u"\\queue", u"Novell (IPX) port found: \\queue"},
        {"serial port", u"COM1:", u"Serial Port", nullptr, nullptr, false, kept, u""},
        {"parallel port", u"LPT2:", u"Local Port", nullptr, nullptr, false, kept, u""},
        {"file output", u"FILE:", u"Print to File", nullptr, nullptr, false, kept, u""},
        {"local ports are case-sensitive", u"lpt1:", u"Local Port", nullptr, nullptr, true, u"lpt1",
         u"other port found: lpt1"},
        {"host and port number", u"printhost:9100", u"Raw", nullptr, nullptr, true, u"printhost",
         u"other port found: printhost"},
        {"unsupported", u"USB001", u"Virtual USB port", nullptr, nullptr, false, kept,
         u"other unsupported port found: USB001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (m_h) ClosePrinter(m_h);
        m_h = nullptr;
        host::ResetMachine();
        m_info.FlushPrinterInfo();
        if (c.registryHost) reg::SetString(reg::Hive::LocalMachine, kPortsKey + c.port, u"HostName", c.registryHost);
        if (c.registryAddress)
            reg::SetString(reg::Hive::LocalMachine, kPortsKey + c.port, u"IPAddress", c.registryAddress);
        UsePort(c.port, c.description);

        CString host = kept;
        EXPECT_EQ(m_info.GetPrinterHostName(host), c.result);
        EXPECT_EQ(host.Str(), c.host);
        std::vector<std::u16string> expected = {u""};
        if (!c.decisiveLine.empty()) expected.push_back(c.decisiveLine);
        expected.push_back(u"strHostName=" + c.host);
        EXPECT_EQ(Lines(kHostName), expected);
        EXPECT_EQ(Warnings(), 0);
        EXPECT_EQ(reg::OpenKeyCount(), 0);
    }
}

TEST_F(PrinterPortTest, PortMissingFromTheListGivesNoHostName) {
    sp::PrinterConfig p;
    p.name = kPrinter;
    p.portName = u"\\\\server\\queue";
    sp::AddPrinter(p);
    sp::AddPort({u"LPT1:", u"Local Port", u"Local Port", PORT_TYPE_WRITE});
    ASSERT_TRUE(OpenPrinterW(kPrinter, &m_h, nullptr));
    m_info.SetPrinterHandle(m_h, FALSE);
    m_log.Clear();

    CString host = u"(kept)";
    EXPECT_FALSE(m_info.GetPrinterHostName(host));
    EXPECT_EQ(host, u"(kept)");
    EXPECT_TRUE(m_log.Has(kPortInfo, u"Portname for port '\\\\server\\queue' is NOT found!."));
    EXPECT_EQ(Lines(kHostName), (std::vector<std::u16string>{
                                    u"", u"Portinfo FAILED for description, could not determine special type of ports",
                                    u"strHostName=(kept)"}));
}

TEST_F(PrinterPortTest, PrinterThatCannotBeReadGivesNoHostName) {
    UsePort(u"printhost:9100", u"Raw");
    m_info.FlushPrinterInfo();
    host::FailCall("GetPrinterW", ERROR_INVALID_HANDLE, -1);
    CString host = u"(kept)";
    EXPECT_FALSE(m_info.GetPrinterHostName(host));
    EXPECT_EQ(host, u"(kept)");
    EXPECT_EQ(Lines(kHostName).back(), u"strHostName=(kept)");
}

// ---- Fields of the printer's port ----------------------------------------

TEST_F(PrinterPortTest, PortFieldsBySelector) {
    UsePort(u"ne01:", u"Network port", PORT_TYPE_WRITE | PORT_TYPE_NET_ATTACHED);
    const struct {
        int field;
        BOOL result;
        const char16_t* value;
        const char16_t* logged;
    } cases[] = {
        {PORTINFO_PORTNAME, TRUE, u"ne01:", u"Requested field 'PortName', value='ne01:'"},
        {PORTINFO_DESCRIPTION, TRUE, u"Network port", u"Requested field 'Description', value='Network port'"},
        {PORTINFO_TYPESTRING, TRUE, u"PORT_TYPE_WRITE PORT_TYPE_NET_ATTACHED ",
         u"Requested field 'TypeString', value='PORT_TYPE_WRITE PORT_TYPE_NET_ATTACHED '"},
        {PORTINFO_MONITORNAME, TRUE, u"Some Monitor", u"Requested field 'MonitorName', value='Some Monitor'"},
        {4, FALSE, u"", u"Requested field '', value=''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        m_log.Clear();
        CString value = u"stale";
        EXPECT_EQ(m_info.GetPortInfo(c.field, value), c.result);
        EXPECT_EQ(value, c.value);
        EXPECT_TRUE(m_log.Has(kPortInfo, u"printerPort found, get the field value requested"));
        EXPECT_TRUE(m_log.Has(kPortInfo, c.logged));
        EXPECT_EQ(Warnings(), c.result ? 0 : 1);
    }
    EXPECT_TRUE(m_log.Has(kPortInfo, u"Unknown field requested for PortInfo (ePortinfoField=4)"));
}

TEST_F(PrinterPortTest, PortTypeWordsInBitOrder) {
    const struct {
        DWORD type;
        const char16_t* text;
    } cases[] = {
        {0, u""},
        {PORT_TYPE_READ | PORT_TYPE_REDIRECTED, u"PORT_TYPE_READ PORT_TYPE_REDIRECTED "},
        {0xF, u"PORT_TYPE_WRITE PORT_TYPE_READ PORT_TYPE_REDIRECTED PORT_TYPE_NET_ATTACHED "},
    };
    for (const auto& c : cases) {
        if (m_h) ClosePrinter(m_h);
        m_h = nullptr;
        host::ResetMachine();
        m_info.FlushPrinterInfo();
        UsePort(u"ne02:", u"Network port", c.type);
        CString value;
        EXPECT_TRUE(m_info.GetPortInfo(PORTINFO_TYPESTRING, value));
        EXPECT_EQ(value, c.text);
    }
}

TEST_F(PrinterPortTest, LastEntryWithThePortNameAnswersAndNamesCompareWithCase) {
    UsePort(u"ne01:", u"first");
    sp::AddPort({u"ne01:", u"Other Monitor", u"second", PORT_TYPE_WRITE});
    sp::AddPort({u"NE01:", u"Other Monitor", u"third", PORT_TYPE_WRITE});
    CString value;
    EXPECT_TRUE(m_info.GetPortInfo(PORTINFO_DESCRIPTION, value));
    EXPECT_EQ(value, u"second");
    EXPECT_EQ(m_log.Count(kPortInfo, u"printerPort found"), 2);
}

TEST_F(PrinterPortTest, SpoolerFailuresAnswerFalse) {
    UsePort(u"ne01:", u"Network port");
    CString value = u"stale";

    sp::ForceNeededSizeZero("EnumPortsW");
    EXPECT_FALSE(m_info.GetPortInfo(PORTINFO_DESCRIPTION, value));
    EXPECT_EQ(value, u"");
    CString expected;
    expected.Format(u"Failed retrieving the needed buffer size for PortInfo2! hPrinter: %d",
                    static_cast<DWORD>(reinterpret_cast<uintptr_t>(m_h)));
    EXPECT_TRUE(m_log.Has(u"CSpoolerInfo::GetPortInfo-old", expected));

    // The read after the size query fails: no value, no further line.
    m_log.Clear();
    host::FailCall("EnumPortsW", ERROR_ACCESS_DENIED, 1, 1);
    EXPECT_FALSE(m_info.GetPortInfo(PORTINFO_DESCRIPTION, value));
    EXPECT_EQ(Lines(kPortInfo).size(), 1u);

    // The printer's record cannot be read.
    m_log.Clear();
    m_info.FlushPrinterInfo();
    host::FailCall("GetPrinterW", ERROR_INVALID_HANDLE, -1);
    EXPECT_FALSE(m_info.GetPortInfo(PORTINFO_DESCRIPTION, value));
    EXPECT_TRUE(m_log.Has(kPortInfo, u"GetPrinterInfo Failed, could not get printerport name"));
}

// ---- Registry values of a Standard TCP/IP port -----------------------------

TEST_F(PrinterPortTest, StandardPortReadsOnlyTextValues) {
    const std::u16string key = kPortsKey + u"IP_1";
    const struct {
        const char* name;
        DWORD hostType;
        std::vector<BYTE> hostData;  // empty with REG_NONE: no value
        bool result;
        const char16_t* host;
    } cases[] = {
        {"REG_EXPAND_SZ", REG_EXPAND_SZ, {'h', 0, 'x', 0, 0, 0}, true, u"hx"},
        {"REG_LINK", REG_LINK, {'l', 0, 0, 0}, true, u"l"},
        {"REG_DWORD refused", REG_DWORD, {1, 0, 0, 0}, false, u"(kept)"},
        {"REG_MULTI_SZ refused", REG_MULTI_SZ, {'m', 0, 0, 0, 0, 0}, false, u"(kept)"},
        {"text without its NUL", REG_SZ, {'a', 0, 'b', 0}, true, u"ab"},
        {"text up to its first NUL", REG_SZ, {'a', 0, 0, 0, 'b', 0, 0, 0}, true, u"a"},
        {"odd size", REG_SZ, {'a', 0, 'b'}, true, u"a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::ResetMachine();
        reg::SetValue(reg::Hive::LocalMachine, key, u"HostName", c.hostType, c.hostData);
        reg::SetString(reg::Hive::LocalMachine, key, u"IPAddress", u"10.0.0.1");
        CString host = u"(kept)";
        EXPECT_EQ(StandardTCPIPPort::GetHostName(u"IP_1", host), c.result);
        EXPECT_EQ(host, c.host);
        EXPECT_EQ(reg::OpenKeyCount(), 0);
    }
}

TEST_F(PrinterPortTest, StandardPortFailures) {
    LogCapture log;
    CString host = u"(kept)";
    EXPECT_FALSE(StandardTCPIPPort::GetHostName(u"", host));
    EXPECT_FALSE(StandardTCPIPPort::GetHostName(u"IP_1", host));  // no key

    reg::SetString(reg::Hive::LocalMachine, kPortsKey + u"IP_1", u"HostName", u"");
    EXPECT_FALSE(StandardTCPIPPort::GetHostName(u"IP_1", host));  // empty host name, no address
    reg::SetString(reg::Hive::LocalMachine, kPortsKey + u"IP_1", u"IPAddress", u"");
    EXPECT_TRUE(StandardTCPIPPort::GetHostName(u"IP_1", host));  // both empty: read, empty
    EXPECT_EQ(host, u"");

    host = u"(kept)";
    reg::SetString(reg::Hive::LocalMachine, kPortsKey + u"IP_1", u"HostName", u"prn");
    host::FailCall("RegConnectRegistryW", ERROR_BAD_NETPATH);
    EXPECT_FALSE(StandardTCPIPPort::GetHostName(u"IP_1", host));
    host::FailCall("RegQueryValueExW", ERROR_ACCESS_DENIED, 1, 1);  // the read after the size query
    EXPECT_FALSE(StandardTCPIPPort::GetHostName(u"IP_1", host));
    EXPECT_EQ(host, u"(kept)");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(reg::OpenKeyCount(), 0);
}

TEST(StandardTCPIPPortKeyPath, LivingObjectOrTheFixedPath) {
    const CString fixed = u"SYSTEM\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\";
    EXPECT_EQ(StandardTCPIPPortKeyPath::Current(), fixed);
    {
        StandardTCPIPPortKeyPath path;
        EXPECT_EQ(path.Path(), fixed);
        EXPECT_EQ(StandardTCPIPPortKeyPath::Current(), fixed);
    }
    EXPECT_EQ(StandardTCPIPPortKeyPath::Current(), fixed);
}

}  // namespace
