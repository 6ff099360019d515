// The settings side of the cadre-print command: a setting that does not
// take ends the command with one line and prints nothing; the settings
// listing given back as settings prints the default job; --settings KEY
// shows what a key accepts; and an image shift given in millimetres moves
// the printed page by that much.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"

namespace {

using settingstest::RunCadrePrint;

class SettingsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = e2e::TempDir();
        // A fixed clock, so that two jobs can be compared byte for byte.
        profile = dir + "/machine.ini";
        e2e::WriteFile(profile,
                       "[machine]\nclock = 2031-05-06T07:08:09Z\n"
                       "[printer]\nname = Finisher\ndriver = Calvanto M310 PS\nport = LPT1:\nplugin = M310SUUS.DLL\n");
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string Out() const { return dir + "/job.prn"; }
    std::string dir;
    std::string profile;
};

TEST_F(SettingsCommand, SettingThatDoesNotTakeEndsWithOneLineAndNoJob) {
    struct Case {
        std::vector<std::string> settings;
        std::string message;
    } cases[] = {
        {{"Staple=TopLeft"}, "cadre-print: error: unknown setting \"Staple\" (value \"TopLeft\")"},
        {{"Front Horizontal Image Shift=abc"},
         "setting \"Front Horizontal Image Shift\" refuses \"abc\"; \"Front Horizontal Image Shift\" accepts a number"},
        {{"NumberOfCopies=0"}, "setting \"NumberOfCopies\" takes no \"0\"; \"NumberOfCopies\" accepts a whole number from 1 to 9999"},
        {{"Watermark angle=720"}, "accepts a whole number from -360 to 360"},
        {{"NumberOfCopies=2x"}, "setting \"NumberOfCopies\" takes no \"2x\""},
        // The view model falls back to "duplex" for a word it does not know.
        {{"Plexity=Simplex"},
         "setting \"Plexity\" does not take \"Simplex\" (it reads back \"duplex\"); \"Plexity\" accepts one of: "
         "\"simplex\", \"duplex\", \"as in document\""},
        // ... and keeps the stored staple for one it does not know.
        {{"Binding=TopLeft"}, "setting \"Binding\" does not take \"TopLeft\" (it reads back \"StapleOff\")"},
        {{"Pages per sheet=3-up"}, "does not take \"3-up\" (it reads back \"1-up\")"},
        {{"JobName=" + std::string(101, 'j')}, "\"JobName\" accepts a text of at most 100 characters"},
        {{"JobName=Caf\xE9"}, "setting \"JobName\" has a value that is not UTF-8: \"Caf\\xE9\""},
        {{"Plexity=simplex", "Plexity=duplex"}, "a setting given twice with different values: Plexity"},
        {{"PrinterName=Other"}, "setting \"PrinterName\" cannot be set"},
        {{"Image Shift Individual Pages page range 1=1-2#5"}, "page range 1\" refuses \"1-2#5\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--profile", profile, "--out", Out()};
        args.insert(args.end(), c.settings.begin(), c.settings.end());
        settingstest::Run r = RunCadrePrint(args, dir);
        EXPECT_EQ(r.status, 2) << c.settings[0] << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.settings[0] << "\n" << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(std::filesystem::exists(Out())) << c.settings[0];
    }
}

TEST_F(SettingsCommand, ListingGivenBackPrintsTheDefaultJob) {
    const std::string listing = dir + "/settings.txt";
    settingstest::Run list = RunCadrePrint({"--profile", profile, "--settings", "--out", listing}, dir);
    ASSERT_EQ(list.status, 0) << list.err;
    std::vector<std::string> settings;
    int comments = 0;
    for (const std::string& line : e2e::Lines(e2e::ReadFile(listing))) {
        ASSERT_NE(line.find('='), std::string::npos) << line;
        if (line.rfind("# ", 0) == 0) {
            ++comments;
        } else {
            settings.push_back(line);
        }
    }
    EXPECT_GT(settings.size(), 100u);
    EXPECT_GT(comments, 20);
    const std::string text = e2e::ReadFile(listing);
    EXPECT_NE(text.find("\nNumberOfCopies=1\n"), std::string::npos);
    EXPECT_NE(text.find("\nPages per sheet=1-up\n"), std::string::npos);
    EXPECT_NE(text.find("\n# PrinterName="), std::string::npos) << "a key that cannot be set is a comment";
    EXPECT_NE(text.find("\nPageProgrammerDataTypeJSONString={\""), std::string::npos) << "JSON on one line";

    settingstest::Run plain = RunCadrePrint({"--profile", profile, "--pages", "2", "--out", Out()}, dir);
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string defaultJob = e2e::ReadFile(Out());
    std::filesystem::remove(Out());
    std::vector<std::string> args{"--profile", profile, "--pages", "2", "--out", Out()};
    args.insert(args.end(), settings.begin(), settings.end());
    settingstest::Run back = RunCadrePrint(args, dir);
    ASSERT_EQ(back.status, 0) << back.err;
    const std::string job = e2e::ReadFile(Out());
    ASSERT_FALSE(job.empty());
    EXPECT_TRUE(job == defaultJob) << "the job with the listed settings differs from the default job";
}

TEST_F(SettingsCommand, OneKeyShowsItsValueAndWhatItAccepts) {
    settingstest::Run r = RunCadrePrint({"--profile", profile, "--settings", "Pages per sheet", "Pages per sheet=4-up"}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Pages per sheet=4-up\n"
              "# \"Pages per sheet\" accepts one of: \"1-up\", \"2-up\", \"4-up\", \"6-up\", \"9-up\", \"16-up\"\n");
    r = RunCadrePrint({"--profile", profile, "--settings", "PrinterName"}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "PrinterName=Finisher\n# cannot be set\n");
    r = RunCadrePrint({"--settings", "No such key"}, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown setting \"No such key\""), std::string::npos) << r.err;

    r = RunCadrePrint({"--help"}, dir);
    EXPECT_NE(r.out.find("--settings KEY"), std::string::npos);
    EXPECT_NE(r.out.find("KEY=VALUE"), std::string::npos);
}

TEST_F(SettingsCommand, ImageShiftOfFiveMillimetresMovesThePageFourteenPoints) {
    auto boxOf = [&](const std::vector<std::string>& settings) {
        std::vector<std::string> args{"--profile", profile, "--out", Out()};
        args.insert(args.end(), settings.begin(), settings.end());
        settingstest::Run r = RunCadrePrint(args, dir);
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::vector<double>> boxes =
            settingstest::BoundingBoxes(e2e::PostScriptPart(e2e::ReadFile(Out())), dir);
        std::filesystem::remove(Out());
        return boxes.size() == 1 ? boxes[0] : std::vector<double>{};
    };
    const std::vector<double> plain = boxOf({});
    // 5 mm to the right on the front, at the printer's 600 dpi.
    const std::vector<double> shifted =
        boxOf({"Image shift=Individual Pages", "Image Shift Individual Pages page range 1=1#5#0#0#0"});
    ASSERT_EQ(plain.size(), 4u);
    ASSERT_EQ(shifted.size(), 4u);
    const double fiveMillimetres = 5 / 25.4 * 72;
    EXPECT_NEAR(shifted[0] - plain[0], fiveMillimetres, 1.0);
    EXPECT_NEAR(shifted[2] - plain[2], fiveMillimetres, 1.0);
    EXPECT_NEAR(shifted[1] - plain[1], 0.0, 0.5);
    EXPECT_NEAR(shifted[3] - plain[3], 0.0, 0.5);
    // 5 mm down the page: the device space's vertical axis points down.
    const std::vector<double> lowered =
        boxOf({"Image shift=Individual Pages", "Image Shift Individual Pages page range 1=1#0#5#0#0"});
    ASSERT_EQ(lowered.size(), 4u);
    EXPECT_NEAR(plain[1] - lowered[1], fiveMillimetres, 1.0);
    EXPECT_NEAR(lowered[0] - plain[0], 0.0, 0.5);
}

}  // namespace
