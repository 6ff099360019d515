// Customer information, contact, run list, document file, marks layout and
// components of the ticket.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ResourceWriterTestSupport.h"

using namespace writertest;

namespace {

class DocumentResourcesTest : public TicketTest {};

TEST_F(DocumentResourcesTest, CustomerInfoCarriesJobNameAndBillingOnlyWithAccounting) {
    const struct {
        bool accounting;
        const char16_t* id;
        const char16_t* costCentre;
        const char16_t* custom;
        const char16_t* jobName;
        const char* tail;
    } cases[] = {
        {false, u"A12", u"CC", u"X", u"Report", "CustomerJobName=Report"},
        {false, u"", u"", u"", u"", ""},
        {true, u"", u"", u"", u"", "BillingCode=0"},
        {true, u"A12", u"CC 7", u"note & <more>", u"Job",
         "CustomerJobName=Job BillingCode=A12 xyl:AccountingCostCenter=CC 7 "
         "xyl:AccountingCustomInformation=note & <more>"},
        // A control character cannot go into XML: it is dropped.
        {true, u"A\x01" u"1", u"", u"", u"", "BillingCode=A1"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        Set<CDataTypeEnableAccounting>([&](auto& v) { v.m_eAccountingEnabled = c.accounting ? 1 : 0; });
        Set<CDataTypeAccounting>([&](auto& v) {
            v.m_strAccountingId.Set(c.id);
            v.m_strCostCentre.Set(c.costCentre);
            v.m_strCustom.Set(c.custom);
        });
        Set<CDataTypeJobName>([&](auto& v) { v.m_strJobName.Set(c.jobName); });
        const Generated g = GenerateTicket();
        const Element info = g.One("/j:JDF/j:ResourcePool/j:CustomerInfo");
        EXPECT_EQ("ID=info_1 Class=Parameter Status=Available", Attrs(info).substr(0, 42));
        EXPECT_EQ(c.tail, Tail(info));
        // The contact reference is there whatever accounting says.
        EXPECT_EQ("rRef=contact_1", Attrs(g.One("//j:CustomerInfo/j:ContactRef")));
        EXPECT_EQ("rRef=info_1 Usage=Input", Attrs(g.One("//j:ResourceLinkPool/j:CustomerInfoLink")));
        EXPECT_EQ(std::vector<std::string>(), g.doc->DanglingReferences());
    }
}

TEST_F(DocumentResourcesTest, ContactNamesMailboxComputerAndRecipientWhenSet) {
    {
        const Generated g = GenerateTicket();
        const Element contact = g.One("/j:JDF/j:ResourcePool/j:Contact");
        EXPECT_EQ("ID=contact_1 Class=Parameter Status=Available ContactTypes=Owner Delivery", Attrs(contact));
        EXPECT_EQ(0u, g.Count("//j:Contact/*"));
    }
    DataStorage::ReleaseInstance();
    Set<CDataTypeMailbox>([](auto& v) {
        v.m_strMailboxName.Set(u"box-4");
        v.m_strComputerName.Set(u"PC-17");
    });
    Set<CDataTypeRecipientName>([](auto& v) { v.m_strRecipientName.Set(u"Meier"); });
    const Generated g = GenerateTicket();
    EXPECT_EQ("ContactTypes=Owner Delivery xyl:UserID=box-4", Tail(g.One("//j:Contact")));
    EXPECT_EQ("ChannelType=ComputerName Locator=PC-17", Attrs(g.One("//j:Contact/xyl:ComChannel")));
    EXPECT_EQ("FamilyName=Meier", Attrs(g.One("//j:Contact/j:Person")));
    // Contact closes the resource pool.
    EXPECT_EQ(1u, g.Count("/j:JDF/j:ResourcePool/*[last()][self::j:Contact]"));
}

TEST_F(DocumentResourcesTest, DocumentFileTypeFollowsThePageDescription) {
    const struct {
        int pdl;
        const char* fileSpec;
    } cases[] = {
        {0, "URL=cid:PrintDocument"},
        {1, "URL=cid:PrintDocument MimeType=application/postscript"},
        {2, "URL=cid:PrintDocument MimeType=application/vnd.hp-PCL MimeTypeVersion=PCL/6"},
        {3, "URL=cid:PrintDocument MimeType=application/vnd.ms-xpsdocument"},
        {4, "URL=cid:PrintDocument MimeType=application/postscript"},
    };
    for (const auto& c : cases) {
        const Generated g = GenerateTicket(c.pdl);
        EXPECT_EQ("ID=file_1 Class=Parameter Status=Available", Attrs(g.One("//j:ResourcePool/j:LayoutElement")));
        EXPECT_EQ(c.fileSpec, Attrs(g.One("//j:LayoutElement/j:FileSpec"))) << c.pdl;
        EXPECT_EQ("rRef=file_1", Attrs(g.One("//j:RunList/j:LayoutElementRef")));
    }
}

TEST_F(DocumentResourcesTest, LayoutHoldsOneMarkPerBarAndIsLinkedOnlyWhenWritten) {
    {
        const Generated g = GenerateTicket();
        EXPECT_EQ(0u, g.Count("//j:Layout"));
        EXPECT_EQ(0u, g.Count("//j:LayoutLink"));
    }
    DataStorage::ReleaseInstance();
    Set<CDataTypeCIBars>([](auto& v) {
        v.m_strInfoBar.Set(u"JobInfo");
        v.m_eInfoBarPosition = 3;
        v.m_eInfoBarAlignment = 1;
    });
    {
        const Generated g = GenerateTicket();
        EXPECT_EQ("ID=layout_1 Class=Parameter Status=Available", Attrs(g.One("/j:JDF/j:ResourcePool/j:Layout")));
        EXPECT_EQ(1u, g.Count("//j:Layout/j:MarkObject"));
        EXPECT_EQ("DescriptiveName=JobInfo", Attrs(g.One("//j:Layout/j:MarkObject/j:JobField")));
        EXPECT_EQ("MarkPosition=Right MarkJustification=Center",
                  Attrs(g.One("//j:Layout/j:MarkObject/j:DeviceMark")));
        EXPECT_EQ("rRef=layout_1 Usage=Input", Attrs(g.One("//j:ResourceLinkPool/j:LayoutLink")));
    }
    DataStorage::ReleaseInstance();
    Set<CDataTypeCIBars>([](auto& v) {
        v.m_strColorBar.Set(u"Strip A");
        v.m_eColorBarPosition = 0;
        v.m_eColorBarAlignment = 0;
        v.m_strInfoBar.Set(u"Info");
        v.m_eInfoBarPosition = 1;
        v.m_eInfoBarAlignment = 2;
    });
    const Generated g = GenerateTicket();
    const auto marks = g.Query("//j:Layout/j:MarkObject/*");
    ASSERT_EQ(4u, marks.size());
    EXPECT_EQ("ColorControlStrip DescriptiveName=Strip A", marks[0].name + " " + Attrs(marks[0]));
    EXPECT_EQ("DeviceMark MarkPosition=Top MarkJustification=Left", marks[1].name + " " + Attrs(marks[1]));
    EXPECT_EQ("JobField DescriptiveName=Info", marks[2].name + " " + Attrs(marks[2]));
    EXPECT_EQ("DeviceMark MarkPosition=Bottom MarkJustification=Right", marks[3].name + " " + Attrs(marks[3]));
}

TEST_F(DocumentResourcesTest, RunListWithoutBundlesHasRunsOnlyForSidesForcedByThePlan) {
    {
        const Generated g = GenerateTicket();
        const Element list = g.One("/j:JDF/j:ResourcePool/j:RunList");
        EXPECT_EQ("ID=runlist_id Class=Parameter Status=Available", Attrs(list));
        EXPECT_EQ(0u, g.Count("//j:RunList/j:RunList"));
    }
    DataStorage::ReleaseInstance();
    PlantProgram({{1, 3}, {4, 4, SHEET_FORCE_BACK}, {5, 5, SHEET_FORCE_FRONT}, {6, -1}});
    const Generated g = GenerateTicket();
    EXPECT_FALSE(g.ticket->AreBundlesNeeded());
    EXPECT_EQ("PartIDKeys=Run", Tail(g.One("/j:JDF/j:ResourcePool/j:RunList")));
    const auto runs = g.Query("//j:ResourcePool/j:RunList/j:RunList");
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ("Run=1 Pages=3", Attrs(runs[0]));
    EXPECT_EQ("Run=2 Pages=4", Attrs(runs[1]));
    const auto fills = g.Query("//j:RunList/j:RunList/j:InsertSheet");
    ASSERT_EQ(2u, fills.size());
    EXPECT_EQ("Class=Parameter IsWaste=false SheetFormat=Blank SheetType=FillSheet SheetUsage=FillForceBack",
              Attrs(fills[0]));
    EXPECT_EQ("FillForceFront", fills[1].Attr("SheetUsage"));
    // The file reference closes the run list, after its runs.
    EXPECT_EQ(1u, g.Count("//j:ResourcePool/j:RunList/*[last()][self::j:LayoutElementRef]"));
    EXPECT_EQ("rRef=runlist_id Usage=Input", Attrs(g.One("//j:ResourceLinkPool/j:RunListLink")));
    ExpectSoundTicket(g);
}

TEST_F(DocumentResourcesTest, RunListWithBundlesHasARunPerPrintedRecordAndMarksBundleEnds) {
    // The sheet before starts a bundle of its own: bundles are described.
    PlantProgram({{1, 4}, {5, 5, SHEET_BEFORE, 1}, {5, 7, SHEET_SIMPLEX, 0}, {8, -1, SHEET_SIMPLEX, 0, 1}});
    const Generated g = GenerateTicket();
    ASSERT_TRUE(g.ticket->AreBundlesNeeded());
    const auto runs = g.Query("//j:ResourcePool/j:RunList/j:RunList");
    ASSERT_EQ(3u, runs.size());
    EXPECT_EQ("Run=1 Pages=0 ~ 3 EndOfBundleItem=true", Attrs(runs[0]));
    EXPECT_EQ("Run=2 Pages=4 ~ 6 EndOfBundleItem=true", Attrs(runs[1]));
    EXPECT_EQ("Run=3 Pages=7 ~ -1 EndOfBundleItem=true", Attrs(runs[2]));
    ExpectSoundTicket(g);
}

TEST_F(DocumentResourcesTest, ComponentsCarryQuantityAndTheirType) {
    const Generated g = GenerateTicket();
    EXPECT_EQ("ID=Product_Final Class=Quantity Status=Unavailable ComponentType=FinalProduct",
              Attrs(g.One("/j:JDF/j:ResourcePool/j:Component[@ID='Product_Final']")));
    const std::string product = g.Product(JDFPROCESS_DIGITALPRINTING);
    EXPECT_EQ("ID=" + product + " Class=Quantity Status=Unavailable ComponentType=PartialProduct",
              Attrs(g.One("/j:JDF/j:ResourcePool/j:Component[@ID='" + product + "']")));
}

}  // namespace
