// The dynamic lists a settings interface fetches.
#include <filesystem>

#include "ConverterWords.h"
#include "DynamicLists.h"
#include "DriverInfo.h"
#include "Files.h"
#include "KeyGroupTestSupport.h"
#include "KeyNames.h"
#include "LogCapture.h"
#include "MediaServices.h"
#include "SimMachine.h"

namespace {

class DynamicListsTest : public KeyGroupTest {
protected:
    void SetUp() override {
        KeyGroupTest::SetUp();
        m_root = host::files::UseFreshRoot();
        host::files::SetDocumentsFolder(u"C:\\Users\\anna\\Documents");
    }
    void TearDown() override {
        KeyGroupTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    static DynamicItemList List(const std::string& key) {
        DynamicItemList items;
        EXPECT_TRUE(Store().TryGetDynamicItems(key, items)) << key;
        return items;
    }
    static std::vector<std::u16string> Keys(const DynamicItemList& items) {
        std::vector<std::u16string> keys;
        for (const auto& item : items) keys.push_back(item.first);
        return keys;
    }
    static void WriteUserFile(const CString& path, const std::string& text) {
        const std::u16string& name = path.Str();
        ASSERT_FALSE(name.empty());
        host::files::MakeDirectories(name.substr(0, name.rfind(u'\\')));
        ASSERT_TRUE(host::files::WriteWholeFile(name, text));
    }

    std::string m_root;
};

// Every key answers true, known or not; a key that is not a list key leaves
// the list as it was, and a known key appends to it.
TEST_F(DynamicListsTest, EveryKeyAnswersTrueAndAnUnknownOneLeavesTheList) {
    DynamicItemList items(2);
    items[0].first = u"kept";
    for (const std::string key : {"NoSuchList", "", "tonerstatus", "Paper size", "ConfigurationModulesValues"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Store().TryGetDynamicItems(key, items));
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].first, u"kept");
    }
    EXPECT_TRUE(Store().TryGetDynamicItems("StapleStatus", items));
    EXPECT_EQ(items.size(), 3u);
}

TEST_F(DynamicListsTest, TonerEntriesCarryTitleAndIconByColourStateAndLevel) {
    struct Case {
        TonerStatusRecord record;
        std::u16string title;
        std::vector<int32_t> icons;
    };
    const Case cases[] = {
        {{0, 0, 80}, u"<B>Black</B><BR/>80 %", {5150}},
        {{0, 0, 0}, u"<B>Black</B><BR/>0 %", {5150}},
        {{0, 0, static_cast<uint32_t>(-1)}, u"<B>Black</B><BR/>", {5150}},
        {{1, 0, 60}, u"<B>Cyan</B><BR/>60 %", {5174}},
        {{2, 0, 26}, u"<B>Magenta</B><BR/>26 %", {5198}},
        {{3, 0, 25}, u"<B>Yellow</B><BR/>25 %", {5222}},
        {{1, 1, 90}, u"<B>Cyan</B><BR/>90 %", {5162}},
        {{2, 2, 5}, u"<B>Magenta</B><BR/>5 %", {5186}},
        {{3, 9, 5}, u"<B>Yellow</B><BR/>5 %", {5216}},
        {{9, 0, 50}, u"<B></B><BR/>50 %", {}},
    };
    CDataTypeTonerStatus toner;
    for (const Case& c : cases) toner.m_vecRecords.push_back(c.record);
    Put(toner);
    const DynamicItemList items = List(vmlist::kTonerStatus);
    ASSERT_EQ(items.size(), sizeof(cases) / sizeof(cases[0]));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].first, u"");
        EXPECT_EQ(items[i].second.title, cases[i].title);
        EXPECT_EQ(items[i].second.iconIds, cases[i].icons);
    }
}

TEST_F(DynamicListsTest, StatusSummariesAreOneEntryEach) {
    auto staple = [](std::vector<StapleStatusRecord> records) {
        CDataTypeStapleStatus status;
        status.m_vecRecords = records;
        Put(status);
        const DynamicItemList items = List(vmlist::kStapleStatus);
        EXPECT_EQ(items.size(), 1u);
        return items.empty() ? ViewModelDynamicItem() : items[0].second;
    };
    ViewModelDynamicItem item = staple({});
    EXPECT_EQ(item.iconIds, std::vector<int32_t>{5114});
    EXPECT_EQ(item.propertBag["StaplerStapleState"], u"StaplerStapleStateFull");
    item = staple({{1, 0, 0}, {2, 1, 0}});
    EXPECT_EQ(item.iconIds, std::vector<int32_t>{5090});
    EXPECT_EQ(item.propertBag["StaplerStapleState"], u"StaplerStapleStateLow");
    item = staple({{1, 2, 0}, {2, 1, 0}});
    EXPECT_EQ(item.iconIds, std::vector<int32_t>{5120});

    struct DeviceCase {
        std::vector<DeviceStatusRecord> records;
        std::u16string word;
    };
    const DeviceCase devices[] = {
        {{}, u"OK"}, {{{1, 3}, {2, 4}}, u"OK"}, {{{1, 4}}, u"Unknown error"}, {{{1, 1}, {2, 2}}, u"PE"}, {{{1, 1}}, u"MRE"},
    };
    for (const DeviceCase& c : devices) {
        CDataTypeDeviceStatus status;
        status.m_vecRecords = c.records;
        Put(status);
        const DynamicItemList items = List(vmlist::kDeviceStatus);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].first, c.word);
        EXPECT_TRUE(items[0].second.title.empty());
        EXPECT_TRUE(items[0].second.iconIds.empty());
    }
}

TEST_F(DynamicListsTest, TrayEntriesAndListsAppend) {
    CDataTypeMediaStatus trays;
    trays.m_vecTrays = {{u"Tray 1", 50}, {u"Tray 2", -1}};
    Put(trays);
    DynamicItemList items = List(vmlist::kMediaStatus);
    ASSERT_TRUE(Store().TryGetDynamicItems(vmlist::kMediaStatus, items));
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].second.title, u"Tray 1 (50%)");
    EXPECT_EQ(items[1].second.title, u"Tray 2");
    EXPECT_EQ(items[3].second.iconIds, std::vector<int32_t>{5036});
}

TEST_F(DynamicListsTest, NameListsOfTheSettings) {
    CDataTypeColorProfiles profiles;
    EXPECT_EQ(Keys(List(vmlist::kColorPresets)), std::vector<std::u16string>{u""});
    ColorProfileEntry preset;
    preset.m_strName = u"Photo";
    profiles.m_vecPresets = {preset};
    Put(profiles);
    const DynamicItemList presets = List(vmlist::kColorPresets);
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].first, u"Photo");
    EXPECT_EQ(presets[1].second.title, u"Custom");
    EXPECT_EQ(presets[1].second.iconIds, std::vector<int32_t>{5812});

    CDataTypeICCProfilesCatalog catalog;
    catalog.m_vecRgbSourceProfiles = {u"sRGB", u"AdobeRGB"};
    catalog.m_vecCmykSourceProfiles = {u"Coated"};
    catalog.m_vecColorMappingGroups = {u"Spot A"};
    Put(catalog);
    EXPECT_EQ(Keys(List(vmlist::kRgbSourceProfiles)), (std::vector<std::u16string>{u"sRGB", u"AdobeRGB"}));
    EXPECT_EQ(Keys(List(vmlist::kCmykSourceProfiles)), std::vector<std::u16string>{u"Coated"});
    EXPECT_EQ(List(vmlist::kColorMappingGroup)[0].second.title, u"Spot A");

    CDataTypePaperSizesCollection sizes;
    PaperSizeEntry a4;
    a4.m_strName = u"A4";
    sizes.m_vecPaperSizes1 = {PaperSizeEntry()};
    sizes.m_vecPaperSizes3 = {a4};
    Put(sizes);
    EXPECT_EQ(Keys(List(vmlist::kPaperSizes)), std::vector<std::u16string>{u"A4"});

    CDataTypeTemplateCollection templates;
    templates.m_vecTemplates = {TemplateEntry(u"C:\\t\\Brochure.xtp", u"Brochure", u"icon7", true, false)};
    Put(templates);
    const DynamicItemList entries = List(vmlist::kTemplates);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, u"C:\\t\\Brochure.xtp");
    EXPECT_EQ(entries[0].second.title, u"Brochure");
    EXPECT_TRUE(entries[0].second.iconIds.empty());
    EXPECT_EQ(entries[0].second.propertBag.at("PropertyReadOnly"), u"Yes");
    EXPECT_EQ(entries[0].second.propertBag.at("PropertyTemplateIcon"), u"icon7");
}

TEST_F(DynamicListsTest, MediaCatalogAddsTheTemporaryAndTheNamedMedia) {
    const MediaEntry plain(u"Plain", u"Plain", u"White", 2100, 2970, 80, 0, 0, false, false);
    const MediaEntry tab(u"", u"Tab", u"White", 2230, 2970, 160, 0, 5, true, false);
    CDataTypeMediaCollection collection;
    collection.m_vecMedia = {plain, tab};
    AddMediaToCollection(plain, collection);
    AddMediaToCollection(tab, collection);
    collection.m_TempMedia = tab;
    collection.m_FirstNamedMedia = plain;
    Put(collection);

    const DynamicItemList filtered = List(vmlist::kFilteredMediaCatalog);
    ASSERT_EQ(filtered.size(), 2u);
    EXPECT_EQ(filtered[0].first, IntToText(FindMediaInCollectionValue(plain, collection)));
    EXPECT_EQ(filtered[1].second.propertBag.at("PropertyIsTabSheet"), u"Yes");
    EXPECT_EQ(filtered[1].second.propertBag.at("PropertyIsUserDefinedMedia"), u"No");
    EXPECT_EQ(filtered[0].second.propertBag.at("PropertyMediaJsonDescription"), Utf8ToUtf16(MediaToJsonText(plain)));
    EXPECT_EQ(filtered[0].second.iconIds, std::vector<int32_t>{0});

    // The temporary medium comes first although it is listed; the named
    // medium equal to a listed one is not added again.
    const DynamicItemList full = List(vmlist::kMediaCatalog);
    ASSERT_EQ(full.size(), 3u);
    EXPECT_EQ(full[0].second.title, full[2].second.title);
    EXPECT_EQ(full[0].second.title, MediaDisplayText(tab));
}

TEST_F(DynamicListsTest, JobBoxesComeFromTheUsersFile) {
    const std::string hundred(100, 'n');
    WriteUserFile(CDriverInfo::Instance().GetJobVaultFilename(FALSE),
                  "<JobVaults><JobVault name=\"Public\"/><JobVault name=\"\"/><Other name=\"x\"/>"
                  "<JobVault name=\"Box 7\"/><JobVault name=\"" + hundred + "\"/><JobVault name=\"" + hundred +
                      "n\"/></JobVaults>");
    const DynamicItemList boxes = List(vmlist::kDestinations);
    EXPECT_EQ(Keys(boxes), (std::vector<std::u16string>{u"Public", u"Box 7", std::u16string(100, u'n')}));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].second.iconIds, std::vector<int32_t>{21794});
    EXPECT_EQ(boxes[1].second.iconIds, std::vector<int32_t>{5024});
    EXPECT_EQ(boxes[1].second.title, u"Box 7");

    // The job-box switch off: no list.
    CDataTypeEnableMailbox flags = Read<CDataTypeEnableMailbox>();
    flags.m_eJobVaultAvailability = 1;
    Put(flags);
    EXPECT_TRUE(List(vmlist::kDestinations).empty());
}

TEST_F(DynamicListsTest, MissingAndBrokenFilesListNothing) {
    LogCapture log;
    EXPECT_TRUE(List(vmlist::kDestinations).empty());
    EXPECT_TRUE(List(vmlist::kColorBarList).empty());
    EXPECT_FALSE(log.Has(u"CFeaturePrintMethod::LoadJobVaultsFileData"));
    EXPECT_FALSE(log.Has(u"TryGetDynamicItems", u"Unable to load colourmode file"));

    WriteUserFile(CDriverInfo::Instance().GetJobVaultFilename(FALSE), "<JobVaults><JobVault name=\"A\"></Wrong>");
    WriteUserFile(CDriverInfo::Instance().GetColourModeFilename(FALSE), "no markup at all");
    EXPECT_TRUE(List(vmlist::kDestinations).empty());
    EXPECT_TRUE(List(vmlist::kInfoBarList).empty());
    EXPECT_EQ(log.Count(u"CFeaturePrintMethod::LoadJobVaultsFileData", u"Unable to load jobvault file"), 1);
    EXPECT_EQ(log.Count(u"TryGetDynamicItems", u"Unable to load colourmode file"), 1);
}

TEST_F(DynamicListsTest, BarsComeFromTheColourModeFile) {
    WriteUserFile(CDriverInfo::Instance().GetColourModeFilename(FALSE),
                  "<ColourModes><infobars><infobar>Info A</infobar></infobars>"
                  "<colourbars><colourbar>Bar A</colourbar><colourbar></colourbar><colourbar>Bar B</colourbar>"
                  "</colourbars></ColourModes>");
    const DynamicItemList bars = List(vmlist::kColorBarList);
    EXPECT_EQ(Keys(bars), (std::vector<std::u16string>{u"Bar A", u"Bar B"}));
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars[0].second.iconIds, std::vector<int32_t>{5800});
    EXPECT_EQ(Keys(List(vmlist::kInfoBarList)), std::vector<std::u16string>{u"Info A"});
}

TEST_F(DynamicListsTest, OutputTraysByStackerCount) {
    EXPECT_EQ(OutputTrayResourceText("HCS7_2_Tray", 1), u"IDS_OUTPUT_STACKER_RIGHT");
    EXPECT_EQ(OutputTrayResourceText("HCS7_2_Tray", 2), u"IDS_OUTPUT_STACKER_RIGHT");
    EXPECT_EQ(OutputTrayResourceText("HCS7_2_Tray", 3), u"IDS_OUTPUT_STACKER_MIDDLE");
    EXPECT_EQ(OutputTrayResourceText("HCS7_2_Tray", 4), u"");
    EXPECT_EQ(OutputTrayResourceText("HCS7_1_Tray", 0), u"");
    EXPECT_EQ(OutputTrayResourceText("HCS7_1_Tray", 2), u"IDS_OUTPUT_STACKER_LEFT");
    EXPECT_EQ(OutputTrayResourceText("StackerStaplerS7_UpperTray", 0), u"IDS_OUTPUT_STACKERSTAPLERVZ_UPPERTRAY");

    FakePrinterDescription printer;
    printer.system.outputLocations = {{"CopyTray_Tray", 1}, {"HCS7_1_Tray", 2}, {"Mystery_Tray", 3}};
    const DynamicItemList trays = List(vmlist::kOutputLocations);
    ASSERT_EQ(trays.size(), 3u);
    EXPECT_EQ(trays[0].first, u"CopyTray_Tray");
    EXPECT_EQ(trays[0].second.title, u"IDS_OUTPUT_COPYTRAY_TRAY");
    EXPECT_EQ(trays[1].second.title, u"HCS7_1_Tray");  // no stacker configured
    EXPECT_EQ(trays[2].second.title, u"Mystery_Tray");
    EXPECT_EQ(trays[2].second.iconIds, std::vector<int32_t>{11048});
}

TEST_F(DynamicListsTest, ConfigurationModuleChoicesAndTheCurrentChoice) {
    DeviceRecord booklet;
    booklet.m_iKind = 2;
    booklet.m_strName = "BookletK4";
    booklet.m_bFlag = true;
    for (const char* choice : {"Trimmer", "Press", "Trimmer$Press", "Press$Trimmer"}) {
        DeviceRecord named;
        named.m_strName = choice;
        booklet.m_vecChoices.push_back(named);
    }
    EXPECT_EQ(ConfigurationModuleChoices(booklet),
              (std::vector<std::string>{"Disable", "Trimmer", "Press", "Trimmer$Press", "Press$Trimmer"}));
    // The best fit with the most modules; on a tie the later choice.
    EXPECT_EQ(CurrentConfigurationModuleChoice(booklet, "BookletK4$Press$Trimmer"), "Press$Trimmer");
    EXPECT_EQ(CurrentConfigurationModuleChoice(booklet, "BookletK4$Press"), "Press");
    EXPECT_EQ(CurrentConfigurationModuleChoice(booklet, "BookletK4"), "Enable");
    EXPECT_EQ(CurrentConfigurationModuleChoice(booklet, "Press"), "Disable");

    DeviceRecord unknownKind;
    unknownKind.m_iKind = 7;
    unknownKind.m_strName = "X";
    EXPECT_EQ(ConfigurationModuleChoices(unknownKind), std::vector<std::string>{"Disable"});

    FakePrinterDescription printer;
    printer.system.configurationModules = {booklet};
    const DynamicItemList modules = List(vmlist::kConfigurationModules);
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules[0].first, u"BookletK4");
    EXPECT_EQ(modules[0].second.propertBag.at("CURRENT_KEY"), u"Disable");
    EXPECT_EQ(modules[0].second.propertBag.at("4_ID"), u"Press$Trimmer");
    EXPECT_EQ(modules[0].second.propertBag.at("4_VALUE"), u"Press$Trimmer");
    EXPECT_EQ(modules[0].second.propertBag.size(), 11u);
}

}  // namespace
