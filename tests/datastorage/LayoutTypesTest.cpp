#include "LayoutTypes.h"

#include <gtest/gtest.h>

#include "ValueRuleChecks.h"

namespace {

using namespace valuechecks;

TEST(LayoutTypesTest, FieldRulesOfTheLayoutValues) {
    ExpectFieldRules<CDataTypeDuplex>({{VALUE_FIELD(CDataTypeDuplex, m_ePlexity), 5, 5}});
    ExpectFieldRules<CDataTypeCopy>({{VALUE_FIELD(CDataTypeCopy, m_iCopies), 0, 0},
                                     {VALUE_FIELD(CDataTypeCopy, m_iCopies), 9999, 9999}});
    ExpectFieldRules<CDataTypePagesPerSheet>({
        {VALUE_FIELD(CDataTypePagesPerSheet, m_ePagesPerSheet), 5, 5},
        {VALUE_FIELD(CDataTypePagesPerSheet, m_ePagesPerSheet), 6, 0},
        {VALUE_FIELD(CDataTypePagesPerSheet, m_ePagesPerSheet), 7, 7},
        {VALUE_FIELD(CDataTypePagesPerSheet, m_ePagesPerSheet), 8, 0},
        {VALUE_FIELD(CDataTypePagesPerSheet, m_ePagesPerSheet), 14, 14},
        {VALUE_FIELD(CDataTypePagesPerSheet, m_ePagesPerSheet), 15, 0},
    });
    ExpectFieldRules<CDataTypeOrientation>({{VALUE_FIELD(CDataTypeOrientation, m_eOrientation), 1, 1},
                                            {VALUE_FIELD(CDataTypeOrientation, m_eOrientation), 2, 0}});
    ExpectFieldRules<CDataTypeRotate180>({{VALUE_FIELD(CDataTypeRotate180, m_eRotate180), 0, 0},
                                          {VALUE_FIELD(CDataTypeRotate180, m_eRotate180), 2, 1}});
    ExpectFieldRules<CDataTypePageOrder>({{VALUE_FIELD(CDataTypePageOrder, m_ePageOrder), 1, 1},
                                          {VALUE_FIELD(CDataTypePageOrder, m_ePageOrder), 3, 0}});
    ExpectFieldRules<CDataTypeSheetOrder>({{VALUE_FIELD(CDataTypeSheetOrder, m_eSheetOrder), 2, 2},
                                           {VALUE_FIELD(CDataTypeSheetOrder, m_eSheetOrder), 3, 0}});
    ExpectFieldRules<CDataTypeFaceDirection>({{VALUE_FIELD(CDataTypeFaceDirection, m_eFaceDirection), 2, 2},
                                              {VALUE_FIELD(CDataTypeFaceDirection, m_eFaceDirection), 3, 0}});
    ExpectFieldRules<CDataTypeHeaderDirection>({{VALUE_FIELD(CDataTypeHeaderDirection, m_eHeaderDirection), 2, 2},
                                                {VALUE_FIELD(CDataTypeHeaderDirection, m_eHeaderDirection), -1, 0}});
    ExpectFieldRules<CDataTypeFeedEdge>({{VALUE_FIELD(CDataTypeFeedEdge, m_eFeedEdge), 2, 2},
                                         {VALUE_FIELD(CDataTypeFeedEdge, m_eFeedEdge), 3, 0}});
    ExpectFieldRules<CDataTypePrintSide>({{VALUE_FIELD(CDataTypePrintSide, m_ePrintSide), 0, 0},
                                          {VALUE_FIELD(CDataTypePrintSide, m_ePrintSide), 8, 8}});
    ExpectFieldRules<CDataTypeCollate>({
        {VALUE_FIELD(CDataTypeCollate, m_eCollate), 0, 0},
        {VALUE_FIELD(CDataTypeCollate, m_eCollate), 2, 1},
        {VALUE_FIELD(CDataTypeCollate, m_eAsInDocument), 1, 1},
        {VALUE_FIELD(CDataTypeCollate, m_eAsInDocument), 2, 0},
    });
    ExpectFieldRules<CDataTypeScale>({
        {VALUE_FIELD(CDataTypeScale, m_eFitToPaper), 1, 1},
        {VALUE_FIELD(CDataTypeScale, m_eFitToPaper), 2, 0},
        {VALUE_FIELD(CDataTypeScale, m_eScaleType), 0, 0},
        {VALUE_FIELD(CDataTypeScale, m_eScaleType), 2, 1},
        {VALUE_FIELD(CDataTypeScale, m_iScaleFactor), 0, 0},
    });
    ExpectFieldRules<CDataTypeResolution>({{VALUE_FIELD(CDataTypeResolution, m_eResolution), 9, 9},
                                           {VALUE_FIELD(CDataTypeResolution, m_iReserved), 77, 77}});
    ExpectFieldRules<CDataTypeMarginShift>({{VALUE_FIELD(CDataTypeMarginShift, m_iMarginShift1), -3, -3},
                                            {VALUE_FIELD(CDataTypeMarginShift, m_iMarginShift3), 99, 99}});
    ExpectFieldRules<CDataTypeImageAlignment>({{VALUE_FIELD(CDataTypeImageAlignment, m_eXAlignment), 5, 5},
                                               {VALUE_FIELD(CDataTypeImageAlignment, m_eYAlignment), 8, 8}});
    ExpectFieldRules<CDataTypeImageShift>({{VALUE_FIELD(CDataTypeImageShift, m_eImageShiftMode), 9, 9}});
    ExpectFieldRules<CDataTypeWatermark>({
        {VALUE_FIELD(CDataTypeWatermark, m_eWatermarkState), 0, 0},
        {VALUE_FIELD(CDataTypeWatermark, m_iAngle), -30, -30},
        {VALUE_FIELD(CDataTypeWatermark, m_iFontSize), 400, 400},
        {VALUE_FIELD(CDataTypeWatermark, m_eType), 5, 5},
        {VALUE_FIELD(CDataTypeWatermark, m_eColor), 7, 7},
        {VALUE_FIELD(CDataTypeWatermark, m_eFirstPageOnly), 1, 1},
        {VALUE_FIELD(CDataTypeWatermark, m_ePosition), 1, 1},
    });
}

TEST(LayoutTypesTest, Defaults) {
    ExpectDefaults<CDataTypeDuplex>({VALUE_DEFAULT(CDataTypeDuplex, m_ePlexity, 1)});
    ExpectDefaults<CDataTypeCopy>({VALUE_DEFAULT(CDataTypeCopy, m_iCopies, 1)});
    ExpectDefaults<CDataTypeRotate180>({VALUE_DEFAULT(CDataTypeRotate180, m_eRotate180, 1)});
    ExpectDefaults<CDataTypePrintSide>({VALUE_DEFAULT(CDataTypePrintSide, m_ePrintSide, 1)});
    ExpectDefaults<CDataTypeCollate>({VALUE_DEFAULT(CDataTypeCollate, m_eCollate, 1)});
    ExpectDefaults<CDataTypeScale>({VALUE_DEFAULT(CDataTypeScale, m_eFitToPaper, 0),
                                    VALUE_DEFAULT(CDataTypeScale, m_eScaleType, 1),
                                    VALUE_DEFAULT(CDataTypeScale, m_iScaleFactor, 100)});
    ExpectDefaults<CDataTypeMarginShift>({VALUE_DEFAULT(CDataTypeMarginShift, m_iMarginShift1, 0),
                                          VALUE_DEFAULT(CDataTypeMarginShift, m_iMarginShift2, 10),
                                          VALUE_DEFAULT(CDataTypeMarginShift, m_iMarginShift3, 10)});
    ExpectDefaults<CDataTypeWatermark>({VALUE_DEFAULT(CDataTypeWatermark, m_eWatermarkState, 1),
                                        VALUE_DEFAULT(CDataTypeWatermark, m_iAngle, 45),
                                        VALUE_DEFAULT(CDataTypeWatermark, m_iFontSize, 64),
                                        VALUE_DEFAULT(CDataTypeWatermark, m_eColor, 1)});
    ExpectDefaults<CDataTypeProxyOutputDevice>({});
    ExpectDefaults<CDataTypeProxyPrintSheetOrientation>({});
    EXPECT_EQ(CDataTypePrintSide().m_uThirdWord, 1u);

    const CDataTypeOutputDevice device;
    EXPECT_EQ(device.m_szOutputLocation.Get(), "Automatic");
    EXPECT_EQ(device.m_strOutputBin.Get(), u"AutoSelect");
    EXPECT_TRUE(device.m_strReserved.IsEmpty());

    const CDataTypeWatermark watermark;
    EXPECT_FALSE(watermark.IsPrinted());
    CDataTypeWatermark enabled;
    enabled.m_eWatermarkState = 0;
    EXPECT_TRUE(enabled.IsPrinted());
}

TEST(LayoutTypesTest, TextsAreCutAtTheirArrays) {
    ExpectTextCut(&CDataTypeOutputDevice::m_strReserved, "m_strReserved 257");
    ExpectTextCut(&CDataTypeOutputDevice::m_szOutputLocation, "m_szOutputLocation 261");
    ExpectTextCut(&CDataTypeOutputDevice::m_strOutputBin, "m_strOutputBin 261");
    ExpectTextCut(&CDataTypeScale::m_strReserved, "m_strReserved 33");
}

TEST(LayoutTypesTest, OutputLocationIsNeverCutInsideACharacter) {
    // 259 ASCII bytes, then a two-byte character across the 260-byte limit.
    std::string location(259, 'a');
    location += "\xC3\xA9";
    CDataTypeOutputDevice source;
    for (std::size_t i = 0; i < 261; ++i) source.m_szOutputLocation.SetAt(i, i < location.size() ? location[i] : 'b');
    CDataTypeOutputDevice target;
    target = source;
    EXPECT_EQ(target.m_szOutputLocation.Get(), std::string(259, 'a'));

    source.m_szOutputLocation.Set(std::string(258, 'a') + "\xC3\xA9");  // fits exactly
    target = source;
    EXPECT_EQ(target.m_szOutputLocation.Get(), std::string(258, 'a') + "\xC3\xA9");
}

TEST(LayoutTypesTest, PageRangeAndWatermarkTextsKeepTheirLastUnit) {
    CDataTypeImageShift source;
    source.m_aPageRanges[3].m_strPages.Set(std::u16string(120, u'7'));
    for (std::size_t i = 0; i < 101; ++i) source.m_aPageRanges[3].m_strPages.SetAt(i, u'7');
    source.m_aPageRanges[3].m_dBackVertical = -2.5;
    source.m_adReservedShifts[2] = 1.25;
    source.m_dFrontVertical = 3.5;

    CDataTypeImageShift target;
    target.m_aPageRanges[3].m_strPages.SetAt(100, u'Z');  // a stored record may carry it
    target = source;
    EXPECT_EQ(target.m_aPageRanges[3].m_strPages.Get().substr(0, 100), std::u16string(100, u'7'));
    EXPECT_EQ(target.m_aPageRanges[3].m_strPages.At(100), u'Z');
    EXPECT_EQ(target.m_aPageRanges[3].m_dBackVertical, -2.5);
    EXPECT_EQ(target.m_adReservedShifts[2], 1.25);
    EXPECT_EQ(target.m_dFrontVertical, 3.5);

    const CDataTypeImageShift copy(source);  // a constructed target: unit 100 is 0
    EXPECT_EQ(copy.m_aPageRanges[3].m_strPages.Get(), std::u16string(100, u'7'));

    source.m_aPageRanges[0].m_strPages.Set(u"1 - 3");
    target.m_aPageRanges[0].m_strPages.Set(u"10 - 30000");
    target = source;
    EXPECT_EQ(target.m_aPageRanges[0].m_strPages.Get(), u"1 - 3");
    for (std::size_t i = 5; i < 100; ++i) ASSERT_EQ(target.m_aPageRanges[0].m_strPages.At(i), 0) << i;

    CDataTypeWatermark mark;
    for (std::size_t i = 0; i < 129; ++i) mark.m_strText.SetAt(i, u'w');
    CDataTypeWatermark markTarget;
    markTarget = mark;
    EXPECT_EQ(markTarget.m_strText.Get(), std::u16string(128, u'w'));
    EXPECT_EQ(markTarget.m_strText.At(128), 0);
}

}  // namespace
