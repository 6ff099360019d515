// A tab-caption job printed by cadre-print from settings alone: the tab
// medium handed over as a medium of the job's settings (the front cover's
// medium, the cover itself left off), a page programme whose tab steps name
// that medium's key, and the captions as JSON. The PostScript must pass
// Ghostscript, show one caption line per caption drawn with the printer's
// font, and give the tab sides the tab-inclusive page size.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"

namespace {

using settingstest::RunCadrePrint;

// The tab medium of the embedded printer's catalog, as media JSON, and the
// key it gets in the printer's media collection.
const std::string kTabMedium =
    "SelectedFrontCoverMediaJsonString={\"m_strName\":\"Tab A4 5-cut\",\"m_strType\":\"Tab\","
    "\"m_strColorName\":\"White\",\"m_iWidth\":2230,\"m_iLength\":2970,\"m_iWeight\":160,\"m_iPunchCount\":0,"
    "\"m_iCycleLength\":5,\"m_bIsTab\":true,\"m_bIsInsert\":false}";
const char* kTabKey = "59232";
const char* kPlainKey = "117571";  // the printer's default medium

struct Step {
    int min, max, process;
    const char* media;
};

std::string Programme(const std::vector<Step>& steps) {
    std::string json = "PageProgrammerDataTypeJSONString={\"m_sPageProgram\":{\"aPageProgramStepDataVector\":[";
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i) json += ",";
        json += "{\"sRangeMin\":" + std::to_string(steps[i].min) + ",\"sRangeMax\":" + std::to_string(steps[i].max) +
                ",\"eProcess\":" + std::to_string(steps[i].process) + ",\"iMediaTypeID\":" + steps[i].media + "}";
    }
    return json + "]}}";
}

// Every member given: a member the text lacks reads as 0.
std::string Captions(const std::string& texts, int count, const char* font, int trueType, int back) {
    return "SerializedTabCaptionDataType={\"m_pstrCaptions\":[" + texts + "],\"m_strSelectedFont\":\"" + font +
           "\",\"m_eAlignment\":3296,\"m_eRotation\":3292,\"m_eBold\":0,\"m_eItalic\":0,\"m_iSetSize\":5,"
           "\"m_iTopBottom\":0,\"m_iFontSize\":12,\"m_iMargin\":0,\"m_eTrueTypeFonts\":" +
           std::to_string(trueType) + ",\"m_ePrintTabOnFront\":1,\"m_ePrintTabOnBack\":" + std::to_string(back) +
           ",\"m_iCaptions\":" + std::to_string(count) + ",\"m_iCharset\":0}";
}

struct Size {
    int width, length;
    bool operator==(const Size& o) const { return width == o.width && length == o.length; }
};
std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.width << " x " << s.length; }
constexpr Size kA4Tab{632, 842}, kA4{595, 842};

// The page size of every page as Ghostscript ends it, in points.
std::vector<Size> PageSizes(const std::string& postscript, const std::string& dir) {
    const std::string file = dir + "/sizes.ps";
    e2e::WriteFile(file, postscript);
    const std::string report =
        "<< /EndPage { exch pop 2 ne { (PAGE ) print currentpagedevice /PageSize get "
        "{ round cvi =only ( ) print } forall (\\n) print true } { false } ifelse } bind >> setpagedevice";
    e2e::CommandResult c = e2e::RunCommand(
        "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage -c '" + report + "' -f '" + file + "'", dir);
    std::vector<Size> sizes;
    for (const std::string& line : e2e::Lines(c.out)) {
        Size s{};
        if (std::sscanf(line.c_str(), "PAGE %d %d", &s.width, &s.length) == 2) sizes.push_back(s);
    }
    return sizes;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class TabCaptionCommand : public ::testing::Test {
protected:
    void SetUp() override { dir = e2e::TempDir(); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

TEST_F(TabCaptionCommand, TheTabMediumHasTheKeyTheStepsName) {
    settingstest::Run r = RunCadrePrint({"--settings", "Front cover media", kTabMedium}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(std::string("Front cover media=") + kTabKey + "\n"), std::string::npos) << r.out;
}

TEST_F(TabCaptionCommand, PrintsCaptionsOnTheTabSides) {
    struct Case {
        const char* name;
        int pages;
        std::vector<Step> steps;
        std::string captions;
        std::vector<Size> sizes;
        int shows;     // caption lines in the printer's font
        bool trueType;  // a caption drawn as an image
    } cases[] = {
        {"three one-sided tab sheets, then plain paper",
         4,
         {{1, 3, 0, kTabKey}, {4, -1, 0, kPlainKey}},
         Captions("\"Intro\",\"Part 2\",\"Part 3\"", 3, "Courier", 0, 0),
         {kA4Tab, kA4Tab, kA4Tab, kA4},
         3,
         false},
        {"both sides of a two-sided tab sheet",
         3,
         {{1, 2, 1, kTabKey}, {3, -1, 0, kPlainKey}},
         Captions("\"Intro\",\"Part 2\"", 2, "Courier", 0, 1),
         {kA4Tab, kA4Tab, kA4},
         2,
         false},
        {"a TrueType caption",
         2,
         {{1, 1, 0, kTabKey}, {2, -1, 0, kPlainKey}},
         Captions("\"Intro\"", 1, "DejaVu Sans", 1, 0),
         {kA4Tab, kA4},
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = dir + "/job.prn";
        std::filesystem::remove(out);
        settingstest::Run r = RunCadrePrint(
            {"--out", out, "--pages", std::to_string(c.pages), kTabMedium, Programme(c.steps), c.captions}, dir);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string stream = e2e::ReadFile(out);
        const std::string postscript = e2e::PostScriptPart(stream);
        ASSERT_FALSE(postscript.empty());

        EXPECT_EQ(settingstest::GhostscriptProblems(postscript, dir), "");
        EXPECT_EQ(settingstest::SchemaProblems(settingstest::TicketPart(stream), dir), "");
        EXPECT_EQ(Count(postscript, "userdict /ShowCaption get exec\r\n"), c.shows);
        EXPECT_EQ(Count(postscript, "} image\r\n") > 0, c.trueType);
        EXPECT_EQ(PageSizes(postscript, dir), c.sizes);
    }
}

}  // namespace
