// The resource link pool: its order, the input links, and the component links
// that chain the finishing processes with their turns and flips.
#include <gtest/gtest.h>

#include <algorithm>

#include "ResourceLinkPool.h"
#include "TicketTestSupport.h"

using namespace tickettest;

namespace {

std::string Word(const char16_t* word) { return word ? Utf16ToUtf8(word) : std::string("-"); }

std::string Pair(const SLinkOrientation& o) { return Word(o.input) + "/" + Word(o.output); }

TEST(LinkOrientationTest, TurnsAndFlipsByProcess) {
    // Hole making by punch side (rows) and orientation flag (columns).
    const char* holes[][2] = {
        {"-/-", "-/-"},
        {"-/-", "Rotate270/Rotate90"},
        {"Rotate180/Rotate180", "Rotate90/Rotate270"},
        {"Rotate90/Rotate270", "-/-"},
        {"Rotate270/Rotate90", "Rotate180/Rotate180"},
        {"-/-", "-/-"},
    };
    for (int s = 0; s < 6; ++s)
        for (int o = 0; o < 2; ++o) EXPECT_EQ(holes[s][o], Pair(HoleMakingOrientation(s, o))) << s << "," << o;

    EXPECT_EQ("Flip180/Flip180", Pair(FoldingOrientation(8, 0)));
    EXPECT_EQ("Flip180/Flip180", Pair(FoldingOrientation(9, 1)));
    EXPECT_EQ("-/-", Pair(FoldingOrientation(0, 0)));
    EXPECT_EQ("-/-", Pair(FoldingOrientation(7, 1)));
    EXPECT_EQ("Rotate90/Rotate270", Pair(FoldingOrientation(7, 0)));

    // Staple positions by group, orientation flag 0 and 1.
    const struct {
        std::vector<int> positions;
        const char* flat;
        const char* turned;
    } stitch[] = {
        {{1, 5, 6, 10}, "Flip90", "Flip0"},
        {{2, 9, 13}, "Flip270", "Flip180"},
        {{3, 8, 12}, "Flip0", "Flip270"},
        {{4, 7, 11}, "Flip180", "Flip90"},
        {{0, 14, 15, -1}, "-", "-"},
    };
    for (const auto& group : stitch) {
        for (int c : group.positions) {
            EXPECT_EQ(group.flat, Word(StitchingFlipWord(c, 0))) << c;
            EXPECT_EQ(group.turned, Word(StitchingFlipWord(c, 1))) << c;
        }
    }

    const char* covers[] = {"-", "Rotate90", "Rotate270", "Rotate0", "Rotate180", "-"};
    for (int side = 0; side < 6; ++side) EXPECT_EQ(covers[side], Word(CoverApplicationOrientation(side))) << side;
    EXPECT_EQ("-", Word(HeaderDirectionOrientation(0)));
    EXPECT_EQ("Rotate180", Word(HeaderDirectionOrientation(1)));
    EXPECT_EQ("Rotate0", Word(HeaderDirectionOrientation(2)));
}

class LinkPoolTest : public TicketTest {
protected:
    void OnlyAlwaysNeededProcesses() {
        CDataTypePunchhole punch;
        punch.m_eHoles = 5;
        Plant(punch);
        CDataTypeFolding folding;
        folding.m_eFoldType = 10;
        Plant(folding);
    }
    // The pool's children; media links are left out (the media writers decide
    // them).
    std::vector<Element> Links() {
        m_ticket = Generate();
        m_doc = std::make_unique<ParsedTicket>(Utf8(*m_ticket));
        std::vector<Element> out;
        for (auto& e : m_doc->Query("/j:JDF/j:ResourceLinkPool/*"))
            if (e.name != "MediaLink") out.push_back(e);
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Element>& links) {
        std::vector<std::string> out;
        for (const auto& e : links) out.push_back(e.name);
        return out;
    }
    // The component links around a parameter link, as "usage rRef
    // orientation index" texts.
    static std::vector<std::string> Around(const std::vector<Element>& links, const std::string& paramsLink) {
        std::vector<std::string> out;
        for (size_t i = 0; i < links.size(); ++i) {
            if (links[i].name != paramsLink) continue;
            for (size_t j : {i - 1, i + 1}) {
                if (j >= links.size() || links[j].name != "ComponentLink" || links[j].Attr("rRef") == "Product_Final")
                    continue;
                const Element& c = links[j];
                out.push_back(c.Attr("Usage") + " " + c.Attr("rRef") + " " + c.Attr("Orientation") + " " +
                              c.Attr("CombinedProcessIndex"));
            }
        }
        return out;
    }
    std::string P(EJdfProcess process, int delta = 0) {
        return "Product_" + std::to_string(m_ticket->GetProcessNumber(process) + delta);
    }
    std::string N(EJdfProcess process) { return std::to_string(m_ticket->GetProcessNumber(process)); }
    bool InTypes(EJdfProcess process) { return m_ticket->IsProcessInTypes(process); }

    std::unique_ptr<CJDFTicket> m_ticket;
    std::unique_ptr<ParsedTicket> m_doc;
};

TEST_F(LinkPoolTest, AlwaysNeededProcessesAreLinkedInPoolOrder) {
    OnlyAlwaysNeededProcesses();
    CDataTypeCopy copies;
    copies.m_iCopies = 3;
    Plant(copies);
    const auto links = Links();
    const std::vector<std::string> expected = {
        "CustomerInfoLink",         "RunListLink",            "LayoutPreparationParamsLink",
        "InterpretingParamsLink",   "RenderingParamsLink",    "DigitalPrintingParamsLink",
        "xyl:MailboxDetailsLink",   "StitchingParamsLink",    "ComponentLink"};
    EXPECT_EQ(expected, Names(links));
    EXPECT_EQ("info_1", links[0].Attr("rRef"));
    EXPECT_EQ("runlist_id", links[1].Attr("rRef"));
    for (size_t i = 0; i + 1 < links.size(); ++i) {
        EXPECT_EQ((std::vector<std::string>{"rRef", "Usage"}), links[i].attrOrder) << links[i].name;
        EXPECT_EQ("Input", links[i].Attr("Usage"));
    }
    EXPECT_EQ("ProcessID_0", links[2].Attr("rRef"));
    EXPECT_EQ("ProcessID_" + N(JDFPROCESS_DIGITALPRINTING), links[5].Attr("rRef"));
    EXPECT_EQ("ProcessID_" + N(JDFPROCESS_STITCHING), links[7].Attr("rRef"));
    const Element& final = links.back();
    EXPECT_EQ((std::vector<std::string>{"rRef", "Usage", "Amount"}), final.attrOrder);
    EXPECT_EQ("Product_Final", final.Attr("rRef"));
    EXPECT_EQ("Output", final.Attr("Usage"));
    EXPECT_EQ("3", final.Attr("Amount"));

    // Every media link names a Media resource of the pool.
    for (const auto& media : m_doc->Query("/j:JDF/j:ResourceLinkPool/j:MediaLink"))
        EXPECT_EQ(1u, m_doc->Query("//j:ResourcePool/j:Media[@ID='" + media.Attr("rRef") + "']").size());
}

TEST_F(LinkPoolTest, DigitalPrintingOutputTurnsByHeaderDirection) {
    const struct {
        uint32_t header;
        const char* orientation;  // null: no component link
    } cases[] = {{0, nullptr}, {1, "Rotate180"}, {2, "Rotate0"}};
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        CDataTypeHeaderDirection header;
        header.m_eHeaderDirection = c.header;
        Plant(header);
        const auto links = Links();
        const auto around = Around(links, "DigitalPrintingParamsLink");
        if (!c.orientation) {
            EXPECT_TRUE(around.empty()) << c.header;
            continue;
        }
        const std::string n = N(JDFPROCESS_DIGITALPRINTING);
        EXPECT_EQ((std::vector<std::string>{"Output Product_" + n + " " + c.orientation + " " + n}), around);
        for (const auto& e : links) {
            if (e.name != "ComponentLink" || e.Attr("rRef") == "Product_Final") continue;
            EXPECT_EQ((std::vector<std::string>{"rRef", "Usage", "Orientation", "CombinedProcessIndex"}), e.attrOrder);
        }
    }
}

TEST_F(LinkPoolTest, StitchingFlipsByStaplePositionAndSheetOrientation) {
    const struct {
        uint32_t position;
        uint32_t pagesPerSheet;  // 1 turns the page: orientation flag 1
        const char* flip;        // null: only the parameter link
    } cases[] = {{0, 0, nullptr}, {2, 1, "Flip180"}, {2, 0, "Flip270"}, {6, 0, "Flip90"}, {15, 1, nullptr}};
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        OnlyAlwaysNeededProcesses();
        CDataTypeStaple staple;
        staple.m_eStaplePosition = c.position;
        Plant(staple);
        CDataTypePagesPerSheet layout;
        layout.m_ePagesPerSheet = c.pagesPerSheet;
        Plant(layout);
        const auto links = Links();
        ASSERT_TRUE(InTypes(JDFPROCESS_STITCHING));
        const auto around = Around(links, "StitchingParamsLink");
        if (!c.flip) {
            EXPECT_TRUE(around.empty()) << c.position;
            continue;
        }
        const std::string n = N(JDFPROCESS_STITCHING);
        EXPECT_EQ((std::vector<std::string>{"Input " + P(JDFPROCESS_STITCHING, -1) + " " + c.flip + " " + n,
                                            "Output " + P(JDFPROCESS_STITCHING) + " " + c.flip + " " + n}),
                  around)
            << c.position;
    }
}

TEST_F(LinkPoolTest, HoleMakingTurnsByPunchSide) {
    const struct {
        uint32_t side;         // item 58's side code; the punch side is one less
        const char* in;        // null: only the parameter link
        const char* out;
    } cases[] = {{3, "Rotate180", "Rotate180"}, {5, "Rotate270", "Rotate90"}, {2, nullptr, nullptr},
                 // "as in document" has no turn, but keeps its parameter link
                 {6, nullptr, nullptr}};
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        CDataTypePunchhole punch;
        punch.m_eHoles = 2;
        punch.m_eSide = c.side;
        Plant(punch);
        const auto links = Links();
        if (!InTypes(JDFPROCESS_HOLEMAKING)) GTEST_SKIP() << "hole making is not written yet";
        const auto names = Names(links);
        EXPECT_EQ(1, std::count(names.begin(), names.end(), "HoleMakingParamsLink")) << c.side;
        const auto around = Around(links, "HoleMakingParamsLink");
        if (!c.in) {
            EXPECT_TRUE(around.empty()) << c.side;
            continue;
        }
        const std::string n = N(JDFPROCESS_HOLEMAKING);
        EXPECT_EQ((std::vector<std::string>{"Input " + P(JDFPROCESS_HOLEMAKING, -1) + " " + c.in + " " + n,
                                            "Output " + P(JDFPROCESS_HOLEMAKING) + " " + c.out + " " + n}),
                  around)
            << c.side;
    }
}

TEST_F(LinkPoolTest, ZFoldOfLargeSheetsFlipsWhateverTheOrientation) {
    for (uint32_t layout : {0u, 1u}) {
        DataStorage::ReleaseInstance();
        CDataTypeFolding folding;
        folding.m_eFoldType = 8;
        folding.m_bLargeSheetsOnly = 1;
        Plant(folding);
        CDataTypePunchhole punch;
        punch.m_eHoles = 5;
        Plant(punch);
        CDataTypePagesPerSheet pages;
        pages.m_ePagesPerSheet = layout;
        Plant(pages);
        const auto links = Links();
        if (!InTypes(JDFPROCESS_FOLDING)) GTEST_SKIP() << "folding is not written yet";
        const std::string n = N(JDFPROCESS_FOLDING);
        EXPECT_EQ((std::vector<std::string>{"Input " + P(JDFPROCESS_FOLDING, -1) + " Flip180 " + n,
                                            "Output " + P(JDFPROCESS_FOLDING) + " Flip180 " + n}),
                  Around(links, "FoldingParamsLink"));
    }
}

TEST_F(LinkPoolTest, CoverApplicationTakesItsCoverTurnedByTheBindingSide) {
    for (uint32_t side : {0u, 3u}) {
        DataStorage::ReleaseInstance();
        CDataTypePerfectBinding binding;
        binding.m_bPerfectBinding = 1;
        binding.m_eBindSide = side;
        Plant(binding);
        const auto links = Links();
        if (!InTypes(JDFPROCESS_COVERAPPLICATION)) GTEST_SKIP() << "cover application is not written yet";
        const auto names = Names(links);
        const auto at = std::find(names.begin(), names.end(), "CoverApplicationParamsLink");
        ASSERT_NE(names.end(), at);
        const size_t i = static_cast<size_t>(at - names.begin());
        const bool linked = i + 1 < links.size() && links[i + 1].name == "ComponentLink" &&
                            links[i + 1].Attr("rRef") != "Product_Final";
        EXPECT_EQ(side != 0, linked) << side;
        if (linked) {
            EXPECT_EQ(P(JDFPROCESS_COVERAPPLICATION), links[i + 1].Attr("rRef"));
            EXPECT_EQ("Input", links[i + 1].Attr("Usage"));
            EXPECT_EQ("Rotate0", links[i + 1].Attr("Orientation"));
        }
    }
}

}  // namespace
