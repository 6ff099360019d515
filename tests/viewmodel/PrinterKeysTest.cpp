// The printer connection, configuration and status keys.
#include <json/json.h>

#include "KeyGroupTestSupport.h"
#include "KeyNames.h"
#include "LogCapture.h"
#include "PrinterDriverSpecs.h"

namespace {

class PrinterKeysTest : public KeyGroupTest {
protected:
    void SetConfiguration(const std::string& engine, const std::string& finishers) {
        CDataTypeCurrentPrinterConfiguration configuration = Read<CDataTypeCurrentPrinterConfiguration>();
        configuration.m_szEngineConfiguration.Set(engine);
        configuration.m_szFinisherConfiguration.Set(finishers);
        Put(configuration);
    }
    static std::string Finishers() {
        return Read<CDataTypeCurrentPrinterConfiguration>().m_szFinisherConfiguration.Get();
    }

    // One module of each kind: a folder (present or not), a stacker with two
    // units, a booklet maker with two named choices.
    void AddModules() {
        DeviceRecord folder;
        folder.m_iKind = 0;
        folder.m_strName = "FolderQ8";
        DeviceRecord stacker;
        stacker.m_iKind = 1;
        stacker.m_strName = "StackerP3";
        for (const char* unit : {"StackerP3_1", "StackerP3_2"}) {
            DeviceRecord variant;
            variant.m_strName = unit;
            stacker.m_vecCountVariants.push_back(variant);
        }
        DeviceRecord booklet;
        booklet.m_iKind = 2;
        booklet.m_strName = "BookletK4";
        for (const char* choice : {"Trimmer", "Trimmer$Press"}) {
            DeviceRecord named;
            named.m_strName = choice;
            booklet.m_vecChoices.push_back(named);
        }
        printer.system.configurationModules = {folder, stacker, booklet};
        printer.system.configurationId = 17;
    }

    FakePrinterDescription printer;
};

TEST_F(PrinterKeysTest, DriverContextTexts) {
    ASSERT_TRUE(Set(vmkey::kUILanguage, u"de"));
    EXPECT_EQ(Read<CDataTypeDriverContext>().m_strUILanguage, u"de");
    EXPECT_EQ(Get(vmkey::kUILanguage), u"de");
    ASSERT_TRUE(Set(vmkey::kProductName, u"Xyl 310"));
    EXPECT_EQ(Get(vmkey::kProductName), u"Xyl 310");
    CDataTypeDriverContext driver = Read<CDataTypeDriverContext>();
    driver.m_strPrinterName = u"Office";
    Put(driver);
    EXPECT_EQ(Get(vmkey::kPrinterName), u"Office");
    EXPECT_FALSE(Set(vmkey::kPrinterName, u"Other"));
}

TEST_F(PrinterKeysTest, SnmpConnectionAndLocation) {
    using S = CDataTypeEnableSNMP;
    EXPECT_TRUE(Readable(vmkey::kHostName));
    RunRows<S>({
        {vmkey::kEnableSNMP, u"Yes", [](const S& v) { return v.m_eSNMPEnabled; }, 1, u"Yes"},
        {vmkey::kEnableSNMP, u"no", [](const S& v) { return v.m_eSNMPEnabled; }, 0, u"No"},
        {vmkey::kBidiConnectionStatus, u"BidiConnected", [](const S& v) { return v.m_eBidiConnectionStatus; }, 2,
         u"BidiConnected"},
        {vmkey::kBidiConnectionStatus, u"Connected", [](const S& v) { return v.m_eBidiConnectionStatus; }, 2,
         u"BidiConnected"},
        {vmkey::kBidiConnectionStatus, u"BidiUnConnected", [](const S& v) { return v.m_eBidiConnectionStatus; }, 0,
         u"BidiUnConnected"},
    });
    ASSERT_TRUE(Set(vmkey::kHostName, std::u16string(50, u'h')));
    EXPECT_EQ(Get(vmkey::kHostName), std::u16string(40, u'h'));
    ASSERT_TRUE(Set(vmkey::kPrinterLocation, std::u16string(120, u'r')));
    EXPECT_EQ(Get(vmkey::kPrinterLocation), std::u16string(100, u'r'));
}

TEST_F(PrinterKeysTest, TheCommunityIsCutAndNeverLogged) {
    LogCapture log;
    const std::u16string secret = u"s3cr3t-community-of-30-chars!!";
    ASSERT_TRUE(Set(vmkey::kSNMPCommunityName, secret));
    EXPECT_EQ(Get(vmkey::kSNMPCommunityName), secret.substr(0, 20));
    for (const auto& entry : log.Entries()) EXPECT_LT(entry.message.Find(secret.substr(0, 20).c_str()), 0);
}

TEST_F(PrinterKeysTest, AutoDetectIsOffOnlyForNo) {
    using D = CDataTypeAutoDetectedConfiguration;
    RunRows<D>({
        {vmkey::kAutoDetect, u"No", [](const D& v) { return v.m_eAutoDetect; }, 0, u"No"},
        {vmkey::kAutoDetect, u"maybe", [](const D& v) { return v.m_eAutoDetect; }, 1, u"Yes"},
    });
}

TEST_F(PrinterKeysTest, CurrentConfigurationMergesTheModulesConfigurations) {
    printer.system.moduleConfigurations = {{"BookletK4", "BookletK4$Trimmer"}, {"FolderQ8", "FolderQ8"}};
    ASSERT_TRUE(Set(vmkey::kCurrentPrinterConfiguration, u"FolderQ8$BookletK4"));
    EXPECT_EQ(Finishers(), "BookletK4$FolderQ8$Trimmer");
    EXPECT_EQ(Get(vmkey::kCurrentPrinterConfiguration), u"FolderQ8$BookletK4");
}

// Capabilities that know none of the named modules say nothing about the
// printer: the finisher configuration stays.
TEST_F(PrinterKeysTest, CurrentConfigurationKeepsTheFinishersWhenNoModuleIsKnown) {
    SetConfiguration("Engine", "StackerP3_1");
    LogCapture log;
    ASSERT_TRUE(Set(vmkey::kCurrentPrinterConfiguration, u"Unknown$Other"));
    EXPECT_EQ(Finishers(), "StackerP3_1");
    EXPECT_EQ(Get(vmkey::kCurrentPrinterConfiguration), u"Unknown$Other");
    EXPECT_TRUE(log.Has(u"DataModel::SetCurrentPrinterConfiguration", u"Unknown$Other"));
}

TEST_F(PrinterKeysTest, ConfigurationModulesValuesIsTheModuleListAsJson) {
    AddModules();
    SetConfiguration("Engine", "StackerP3$StackerP3_1$StackerP3_2");
    Json::Value root;
    Json::Reader reader;
    ASSERT_TRUE(reader.parse(Utf16ToUtf8(Get(vmkey::kConfigurationModulesValues)), root));
    const Json::Value& modules = root["ConfigurationModulesValues"];
    ASSERT_TRUE(modules.isArray());
    ASSERT_EQ(modules.size(), 3u);
    const Json::Value& stacker = modules[1]["StackerP3"];
    EXPECT_EQ(stacker["title"].asString(), "StackerP3");
    EXPECT_EQ(stacker["propertBag"]["CURRENT_KEY"].asString(), "2");
    EXPECT_EQ(stacker["propertBag"]["0_ID"].asString(), "Disable");
    EXPECT_EQ(stacker["propertBag"]["2_VALUE"].asString(), "2");
    EXPECT_EQ(modules[0]["FolderQ8"]["propertBag"]["CURRENT_KEY"].asString(), "Disable");
}

TEST_F(PrinterKeysTest, ConfigurationModulesValuesWritesTheChosenModules) {
    AddModules();
    SetConfiguration("Engine", "");
    const std::u16string json =
        u"{\"ConfigurationModulesValues\":["
        u"{\"FolderQ8\":{\"propertBag\":{\"CURRENT_KEY\":\"Enable\"}}},"
        u"{\"StackerP3\":{\"propertBag\":{\"CURRENT_KEY\":\"1\"}}},"
        u"{\"BookletK4\":{\"propertBag\":{\"CURRENT_KEY\":\"Trimmer$Press\"}}}]}";
    ASSERT_TRUE(Set(vmkey::kConfigurationModulesValues, json));
    EXPECT_EQ(Finishers(), "BookletK4$FolderQ8$Press$StackerP3_1$Trimmer");

    // Not JSON: nothing selected, nothing written, and the write refused.
    EXPECT_FALSE(Set(vmkey::kConfigurationModulesValues, u"{not json"));
    EXPECT_EQ(Finishers(), "BookletK4$FolderQ8$Press$StackerP3_1$Trimmer");
}

TEST_F(PrinterKeysTest, StatusSummaries) {
    EXPECT_EQ(Get(vmkey::kTonerStatus), u"OK");
    EXPECT_EQ(Get(vmkey::kStapleStatus), u"OK");
    EXPECT_EQ(Get(vmkey::kDeviceStatus), u"OK");
    CDataTypeTonerStatus toner;
    toner.m_vecRecords = {{0, 0, 80}, {1, 2, 0}};
    Put(toner);
    CDataTypeStapleStatus staples;
    staples.m_vecRecords = {{1, 1, 0}};
    Put(staples);
    CDataTypeDeviceStatus device;
    device.m_vecRecords = {{7, 1}};
    Put(device);
    EXPECT_EQ(Get(vmkey::kTonerStatus), u"Attention");
    EXPECT_EQ(Get(vmkey::kStapleStatus), u"Attention");
    EXPECT_EQ(Get(vmkey::kDeviceStatus), u"MRE");
}

TEST_F(PrinterKeysTest, PrinterSpecificationTexts) {
    EXPECT_FALSE(Set(vmkey::kPrinterAboutDescription, u"x"));
    EXPECT_FALSE(Set(vmkey::kPrinterVersionNumber, u"x"));
    EXPECT_FALSE(Set(vmkey::kBuildNumber, u"x"));
    EXPECT_EQ(Get(vmkey::kPrinterAboutDescription), CPrinterDriverSpecs::GetInstance()->GetPrinterAboutDescription());
}

}  // namespace
