// Settings given to cadre-print reach the job: for each combination of
// settings the command prints, Ghostscript reads the PostScript cleanly,
// the ticket is valid JDF 1.3 without dangling references, and the ticket
// attribute or PostScript fragment the settings ask for is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"

namespace {

using settingstest::RunCadrePrint;

struct JobCase {
    const char* name;
    std::vector<std::string> settings;
    int pages;
    std::vector<std::string> inTicket;      // exact texts of the ticket
    std::vector<std::string> inPostScript;  // exact lines of the PostScript (CR LF ends each)
};

const char* kPageProgram =
    "PageProgrammerDataTypeJSONString={\"m_sPageProgram\":{\"aPageProgramStepDataVector\":"
    "[{\"sRangeMin\":2,\"sRangeMax\":2,\"eProcess\":2}]}}";

const JobCase kCases[] = {
    {"copies and duplex", {"NumberOfCopies=3", "Plexity=duplex"}, 2,
     {"Sides=\"TwoSidedFlipY\"", "rRef=\"Product_Final\" Usage=\"Output\" Amount=\"3\""}, {}},
    {"duplex on the short edge", {"Plexity=duplex", "binding edge=Short edge"}, 2, {"Sides=\"TwoSidedFlipX\""}, {}},
    {"four pages per sheet", {"Pages per sheet=4-up"}, 4, {"NumberUp=\"2 2\""}, {}},
    {"two pages per sheet", {"Layout=Multiple up", "Pages per sheet=2-up"}, 2, {"NumberUp=\"2 1\""}, {}},
    {"two pages per landscape sheet", {"Document orientation=Landscape", "Pages per sheet=2-up"}, 2,
     {"NumberUp=\"1 2\""}, {}},
    {"paper size", {"Paper size=A5"}, 1, {}, {"%%BeginFeature: *PageSize A5", "<< /PageSize [420 595] >> setpagedevice"}},
    {"booklet with saddle stitching", {"Layout=Booklet", "Booklet option=Left", "Binding=StapleSaddle"}, 4,
     {"StitchType=\"Saddle\" NumberOfStitches=\"2\""}, {}},
    {"one staple top left", {"Binding=StapleTopLeft"}, 1, {"StitchType=\"Corner\" NumberOfStitches=\"1\""}, {}},
    {"two staples on the left", {"Binding=StapleDualLeft"}, 1, {"StitchType=\"Side\" NumberOfStitches=\"2\""}, {}},
    {"two holes on the left", {"Punchhole=2 left"}, 1, {"HoleType=\"R2-generic\""}, {}},
    {"four holes at the top", {"Punchhole=4 top"}, 1, {"HoleType=\"R4-generic\""}, {}},
    {"half fold", {"Folding=Half-fold"}, 1, {"FoldCatalog=\"F4-1\""}, {}},
    {"z fold", {"Folding=Z-fold"}, 1, {"FoldCatalog=\"F6-7\""}, {}},
    {"trimming to a size", {"TrimmingMethod=TrimSize", "TrimSizeLongEdge=11", "TrimSizeShortEdge=8"}, 1,
     {"<TrimmingParams ", "Width=\"792.0\" Height=\"576.0\""}, {}},
    {"front cover printed on its front", {"Front cover enabled=Front: Yes", "Front cover print on=Front"}, 3,
     {"<Comment Name=\"xyl:Covers\">Front</Comment>", "<MediaRef rRef=\"media_117571_size_from_catalog\"/>"}, {}},
    {"back cover of the catalog medium", {"Back cover enabled=Back: Yes", "Back cover media=117571"}, 3,
     {"<Comment Name=\"xyl:Covers\">Back</Comment>"}, {}},
    {"page programme as JSON", {kPageProgram}, 3, {},
     {"/old_setpagedevice /setpagedevice load def", "%%Disable setpagedevice"}},
    {"watermark with PostScript-special and non-ASCII text",
     {"Watermark enabled=Enabled", "Watermark text string=Entwurf (v2) \\ gr\xC3\xB6\xC3\x9F" "e"}, 2, {},
     {"/Watermark (Entwurf \\(v2\\) \\\\ gr\xC3\xB6\xC3\x9F" "e) def", "userdict /DrawWaterMark get exec"}},
    {"tiled watermark in the foreground",
     {"Watermark enabled=Enabled", "Watermark text string=Copy", "Watermark type=Multiple",
      "Watermark position=Print on foreground", "Watermark color=Black", "Watermark angle=-30"},
     1, {}, {"/Watermark (Copy) def", "/WaterMarkColor {0.0 setgray} bind def", "/Angle -30 def"}},
    {"image shift of the front sides",
     {"Image shift=Independent", "Front Horizontal Image Shift=5", "Front Vertical Image Shift=-2.5"}, 1,
     {"ShiftFront=\"14.173 7.087\""}, {}},
    {"image shift of one page", {"Image shift=Individual Pages", "Image Shift Individual Pages page range 1=2#5#0#5#0"},
     3, {}, {"118 0 translate"}},
    {"resolution", {"Resolution=600 x 1200"}, 1, {}, {"1 dict dup /HWResolution [600 1200] put setpagedevice"}},
    {"job name with XML-special characters", {"JobName=<A&B> \"q\" 's"}, 1,
     {"CustomerJobName=\"&lt;A&amp;B&gt; &quot;q&quot; 's\""}, {}},
    {"accounting texts", {"AccountingEnabled=Yes", "AccountingId=1234", "AccountingCostCentre=R&D <x>"}, 1,
     {"BillingCode=\"1234\"", "xyl:AccountingCostCenter=\"R&amp;D &lt;x&gt;\""}, {}},
    {"recipient and operator note", {"RecipientName=Zo\xC3\xAB & Co", "OperatorNote=Use <blue> paper"}, 1,
     {"<Person FamilyName=\"Zo\xC3\xAB &amp; Co\"/>", "Use &lt;blue&gt; paper"}, {}},
    {"black and white", {"colorTicket=BlackAndWhite"}, 1, {"ProcessColorModel=\"DeviceGray\""}, {}},
    {"face-up delivery", {"PageOrder=PageOrderBackToFront", "FaceUpDown=FaceUpDownUp"}, 2,
     {"PageDelivery=\"SameOrderFaceUp\""}, {}},
    {"duplex, staple, punch and fold together",
     {"Plexity=duplex", "Binding=StapleTopLeft", "Punchhole=2 left", "Folding=Half-fold", "NumberOfCopies=2"}, 4,
     {"Sides=\"TwoSidedFlipY\"", "StitchType=\"Corner\"", "HoleType=\"R2-generic\"", "FoldCatalog=\"F4-1\""}, {}},
};

class SettingsJob : public ::testing::TestWithParam<JobCase> {
protected:
    void SetUp() override { dir = e2e::TempDir(); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

TEST_P(SettingsJob, ReachesTheJob) {
    const JobCase& c = GetParam();
    const std::string out = dir + "/job.prn";
    std::vector<std::string> args{"--out", out, "--pages", std::to_string(c.pages)};
    args.insert(args.end(), c.settings.begin(), c.settings.end());
    settingstest::Run r = RunCadrePrint(args, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string stream = e2e::ReadFile(out);
    const std::string ticket = settingstest::TicketPart(stream);
    const std::string postscript = e2e::PostScriptPart(stream);
    ASSERT_FALSE(ticket.empty());
    ASSERT_FALSE(postscript.empty());

    int pages = 0;
    EXPECT_EQ(settingstest::GhostscriptProblems(postscript, dir, &pages), "");
    EXPECT_GE(pages, c.pages);
    EXPECT_EQ(settingstest::SchemaProblems(ticket, dir), "");
    EXPECT_EQ(settingstest::DanglingReferences(ticket), std::vector<std::string>());
    for (const std::string& text : c.inTicket) EXPECT_NE(ticket.find(text), std::string::npos) << text << "\n" << ticket;
    for (const std::string& line : c.inPostScript)
        EXPECT_NE(postscript.find(line + "\r\n"), std::string::npos) << line;
}

std::string CaseName(const ::testing::TestParamInfo<JobCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Combinations, SettingsJob, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
