#include <string>
#include <utility>
#include <vector>

#include "InjectorTestSupport.h"
#include "PSInjectPageProgrammer.h"
#include "PSInjectPageProgrammerTexts.h"
#include "Spooler.h"
#include "ThreadGlobals.h"

namespace {

using namespace injectortest;

// Marks each caption call in the buffer and answers as a tab caption
// injector that prints captions on the back of tab sheets.
class CaptionRecorder : public IPageProgrammerTabCaptions {
public:
    void InjectTabCaption(int code, COutputFile* pFile, int page, int side, int mode, int twoSided, int mediaTypeId,
                          int cycleLength) override {
        CString text;
        text.Format(u"[ITC %d %d %d %d %d %d %d]", code, page, side, mode, twoSided, mediaTypeId, cycleLength);
        pFile->Write(text);
    }
    int IsTabCaptionOnBack() override { return 1; }
    void ReleaseSpooler() override { ++released; }
    int released = 0;
};

namespace t = pageprogrammertext;

const char16_t kPrinter[] = u"Xyl Printer";
constexpr int kPlainMedia = 6;
constexpr DWORD kJobId = 42;

struct Rec {
    int min, max, cover = 0, process = 0, media = kPlainMedia, repeat = 0;
};

const std::u16string kEndSetup =
    u"/old_setpagedevice /setpagedevice load def\r\n/setmedia systemdict /setpagedevice get def\r\n"
    u"userdict /setpagedevice systemdict /pop get put\r\n/new_setpagedevice /setpagedevice load def\r\n";
const std::u16string kDisable = u"%%Disable setpagedevice\r\n/setpagedevice /new_setpagedevice load def\r\n";
const std::u16string kEnable = u"%%Enable setpagedevice\r\n/setpagedevice /old_setpagedevice load def\r\n";
const std::u16string kStapleOff = u"%%BeginFeature: *Media settings\r\n<< /Staple 0 >> setmedia\r\n%%EndFeature\r\n";

class PSInjectPageProgrammerTest : public InjectorTest {
protected:
    void SetUp() override {
        InjectorTest::SetUp();
        host::spooler::PrinterConfig printer;
        printer.name = kPrinter;
        printer.portName = u"IP_10.0.0.5";
        printer.driverName = u"Xyl Driver";
        host::spooler::AddPrinter(printer);
        ASSERT_TRUE(OpenPrinterW(kPrinter, &m_h, nullptr));
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_h, FALSE);
        GetThreadGlobals()->m_SpoolerInfo.SetJobId(kJobId);
        CDataTypeMediaCollection collection;
        collection.m_mapMedia[kPlainMedia] = MediaEntry();
        DataStorage::GetInstance(0)->SetData(CHANGEMODE_RENDERSTATE, ItemId::MediaCollection, collection);
        Change<CDataTypeEnablePageProgrammer>([](CDataTypeEnablePageProgrammer& e) { e.m_iEnablePageProgrammer = 1; });
    }
    void TearDown() override {
        GetThreadGlobals()->m_SpoolerInfo.SetJobId(0);
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
        if (m_h) ClosePrinter(m_h);
        InjectorTest::TearDown();
    }

    static void AddJob(int totalPages) {
        host::spooler::JobConfig job;
        job.id = kJobId;
        job.document = u"Doc";
        job.totalPages = totalPages;
        host::spooler::AddJob(kPrinter, job);
    }

    static void SetProgram(std::initializer_list<Rec> records) {
        Change<CDataTypePageProgrammer>([&](CDataTypePageProgrammer& program) {
            for (auto& r : program.m_sPageProgram.aPageProgramStepData) r.sRangeMin = r.sRangeMax = 0;
            int i = 0;
            for (const Rec& rec : records) {
                auto& s = program.m_sPageProgram.aPageProgramStepData[i++];
                s.sRangeMin = static_cast<int16_t>(rec.min);
                s.sRangeMax = static_cast<int16_t>(rec.max);
                s.eCover = rec.cover;
                s.eProcess = rec.process;
                s.iMediaTypeID = rec.media;
                s.sRepeatEnabled = static_cast<int16_t>(rec.repeat);
            }
        });
    }

    static uint32_t UseCount(int media) {
        CDataTypeRendererContext context;
        DataStorage::GetInstance(0)->GetData(ItemId::RendererContext, context);
        return context.GetMediumCount(media);
    }

    // A job of `pages` pages through the points that the injector acts on;
    // each point's text, named "<index>@<page>", when it wrote any.
    static std::vector<std::pair<std::u16string, std::u16string>> RunJob(PSInjectPageProgrammerv2& pp, int pages) {
        std::vector<std::pair<std::u16string, std::u16string>> out;
        auto at = [&](DWORD index, int page) {
            std::u16string text = Inject(pp, index, page);
            if (text.empty()) return;
            std::string name = std::to_string(index) + "@" + std::to_string(page);
            out.emplace_back(std::u16string(name.begin(), name.end()), text);
        };
        at(PSINJECT_BEGINSTREAM, 0);
        at(PSINJECT_COMMENTS, 0);
        at(PSINJECT_ENDSETUP, 0);
        for (int p = 1; p <= pages; ++p) {
            at(PSINJECT_BEGINPAGESETUP, p);
            at(PSINJECT_ENDPAGESETUP, p);
            at(PSINJECT_SHOWPAGE, p);
            at(PSINJECT_PAGETRAILER, p);
        }
        at(PSINJECT_TRAILER, pages);
        return out;
    }

    HANDLE m_h = nullptr;
};

using Points = std::vector<std::pair<std::u16string, std::u16string>>;

TEST_F(PSInjectPageProgrammerTest, DefaultOrDisabledProgrammeWritesNothing) {
    {
        PSInjectPageProgrammerv2 pp(nullptr);
        EXPECT_EQ(IsDefaultPageProgram(), 1);
        for (DWORD index : AllIndexes()) EXPECT_EQ(Inject(pp, index, 1), u"") << index;
        EXPECT_EQ(m_log.Count(u"IInsertPDL::InjectPostscript", u""), static_cast<int>(AllIndexes().size()));
        EXPECT_EQ(pp.GetPageSide(1), PAGESIDE_UNDETERMINED);
    }
    EXPECT_TRUE(m_log.Has(t::kConstructor, u""));
    EXPECT_TRUE(m_log.Has(t::kDestructor, u""));

    SetProgram({{1, 2, 0, 0}, {3, -1, 0, 1}});
    Change<CDataTypeEnablePageProgrammer>([](CDataTypeEnablePageProgrammer& e) { e.m_iEnablePageProgrammer = 0; });
    PSInjectPageProgrammerv2 pp(nullptr);
    for (DWORD index : AllIndexes()) EXPECT_EQ(Inject(pp, index, 1), u"") << index;
}

TEST_F(PSInjectPageProgrammerTest, IsDefaultPageProgramTable) {
    EXPECT_EQ(IsDefaultPageProgram(), 1);
    SetProgram({{1, -1, 0, 3}});
    EXPECT_EQ(IsDefaultPageProgram(), 0);
    SetProgram({{1, 4, 2, 1, 9}});  // one step counts as default whatever its media and cover
    EXPECT_EQ(IsDefaultPageProgram(), 1);
    SetProgram({{1, -1, 0, 0, kPlainMedia, 1}});
    EXPECT_EQ(IsDefaultPageProgram(), 0);
    SetProgram({{1, 2}, {3, -1}});
    EXPECT_EQ(IsDefaultPageProgram(), 0);
    SetProgram({{1, -1}});
    Change<CDataTypeTabCaption>([](CDataTypeTabCaption& c) { c.m_iCaptions = 1; });
    EXPECT_EQ(IsDefaultPageProgram(), 0);
    EXPECT_EQ(IsPageProgramUsed(), 1);
}

// Pages 1-2 simplex, an inserted sheet after page 2, 3-open duplex and a
// simplex back cover, on a four-page job: page 4 takes the back cover.
TEST_F(PSInjectPageProgrammerTest, ShortJobWithBackCoverAndInsertedSheet) {
    AddJob(4);
    SetProgram({{1, 2, 0, 0}, {2, 2, 0, 5}, {3, -1, 0, 1}, {-1, -1, 2, 0}});
    PSInjectPageProgrammerv2 pp(nullptr);
    const Points expected = {
        {u"17@0", kEndSetup}, {u"101@1", kDisable}, {u"102@1", kEnable}, {u"101@2", kDisable},
        {u"102@2", kEnable},  {u"101@3", kDisable}, {u"102@3", kEnable}, {u"101@4", kDisable},
        {u"102@4", kEnable},  {u"18@4", kStapleOff}};
    EXPECT_EQ(RunJob(pp, 4), expected);
    const std::vector<std::u16string> walk = {
        u"PSINJECT_BEGINSTREAM",
        u"PSINJECT_COMMENTS",
        u"PSINJECT_ENDSETUP",
        u"PSINJECT_BEGINPAGESETUP iPageNr: 1",
        u"m_iTotalPagesOfDocument determined by GetJobInfo: 4",
        u"m_iTotalPagesOfDocument: 4",
        u"(1) Inject PS for 'Page number': 1, iCurSelStep: 0",
        u"PSINJECT_PAGETRAILER iCurSelStep: 0, iPageNr: 1, cx: 2, cy: 3",
        u"PSINJECT_BEGINPAGESETUP iPageNr: 2",
        u"m_iTotalPagesOfDocument: 4",
        u"(1) Inject PS for 'Page number': 2, iCurSelStep: 0",
        u"PSINJECT_PAGETRAILER iCurSelStep: 0, iPageNr: 2, cx: 2, cy: 3",
        u"(2) Inject PS for 'Sheet After': 2",
        u"PSINJECT_BEGINPAGESETUP iPageNr: 3",
        u"m_iTotalPagesOfDocument: 4",
        u"(1) Inject PS for 'Page number': 3, iCurSelStep: 2",
        u"PSINJECT_PAGETRAILER iCurSelStep: 2, iPageNr: 3, cx: 4, cy: 0",
        u"PSINJECT_BEGINPAGESETUP iPageNr: 4",
        u"m_iTotalPagesOfDocument: 4",
        u"Inject the BACK COVER / or a 'Sheet Before' the BACK COVER. (Page nr: 4)",
        u"PSINJECT_PAGETRAILER iCurSelStep: 3, iPageNr: 4, cx: 0, cy: 0",
        u"PSINJECT_TRAILER"};
    EXPECT_EQ(Messages(t::kInject), walk);
    // The counts are job state: reset at the end of the job.
    EXPECT_EQ(UseCount(kPlainMedia), 0u);
}

TEST_F(PSInjectPageProgrammerTest, MediaUseCountsGrowPerSheetAndResetAtTrailer) {
    AddJob(3);
    SetProgram({{1, 2, 0, 0}, {3, -1, 0, 1}});
    PSInjectPageProgrammerv2 pp(nullptr);
    Inject(pp, PSINJECT_BEGINSTREAM, 0);
    for (int p = 1; p <= 2; ++p) {
        Inject(pp, PSINJECT_BEGINPAGESETUP, p);
        Inject(pp, PSINJECT_PAGETRAILER, p);
        EXPECT_EQ(UseCount(kPlainMedia), static_cast<uint32_t>(p));
    }
    Inject(pp, PSINJECT_TRAILER, 2);
    EXPECT_EQ(UseCount(kPlainMedia), 0u);

    IncrementMediaUseCount(7);
    IncrementMediaUseCount(7);
    CDataTypeRendererContext context;
    ASSERT_TRUE(DataStorage::GetInstance(0)->GetData(ItemId::RendererContext, context));
    EXPECT_EQ(context.m_aMediaUse[0].m_iMediaId, 7);
    EXPECT_EQ(context.m_aMediaUse[0].m_uCount, 2u);
    for (int id = 100; id < 111; ++id) IncrementMediaUseCount(id);
    IncrementMediaUseCount(200);  // all twelve pairs taken: nothing changes
    EXPECT_EQ(UseCount(200), 0u);
    EXPECT_EQ(UseCount(110), 1u);
}

TEST_F(PSInjectPageProgrammerTest, UnknownTotalPagesIsLoggedEachPageAndPlacesNoBackCover) {
    SetProgram({{1, -1, 0, 0}, {-1, -1, 2, 0}});  // no job in the spooler
    PSInjectPageProgrammerv2 pp(nullptr);
    RunJob(pp, 3);
    const std::u16string fails =
        u"GetJobInfo FAILS for totalpages. m_iTotalPagesOfDocument could not be determined!";
    EXPECT_EQ(m_log.Count(u"PSInjectPageProgrammerv2::InjectPostscript", fails.c_str()), 3);
    for (const auto& e : m_log.Entries())
        if (e.message.Str() == fails) {
            EXPECT_EQ(e.level, LOG_INFO);
        }
    EXPECT_EQ(m_log.Count(t::kInject, u"Inject the BACK COVER"), 0);
    EXPECT_TRUE(m_log.Has(t::kInject, u"(1) Inject PS for 'Page number': 3, iCurSelStep: 0"));
}

TEST_F(PSInjectPageProgrammerTest, TabSheetGetsBackCaptionAndItsSizeEnded) {
    constexpr int kTab = 5;
    CDataTypeMediaCollection collection;
    MediaEntry tab;
    tab.SetIsTab(true);
    tab.SetCycleLength(4);
    collection.m_mapMedia[kTab] = tab;
    collection.m_mapMedia[kPlainMedia] = MediaEntry();
    DataStorage::GetInstance(0)->SetData(CHANGEMODE_RENDERSTATE, ItemId::MediaCollection, collection);
    Change<CDataTypeApplicationPageSize>([](CDataTypeApplicationPageSize& s) {
        s.m_dWidth = 2100;
        s.m_dLength = 2970;
    });
    Change<CDataTypeTabCaption>([](CDataTypeTabCaption& c) {
        c.m_ePrintTabOnFront = 1;
        c.m_ePrintTabOnBack = 1;
        c.m_iCaptions = 3;
    });
    AddJob(2);
    SetProgram({{1, 1, 0, 0, kTab}, {2, -1, 0, 0}});
    CaptionRecorder captions;
    PSInjectPageProgrammerv2 pp(&captions);
    const Points expected = {
        {u"17@0", kEndSetup},
        {u"101@1", kDisable + u"[ITC 29 1 0 3 1 5 4]%%Temporarily disable setmedia\r\n/old_setmedia /setmedia load def\r\n"
                              u"/setmedia {pop} def\r\n"},
        {u"102@1", u"%%Re-enable setmedia\r\n/setmedia /old_setmedia load def\r\n"},
        {u"103@1", u"[ITC 29 1 1 3 1 5 4]%%Backside page needed for Tabcaption. \r\nshowpage\r\n"
                   u"%%BeginFeature: *End Tab inclusive\r\n/setmedia where {pop <</PageSize [595 842]>> setmedia} "
                   u"{<</PageSize [595 842] >> setpagedevice} ifelse\r\n%%EndFeature\r\n"},
        {u"101@2", kDisable},
        {u"102@2", kEnable},
        {u"18@2", kStapleOff}};
    EXPECT_EQ(RunJob(pp, 2), expected);
    EXPECT_TRUE(m_log.Has(t::kForStep, t::kBacksideCaption));
    EXPECT_EQ(captions.released, 1);
}

TEST_F(PSInjectPageProgrammerTest, RepeatedProgrammeMapsLaterPagesIntoTheSet) {
    SetProgram({{1, 2, 0, 0, kPlainMedia, 1}, {3, 4, 0, 0}});
    PSInjectPageProgrammerv2 pp(nullptr);
    RunJob(pp, 8);
    std::vector<std::u16string> walked;
    for (const std::u16string& m : Messages(t::kInject))
        if (m.rfind(u"(1) Inject PS", 0) == 0) walked.push_back(m);
    std::vector<std::u16string> expected;
    for (int set = 0; set < 2; ++set) {
        expected.push_back(u"(1) Inject PS for 'Page number': 1, iCurSelStep: 0");
        expected.push_back(u"(1) Inject PS for 'Page number': 2, iCurSelStep: 0");
        expected.push_back(u"(1) Inject PS for 'Page number': 3, iCurSelStep: 1");
        expected.push_back(u"(1) Inject PS for 'Page number': 4, iCurSelStep: 1");
    }
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(m_log.Has(t::kInject, u"PSINJECT_BEGINPAGESETUP iPageNr: 1"));
    EXPECT_GE(m_log.Count(t::kInject, t::kNewSet), 2);
    EXPECT_TRUE(m_log.Has(t::kInject, u"last item in the set iPageNr = 4"));
}

TEST_F(PSInjectPageProgrammerTest, GetPageSideFollowsTheRangeProcess) {
    struct Case {
        int process, page;
        PageSide side;
    } cases[] = {{0, 6, PAGESIDE_FRONT}, {1, 5, PAGESIDE_FRONT}, {1, 6, PAGESIDE_BACK}, {2, 7, PAGESIDE_FRONT},
                 {3, 5, PAGESIDE_BACK},  {3, 6, PAGESIDE_FRONT}, {1, 4, PAGESIDE_UNDETERMINED}};
    for (const Case& c : cases) {
        SetProgram({{5, -1, 0, c.process}});
        Change<CDataTypeTabCaption>([](CDataTypeTabCaption& cap) { cap.m_iCaptions = 1; });  // keeps simplex active
        PSInjectPageProgrammerv2 pp(nullptr);
        EXPECT_EQ(pp.GetPageSide(c.page), c.side) << c.process << " " << c.page;
    }
    EXPECT_TRUE(m_log.Has(t::kGetPageSide, u"Page 6 found in range 5 32000 PROCESS_FTB: return PAGESIDE_FRONT"));
    EXPECT_TRUE(m_log.Has(t::kGetPageSide, u"Page 6 : returns 2"));
    // Inserted sheets decide no side; a back cover holds every page left.
    SetProgram({{1, 2, 0, 4}, {-1, -1, 2, 1}});
    PSInjectPageProgrammerv2 pp(nullptr);
    // The back cover's range counts from -1, so page 1 is its third side.
    EXPECT_EQ(pp.GetPageSide(1), PAGESIDE_FRONT);
    EXPECT_EQ(pp.GetPageSide(2), PAGESIDE_BACK);
}

}  // namespace
