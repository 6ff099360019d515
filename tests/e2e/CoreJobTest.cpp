// Jobs through the stand-in driver core with the fake plug-in: the order of
// the calls the plug-in receives, the job ticket leading the stream, the
// document structure around the injection points, Ghostscript's verdict on
// the PostScript, the machine the core sets up, and how the core deals with
// a plug-in that misbehaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "CoreDevMode.h"
#include "DriverKit.h"
#include "E2eSupport.h"
#include "Files.h"
#include "JobRunner.h"
#include "LastError.h"
#include "MachineSetup.h"
#include "Module.h"
#include "ProfileParser.h"
#include "ResourceSet.h"
#include "SimMachine.h"
#include "Spooler.h"

namespace {

using driverhost::JobResult;

typedef const char* (*PFN_CallLog)();
typedef void (*PFN_Configure)(const char*);

// 2024-03-01 09:30:00 UTC.
constexpr time_t kClock = 1709285400;

class CoreJob : public ::testing::Test {
protected:
    void SetUp() override {
        profile = driverhost::DefaultProfile();
        profile.fixedClock = true;
        profile.clockUtc = kClock;
        profile.timeZoneMinutes = 60;
        dir = e2e::TempDir();
    }
    void TearDown() override {
        if (held) FreeLibrary(held);
        host::ResetMachine();
        std::error_code ec;
        for (const std::string& r : roots) std::filesystem::remove_all(r, ec);
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }

    // Sets the machine up with the fake plug-in and keeps one reference of
    // its own, so that the call log outlives the core's unload.
    void Install(const std::vector<std::string>& options = {}) {
        driverhost::MachineSetupResult setup = driverhost::SetUpMachine(profile, FAKE_PLUGIN_FILE, "");
        ASSERT_TRUE(setup.ok) << setup.error;
        roots.push_back(setup.root);
        pluginPath = setup.pluginPath;
        held = LoadLibraryW(setup.pluginPath.c_str());
        ASSERT_NE(held, nullptr) << GetLastError();
        auto configure = reinterpret_cast<PFN_Configure>(GetProcAddress(held, "FakePlugin_Configure"));
        ASSERT_NE(configure, nullptr);
        for (const std::string& o : options) configure(o.c_str());
    }

    JobResult Print(int pages) {
        driverhost::JobOptions options;
        options.pages = pages;
        return driverhost::RunJob(profile, options);
    }

    std::vector<std::string> CallLog() {
        auto log = reinterpret_cast<PFN_CallLog>(GetProcAddress(held, "FakePlugin_CallLog"));
        return log ? e2e::Lines(log()) : std::vector<std::string>{};
    }

    driverhost::MachineProfile profile;
    std::vector<std::string> roots;
    std::string dir;
    std::u16string pluginPath;
    HMODULE held = nullptr;
};

// The injection points in stream order for a document of `pages` pages.
std::vector<DWORD> StreamOrder(int pages) {
    std::vector<DWORD> order = {1, 2, 11, 7, 8, 9, 10, 3, 4, 5, 6, 12, 13, 14, 15, 16, 17};
    for (int p = 0; p < pages; ++p)
        for (DWORD i : {100, 106, 107, 101, 102, 105, 103}) order.push_back(i);
    for (DWORD i : {18, 19, 20}) order.push_back(i);
    return order;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(CoreJob, PluginReceivesItsCallsInTheCoresOrder) {
    Install();
    JobResult job = Print(2);
    ASSERT_TRUE(job.ok) << job.error;
    EXPECT_TRUE(job.warnings.empty()) << job.warnings.front();
    EXPECT_EQ(job.commands, StreamOrder(2));

    std::vector<std::string> expected = {
        "DllGetClassObject",
        "CreateInstance",
        "PublishDriverInterface",
        "GetInfo 1",
        "GetInfo 3",
        "DevMode 1",
        "DevMode 2 size=64",
        "DevMode 4 size=64 in=default",
        "EnableDriver",
        "EnablePDEV Calvanto M310 Finisher Line printer",
        "DrvStartDoc 1 Cadre test page",
    };
    for (DWORD index : StreamOrder(2)) {
        std::string line = "Command " + std::to_string(index);
        // The device object carries the job's merged private part and its paper.
        if (index == PSINJECT_BEGINSTREAM) line += " oem=M paper=9";
        expected.push_back(line);
    }
    for (const char* tail : {"DisablePDEV", "DisableDriver", "ObjectDestroyed", "DllCanUnloadNow"})
        expected.push_back(tail);
    EXPECT_EQ(CallLog(), expected);
    EXPECT_TRUE(job.libraryUnloaded);
    // The test's own reference keeps the library; the core's is gone.
    EXPECT_EQ(host::module::ReferenceCount(held), 1);
}

TEST_F(CoreJob, TicketLeadsTheStreamBeforeThePostScriptHeader) {
    Install();
    JobResult job = Print(1);
    ASSERT_TRUE(job.ok) << job.error;
    const auto& segments = job.stream.Segments();
    ASSERT_FALSE(segments.empty());
    EXPECT_TRUE(segments[0].fromPlugin);
    EXPECT_EQ(segments[0].injectionIndex, PSINJECT_PSADOBE);
    const std::vector<std::string> lines = e2e::Lines(job.stream.Bytes());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(lines[1], "<FakeTicket JobID=\"1\"/>");
    EXPECT_EQ(lines[2], "%!PS-Adobe-3.0");
}

TEST_F(CoreJob, DocumentFollowsTheStructuringConventions) {
    Install();
    const int pages = 3;
    JobResult job = Print(pages);
    ASSERT_TRUE(job.ok) << job.error;
    const std::string ps = e2e::PostScriptPart(job.stream.Bytes());
    ASSERT_FALSE(ps.empty());

    // Every line ends in CR LF.
    size_t lf = 0, crlf = 0;
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i] == '\n') {
            ++lf;
            if (i > 0 && ps[i - 1] == '\r') ++crlf;
        }
    EXPECT_EQ(lf, crlf);
    EXPECT_EQ(ps.substr(ps.size() - 2), "\r\n");

    const std::vector<std::string> lines = e2e::Lines(ps);
    auto first = [&](const std::string& prefix) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(lines.front(), "%!PS-Adobe-3.0");
    EXPECT_EQ(lines.back(), "%%EOF");
    EXPECT_TRUE(Contains(lines, "%%Pages: 3"));
    EXPECT_TRUE(Contains(lines, "%%BoundingBox: 0 0 595 842"));
    EXPECT_TRUE(Contains(lines, "%%Title: (Cadre test page)"));
    // The machine's local time (UTC + 60 minutes) of the fixed clock.
    EXPECT_TRUE(Contains(lines, "%%CreationDate: (2024-03-01 10:30:00)"));
    const std::vector<std::string> order = {"%%EndComments", "%%BeginDefaults", "%%EndDefaults", "%%BeginProlog",
                                            "%%EndProlog", "%%BeginSetup", "%%EndSetup", "%%Page: 1 1",
                                            "%%Trailer", "%%EOF"};
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_GE(first(order[i - 1]), 0) << order[i - 1];
        EXPECT_LT(first(order[i - 1]), first(order[i])) << order[i - 1] << " before " << order[i];
    }
    // Pages: ordinals 1..N, each with its page setup, body and trailer.
    int page = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("%%Page: ", 0) != 0) continue;
        ++page;
        EXPECT_EQ(lines[i], "%%Page: " + std::to_string(page) + " " + std::to_string(page));
        std::vector<std::string> rest(lines.begin() + static_cast<long>(i), lines.end());
        auto at = [&](const std::string& l) { return std::find(rest.begin(), rest.end(), l) - rest.begin(); };
        EXPECT_LT(at("%%BeginPageSetup"), at("%%EndPageSetup"));
        EXPECT_LT(at("%%EndPageSetup"), at("showpage"));
        EXPECT_LT(at("showpage"), at("%%PageTrailer"));
    }
    EXPECT_EQ(page, pages);

    // Each injection point lies where it belongs: (marker, the line before
    // it or, with a leading "<", the line after the injected text).
    struct Place {
        DWORD index;
        const char* neighbour;
        bool after;  // the neighbour follows the injected text
    } places[] = {
        {PSINJECT_COMMENTS, "%%LanguageLevel: 2", false},
        {PSINJECT_ORIENTATION, "%%Orientation: Portrait", true},
        {PSINJECT_PAGES, "%%Pages: 3", true},
        {PSINJECT_BEGINDEFAULTS, "%%BeginDefaults", false},
        {PSINJECT_ENDDEFAULTS, "%%EndDefaults", true},
        {PSINJECT_BEGINPROLOG, "%%BeginProlog", false},
        {PSINJECT_BEGINSETUP, "%%BeginSetup", false},
        {PSINJECT_PAGENUMBER, "%%Page: 1 1", true},
        {PSINJECT_BEGINPAGESETUP, "%%BeginPageSetup", false},
        {PSINJECT_SHOWPAGE, "showpage", true},
        {PSINJECT_PAGETRAILER, "%%PageTrailer", false},
        {PSINJECT_TRAILER, "%%Trailer", false},
    };
    for (const Place& p : places) {
        const int marker = first("%%FakePlugin: Command " + std::to_string(p.index));
        ASSERT_GT(marker, 0) << p.index;
        if (p.after) {
            EXPECT_EQ(lines[marker + 1], p.neighbour) << p.index;
        } else {
            EXPECT_EQ(lines[marker - 1], p.neighbour) << p.index;
        }
    }
    // The end points precede their end comments, after the plug-in's own lines.
    EXPECT_EQ(lines[first("%%EndProlog") - 1], "errordict /handleerror userdict /XylErrorHandler get put");
    EXPECT_EQ(lines[first("%%EndSetup") - 1], "/irp{}b");
    EXPECT_EQ(lines[first("%%EndPageSetup") - 1], "/framenup F d");
    EXPECT_EQ(lines[first("%%EOF") - 1], "%%FakePlugin: Command 19");
}

TEST_F(CoreJob, GhostscriptInterpretsTheJobWithItsPages) {
    if (!e2e::HaveGhostscript()) GTEST_SKIP() << "gs is not installed (scripts/install-deps.sh installs it)";
    struct Case {
        const char16_t* paper;
        int pages;
    } cases[] = {{u"A4", 1}, {u"Letter", 3}, {u"A3", 2}};
    for (const Case& c : cases) {
        profile.paper = c.paper;
        Install();
        JobResult job = Print(c.pages);
        ASSERT_TRUE(job.ok) << job.error;
        e2e::GhostscriptResult gs = e2e::RunGhostscript(e2e::PostScriptPart(job.stream.Bytes()), dir);
        EXPECT_EQ(gs.status, 0) << gs.output;
        EXPECT_EQ(gs.output.find("Error"), std::string::npos) << gs.output;
        EXPECT_EQ(gs.pages, c.pages) << gs.output;
        FreeLibrary(held);
        held = nullptr;
    }
}

TEST_F(CoreJob, MachineHoldsPrinterPluginResourcesAndJob) {
    profile.jobId = 77;
    profile.copies = 2;
    Install();
    // The plug-in under its installed short name, the resource module beside it.
    EXPECT_EQ(pluginPath, u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\M310SUUS.DLL");
    bool ok = false;
    EXPECT_EQ(e2e::ReadFile(host::files::ToHostPath(pluginPath, &ok)), e2e::ReadFile(FAKE_PLUGIN_FILE));
    host::resources::ResourceSet set;
    ASSERT_TRUE(host::resources::ReadResourceFile(u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\M310SCUS.DLL", set));
    EXPECT_EQ(set.messages.count(0xC0020100u), 1u);
    EXPECT_EQ(host::module::ProcessImagePath(), u"C:\\Windows\\System32\\spoolsv.exe");
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_TRUE(host::spooler::GetData(profile.printerName, u"", u"IsLoggingEnabled", &type, &data));
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));

    JobResult job = Print(1);
    ASSERT_TRUE(job.ok) << job.error;
    EXPECT_TRUE(Contains(CallLog(), "DrvStartDoc 77 Cadre test page"));
    // The spooler's job carries the DEVMODE the plug-in merged.
    HANDLE printer = nullptr;
    ASSERT_TRUE(OpenPrinterW(profile.printerName.c_str(), &printer, nullptr));
    DWORD needed = 0;
    GetJobW(printer, 77, 2, nullptr, 0, &needed);
    ASSERT_GT(needed, 0u);
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(GetJobW(printer, 77, 2, buffer.data(), needed, &needed));
    ClosePrinter(printer);
    const JOB_INFO_2W* info = reinterpret_cast<const JOB_INFO_2W*>(buffer.data());
    EXPECT_EQ(std::u16string(info->pDocument), u"Cadre test page");
    EXPECT_EQ(std::u16string(info->pUserName), u"User");
    ASSERT_NE(info->pDevMode, nullptr);
    EXPECT_EQ(info->pDevMode->dmCopies, 2);
    EXPECT_EQ(info->pDevMode->dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(info->pDevMode->dmDriverExtra, sizeof(PSCORE_PRIVATE_DEVMODE) + 64);
    const BYTE* extra = reinterpret_cast<const BYTE*>(info->pDevMode);
    DWORD signature = 0;
    std::memcpy(&signature, extra + driverhost::kCorePartOffset, 4);
    EXPECT_EQ(signature, PSCORE_PRIVATE_SIGNATURE);
    EXPECT_EQ(extra[driverhost::kOemPartOffset], 'M');
}

TEST_F(CoreJob, FormsComeInTheOrderOfTheirPaperCodes) {
    // Readers of the forms list take a form's position for its paper code,
    // as the platform's built-in forms are laid out.
    Install();
    HANDLE printer = nullptr;
    ASSERT_TRUE(OpenPrinterW(profile.printerName.c_str(), &printer, nullptr));
    DWORD needed = 0, count = 0;
    EnumFormsW(printer, 1, nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(EnumFormsW(printer, 1, buffer.data(), needed, &needed, &count));
    ClosePrinter(printer);
    const FORM_INFO_1W* forms = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
    ASSERT_GE(count, 11u);
    const struct {
        int code;
        const char16_t* name;
    } expected[] = {{1, u"Letter"}, {5, u"Legal"}, {8, u"A3"}, {9, u"A4"}, {11, u"A5"}};
    for (const auto& e : expected) EXPECT_EQ(std::u16string(forms[e.code - 1].pName), e.name) << e.code;
}

TEST_F(CoreJob, MisbehavingPluginIsReportedAndTakenDown) {
    struct Case {
        std::string option;
        bool ok;
        std::string message;                    // part of the error, or of a warning when ok
        std::vector<std::string> mustHave;      // calls the plug-in must still get
        std::vector<std::string> mustNotHave;
    } cases[] = {
        {"refuse-class", false, "DllGetClassObject offers no class object for CLSID_OEMRENDER (CLASS_E_CLASSNOTAVAILABLE",
         {"DllCanUnloadNow"}, {"CreateInstance"}},
        {"no-ps2", false, "does not offer IPrintOemPS2", {"ObjectDestroyed", "DllCanUnloadNow"}, {"PublishDriverInterface"}},
        {"fail-pdev", false, "EnablePDEV failed", {"DisableDriver", "ObjectDestroyed"}, {"DisablePDEV", "Command 1"}},
        {"fail-startdoc", false, "the DrvStartDoc hook answered FALSE", {"DisablePDEV", "DisableDriver"}, {"Command 1"}},
        {"oem-size=70000", false, "larger than the core allows", {"ObjectDestroyed"}, {"DevMode 2 size=70000"}},
        {"skip-core-startdoc", true, "did not pass the call on to the core", {"Command 20"}, {}},
        {"foreign-write", true, "device object the core does not know", {"Command 20"}, {}},
        {"keep-helper", true, "still holds the core's driver interface", {"DisableDriver"}, {}},
        {"oem-size=0", true, "", {"Command 1 oem=- paper=9"}, {"DevMode 2 size=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Install({c.option});
        JobResult job = Print(1);
        EXPECT_EQ(job.ok, c.ok) << job.error;
        if (!c.ok) {
            EXPECT_EQ(job.error.rfind("plug-in M310SUUS.DLL: ", 0), 0u) << job.error;
            EXPECT_NE(job.error.find(c.message), std::string::npos) << job.error;
        } else if (!c.message.empty()) {
            bool found = false;
            for (const std::string& w : job.warnings) found = found || w.find(c.message) != std::string::npos;
            EXPECT_TRUE(found) << c.message;
        }
        const std::vector<std::string> log = CallLog();
        for (const std::string& call : c.mustHave) EXPECT_TRUE(Contains(log, call)) << call;
        for (const std::string& call : c.mustNotHave) EXPECT_FALSE(Contains(log, call)) << call;
        if (c.option == "foreign-write") {
            EXPECT_EQ(job.stream.Bytes().rfind("%!PS-Adobe-3.0", 0), 0u);
        }
        // Nothing stays open: no printer handle, and the core's reference to
        // the library is dropped whenever the plug-in allows it.
        EXPECT_EQ(host::spooler::OpenHandleCount(), 0);
        EXPECT_TRUE(job.libraryUnloaded);
        FreeLibrary(held);
        held = nullptr;
    }
}

TEST_F(CoreJob, LibraryThatCannotBeLoadedIsNamed) {
    Install();
    FreeLibrary(held);
    held = nullptr;
    // A file that is no shared object under the installed name.
    bool ok = false;
    e2e::WriteFile(host::files::ToHostPath(pluginPath, &ok), "not a library");
    JobResult job = Print(1);
    EXPECT_FALSE(job.ok);
    EXPECT_EQ(job.error.rfind("cannot load the plug-in M310SUUS.DLL: error 193", 0), 0u) << job.error;
    EXPECT_TRUE(job.stream.Bytes().empty());
}

}  // namespace
