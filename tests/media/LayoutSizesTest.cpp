#include "LayoutSizes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MediaValueTypes.h"

namespace {

// Limits in tenths of a millimetre.
PaperLimits Limits(double minWidth, double maxWidth, double minLength, double maxLength,
                   MeasureUnit unit = MEASUREUNIT_TENTH_MM) {
    PaperLimits l;
    l.m_dMinWidth = minWidth;
    l.m_dMaxWidth = maxWidth;
    l.m_dMinLength = minLength;
    l.m_dMaxLength = maxLength;
    l.m_eUnit = unit;
    return l;
}

// What the media services use when the engine's limits cannot be read.
const PaperLimits kWide = Limits(0.0, 9999.0, 0.0, 9999.0);

struct Size {
    double w;
    double h;
};

constexpr Size kA3{2970, 4200};
constexpr Size kA4{2100, 2970};
constexpr Size kA5{1480, 2100};
constexpr Size kA6{1050, 1480};
constexpr Size kIsoB5{1760, 2500};
constexpr Size kIsoB4{2500, 3530};

::testing::AssertionResult SizeIs(double w, double h, Size expected) {
    if (std::fabs(w - expected.w) < 1e-9 && std::fabs(h - expected.h) < 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << w << " x " << h << ", expected " << expected.w << " x " << expected.h;
}

}  // namespace

// --- FinishedSize ------------------------------------------------------------

TEST(FinishedSize, EveryKindInTenthsOfAMillimetre) {
    struct Case {
        Size in;
        int kind;
        Size out;
    };
    const Case cases[] = {
        {kA4, LAYOUTKIND_QUARTER, kA6},            // 1050 x 1485 snapped to A6
        {kA4, LAYOUTKIND_THIRD, {990, 2100}},
        {kA4, LAYOUTKIND_HALF, kA5},               // 1485 x 2100 snapped to A5
        {kA4, LAYOUTKIND_SAME, kA4},
        {kA4, LAYOUTKIND_TWO_UP, kA3},
        {kA4, LAYOUTKIND_FOUR_UP, {4200, 5940}},
        {{2970, 2100}, LAYOUTKIND_SAME, kA4},      // ordered
        {kA5, LAYOUTKIND_TWO_UP, kA4},             // 1485 before doubling
        {kA5, LAYOUTKIND_FOUR_UP, kA3},
        {kA6, LAYOUTKIND_TWO_UP, {1485, 2100}},    // the A5 of the half-size series
        {kA6, LAYOUTKIND_FOUR_UP, kA4},
        {kIsoB5, LAYOUTKIND_TWO_UP, kIsoB4},       // 1765 before doubling
        {kIsoB4, LAYOUTKIND_HALF, kIsoB5},         // 1765 snapped back
        {kA3, LAYOUTKIND_QUARTER, kA5},
        {{1000, 1000}, LAYOUTKIND_HALF, {500, 1000}},  // nothing to snap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.w << " x " << c.in.h << " kind " << c.kind);
        double w = -1, h = -1;
        EXPECT_TRUE(FinishedSize(c.in.w, c.in.h, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, c.kind, 1, kWide, 1));
        EXPECT_TRUE(SizeIs(w, h, c.out));
    }
}

TEST(FinishedSize, OtherUnitsSnapLikeTenthsOfAMillimetre) {
    double w = 0, h = 0;
    EXPECT_TRUE(FinishedSize(210, 297, MEASUREUNIT_MM, w, h, MEASUREUNIT_MM, LAYOUTKIND_HALF, 1, kWide, 1));
    EXPECT_TRUE(SizeIs(w, h, {148, 210}));

    // A4 in points, halved: the A5 of the half-size series becomes A5.
    const double toPt = 72.0 / 254.0;
    EXPECT_TRUE(FinishedSize(2100 * toPt, 2970 * toPt, MEASUREUNIT_POINT, w, h, MEASUREUNIT_MM, LAYOUTKIND_HALF, 1,
                             kWide, 1));
    EXPECT_NEAR(w, 1480 * toPt, 1e-9);
    EXPECT_NEAR(h, 2100 * toPt, 1e-9);

    // Limits in millimetres against a size in inches.
    const double a5w = 148 / 25.4, a5h = 210 / 25.4;
    EXPECT_TRUE(FinishedSize(a5w, a5h, MEASUREUNIT_INCH, w, h, MEASUREUNIT_MM, LAYOUTKIND_TWO_UP, 1,
                             Limits(100, 297, 100, 420, MEASUREUNIT_MM), 1));
    EXPECT_NEAR(w, 210 / 25.4, 1e-9);
    EXPECT_NEAR(h, 297 / 25.4, 1e-9);
    EXPECT_FALSE(FinishedSize(a5w, a5h, MEASUREUNIT_INCH, w, h, MEASUREUNIT_MM, LAYOUTKIND_TWO_UP, 1,
                              Limits(100, 297, 100, 296, MEASUREUNIT_MM), 1));
}

TEST(FinishedSize, LimitsRefuseButTheOutputsHoldTheSize) {
    struct Case {
        const char* what;
        PaperLimits limits;
    };
    const Case cases[] = {
        {"width below minimum", Limits(1500, 9999, 0, 9999)},
        {"width above maximum", Limits(0, 1479, 0, 9999)},
        {"length below minimum", Limits(0, 9999, 2101, 9999)},
        {"length above maximum", Limits(0, 9999, 0, 2099)},
        {"no maximum after conversion", Limits(0, 0, 0, 0, MEASUREUNIT_MM)},
        {"unit without a conversion", Limits(0, 9999, 0, 9999, 7)},
    };
    for (const Case& c : cases) {
        double w = 0, h = 0;
        EXPECT_FALSE(FinishedSize(kA4.w, kA4.h, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, LAYOUTKIND_HALF, 1,
                                  c.limits, 1))
            << c.what;
        EXPECT_TRUE(SizeIs(w, h, kA5)) << c.what;
    }
    // The bounds themselves pass.
    double w = 0, h = 0;
    EXPECT_TRUE(FinishedSize(kA4.w, kA4.h, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, LAYOUTKIND_HALF, 1,
                             Limits(1480, 1480, 2100, 2100), 1));
}

TEST(FinishedSize, NamedSizeRequiredUnlessAnySize) {
    double w = 0, h = 0;
    // A custom size passes only with anySize 1.
    EXPECT_TRUE(FinishedSize(1000, 1000, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, LAYOUTKIND_SAME, 1, kWide, 1));
    EXPECT_FALSE(FinishedSize(1000, 1000, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, LAYOUTKIND_SAME, 0, kWide, 1));
    EXPECT_FALSE(FinishedSize(1000, 1000, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, LAYOUTKIND_SAME, 2, kWide, 1));
    EXPECT_TRUE(FinishedSize(kA4.w, kA4.h, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, LAYOUTKIND_HALF, 0, kWide, 1));
    // The factor narrows the match: 2101 x 2970 is A4 at factor 1 only.
    EXPECT_TRUE(FinishedSize(2101, 2970, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, LAYOUTKIND_SAME, 0, kWide, 1));
    EXPECT_FALSE(FinishedSize(2101, 2970, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, LAYOUTKIND_SAME, 0, kWide, 15));
    // A matching row without a name of its own ("13x19") is no named size.
    EXPECT_FALSE(FinishedSize(3302, 4826, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, LAYOUTKIND_SAME, 0, kWide, 1));
}

TEST(FinishedSize, UnknownKindKeepsTheOutputsInOrder) {
    for (int kind : {-1, 6, 99}) {
        double w = 3000, h = 1000;
        EXPECT_TRUE(FinishedSize(kA4.w, kA4.h, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, kind, 1, kWide, 1));
        EXPECT_TRUE(SizeIs(w, h, {1000, 3000})) << kind;
    }
}

// --- the snaps ---------------------------------------------------------------

TEST(SnapSizes, FoldedAndUnfoldedRules) {
    struct Case {
        bool folded;
        int kind;
        Size in;
        Size out;
        uint16_t flags;
    };
    const Case cases[] = {
        {true, LAYOUTKIND_QUARTER, {1050, 1485}, {1050, 1480}, SNAPFLAG_SNAPPED},
        {true, LAYOUTKIND_THIRD, {1485, 2100}, {1480, 2100}, SNAPFLAG_SNAPPED},
        {true, LAYOUTKIND_HALF, {1765, 2500}, {1760, 2500}, SNAPFLAG_SNAPPED},
        {true, LAYOUTKIND_HALF, {2100, 1485}, {2100, 1480}, SNAPFLAG_SNAPPED | SNAPFLAG_SWAPPED},
        {true, LAYOUTKIND_HALF, {2100, 1480}, {2100, 1480}, SNAPFLAG_SWAPPED},
        {true, LAYOUTKIND_HALF, {1484.6, 2100.4}, {1480, 2100}, SNAPFLAG_SNAPPED},  // within half a tenth
        {true, LAYOUTKIND_HALF, {1484.4, 2100}, {1484.4, 2100}, 0},                 // just outside
        {true, LAYOUTKIND_SAME, {1485, 2100}, {1485, 2100}, 0},
        {true, LAYOUTKIND_TWO_UP, {2100, 1485}, {2100, 1485}, 0},
        {false, LAYOUTKIND_TWO_UP, {1050, 1480}, {1050, 1485}, SNAPFLAG_SNAPPED},
        {false, LAYOUTKIND_FOUR_UP, {1480, 2100}, {1485, 2100}, SNAPFLAG_SNAPPED},
        {false, LAYOUTKIND_TWO_UP, {2500, 1760}, {2500, 1765}, SNAPFLAG_SNAPPED | SNAPFLAG_SWAPPED},
        {false, LAYOUTKIND_TWO_UP, {1485, 2100}, {1485, 2100}, 0},
        {false, LAYOUTKIND_HALF, {1480, 2100}, {1480, 2100}, 0},
        {false, LAYOUTKIND_SAME, {2100, 1480}, {2100, 1480}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.folded ? "folded " : "unfolded ") << c.in.w << " x " << c.in.h
                                        << " kind " << c.kind);
        double w = c.in.w, h = c.in.h;
        const uint16_t flags = c.folded ? SnapFoldedSize(w, h, MEASUREUNIT_TENTH_MM, c.kind)
                                        : SnapUnfoldedSize(w, h, MEASUREUNIT_TENTH_MM, c.kind);
        EXPECT_EQ(flags, c.flags);
        EXPECT_TRUE(SizeIs(w, h, c.out));
    }
}

TEST(SnapSizes, FoldedAndUnfoldedAreInverse) {
    const Size iso[] = {kA6, kA5, kIsoB5};
    for (const Size& s : iso) {
        double w = s.w, h = s.h;
        EXPECT_EQ(SnapUnfoldedSize(w, h, MEASUREUNIT_TENTH_MM, LAYOUTKIND_TWO_UP), SNAPFLAG_SNAPPED);
        EXPECT_FALSE(SizeIs(w, h, s));
        EXPECT_EQ(SnapFoldedSize(w, h, MEASUREUNIT_TENTH_MM, LAYOUTKIND_HALF), SNAPFLAG_SNAPPED);
        EXPECT_TRUE(SizeIs(w, h, s));
    }
}

TEST(SnapSizes, UnknownUnitChangesNothing) {
    double w = 1485, h = 2100;
    EXPECT_EQ(SnapFoldedSize(w, h, 7, LAYOUTKIND_HALF), 0);
    EXPECT_TRUE(SizeIs(w, h, {1485, 2100}));
    w = 1480;
    EXPECT_EQ(SnapUnfoldedSize(w, h, -1, LAYOUTKIND_TWO_UP), 0);
    EXPECT_TRUE(SizeIs(w, h, {1480, 2100}));
}

// --- searches by pages-per-sheet index ---------------------------------------

namespace {

struct IndexCase {
    int layoutIndex;
    Size in;
    PaperLimits limits;
    bool result;
    Size out;
};

}  // namespace

TEST(FoldedSizeForType, SheetForAPageByPagesPerSheetIndex) {
    const PaperLimits upToA4 = Limits(0, 3000, 0, 3000);
    const PaperLimits upToA5 = Limits(0, 2000, 0, 2500);
    const PaperLimits tiny = Limits(0, 100, 0, 100);
    const IndexCase cases[] = {
        // 1-up and the n-up layouts scale the pages onto the sheet.
        {0, kA5, kWide, true, kA5},
        {1, kA5, kWide, true, kA5},
        {5, kA5, kWide, true, kA5},
        {3, kA5, tiny, false, kA5},
        // Booklet: two pages side by side, a named sheet; never fails.
        {6, kA5, kWide, true, kA4},
        {6, {1000, 1000}, kWide, true, {1000, 1000}},  // 1000 x 2000 has no name
        {6, kA5, tiny, true, kA5},                      // both attempts fail
        // Same-up 2 and flipped: two pages on one sheet, else the page size.
        {7, kA5, kWide, true, kA4},
        {12, kIsoB5, kWide, true, kIsoB4},
        {7, kA5, upToA5, true, kA5},
        {12, kA5, tiny, false, kA5},
        // Same-up 4: four pages, else two, else the page size.
        {8, kA5, kWide, true, kA3},
        {8, kA5, upToA4, true, kA4},
        {8, kA5, upToA5, true, kA5},
        {8, kA5, tiny, false, kA5},
        // Same-up 6, 9, 16 and unknown indexes: the page size.
        {9, kA5, kWide, true, kA5},
        {11, {2970, 2100}, kWide, true, kA4},
        {13, kA5, kWide, true, kA5},
        {-1, kA5, tiny, false, kA5},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.layoutIndex << ", " << c.in.w << " x " << c.in.h);
        double w = -1, h = -1;
        EXPECT_EQ(FoldedSizeForType(c.in.w, c.in.h, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, c.layoutIndex, c.limits),
                  c.result);
        EXPECT_TRUE(SizeIs(w, h, c.out));
    }
}

TEST(PageSizeForType, PageOfASheetByPagesPerSheetIndex) {
    const PaperLimits tiny = Limits(0, 100, 0, 100);
    const IndexCase cases[] = {
        {0, kA4, kWide, true, kA4},
        {5, {2970, 2100}, kWide, true, kA4},
        {6, kA4, kWide, true, kA5},
        {6, {1000, 3000}, kWide, true, {1000, 3000}},  // 1000 x 1500 has no name
        {6, kA4, tiny, true, kA4},
        {7, kA4, kWide, true, kA5},
        {12, {1000, 3000}, kWide, true, {1000, 1500}},  // any size
        {12, kA4, tiny, false, kA4},
        {8, kA3, kWide, true, kA5},
        {8, kA4, kWide, true, kA6},
        {8, {1000, 3000}, kWide, true, {1000, 3000}},  // neither quarter nor half is named
        {8, kA4, tiny, false, kA4},
        {9, kA4, kWide, true, kA4},
        {13, kA4, tiny, false, kA4},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.layoutIndex << ", " << c.in.w << " x " << c.in.h);
        double w = -1, h = -1;
        EXPECT_EQ(PageSizeForType(c.in.w, c.in.h, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM, c.layoutIndex, c.limits),
                  c.result);
        EXPECT_TRUE(SizeIs(w, h, c.out));
    }
}

TEST(FoldedSizeForType, PageToSheetAndBackGivesThePage) {
    for (int index : {6, 7, 8, 12}) {
        for (const Size& page : {kA6, kA5, kIsoB5}) {
            SCOPED_TRACE(testing::Message() << "index " << index << ", " << page.w << " x " << page.h);
            double sw = 0, sh = 0, pw = 0, ph = 0;
            ASSERT_TRUE(FoldedSizeForType(page.w, page.h, MEASUREUNIT_TENTH_MM, sw, sh, MEASUREUNIT_MM, index, kWide));
            EXPECT_FALSE(SizeIs(sw, sh, page));
            EXPECT_TRUE(PageSizeForType(sw, sh, MEASUREUNIT_TENTH_MM, pw, ph, MEASUREUNIT_MM, index, kWide));
            EXPECT_TRUE(SizeIs(pw, ph, page));
        }
    }
}

// --- folds -------------------------------------------------------------------

TEST(FoldKindForType, KindOfEveryFoldCodeAndMode) {
    // Kinds of fold codes 0 to 11 when the code decides; -1: unknown code.
    const int kinds[] = {3, 2, 1, 0, 0, 1, 1, 2, 2, 2, -1, -1};
    const double lengthLimit = 4200;
    for (int code = 0; code < 12; ++code) {
        SCOPED_TRACE(testing::Message() << "fold code " << code);
        const bool known = kinds[code] >= 0;
        int kind = 42;
        // Mode 0, and mode 1 for a sheet that reaches the length limit.
        EXPECT_EQ(FoldKindForType(code, 0, kA4.w, kA4.h, MEASUREUNIT_TENTH_MM, kind, lengthLimit, MEASUREUNIT_TENTH_MM),
                  known);
        EXPECT_EQ(kind, known ? kinds[code] : 42);
        kind = 42;
        EXPECT_EQ(FoldKindForType(code, 1, kA3.w, kA3.h, MEASUREUNIT_TENTH_MM, kind, lengthLimit, MEASUREUNIT_TENTH_MM),
                  known);
        EXPECT_EQ(kind, known ? kinds[code] : 42);
        // Mode 1 for a shorter sheet, and any other mode: no fold.
        for (int mode : {1, 2, -1}) {
            kind = 42;
            EXPECT_TRUE(
                FoldKindForType(code, mode, kA4.w, kA4.h, MEASUREUNIT_TENTH_MM, kind, lengthLimit, MEASUREUNIT_TENTH_MM));
            EXPECT_EQ(kind, LAYOUTKIND_SAME) << "mode " << mode;
        }
    }
    // The limit in its own unit: 297 mm is 11.69 inches.
    int kind = 42;
    EXPECT_TRUE(FoldKindForType(7, 1, kA4.w, kA4.h, MEASUREUNIT_TENTH_MM, kind, 11.69, MEASUREUNIT_INCH));
    EXPECT_EQ(kind, LAYOUTKIND_HALF);
    EXPECT_TRUE(FoldKindForType(7, 1, kA4.w, kA4.h, MEASUREUNIT_TENTH_MM, kind, 12.0, MEASUREUNIT_INCH));
    EXPECT_EQ(kind, LAYOUTKIND_SAME);
}

TEST(FinishedSizeForFold, FinishedPieceOfAFoldedSheet) {
    struct Case {
        int code;
        int mode;
        Size sheet;
        bool result;
        Size out;
    };
    const Case cases[] = {
        {0, 0, kA4, true, kA4},
        {7, 0, kA4, true, kA5},
        {1, 0, kA3, true, kA4},
        {6, 0, kA4, true, {990, 2100}},
        {3, 0, kA4, true, kA6},
        {8, 1, kA3, true, kA4},             // long enough to be folded
        {8, 1, kA4, true, kA4},             // too short: left flat
        {10, 0, kA4, false, {-1, -1}},      // unknown code: outputs untouched
        {4, 0, {1000, 3000}, true, {500, 1500}},  // any size is accepted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fold code " << c.code << " mode " << c.mode);
        double w = -1, h = -1;
        EXPECT_EQ(FinishedSizeForFold(c.code, c.mode, c.sheet.w, c.sheet.h, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM,
                                      kWide, 4200, MEASUREUNIT_TENTH_MM, 1),
                  c.result);
        EXPECT_TRUE(SizeIs(w, h, c.out));
    }
    // The limits still apply.
    double w = -1, h = -1;
    EXPECT_FALSE(FinishedSizeForFold(7, 0, kA4.w, kA4.h, MEASUREUNIT_TENTH_MM, w, h, MEASUREUNIT_MM,
                                     Limits(0, 9999, 0, 2000), 4200, MEASUREUNIT_TENTH_MM, 1));
    EXPECT_TRUE(SizeIs(w, h, kA5));
}

TEST(PaperLimitsOf, TakesTheFourLimitsAndTheirUnit) {
    CDataTypeEnginePaperLimits engine;
    engine.m_dLimit = 4200;
    engine.m_dMinWidth = 1397;
    engine.m_dMaxWidth = 3300;
    engine.m_dMinLength = 1820;
    engine.m_dMaxLength = 4877;
    engine.m_eUnit = MEASUREUNIT_MM;
    const PaperLimits l = PaperLimitsOf(engine);
    EXPECT_EQ(l.m_dMinWidth, 1397);
    EXPECT_EQ(l.m_dMaxWidth, 3300);
    EXPECT_EQ(l.m_dMinLength, 1820);
    EXPECT_EQ(l.m_dMaxLength, 4877);
    EXPECT_EQ(l.m_eUnit, MEASUREUNIT_MM);
}
