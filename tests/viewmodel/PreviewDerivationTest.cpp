// The preview derivations from key texts alone: binding side, sheet code,
// swapped, tumbled, B-side and scale state for hand-worked combinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreviewDerivation.h"

namespace {

struct SheetCase {
    preview::LayoutTexts in;
    std::u16string side, code, swapped, tumbled, bside;
};

std::string Describe(const preview::LayoutTexts& t) {
    std::string s;
    for (const std::u16string* p : {&t.binding, &t.layout, &t.punch, &t.bookletOption, &t.bindingEdge,
                                    &t.pagesPerSheet, &t.orientation}) {
        for (char16_t c : *p) s.push_back(static_cast<char>(c));
        s += " | ";
    }
    return s;
}

}  // namespace

TEST(PreviewDerivation, SheetTermsOfHandWorkedLayouts) {
    // binding, layout, punch, booklet option, binding edge, pages, orientation
    const std::vector<SheetCase> cases = {
        // corner staple on the reference edge: the corner's side
        {{u"StapleTopLeft", u"Normal", u"None", u"Left", u"Long edge", u"1-up", u"Portrait"},
         u"Left", u"P_LE", u"No", u"No", u"Yes"},
        // off the reference edge: top or bottom
        {{u"StapleTopLeft", u"Normal", u"None", u"Left", u"Short edge", u"1-up", u"Portrait"},
         u"Top", u"P_SE", u"No", u"No", u"Yes"},
        {{u"StapleBottomRight", u"Normal", u"None", u"Left", u"Long edge", u"1-up", u"Landscape"},
         u"Bottom", u"L_LE", u"Vertical", u"No", u"Yes"},
        // multiple up turns the reference edge with the page count: 2-up in
        // landscape is long-edge referenced, and its sheet is portrait
        {{u"StapleTopRight", u"Multiple up", u"None", u"Left", u"Long edge", u"2-up", u"Landscape"},
         u"Right", u"P_LE", u"Horizontal", u"No", u"Yes"},
        {{u"StapleTopRight", u"Multiple up", u"None", u"Left", u"Long edge", u"4-up", u"Landscape"},
         u"Top", u"L_LE", u"No", u"No", u"Yes"},
        // booklet: the option decides the side and the turn edge
        {{u"StapleOff", u"Booklet", u"None", u"Top", u"Long edge", u"1-up", u"Portrait"},
         u"Top", u"P_SE", u"No", u"No", u"Yes"},
        {{u"StapleSaddle", u"Booklet", u"None", u"Left", u"Long edge", u"1-up", u"Landscape"},
         u"Left", u"L_SE", u"No", u"No", u"Yes"},
        {{u"StapleOff", u"Booklet", u"None", u"Middle", u"Long edge", u"1-up", u"Portrait"},
         u"Bottom", u"P_SE", u"Vertical", u"No", u"Yes"},
        // saddle stitching outside a booklet: the middle, no B side
        {{u"StapleSaddleTrim", u"Normal", u"None", u"Left", u"Long edge", u"1-up", u"Portrait"},
         u"Middle", u"P_LE", u"No", u"Yes", u"No"},
        // nothing stapled: the punch decides
        {{u"StapleOff", u"Normal", u"2 bottom", u"Left", u"Long edge", u"1-up", u"Portrait"},
         u"Bottom", u"P_SE", u"Vertical", u"Yes", u"Yes"},
        {{u"StapleOff", u"Normal", u"As in document", u"Left", u"Long edge", u"1-up", u"Portrait"},
         u"Left", u"P_LE", u"No", u"No", u"Yes"},
        {{u"PerfectBindLocationRight", u"Normal", u"None", u"Left", u"Short edge", u"1-up", u"Portrait"},
         u"Right", u"P_LE", u"Horizontal", u"Yes", u"Yes"},
        // no side: the turn edge gives the code; same up flipped flips it
        {{u"Unknown", u"Same Up flipped", u"None", u"Left", u"Long edge", u"2-up", u"Portrait"},
         u"None", u"L_SE", u"No", u"No", u"Yes"},
        {{u"StapleOff", u"Same Up", u"None", u"Left", u"Long edge", u"4-up", u"Landscape"},
         u"None", u"L_LE", u"No", u"No", u"Yes"},
        {{u"StapleOff", u"Same Up", u"None", u"Left", u"Long edge", u"6-up", u"Portrait"},
         u"None", u"L_SE", u"No", u"No", u"Yes"},
        // an orientation that is no word gives the fallback code
        {{u"StapleOne", u"Normal", u"None", u"Left", u"Long edge", u"1-up", u""},
         u"Left", u"P_LE", u"No", u"No", u"Yes"},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(Describe(c.in));
        const preview::SheetTerms terms = preview::DeriveSheetTerms(c.in);
        EXPECT_EQ(terms.bindingSide, c.side);
        EXPECT_EQ(terms.sheetCode, c.code);
        EXPECT_EQ(preview::PagesSwappedFromTexts(terms.sheetCode, terms.bindingSide), c.swapped);
        EXPECT_EQ(preview::PagesTumbledFromTexts(terms.bindingSide, terms.sheetCode, terms.turnEdge), c.tumbled);
        EXPECT_EQ(preview::BsideMediaVisibleFromTexts(c.in.layout, terms.bindingSide), c.bside);
    }
}

TEST(PreviewDerivation, SheetCodeFallsBackForUnknownCombinations) {
    using preview::SheetCodeFromTexts;
    EXPECT_EQ(SheetCodeFromTexts(u"Normal", u"Left", u"None", u"Landscape", u"long edge"), u"P_LE");
    EXPECT_EQ(SheetCodeFromTexts(u"Booklet", u"Middle", u"None", u"Landscape", u"Long edge"), u"P_LE");
    EXPECT_EQ(SheetCodeFromTexts(u"Booklet", u"Top", u"None", u"Landscape", u"Long edge"), u"L_LE");
    EXPECT_EQ(SheetCodeFromTexts(u"Booklet", u"Right", u"None", u"Portrait", u"Short edge"), u"P_LE");
    EXPECT_EQ(SheetCodeFromTexts(u"Normal", u"Left", u"Sideways", u"Portrait", u"Long edge"), u"P_LE");
    EXPECT_EQ(preview::PagesSwappedFromTexts(u"odd", u"Right"), u"Horizontal");
    EXPECT_EQ(preview::PagesTumbledFromTexts(u"Left", u"L_LE", u"Long edge"), u"Yes");
    EXPECT_EQ(preview::PagesTumbledFromTexts(u"Top", u"L_LE", u"Long edge"), u"No");
}

TEST(PreviewDerivation, ScaleState) {
    struct Case {
        const char16_t* type;
        const char16_t* factor;
        const char16_t* state;
    };
    for (const Case& c : {Case{u"Manual", u"100", u"Normal"}, Case{u"Manual", u"99", u"Reduced"},
                          Case{u"Manual", u"101", u"Enlarged"}, Case{u"Manual", u"abc", u"Reduced"},
                          Case{u"100%", u"50", u"Normal"}, Case{u"Fit To Papersize", u"400", u"Normal"},
                          Case{u"", u"10", u"Normal"}}) {
        EXPECT_EQ(preview::ScaleStateFromTexts(c.type, c.factor), c.state);
    }
}
