// The PostScript option, dialog request and template keys.
#include "KeyGroupTestSupport.h"
#include "KeyNames.h"

namespace {

using A = CDataTypeAdvanced;

class OptionKeysTest : public KeyGroupTest {};

TEST_F(OptionKeysTest, PostScriptOptionWords) {
    RunRows<A>({
        {vmkey::kTTOption, u"DownloadAsSoftFont", [](const A& v) { return v.m_eTTOption; }, 2, u"DownloadAsSoftFont"},
        {vmkey::kTTOption, u"Bitmap", [](const A& v) { return v.m_eTTOption; }, 2, u"DownloadAsSoftFont"},
        {vmkey::kTTOption, u"SubstituteWithDeviceFont", [](const A& v) { return v.m_eTTOption; }, 1,
         u"SubstituteWithDeviceFont"},
        {vmkey::kPSOutputOption, u"ArchiveFormat", [](const A& v) { return v.m_ePSOutputOption; }, 3, u"ArchiveFormat"},
        {vmkey::kPSOutputOption, u"EncapsulatedPostScript", [](const A& v) { return v.m_ePSOutputOption; }, 2,
         u"EncapsulatedPostScript"},
        {vmkey::kTTFontDownloadOption, u"NativeTrueType", [](const A& v) { return v.m_eTTFontDownloadOption; }, 3,
         u"NativeTrueType"},
        {vmkey::kTTFontDownloadOption, u"Outline", [](const A& v) { return v.m_eTTFontDownloadOption; }, 1,
         u"Outline"},
        {vmkey::kPrintOptimizations, u"Disabled", [](const A& v) { return v.m_ePrintOptimizations; }, 1, u"Disabled"},
        {vmkey::kPrintOptimizations, u"Enabled", [](const A& v) { return v.m_ePrintOptimizations; }, 0, u"Enabled"},
        {vmkey::kPostScriptLanguageLevel, u"2", [](const A& v) { return v.m_iPostScriptLanguageLevel; }, 2, u"2"},
        {vmkey::kPostScriptLanguageLevel, u"4", [](const A& v) { return v.m_iPostScriptLanguageLevel; }, 2, u"2"},
        {vmkey::kPostScriptLanguageLevel, u"0", [](const A& v) { return v.m_iPostScriptLanguageLevel; }, 2, u"2"},
    });
}

TEST_F(OptionKeysTest, UnknownStoredValuesReadAsTheFirstWord) {
    A value = Read<A>();
    value.m_eTTOption = 0;
    value.m_ePSOutputOption = 7;
    value.m_eTTFontDownloadOption = 7;
    value.m_ePrintOptimizations = 7;
    Put(value);
    EXPECT_EQ(Get(vmkey::kTTOption), u"SubstituteWithDeviceFont");
    EXPECT_EQ(Get(vmkey::kPSOutputOption), u"OptimizeForSpeed");
    EXPECT_EQ(Get(vmkey::kTTFontDownloadOption), u"Automatic");
    EXPECT_EQ(Get(vmkey::kPrintOptimizations), u"Enabled");
}

TEST_F(OptionKeysTest, DialogRequestsReadActiveForAnyNonZeroByte) {
    using G = CDataTypeGlobalActions;
    struct Case {
        const char* key;
        uint8_t (*byte)(const G&);
    };
    const Case cases[] = {
        {vmkey::kGlobalAccountingDialog, [](const G& v) { return uint8_t(v.m_bAccountingDialog); }},
        {vmkey::kGlobalReplaceMediaDialog, [](const G& v) { return uint8_t(v.m_bReplaceMediaDialog); }},
        {vmkey::kGlobalConstraintDialog, [](const G& v) { return uint8_t(v.m_bConstraintDialog); }},
        {vmkey::kGlobalUnicodeConstraintDialog, [](const G& v) { return uint8_t(v.m_bUnicodeConstraintDialog); }},
        {vmkey::kGlobalTemplatePathWarningDialog, [](const G& v) { return uint8_t(v.m_bTemplatePathWarningDialog); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Get(c.key), u"Inactive");
        ASSERT_TRUE(Set(c.key, u"Active"));
        EXPECT_EQ(c.byte(Read<G>()), 1);
        EXPECT_TRUE(Set(c.key, u"inactive"));
        EXPECT_EQ(Get(c.key), u"Active");
        ASSERT_TRUE(Set(c.key, u"Inactive"));
        EXPECT_EQ(c.byte(Read<G>()), 0);
    }
    G actions = Read<G>();
    actions.m_bConstraintDialog = 5;
    Put(actions);
    EXPECT_EQ(Get(vmkey::kGlobalConstraintDialog), u"Active");
    EXPECT_EQ(Get(vmkey::kGlobalAccountingDialog), u"Inactive");
}

TEST_F(OptionKeysTest, TemplateKeysAreReadOnly) {
    EXPECT_TRUE(Readable(vmkey::kCurrentTemplateName));
    CDataTypeTemplateCollection templates = Read<CDataTypeTemplateCollection>();
    templates.m_CurrentTemplate.m_strName = u"Brochure";
    templates.m_CurrentTemplate.m_bReadOnly = 1;
    templates.m_CurrentTemplate.m_bCustom = 0;
    Put(templates);
    EXPECT_EQ(Get(vmkey::kCurrentTemplateName), u"Brochure");
    EXPECT_EQ(Get(vmkey::kCurrentTemplateReadOnly), u"Yes");
    EXPECT_EQ(Get(vmkey::kCurrentTemplateCustom), u"No");
    for (const char* key : {vmkey::kCurrentTemplateName, vmkey::kCurrentTemplateReadOnly, vmkey::kCurrentTemplateCustom})
        EXPECT_FALSE(Set(key, u"Yes")) << key;
}

}  // namespace
