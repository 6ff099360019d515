#include "ColourTypes.h"

#include <gtest/gtest.h>

#include "ValueRuleChecks.h"

namespace {

using namespace valuechecks;

TEST(ColourTypesTest, FieldRulesOfTheColourValues) {
    ExpectFieldRules<CDataTypeColor>({{VALUE_FIELD(CDataTypeColor, m_eColorConversion), 0, 0},
                                      {VALUE_FIELD(CDataTypeColor, m_eColorConversion), 6, 6}});
    ExpectFieldRules<CDataTypeColorTicket>({{VALUE_FIELD(CDataTypeColorTicket, m_eColorTicket), 9, 9}});
    ExpectFieldRules<CDataTypeImageSmoothing>({{VALUE_FIELD(CDataTypeImageSmoothing, m_eImageSmoothing), 2, 2},
                                               {VALUE_FIELD(CDataTypeImageSmoothing, m_eImageSmoothing), 3, 0}});
    ExpectFieldRules<CDataTypeMirrored>({{VALUE_FIELD(CDataTypeMirrored, m_eMirrored), 0, 0},
                                         {VALUE_FIELD(CDataTypeMirrored, m_eMirrored), 7, 1}});
    ExpectFieldRules<CDataTypeNegative>({{VALUE_FIELD(CDataTypeNegative, m_eNegative), 0, 0},
                                         {VALUE_FIELD(CDataTypeNegative, m_eNegative), 2, 1}});
    ExpectFieldRules<CDataTypeSlimText>({{VALUE_FIELD(CDataTypeSlimText, m_eSlimText), 1, 1},
                                         {VALUE_FIELD(CDataTypeSlimText, m_eSlimText), 2, 0}});
    ExpectFieldRules<CDataTypeFattening>({{VALUE_FIELD(CDataTypeFattening, m_eFattening), 2, 2},
                                          {VALUE_FIELD(CDataTypeFattening, m_eFattening), 3, 0}});
    ExpectFieldRules<CDataTypeMinLineWidthAdjustment>(
        {{VALUE_FIELD(CDataTypeMinLineWidthAdjustment, m_eMinLineWidth), 4, 4},
         {VALUE_FIELD(CDataTypeMinLineWidthAdjustment, m_eMinLineWidth), 5, 0}});
    ExpectFieldRules<CDataTypeColourManagement>({{VALUE_FIELD(CDataTypeColourManagement, m_eColourManagement), 2, 2},
                                                 {VALUE_FIELD(CDataTypeColourManagement, m_eColourManagement), 3, 0}});
    ExpectFieldRules<CDataTypeEnableColourPreSets>(
        {{VALUE_FIELD(CDataTypeEnableColourPreSets, m_bEnableColourPreSets), 0, 0},
         {VALUE_FIELD(CDataTypeEnableColourPreSets, m_bEnableColourPreSets), 200, 1}});
    ExpectFieldRules<CDataTypeEnableBrightnessContrast>(
        {{VALUE_FIELD(CDataTypeEnableBrightnessContrast, m_bEnableBrightnessContrast), 2, 1}});
    ExpectFieldRules<CDataTypeBrightness>({
        {VALUE_FIELD(CDataTypeBrightness, m_iLevel), 100, 100},
        {VALUE_FIELD(CDataTypeBrightness, m_iLevel), -100, -100},
        {VALUE_FIELD(CDataTypeBrightness, m_iLevel), 101, 0},
        {VALUE_FIELD(CDataTypeBrightness, m_iLevel), -101, 0},
        {VALUE_FIELD(CDataTypeBrightness, m_bUsePrinterDefault), 7, 7},
    });
    ExpectFieldRules<CDataTypeContrast>({{VALUE_FIELD(CDataTypeContrast, m_iLevel), -50, -50},
                                         {VALUE_FIELD(CDataTypeContrast, m_iLevel), 1000, 0}});
    ExpectFieldRules<CDataTypeICCWorkflow>({{VALUE_FIELD(CDataTypeICCWorkflow, m_eRgbRenderingIntent), 9, 9},
                                            {VALUE_FIELD(CDataTypeICCWorkflow, m_bRgbOverrule), 2, 2},
                                            {VALUE_FIELD(CDataTypeICCWorkflow, m_eCmykRenderingIntent), 3, 3},
                                            {VALUE_FIELD(CDataTypeICCWorkflow, m_bCmykOverrule), 1, 1}});
    ExpectFieldRules<CDataTypeSpotColour>({{VALUE_FIELD(CDataTypeSpotColour, m_eSpotColourMatching), 1, 1},
                                           {VALUE_FIELD(CDataTypeSpotColour, m_eSpotColourMatching), 2, 0}});
    ExpectFieldRules<CDataTypeCIBars>({
        {VALUE_FIELD(CDataTypeCIBars, m_eColorBarPosition), 3, 3},
        {VALUE_FIELD(CDataTypeCIBars, m_eColorBarPosition), 4, 2},
        {VALUE_FIELD(CDataTypeCIBars, m_eColorBarAlignment), 2, 2},
        {VALUE_FIELD(CDataTypeCIBars, m_eColorBarAlignment), 3, 1},
        {VALUE_FIELD(CDataTypeCIBars, m_eInfoBarPosition), 0, 0},
        {VALUE_FIELD(CDataTypeCIBars, m_eInfoBarPosition), 4, 3},
        {VALUE_FIELD(CDataTypeCIBars, m_eInfoBarAlignment), 3, 1},
    });
    ExpectFieldRules<CDataTypeAdvanced>({
        {VALUE_FIELD(CDataTypeAdvanced, m_eTTOption), 0, 0},
        {VALUE_FIELD(CDataTypeAdvanced, m_ePSOutputOption), 8, 8},
        {VALUE_FIELD(CDataTypeAdvanced, m_eTTFontDownloadOption), 3, 3},
        {VALUE_FIELD(CDataTypeAdvanced, m_iPostScriptLanguageLevel), 2, 2},
        {VALUE_FIELD(CDataTypeAdvanced, m_ePrintOptimizations), 1, 1},
    });
}

TEST(ColourTypesTest, Defaults) {
    ExpectDefaults<CDataTypeColor>({VALUE_DEFAULT(CDataTypeColor, m_eColorConversion, 1)});
    ExpectDefaults<CDataTypeColorTicket>({VALUE_DEFAULT(CDataTypeColorTicket, m_eColorTicket, 2)});
    ExpectDefaults<CDataTypeMirrored>({VALUE_DEFAULT(CDataTypeMirrored, m_eMirrored, 1)});
    ExpectDefaults<CDataTypeNegative>({VALUE_DEFAULT(CDataTypeNegative, m_eNegative, 1)});
    ExpectDefaults<CDataTypeSlimText>({VALUE_DEFAULT(CDataTypeSlimText, m_eSlimText, 0)});
    ExpectDefaults<CDataTypeBrightness>({VALUE_DEFAULT(CDataTypeBrightness, m_iLevel, 0),
                                         VALUE_DEFAULT(CDataTypeBrightness, m_bUsePrinterDefault, 1)});
    ExpectDefaults<CDataTypeHalftone>({VALUE_DEFAULT(CDataTypeHalftone, m_eScreen, 1),
                                       VALUE_DEFAULT(CDataTypeHalftone, m_eScreenSet, 1)});
    ExpectDefaults<CDataTypeCIBars>({VALUE_DEFAULT(CDataTypeCIBars, m_eColorBarPosition, 2),
                                     VALUE_DEFAULT(CDataTypeCIBars, m_eColorBarAlignment, 1),
                                     VALUE_DEFAULT(CDataTypeCIBars, m_eInfoBarPosition, 3),
                                     VALUE_DEFAULT(CDataTypeCIBars, m_eInfoBarAlignment, 1)});
    ExpectDefaults<CDataTypeAdvanced>({VALUE_DEFAULT(CDataTypeAdvanced, m_eTTOption, 1),
                                       VALUE_DEFAULT(CDataTypeAdvanced, m_iPostScriptLanguageLevel, 3)});
    EXPECT_EQ(CDataTypeColourMode().m_strColourMode.Get(), u"DEFAULT_COLOURMODE");
    EXPECT_EQ(CDataTypeICCWorkflow().m_strRgbSourceProfile.Get(), u"sRGB");
    EXPECT_EQ(CDataTypeICCWorkflow().m_strCmykSourceProfile.Get(), u"FOGRA39_Coated");
    EXPECT_EQ(CDataTypeSpotColour().m_strColorMappingGroupName.Get(), u"None");
    EXPECT_EQ(CDataTypeCIBars().m_strColorBar.Get(), u"None");
    EXPECT_EQ(CDataTypeCIBars().m_strInfoBar.Get(), u"None");
    // Two default values are equal byte for byte: no undefined bytes.
    EXPECT_TRUE(RecordBytesEqual(CDataTypeHalftone(), CDataTypeHalftone()));
}

TEST(ColourTypesTest, TextsAreCutAtTheirArrays) {
    ExpectTextCut(&CDataTypeColourMode::m_strColourMode, "colour mode 41");
    ExpectTextCut(&CDataTypeICCWorkflow::m_strRgbSourceProfile, "RGB profile 41");
    ExpectTextCut(&CDataTypeICCWorkflow::m_strCmykSourceProfile, "CMYK profile 41");
    ExpectTextCut(&CDataTypeSpotColour::m_strColorMappingGroupName, "mapping group 101");
    ExpectTextCut(&CDataTypeCIBars::m_strColorBar, "colour bar 101");
    ExpectTextCut(&CDataTypeCIBars::m_strInfoBar, "info bar 101");
}

TEST(ColourTypesTest, HalftoneRuleFollowsTheSourceScreenSet) {
    struct Case {
        const char* name;
        uint32_t screen, text, graphics, set;            // source
        uint32_t outScreen, outText, outGraphics, outSet;  // target after assignment
    };
    // The target starts as {screen 11, text 8, graphics 7, set 4}.
    const Case cases[] = {
        {"set 0 in range", 2, 1, 1, 0, 2, 8, 7, 0},
        {"set 1 out of range", 3, 1, 1, 1, 1, 8, 7, 1},
        {"set 2 in range", 4, 0, 0, 2, 4, 8, 7, 2},
        {"set 2 out of range", 5, 0, 0, 2, 2, 8, 7, 2},
        {"set 3 below range", 2, 0, 0, 3, 3, 8, 7, 3},
        {"set 3 in range", 5, 0, 0, 3, 5, 8, 7, 3},
        {"set 4 out of range", 8, 0, 0, 4, 12, 8, 7, 4},
        {"set 4 in range", 14, 0, 0, 4, 14, 8, 7, 4},
        {"set 5 both valid", 3, 6, 8, 5, 11, 6, 8, 5},
        {"set 5 text only", 3, 7, 2, 5, 11, 7, 7, 5},
        {"set 5 graphics only", 3, 9, 6, 5, 11, 8, 6, 5},
        {"set 5 neither", 3, 1, 2, 5, 11, 6, 6, 5},
        {"unknown set", 4, 7, 7, 9, 1, 8, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDataTypeHalftone source;
        source.m_eScreen = c.screen;
        source.m_eTextScreen = c.text;
        source.m_eGraphicsScreen = c.graphics;
        source.m_eScreenSet = c.set;
        HeaderOf(source).SetValid(true);
        CDataTypeHalftone target;
        target.m_eScreen = 11;
        target.m_eTextScreen = 8;
        target.m_eGraphicsScreen = 7;
        target.m_eScreenSet = 4;
        target = source;
        EXPECT_EQ(target.m_eScreen, c.outScreen);
        EXPECT_EQ(target.m_eTextScreen, c.outText);
        EXPECT_EQ(target.m_eGraphicsScreen, c.outGraphics);
        EXPECT_EQ(target.m_eScreenSet, c.outSet);
        ExpectHeader(target, 0);
    }
}

}  // namespace
