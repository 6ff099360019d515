// The watermark keys over item 68.
#include "KeyGroupTestSupport.h"
#include "KeyNames.h"

namespace {

using W = CDataTypeWatermark;

class WatermarkKeysTest : public KeyGroupTest {};

TEST_F(WatermarkKeysTest, WordsNumbersAndTextGoToTheirFields) {
    RunRows<W>({
        {vmkey::kWatermarkEnabled, u"Enabled", [](const W& v) { return v.m_eWatermarkState; }, 0, u"Enabled"},
        {vmkey::kWatermarkEnabled, u"Disabled", [](const W& v) { return v.m_eWatermarkState; }, 1, u"Disabled"},
        {vmkey::kWatermarkAngle, u"-30", [](const W& v) { return v.m_iAngle; }, -30, u"-30"},
        {vmkey::kWatermarkAngle, u"12abc", [](const W& v) { return v.m_iAngle; }, 12, u"12"},
        {vmkey::kWatermarkAngle, u"abc", [](const W& v) { return v.m_iAngle; }, 0, u"0"},
        {vmkey::kWatermarkFontSize, u"72", [](const W& v) { return v.m_iFontSize; }, 72, u"72"},
        {vmkey::kWatermarkType, u"Multiple", [](const W& v) { return v.m_eType; }, 1, u"Multiple"},
        {vmkey::kWatermarkType, u"Single", [](const W& v) { return v.m_eType; }, 0, u"Single"},
        {vmkey::kWatermarkColor, u"Very light gray", [](const W& v) { return v.m_eColor; }, 0, u"Very light gray"},
        {vmkey::kWatermarkColor, u"Gray", [](const W& v) { return v.m_eColor; }, 2, u"Gray"},
        {vmkey::kWatermarkColor, u"Black", [](const W& v) { return v.m_eColor; }, 3, u"Black"},
        {vmkey::kWatermarkFirstPageOnly, u"Yes", [](const W& v) { return v.m_eFirstPageOnly; }, 1, u"Yes"},
        {vmkey::kWatermarkFirstPageOnly, u"No", [](const W& v) { return v.m_eFirstPageOnly; }, 0, u"No"},
        {vmkey::kWatermarkPosition, u"Print on foreground", [](const W& v) { return v.m_ePosition; }, 1,
         u"Print on foreground"},
        {vmkey::kWatermarkPosition, u"Print on background", [](const W& v) { return v.m_ePosition; }, 0,
         u"Print on background"},
    });
}

TEST_F(WatermarkKeysTest, DefaultsReadAsTheirWords) {
    EXPECT_EQ(Get(vmkey::kWatermarkEnabled), u"Disabled");
    EXPECT_EQ(Get(vmkey::kWatermarkColor), u"Light gray");
    EXPECT_EQ(Get(vmkey::kWatermarkAngle), u"45");
    EXPECT_EQ(Get(vmkey::kWatermarkFontSize), u"64");
    EXPECT_EQ(Get(vmkey::kWatermarkType), u"Single");
    EXPECT_EQ(Get(vmkey::kWatermarkTextString), u"");
}

TEST_F(WatermarkKeysTest, WordsOutsideTheVocabularyKeepTheField) {
    ASSERT_TRUE(Set(vmkey::kWatermarkColor, u"Black"));
    for (const char* key : {vmkey::kWatermarkEnabled, vmkey::kWatermarkType, vmkey::kWatermarkColor,
                            vmkey::kWatermarkFirstPageOnly, vmkey::kWatermarkPosition}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Set(key, u"grey"));
    }
    const W value = Read<W>();
    EXPECT_EQ(+value.m_eColor, 3u);
    EXPECT_EQ(+value.m_eWatermarkState, 1u);
    EXPECT_EQ(+value.m_eType, 0u);
}

TEST_F(WatermarkKeysTest, TextIsCutAt128Characters) {
    const std::u16string longText(200, u'w');
    ASSERT_TRUE(Set(vmkey::kWatermarkTextString, longText));
    EXPECT_EQ(Get(vmkey::kWatermarkTextString), longText.substr(0, 128));
}

TEST_F(WatermarkKeysTest, AStoredCodeWithoutWordGivesNoText) {
    W value = Read<W>();
    value.m_eColor = 7;
    value.m_ePosition = 5;
    Put(value);
    EXPECT_FALSE(Readable(vmkey::kWatermarkColor));
    EXPECT_FALSE(Readable(vmkey::kWatermarkPosition));
}

}  // namespace
