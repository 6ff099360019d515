#include "FinishingCodeMappers.h"

#include <gtest/gtest.h>

#include <string>

#include "FinishingCodeTables.h"
#include "FinishingTypes.h"
#include "LayoutTypes.h"
#include "PerfectBindingType.h"

namespace {

std::u16string Word(const char16_t* w) { return w ? std::u16string(w) : std::u16string(u"<none>"); }

TEST(FinishingCodeMappersTest, StapleCodesRoundTripThroughTheirStoredFields) {
    struct Row {
        int code;
        const char16_t* word;
        uint32_t kind, position, trim, press;
    };
    const Row rows[] = {
        {0, u"StapleOff", 0, 0, 0, 0},          {1, u"StapleOne", 2, 14, 0, 0},
        {2, u"StapleTwo", 3, 14, 0, 0},         {3, u"StapleBooklet", 1, 5, 0, 0},
        {4, u"StapleAsInDoc", 4, 15, 0, 0},     {5, u"StapleTopLeft", 2, 6, 0, 0},
        {6, u"StapleTopRight", 2, 7, 0, 0},     {7, u"StapleBottomLeft", 2, 8, 0, 0},
        {8, u"StapleBottomRight", 2, 9, 0, 0},  {9, u"StapleDualTop", 3, 1, 0, 0},
        {10, u"StapleDualBottom", 3, 2, 0, 0},  {11, u"StapleDualLeft", 3, 3, 0, 0},
        {12, u"StapleDualRight", 3, 4, 0, 0},   {13, u"StapleSaddle", 3, 5, 0, 0},
        {14, u"StapleSaddleTrim", 3, 5, 1, 0},  {15, u"StapleSaddlePress", 3, 5, 0, 1},
    };
    ASSERT_EQ(std::size(kStapleCodes), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        const StapleCodeRow* row = FindCodeRow(kStapleCodes, r.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Word(row->word), Word(r.word));
        CDataTypeStaple staple;
        staple.m_bSaddleTrim = 1;  // every field is written
        staple.m_bSaddlePress = 1;
        staple.SetStapleType(r.code);
        EXPECT_EQ(staple.m_eStapleKind, r.kind);
        EXPECT_EQ(staple.m_eStaplePosition, r.position);
        EXPECT_EQ(staple.m_bSaddleTrim, r.trim);
        EXPECT_EQ(staple.m_bSaddlePress, r.press);
        int code = -1;
        staple.GetStapleType(code);
        EXPECT_EQ(code, r.code);
    }
}

TEST(FinishingCodeMappersTest, StapleCodeReadsByPositionThenKind) {
    struct Case {
        uint32_t kind, position, trim, press;
        int code;
    };
    const Case cases[] = {
        {3, 0, 0, 0, 0},   {0, 3, 0, 0, 0},   {2, 3, 0, 0, 0},  // wrong kind at an edge
        {3, 7, 0, 0, 0},   {0, 5, 0, 1, 15},                    // any kind pressed reads 15
        {1, 5, 0, 1, 15},  {3, 5, 7, 0, 14},                    // trim flag not 0
        {2, 5, 0, 0, 0},   {1, 14, 0, 0, 4},                    // kind 1 on the printer's side
        {0, 14, 0, 0, 0},  {4, 14, 0, 0, 0},  {3, 15, 0, 0, 0},
        {3, 10, 0, 0, 0},  {3, 13, 0, 0, 0},  {2, 16, 0, 0, 0},
        {3, 5, 0, 2, 13},  // press flag other than 1
    };
    for (const Case& c : cases) {
        CDataTypeStaple staple;
        staple.m_eStapleKind = c.kind;
        staple.m_eStaplePosition = c.position;
        staple.m_bSaddleTrim = c.trim;
        staple.m_bSaddlePress = c.press;
        int code = -1;
        staple.GetStapleType(code);
        EXPECT_EQ(code, c.code) << c.kind << "/" << c.position << "/" << c.trim << "/" << c.press;
    }
    CDataTypeStaple staple;
    staple.SetStapleType(14);
    staple.SetStapleType(16);  // outside the table: nothing changes
    staple.SetStapleType(-1);
    int code = -1;
    staple.GetStapleType(code);
    EXPECT_EQ(code, 14);
}

TEST(FinishingCodeMappersTest, PunchCodes) {
    struct Row {
        int code;
        const char16_t* word;
        uint32_t holes, side;
    };
    const Row rows[] = {
        {0, u"None", 0, 1},      {1, u"n left", 1, 0},    {2, u"n left", 1, 2},    {3, u"n right", 1, 3},
        {4, u"n top", 1, 4},     {5, u"n bottom", 1, 5},  {6, u"2 left", 2, 2},    {7, u"2 right", 2, 3},
        {8, u"2 top", 2, 4},     {9, u"2 bottom", 2, 5},  {10, u"3 left", 3, 2},   {11, u"3 right", 3, 3},
        {12, u"3 top", 3, 4},    {13, u"3 bottom", 3, 5}, {14, u"4 left", 4, 2},   {15, u"4 right", 4, 3},
        {16, u"4 top", 4, 4},    {17, u"4 bottom", 4, 5}, {18, u"As in document", 5, 6},
    };
    ASSERT_EQ(std::size(kPunchCodes), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(Word(FindCodeRow(kPunchCodes, r.code)->word), Word(r.word));
        CDataTypePunchhole punch;
        punch.SetPunchType(r.code);
        EXPECT_EQ(punch.m_eHoles, r.holes);
        EXPECT_EQ(punch.m_eSide, r.side);
        int code = -1;
        punch.GetPunchType(code);
        EXPECT_EQ(code, r.code);
    }
    struct Case {
        uint32_t holes, side;
        int code;
    };
    const Case unmatched[] = {{2, 0, 0}, {0, 2, 0}, {5, 2, 0}, {4, 6, 0}, {1, 1, 0}, {1, 7, 0}};
    for (const Case& c : unmatched) {
        CDataTypePunchhole punch;
        punch.m_eHoles = c.holes;
        punch.m_eSide = c.side;
        int code = -1;
        punch.GetPunchType(code);
        EXPECT_EQ(code, c.code) << c.holes << "/" << c.side;
    }
    CDataTypePunchhole punch;
    punch.SetPunchType(7);
    punch.SetPunchType(19);
    EXPECT_EQ(punch.m_eHoles, 2u);
    EXPECT_EQ(punch.m_eSide, 3u);
}

TEST(FinishingCodeMappersTest, FoldCodes) {
    struct Row {
        int code;
        const char16_t* word;
        uint32_t fold, large;
    };
    const Row rows[] = {
        {0, u"None", 0, 0},           {1, u"Multi half-fold", 1, 0}, {2, u"Multi tri-fold", 2, 0},
        {3, u"Gate fold", 3, 0},      {4, u"Parallel fold", 4, 0},   {5, u"Tri-fold out", 5, 0},
        {6, u"Tri-fold", 6, 0},       {7, u"Half-fold", 7, 0},       {8, u"Z-fold", 8, 0},
        {9, u"Z-fold large sheets only", 8, 1}, {10, u"Simple Gate Fold", 9, 0}, {11, u"as in document", 10, 0},
    };
    ASSERT_EQ(std::size(kFoldCodes), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(Word(FindCodeRow(kFoldCodes, r.code)->word), Word(r.word));
        CDataTypeFolding folding;
        folding.m_bLargeSheetsOnly = 1;
        folding.SetFoldType(r.code);
        EXPECT_EQ(folding.m_eFoldType, r.fold);
        EXPECT_EQ(folding.m_bLargeSheetsOnly, r.large);
        int code = -1;
        EXPECT_EQ(folding.GetFoldType(code, std::string(), 0), 0);
        EXPECT_EQ(code, r.code);
    }
    CDataTypeFolding folding;
    folding.m_eFoldType = 8;
    folding.m_bLargeSheetsOnly = 2;
    int code = -1;
    folding.GetFoldType(code);
    EXPECT_EQ(code, 0);
    folding.m_eFoldType = 11;
    folding.GetFoldType(code);
    EXPECT_EQ(code, 0);
    folding.SetFoldType(3);
    folding.SetFoldType(12);
    EXPECT_EQ(folding.m_eFoldType, 3u);
}

TEST(FinishingCodeMappersTest, BindLocations) {
    struct Row {
        int location;
        const char16_t* word;
        uint32_t side;
    };
    const Row rows[] = {{1, u"PerfectBindLocationLeft", 3},
                        {2, u"PerfectBindLocationRight", 4},
                        {3, u"PerfectBindLocationTop", 1},
                        {4, u"PerfectBindLocationBottom", 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.location);
        EXPECT_EQ(Word(FindCodeRow(kBindLocations, r.location)->word), Word(r.word));
        CDataTypePerfectBinding binding;
        binding.SetBindLocation(r.location);
        EXPECT_EQ(binding.m_bPerfectBinding, 1u);
        EXPECT_EQ(binding.m_eBindSide, r.side);
        int location = -1;
        binding.GetBindLocation(location);
        EXPECT_EQ(location, r.location);
    }
    CDataTypePerfectBinding binding;
    binding.SetBindLocation(2);
    binding.SetBindLocation(0);  // any other location: off
    EXPECT_EQ(binding.m_bPerfectBinding, 0u);
    EXPECT_EQ(binding.m_eBindSide, 0u);
    binding.SetBindLocation(1);
    binding.SetBindLocation(9);
    EXPECT_EQ(binding.m_bPerfectBinding, 0u);

    binding.m_bPerfectBinding = 2;  // on, but not exactly 1
    binding.m_eBindSide = 3;
    int location = -1;
    binding.GetBindLocation(location);
    EXPECT_EQ(location, 0);
    binding.m_bPerfectBinding = 1;
    binding.m_eBindSide = 5;
    binding.GetBindLocation(location);
    EXPECT_EQ(location, 0);
}

TEST(FinishingCodeMappersTest, PagesPerSheetIndexAndPendingMarks) {
    const int index[] = {0, 1, 2, 3, 4, 5, 0, 6, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    for (uint32_t code = 0; code < std::size(index); ++code) {
        CDataTypePagesPerSheet pages;
        pages.m_ePagesPerSheet = code;
        EXPECT_EQ(pages.GetPagesPerSheetIndex(), index[code]) << code;
    }
    CDataTypePagesPerSheet pages;
    pages.m_ePagesPerSheet = 0xFFFFFFFFu;
    EXPECT_EQ(pages.GetPagesPerSheetIndex(), 0);

    const int marked[] = {1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13, 0, 0};
    for (int code = 0; code < static_cast<int>(std::size(marked)); ++code) {
        EXPECT_EQ(MarkStatusChanged(code), marked[code]) << code;
    }
    EXPECT_EQ(MarkStatusChanged(-1), 0);
}

TEST(FinishingCodeMappersTest, TrimmingRecalculation) {
    CDataTypeTrimming trim;
    trim.m_dShortEdge = 200.0;
    trim.m_dLongEdge = 280.0;

    trim.SetTrimmingMethod(1);
    EXPECT_EQ(trim.m_dTrimWidth, 280.0);
    EXPECT_EQ(trim.m_dTrimHeight, 200.0);
    EXPECT_EQ(trim.m_dCutWidth, 0.0);
    EXPECT_EQ(trim.m_dCutHeight, 0.0);
    EXPECT_EQ(trim.m_bNoTrimming, 0u);
    EXPECT_EQ(trim.m_eSizeKind, 0u);
    EXPECT_EQ(trim.m_eTrimState, 1u);

    trim.SetTrimmingMethod(2);
    EXPECT_EQ(trim.m_dCutWidth, 280.0);
    EXPECT_EQ(trim.m_dCutHeight, 200.0);
    EXPECT_EQ(trim.m_dTrimWidth, 210.0);
    EXPECT_EQ(trim.m_dTrimHeight, 297.0);
    EXPECT_EQ(trim.m_bNoTrimming, 0u);
    EXPECT_EQ(trim.m_eSizeKind, 1u);
    EXPECT_EQ(trim.m_eTrimState, 1u);
    trim.SetTrimSizeShortEdge(0.0);
    EXPECT_EQ(trim.m_eTrimState, 0u);
    trim.SetTrimSizeLongEdge(300.0);
    EXPECT_EQ(trim.m_dCutWidth, 300.0);

    trim.m_eSizeKind = 0;
    trim.SetTrimmingMethod(0);
    EXPECT_EQ(trim.m_dTrimWidth, 210.0);
    EXPECT_EQ(trim.m_dCutWidth, 0.0);
    EXPECT_EQ(trim.m_bNoTrimming, 1u);
    EXPECT_EQ(trim.m_eTrimState, 2u);
    EXPECT_EQ(trim.m_eSizeKind, 0u);  // method 0 leaves the size kind

    CDataTypeTrimming before;
    before.m_dShortEdge = 100.0;
    CDataTypeTrimming other = before;
    other.SetTrimmingMethod(7);  // unknown method: only the method changes
    EXPECT_EQ(other.m_eTrimmingMethod, 7u);
    other.m_eTrimmingMethod = before.m_eTrimmingMethod;
    EXPECT_TRUE(RecordBytesEqual(other, before));
}

}  // namespace
