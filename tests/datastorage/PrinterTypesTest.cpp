#include "PrinterTypes.h"

#include <gtest/gtest.h>

#include "ValueRuleChecks.h"

namespace {

using namespace valuechecks;

TEST(PrinterTypesTest, FieldRulesOfThePrinterValues) {
    ExpectFieldRules<CDataTypePrinterModel>({{VALUE_FIELD(CDataTypePrinterModel, m_ePrinterModel), 9, 9}});
    ExpectFieldRules<CDataTypeAutoDetectedConfiguration>(
        {{VALUE_FIELD(CDataTypeAutoDetectedConfiguration, m_eAutoDetect), 0, 0},
         {VALUE_FIELD(CDataTypeAutoDetectedConfiguration, m_eAutoDetect), 2, 1}});
    ExpectFieldRules<CDataTypeSystemCapabilities>({
        {VALUE_FIELD(CDataTypeSystemCapabilities, m_bTabDuplexAllowed), 1, 1},
        {VALUE_FIELD(CDataTypeSystemCapabilities, m_bTabDuplexAllowed), 2, 0},
        {VALUE_FIELD(CDataTypeSystemCapabilities, m_bTabStapleAllowed), 3, 0},
        {VALUE_FIELD(CDataTypeSystemCapabilities, m_bModelFlag), 9, 9},
    });
    ExpectFieldRules<CDataTypeEnableSNMP>({
        {VALUE_FIELD(CDataTypeEnableSNMP, m_eSNMPEnabled), 0, 0},
        {VALUE_FIELD(CDataTypeEnableSNMP, m_eSNMPEnabled), 2, 1},
        {VALUE_FIELD(CDataTypeEnableSNMP, m_eBidiConnectionStatus), 2, 2},
        {VALUE_FIELD(CDataTypeEnableSNMP, m_eBidiConnectionStatus), 3, 0},
        {VALUE_FIELD(CDataTypeEnableSNMP, m_eHostNameDeterminedBy), 0, 0},
        {VALUE_FIELD(CDataTypeEnableSNMP, m_eHostNameDeterminedBy), 4, 1},
    });
    ExpectFieldRules<CDataTypePath>({
        {VALUE_FIELD(CDataTypePath, m_ePathEnabled), 1, 1},
        {VALUE_FIELD(CDataTypePath, m_ePathEnabled), 2, 0},
        {VALUE_FIELD(CDataTypePath, m_eTemplatePathPresent), 1, 1},
        {VALUE_FIELD(CDataTypePath, m_eTemplatePathPresent), 5, 0},
    });
    ExpectFieldRules<CDataTypeTonerState>({{VALUE_FIELD(CDataTypeTonerState, m_iTonerState), 4, 4}});
    ExpectDefaults<CDataTypeEnableSNMP>({VALUE_DEFAULT(CDataTypeEnableSNMP, m_eSNMPEnabled, 1),
                                         VALUE_DEFAULT(CDataTypeEnableSNMP, m_eBidiConnectionStatus, 0),
                                         VALUE_DEFAULT(CDataTypeEnableSNMP, m_eHostNameDeterminedBy, 1)});
    EXPECT_EQ(CDataTypeEnableSNMP().m_strCommunity.Get(), u"vorlet");
    ExpectDefaults<CDataTypeAutoDetectedConfiguration>(
        {VALUE_DEFAULT(CDataTypeAutoDetectedConfiguration, m_eAutoDetect, 1)});
    ExpectDefaults<CDataTypePrinterModel>({VALUE_DEFAULT(CDataTypePrinterModel, m_ePrinterModel, 0),
                                           VALUE_DEFAULT(CDataTypePrinterModel, m_bModelKnown, 1)});
}

TEST(PrinterTypesTest, ModelKnownFlagFollowsTheSourceModel) {
    struct Case {
        uint32_t model, targetFlag, storedFlag;
    };
    const Case cases[] = {{0, 1, 0}, {3, 0, 1}, {6, 0, 1}, {7, 0, 0}, {9, 1, 1}, {9, 0, 0}};
    for (const Case& c : cases) {
        CDataTypePrinterModel source;
        source.m_ePrinterModel = c.model;
        source.m_bModelKnown = 5;  // never read from the source
        CDataTypePrinterModel target;
        target.m_bModelKnown = c.targetFlag;
        target = source;
        EXPECT_EQ(target.m_ePrinterModel, c.model);
        EXPECT_EQ(target.m_bModelKnown, c.storedFlag) << c.model << " onto flag " << c.targetFlag;
    }
}

TEST(PrinterTypesTest, TextsAreCutAtTheirArrays) {
    using C = CDataTypeCurrentPrinterConfiguration;
    ExpectTextCut(&C::m_szFinisherConfiguration, "finisher 261");
    ExpectTextCut(&C::m_szEngineConfiguration, "engine 261");
    ExpectTextCut(&C::m_szPaperConfiguration, "paper 261");
    ExpectTextCut(&C::m_szReserved, "reserved 261");
    ExpectTextCut(&C::m_szInterfaceConfiguration, "interface 261");
    ExpectTextCut(&CDataTypeAutoDetectedConfiguration::m_szAutoDetectedConfiguration, "auto-detected 261");
    ExpectTextCut(&CDataTypePrinterConfigurationDescription::m_strConfigurationDescription, "description 261");
    ExpectTextCut(&CDataTypeBidiPrinterInformation::m_strPrinterLocation, "location 101");
    ExpectTextCut(&CDataTypeEnableSNMP::m_strHostName, "host name 41");
    ExpectTextCut(&CDataTypeEnableSNMP::m_strCommunity, "community 21");
    ExpectTextCut(&CDataTypePath::m_strPath, "path 261");
    ExpectTextCut(&CDataTypePath::m_strTemplatePath, "template path 261");
}

TEST(PrinterTypesTest, ConfigurationTextsAreCutAtWholeCharactersAndTheReservedByteStays) {
    CDataTypeCurrentPrinterConfiguration source;
    // 258 bytes, then a three-byte character that would end at byte 261.
    const std::string longList = std::string(258, 'M') + "\xE2\x82\xAC";
    utf8text::Set(source.m_szFinisherConfiguration, longList);
    EXPECT_EQ(source.m_szFinisherConfiguration.Get(), std::string(258, 'M'));
    utf8text::Set(source.m_szEngineConfiguration, std::string(257, 'E') + "\xE2\x82\xAC");  // fits: 260 bytes
    EXPECT_EQ(source.m_szEngineConfiguration.Get().size(), 260u);
    source.m_bReserved = 4;

    CDataTypeCurrentPrinterConfiguration target;
    target.m_bReserved = 9;
    target = source;
    EXPECT_EQ(target.m_szFinisherConfiguration.Get(), std::string(258, 'M'));
    EXPECT_EQ(target.m_szEngineConfiguration.Get(), std::string(257, 'E') + "\xE2\x82\xAC");
    EXPECT_EQ(target.m_bReserved, 9);
    const CDataTypeCurrentPrinterConfiguration copy(source);
    EXPECT_EQ(copy.m_bReserved, 0);  // a fresh value's byte, not the source's

    // An unterminated record whose byte 260 starts a character.
    CDataTypeCurrentPrinterConfiguration raw;
    for (std::size_t i = 0; i < 261; ++i) raw.m_szPaperConfiguration.SetAt(i, 'p');
    raw.m_szPaperConfiguration.SetAt(259, '\xC3');
    raw.m_szPaperConfiguration.SetAt(260, '\xA9');
    target = raw;
    EXPECT_EQ(target.m_szPaperConfiguration.Get(), std::string(259, 'p'));

    EXPECT_EQ(utf8text::CutLength("ab", 2, 5), 2u);
    EXPECT_EQ(utf8text::CutLength("a\xC3\xA9", 3, 2), 1u);
    EXPECT_EQ(utf8text::CutLength("a\xC3\xA9z", 4, 3), 3u);
    EXPECT_EQ(utf8text::CutLength("\xF0\x9F\x98\x80", 4, 3), 0u);
    EXPECT_EQ(utf8text::CutLength("ab\x80\x80", 4, 3), 3u);  // stray continuation bytes are not characters
}

TEST(PrinterTypesTest, PrinterConfigurationProxyCopiesNothing) {
    CDataTypeProxyPrinterConfiguration source;
    source.m_abPayload[0] = 1;
    source.m_abPayload[527] = 2;
    HeaderOf(source).SetValid(true);
    CDataTypeProxyPrinterConfiguration target;
    target = source;
    EXPECT_EQ(target.m_abPayload[0], 0);
    EXPECT_EQ(target.m_abPayload[527], 0);
    ExpectHeader(target, 0);
    EXPECT_TRUE(RecordBytesEqual(CDataTypeProxyPrinterConfiguration(), CDataTypeProxyPrinterConfiguration()));
}

TEST(PrinterTypesTest, DriverContextRulesAndComparison) {
    const CDataTypeDriverContext fresh;
    EXPECT_EQ(fresh.m_eExecutionContext, 2u);
    EXPECT_EQ(fresh.m_strUILanguage, u"US");

    CDataTypeDriverContext source;
    source.m_bWow64 = 2;
    source.m_eDriverKind = 4;
    source.m_eExecutionContext = 5;
    source.m_strProductName = u"Driver";
    source.m_strDriverVersion = u"1.2";
    source.m_strComputerName = u"HOST";
    source.m_strPrinterName = u"Printer";
    source.m_strUILanguage = u"DE";
    CDataTypeDriverContext target;
    target = source;
    EXPECT_EQ(target.m_bWow64, 0u);
    EXPECT_EQ(target.m_eDriverKind, 0u);
    EXPECT_EQ(target.m_eExecutionContext, 2u);
    EXPECT_EQ(target.m_strProductName, u"Driver");
    EXPECT_EQ(target.m_strUILanguage, u"DE");

    source.m_bWow64 = 1;
    source.m_eDriverKind = 3;
    source.m_eExecutionContext = 1;
    target = source;
    EXPECT_EQ(target, source);
    target.m_strPrinterName.push_back(u'2');
    EXPECT_NE(target, source);
    CDataTypeDriverContext copy(source);
    EXPECT_EQ(copy, source);
    copy.SetValid(true);
    EXPECT_NE(copy, source);
}

TEST(PrinterTypesTest, StatusListsAreReplacedWholeAndComparedByContent) {
    CDataTypeTonerStatus target;
    target.m_vecRecords = {{0, 0, 90}, {1, 1, 10}, {2, 2, 0}, {3, 0, 70}};
    CDataTypeTonerStatus source;
    source.m_vecRecords = {{3, 1, 15}, {0, 2, 0}};
    target = source;
    ASSERT_EQ(target.m_vecRecords.size(), 2u);
    EXPECT_EQ(target.m_vecRecords[0].m_iTonerLevel, 15u);
    EXPECT_EQ(target, source);
    target.m_vecRecords[1].m_eTonerState = 1;
    EXPECT_NE(target, source);

    CDataTypeStapleStatus staples;
    staples.m_vecRecords = {{1, 2, 0}};
    CDataTypeStapleStatus staplesCopy(staples);
    EXPECT_EQ(staplesCopy, staples);
    staplesCopy.m_vecRecords[0].m_iReserved = 1;
    EXPECT_NE(staplesCopy, staples);

    CDataTypeDeviceStatus device;
    device.m_vecRecords = {{7, 3}};
    CDataTypeDeviceStatus empty;
    device = empty;
    EXPECT_TRUE(device.m_vecRecords.empty());
    EXPECT_EQ(device, empty);
    ExpectHeader(device, 0);
}

}  // namespace
