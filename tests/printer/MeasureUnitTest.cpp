#include <gtest/gtest.h>

#include <cmath>

#include "MeasureUnit.h"
#include "PaperLimits.h"

namespace {

// One length written in each of the six units, in unit-code order.
struct LengthInAllUnits {
    const char* what;
    double value[6];
};

const LengthInAllUnits kLengths[] = {
    {"one inch", {1, 10, 100, 25.4, 254, 72}},
    {"one point", {1.0 / 72, 10.0 / 72, 100.0 / 72, 25.4 / 72, 254.0 / 72, 1}},
    {"A4 width", {210 / 25.4, 2100 / 25.4, 21000 / 25.4, 210, 2100, 210 / 25.4 * 72}},
    {"A3 length", {420 / 25.4, 4200 / 25.4, 42000 / 25.4, 420, 4200, 420 / 25.4 * 72}},
    {"a tenth of a millimetre", {1 / 254.0, 10 / 254.0, 100 / 254.0, 0.1, 1, 72 / 254.0}},
    {"nothing", {0, 0, 0, 0, 0, 0}},
};

void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

}  // namespace

// Every pair of units converts to the same length, and back within the
// narrowest tolerance the media code uses.
TEST(MeasureUnit, ConvertsBetweenAllUnitsAndBack) {
    for (const LengthInAllUnits& length : kLengths) {
        for (MeasureUnit from = 0; from <= 5; ++from) {
            for (MeasureUnit to = 0; to <= 5; ++to) {
                SCOPED_TRACE(testing::Message() << length.what << " from " << from << " to " << to);
                const double converted = ConvertUnit(length.value[from], from, to);
                ExpectClose(converted, length.value[to], length.what);
                const double back = ConvertUnit(converted, to, from);
                EXPECT_TRUE(NearlyEqual(back, length.value[from], from, 15));
                ExpectClose(back, length.value[from], length.what);
            }
        }
    }
}

TEST(MeasureUnit, ConvertUnitEdgeCases) {
    EXPECT_DOUBLE_EQ(ConvertUnit(1.0, MEASUREUNIT_INCH, MEASUREUNIT_HUNDREDTH_INCH), 100.0);
    EXPECT_DOUBLE_EQ(ConvertUnit(72.0, MEASUREUNIT_POINT, MEASUREUNIT_HUNDREDTH_INCH), 100.0);
    EXPECT_DOUBLE_EQ(ConvertUnit(2970.0, MEASUREUNIT_TENTH_MM, MEASUREUNIT_MM), 297.0);
    // The same code comes back unchanged, known or not; otherwise an unknown
    // code on either side gives 0.
    EXPECT_EQ(ConvertUnit(5.0, 7, 7), 5.0);
    EXPECT_EQ(ConvertUnit(5.0, 7, MEASUREUNIT_TENTH_MM), 0.0);
    EXPECT_EQ(ConvertUnit(5.0, MEASUREUNIT_MM, 6), 0.0);
    EXPECT_EQ(ConvertUnit(5.0, -1, MEASUREUNIT_MM), 0.0);
}

TEST(MeasureUnit, NearlyEqualNarrowsWithTheFactor) {
    EXPECT_TRUE(NearlyEqual(2100.0, 2100.49, MEASUREUNIT_TENTH_MM, 1));
    EXPECT_FALSE(NearlyEqual(2100.0, 2100.5, MEASUREUNIT_TENTH_MM, 1));
    EXPECT_FALSE(NearlyEqual(2100.0, 2100.04, MEASUREUNIT_TENTH_MM, 15));
    EXPECT_TRUE(NearlyEqual(2100.0, 2100.03, MEASUREUNIT_TENTH_MM, 15));
    // Compared in tenths of a millimetre: 0.04 mm is 0.4 tenths.
    EXPECT_TRUE(NearlyEqual(210.0, 210.04, MEASUREUNIT_MM, 1));
    EXPECT_FALSE(NearlyEqual(210.0, 210.06, MEASUREUNIT_MM, 1));
    EXPECT_FALSE(NearlyEqual(1.0, 1.01, MEASUREUNIT_INCH, 1));  // 2.54 tenths apart
}

TEST(MeasureUnit, SizeFitsComparesTheLengthInInches) {
    EXPECT_TRUE(SizeFits(0, 2970, MEASUREUNIT_TENTH_MM, 11.69, MEASUREUNIT_INCH));
    EXPECT_FALSE(SizeFits(0, 2970, MEASUREUNIT_TENTH_MM, 12.0, MEASUREUNIT_INCH));
    EXPECT_TRUE(SizeFits(99999, 4877, MEASUREUNIT_TENTH_MM, 4877, MEASUREUNIT_TENTH_MM));
    EXPECT_FALSE(SizeFits(0, 4876, MEASUREUNIT_TENTH_MM, 487.7, MEASUREUNIT_MM));
    EXPECT_TRUE(SizeFits(0, 864, MEASUREUNIT_POINT, 12, MEASUREUNIT_INCH));
    // An unknown unit counts as no length at all.
    EXPECT_TRUE(SizeFits(0, 1, MEASUREUNIT_MM, 500, 9));
    EXPECT_FALSE(SizeFits(0, 500, 9, 1, MEASUREUNIT_MM));
}

TEST(MeasureUnit, MaxSheetSizeIsA3Landscape) {
    struct Case {
        MeasureUnit unit;
        double width, height;
    };
    const Case cases[] = {
        {MEASUREUNIT_INCH, 420 / 25.4, 297 / 25.4},
        {MEASUREUNIT_TENTH_INCH, 4200 / 25.4, 2970 / 25.4},
        {MEASUREUNIT_HUNDREDTH_INCH, 42000 / 25.4, 29700 / 25.4},
        {MEASUREUNIT_MM, 420, 297},
        {MEASUREUNIT_TENTH_MM, 4200, 2970},
        {MEASUREUNIT_POINT, 420 / 25.4 * 72, 297 / 25.4 * 72},
    };
    for (const Case& c : cases) {
        double w = -1, h = -1;
        MaxSheetSize(w, h, c.unit);
        EXPECT_DOUBLE_EQ(w, c.width) << c.unit;
        EXPECT_DOUBLE_EQ(h, c.height) << c.unit;
    }
    double w = -1, h = -2;
    MaxSheetSize(w, h, 6);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -2);
}

TEST(MeasureUnit, ConvertSizeRecord) {
    PaperLimits limits;
    limits.m_dMinWidth = 1397.0;
    limits.m_dMaxWidth = 3302.0;
    limits.m_dMinLength = 1820.0;
    limits.m_dMaxLength = 4877.0;
    limits.m_eUnit = MEASUREUNIT_TENTH_MM;

    PaperLimits same = limits;
    EXPECT_TRUE(ConvertSizeRecord(same, MEASUREUNIT_TENTH_MM));
    EXPECT_EQ(same.m_dMaxLength, 4877.0);

    PaperLimits mm = limits;
    ASSERT_TRUE(ConvertSizeRecord(mm, MEASUREUNIT_MM));
    EXPECT_DOUBLE_EQ(mm.m_dMinWidth, 139.7);
    EXPECT_DOUBLE_EQ(mm.m_dMaxWidth, 330.2);
    EXPECT_DOUBLE_EQ(mm.m_dMinLength, 182.0);
    EXPECT_DOUBLE_EQ(mm.m_dMaxLength, 487.7);
    // The record says what it now holds, so a second conversion changes nothing.
    EXPECT_EQ(mm.m_eUnit, MEASUREUNIT_MM);
    EXPECT_TRUE(ConvertSizeRecord(mm, MEASUREUNIT_MM));
    EXPECT_DOUBLE_EQ(mm.m_dMaxLength, 487.7);

    PaperLimits unknown = limits;
    EXPECT_FALSE(ConvertSizeRecord(unknown, 8));
    PaperLimits empty;  // maxima 0
    EXPECT_FALSE(ConvertSizeRecord(empty, MEASUREUNIT_INCH));
}
