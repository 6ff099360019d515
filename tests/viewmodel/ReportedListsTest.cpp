// Lists reported into the store by the printer or the settings interface.
#include "KeyGroupTestSupport.h"
#include "KeyNames.h"
#include "LogCapture.h"
#include "ReportedLists.h"

namespace {

class ReportedListsTest : public KeyGroupTest {
protected:
    static bool Report(const std::string& key, const DynamicItemReports& reports) {
        return Store().TrySetDynamicItems(key, reports);
    }
};

// A key that no report handles answers true and writes nothing, also a
// list key that is only ever fetched.
TEST_F(ReportedListsTest, AKeyThatIsNotHandledAnswersTrueAndWritesNothing) {
    CountingModelObserver observer;
    Store().AddModelObserver(&observer);
    const CDataTypeMediaCollection before = Read<CDataTypeMediaCollection>();
    for (const std::string key : {"NoSuchReport", "", "tonerstatus", "mediaCatalog", "outputLocations", "Templates"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Report(key, {{{"TonerLevel", u"10"}, {"name", u"Box"}}}));
    }
    EXPECT_TRUE(Read<CDataTypeTonerStatus>().m_vecRecords.empty());
    EXPECT_TRUE(Read<CDataTypeJobVaultDestinations>().m_vecDestinations.empty());
    EXPECT_TRUE(Read<CDataTypeMediaCollection>() == before);
    EXPECT_EQ(observer.calls, 0);
    Store().RemoveModelObserver(&observer);
}

// A field a map lacks keeps the previous record's value; a word outside the
// table leaves it too.
TEST_F(ReportedListsTest, TonerRecordsCarryMissingFieldsOver) {
    ASSERT_TRUE(Report(vmlist::kTonerStatus,
                       {{{"TonerColor", u"TonerColorCyan"}, {"TonerState", u"TonerStateLow"}, {"TonerLevel", u"40"}},
                        {{"TonerColor", u"TonerColorYellow"}, {"TonerState", u"Sparkling"}}}));
    const auto records = Read<CDataTypeTonerStatus>().m_vecRecords;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (TonerStatusRecord{1, 1, 40}));
    EXPECT_EQ(records[1], (TonerStatusRecord{3, 1, 40}));

    ASSERT_TRUE(Report(vmlist::kTonerStatus, {}));
    EXPECT_TRUE(Read<CDataTypeTonerStatus>().m_vecRecords.empty());
}

TEST_F(ReportedListsTest, TrayNamesStartEmptyForEveryRecord) {
    ASSERT_TRUE(Report(vmlist::kMediaStatus, {{{"MediaDisplayName", u"Tray 1"}, {"MediaTrayLevel", u"-1"}},
                                              {{"MediaTrayLevel", u"75"}},
                                              {{"MediaDisplayName", u"Tray 3"}}}));
    const auto trays = Read<CDataTypeMediaStatus>().m_vecTrays;
    ASSERT_EQ(trays.size(), 3u);
    EXPECT_EQ(trays[0], (TrayStatusEntry{u"Tray 1", -1}));
    EXPECT_EQ(trays[1], (TrayStatusEntry{u"", 75}));
    EXPECT_EQ(trays[2], (TrayStatusEntry{u"Tray 3", 75}));
}

TEST_F(ReportedListsTest, StaplerAndDeviceRecords) {
    ASSERT_TRUE(Report(vmlist::kStapleStatus, {{{"StaplerID", u"2"}, {"StaplerStapleState", u"StaplerStapleStateEmpty"}},
                                               {{"StaplerID", u"3"}}}));
    const auto staplers = Read<CDataTypeStapleStatus>().m_vecRecords;
    ASSERT_EQ(staplers.size(), 2u);
    EXPECT_EQ(staplers[1].m_iStaplerId, 3u);
    EXPECT_EQ(staplers[1].m_eStapleState, 2u);

    ASSERT_TRUE(Report(vmlist::kDeviceStatus, {{{"DeviceFailureID", u"12"}, {"DeviceFailureLevel", u"Power down"}},
                                               {{"DeviceFailureLevel", u"MRE"}}}));
    const auto device = Read<CDataTypeDeviceStatus>().m_vecRecords;
    ASSERT_EQ(device.size(), 2u);
    EXPECT_EQ(device[0], (DeviceStatusRecord{12, 3}));
    EXPECT_EQ(device[1], (DeviceStatusRecord{12, 1}));
}

// A number the printer reports that is no number refuses the report whole.
TEST_F(ReportedListsTest, ANonNumberRefusesTheReportWithALogLine) {
    ASSERT_TRUE(Report(vmlist::kTonerStatus, {{{"TonerLevel", u"10"}}}));
    LogCapture log;
    for (const std::u16string bad : {u"full", u"80%", u" 80", u"", u"99999999999"}) {
        SCOPED_TRACE(Utf16ToUtf8(bad));
        EXPECT_FALSE(Report(vmlist::kTonerStatus, {{{"TonerLevel", u"20"}}, {{"TonerLevel", bad}}}));
    }
    EXPECT_FALSE(Report(vmlist::kStapleStatus, {{{"StaplerID", u"two"}}}));
    EXPECT_EQ(Read<CDataTypeTonerStatus>().m_vecRecords, (std::vector<TonerStatusRecord>{{0, 0, 10}}));
    EXPECT_EQ(log.Count(u"TrySetDynamicItems", u"is not a number"), 6);
}

// A job box reported again, in a later report or twice in one, stays one
// entry; new names are added behind the stored ones.
TEST_F(ReportedListsTest, DestinationsAreAddedOncePerName) {
    const DynamicItemReports boxes{{{"name", u"Public"}}, {{"a", u"Box 1"}, {"b", u"Box 2"}}};
    ASSERT_TRUE(Report(vmlist::kDestinations, boxes));
    ASSERT_TRUE(Report(vmlist::kDestinations, boxes));
    ASSERT_TRUE(Report(vmlist::kDestinations, {{{"x", u"Box 3"}, {"y", u"Public"}}, {{"z", u"Box 3"}}}));
    EXPECT_EQ(Read<CDataTypeJobVaultDestinations>().m_vecDestinations,
              (std::vector<std::u16string>{u"Public", u"Box 1", u"Box 2", u"Box 3"}));
}

TEST_F(ReportedListsTest, ColourPresetsAndTheirDefault) {
    const std::u16string longProfile(50, u'p');
    const DynamicItemReports presets{
        {{"ColorPresetName", u"Office"}, {"SpotColourMatching", u"Off"}, {"colorTicket", u"BlackAndWhite"}},
        {{"ColorPresetName", u"Photo"},
         {"DefaultColorPreset", u""},
         {"RgbSourceProfile", longProfile},
         {"RgbRenderingIntent", u"Saturation"},
         {"CmykOverrule", u"true"},
         {"Halftone text", u"HalftoneVeryFine"},
         {"colorTicket", u"Color"}},
        {{"ColorPresetName", u"Proof"}, {"DefaultColorPreset", u"yes"}, {"SpotColourMatching", u"On"}},
    };
    ASSERT_TRUE(Report(vmlist::kColorPresets, presets));
    CDataTypeColorProfiles profiles = Read<CDataTypeColorProfiles>();
    ASSERT_EQ(profiles.m_vecPresets.size(), 3u);
    const ColorProfileEntry& office = profiles.m_vecPresets[0];
    EXPECT_EQ(office.m_eSpotColourMatching, 1u);
    EXPECT_EQ(office.m_eColorTicket, 0u);
    EXPECT_EQ(office.m_strColorMappingGroupName.Get(), u"None");
    const ColorProfileEntry& photo = profiles.m_vecPresets[1];
    EXPECT_EQ(photo.m_strRgbSourceProfile.Get(), longProfile.substr(0, 40));
    EXPECT_EQ(photo.m_eRgbRenderingIntent, 2u);
    EXPECT_EQ(photo.m_bCmykOverrule, 1u);
    EXPECT_EQ(photo.m_eHalftoneText, 8u);
    EXPECT_EQ(photo.m_eColorTicket, 1u);
    EXPECT_EQ(profiles.m_DefaultPreset.m_strName, u"Photo");

    ASSERT_TRUE(Report(vmlist::kColorPresets, {presets[2], presets[0]}));
    EXPECT_EQ(Read<CDataTypeColorProfiles>().m_DefaultPreset.m_strName, u"Proof");
    ASSERT_TRUE(Report(vmlist::kColorPresets, {presets[0]}));
    EXPECT_EQ(Read<CDataTypeColorProfiles>().m_DefaultPreset.m_strName, u"Office");
    ASSERT_TRUE(Report(vmlist::kColorPresets, {}));
    profiles = Read<CDataTypeColorProfiles>();
    EXPECT_TRUE(profiles.m_vecPresets.empty());
    EXPECT_EQ(profiles.m_DefaultPreset.m_strName, u"Office");
}

TEST_F(ReportedListsTest, CatalogListsReplaceOnlyTheirOwnList) {
    ASSERT_TRUE(Report(vmlist::kRgbSourceProfiles, {{{"RgbSourceProfile", u"sRGB"}, {"Other", u"x"}}, {{"Other", u"y"}}}));
    ASSERT_TRUE(Report(vmlist::kColorBarList, {{{"ColorBar", u"Bar A"}}, {{"ColorBar", u"Bar B"}}}));
    ASSERT_TRUE(Report(vmlist::kInfoBarList, {{{"InfoBar", u"Info"}}}));
    ASSERT_TRUE(Report(vmlist::kCmykSourceProfiles, {{{"CmykSourceProfile", u"Coated"}}}));
    ASSERT_TRUE(Report(vmlist::kColorMappingGroup, {{{"ColorMappingGroupName", u"Spot"}}}));
    ASSERT_TRUE(Report(vmlist::kColorBarList, {{{"ColorBar", u"Bar C"}}}));
    const CDataTypeICCProfilesCatalog catalog = Read<CDataTypeICCProfilesCatalog>();
    EXPECT_EQ(catalog.m_vecRgbSourceProfiles, std::vector<std::u16string>{u"sRGB"});
    EXPECT_EQ(catalog.m_vecColorBars, std::vector<std::u16string>{u"Bar C"});
    EXPECT_EQ(catalog.m_vecInfoBars, std::vector<std::u16string>{u"Info"});
    EXPECT_EQ(catalog.m_vecCmykSourceProfiles, std::vector<std::u16string>{u"Coated"});
    EXPECT_EQ(catalog.m_vecColorMappingGroups, std::vector<std::u16string>{u"Spot"});
}

class ConfigurationModuleReportTest : public ReportedListsTest {
protected:
    void SetUp() override {
        ReportedListsTest::SetUp();
        DeviceRecord folder;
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
        printer.system.configurationModules = {folder, stacker, booklet};
        printer.system.configurationId = 5;
        CDataTypeCurrentPrinterConfiguration configuration;
        configuration.m_szEngineConfiguration.Set("Engine");
        configuration.m_szFinisherConfiguration.Set("Old");
        Put(configuration);
    }
    static std::string Finishers() {
        return Read<CDataTypeCurrentPrinterConfiguration>().m_szFinisherConfiguration.Get();
    }
    FakePrinterDescription printer;
};

TEST_F(ConfigurationModuleReportTest, ChosenModulesBecomeTheFinisherConfiguration) {
    // The later map wins for the same module; unknown names are ignored.
    ASSERT_TRUE(Report(vmlist::kConfigurationModules, {{{"FolderQ8", u"Disable"}, {"StackerP3", u"1"}},
                                                       {{"FolderQ8", u"Enable"}, {"Nobody", u"Enable"}},
                                                       {{"BookletK4", u"Trimmer$Press"}}}));
    EXPECT_EQ(Finishers(), "BookletK4$FolderQ8$Press$StackerP3_1$Trimmer");
}

TEST_F(ConfigurationModuleReportTest, NothingSelectedOrNoConfigurationIdWritesNothing) {
    EXPECT_FALSE(Report(vmlist::kConfigurationModules, {{{"FolderQ8", u"Disable"}, {"StackerP3", u"Disable"}}}));
    EXPECT_EQ(Finishers(), "Old");
    printer.system.configurationId = 0;
    EXPECT_FALSE(Report(vmlist::kConfigurationModules, {{{"FolderQ8", u"Enable"}}}));
    EXPECT_EQ(Finishers(), "Old");
}

TEST_F(ConfigurationModuleReportTest, CountsOutsideTheVariantsAreRefused) {
    LogCapture log;
    EXPECT_TRUE(Report(vmlist::kConfigurationModules, {{{"StackerP3", u"3"}, {"FolderQ8", u"Enable"}}}));
    EXPECT_EQ(Finishers(), "FolderQ8");
    EXPECT_TRUE(log.Has(u"TrySetDynamicItems", u"StackerP3"));
    EXPECT_TRUE(Report(vmlist::kConfigurationModules, {{{"StackerP3", u"0"}, {"FolderQ8", u"Enable"}}}));
    EXPECT_FALSE(Report(vmlist::kConfigurationModules, {{{"StackerP3", u"two"}, {"FolderQ8", u"Enable"}}}));
    EXPECT_EQ(Finishers(), "FolderQ8");
}

}  // namespace
