// The cadre-print command as a user runs it: with the real plug-in library
// and with the fake plug-in it writes a spool stream whose ticket leads and
// whose PostScript Ghostscript reads; bad command lines and profiles end with
// status 2.
#include <gtest/gtest.h>

#include <filesystem>

#include "E2eSupport.h"

namespace {

class CadrePrint : public ::testing::Test {
protected:
    void SetUp() override { dir = e2e::TempDir(); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Runs the program with CADRE_PLUGIN set to `plugin` (unset when empty).
    e2e::CommandResult Run(const std::string& args, const std::string& plugin = "") {
        const std::string env = plugin.empty() ? "env -u CADRE_PLUGIN " : "env CADRE_PLUGIN='" + plugin + "' ";
        return e2e::RunCommand(env + "'" + CADRE_PRINT_EXE + "' " + args, dir);
    }
    std::string Out() const { return dir + "/job.prn"; }
    std::string dir;
};

TEST_F(CadrePrint, RealPluginPrintsAJobThatGhostscriptReads) {
    // Found next to the program: the build puts the plug-in there.
    e2e::CommandResult r = Run("--verbose --pages 3 --out '" + Out() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("plug-in file: " + std::filesystem::path(CADRE_PRINT_EXE).parent_path().string() +
                         "/Cadre.PS_Renderer.so"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("printed 3 page(s)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("DllCanUnloadNow -> S_OK"), std::string::npos) << r.err;
    const std::string stream = e2e::ReadFile(Out());

    // The job ticket leads the stream, whole, before the PostScript header.
    ASSERT_EQ(stream.rfind("<?xml", 0), 0u) << stream.substr(0, 200);
    const size_t header = stream.find("%!PS-Adobe");
    ASSERT_NE(header, std::string::npos);
    const std::string ticket = stream.substr(0, header);
    EXPECT_NE(ticket.find("<JDF "), std::string::npos);
    EXPECT_NE(ticket.find("</JDF>"), std::string::npos);
    EXPECT_EQ(stream.find("<?xml", 1), std::string::npos) << "one ticket per job";

    // The printer's error handler is saved right after the prolog starts
    // and put back right before it ends.
    const std::string save = "userdict /XylErrorHandler errordict /handleerror get put\r\n";
    const std::string restore = "errordict /handleerror userdict /XylErrorHandler get put\r\n";
    EXPECT_NE(stream.find("%%BeginProlog\r\n" + save), std::string::npos);
    EXPECT_NE(stream.find(restore + "%%EndProlog\r\n"), std::string::npos);
    EXPECT_LT(stream.find(save), stream.find(restore));

    if (!e2e::HaveGhostscript()) GTEST_SKIP() << "gs is not installed";
    e2e::GhostscriptResult gs = e2e::RunGhostscript(e2e::PostScriptPart(stream), dir);
    EXPECT_EQ(gs.status, 0) << gs.output;
    EXPECT_EQ(gs.pages, 3) << gs.output;
}

TEST_F(CadrePrint, RealPluginNamedByTheOptionPrintsToo) {
    e2e::CommandResult r = Run(std::string("--plugin '") + CADRE_PLUGIN_FILE + "' --out '" + Out() + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(e2e::ReadFile(Out()).rfind("<?xml", 0), 0u);
}

TEST_F(CadrePrint, FakePluginJobIsWrittenAndReadable) {
    e2e::CommandResult r = Run("--out '" + Out() + "' --pages 2 NumberOfCopies=3", FAKE_PLUGIN_FILE);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("printed 2 page(s)"), std::string::npos) << r.err;
    const std::string stream = e2e::ReadFile(Out());
    EXPECT_EQ(stream.rfind("<?xml", 0), 0u);
    EXPECT_NE(stream.find("%%Pages: 2\r\n"), std::string::npos);
    if (!e2e::HaveGhostscript()) GTEST_SKIP() << "gs is not installed";
    e2e::GhostscriptResult gs = e2e::RunGhostscript(e2e::PostScriptPart(stream), dir);
    EXPECT_EQ(gs.status, 0) << gs.output;
    EXPECT_EQ(gs.pages, 2) << gs.output;
}

TEST_F(CadrePrint, ProfileFileChoosesTheMachine) {
    const std::string profile = dir + "/machine.ini";
    e2e::WriteFile(profile,
                   "[machine]\nclock = 2030-01-02T03:04:05Z\n"
                   "[printer]\nname = Letter Printer\ndriver = D\nport = LPT1:\nplugin = SOLKSUUS.DLL\npaper = Letter\n"
                   "[job]\npages = 3\ndocument = (Report)\n");
    const std::string root = dir + "/root";
    e2e::CommandResult r =
        Run("--profile '" + profile + "' --root '" + root + "' --out '" + Out() + "'", FAKE_PLUGIN_FILE);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string stream = e2e::ReadFile(Out());
    EXPECT_NE(stream.find("%%BoundingBox: 0 0 612 792\r\n"), std::string::npos);
    EXPECT_NE(stream.find("%%Pages: 3\r\n"), std::string::npos);
    EXPECT_NE(stream.find("%%Title: (\\(Report\\))\r\n"), std::string::npos);
    EXPECT_NE(stream.find("%%CreationDate: (2030-01-02 03:04:05)\r\n"), std::string::npos);
    // The root named on the command line is kept, with the installed plug-in.
    EXPECT_TRUE(std::filesystem::exists(root + "/c/Windows/System32/spool/drivers/x64/3/SOLKSUUS.DLL"));
    EXPECT_TRUE(std::filesystem::exists(root + "/c/Windows/System32/spool/drivers/x64/3/SOLKSCUS.DLL"));
    // The plug-in is the named file itself, linked, not a copy of it.
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::equivalent(root + "/c/Windows/System32/spool/drivers/x64/3/SOLKSUUS.DLL",
                                            FAKE_PLUGIN_FILE, ec))
        << ec.message();
}

TEST_F(CadrePrint, BadInputEndsWithItsReason) {
    const std::string badProfile = dir + "/bad.ini";
    e2e::WriteFile(badProfile, "[printer]\nname = P\ncolour = red\n");
    struct Case {
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"--pages 0", 2, "cadre-print: error: --pages needs a number from 1 to 10000, not 0"},
        {"--frobnicate", 2, "unknown option --frobnicate"},
        {"--profile '" + badProfile + "'", 2, "bad.ini: profile line 3: unknown field colour in [printer]"},
        {"--profile '" + dir + "/missing.ini'", 2, "cannot read the profile file"},
        {"--plugin /nonexistent/p.so", 1, "cadre-print: error: plug-in file not found: /nonexistent/p.so"},
    };
    for (const Case& c : cases) {
        e2e::CommandResult r = Run(c.args + " --out '" + Out() + "'", FAKE_PLUGIN_FILE);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_FALSE(std::filesystem::exists(Out())) << c.args;
    }
    e2e::CommandResult help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: cadre-print"), std::string::npos);
    EXPECT_NE(help.out.find("CADRE_PLUGIN"), std::string::npos);
}

}  // namespace
