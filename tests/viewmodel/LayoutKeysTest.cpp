// Layout, booklet and scaling keys: words in and out with what each stores,
// the layout-code transitions of "Layout" and "Pages per sheet", the paper
// size lookup, and the preview keys read through the whole dispatch.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KeyNames.h"
#include "KeyRowTable.h"
#include "TextEncoding.h"

class LayoutKeysTest : public KeyRowTest {
protected:
    static long long PagesCode() { return Read<CDataTypePagesPerSheet>().m_ePagesPerSheet; }
    static long long BookletFlag() { return Read<CDataTypeBooklet>().m_eBooklet; }
    static void SeedPages(uint32_t code) {
        Seed<CDataTypePagesPerSheet>([code](CDataTypePagesPerSheet& v) { v.m_ePagesPerSheet = code; });
    }
    static void SeedPaperSizes() {
        Seed<CDataTypePaperSizesCollection>([](CDataTypePaperSizesCollection& v) {
            PaperSizeEntry a4;
            a4.m_strName = u"A4";
            a4.m_iReserved1 = 9;
            a4.m_dWidth = 210000.0;
            a4.m_dLength = 297049.0;
            PaperSizeEntry half;
            half.m_strName = u"Half";
            half.m_iReserved1 = 5;
            half.m_dWidth = 105050.0;
            half.m_dLength = 148450.0;
            PaperSizeEntry firstList;
            firstList.m_strName = u"OnlyInFirst";
            v.m_vecPaperSizes1 = {firstList};
            v.m_vecPaperSizes3 = {a4, half};
        });
    }
};

TEST_F(LayoutKeysTest, WordsInAndOut) {
    auto orientation = [] { return (long long)Read<CDataTypeOrientation>().m_eOrientation; };
    auto edge = [] { return (long long)Read<CDataTypeBindingEdge>().m_eBindingEdge; };
    auto turn = [] { return (long long)Read<CDataTypeBookletTurnEdge>().m_eTurnEdge; };
    auto plexity = [] { return (long long)Read<CDataTypeDuplex>().m_ePlexity; };
    auto asInDoc = [] { return (long long)Read<CDataTypeEnableAsInDocument>().m_eAsInDocumentEnabled; };
    auto fit = [] { return (long long)Read<CDataTypeScale>().m_eFitToPaper; };
    auto zoom = [] { return (long long)Read<CDataTypeScale>().m_eScaleType; };
    auto factor = [] { return (long long)Read<CDataTypeScale>().m_iScaleFactor; };
    auto mirrored = [] { return (long long)Read<CDataTypeMirrored>().m_eMirrored; };
    auto rotate = [] { return (long long)Read<CDataTypeRotate180>().m_eRotate180; };

    auto seedOrientation = [](uint32_t v) {
        return [v] { Seed<CDataTypeOrientation>([v](CDataTypeOrientation& o) { o.m_eOrientation = v; }); };
    };
    auto seedEdge = [](uint32_t v) {
        return [v] { Seed<CDataTypeBindingEdge>([v](CDataTypeBindingEdge& o) { o.m_eBindingEdge = v; }); };
    };
    auto seedTurn = [](uint32_t v) {
        return [v] { Seed<CDataTypeBookletTurnEdge>([v](CDataTypeBookletTurnEdge& o) { o.m_eTurnEdge = v; }); };
    };
    auto seedPlexity = [](uint32_t v) {
        return [v] { Seed<CDataTypeDuplex>([v](CDataTypeDuplex& o) { o.m_ePlexity = v; }); };
    };
    auto seedScale = [](uint32_t fitKind, uint32_t zoomKind) {
        return [fitKind, zoomKind] {
            Seed<CDataTypeScale>([fitKind, zoomKind](CDataTypeScale& o) {
                o.m_eFitToPaper = fitKind;
                o.m_eScaleType = zoomKind;
            });
        };
    };
    auto seedMirrored = [](uint32_t v) {
        return [v] { Seed<CDataTypeMirrored>([v](CDataTypeMirrored& o) { o.m_eMirrored = v; }); };
    };
    auto seedRotate = [](uint32_t v) {
        return [v] { Seed<CDataTypeRotate180>([v](CDataTypeRotate180& o) { o.m_eRotate180 = v; }); };
    };

    RunRows({
        {vmkey::kDocumentOrientation, u"Landscape", true, orientation, 1, u"Landscape"},
        {vmkey::kDocumentOrientation, u"Portrait", true, orientation, 0, u"Portrait", seedOrientation(1)},
        // ignored
        {vmkey::kDocumentOrientation, u"landscape", true, orientation, 1, u"Landscape", seedOrientation(1)},
        {vmkey::kDocumentOrientation, u"", true, orientation, 0, u"Portrait"},

        {vmkey::kBindingEdge, u"Short edge", true, edge, 1, u"Short edge"},
        {vmkey::kBindingEdge, u"Long edge", true, edge, 0, u"Long edge", seedEdge(1)},
        // fallback: the long edge
        {vmkey::kBindingEdge, u"short edge", true, edge, 0, u"Long edge", seedEdge(1)},
        {vmkey::kBindingEdge, u"Short edge ", true, edge, 0, u"Long edge", seedEdge(1)},

        {vmkey::kBookletOption, u"Top", true, turn, 1, u"Top"},
        {vmkey::kBookletOption, u"Bottom", true, turn, 3, u"Bottom"},
        {vmkey::kBookletOption, u"Left", true, turn, 0, u"Left", seedTurn(2)},
        // kept
        {vmkey::kBookletOption, u"Middle", true, turn, 2, u"Right", seedTurn(2)},
        // a stored edge without a word shows nothing
        {vmkey::kBookletOption, u"top", true, turn, 7, u"", seedTurn(7)},

        {vmkey::kPlexity, u"simplex", true, plexity, 0, u"simplex"},
        {vmkey::kPlexity, u"as in document", true, plexity, 2, u"as in document"},
        {vmkey::kPlexity, u"duplex", true, plexity, 1, u"duplex", seedPlexity(0)},
        // fallback: duplex
        {vmkey::kPlexity, u"Duplex", true, plexity, 1, u"duplex", seedPlexity(0)},
        {vmkey::kPlexity, u"Simplex", true, plexity, 1, u"duplex", seedPlexity(2)},

        // writes nothing
        {vmkey::kAsInDocument, u"true", true, asInDoc, 0, u"false"},
        {vmkey::kAsInDocument, u"false", true, asInDoc, 1, u"true",
         [] { Seed<CDataTypeEnableAsInDocument>([](auto& v) { v.m_eAsInDocumentEnabled = 1; }); }},

        {vmkey::kScaleType, u"Manual", true, zoom, 0, u"Manual"},
        {vmkey::kScaleType, u"Manual", true, fit, 0, u"Manual", seedScale(1, 1)},
        {vmkey::kScaleType, u"Fit To Papersize", true, fit, 1, u"Fit To Papersize"},
        // only the zoom kind: fitting to the paper still wins
        {vmkey::kScaleType, u"100%", true, zoom, 1, u"Fit To Papersize", seedScale(1, 0)},
        {vmkey::kScaleType, u"100%", true, zoom, 1, u"100%", seedScale(0, 0)},
        // kept
        {vmkey::kScaleType, u"100 %", true, zoom, 0, u"Manual", seedScale(0, 0)},

        {vmkey::kScaleFactor, u"150", true, factor, 150, u"150"},
        {vmkey::kScaleFactor, u"12abc", true, factor, 12, u"12"},
        {vmkey::kScaleFactor, u" -5", true, factor, -5, u"-5"},
        {vmkey::kScaleFactor, u"abc", true, factor, 0, u"0"},

        {vmkey::kMirrored, u"Yes", true, mirrored, 0, u"Yes"},
        {vmkey::kMirrored, u"No", true, mirrored, 1, u"No", seedMirrored(0)},
        // ignored
        {vmkey::kMirrored, u"yes", true, mirrored, 1, u"No"},
        {vmkey::kMirrored, u"No ", true, mirrored, 0, u"Yes", seedMirrored(0)},

        {vmkey::kRotate180, u"Rotate180On", true, rotate, 0, u"Rotate180On"},
        {vmkey::kRotate180, u"Rotate180Off", true, rotate, 1, u"Rotate180Off", seedRotate(0)},
        // kept
        {vmkey::kRotate180, u"On", true, rotate, 0, u"Rotate180On", seedRotate(0)},
    });
}

TEST_F(LayoutKeysTest, DefaultsReadAsTheirWords) {
    DataModelValues values;
    Store().GetValues({vmkey::kDocumentOrientation, vmkey::kBindingEdge, vmkey::kLayout, vmkey::kPagesPerSheet,
                       vmkey::kBookletOption, vmkey::kPlexity, vmkey::kAsInDocument, vmkey::kScaleType,
                       vmkey::kScaleFactor, vmkey::kMirrored, vmkey::kRotate180, vmkey::kPaperSize},
                      values);
    const std::map<std::string, std::u16string> expected = {
        {vmkey::kDocumentOrientation, u"Portrait"}, {vmkey::kBindingEdge, u"Long edge"},
        {vmkey::kLayout, u"Normal"},                {vmkey::kPagesPerSheet, u"1-up"},
        {vmkey::kBookletOption, u"Left"},           {vmkey::kPlexity, u"duplex"},
        {vmkey::kAsInDocument, u"false"},           {vmkey::kScaleType, u"100%"},
        {vmkey::kScaleFactor, u"100"},              {vmkey::kMirrored, u"No"},
        {vmkey::kRotate180, u"Rotate180Off"},       {vmkey::kPaperSize, u""},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(values[key], text) << key;
}

// The layout word applied to every stored code; codes 6 and 8 cannot be
// stored (the value's rule makes them 0), so they are not in the table.
TEST_F(LayoutKeysTest, LayoutWordsMoveTheCodeByTheirTable) {
    const std::vector<uint32_t> codes = {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14};
    // code -> code after the word
    const std::map<std::u16string, std::map<uint32_t, uint32_t>> table = {
        {u"Normal", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {7, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0},
                     {13, 0}, {14, 0}}},
        {u"Multiple up", {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {7, 1}, {9, 1}, {10, 2}, {11, 3},
                          {12, 4}, {13, 5}, {14, 1}}},
        {u"Same Up", {{0, 9}, {1, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 13}, {7, 9}, {9, 9}, {10, 10}, {11, 11},
                      {12, 12}, {13, 13}, {14, 9}}},
        {u"Same Up flipped", {{0, 14}, {1, 14}, {2, 14}, {3, 14}, {4, 14}, {5, 14}, {7, 14}, {9, 14}, {10, 14},
                              {11, 14}, {12, 14}, {13, 14}, {14, 14}}},
    };
    const std::map<uint32_t, std::u16string> layoutWord = {
        {0, u"Normal"},  {1, u"Multiple up"}, {2, u"Multiple up"}, {3, u"Multiple up"}, {4, u"Multiple up"},
        {5, u"Multiple up"}, {7, u"Xyl Booklet"}, {9, u"Same Up"}, {10, u"Same Up"},    {11, u"Same Up"},
        {12, u"Same Up"},    {13, u"Same Up"},    {14, u"Same Up flipped"}};
    for (const auto& [word, moves] : table) {
        for (uint32_t code : codes) {
            SCOPED_TRACE(Narrow(word) + " from " + std::to_string(code));
            FreshStore();
            SeedPages(code);
            EXPECT_TRUE(Store().SetValues({{vmkey::kLayout, word}}));
            EXPECT_EQ(PagesCode(), moves.at(code));
            EXPECT_EQ(TextOf(vmkey::kLayout), layoutWord.at(moves.at(code)));
        }
    }
    // Words outside the vocabulary, "Xyl Booklet" among them, change nothing.
    for (const char16_t* word : {u"Xyl Booklet", u"normal", u"Multiple Up", u""}) {
        FreshStore();
        SeedPages(10);
        EXPECT_TRUE(Store().SetValues({{vmkey::kLayout, word}}));
        EXPECT_EQ(PagesCode(), 10);
        EXPECT_EQ(BookletFlag(), 0);
    }
}

TEST_F(LayoutKeysTest, PagesPerSheetWordsFollowTheLayoutKind) {
    const std::vector<std::u16string> words = {u"1-up", u"2-up", u"4-up", u"6-up", u"9-up", u"16-up"};
    for (uint32_t code : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 9u, 10u, 11u, 12u, 13u, 14u}) {
        for (std::size_t rank = 0; rank < words.size(); ++rank) {
            SCOPED_TRACE(Narrow(words[rank]) + " from " + std::to_string(code));
            FreshStore();
            SeedPages(code);
            EXPECT_TRUE(Store().SetValues({{vmkey::kPagesPerSheet, words[rank]}}));
            long long expected;
            if (code <= 5) {
                expected = static_cast<long long>(rank);  // multiple up keeps multiple up
            } else if (code == 14) {
                expected = 14;  // "Same Up flipped" keeps its code
            } else {
                expected = rank == 0 ? 0 : 8 + static_cast<long long>(rank);  // booklet and same up
            }
            EXPECT_EQ(PagesCode(), expected);
            EXPECT_EQ(TextOf(vmkey::kPagesPerSheet), code == 14 ? u"2-up" : words[rank]);
        }
        FreshStore();
        SeedPages(code);
        EXPECT_TRUE(Store().SetValues({{vmkey::kPagesPerSheet, u"Xyl Booklet"}}));
        EXPECT_EQ(PagesCode(), 7);
        EXPECT_TRUE(Store().SetValues({{vmkey::kPagesPerSheet, u"3-up"}}));
        EXPECT_EQ(PagesCode(), 7);
    }
}

// The booklet flag is set by "Booklet" and cleared by the other layout
// words, so the layout the user chose last is the one that prints.
TEST_F(LayoutKeysTest, BookletLayoutIsSetAndLeftAgain) {
    SeedPages(10);
    EXPECT_TRUE(Store().SetValues({{vmkey::kBookletOption, u"Top"}, {vmkey::kLayout, u"Booklet"}}));
    EXPECT_EQ(BookletFlag(), 1);
    EXPECT_EQ(PagesCode(), 10);  // the code is not touched
    EXPECT_EQ(TextOf(vmkey::kLayout), u"Booklet");
    EXPECT_EQ(TextOf(vmkey::kPagesPerSheet), u"4-up");
    EXPECT_TRUE(Store().GetTransaction().IsIdle());

    // Another word leaves the booklet in one commit with the code's change.
    CountingModelObserver observer;
    Store().AddModelObserver(&observer);
    EXPECT_TRUE(Store().SetValues({{vmkey::kLayout, u"Multiple up"}}));
    EXPECT_EQ(observer.calls, 1);
    EXPECT_EQ(BookletFlag(), 0);
    EXPECT_EQ(PagesCode(), 2);
    EXPECT_EQ(TextOf(vmkey::kLayout), u"Multiple up");
    Store().RemoveModelObserver(&observer);

    // A refused change keeps the booklet.
    EXPECT_TRUE(Store().SetValues({{vmkey::kLayout, u"Booklet"}}));
    handler.SetVerdict(CONSTRAINT_REJECTED);
    EXPECT_FALSE(Store().SetValues({{vmkey::kLayout, u"Normal"}}));
    EXPECT_EQ(BookletFlag(), 1);
    EXPECT_EQ(PagesCode(), 2);
}

TEST_F(LayoutKeysTest, PaperSizeTakesOnlyOfferedNamesWithTheirSizes) {
    auto paper = [] { return Read<CDataTypePaperSize>(); };
    SeedPaperSizes();

    EXPECT_TRUE(Store().SetValues({{vmkey::kPaperSize, u"A4"}}));
    EXPECT_EQ(paper().m_iPaperCode, 9);
    EXPECT_EQ(paper().m_iWidth, 2100);
    EXPECT_EQ(paper().m_iLength, 2970);  // 2970.49 rounds down
    EXPECT_EQ(TextOf(vmkey::kPaperSize), u"A4");

    EXPECT_TRUE(Store().SetValues({{vmkey::kPaperSize, u"Half"}}));
    EXPECT_EQ(paper().m_iPaperCode, 5);
    EXPECT_EQ(paper().m_iWidth, 1051);   // 1050.5: halves go up
    EXPECT_EQ(paper().m_iLength, 1485);  // 1484.5
    EXPECT_EQ(TextOf(vmkey::kPaperSize), u"Half");

    // Names of other lists, other spellings and unknown names are ignored.
    for (const char16_t* name : {u"OnlyInFirst", u"a4", u"Letter", u""}) {
        EXPECT_TRUE(Store().SetValues({{vmkey::kPaperSize, name}}));
        EXPECT_EQ(paper().m_iPaperCode, 5);
        EXPECT_EQ(TextOf(vmkey::kPaperSize), u"Half");
    }
}

// The default configuration offers the names "A5", "A4" and "A3" alone; the
// paper chosen still gets its Windows paper code and its size.
TEST_F(LayoutKeysTest, PaperSizeOfferedByNameOnlyTakesCodeAndSizeOfThatPaper) {
    Seed<CDataTypePaperSizesCollection>([](CDataTypePaperSizesCollection& v) {
        v.m_vecPaperSizes3.clear();
        for (const char16_t* name : {u"A5", u"A4", u"A3", u"Nameless"}) {
            PaperSizeEntry entry;
            entry.m_strName = name;
            v.m_vecPaperSizes3.push_back(entry);
        }
    });
    const struct {
        const char16_t* name;
        int32_t code, width, length;
    } cases[] = {{u"A4", 9, 2100, 2970}, {u"A3", 8, 2970, 4200}, {u"A5", 11, 1480, 2100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.name));
        EXPECT_TRUE(Store().SetValues({{vmkey::kPaperSize, c.name}}));
        const CDataTypePaperSize paper = Read<CDataTypePaperSize>();
        EXPECT_EQ(paper.m_iPaperCode, c.code);
        EXPECT_EQ(paper.m_iWidth, c.width);
        EXPECT_EQ(paper.m_iLength, c.length);
        EXPECT_EQ(TextOf(vmkey::kPaperSize), c.name);
    }
    // A name the paper tables do not know keeps what its entry carries.
    EXPECT_TRUE(Store().SetValues({{vmkey::kPaperSize, u"Nameless"}}));
    EXPECT_EQ(Read<CDataTypePaperSize>().m_iPaperCode, 0);
    EXPECT_EQ(Read<CDataTypePaperSize>().m_iWidth, 0);
}

TEST_F(LayoutKeysTest, PaperSizeNameIsCutToItsField) {
    const std::u16string longName(40, u'N');
    Seed<CDataTypePaperSizesCollection>([&](CDataTypePaperSizesCollection& v) {
        PaperSizeEntry entry;
        entry.m_strName = longName;
        v.m_vecPaperSizes3 = {entry};
    });
    EXPECT_TRUE(Store().SetValues({{vmkey::kPaperSize, longName}}));
    EXPECT_EQ(TextOf(vmkey::kPaperSize), longName.substr(0, 32));
}

// A refused write is reported, also by the keys whose answer used to be a
// plain true.
TEST_F(LayoutKeysTest, RefusedWritesAnswerFalse) {
    handler.SetVerdict(CONSTRAINT_REJECTED);
    EXPECT_FALSE(Store().SetValues({{vmkey::kDocumentOrientation, u"Landscape"}}));
    EXPECT_EQ(Read<CDataTypeOrientation>().m_eOrientation, 0u);
    EXPECT_FALSE(Store().SetValues({{vmkey::kBindingEdge, u"Short edge"}}));
    EXPECT_EQ(Read<CDataTypeBindingEdge>().m_eBindingEdge, 0u);
    EXPECT_FALSE(Store().SetValues({{vmkey::kPlexity, u"simplex"}}));
    EXPECT_EQ(Read<CDataTypeDuplex>().m_ePlexity, 1u);
    // Ignored words write nothing, so there is nothing to refuse.
    EXPECT_TRUE(Store().SetValues({{vmkey::kDocumentOrientation, u"Sideways"}}));
}

TEST_F(LayoutKeysTest, PreviewKeysFollowTheLayoutKeys) {
    auto previews = [] {
        DataModelValues values;
        Store().GetValues({vmkey::kPreviewTilePaperLayout, vmkey::kPreviewPagesSwapped, vmkey::kPreviewPagesTumbled,
                           vmkey::kPreviewBsideMediaVisible, vmkey::kPreviewScaleState},
                          values);
        return std::vector<std::u16string>{values[vmkey::kPreviewTilePaperLayout], values[vmkey::kPreviewPagesSwapped],
                                           values[vmkey::kPreviewPagesTumbled],
                                           values[vmkey::kPreviewBsideMediaVisible],
                                           values[vmkey::kPreviewScaleState]};
    };
    using V = std::vector<std::u16string>;
    EXPECT_EQ(previews(), (V{u"P_LE", u"No", u"No", u"Yes", u"Normal"}));

    EXPECT_TRUE(Store().SetValues({{vmkey::kBookletOption, u"Top"}, {vmkey::kLayout, u"Booklet"}}));
    EXPECT_EQ(previews(), (V{u"P_SE", u"No", u"No", u"Yes", u"Normal"}));

    EXPECT_TRUE(Store().SetValues({{vmkey::kBookletOption, u"Right"}, {vmkey::kDocumentOrientation, u"Landscape"}}));
    EXPECT_EQ(previews(), (V{u"L_SE", u"Horizontal", u"No", u"Yes", u"Normal"}));

    EXPECT_TRUE(Store().SetValues({{vmkey::kScaleType, u"Manual"}, {vmkey::kScaleFactor, u"99"}}));
    EXPECT_EQ(previews()[4], u"Reduced");
    EXPECT_TRUE(Store().SetValues({{vmkey::kScaleFactor, u"100"}}));
    EXPECT_EQ(previews()[4], u"Normal");
    EXPECT_TRUE(Store().SetValues({{vmkey::kScaleFactor, u"250"}}));
    EXPECT_EQ(previews()[4], u"Enlarged");

    // Read-only: writing them is refused.
    EXPECT_FALSE(Store().SetValues({{vmkey::kPreviewTilePaperLayout, u"P_LE"}}));
}
