// Cover application, mailbox, hole making, folding, stitching, gathering
// and trimming resources.
#include <gtest/gtest.h>

#include "ResourceWriterTestSupport.h"

using namespace writertest;

namespace {

const std::string kPool = "/j:JDF/j:ResourcePool/";

class FinishingResourcesTest : public TicketTest {
protected:
    // The resource's attributes after its head, with its children as
    // "name attrs" lines; "-" when the process is not in Types.
    static std::string Resource(const Generated& g, const char* element, EJdfProcess process) {
        if (g.ticket->GetProcessNumber(process) < 0) {
            EXPECT_EQ(0u, g.Count(kPool + element));
            return "-";
        }
        const Element e = g.One(kPool + element);
        const std::string head = "ID=" + g.Id(process) + " Class=Parameter Status=Available";
        EXPECT_EQ(head, Attrs(e).substr(0, head.size()));
        std::string out = Tail(e);
        for (const auto& child : g.Query(kPool + element + "/*")) out += " | " + child.name + " " + Attrs(child);
        // Followed by its partial product.
        EXPECT_EQ(1u, g.Count(kPool + element + "/following-sibling::*[1][self::j:Component][@ID='" +
                              g.Product(process) + "'][@ComponentType='PartialProduct']"))
            << element;
        return out;
    }
};

TEST_F(FinishingResourcesTest, MailboxByPrintMethod) {
    const struct {
        uint32_t method;
        const char* tail;
    } cases[] = {{0, "UseMailbox=false"}, {1, "UseMailbox=true"}, {2, "UseMailbox=true BoxName=Box 7"}};
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeMailbox>([&](auto& v) {
            v.m_ePrintMethod = c.method;
            v.m_strJobVaultDestination.Set(u"Box 7");
        });
        const Generated g = GenerateTicket();
        EXPECT_EQ(c.tail, Resource(g, "xyl:MailboxDetails", JDFPROCESS_MAILBOX));
        EXPECT_EQ("rRef=" + g.Id(JDFPROCESS_MAILBOX) + " Usage=Input",
                  Attrs(g.One("//j:ResourceLinkPool/xyl:MailboxDetailsLink")));
    }
}

TEST_F(FinishingResourcesTest, HoleMakingByHoleCount) {
    const struct {
        uint32_t holes;
        const char* expected;
    } cases[] = {
        // No holes: a skipped process, with the empty list of hole types.
        {0, "NoOp=true HoleType="},
        {1, "HoleType=S-generic"},
        {2, "HoleType=R2-generic"},
        {3, "HoleType=R3-generic"},
        {4, "HoleType=R4-generic"},
        {5, "-"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypePunchhole>([&](auto& v) { v.m_eHoles = c.holes; });
        const Generated g = GenerateTicket();
        EXPECT_EQ(c.expected, Resource(g, "j:HoleMakingParams", JDFPROCESS_HOLEMAKING)) << c.holes;
        // The skipped process must still be valid JDF.
        if (c.holes == 0) ExpectSoundTicket(g);
    }
}

TEST_F(FinishingResourcesTest, FoldingByFoldType) {
    const struct {
        int foldType;
        const char* expected;
    } cases[] = {
        {0, "NoOp=true"},
        {1, "FoldCatalog=F4-1"},
        {2, "FoldCatalog=F6-4"},
        {3, "FoldCatalog=F8-4"},
        {4, "FoldCatalog=F8-2"},
        {5, "FoldCatalog=F6-1"},
        {6, "FoldCatalog=F6-4"},
        {7, "FoldCatalog=F4-1"},
        {8, "FoldCatalog=F6-7"},
        {9, "FoldCatalog=F6-7 | GeneralID IDUsage=xyl:ZFoldLargeSheetsOnly DataType=boolean IDValue=true"},
        {10, "FoldCatalog=F6-3"},
        {11, "-"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeFolding>([&](auto& v) { v.SetFoldType(c.foldType); });
        const Generated g = GenerateTicket();
        EXPECT_EQ(c.expected, Resource(g, "j:FoldingParams", JDFPROCESS_FOLDING)) << c.foldType;
    }
}

TEST_F(FinishingResourcesTest, PlainStitchingFollowsTheStapleType) {
    const struct {
        int type;
        int strength;
        bool asInDocument;
        const char* expected;
    } cases[] = {
        {0, 0, false, "StitchType=Side NumberOfStitches=0"},
        {1, 0, false, "StitchType=Corner NumberOfStitches=1"},
        {7, 0, false, "StitchType=Corner NumberOfStitches=1"},
        {2, 0, false, "StitchType=Side NumberOfStitches=2"},
        {11, 0, false, "StitchType=Side NumberOfStitches=2"},
        {3, 0, false, "StitchType=Saddle NumberOfStitches=2"},
        {14, 0, false, "StitchType=Saddle NumberOfStitches=2"},
        {4, 0, false, "StitchType=Side NumberOfStitches=0"},
        {4, 0, true, "xyl:RawMode=true StitchType=Side NumberOfStitches=0"},
        {15, 3, false,
         "StitchType=Saddle NumberOfStitches=2 | GeneralID IDUsage=xyl:SaddlePress IDValue=On | "
         "GeneralID IDUsage=xyl:SaddlePressAdjustment IDValue=+3"},
        {15, 0, false,
         "StitchType=Saddle NumberOfStitches=2 | GeneralID IDUsage=xyl:SaddlePress IDValue=On | "
         "GeneralID IDUsage=xyl:SaddlePressAdjustment IDValue=0"},
        {15, -1, false,
         "StitchType=Saddle NumberOfStitches=2 | GeneralID IDUsage=xyl:SaddlePress IDValue=On | "
         "GeneralID IDUsage=xyl:SaddlePressAdjustment IDValue=-1"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeStaple>([&](auto& v) {
            v.SetStapleType(c.type);
            v.m_iSaddlePressStrength = c.strength;
        });
        Set<CDataTypeEnableAsInDocument>([&](auto& v) { v.m_eAsInDocumentEnabled = c.asInDocument ? 1 : 0; });
        const Generated g = GenerateTicket();
        EXPECT_EQ(c.expected, Resource(g, "j:StitchingParams", JDFPROCESS_STITCHING)) << c.type;
    }
}

TEST_F(FinishingResourcesTest, StitchingAndGatheringPartitionedByRuns) {
    // No bundles: runs of records stapled and offset together with their
    // first record.
    PlantProgram({{1, 2, SHEET_SIMPLEX, 1, 1}, {3, 4, SHEET_SIMPLEX, 2, 3}, {5, 6, SHEET_SIMPLEX, 3, 0},
                  {7, -1, SHEET_SIMPLEX, 4, 0}});
    const Generated g = GenerateTicket();
    ASSERT_FALSE(g.ticket->AreBundlesNeeded());
    EXPECT_EQ("PartIDKeys=RunIndex | StitchingParams RunIndex=0 ~ 5 StitchType=Corner NumberOfStitches=1 | "
              "StitchingParams RunIndex=6 ~ -1 StitchType=Side NumberOfStitches=2",
              Resource(g, "j:StitchingParams", JDFPROCESS_STITCHING));
    EXPECT_EQ("PartIDKeys=RunIndex | GatheringParams RunIndex=0 ~ 5 | GatheringParams RunIndex=6 ~ -1",
              Resource(g, "j:GatheringParams", JDFPROCESS_GATHERING));
    const auto directions = g.Query(kPool + "j:GatheringParams/j:GatheringParams/j:Disjointing");
    ASSERT_EQ(2u, directions.size());
    EXPECT_EQ("OffsetDirection=Alternate", Attrs(directions[0]));
    EXPECT_EQ("OffsetDirection=None", Attrs(directions[1]));
    EXPECT_EQ("rRef=" + g.Id(JDFPROCESS_GATHERING) + " Usage=Input",
              Attrs(g.One("//j:ResourceLinkPool/j:GatheringParamsLink")));
    ExpectSoundTicket(g);
}

TEST_F(FinishingResourcesTest, WholeDocumentPlanStitchesPlainAndGathersNothing) {
    Set<CDataTypeStaple>([](auto& v) { v.SetStapleType(9); });
    PlantProgram({{1, -1, SHEET_SIMPLEX, 1, 1}});
    const Generated g = GenerateTicket();
    EXPECT_EQ("StitchType=Side NumberOfStitches=2", Resource(g, "j:StitchingParams", JDFPROCESS_STITCHING));
    EXPECT_EQ("-", Resource(g, "j:GatheringParams", JDFPROCESS_GATHERING));
    EXPECT_EQ(0u, g.Count("//j:GatheringParamsLink"));
}

TEST_F(FinishingResourcesTest, StitchingAndGatheringPartitionedByBundles) {
    // Bundles 0, 1, 2 with staple codes 1, 0, 4 and offsets 1, 0, 0; the
    // sheet before alone in bundle 1 makes bundles needed.
    PlantProgram({{1, 4, SHEET_SIMPLEX, 1, 1}, {5, 5, SHEET_BEFORE, 0, 0}, {5, -1, SHEET_SIMPLEX, 4, 0}});
    const Generated g = GenerateTicket();
    ASSERT_TRUE(g.ticket->AreBundlesNeeded());
    ASSERT_EQ(3u, g.ticket->GetBundles().size());
    EXPECT_EQ("PartIDKeys=BundleItemIndex | StitchingParams BundleItemIndex=1 StitchType=Side NumberOfStitches=0 | "
              "StitchingParams BundleItemIndex=0 StitchType=Corner NumberOfStitches=1 | "
              "StitchingParams BundleItemIndex=2 StitchType=Side NumberOfStitches=2",
              Resource(g, "j:StitchingParams", JDFPROCESS_STITCHING));
    EXPECT_EQ("PartIDKeys=BundleItemIndex | GatheringParams BundleItemIndex=1 2 | GatheringParams BundleItemIndex=0",
              Resource(g, "j:GatheringParams", JDFPROCESS_GATHERING));
    const auto directions = g.Query(kPool + "j:GatheringParams/j:GatheringParams/j:Disjointing");
    ASSERT_EQ(2u, directions.size());
    EXPECT_EQ("OffsetDirection=None", Attrs(directions[0]));
    EXPECT_EQ("OffsetDirection=Alternate", Attrs(directions[1]));
    ExpectSoundTicket(g);
}

TEST_F(FinishingResourcesTest, TrimmingBySizeKind) {
    const struct {
        uint32_t off, bothEdges, kind;
        const char* expected;
    } cases[] = {
        {1, 2, 0, "-"},
        {0, 2, 0, "Width=595.3 Height=841.9"},
        {0, 0, 0, "Width=595.3"},
        {0, 1, 1,
         "| GeneralID IDUsage=xyl:CutWidth IDValue=14.2 | GeneralID IDUsage=xyl:CutHeight IDValue=28.3"},
        {0, 0, 1, "| GeneralID IDUsage=xyl:CutWidth IDValue=14.2"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeTrimming>([&](auto& v) {
            v.m_bNoTrimming = c.off;
            v.m_eTrimState = c.bothEdges;
            v.m_eSizeKind = c.kind;
            v.m_dTrimWidth = 210.0;
            v.m_dTrimHeight = 297.0;
            v.m_dCutWidth = 5.0;
            v.m_dCutHeight = 10.0;
        });
        const Generated g = GenerateTicket();
        std::string result = Resource(g, "j:TrimmingParams", JDFPROCESS_TRIMMING);
        if (result.rfind(" | ", 0) == 0) result = result.substr(1);
        EXPECT_EQ(c.expected, result);
    }
}

TEST_F(FinishingResourcesTest, CoverApplicationProductHasAPartPerSheetRecord) {
    Set<CDataTypePerfectBinding>([](auto& v) { v.m_bPerfectBinding = 1; });
    {
        const Generated g = GenerateTicket();
        const std::string product = g.Product(JDFPROCESS_COVERAPPLICATION);
        EXPECT_EQ("ID=" + g.Id(JDFPROCESS_COVERAPPLICATION) + " Class=Parameter Status=Available",
                  Attrs(g.One(kPool + "j:CoverApplicationParams")));
        EXPECT_EQ(0u, g.Count(kPool + "j:CoverApplicationParams/*"));
        EXPECT_EQ("ComponentType=PartialProduct Class=Quantity ID=" + product + " Status=Unavailable",
                  Attrs(g.One(kPool + "j:CoverApplicationParams/following-sibling::*[1][self::j:Component]")));
    }
    PlantProgram({{1, 4}, {5, 5, SHEET_BEFORE}, {5, -1}});
    const Generated g = GenerateTicket();
    const std::string component = kPool + "j:CoverApplicationParams/following-sibling::*[1][self::j:Component]";
    EXPECT_EQ("RunIndex", g.One(component).Attr("PartIDKeys"));
    std::vector<std::string> parts;
    for (const auto& e : g.Query(component + "/j:Component")) parts.push_back(Attrs(e));
    EXPECT_EQ((std::vector<std::string>{"RunIndex=0 ~ 3", "RunIndex=4", "RunIndex=4 ~ -1"}), parts);
    ExpectSoundTicket(g);
}

// A job with every finishing step on: booklet with a saddle stitch, two
// holes, a half fold, perfect binding, trimming, offset stacking with
// separator sheets, delivery to a job box, covers, and a page programme
// with inserted and forced sheets.
TEST_F(FinishingResourcesTest, FullyFinishedJobIsValidJdf) {
    Set<CDataTypeDuplex>([](auto& v) { v.m_ePlexity = 1; });
    Set<CDataTypePagesPerSheet>([](auto& v) { v.m_ePagesPerSheet = 7; });
    Set<CDataTypeStaple>([](auto& v) {
        v.SetStapleType(15);
        v.m_iSaddlePressStrength = 2;
    });
    Set<CDataTypePunchhole>([](auto& v) {
        v.m_eHoles = 2;
        v.m_eSide = 3;
    });
    Set<CDataTypeFolding>([](auto& v) { v.SetFoldType(7); });
    Set<CDataTypePerfectBinding>([](auto& v) {
        v.m_bPerfectBinding = 1;
        v.m_eBindSide = 3;
    });
    Set<CDataTypeTrimming>([](auto& v) {
        v.m_bNoTrimming = 0;
        v.m_eSizeKind = 0;
    });
    Set<CDataTypeOffsetStack>([](auto& v) {
        v.m_eOffsetStacked = 1;
        v.m_eSeparatorSheet = 1;
    });
    Set<CDataTypeMailbox>([](auto& v) {
        v.m_ePrintMethod = 2;
        v.m_strJobVaultDestination.Set(u"Box 7");
        v.m_strComputerName.Set(u"PC-17");
    });
    Set<CDataTypeCovers>([](auto& v) {
        v.m_iFrontCoverEnabled = 1;
        v.m_iBackCoverEnabled = 1;
    });
    Set<CDataTypeEnableAccounting>([](auto& v) { v.m_eAccountingEnabled = 1; });
    Set<CDataTypeJobName>([](auto& v) { v.m_strJobName.Set(u"Annual report <2024> & more"); });
    Set<CDataTypeFeedEdge>([](auto& v) { v.m_eFeedEdge = 1; });
    Set<CDataTypeCopy>([](auto& v) { v.m_iCopies = 3; });
    Set<CDataTypeColorTicket>([](auto& v) { v.m_eColorTicket = 1; });
    const MediaEntry blue = ColouredMedium();
    const MediaEntry tabs = TabMedium();
    PlantProgram({{1, 4, SHEET_DUPLEX, 1, 1},
                  {5, 5, SHEET_BEFORE, 2, 2, &blue},
                  {5, 8, SHEET_DUPLEX, 3, 3},
                  {9, 9, SHEET_FORCE_FRONT, 0, 0, &tabs},
                  {10, 10, SHEET_AFTER, 0, 0, &blue},
                  {11, -1, SHEET_DUPLEX}});
    const Generated g = GenerateTicket();
    for (EJdfProcess p : {JDFPROCESS_HOLEMAKING, JDFPROCESS_FOLDING, JDFPROCESS_STITCHING, JDFPROCESS_GATHERING,
                          JDFPROCESS_TRIMMING, JDFPROCESS_COVERAPPLICATION})
        EXPECT_GE(g.ticket->GetProcessNumber(p), 0) << p;
    EXPECT_GE(g.Count("//j:Media"), 2u);
    ExpectSoundTicket(g);
}

}  // namespace
