// The sheet plan built from the page programme with covers and tab sheets,
// and its grouping into bundles.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "MediaCatalogConversion.h"
#include "TicketTestSupport.h"

using namespace tickettest;

namespace {

// One page-programme step as a test writes it.
struct Step {
    int16_t min;
    int16_t max;
    int process = SHEET_SIMPLEX;
    int staple = 0;
    int offset = 0;
    bool tab = false;  // on pre-cut tab media
};

// One expected sheet record.
struct Sheet {
    int16_t min;
    int16_t max;
    int process;
    int cover = 0;
    int staple = 0;
};

bool operator==(const Sheet& a, const Sheet& b) {
    return a.min == b.min && a.max == b.max && a.process == b.process && a.cover == b.cover && a.staple == b.staple;
}
std::ostream& operator<<(std::ostream& out, const Sheet& s) {
    return out << "{" << s.min << ".." << s.max << " process " << s.process << " cover " << s.cover << " staple "
               << s.staple << "}";
}

MediaEntry TabMedium() {
    return MediaEntry(u"Tabs", u"Plain", u"White", 2230, 2970, 160, 0, 5, true, false);
}

MediaCatalogEntry CatalogOf(const MediaEntry& entry) {
    MediaCatalogEntry catalog;
    MediaEntryToCatalogEntry(-1, entry, catalog);
    return catalog;
}

class SheetPlanTest : public TicketTest {
protected:
    void Program(const std::vector<Step>& steps) {
        auto program = std::make_unique<CDataTypePageProgrammer>();
        for (int i = 0; i < CDataTypePageProgrammer::kStepCount; ++i) {
            auto& record = program->m_sPageProgram.aPageProgramStepData[i];
            record.sRangeMin = 0;
            record.sRangeMax = 0;
        }
        for (size_t i = 0; i < steps.size(); ++i) {
            auto& record = program->m_sPageProgram.aPageProgramStepData[i];
            record.sRangeMin = steps[i].min;
            record.sRangeMax = steps[i].max;
            record.eProcess = steps[i].process;
            record.eSubsetStaple = steps[i].staple;
            record.eOffsetStacked = steps[i].offset;
            if (steps[i].tab) record.mediaEntry = TabMedium();
        }
        Plant(*program);
    }
    // Covers with print-on codes (-1: no such cover).
    void Covers(int frontPrintOn, int backPrintOn, bool tabCovers = false) {
        CDataTypeCovers covers;
        covers.m_iFrontCoverEnabled = frontPrintOn >= 0 ? 1 : 0;
        covers.m_iBackCoverEnabled = backPrintOn >= 0 ? 1 : 0;
        if (tabCovers) {
            covers.m_FrontCoverMedia = CatalogOf(TabMedium());
            covers.m_BackCoverMedia = CatalogOf(TabMedium());
        }
        Plant(covers);
        CDataTypeCoverType type;
        type.m_eFrontCoverPrintOn = frontPrintOn >= 0 ? frontPrintOn : 0;
        type.m_eBackCoverPrintOn = backPrintOn >= 0 ? backPrintOn : 0;
        Plant(type);
    }
    void Plexity(uint32_t plexity) {
        CDataTypeDuplex duplex;
        duplex.m_ePlexity = plexity;
        Plant(duplex);
    }
    void Captions(bool front, bool back) {
        auto captions = std::make_unique<CDataTypeTabCaption>();
        captions->m_iCaptions = 3;
        captions->m_ePrintTabOnFront = front ? 1 : 0;
        captions->m_ePrintTabOnBack = back ? 1 : 0;
        Plant(*captions);
    }
    std::vector<Sheet> Build() {
        m_ticket = std::make_unique<CJDFTicket>(nullptr);
        m_ticket->BuildSheetPlan();
        std::vector<Sheet> out;
        for (int i = 0; m_ticket->IsUsedStep(i); ++i) {
            const auto& r = m_ticket->Sheet(i);
            out.push_back(Sheet{r.sRangeMin, r.sRangeMax, r.eProcess, r.eCover, r.eSubsetStaple});
        }
        return out;
    }
    std::unique_ptr<CJDFTicket> m_ticket;
};

TEST_F(SheetPlanTest, PlainProgrammeIsOneRecordOnTheJobMediaWithTheJobsPlexity) {
    for (uint32_t plexity : {0u, 1u}) {
        Plexity(plexity);
        EXPECT_EQ((std::vector<Sheet>{{1, -1, static_cast<int>(plexity)}}), Build());
        EXPECT_EQ(1, m_ticket->Sheet(0).bJobMedia);
        EXPECT_TRUE(m_ticket->IsPlainPageProgram());
        m_ticket->GenerateBundlesAndDecideIfNeeded();
        EXPECT_EQ(1u, m_ticket->GetBundles().size());
        EXPECT_FALSE(m_ticket->BundlesNeeded());
    }
}

struct CoverCase {
    const char* what;
    uint32_t plexity;
    uint32_t pagesPerSheet;
    int front;  // print-on code, -1 no front cover
    int back;
    std::vector<Step> body;
    std::vector<Sheet> plan;
};

TEST_F(SheetPlanTest, CoversAddRecordsAndShiftTheBody) {
    const CoverCase cases[] = {
        {"front both sides in duplex, back front only", 1, 0, 3, 1, {{1, -1}},
         {{1, 2, SHEET_DUPLEX, 1}, {3, -2, SHEET_DUPLEX}, {-1, -1, SHEET_SIMPLEX, 2}}},
        {"front not printed: a sheet before, body not shifted", 1, 0, 0, -1, {{1, -1}},
         {{1, 1, SHEET_BEFORE, 1}, {1, -1, SHEET_DUPLEX}}},
        {"front both sides in simplex", 0, 0, 3, -1, {{1, 10}, {11, -1}},
         {{1, 2, SHEET_DUPLEX, 1}, {3, 12, SHEET_SIMPLEX}, {13, -1, SHEET_SIMPLEX}}},
        {"front both sides, simplex booklet: one side counted twice", 0, 7, 3, -1, {{1, -1}},
         {{1, 1, SHEET_SIMPLEX, 1}, {3, -1, SHEET_SIMPLEX}}},
        {"front back side only", 1, 0, 2, -1, {{1, -1}}, {{1, 1, SHEET_BACK_ONLY, 1}, {2, -1, SHEET_DUPLEX}}},
        {"back both sides", 1, 0, -1, 3, {{1, -1}}, {{1, -3, SHEET_DUPLEX}, {-2, -1, SHEET_DUPLEX, 2}}},
        {"back back side only", 1, 0, -1, 2, {{1, -1}}, {{1, -2, SHEET_DUPLEX}, {-1, -1, SHEET_FORCE_BACK, 2}}},
        {"back not printed: a sheet after", 1, 0, -1, 0, {{1, -1}}, {{1, -1, SHEET_DUPLEX}, {-1, -1, SHEET_AFTER, 2}}},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Plexity(c.plexity);
        CDataTypePagesPerSheet layout;
        layout.m_ePagesPerSheet = c.pagesPerSheet;
        Plant(layout);
        Covers(c.front, c.back);
        // A single whole-document body record is a plain programme and
        // takes the job's plexity; several keep their own process.
        Program(c.body);
        EXPECT_EQ(c.plan, Build()) << c.what;
        if (c.front >= 0) {
            EXPECT_EQ(0, m_ticket->Sheet(0).bJobMedia) << c.what;
        }
    }
}

TEST_F(SheetPlanTest, CoverAndBodyImageShiftAddsAFrontRecordWithoutACover) {
    for (uint32_t plexity : {0u, 1u}) {
        DataStorage::ReleaseInstance();
        Plexity(plexity);
        auto shift = std::make_unique<CDataTypeImageShift>();
        shift->m_eImageShiftMode = 5;
        Plant(*shift);
        Program({{1, 4}, {5, -1}});
        const int16_t d = plexity == 1 ? 2 : 1;
        const int process = plexity == 1 ? SHEET_DUPLEX : SHEET_SIMPLEX;
        EXPECT_EQ((std::vector<Sheet>{{1, d, process, 1}, {static_cast<int16_t>(1 + d), static_cast<int16_t>(4 + d), 0},
                                      {static_cast<int16_t>(5 + d), -1, 0}}),
                  Build());
        EXPECT_EQ(0, m_ticket->Sheet(0).iMediaTypeID);
        EXPECT_TRUE(m_ticket->Sheet(0).mediaEntry.IsEmpty());
    }
}

TEST_F(SheetPlanTest, CoversTakeOverTheStaplingSubsetOfTheBody) {
    Covers(1, 1);
    Program({{1, 4, SHEET_SIMPLEX, 1}, {5, -1, SHEET_SIMPLEX, 0}});
    // Front cover copies the start, the body record becomes a middle; the
    // back cover does not join a subset that ended before it.
    EXPECT_EQ((std::vector<Sheet>{{1, 1, 0, 1, 1}, {2, 5, 0, 0, 2}, {6, -2, 0, 0, 0}, {-1, -1, 0, 2, 0}}), Build());

    DataStorage::ReleaseInstance();
    Covers(-1, 1);
    Program({{1, 4, SHEET_SIMPLEX, 1}, {5, -1, SHEET_SIMPLEX, 3}});
    EXPECT_EQ((std::vector<Sheet>{{1, 4, 0, 0, 1}, {5, -2, 0, 0, 2}, {-1, -1, 0, 2, 3}}), Build());

    DataStorage::ReleaseInstance();
    Covers(-1, 1);
    Program({{1, 4, SHEET_SIMPLEX, 0}, {5, -1, SHEET_SIMPLEX, 4}});
    EXPECT_EQ((std::vector<Sheet>{{1, 4, 0, 0, 0}, {5, -2, 0, 0, 4}, {-1, -1, 0, 2, 6}}), Build());
}

TEST_F(SheetPlanTest, CoverRecordsCarryTheCoverMediaUnderItsOwnKey) {
    Covers(1, 1, true);
    auto program = std::make_unique<CDataTypePageProgrammer>();
    program->m_sPageProgram.aPageProgramStepData[0].iMediaTypeID = 77;  // the body's medium
    program->m_sPageProgram.aPageProgramStepData[1].sRangeMin = 0;
    program->m_sPageProgram.aPageProgramStepData[1].sRangeMax = 0;
    Plant(*program);
    Build();
    const int frontKey = m_ticket->Sheet(0).iMediaTypeID;
    EXPECT_NE(77, frontKey);
    EXPECT_NE(-1, frontKey);
    EXPECT_TRUE(m_ticket->Sheet(0).mediaEntry == TabMedium());
    EXPECT_EQ(77, m_ticket->Sheet(1).iMediaTypeID);
    EXPECT_EQ(frontKey, m_ticket->Sheet(2).iMediaTypeID);
    // The medium went into the media collection.
    auto collection = Current<CDataTypeMediaCollection>();
    ASSERT_EQ(1u, collection->m_mapMedia.count(frontKey));
    EXPECT_TRUE(collection->m_mapMedia.at(frontKey) == TabMedium());
}

struct TabCase {
    const char* what;
    bool front;
    bool back;
    std::vector<Step> body;
    std::vector<Sheet> plan;
};

TEST_F(SheetPlanTest, TabSheetsAddTheirCaptionPages) {
    const TabCase cases[] = {
        {"sheet after on tabs, captions on both sides", true, true,
         {{1, 4}, {4, 4, SHEET_AFTER, 0, 0, true}, {5, -1}},
         {{1, 4, 0}, {5, 6, SHEET_DUPLEX}, {7, -1, 0}}},
        {"sheet before on tabs, captions on the back only", false, true,
         {{1, 4}, {5, 5, SHEET_BEFORE, 0, 0, true}, {5, -1}},
         {{1, 4, 0}, {5, 5, SHEET_BACK_ONLY}, {6, -1, 0}}},
        {"simplex tabs with captions on the back become duplex", false, true,
         {{1, 3, SHEET_SIMPLEX, 0, 0, true}, {4, -1}},
         {{1, 6, SHEET_DUPLEX}, {7, -1, 0}}},
        {"duplex tabs with an odd count and captions on the back", false, true,
         {{1, 3, SHEET_DUPLEX, 0, 0, true}, {4, -1}},
         {{1, 4, SHEET_DUPLEX}, {5, -1, 0}}},
        {"forced to the back with captions on the front", true, false,
         {{1, 1}, {2, 2, SHEET_FORCE_BACK, 0, 0, true}, {3, -1}},
         {{1, 1, 0}, {2, 3, SHEET_FORCE_FRONT}, {4, -1, 0}}},
        {"captions off: tab records stay as they are", false, false,
         {{1, 3, SHEET_SIMPLEX, 0, 0, true}, {4, -1}},
         {{1, 3, 0}, {4, -1, 0}}},
        // An inserted tab after the last page, counted from the end: the
        // records before it move further from the end.
        {"sheet after the last page", true, true,
         {{1, -2}, {-1, -1, SHEET_AFTER, 0, 0, true}},
         {{1, -4, 0}, {-2, -1, SHEET_DUPLEX}}},
        // The caption pages of an open range lie at the end of the output:
        // the records that follow it are neither moved nor dropped.
        {"open-ended simplex tabs with captions on the back", false, true,
         {{1, -1, SHEET_SIMPLEX, 0, 0, true}, {1, 1, SHEET_AFTER}},
         {{1, -1, SHEET_DUPLEX}, {1, 1, SHEET_AFTER}}},
        {"records after open-ended tabs", false, true,
         {{1, 2}, {3, -1, SHEET_SIMPLEX, 0, 0, true}, {2, 2, SHEET_AFTER}, {-1, -1, SHEET_AFTER}},
         {{1, 2, 0}, {3, -1, SHEET_DUPLEX}, {2, 2, SHEET_AFTER}, {-1, -1, SHEET_AFTER}}},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Captions(c.front, c.back);
        Program(c.body);
        EXPECT_EQ(c.plan, Build()) << c.what;
    }
}

TEST_F(SheetPlanTest, AFullProgrammeSaysWhatTheCoversPushedOut) {
    std::vector<Step> steps;
    for (int16_t i = 0; i < CDataTypePageProgrammer::kStepCount; ++i) steps.push_back({int16_t(i + 1), int16_t(i + 1)});
    Program(steps);
    Covers(1, 1);
    LogCapture log;
    const auto plan = Build();
    ASSERT_EQ(250u, plan.size());
    EXPECT_EQ(1, plan[0].cover);
    EXPECT_EQ((Sheet{250, 250, 0}), plan[249]);  // step 249 of the programme, shifted by the cover page
    EXPECT_TRUE(log.Has(u"JDFTicket::BuildSheetPlan", u"steps from 250 on left out"));
    EXPECT_TRUE(log.Has(u"JDFTicket::BuildSheetPlan", u"back cover left out"));
}

// ---- bundles ------------------------------------------------------------------------

struct BundleCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::vector<int>> bundles;
    bool needed;
};

TEST_F(SheetPlanTest, BundlesGroupStaplingSubsetsAndOffsetRuns) {
    const BundleCase cases[] = {
        {"one stapled subset", {{1, 2, 0, 1}, {3, 4, 0, 2}, {5, 6, 0, 3}}, {{0, 1, 2}}, false},
        {"subset end, then unstapled", {{1, 2, 0, 3}, {3, -1, 0, 0}}, {{0}, {1}}, false},
        {"subset end, then a new start", {{1, 2, 0, 3}, {3, -1, 0, 1}}, {{0, 1}}, false},
        {"double subset", {{1, 2, 0, 4}, {3, 4, 0, 5}, {5, -1, 0, 6}}, {{0, 1, 2}}, false},
        {"jog start, then none", {{1, 2, 0, 0, 1}, {3, -1, 0, 0, 0}}, {{0, 1}}, false},
        {"jog middle, then none", {{1, 2, 0, 0, 2}, {3, -1, 0, 0, 0}}, {{0}, {1}}, false},
        {"a bundle of only a sheet before", {{1, 1, SHEET_BEFORE, 1}, {1, -1, 0, 0}}, {{0}, {1}}, true},
        {"an inserted sheet on the border of two bundles",
         {{1, 4, 0, 0}, {4, 4, SHEET_AFTER, 1}, {5, -1, 0, 3}}, {{0}, {1, 2}}, true},
        {"an inserted sheet that shares no page with the bundle before",
         {{1, 4, 0, 0}, {5, 5, SHEET_BEFORE, 1}, {5, -1, 0, 3}}, {{0}, {1, 2}}, false},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Program(c.steps);
        Build();
        m_ticket->GenerateBundlesAndDecideIfNeeded();
        std::vector<std::vector<int>> bundles;
        for (const auto& b : m_ticket->GetBundles()) bundles.push_back(b.m_vecSheets);
        EXPECT_EQ(c.bundles, bundles) << c.what;
        EXPECT_EQ(c.needed, m_ticket->BundlesNeeded()) << c.what;
        if (m_ticket->GetBundles()[0].m_bOnlyInsertedSheets) {
            EXPECT_EQ(0, m_ticket->GetBundles()[0].m_iEndPage);
        }
    }
}

TEST_F(SheetPlanTest, BundleRecordsAndSheetQueries) {
    Program({{1, 1, SHEET_BEFORE, 1, 1}, {1, 4, 0, 2, 2}, {5, 5, SHEET_AFTER, 3, 3}, {6, -1, 0, 0, 0}});
    Build();
    LogCapture log;
    m_ticket->GenerateBundlesAndDecideIfNeeded();
    ASSERT_EQ(2u, m_ticket->GetBundles().size());
    const JdfBundle& first = m_ticket->GetBundles()[0];
    EXPECT_EQ(0, first.m_iNumber);
    EXPECT_EQ(1, first.m_iStaple);
    EXPECT_EQ(1, first.m_iOffset);
    EXPECT_EQ(4, first.m_iEndPage);  // the last sheet that is not inserted
    EXPECT_FALSE(first.m_bOnlyInsertedSheets);
    EXPECT_TRUE(first.m_bLastAddedInserted);
    EXPECT_EQ(1, m_ticket->GetBundles()[1].m_iNumber);
    EXPECT_EQ(-1, m_ticket->GetBundles()[1].m_iEndPage);

    EXPECT_EQ(0, m_ticket->FindBundleOfSheet(2));
    EXPECT_EQ(1, m_ticket->FindBundleOfSheet(3));
    EXPECT_EQ(-1, m_ticket->FindBundleOfSheet(4));
    EXPECT_EQ(1, m_ticket->NextNonInsertSheet(0));
    EXPECT_EQ(3, m_ticket->NextNonInsertSheet(2));
    EXPECT_EQ(-1, m_ticket->NextNonInsertSheet(4));
    EXPECT_EQ(1, m_ticket->PreviousNonInsertSheet(2));
    EXPECT_EQ(-1, m_ticket->PreviousNonInsertSheet(0));
    EXPECT_TRUE(m_ticket->IsLastStep(3));
    EXPECT_FALSE(m_ticket->IsLastStep(2));
    EXPECT_TRUE(m_ticket->IsLastStep(249));

    // Two comparison lines per compared sheet, shown as boxes; one line per
    // bundle and per sheet in it.
    int boxes = 0;
    for (const auto& e : log.Entries())
        if (e.label == u"JDFTicket::GenerateBundlesAndDecideIfNeeded" && e.showBox == 1) ++boxes;
    EXPECT_EQ(6, boxes);
    EXPECT_TRUE(log.Has(u"JDFTicket::GenerateBundlesAndDecideIfNeeded", u"Current offset: 2,  Previous offset: 1"));
    EXPECT_TRUE(log.Has(u"JDFTicket::Bundles ", u"bundle 0 only insert sheets 0, bundle ends on 4"));
    EXPECT_TRUE(log.Has(u"JDFTicket::Bundles ", u" ----- 3 range 6 - -1, process 0, staple 0, offset 0"));
}

TEST(SheetPlanHelpersTest, RangeTestsAndRunIndexTexts) {
    EXPECT_TRUE(IsValidSheetIndex(0));
    EXPECT_TRUE(IsValidSheetIndex(249));
    EXPECT_FALSE(IsValidSheetIndex(250));
    EXPECT_FALSE(IsValidSheetIndex(-1));
    EXPECT_TRUE(IsWholeDocumentRange(1, -1));
    EXPECT_FALSE(IsWholeDocumentRange(1, -2));  // 65534 is not above 65534
    EXPECT_FALSE(IsWholeDocumentRange(2, -1));

    EXPECT_EQ(u"0 ~ -1", RunIndexText(1, -1));
    EXPECT_EQ(u"0 ~ 2", RunIndexText(1, 3));
    EXPECT_EQ(u"4", RunIndexText(5, 5));
    EXPECT_EQ(u"-2 ~ -1", RunIndexText(-2, -1));
    EXPECT_EQ(u"-1", RunIndexText(-1, -1));
    EXPECT_EQ(u"ProcessID_3", ProcessResourceId(3));
    EXPECT_EQ(u"Product_12", ProductId(12));

    double x1 = 1, y1 = 2, x2 = 3, y2 = 4;
    TransformRectangle(x1, y1, x2, y2, 1);
    EXPECT_EQ((std::vector<double>{2, 1, 4, 3}), (std::vector<double>{x1, y1, x2, y2}));
    TransformRectangle(x1, y1, x2, y2, 0);
    EXPECT_EQ((std::vector<double>{2, -1, 4, -3}), (std::vector<double>{x1, y1, x2, y2}));
}

}  // namespace
