// The command line of cadre-print and where it looks for the plug-in.
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

using driverhost::CommandLine;

TEST(CommandLine, OptionsAndSettingsAreRead) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(driverhost::ParseCommandLine({"--profile", "p.ini", "--out=job.prn", "--pages", "3", "--plugin",
                                              "/x/p.so", "--root", "/tmp/r", "--verbose", "Copies=2",
                                              "JobName=Caf\xC3\xA9 = menu", "Empty=", "Pages per sheet=2-up",
                                              "Copies=2", "Raw=\xFF"},
                                             cl, error))
        << error;
    EXPECT_EQ(cl.profileFile, "p.ini");
    EXPECT_EQ(cl.outFile, "job.prn");
    EXPECT_EQ(cl.pages, 3);
    EXPECT_EQ(cl.pluginFile, "/x/p.so");
    EXPECT_EQ(cl.rootDir, "/tmp/r");
    EXPECT_TRUE(cl.verbose);
    EXPECT_FALSE(cl.help);
    EXPECT_FALSE(cl.listSettings);
    // Split at the first '='; a key may hold blanks; a repeated setting with
    // the same value counts once; the value's bytes are kept for the
    // settings step to judge.
    ASSERT_EQ(cl.settings.size(), 5u);
    EXPECT_EQ(cl.settings[0].key, "Copies");
    EXPECT_EQ(cl.settings[0].value, "2");
    EXPECT_EQ(cl.settings[1].key, "JobName");
    EXPECT_EQ(cl.settings[1].value, "Caf\xC3\xA9 = menu");
    EXPECT_EQ(cl.settings[2].value, "");
    EXPECT_EQ(cl.settings[3].key, "Pages per sheet");
    EXPECT_EQ(cl.settings[3].value, "2-up");
    EXPECT_EQ(cl.settings[4].value, "\xFF");

    ASSERT_TRUE(driverhost::ParseCommandLine({}, cl, error));
    EXPECT_EQ(cl.pages, 0);
    EXPECT_TRUE(cl.settings.empty());
    ASSERT_TRUE(driverhost::ParseCommandLine({"-h"}, cl, error));
    EXPECT_TRUE(cl.help);
}

TEST(CommandLine, SettingsOptionTakesAnOptionalKey) {
    struct Case {
        std::vector<std::string> args;
        std::string key;
        size_t settings;
    } cases[] = {
        {{"--settings"}, "", 0},
        {{"--settings", "Pages per sheet"}, "Pages per sheet", 0},
        {{"--settings=Plexity"}, "Plexity", 0},
        {{"--settings", "Plexity=duplex"}, "", 1},
        {{"--settings", "--verbose"}, "", 0},
    };
    for (const Case& c : cases) {
        CommandLine cl;
        std::string error;
        ASSERT_TRUE(driverhost::ParseCommandLine(c.args, cl, error)) << error;
        EXPECT_TRUE(cl.listSettings) << c.args[0];
        EXPECT_EQ(cl.settingsKey, c.key);
        EXPECT_EQ(cl.settings.size(), c.settings);
    }
}

TEST(CommandLine, FaultsAreRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {{"--output", "x"}, "unknown option --output"},
        {{"--out"}, "option needs a value: --out"},
        {{"--out="}, "option needs a value: --out"},
        {{"--pages", "0"}, "--pages needs a number from 1 to 10000, not 0"},
        {{"--pages", "10001"}, "not 10001"},
        {{"--pages", "2x"}, "not 2x"},
        {{"--pages", "1", "--pages=2"}, "option given twice: --pages"},
        {{"job.prn"}, "expected an option or key=value, not job.prn"},
        {{"=3"}, "a setting needs a key before '='"},
        {{"Job\tName=x"}, "may not contain control characters"},
        {{"Plexity=simplex", "Plexity=duplex"}, "a setting given twice with different values: Plexity"},
        {{"--settings", "--settings"}, "option given twice: --settings"},
        {{"--settings="}, "option needs a value: --settings="},
    };
    for (const Case& c : cases) {
        CommandLine cl;
        std::string error;
        EXPECT_FALSE(driverhost::ParseCommandLine(c.args, cl, error)) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
}

TEST(CommandLine, PluginIsOptionThenVariableThenNextToTheProgram) {
    EXPECT_EQ(driverhost::LocatePluginFile("/opt/a.so", "/env/b.so", "/bin"), "/opt/a.so");
    EXPECT_EQ(driverhost::LocatePluginFile("", "/env/b.so", "/bin"), "/env/b.so");
    EXPECT_EQ(driverhost::LocatePluginFile("", "", "/bin"), "/bin/Cadre.PS_Renderer.so");
    EXPECT_EQ(driverhost::LocatePluginFile("", nullptr, "/bin"), "/bin/Cadre.PS_Renderer.so");
    EXPECT_FALSE(driverhost::ProgramFolder().empty());
}

}  // namespace
