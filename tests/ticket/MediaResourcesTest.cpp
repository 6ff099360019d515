// The Media resources written from the ticket's media map.
#include <gtest/gtest.h>

#include "MediaCatalogConversion.h"
#include "ResourceWriterTestSupport.h"

using namespace writertest;

namespace {

MediaCatalogEntry Catalog(const MediaEntry& entry, int tabKind = 0, int imagableSide = 2) {
    MediaCatalogEntry catalog;
    MediaEntryToCatalogEntry(7, entry, catalog);
    catalog.m_eTabKind = tabKind;
    catalog.m_eImagableSide = imagableSide;
    return catalog;
}

class MediaResourcesTest : public TicketTest {
protected:
    std::string MediaAttrs(const std::u16string& id, const MediaCatalogEntry& entry) {
        CJDFTicket ticket(nullptr);
        auto doc = WriteAlone([&](XMLMarkup* w) { ticket.insertMedia(w, id, entry); });
        EXPECT_TRUE(doc->WellFormed());
        m_children = doc->Query("/j:JDF/j:Media/*");
        return Attrs(doc->One("/j:JDF/j:Media"));
    }
    std::vector<Element> m_children;
};

TEST_F(MediaResourcesTest, MediaDescribesTheEntryUnlessTheIdIsADefault) {
    MediaEntry punched = PlainMedium();
    const struct {
        const char16_t* id;
        int punchCount;
        int tabKind;
        int imagableSide;
        int length;
        const char* expected;
    } cases[] = {
        {u"media_job_default", 0, 0, 2, 2970, "ID=media_job_default Class=Consumable Status=Available"},
        {u"media_7_size_from_catalog", 0, 0, 2, 2970,
         "ID=media_7_size_from_catalog Class=Consumable Status=Available DescriptiveName=Plain "
         "xyl:CustomMediaType=Standard MediaColorNameDetails=White Weight=80 HoleType=None MediaSetCount=0 "
         "Dimension=595.3 841.9"},
        // No length: no Dimension.
        {u"media_7_size_from_catalog", 3, 0, 2, 0,
         "ID=media_7_size_from_catalog Class=Consumable Status=Available DescriptiveName=Plain "
         "xyl:CustomMediaType=Standard MediaColorNameDetails=White Weight=80 HoleType=R3-generic MediaSetCount=0"},
        {u"media_7", 1, 3, 0, 2970,
         "ID=media_7 Class=Consumable Status=Available DescriptiveName=Plain xyl:CustomMediaType=Standard "
         "MediaColorNameDetails=White Weight=80 HoleCount=1 HoleType=Explicit MediaSetCount=0 MediaType=Paper "
         "MediaTypeDetails=PreCutTabs ImagableSide=Neither"},
        {u"media_7", 7, 0, 2, 2970,
         "ID=media_7 Class=Consumable Status=Available DescriptiveName=Plain xyl:CustomMediaType=Standard "
         "MediaColorNameDetails=White Weight=80 HoleCount=7 HoleType=Explicit MediaSetCount=0"},
        {u"media_7", 5, 0, 2, 2970,
         "ID=media_7 Class=Consumable Status=Available DescriptiveName=Plain xyl:CustomMediaType=Standard "
         "MediaColorNameDetails=White Weight=80 HoleType=R5-generic MediaSetCount=0"},
    };
    for (const auto& c : cases) {
        punched.SetPunchCount(c.punchCount);
        punched.SetLength(c.length);
        EXPECT_EQ(c.expected, MediaAttrs(c.id, Catalog(punched, c.tabKind, c.imagableSide)))
            << std::string(c.id, c.id + std::char_traits<char16_t>::length(c.id));
        EXPECT_TRUE(m_children.empty());
    }
}

TEST_F(MediaResourcesTest, ImpositionedSizeIsTheJobsSheetEvenForADefaultId) {
    // The job's sheet: the selected medium, by the media size policy.
    Set<CDataTypeMediaCatalog>([](auto& v) {
        v.m_eSelectionMode = 1;
        v.m_SelectedMedia.m_iWidth = 2970;
        v.m_SelectedMedia.m_iLength = 4200;
    });
    Set<CDataTypeMediaSizePolicy>([](auto& v) { v.m_eMediaSizePolicy = 1; });
    EXPECT_EQ("ID=media_job_default_size_impositioned Class=Consumable Status=Available Dimension=841.9 1190.6",
              MediaAttrs(u"media_job_default_size_impositioned", Catalog(PlainMedium())));
}

TEST_F(MediaResourcesTest, FeedEdgeGivesTheOrientationId) {
    const struct {
        uint32_t feedEdge;
        const char* generalId;  // null: none
    } cases[] = {{0, nullptr}, {1, "IDUsage=xyl:Orientation IDValue=LongEdgeFeed"},
                 {2, "IDUsage=xyl:Orientation IDValue=ShortEdgeFeed"}};
    for (const auto& c : cases) {
        Set<CDataTypeFeedEdge>([&](auto& v) { v.m_eFeedEdge = c.feedEdge; });
        MediaAttrs(u"media_job_default", Catalog(PlainMedium()));
        if (!c.generalId) {
            EXPECT_TRUE(m_children.empty());
            continue;
        }
        ASSERT_EQ(1u, m_children.size());
        EXPECT_EQ(std::string("GeneralID ") + c.generalId, m_children[0].name + " " + Attrs(m_children[0]));
    }
}

TEST_F(MediaResourcesTest, ResourcesFollowTheMapInAscendingIdOrder) {
    CJDFTicket ticket(nullptr);
    EXPECT_TRUE(ticket.AddMedia(u"media_job", Catalog(PlainMedium())));
    EXPECT_TRUE(ticket.AddMedia(u"media_9", Catalog(ColouredMedium())));
    EXPECT_TRUE(ticket.AddMedia(u"media_10", Catalog(PlainMedium())));
    // A second entry under an ID does not replace the first.
    EXPECT_FALSE(ticket.AddMedia(u"media_9", Catalog(PlainMedium())));
    auto doc = WriteAlone([&](XMLMarkup* w) { ticket.insertMediaResources(w); });
    const auto media = doc->Query("/j:JDF/j:Media");
    ASSERT_EQ(3u, media.size());
    EXPECT_EQ("media_10", media[0].Attr("ID"));
    EXPECT_EQ("media_9", media[1].Attr("ID"));
    EXPECT_EQ("Blue", media[1].Attr("DescriptiveName"));
    EXPECT_EQ("media_job", media[2].Attr("ID"));
}

TEST_F(MediaResourcesTest, EveryReferencedMediumIsWrittenAndLinkedOnce) {
    {
        const Generated g = GenerateTicket();
        EXPECT_EQ(0u, g.Count("//j:Media"));
        EXPECT_EQ(0u, g.Count("//j:MediaLink"));
    }
    // The job's medium through 2-up, and a page range and a sheet before on
    // another medium, which both name it by the same ID.
    DataStorage::ReleaseInstance();
    const MediaEntry blue = ColouredMedium();
    PlantProgram({{1, 4}, {5, 5, SHEET_BEFORE, 0, 0, &blue}, {5, -1, SHEET_SIMPLEX, 0, 0, &blue}});
    Set<CDataTypePagesPerSheet>([](auto& v) { v.m_ePagesPerSheet = 1; });
    const Generated g = GenerateTicket();
    const auto media = g.Query("/j:JDF/j:ResourcePool/j:Media");
    const auto links = g.Query("//j:ResourceLinkPool/j:MediaLink");
    ASSERT_EQ(media.size(), links.size());
    ASSERT_EQ(2u, media.size());
    for (size_t i = 0; i < media.size(); ++i) {
        EXPECT_EQ(media[i].Attr("ID"), links[i].Attr("rRef"));
        EXPECT_EQ("Input", links[i].Attr("Usage"));
    }
    EXPECT_EQ(1u, g.Count("//j:Media[@ID='media_job_size_impositioned']"));
    EXPECT_EQ(1u, g.Count("//j:Media[starts-with(@ID,'media_') and contains(@ID,'_size_from_catalog')]"));
    // The media come after the final product and before the contact.
    EXPECT_EQ(1u, g.Count("//j:ResourcePool/j:Media[1][preceding-sibling::*[1][@ID='Product_Final']]"));
    ExpectSoundTicket(g);
}

}  // namespace
