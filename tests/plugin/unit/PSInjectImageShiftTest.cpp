#include <map>
#include <utility>

#include "InjectorTestSupport.h"
#include "Module.h"
#include "PSInjectImageShift.h"

namespace {

using namespace injectortest;

// Stands in for the page programmer: a side per page, undetermined for the
// rest; counts the questions.
class FakePageSides : public IPageSideSource {
public:
    PageSide GetPageSide(int page) override {
        ++questions;
        auto it = sides.find(page);
        return it == sides.end() ? PAGESIDE_UNDETERMINED : it->second;
    }
    std::map<int, PageSide> sides;
    int questions = 0;
};

struct Entry {
    const char16_t* pages;
    double fx, fy, bx, by;
};

using Range = std::pair<int, int>;

class PSInjectImageShiftTest : public InjectorTest {
protected:
    void SetUp() override {
        InjectorTest::SetUp();
        SetPrinterResolution(2);
        SetPlexity(0);
    }

    static void SetEntries(std::initializer_list<Entry> entries, uint32_t mode = 4) {
        Change<CDataTypeImageShift>([&](CDataTypeImageShift& v) {
            v.m_eImageShiftMode = mode;
            int k = 0;
            for (const Entry& e : entries) {
                ImageShiftPageRange& r = v.m_aPageRanges[k++];
                r.m_strPages.Set(std::u16string(e.pages));
                r.m_dFrontHorizontal = e.fx;
                r.m_dFrontVertical = e.fy;
                r.m_dBackHorizontal = e.bx;
                r.m_dBackVertical = e.by;
            }
        });
    }
    static void SetPrinterResolution(int code) {
        Change<CDataTypeResolution>([&](CDataTypeResolution& v) { v.m_iReserved = code; });
    }
    static void SetPlexity(uint32_t plexity) {
        Change<CDataTypeDuplex>([&](CDataTypeDuplex& v) { v.m_ePlexity = plexity; });
    }

    static std::vector<Range> RangesOf(const PSInjectImageShift& injector) {
        std::vector<Range> out;
        for (const auto& r : injector.Ranges()) out.emplace_back(r.iFrom, r.iTo);
        return out;
    }
};

// One entry's text: the check's answer and the ranges it adds.
TEST_F(PSInjectImageShiftTest, EntryTextsAndTheRangesTheyGive) {
    struct Case {
        const char16_t* text;
        int answer;
        std::vector<Range> ranges;
    } const cases[] = {
        {u"1-3, 7", 0, {{1, 3}, {7, 7}}},
        {u"  4-6  ", 0, {{4, 6}}},
        {u"4 - 6", 1, {}},
        {u"5-3", 1, {}},
        {u"123456", 1, {}},
        {u"000012", 1, {}},
        {u"00012", 0, {{12, 12}}},
        {u"32000", 0, {{32000, 32000}}},
        {u"32001", 1, {}},
        {u"0", 0, {}},
        {u"", 0, {}},
        {u"2-4,,6", 0, {{2, 4}, {6, 6}}},
        {u"-5", 1, {}},
        {u"5-", 1, {}},
        {u"1-2-3", 1, {}},
        {u"1;2", 1, {}},
        {u"x", 1, {}},
        // A failing piece before the last: 1, and the pieces before it stay.
        {u"1-2,a,9", 1, {{1, 2}}},
        {u"1-5,3,7", 1, {{1, 5}}},
        // The last piece gives its own answer.
        {u"3,1-5", 3, {{3, 3}}},
        {u"1-5,5", 3, {{1, 5}}},
        {u"1-5,6-9", 0, {{1, 5}, {6, 9}}},
    };
    for (const auto& c : cases) {
        PSInjectImageShift injector(nullptr);
        EXPECT_EQ(c.answer, injector.CheckSpecialPages(CString(c.text))) << CString(c.text).Str().size();
        EXPECT_EQ(c.ranges, RangesOf(injector)) << "text index " << (&c - cases);
    }
}

TEST_F(PSInjectImageShiftTest, FirstBadEntryEndsTheParsing) {
    PSInjectImageShift injector(nullptr);
    SetEntries({{u"1-5", 1, 0, 0, 0}, {u"3-8", 2, 0, 0, 0}, {u"10", 3, 0, 0, 0}});
    Inject(injector, PSINJECT_BEGINPROLOG, 0);
    EXPECT_EQ((std::vector<Range>{{1, 5}}), RangesOf(injector));
    EXPECT_EQ(0, injector.BuildRangeArray());

    SetEntries({{u"1-5", 1, 0, 0, 0}, {u"6,4 - 6", 2, 0, 0, 0}, {u"10", 3, 0, 0, 0}});
    Inject(injector, PSINJECT_BEGINPROLOG, 0);
    EXPECT_EQ((std::vector<Range>{{1, 5}, {6, 6}}), RangesOf(injector));
    EXPECT_EQ(1, injector.Ranges()[1].iEntry);
    EXPECT_EQ(2.0, injector.Ranges()[1].dFX);

    // The next job's prolog builds the table anew.
    SetEntries({{u"20-30", 1, 0, 0, 0}, {u"", 0, 0, 0, 0}, {u"", 0, 0, 0, 0}});
    Inject(injector, PSINJECT_BEGINPROLOG, 0);
    EXPECT_EQ((std::vector<Range>{{20, 30}}), RangesOf(injector));
    EXPECT_EQ(1, injector.BuildRangeArray());
}

// The translate of each page: the range holding it, the side, the units.
TEST_F(PSInjectImageShiftTest, TranslateAtEveryPageSetupEnd) {
    struct Case {
        const char* name;
        uint32_t plexity;
        int printerResolution;
        std::map<int, PageSide> programmerSides;  // empty: no page programmer
        bool programmer;
        std::vector<std::pair<int, const char16_t*>> pages;
    } const cases[] = {
        {"simplex at 600 dpi", 0, 2, {}, false,
         {{1, u"118 0 translate\r\n"}, {3, u"118 0 translate\r\n"}, {4, u"0 0 translate\r\n"},
          {7, u"118 0 translate\r\n"}, {8, u"0 0 translate\r\n"}}},
        {"duplex without a page programme", 1, 2, {}, true,
         {{1, u"118 0 translate\r\n"}, {2, u"-118 0 translate\r\n"}, {3, u"118 0 translate\r\n"},
          {7, u"118 0 translate\r\n"}}},
        {"the page programme decides", 0, 2, {{1, PAGESIDE_BACK}, {2, PAGESIDE_FRONT}}, true,
         {{1, u"-118 0 translate\r\n"}, {2, u"118 0 translate\r\n"}, {3, u"118 0 translate\r\n"}}},
        {"undetermined side takes the back shift", 2, 2, {}, true,
         {{1, u"-118 0 translate\r\n"}, {2, u"-118 0 translate\r\n"}}},
        {"300 dpi", 0, 0, {}, false, {{1, u"59 0 translate\r\n"}}},
        {"300 dpi, other code", 0, 1, {}, false, {{1, u"59 0 translate\r\n"}}},
        {"1200 dpi", 0, 4, {}, false, {{2, u"236 0 translate\r\n"}}},
        {"unsupported resolution", 0, 3, {}, false, {{1, u"0 0 translate\r\n"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetEntries({{u"1-3, 7", 5.0, 0.0, -5.0, 0.0}});
        SetPlexity(c.plexity);
        SetPrinterResolution(c.printerResolution);
        FakePageSides sides;
        sides.sides = c.programmerSides;
        PSInjectImageShift injector(c.programmer ? &sides : nullptr);
        EXPECT_EQ(u"", Inject(injector, PSINJECT_BEGINPROLOG, 0));
        for (const auto& p : c.pages) EXPECT_EQ(p.second, Inject(injector, PSINJECT_ENDPAGESETUP, p.first)) << p.first;
    }
}

TEST_F(PSInjectImageShiftTest, VerticalShiftAndRounding) {
    SetEntries({{u"1", 10.0, 5.0, 0.0, 0.0}, {u"2", -0.02, 0.02, 0, 0}, {u"3", 1e300, -1e300, 0, 0}});
    PSInjectImageShift injector(nullptr);
    Inject(injector, PSINJECT_BEGINPROLOG, 0);
    // 10 mm and 5 mm at 600 dpi: 236.2 and 118.1.
    EXPECT_EQ(u"236 118 translate\r\n", Inject(injector, PSINJECT_ENDPAGESETUP, 1));
    // -0.47 and 0.47 device units round half up to 0.
    EXPECT_EQ(u"0 0 translate\r\n", Inject(injector, PSINJECT_ENDPAGESETUP, 2));
    // A shift no device can take is held at the limits of the number.
    EXPECT_EQ(u"2147483647 -2147483648 translate\r\n", Inject(injector, PSINJECT_ENDPAGESETUP, 3));
}

TEST_F(PSInjectImageShiftTest, PdfApplicationsDrawInPointsWithTheAxisUp) {
    SetEntries({{u"1", 10.0, 5.0, 0.0, 0.0}});
    SetPrinterResolution(3);  // not asked for in these processes
    for (const char16_t* exe : {u"C:\\Program Files\\Reader\\AcroRd32.exe", u"D:\\apps\\ACROBAT.EXE"}) {
        host::module::SetProcessImagePath(exe);
        PSInjectImageShift injector(nullptr);
        Inject(injector, PSINJECT_BEGINPROLOG, 0);
        m_log.Clear();
        EXPECT_EQ(u"28 -14 translate\r\n", Inject(injector, PSINJECT_ENDPAGESETUP, 1));
        EXPECT_FALSE(m_log.Has(u"PSInjectImageShift::invalid PSResolution enum"));
    }
}

TEST_F(PSInjectImageShiftTest, UnsupportedResolutionIsAnError) {
    SetEntries({{u"1", 10.0, 5.0, 0.0, 0.0}});
    SetPrinterResolution(3);
    PSInjectImageShift injector(nullptr);
    Inject(injector, PSINJECT_BEGINPROLOG, 0);
    m_log.Clear();
    EXPECT_EQ(u"0 0 translate\r\n", Inject(injector, PSINJECT_ENDPAGESETUP, 1));
    ASSERT_EQ(1, m_log.Count(u"PSInjectImageShift::invalid PSResolution enum"));
    for (const auto& e : m_log.Entries())
        if (e.label == u"PSInjectImageShift::invalid PSResolution enum") {
            EXPECT_EQ(LOG_ERR, e.level);
            EXPECT_EQ(u"value: 3", e.message.Str());
        }
}

// Only the individual-pages mode writes, and only at the end of a page setup.
TEST_F(PSInjectImageShiftTest, NothingOutsideItsModeAndIndex) {
    for (uint32_t mode : {0u, 1u, 2u, 3u, 4u, 5u}) {
        SetEntries({{u"1-9", 5.0, 5.0, 5.0, 5.0}}, mode);
        FakePageSides sides;
        PSInjectImageShift injector(&sides);
        for (DWORD index : AllIndexes()) {
            const std::u16string expected =
                mode == 4 && index == PSINJECT_ENDPAGESETUP ? u"118 118 translate\r\n" : u"";
            EXPECT_EQ(expected, Inject(injector, index, 2)) << "mode " << mode << " index " << index;
        }
        EXPECT_EQ(mode == 4 ? 1 : 0, sides.questions) << mode;
    }
}

TEST_F(PSInjectImageShiftTest, SideLinesNameTheSourceOfTheSide) {
    SetEntries({{u"1", 5.0, 0.0, -5.0, 0.0}});
    SetPlexity(1);
    FakePageSides sides;
    PSInjectImageShift injector(&sides);
    Inject(injector, PSINJECT_BEGINPROLOG, 0);
    m_log.Clear();
    Inject(injector, PSINJECT_ENDPAGESETUP, 2);
    EXPECT_EQ((std::vector<std::u16string>{u"dwIndex == PSINJECT_ENDPAGESETUP",
                                           u"pFeaPageProgrammerv2 says page 2 pageside is 0",
                                           u"page 2 is duplex backside so pageside is 2",
                                           u"page 2 InjectImageShift for IP Back: BX:0.0 BY:0.0"}),
              Messages(u"PSInjectImageShift::InjectPostscript"));
    EXPECT_EQ((std::vector<std::u16string>{u"Page 2 not found, return: FX=0.0 FY=0.0 BX=0.0 BY=0.0"}),
              Messages(u"PSInjectImageShift::GetImageShiftForPage"));
}

}  // namespace
