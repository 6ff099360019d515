#include <string>
#include <vector>

#include "InjectorTestSupport.h"
#include "PageProgramStep.h"
#include "PageProgramStepOutput.h"
#include "PageProgramTexts.h"

namespace {

using namespace injectortest;
namespace t = pageprogramtext;

constexpr int kTabMedia = 5;
constexpr int kPlainMedia = 6;
constexpr int kCycle = 4;

// Marks each caption call in the buffer, so the order against the step's
// own text shows.
class CaptionRecorder : public IPageProgramTabCaptions {
public:
    void InjectTabCaption(int code, COutputFile* pFile, int page, int side, int mode, int twoSided, int mediaTypeId,
                          int cycleLength) override {
        CString text;
        text.Format(u"[ITC %d %d %d %d %d %d %d]", code, page, side, mode, twoSided, mediaTypeId, cycleLength);
        pFile->Write(text);
    }
};

const std::u16string kSelectA4 =
    u"%%BeginFeature: *Select Tab inclusive\r\n/setmedia where {pop <</PageSize [632 842]>> setmedia} "
    u"{<</PageSize [632 842] >> setpagedevice} ifelse\r\n%%EndFeature\r\n";
const std::u16string kEndA4 =
    u"%%BeginFeature: *End Tab inclusive\r\n/setmedia where {pop <</PageSize [595 842]>> setmedia} "
    u"{<</PageSize [595 842] >> setpagedevice} ifelse\r\n%%EndFeature\r\n";

class PageProgramStepOutputTest : public InjectorTest {
protected:
    void SetUp() override {
        InjectorTest::SetUp();
        CDataTypeMediaCollection collection;
        MediaEntry tab;
        tab.SetIsTab(true);
        tab.SetCycleLength(kCycle);
        collection.m_mapMedia[kTabMedia] = tab;
        collection.m_mapMedia[kPlainMedia] = MediaEntry();
        DataStorage::GetInstance(0)->SetData(CHANGEMODE_RENDERSTATE, ItemId::MediaCollection, collection);
        SetPage(2100, 2970);
        SetCaptions(true, false);
    }

    static void SetPage(double width, double length) {
        Change<CDataTypeApplicationPageSize>([&](CDataTypeApplicationPageSize& s) {
            s.m_dWidth = width;
            s.m_dLength = length;
        });
    }
    static void SetCaptions(bool front, bool back, int count = 3) {
        Change<CDataTypeTabCaption>([&](CDataTypeTabCaption& c) {
            c.m_ePrintTabOnFront = front ? 1 : 0;
            c.m_ePrintTabOnBack = back ? 1 : 0;
            c.m_iCaptions = count;
        });
    }

    // One call for `step` and `page`; the text written.
    std::u16string Write(CPageProgramStep& step, int page, bool withCaptions = true) {
        CPageProgramStepOutput output(withCaptions ? &m_captions : nullptr, [this](int id) { raised.push_back(id); });
        COutputFile out(COutputFile::KIND_WITHOUT_TICKET);
        output.Write(flags, total, &step, &out, page);
        return out.Text().Str();
    }

    static CPageProgramStep Step(int process, int min, int max, int media = kTabMedia, int cover = 0) {
        return CPageProgramStep(cover, process, 0, 0, min, max, media, 0, 0, 1, 0);
    }

    CaptionRecorder m_captions;
    PageProgramWalkFlags flags;
    int total = 0;
    std::vector<int> raised;
};

TEST_F(PageProgramStepOutputTest, TabInclusiveApplicationPageSelectsNoSize) {
    SetPage(2230, 2970);
    CPageProgramStep step = Step(0, 1, 4);
    EXPECT_EQ(Write(step, 2), u"[ITC 29 2 0 3 0 5 4]");
    EXPECT_EQ(flags.m_bTabInclusive, 0);
    EXPECT_EQ(flags.m_bSetmediaDisabled, 0);
    EXPECT_EQ(Messages(t::kForStep), std::vector<std::u16string>{u"TAB_INCLUSIVE Tab in application"});
    EXPECT_TRUE(raised.empty());
}

TEST_F(PageProgramStepOutputTest, A4SimplexStartsTheCaptionAndDisablesSetmedia) {
    CPageProgramStep step = Step(0, 1, 4);
    EXPECT_EQ(Write(step, 1), u"[ITC 29 1 0 3 0 5 4]");
    EXPECT_EQ(flags.m_bTabInclusive, 1);
    EXPECT_EQ(flags.m_bSetmediaDisabled, 1);
}

TEST_F(PageProgramStepOutputTest, DuplexCaptionOnFrontAndTabSizeOnUnprintedBack) {
    CPageProgramStep step = Step(1, 1, 4);
    EXPECT_EQ(Write(step, 1), u"[ITC 29 1 0 3 1 5 4]");
    EXPECT_EQ(flags.m_bBacksideCaptionPending, 1);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Write(step, 2), kSelectA4 + u"initgraphics\r\n34 0 translate\r\n");
    EXPECT_EQ(flags.m_bBacksideCaptionPending, 0);
    EXPECT_EQ(raised, std::vector<int>{kTabMedia});
}

TEST_F(PageProgramStepOutputTest, A3TabLengthensThePage) {
    SetPage(2970, 4200);
    CPageProgramStep step = Step(1, 1, 4);
    EXPECT_EQ(Write(step, 2),
              u"%%BeginFeature: *Select Tab inclusive\r\n/setmedia where {pop <</PageSize [842 1227]>> setmedia} "
              u"{<</PageSize [842 1227] >> setpagedevice} ifelse\r\n%%EndFeature\r\ninitgraphics\r\n0 34 translate\r\n");
}

TEST_F(PageProgramStepOutputTest, DuplexRangeEndingOnAFrontIsOneSided) {
    SetCaptions(false, true);
    CPageProgramStep step = Step(1, 1, 3);
    // Page 3 is the front of the range's last sheet: treated as one-sided,
    // the back caption comes at the page end.
    EXPECT_EQ(Write(step, 3), kSelectA4);
    EXPECT_EQ(Messages(t::kForStep),
              (std::vector<std::u16string>{u"TAB_INCLUSIVE", u"Simplex Tab on Back: set to Duplex"}));
    EXPECT_EQ(flags.m_bBacksideCaptionPending, 0);
    EXPECT_TRUE(raised.empty());
}

TEST_F(PageProgramStepOutputTest, SheetAfterWithCaptionsOnBothSides) {
    SetCaptions(true, true);
    CPageProgramStep step = Step(5, 1, 4);
    EXPECT_EQ(Write(step, 4), u"[ITC 29 4 0 3 1 5 4]%%Process Sheet Frontside needed for Tabcaption. \r\nshowpage\r\n"
                              u"[ITC 29 4 1 3 1 5 4]%%Process Sheet Backside needed for Tabcaption. \r\nshowpage\r\n" +
                                  kEndA4);
    EXPECT_EQ(flags.m_bTabInclusive, 0);
    EXPECT_EQ(raised, std::vector<int>{kTabMedia});
}

TEST_F(PageProgramStepOutputTest, ForceToBackLeadsWithACaptionOnlyFront) {
    CPageProgramStep step = Step(3, 3, 6);
    EXPECT_EQ(Write(step, 3), u"[ITC 29 3 0 3 1 5 4]%%Force to Back Sheet Additional Frontside needed for "
                              u"Tabcaption. \r\nshowpage\r\n" +
                                  kSelectA4 + u"initgraphics\r\n37 0 translate\r\n");
    EXPECT_EQ(raised, std::vector<int>{kTabMedia});
}

TEST_F(PageProgramStepOutputTest, BackCoverSidesFollowTheJobsPageCount) {
    CPageProgramStep cover = Step(2, 0, 0, kTabMedia, 2);
    total = 1;  // a one-page job: the cover is one-sided
    EXPECT_EQ(Write(cover, 1), u"[ITC 29 1 0 3 0 5 4]");
    total = 10;
    EXPECT_EQ(Write(cover, 9), u"[ITC 29 9 0 3 1 5 4]");
    EXPECT_EQ(flags.m_bBacksideCaptionPending, 1);
    EXPECT_EQ(Write(cover, 10), kSelectA4 + u"initgraphics\r\n34 0 translate\r\n");
    EXPECT_EQ(raised, std::vector<int>{kTabMedia});
}

TEST_F(PageProgramStepOutputTest, PlainMediaWritesOnlyWhileATabRangeIsOpen) {
    CPageProgramStep step = Step(1, 1, 4, kPlainMedia);
    EXPECT_EQ(Write(step, 2), u"");
    flags.m_bTabInclusive = 1;
    EXPECT_EQ(Write(step, 2), kSelectA4 + u"initgraphics\r\n34 0 translate\r\n");
    EXPECT_EQ(raised, (std::vector<int>{kPlainMedia, kPlainMedia}));
}

TEST_F(PageProgramStepOutputTest, MissingMediaOrCaptionInjectorWarnsAndStillCounts) {
    CPageProgramStep unknown = Step(1, 1, 4, 99);
    EXPECT_EQ(Write(unknown, 2), u"");
    CPageProgramStep tab = Step(5, 1, 4);
    EXPECT_EQ(Write(tab, 4, false), u"");
    EXPECT_EQ(raised, (std::vector<int>{99, kTabMedia}));
    ASSERT_EQ(m_log.Count(t::kForStep, u"Media =="), 2);
    EXPECT_EQ(Messages(t::kForStep).back(), u"Media == 1 AND m_pInjectTabCaptions == 0 ");
}

TEST_F(PageProgramStepOutputTest, UnknownProcessCountsAsOneSided) {
    CPageProgramStep step = Step(9, 1, 4);
    EXPECT_EQ(Write(step, 2), u"[ITC 29 2 0 3 0 5 4]");
    EXPECT_EQ(Messages(t::kForStep), (std::vector<std::u16string>{u"TAB_INCLUSIVE", u"Undetermined Step process"}));
}

}  // namespace
