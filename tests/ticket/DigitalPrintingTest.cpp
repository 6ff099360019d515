// The DigitalPrintingParams resource and its partitions.
#include <gtest/gtest.h>

#include "ResourceWriterTestSupport.h"

using namespace writertest;

namespace {

const std::string kResource = "/j:JDF/j:ResourcePool/j:DigitalPrintingParams";
const std::string kPartitions = kResource + "/j:DigitalPrintingParams";

class DigitalPrintingTest : public TicketTest {};

TEST_F(DigitalPrintingTest, CollationOutputBinAndDelivery) {
    const struct {
        uint32_t collate, asInDocument, enableAsInDocument;
        int copies;
        uint32_t sheetOrder, face;
        const char* tail;
    } cases[] = {
        {1, 0, 0, 1, 0, 0, "Collate=Sheet OutputBin=AutoSelect"},
        {0, 0, 0, 2, 0, 0, "Collate=None OutputBin=AutoSelect"},
        {0, 0, 0, 1, 0, 1, "Collate=Sheet OutputBin=AutoSelect PageDelivery=SameOrderFaceDown"},
        {1, 0, 0, 3, 0, 2, "Collate=Sheet OutputBin=AutoSelect PageDelivery=SameOrderFaceUp"},
        {1, 0, 0, 3, 1, 0, "Collate=Sheet OutputBin=AutoSelect PageDelivery=SameOrderFaceDown"},
        {1, 0, 0, 3, 1, 2, "Collate=Sheet OutputBin=AutoSelect PageDelivery=SameOrderFaceUp"},
        {1, 0, 0, 3, 2, 0, "Collate=Sheet OutputBin=AutoSelect PageDelivery=ReverseOrderFaceDown"},
        {1, 0, 0, 3, 2, 2, "Collate=Sheet OutputBin=AutoSelect PageDelivery=ReverseOrderFaceUp"},
        {1, 1, 0, 3, 0, 0, "Collate=Sheet OutputBin=AutoSelect"},
        {1, 1, 1, 3, 0, 0, "Collate=Sheet xyl:RawModeExceptions=Collate OutputBin=AutoSelect"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeCollate>([&](auto& v) {
            v.m_eCollate = c.collate;
            v.m_eAsInDocument = c.asInDocument;
        });
        Set<CDataTypeEnableAsInDocument>([&](auto& v) { v.m_eAsInDocumentEnabled = c.enableAsInDocument; });
        Set<CDataTypeCopy>([&](auto& v) { v.m_iCopies = c.copies; });
        Set<CDataTypeSheetOrder>([&](auto& v) { v.m_eSheetOrder = c.sheetOrder; });
        Set<CDataTypeFaceDirection>([&](auto& v) { v.m_eFaceDirection = c.face; });
        const Generated g = GenerateTicket();
        const Element resource = g.One(kResource);
        EXPECT_EQ("ID=" + g.Id(JDFPROCESS_DIGITALPRINTING) + " Class=Parameter Status=Available",
                  Attrs(resource).substr(0, Attrs(resource).find(" Collate")));
        EXPECT_EQ(c.tail, Tail(resource));
    }
    Set<CDataTypeOutputDevice>([](auto& v) { v.m_strOutputBin.Set(u"Stacker2"); });
    EXPECT_EQ("Stacker2", GenerateTicket().One(kResource).Attr("OutputBin"));
}

TEST_F(DigitalPrintingTest, DisjointingWithOffsetAndSeparatorSheet) {
    Set<CDataTypeOffsetStack>([](auto& v) {
        v.m_eOffsetStacked = 1;
        v.m_eSeparatorSheet = 1;
    });
    {
        const Generated g = GenerateTicket();
        EXPECT_EQ("OffsetDirection=Alternate", Attrs(g.One(kResource + "/j:Disjointing")));
        EXPECT_EQ("SheetFormat=Blank SheetType=SeparatorSheet SheetUsage=Header",
                  Attrs(g.One(kResource + "/j:Disjointing/j:InsertSheet")));
    }
    Set<CDataTypeOffsetStack>([](auto& v) {
        v.m_eOffsetStacked = 0;
        v.m_eSeparatorSheet = 0;
    });
    const Generated g = GenerateTicket();
    EXPECT_EQ("OffsetDirection=None", Attrs(g.One(kResource + "/j:Disjointing")));
    EXPECT_EQ(0u, g.Count(kResource + "/j:Disjointing/*"));
    // Followed by its partial product and linked by its ID.
    EXPECT_EQ(1u, g.Count(kResource + "/following-sibling::*[1][self::j:Component][@ID='" +
                          g.Product(JDFPROCESS_DIGITALPRINTING) + "']"));
    EXPECT_EQ("rRef=" + g.Id(JDFPROCESS_DIGITALPRINTING) + " Usage=Input",
              Attrs(g.One("//j:ResourceLinkPool/j:DigitalPrintingParamsLink")));
}

TEST_F(DigitalPrintingTest, JobMediaReferenceBySizeAndSelection) {
    const struct {
        uint32_t pagesPerSheet, feedEdge, selection, policy;
        const char* ref;  // null: no MediaRef
    } cases[] = {
        {0, 0, 0, 1, nullptr},
        // The job's own medium named by the plain programme.
        {0, 0, 1, 0, "media_job"},
        {0, 2, 0, 0, "media_job_default"},
        {1, 0, 1, 1, "media_job_size_from_catalog"},
        {1, 0, 1, 0, "media_job_size_impositioned"},
        {1, 0, 0, 1, "media_job_default_size_impositioned"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypePagesPerSheet>([&](auto& v) { v.m_ePagesPerSheet = c.pagesPerSheet; });
        Set<CDataTypeFeedEdge>([&](auto& v) { v.m_eFeedEdge = c.feedEdge; });
        Set<CDataTypeMediaSizePolicy>([&](auto& v) { v.m_eMediaSizePolicy = c.policy; });
        Set<CDataTypeMediaCatalog>([&](auto& v) {
            v.m_eSelectionMode = c.selection;
            v.m_SelectedMedia.m_strName.Set(u"Job paper");
            v.m_SelectedMedia.m_iWidth = 2100;
            v.m_SelectedMedia.m_iLength = 2970;
            v.m_SelectedMedia.m_eImagableSide = 2;
        });
        const Generated g = GenerateTicket();
        const auto refs = g.Query(kResource + "/j:MediaRef");
        if (!c.ref) {
            EXPECT_TRUE(refs.empty());
            EXPECT_EQ(0u, g.Count("//j:Media"));
            continue;
        }
        ASSERT_EQ(1u, refs.size()) << c.ref;
        EXPECT_EQ(std::string("rRef=") + c.ref, Attrs(refs[0]));
        const Element media = g.One(std::string("//j:ResourcePool/j:Media[@ID='") + c.ref + "']");
        EXPECT_EQ(std::string(c.ref).find("_default") == std::string::npos ? "Job paper" : "",
                  media.Attr("DescriptiveName"));
        EXPECT_EQ(std::vector<std::string>(), g.doc->DanglingReferences());
        if (&c == &cases[5]) ExpectSoundTicket(g);
    }
}

TEST_F(DigitalPrintingTest, PartitionsForRunsOffTheJobMedia) {
    // A plan in use whose records all stand for the job: keys, no partition.
    Set<CDataTypeCovers>([](auto& v) { v.m_iFrontCoverEnabled = 1; });
    Set<CDataTypeCoverType>([](auto& v) { v.m_eFrontCoverPrintOn = 1; });
    {
        const Generated g = GenerateTicket();
        EXPECT_EQ("RunIndex", g.One(kResource).Attr("PartIDKeys"));
        // Only the cover is off the job's media.
        const auto parts = g.Query(kPartitions);
        ASSERT_EQ(1u, parts.size());
        EXPECT_EQ("RunIndex=0", Attrs(parts[0]));
    }
    DataStorage::ReleaseInstance();
    const MediaEntry blue = ColouredMedium();
    PlantProgram({{1, 4, SHEET_SIMPLEX, 0, 0, &blue}, {5, 5, SHEET_BEFORE}, {5, 8, SHEET_SIMPLEX, 0, 0, &blue},
                  {9, -1, SHEET_SIMPLEX, 0, 1}});
    const Generated g = GenerateTicket();
    const auto parts = g.Query(kPartitions);
    ASSERT_EQ(2u, parts.size());
    // One run across the sheet before, on one medium.
    EXPECT_EQ("RunIndex=0 ~ 7", Attrs(parts[0]));
    const int blueId = GetStepMediaId(g.ticket->GetSheetPlan(), 0);
    EXPECT_EQ("rRef=media_" + std::to_string(blueId) + "_size_from_catalog",
              Attrs(g.One(kPartitions + "[1]/j:MediaRef")));
    // No medium of its own: the partition says the range only.
    EXPECT_EQ("RunIndex=8 ~ -1", Attrs(parts[1]));
    EXPECT_EQ(0u, g.Count(kPartitions + "[2]/*"));
    ExpectSoundTicket(g);
}

TEST_F(DigitalPrintingTest, RunEndsAtTheLastSheetBeforeTrailingInsertedSheets) {
    PlantProgram({{1, 4}, {5, 5, SHEET_AFTER}});
    const Generated g = GenerateTicket();
    const auto parts = g.Query(kPartitions);
    ASSERT_EQ(1u, parts.size());
    // The empty record after the sheet after is no part of the run.
    EXPECT_EQ("RunIndex=0 ~ 3", Attrs(parts[0]));
}

}  // namespace
