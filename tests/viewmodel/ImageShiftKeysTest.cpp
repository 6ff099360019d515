// Image shift and alignment keys: mode and alignment words, shift numbers in
// and out, the "Cover and Body" names over the front and back fields, and
// the page-range texts read back in the form the range setter takes.
#include <gtest/gtest.h>

#include <string>

#include "KeyNames.h"
#include "KeyRowTable.h"

class ImageShiftKeysTest : public KeyRowTest {
protected:
    static void SeedShift(const std::function<void(CDataTypeImageShift&)>& change) {
        Seed<CDataTypeImageShift>(change);
    }
};

TEST_F(ImageShiftKeysTest, WordsAndNumbersInAndOut) {
    auto mode = [] { return (long long)Read<CDataTypeImageShift>().m_eImageShiftMode; };
    auto x = [] { return (long long)Read<CDataTypeImageAlignment>().m_eXAlignment; };
    auto y = [] { return (long long)Read<CDataTypeImageAlignment>().m_eYAlignment; };
    // Shifts compared in thousandths of a millimetre.
    auto frontH = [] { return (long long)(Read<CDataTypeImageShift>().m_dFrontHorizontal * 1000); };
    auto backV = [] { return (long long)(Read<CDataTypeImageShift>().m_dBackVertical * 1000); };
    auto seedAlignment = [](uint32_t xCode, uint32_t yCode) {
        return [xCode, yCode] {
            Seed<CDataTypeImageAlignment>([xCode, yCode](CDataTypeImageAlignment& v) {
                v.m_eXAlignment = xCode;
                v.m_eYAlignment = yCode;
            });
        };
    };
    auto seedFrontH = [](double mm) {
        return [mm] { SeedShift([mm](CDataTypeImageShift& v) { v.m_dFrontHorizontal = mm; }); };
    };

    RunRows({
        {vmkey::kImageShift, u"Independent", true, mode, 1, u"Independent"},
        {vmkey::kImageShift, u"Back As Front", true, mode, 2, u"Back As Front"},
        {vmkey::kImageShift, u"Back Mirrors Front", true, mode, 3, u"Back Mirrors Front"},
        {vmkey::kImageShift, u"Individual Pages", true, mode, 4, u"Individual Pages"},
        {vmkey::kImageShift, u"Cover And Body", true, mode, 5, u"Cover And Body"},
        {vmkey::kImageShift, u"Printer Default", true, mode, 0, u"Printer Default",
         [] { SeedShift([](CDataTypeImageShift& v) { v.m_eImageShiftMode = 4; }); }},
        // kept
        {vmkey::kImageShift, u"Cover and Body", true, mode, 4, u"Individual Pages",
         [] { SeedShift([](CDataTypeImageShift& v) { v.m_eImageShiftMode = 4; }); }},
        {vmkey::kImageShift, u"x", true, mode, 9, u"",
         [] { SeedShift([](CDataTypeImageShift& v) { v.m_eImageShiftMode = 9; }); }},

        {vmkey::kFrontHorizontalImageShift, u"1.5", true, frontH, 1500, u"1.5"},
        {vmkey::kFrontHorizontalImageShift, u"-0.25", true, frontH, -250, u"-0.25"},
        {vmkey::kFrontHorizontalImageShift, u"1e1", true, frontH, 10000, u"10"},
        {vmkey::kFrontHorizontalImageShift, u"2.0000001", true, frontH, 2000, u"2"},
        // not a plain number: refused, the old value stays
        {vmkey::kFrontHorizontalImageShift, u"1,5", false, frontH, 3000, u"3", seedFrontH(3)},
        {vmkey::kFrontHorizontalImageShift, u" 1.5", false, frontH, 3000, u"3", seedFrontH(3)},
        {vmkey::kFrontHorizontalImageShift, u"", false, frontH, 3000, u"3", seedFrontH(3)},
        {vmkey::kFrontHorizontalImageShift, u"inf", false, frontH, 3000, u"3", seedFrontH(3)},
        {vmkey::kBackVerticalImageShift, u"-7", true, backV, -7000, u"-7"},

        {vmkey::kXImageAlignment, u"LeftAlignment", true, x, 1, u"LeftAlignment"},
        {vmkey::kXImageAlignment, u"RightAlignment", true, x, 2, u"RightAlignment"},
        {vmkey::kXImageAlignment, u"SpineAlignment", true, x, 5, u"SpineAlignment"},
        {vmkey::kXImageAlignment, u"CenterAlignment", true, x, 0, u"CenterAlignment", seedAlignment(2, 0)},
        // a word of the other axis is kept
        {vmkey::kXImageAlignment, u"TopAlignment", true, x, 2, u"RightAlignment", seedAlignment(2, 0)},
        {vmkey::kYImageAlignment, u"TopAlignment", true, y, 3, u"TopAlignment"},
        {vmkey::kYImageAlignment, u"BottomAlignment", true, y, 4, u"BottomAlignment"},
        {vmkey::kYImageAlignment, u"SpineAlignment", true, y, 5, u"SpineAlignment"},
        {vmkey::kYImageAlignment, u"LeftAlignment", true, y, 4, u"BottomAlignment", seedAlignment(0, 4)},
        {vmkey::kYImageAlignment, u"", true, y, 1, u"", seedAlignment(0, 1)},
    });
}

TEST_F(ImageShiftKeysTest, ShiftsPrintAsTheStreamDefaultFormat) {
    struct Case {
        double value;
        const char16_t* text;
    };
    for (const Case& c : {Case{0.0, u"0"}, Case{1.5, u"1.5"}, Case{-0.0, u"-0"}, Case{1e-7, u"1e-07"},
                          Case{123456789.0, u"1.23457e+08"}, Case{1234567.0, u"1.23457e+06"},
                          Case{123456.0, u"123456"}, Case{0.1, u"0.1"}, Case{-12.3456789, u"-12.3457"}}) {
        SeedShift([&](CDataTypeImageShift& v) { v.m_dBackHorizontal = c.value; });
        EXPECT_EQ(TextOf(vmkey::kBackHorizontalImageShift), c.text) << c.value;
    }
}

TEST_F(ImageShiftKeysTest, CoverAndBodyNamesShowTheFrontAndBackFields) {
    SeedShift([](CDataTypeImageShift& v) {
        v.m_dFrontHorizontal = 1;
        v.m_dFrontVertical = 2;
        v.m_dBackHorizontal = 3;
        v.m_dBackVertical = 4;
        for (double& reserved : v.m_adReservedShifts) reserved = 9;
    });
    EXPECT_EQ(TextOf(vmkey::kCoverAndBodyFrontHorizontalImageShift), u"1");
    EXPECT_EQ(TextOf(vmkey::kCoverAndBodyFrontVerticalImageShift), u"2");
    EXPECT_EQ(TextOf(vmkey::kCoverAndBodyBackHorizontalImageShift), u"3");
    EXPECT_EQ(TextOf(vmkey::kCoverAndBodyBackVerticalImageShift), u"4");
    EXPECT_EQ(TextOf(vmkey::kFrontVerticalImageShift), u"2");
    EXPECT_FALSE(Store().SetValues({{vmkey::kCoverAndBodyBackVerticalImageShift, u"5"}}));
    EXPECT_EQ(Read<CDataTypeImageShift>().m_dBackVertical, 4.0);
}

TEST_F(ImageShiftKeysTest, PageRangesReadBackInTheFormTheyAreWritten) {
    const char* range3 = vmkey::kImageShiftIndividualPagesPageRange3;
    const char* range10 = vmkey::kImageShiftIndividualPagesPageRange10;
    EXPECT_TRUE(Store().SetValues({{range3, u"2-5#1.5#0#-1#2"}}));
    EXPECT_EQ(TextOf(range3), u"2-5#1.5#0#-1#2");
    EXPECT_EQ(Read<CDataTypeImageShift>().m_aPageRanges[2].m_dBackHorizontal, -1.0);

    // Read, written back unchanged, read again: the same text.
    SeedShift([](CDataTypeImageShift& v) {
        v.m_aPageRanges[9].m_strPages.Set(u"1-3,7");
        v.m_aPageRanges[9].m_dFrontHorizontal = 0.125;
        v.m_aPageRanges[9].m_dFrontVertical = 1e-9;
        v.m_aPageRanges[9].m_dBackHorizontal = 250;
        v.m_aPageRanges[9].m_dBackVertical = -3.75;
    });
    const std::u16string text = TextOf(range10);
    EXPECT_EQ(text, u"1-3,7#0.125#1e-09#250#-3.75");
    EXPECT_TRUE(Store().SetValues({{range10, text}}));
    EXPECT_EQ(TextOf(range10), text);

    // An entry without pages shows no text and counts as not read.
    DataModelValues values;
    EXPECT_FALSE(Store().GetValues({vmkey::kImageShiftIndividualPagesPageRange1}, values));
    EXPECT_EQ(values[vmkey::kImageShiftIndividualPagesPageRange1], u"");
}
