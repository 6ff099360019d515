// The LayoutPreparationParams resource: sides, layouts, booklet, folding
// order, the PageCell and the run partitions of a page programme.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ResourceWriterTestSupport.h"

using namespace writertest;

namespace {

const char* const kResource = "/j:JDF/j:ResourcePool/j:LayoutPreparationParams";
const char* const kPartitions = "/j:JDF/j:ResourcePool/j:LayoutPreparationParams/j:LayoutPreparationParams";

class LayoutPreparationTest : public TicketTest {};

TEST_F(LayoutPreparationTest, ResourceAttributesByPlexityLayoutAndOrientation) {
    const struct {
        uint32_t plexity;
        uint32_t pagesPerSheet;
        uint32_t orientation;
        uint32_t bindingEdge;
        const char* tail;
    } cases[] = {
        {0, 0, 0, 0, "Rotate=Rotate0 Sides=OneSidedFront"},
        {1, 0, 0, 0, "Rotate=Rotate0 Sides=TwoSidedFlipY"},
        {1, 0, 0, 1, "Rotate=Rotate0 Sides=TwoSidedFlipX"},
        {0, 1, 0, 0, "Rotate=Rotate0 Sides=OneSidedFront NumberUp=2 1"},
        {0, 1, 1, 0, "Rotate=Rotate0 Sides=OneSidedFront NumberUp=1 2"},
        {0, 3, 1, 0, "Rotate=Rotate0 Sides=OneSidedFront NumberUp=2 3"},
        {0, 5, 0, 0, "Rotate=Rotate0 Sides=OneSidedFront NumberUp=4 4"},
        // Same-up 2 turns the binding flag: flip X on the long edge.
        {1, 9, 0, 0, "Rotate=Rotate0 Sides=TwoSidedFlipX NumberUp=2 1 StepRepeat=2 1 1"},
        {1, 9, 0, 1, "Rotate=Rotate0 Sides=TwoSidedFlipY NumberUp=2 1 StepRepeat=2 1 1"},
        {0, 11, 1, 0, "Rotate=Rotate0 Sides=OneSidedFront NumberUp=2 3 StepRepeat=2 3 1"},
        {0, 12, 0, 0, "Rotate=Rotate0 Sides=OneSidedFront NumberUp=3 3 StepRepeat=3 3 1"},
        {0, 14, 0, 0,
         "Rotate=Rotate0 Sides=OneSidedFront NumberUp=2 1 StepRepeat=2 1 1 xyl:CellRotate=Rotate180 Rotate0"},
        {1, 7, 1, 0,
         "Rotate=Rotate0 Sides=TwoSidedFlipY BindingEdge=Left PresentationDirection=FoldCatalog FoldCatalog=F4-1 "
         "PageDistributionScheme=Saddle PageOrder=Reader NumberUp=1 2"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeDuplex>([&](auto& v) { v.m_ePlexity = c.plexity; });
        Set<CDataTypePagesPerSheet>([&](auto& v) { v.m_ePagesPerSheet = c.pagesPerSheet; });
        Set<CDataTypeOrientation>([&](auto& v) { v.m_eOrientation = c.orientation; });
        Set<CDataTypeBindingEdge>([&](auto& v) { v.m_eBindingEdge = c.bindingEdge; });
        const Generated g = GenerateTicket();
        const Element resource = g.One(kResource);
        EXPECT_EQ("ID=" + g.Id(JDFPROCESS_LAYOUTPREPARATION) + " Class=Parameter Status=Available",
                  Attrs(resource).substr(0, Attrs(resource).find(" Rotate")));
        EXPECT_EQ(c.tail, Tail(resource)) << c.plexity << " " << c.pagesPerSheet << " " << c.orientation;
    }
}

TEST_F(LayoutPreparationTest, BookletRightBoundSimplexFitsItsPages) {
    Set<CDataTypeDuplex>([](auto& v) { v.m_ePlexity = 0; });
    Set<CDataTypePagesPerSheet>([](auto& v) { v.m_ePagesPerSheet = 7; });
    Set<CDataTypeBookletTurnEdge>([](auto& v) { v.m_eTurnEdge = 2; });
    Set<CDataTypeFolding>([](auto& v) { v.SetFoldType(7); });
    const Generated g = GenerateTicket();
    // Folded booklets are not laid out XyZ, but the folding order still says
    // when to fold.
    EXPECT_EQ("Rotate=Rotate0 Sides=TwoSidedFlipY BindingEdge=Right PresentationDirection=FoldCatalog "
              "FoldCatalog=F4-1 PageDistributionScheme=Saddle PageOrder=Reader NumberUp=2 1 "
              "xyl:SidesAfterFolding=OneSidedFront FinishingOrder=FoldGather",
              Tail(g.One(kResource)));
    EXPECT_EQ("RotatePolicy=RotateOrthogonal SizePolicy=ReduceToFit",
              Attrs(g.One(std::string(kResource) + "/j:PageCell/j:FitPolicy")));
    EXPECT_EQ("PositionX=Center PositionY=Center", Attrs(g.One(std::string(kResource) + "/j:PageCell/j:ImageShift")));
    ExpectSoundTicket(g);
}

TEST_F(LayoutPreparationTest, RotationRawSidesAndFoldingOrder) {
    Set<CDataTypeRotate180>([](auto& v) { v.m_eRotate180 = 0; });
    Set<CDataTypeDuplex>([](auto& v) { v.m_ePlexity = 2; });
    Set<CDataTypeEnableAsInDocument>([](auto& v) { v.m_eAsInDocumentEnabled = 1; });
    Set<CDataTypeFolding>([](auto& v) { v.SetFoldType(1); });
    {
        const Generated g = GenerateTicket();
        EXPECT_EQ("Rotate=Rotate180 xyl:RawModeExceptions=Sides PresentationDirection=XyZ FinishingOrder=GatherFold",
                  Tail(g.One(kResource)));
    }
    // As in document without the options enabled: no Sides at all, and a
    // warning.
    Set<CDataTypeEnableAsInDocument>([](auto& v) { v.m_eAsInDocumentEnabled = 0; });
    Set<CDataTypePrintSide>([](auto& v) { v.m_ePrintSide = 0; });
    Set<CDataTypeFolding>([](auto& v) { v.SetFoldType(3); });
    LogCapture log;
    const Generated g = GenerateTicket();
    EXPECT_EQ("Rotate=Rotate180 FinishingOrder=FoldGather", Tail(g.One(kResource)));
    EXPECT_TRUE(log.Has(u"CJDFTicket::GenerateTicket", u"FAILED, unknown value for Duplex (2) !"));
}

TEST_F(LayoutPreparationTest, PageCellShiftsByImageShiftModeAndTransform) {
    const struct {
        uint32_t mode;
        uint32_t orientation;  // with 1-up, landscape swaps the axes
        double fh, fv, bh, bv;
        const char* imageShift;
    } cases[] = {
        {0, 0, 5, 0, 0, 0, "PositionX=Center PositionY=Center"},
        {3, 0, 5, 0, 0, 0, "PositionX=Center PositionY=Center ShiftFront=14.173 -0.000 ShiftBack=-14.173 0.000"},
        {1, 0, 5, 10, 1, 2,
         "PositionX=Center PositionY=Center ShiftFront=14.173 -28.346 ShiftBack=2.835 -5.669"},
        {1, 1, 5, 10, 1, 2, "PositionX=Center PositionY=Center ShiftFront=28.346 14.173 ShiftBack=5.669 2.835"},
        {2, 0, 5, 10, 1, 2,
         "PositionX=Center PositionY=Center ShiftFront=14.173 -28.346 ShiftBack=14.173 -28.346"},
        // Individual pages go out as PostScript: no shift here.
        {4, 0, 5, 10, 1, 2, "PositionX=Center PositionY=Center"},
        // Cover and body: the spine, and the transform inverted.
        {5, 0, 5, 10, 1, 2, "PositionX=Spine PositionY=Center ShiftFront=28.346 14.173 ShiftBack=-28.346 -14.173"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeOrientation>([&](auto& v) { v.m_eOrientation = c.orientation; });
        Set<CDataTypeImageShift>([&](auto& v) {
            v.m_eImageShiftMode = c.mode;
            v.m_dFrontHorizontal = c.fh;
            v.m_dFrontVertical = c.fv;
            v.m_dBackHorizontal = c.bh;
            v.m_dBackVertical = c.bv;
        });
        const Generated g = GenerateTicket();
        EXPECT_EQ(c.imageShift, Attrs(g.One(std::string(kResource) + "/j:PageCell/j:ImageShift"))) << c.mode;
    }
}

TEST_F(LayoutPreparationTest, PageCellPositionsFromAlignmentAndTabMedia) {
    Set<CDataTypeImageAlignment>([](auto& v) {
        v.m_eXAlignment = 2;
        v.m_eYAlignment = 4;
    });
    {
        const Generated g = GenerateTicket();
        EXPECT_EQ("PositionX=Right PositionY=Bottom", Attrs(g.One(std::string(kResource) + "/j:PageCell/j:ImageShift")));
    }
    // A long tab medium for the job: the tab edge is the spine.
    Set<CDataTypeMediaCatalog>([](auto& v) {
        v.m_eSelectionMode = 1;
        v.m_SelectedMedia.m_eTabKind = 3;
        v.m_SelectedMedia.m_iWidth = 2230;
        v.m_SelectedMedia.m_iLength = 3100;
    });
    {
        const Generated g = GenerateTicket();
        EXPECT_EQ("PositionX=Spine PositionY=Center", Attrs(g.One(std::string(kResource) + "/j:PageCell/j:ImageShift")));
    }
    Set<CDataTypeMediaCatalog>([](auto& v) { v.m_SelectedMedia.m_iLength = 4200; });
    const Generated g = GenerateTicket();
    EXPECT_EQ("PositionX=Center PositionY=Spine", Attrs(g.One(std::string(kResource) + "/j:PageCell/j:ImageShift")));
}

TEST_F(LayoutPreparationTest, PlainProgrammeHasNoPartitions) {
    const Generated g = GenerateTicket();
    EXPECT_FALSE(g.One(kResource).Has("PartIDKeys"));
    EXPECT_EQ(0u, g.Count(kPartitions));
    EXPECT_EQ(1u, g.Count(std::string(kResource) + "/*"));  // the PageCell
    EXPECT_EQ("rRef=" + g.Id(JDFPROCESS_LAYOUTPREPARATION) + " Usage=Input",
              Attrs(g.One("//j:ResourceLinkPool/j:LayoutPreparationParamsLink")));
}

TEST_F(LayoutPreparationTest, RunsOfLikeSheetsBecomePartitions) {
    Set<CDataTypeDuplex>([](auto& v) { v.m_ePlexity = 0; });
    PlantProgram({{1, 3}, {4, 10, SHEET_DUPLEX}, {11, -1, SHEET_DUPLEX}});
    const Generated g = GenerateTicket();
    EXPECT_EQ("RunIndex", g.One(kResource).Attr("PartIDKeys"));
    const auto parts = g.Query(kPartitions);
    ASSERT_EQ(2u, parts.size());
    EXPECT_EQ("RunIndex=0 ~ 2 Sides=OneSidedFront", Attrs(parts[0]));
    EXPECT_EQ("RunIndex=3 ~ -1 Sides=TwoSidedFlipY", Attrs(parts[1]));
    ExpectSoundTicket(g);
}

TEST_F(LayoutPreparationTest, InsertedSheetsGoIntoThePartitionOfTheirRun) {
    const MediaEntry blue = ColouredMedium();
    Set<CDataTypeDuplex>([](auto& v) { v.m_ePlexity = 0; });
    PlantProgram({{1, 4},
                  {5, 5, SHEET_BEFORE, 0, 0, &blue},
                  {5, 9, SHEET_DUPLEX},
                  {9, 9, SHEET_AFTER},
                  {10, -1}});
    const Generated g = GenerateTicket();
    EXPECT_FALSE(g.ticket->AreBundlesNeeded());
    const auto parts = g.Query(kPartitions);
    ASSERT_EQ(3u, parts.size());
    EXPECT_EQ("RunIndex=0 ~ 3 Sides=OneSidedFront", Attrs(parts[0]));
    EXPECT_EQ("RunIndex=4 ~ 8 Sides=TwoSidedFlipY", Attrs(parts[1]));
    EXPECT_EQ("RunIndex=9 ~ -1 Sides=OneSidedFront", Attrs(parts[2]));

    const std::string second = std::string(kPartitions) + "[@RunIndex='4 ~ 8']";
    const auto sheets = g.Query(second + "/j:InsertSheet");
    ASSERT_EQ(2u, sheets.size());
    EXPECT_EQ("SheetFormat=Blank SheetType=InsertSheet SheetUsage=Header", Attrs(sheets[0]));
    EXPECT_EQ("SheetFormat=Blank SheetType=InsertSheet SheetUsage=Trailer", Attrs(sheets[1]));
    // The sheet before is on its own medium, written as a Media resource.
    const std::string ref = g.One(second + "/j:InsertSheet[1]/j:Layout/j:MediaRef").Attr("rRef");
    EXPECT_EQ(0u, ref.rfind("media_", 0));
    EXPECT_NE(std::string::npos, ref.find("_size_from_catalog"));
    EXPECT_EQ(1u, g.Count("//j:ResourcePool/j:Media[@ID='" + ref + "']"));
    EXPECT_EQ(0u, g.Count(second + "/j:InsertSheet[2]/*"));
    ExpectSoundTicket(g);
}

TEST_F(LayoutPreparationTest, SheetAfterWithoutARunGetsAPartitionOfItsOwn) {
    Set<CDataTypeDuplex>([](auto& v) { v.m_ePlexity = 0; });
    PlantProgram({{1, 1, SHEET_AFTER}, {1, -1, SHEET_DUPLEX}});
    const Generated g = GenerateTicket();
    const auto parts = g.Query(kPartitions);
    ASSERT_EQ(2u, parts.size());
    EXPECT_EQ("RunIndex=0", Attrs(parts[0]));
    EXPECT_EQ(1u, g.Count(std::string(kPartitions) + "[1]/j:InsertSheet[@SheetUsage='Trailer']"));
    EXPECT_EQ("RunIndex=0 ~ -1 Sides=TwoSidedFlipY", Attrs(parts[1]));
    // The resources after it stay in the pool.
    EXPECT_EQ(1u, g.Count("/j:JDF/j:ResourcePool/j:InterpretingParams"));
    EXPECT_EQ(0u, g.Count("/j:JDF/j:InterpretingParams"));
    ExpectSoundTicket(g);
}

TEST_F(LayoutPreparationTest, IncludeInBundleItemPlacesInsertedSheetsInTheirBundles) {
    // Staples 1..3 make one bundle of the first three records; the sheet
    // after, not stapled, starts a bundle of only inserted sheets, so
    // bundles are described.
    Set<CDataTypeDuplex>([](auto& v) { v.m_ePlexity = 0; });
    PlantProgram({{1, 4, SHEET_SIMPLEX, 1}, {5, 5, SHEET_BEFORE, 2}, {5, 8, SHEET_SIMPLEX, 3}, {8, 8, SHEET_AFTER, 0}});
    LogCapture log;
    const Generated g = GenerateTicket();
    ASSERT_TRUE(g.ticket->AreBundlesNeeded());
    const auto sheets = g.Query(std::string(kPartitions) + "[@RunIndex='4 ~ 7']/j:InsertSheet");
    ASSERT_EQ(2u, sheets.size());
    EXPECT_EQ("Header", sheets[0].Attr("SheetUsage"));
    EXPECT_EQ("None", sheets[0].Attr("IncludeInBundleItem"));
    EXPECT_EQ("Trailer", sheets[1].Attr("SheetUsage"));
    EXPECT_EQ("New", sheets[1].Attr("IncludeInBundleItem"));
    EXPECT_TRUE(log.Has(u"JDFTicket::IncludeInBundleItem", u"step 1 in bundle item 0"));
    EXPECT_TRUE(log.Has(u"JDFTicket::IncludeInBundleItem", u"step 3 in bundle item 1"));
    ExpectSoundTicket(g);
}

TEST_F(LayoutPreparationTest, CoverAndBodyShiftsTheCoverPartitionOnly) {
    Set<CDataTypeDuplex>([](auto& v) { v.m_ePlexity = 0; });
    Set<CDataTypeImageShift>([](auto& v) {
        v.m_eImageShiftMode = 5;
        v.m_adReservedShifts[0] = 1.0;  // cover and body: front horizontal
        v.m_adReservedShifts[1] = 2.0;  // front vertical
        v.m_adReservedShifts[2] = 3.0;  // back horizontal
        v.m_adReservedShifts[3] = 4.0;  // back vertical
    });
    const Generated g = GenerateTicket();
    const auto parts = g.Query(kPartitions);
    ASSERT_EQ(2u, parts.size());
    EXPECT_EQ("RunIndex=0 Sides=OneSidedFront", Attrs(parts[0]));
    EXPECT_EQ("PositionX=Center PositionY=Center ShiftFront=5.669 2.835 ShiftBack=11.339 8.504",
              Attrs(g.One(std::string(kPartitions) + "[1]/j:PageCell/j:ImageShift")));
    EXPECT_EQ(0u, g.Count(std::string(kPartitions) + "[2]/*"));
    ExpectSoundTicket(g);
}

}  // namespace
