// Tab caption jobs through the built library and the stand-in core, read by
// Ghostscript: every page ends with an empty operand stack, tab sides are
// printed at the tab-inclusive size and the following page at the
// application's; rendered pages carry the caption inside the tab band of
// the sheet's tab and nothing there without a caption.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "CodePages.h"
#include "MediaCatalogReader.h"
#include "ProfileTexts.h"
#include "TabCaptionJobSupport.h"

namespace {

using namespace tabcaptionjob;

struct Size {
    int width, length;
};
constexpr Size kA4Tab{632, 842}, kA4{595, 842}, kA3Tab{842, 1227}, kA3{842, 1191};

Captions With(std::function<void(Captions&)> edit) {
    Captions c;
    edit(c);
    return c;
}

TEST_F(TabCaptionJob, JobsOfEveryKindRunCleanlyAtTheirPageSizes) {
    if (!HaveGhostscript()) GTEST_SKIP() << "Ghostscript is not installed";
    struct Case {
        const char* name;
        JobSpec spec;
        std::vector<Size> sizes;
        int shows;  // caption lines shown
    } cases[] = {
        {"front only", {u"A4", 4, {{1, 3, kSimplex, kTabMedia}, {4, -1, kSimplex, kPlainMedia}}, Captions()},
         {kA4Tab, kA4Tab, kA4Tab, kA4}, 3},
        {"front and back of a two-sided tab sheet",
         {u"A4", 3, {{1, 2, kDuplex, kTabMedia}, {3, -1, kSimplex, kPlainMedia}}, With([](Captions& c) { c.back = 1; })},
         {kA4Tab, kA4Tab, kA4}, 2},
        {"more tab sheets than captions",
         {u"A4", 4, {{1, 3, kSimplex, kTabMedia}, {4, -1, kSimplex, kPlainMedia}},
          With([](Captions& c) { c.texts = {u"Only"}; })},
         {kA4Tab, kA4Tab, kA4Tab, kA4}, 1},
        {"a sixth sheet of a five-tab set",
         {u"A4", 7, {{1, 6, kSimplex, kTabMedia}, {7, -1, kSimplex, kPlainMedia}},
          With([](Captions& c) { c.texts = {u"1", u"2", u"3", u"4", u"5", u"6"}; })},
         {kA4Tab, kA4Tab, kA4Tab, kA4Tab, kA4Tab, kA4Tab, kA4}, 6},
        {"short edge", {u"A3", 3, {{1, 2, kSimplex, kTabMedia}, {3, -1, kSimplex, kPlainMedia}}, Captions()},
         {kA3Tab, kA3Tab, kA3}, 2},
        {"270 degrees", {u"A4", 2, {{1, 1, kSimplex, kTabMedia}, {2, -1, kSimplex, kPlainMedia}},
          With([](Captions& c) { c.rotation = 3294; c.alignment = 3290; })},
         {kA4Tab, kA4}, 1},
        {"vertical", {u"A4", 2, {{1, 1, kSimplex, kTabMedia}, {2, -1, kSimplex, kPlainMedia}},
          With([](Captions& c) { c.rotation = 3295; c.alignment = 3297; })},
         {kA4Tab, kA4}, 1},
        {"vertical on a short edge", {u"A3", 2, {{1, 1, kSimplex, kTabMedia}, {2, -1, kSimplex, kPlainMedia}},
          With([](Captions& c) { c.rotation = 3295; })},
         {kA3Tab, kA3}, 1},
        {"two-line caption", {u"A4", 2, {{1, 1, kSimplex, kTabMedia}, {2, -1, kSimplex, kPlainMedia}},
          With([](Captions& c) { c.texts = {u"Chapter\r\none"}; })},
         {kA4Tab, kA4}, 2},
        {"TrueType", {u"A4", 2, {{1, 1, kSimplex, kTabMedia}, {2, -1, kSimplex, kPlainMedia}},
          With([](Captions& c) { c.trueType = 1; c.font = u"DejaVu Sans"; })},
         {kA4Tab, kA4}, 0},
        {"TrueType on both sides of a short-edge sheet",
         {u"A3", 3, {{1, 2, kDuplex, kTabMedia}, {3, -1, kSimplex, kPlainMedia}},
          With([](Captions& c) { c.trueType = 1; c.font = u"DejaVu Sans"; c.back = 1; c.rotation = 3294; })},
         {kA3Tab, kA3Tab, kA3}, 0},
        {"captions on the back of one-sided tab sheets: a side of its own",
         {u"A4", 2, {{1, 1, kSimplex, kTabMedia}, {2, -1, kSimplex, kPlainMedia}},
          With([](Captions& c) { c.front = 0; c.back = 1; })},
         {kA4Tab, kA4Tab, kA4}, 1},
        {"an inserted tab sheet after page 1",
         {u"A4", 2,
          {{1, 1, kSimplex, kPlainMedia}, {1, 1, kSheetAfter, kTabMedia}, {2, -1, kSimplex, kPlainMedia}},
          Captions()},
         {kA4, kA4Tab, kA4}, 1},
        {"a font the printer lacks", {u"A4", 2, {{1, 1, kSimplex, kTabMedia}, {2, -1, kSimplex, kPlainMedia}},
          With([](Captions& c) { c.font = u"Wingdings"; })},
         {kA4Tab, kA4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobRun run = Print(c.spec);
        ASSERT_TRUE(run.result.ok) << run.result.error;
        EXPECT_TRUE(run.settingsPut);
        EXPECT_TRUE(run.result.libraryUnloaded);
        EXPECT_TRUE(run.result.warnings.empty()) << run.result.warnings.front();
        EXPECT_EQ(static_cast<int>(run.postscript.find("userdict /ShowCaption {") != std::string::npos), 1);
        int shows = 0;
        for (size_t at = run.postscript.find("userdict /ShowCaption get exec"); at != std::string::npos;
             at = run.postscript.find("userdict /ShowCaption get exec", at + 1))
            ++shows;
        EXPECT_EQ(shows, c.shows);
        EXPECT_EQ(run.postscript.find("} image\r\n") != std::string::npos, c.spec.captions.trueType == 1);

        GsRun gs = RunWithPageReport(run.postscript, m_dir);
        EXPECT_EQ(gs.status, 0) << gs.output;
        EXPECT_EQ(gs.output.find("Error"), std::string::npos) << gs.output;
        ASSERT_EQ(gs.pages.size(), c.sizes.size()) << gs.output;
        for (size_t i = 0; i < gs.pages.size(); ++i) {
            EXPECT_EQ(gs.pages[i].stack, 0) << "page " << i + 1;
            EXPECT_EQ(gs.pages[i].width, c.sizes[i].width) << "page " << i + 1;
            EXPECT_EQ(gs.pages[i].length, c.sizes[i].length) << "page " << i + 1;
        }
        EXPECT_EQ(host::handles::RunningThreadCount(), m_threads);
    }
}

// The band of tab k on an A4 front, in pixels at 36 dots per inch: across
// the 13 mm extension, and from 14.184 points below the top of the tab's
// pitch (841.89 / 5) down by the band's height (the pitch - 28.368).
struct Band {
    int x0, y0, x1, y1;
};
Band TabBand(int k) {
    const double top = 841.8898 - 14.184 - k * 168.378;
    const double bottom = top - 140.01;
    return {298, static_cast<int>((842 - top) / 2) + 1, 316, static_cast<int>((842 - bottom) / 2)};
}

TEST_F(TabCaptionJob, RenderedCaptionsLieInTheirTabBand) {
    if (!HaveGhostscript()) GTEST_SKIP() << "Ghostscript is not installed";
    for (int trueType : {0, 1}) {
        SCOPED_TRACE(trueType);
        JobSpec spec{u"A4", 4, {{1, 3, kSimplex, kTabMedia}, {4, -1, kSimplex, kPlainMedia}},
                     With([&](Captions& c) {
                         c.texts = {u"Intro", u"Part 2"};
                         c.trueType = trueType;
                         c.font = trueType ? u"DejaVu Sans" : u"Courier";
                         c.bold = 1;
                     })};
        JobRun run = Print(spec);
        ASSERT_TRUE(run.result.ok) << run.result.error;
        const std::vector<GreyImage> pages = RenderPages(run.postscript, m_dir, 36);
        ASSERT_EQ(pages.size(), 4u);
        ASSERT_EQ(pages[0].width, 316);
        const Band first = TabBand(0), second = TabBand(1);
        // Sheet 1 on tab 0, sheet 2 on tab 1, nothing anywhere else on the
        // tab of these sheets nor on sheet 3, which has no caption left.
        EXPECT_GT(pages[0].Dark(first.x0, first.y0, first.x1, first.y1), 20);
        EXPECT_EQ(pages[0].Dark(first.x0, first.y1 + 1, first.x1, pages[0].height), 0);
        EXPECT_GT(pages[1].Dark(second.x0, second.y0, second.x1, second.y1), 20);
        EXPECT_EQ(pages[1].Dark(second.x0, 0, second.x1, second.y0 - 1), 0);
        EXPECT_EQ(pages[1].Dark(second.x0, second.y1 + 1, second.x1, pages[1].height), 0);
        EXPECT_EQ(pages[2].Dark(first.x0, 0, first.x1, pages[2].height), 0);
        EXPECT_EQ(pages[3].width, 298);
    }
}

TEST_F(TabCaptionJob, EmbeddedPrinterCatalogOffersAFiveTabMedium) {
    MediaCatalogReader reader(AnsiToWide(profiletext::kDefaultMediaCatalog), false);
    MediaCatalogDocument* doc = reader.GetDocument();
    ASSERT_NE(doc, nullptr);
    int tabs = 0, plain = 0;
    while (doc->FindNextMedia()) {
        const CMCMedia m = doc->ReadCurrentMedia();
        if (m.IsTabInclusive()) {
            ++tabs;
            EXPECT_EQ(m.GetCycleLength(), 5);
        } else {
            ++plain;
        }
    }
    EXPECT_EQ(tabs, 1);
    EXPECT_GE(plain, 1);
}

}  // namespace
