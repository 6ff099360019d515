// Reading machine profiles: the embedded default, a profile with every
// section, and the refusals that name the faulty line.
#include <gtest/gtest.h>

#include "ProfileParser.h"
#include "HostRegistry.h"

namespace {

using driverhost::MachineProfile;

const driverhost::DataValue* FindValue(const MachineProfile& p, const std::u16string& key, const std::u16string& name) {
    for (const auto& k : p.printerData)
        if (k.key == key)
            for (const auto& v : k.values)
                if (v.name == name) return &v;
    return nullptr;
}

TEST(Profile, EmbeddedDefaultDescribesOnePrinterWithItsPlugin) {
    MachineProfile p = driverhost::DefaultProfile();
    EXPECT_EQ(p.printerName, u"Calvanto M310 Finisher Line");
    EXPECT_EQ(p.pluginName, u"M310SUUS.DLL");
    EXPECT_EQ(p.ResourceModuleName(), u"M310SCUS.DLL");
    EXPECT_EQ(p.processImage, u"C:\\Windows\\System32\\spoolsv.exe");
    EXPECT_EQ(p.portName, u"IP_192.168.10.31");
    EXPECT_FALSE(p.fixedClock);
    const auto* logging = FindValue(p, u"PrinterDriverData", u"IsLoggingEnabled");
    ASSERT_NE(logging, nullptr);
    EXPECT_EQ(logging->type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(logging->data, (std::vector<BYTE>{0, 0, 0, 0}));
    const auto* finishers = FindValue(p, u"PrinterDriverData", u"FinisherConfiguration");
    ASSERT_NE(finishers, nullptr);
    EXPECT_EQ(finishers->type, static_cast<DWORD>(REG_SZ));
    ASSERT_EQ(p.registry.size(), 1u);
    EXPECT_FALSE(p.registry[0].currentUser);
    EXPECT_EQ(p.registry[0].values.size(), 2u);
}

TEST(Profile, EverySectionIsRead) {
    const std::string text =
        "# comment\r\n"
        "[machine]\r\n"
        "process = C:\\Program Files\\App\\app.exe\r\n"
        "driver-folder = C:\\drivers\\x64\r\n"
        "clock = 2024-02-29T23:59:58Z\r\n"
        "timezone-minutes = -90\r\n"
        "[printer]\r\n"
        "name = Ünicode Printer\r\n"
        "driver = D\r\n"
        "port = LPT1:\r\n"
        "plugin = KAWOSUUS.DLL\r\n"
        "resources = KAWOSRES.DLL\r\n"
        "paper = letter\r\n"
        "source = 260\r\n"
        "share = shared\r\n"
        "[printer-data DsSpooler]\r\n"
        "uNCName = sz:\\\\srv\\p\r\n"
        "[printer-data]\r\n"
        "Blob = binary:01 0a FF\r\n"
        "Neg = dword:-1\r\n"
        "[registry HKCU\\Printers\\Xyl\\P]\r\n"
        "Irp = dword:0x1\r\n"
        "[files]\r\n"
        "C:\\drivers\\x64\\M.xml = /tmp/m.xml\r\n"
        "[job]\r\n"
        "id = 42\r\n"
        "copies = 3\r\n"
        "pages = 5\r\n"
        "document = = sign = kept\r\n";
    MachineProfile p;
    std::string error;
    ASSERT_TRUE(driverhost::ParseProfile(text, p, error)) << error;
    EXPECT_EQ(p.processImage, u"C:\\Program Files\\App\\app.exe");
    EXPECT_TRUE(p.fixedClock);
    EXPECT_EQ(p.clockUtc, 1709251198);  // 2024-02-29 23:59:58 UTC
    EXPECT_EQ(p.timeZoneMinutes, -90);
    EXPECT_EQ(p.printerName, u"\u00DCnicode Printer");
    EXPECT_EQ(p.ResourceModuleName(), u"KAWOSRES.DLL");
    EXPECT_EQ(p.paper, u"letter");
    EXPECT_EQ(p.defaultSource, 260);
    EXPECT_EQ(FindValue(p, u"DsSpooler", u"uNCName")->data.size(), (7u + 1u) * 2u);
    EXPECT_EQ(FindValue(p, u"PrinterDriverData", u"Blob")->data, (std::vector<BYTE>{1, 10, 255}));
    EXPECT_EQ(FindValue(p, u"PrinterDriverData", u"Neg")->data, (std::vector<BYTE>{255, 255, 255, 255}));
    ASSERT_EQ(p.registry.size(), 1u);
    EXPECT_TRUE(p.registry[0].currentUser);
    EXPECT_EQ(p.registry[0].path, u"Printers\\Xyl\\P");
    ASSERT_EQ(p.files.size(), 1u);
    EXPECT_EQ(p.files[0].sourceFile, "/tmp/m.xml");
    EXPECT_EQ(p.jobId, 42u);
    EXPECT_EQ(p.copies, 3);
    EXPECT_EQ(p.pages, 5);
    EXPECT_EQ(p.document, u"= sign = kept");
}

TEST(Profile, FaultsAreRefusedWithTheirLine) {
    const std::string printer = "[printer]\nname = P\ndriver = D\nport = P1\nplugin = ABCDSUUS.DLL\n";
    struct Case {
        std::string text;
        std::string expected;  // part of the message
    } cases[] = {
        {"[machine]\nprocss = C:\\x.exe\n" + printer, "line 2: unknown field procss in [machine]"},
        {"[machin]\n", "line 1: unknown section [machin]"},
        {"name = x\n", "line 1: a setting outside any section"},
        {"[printer]\nname\n", "line 2: expected name = value"},
        {"[printer\n", "line 1: a section line"},
        {printer + "[printer]\n", "line 6: this section may appear only once: [printer]"},
        {"[printer]\nname = A\nname = B\n", "line 3: field given twice: name"},
        {printer + "[job]\npages = 0\n", "line 7: not a number in range: pages = 0"},
        {printer + "[job]\nid = 12x\n", "line 7: not a number in range"},
        {"[machine]\nclock = 2023-02-29T00:00:00Z\n" + printer, "line 2: clock must be"},
        {"[machine]\ndriver-folder = drivers\\x64\n" + printer, "line 2: must be a full Windows path"},
        {"[printer]\nplugin = ..\\..\\x.dll\n", "line 2: plugin must be a plain file name"},
        {"[printer]\nplugin = A.DLL\n", "line 2: plugin must be a plain file name"},
        {"[printer]\npaper = B5\n", "line 2: unknown paper"},
        {printer + "[printer-data]\nX = 5\n", "line 7: a value must start with dword:"},
        {printer + "[printer-data]\nX = binary:ABC\n", "line 7: binary: needs an even number"},
        {printer + "[printer-data a\\b]\n", "line 6: printer-data key must be a plain name"},
        {printer + "[registry HKCR\\x]\n", "line 6: registry section needs"},
        {printer + "[files]\nrelative\\x = /tmp/x\n", "line 7: a file name must be a full Windows path"},
        {printer + "[files]\nC:\\x =\n", "line 7: a file needs the Linux file"},
        {"[printer]\nname = \xC3\x28\n", "line 2: the text is not UTF-8"},
        {"[printer]\nname = P\n", "profile: the [printer] section needs name, driver, port and plugin"},
        {printer + "[port]\nname = P2\n", "profile: the [port] name differs from the printer's port: P2"},
    };
    for (const Case& c : cases) {
        MachineProfile p;
        p.printerName = u"untouched";
        std::string error;
        EXPECT_FALSE(driverhost::ParseProfile(c.text, p, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error << "\nwanted: " << c.expected;
        EXPECT_EQ(p.printerName, u"untouched") << "a refused profile leaves the target alone";
    }
}

TEST(Profile, MissingFileIsNamed) {
    MachineProfile p;
    std::string error;
    EXPECT_FALSE(driverhost::ReadProfileFile("/nonexistent/profile.ini", p, error));
    EXPECT_NE(error.find("/nonexistent/profile.ini"), std::string::npos);
}

}  // namespace
