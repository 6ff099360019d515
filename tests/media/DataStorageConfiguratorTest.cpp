// The steps of the default configuration, run on a store whose current
// values a test has set up.
#include <gtest/gtest.h>

#include "ConfiguratorTestSupport.h"
#include "DataStorageConfigurator.h"
#include "DataStorageConfiguratorTexts.h"
#include "LogCapture.h"
#include "MediaServices.h"
#include "MediaStoreFixture.h"
#include "PrinterDriverSpecs.h"
#include "SystemInfo.h"

using namespace mediatest;
namespace t = configuratortexts;

namespace {

void Configure() {
    CDataStorageConfigurator configurator;
    configurator.Configure();
}

class ConfiguratorStepTest : public MediaStoreTest {
protected:
    void TearDown() override {
        configtest::RemovePrinter(m_printer);
        MediaStoreTest::TearDown();
    }
    HANDLE m_printer = nullptr;
};

}  // namespace

TEST_F(ConfiguratorStepTest, PaperSizeAndScaleFollowTheMeasurementSystem) {
    struct Case {
        bool metric;
        int32_t code;
        std::u16string name;
    };
    const Case cases[] = {{true, 9, u"A4"}, {false, 1, u"Letter 8.5x11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        CDataTypePaperSize paper;
        CDataTypeScale scale;
        OnThreadWithLocale(c.metric, [&] {
            Configure();
            paper = Default<CDataTypePaperSize>();
            scale = Default<CDataTypeScale>();
        });
        EXPECT_EQ(Val(paper.m_iPaperCode), c.code);
        EXPECT_EQ(paper.m_strPaperName.Get(), c.name);
        EXPECT_EQ(Val(paper.m_iLength), 0);
        EXPECT_EQ(Val(paper.m_iWidth), 0);
        EXPECT_EQ(scale.m_strReserved.Get(), c.name);
        EXPECT_EQ(Val(scale.m_eFitToPaper), 0u);
        EXPECT_EQ(Val(scale.m_eScaleType), 1u);
        EXPECT_EQ(Val(scale.m_iScaleFactor), 100);
    }
}

TEST_F(ConfiguratorStepTest, FurtherEngineLimitByPaperLimitModel) {
    CPrinterDriverSpecs& specs = *CPrinterDriverSpecs::GetInstance();
    const int32_t saved = specs.m_iPaperLimitModel;
    struct Case {
        int32_t model;
        double limit;
    };
    for (const Case& c : {Case{3, 3640.0}, Case{2, 3900.0}, Case{0, 3900.0}, Case{7, 3640.0}}) {
        SCOPED_TRACE(c.model);
        specs.m_iPaperLimitModel = c.model;
        Configure();
        const auto limits = Default<CDataTypeEnginePaperLimits>();
        EXPECT_EQ(Val(limits.m_dLimit), c.limit);
        EXPECT_EQ(Val(limits.m_eLimitUnit), 4u);
        // The four limits are the engine's.
        EXPECT_EQ(Val(limits.m_dMinWidth), 1397.0);
        EXPECT_EQ(Val(limits.m_dMaxWidth), 3302.0);
        EXPECT_EQ(Val(limits.m_dMinLength), 1820.0);
        EXPECT_EQ(Val(limits.m_dMaxLength), 4877.0);
        EXPECT_EQ(Val(limits.m_eUnit), 4u);
    }
    specs.m_iPaperLimitModel = saved;
}

TEST_F(ConfiguratorStepTest, SystemCapabilitiesByPrinterModel) {
    struct Case {
        uint32_t model;
        uint32_t tabStaple;
        uint8_t modelFlag;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{2, 1, 1}, Case{6, 1, 0}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.model);
        CDataTypePrinterModel model;
        model.m_ePrinterModel = c.model;
        Plant(model);
        Configure();
        const auto capabilities = Default<CDataTypeSystemCapabilities>();
        EXPECT_EQ(Val(capabilities.m_bTabStapleAllowed), c.tabStaple);
        EXPECT_EQ(Val(capabilities.m_bModelFlag), c.modelFlag);
        EXPECT_EQ(Val(capabilities.m_bTabDuplexAllowed), 0u);  // the renderer allows no option
    }
}

TEST_F(ConfiguratorStepTest, SnmpHostNameFromThePortReplacesTheImportedOneOnlyWhenFound) {
    struct Case {
        const char* name;
        bool portHasHostName;
        uint32_t enabled;
        uint32_t byPort;
        std::u16string hostName;
        bool logged;
    };
    const Case cases[] = {
        {"port names the host", true, 1, 1, configtest::kPortHostName, true},
        {"port without host keeps the imported name", false, 1, 1, u"imported.example", true},
        {"SNMP off", true, 0, 1, u"imported.example", false},
        {"host name entered by the user", true, 1, 0, u"imported.example", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configtest::RemovePrinter(m_printer);
        DataStorage::ReleaseInstance();
        host::ResetMachine();
        m_printer = configtest::InstallPrinter(c.portHasHostName);
        CDataTypeEnableSNMP snmp;
        snmp.m_eSNMPEnabled = c.enabled;
        snmp.m_eHostNameDeterminedBy = c.byPort;
        snmp.m_strHostName.Set(u"imported.example");
        snmp.m_strCommunity.Set(u"s3cret");
        Plant(snmp);

        LogCapture log;
        Configure();
        const auto configured = Default<CDataTypeEnableSNMP>();
        EXPECT_EQ(configured.m_strHostName.Get(), c.hostName);
        EXPECT_EQ(configured.m_strCommunity.Get(), u"s3cret");
        // The current value is left alone.
        EXPECT_EQ(Current<CDataTypeEnableSNMP>().m_strHostName.Get(), u"imported.example");

        std::vector<std::u16string> lines;
        for (const auto& e : log.Entries()) {
            EXPECT_EQ(e.message.Find(u"s3cret"), -1) << "the community is never logged";
            if (e.label == t::kLabelEnableSNMP) lines.push_back(e.message.Str());
        }
        if (c.logged) {
            const std::u16string obtained = c.portHasHostName ? configtest::kPortHostName : u"";
            EXPECT_EQ(lines, (std::vector<std::u16string>{u"SpoolerInfo.GetPrinterHostName='" + obtained + u"'",
                                                          u"dtEnableSNMP.m_strHostName='imported.example'",
                                                          t::kOverwriteHostName}));
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST_F(ConfiguratorStepTest, DriverContextWithoutDriverOrPrinterInformationIsUnknown) {
    // No printer handle: neither the driver nor the printer can be asked.
    LogCapture log;
    Configure();
    const auto context = Default<CDataTypeDriverContext>();
    EXPECT_EQ(context.m_strProductName, u"UNKOWN");
    EXPECT_EQ(context.m_strPrinterName, u"UNKOWN");
    EXPECT_EQ(log.Count(t::kLabelDriverContext, t::kDriverInfoFailed), 1);
    EXPECT_EQ(context.m_strComputerName, u"SIMPC");

    // With a printer: the driver's and the printer's names.
    m_printer = configtest::InstallPrinter(false);
    Configure();
    const auto named = Default<CDataTypeDriverContext>();
    EXPECT_EQ(named.m_strProductName, configtest::kDriver);
    EXPECT_EQ(named.m_strPrinterName, configtest::kPrinter);
}

TEST_F(ConfiguratorStepTest, TemplateCollectionIsRebuiltWhateverItHeld) {
    auto templates = Current<CDataTypeTemplateCollection>();
    templates.m_vecTemplates.assign(5, TemplateEntry(u"C:\\old.tpl", u"Old", u"", false, false));
    templates.m_CurrentTemplate = TemplateEntry(u"C:\\old.tpl", u"Old", u"", false, false);
    templates.m_vecTemplateIds = {9, 9, 9};
    Plant(templates);
    Configure();
    const auto configured = Default<CDataTypeTemplateCollection>();
    ASSERT_EQ(configured.m_vecTemplates.size(), 3u);
    EXPECT_EQ(configured.m_vecTemplates[0], TemplateEntry());
    EXPECT_EQ(configured.m_vecTemplates[1].m_strPath, t::kSampleTemplatePath);
    EXPECT_EQ(configured.m_vecTemplates[1].m_strName, u"\\Test");
    EXPECT_EQ(Val(configured.m_vecTemplates[1].m_bReadOnly), 0);
    EXPECT_EQ(Val(configured.m_vecTemplates[1].m_bCustom), 0);
    EXPECT_EQ(configured.m_vecTemplates[2],
              TemplateEntry(t::kSampleTemplatePath, u"Readonly template", u"", true, false));
    EXPECT_EQ(configured.m_CurrentTemplate, TemplateEntry(u"_CUSTOM_", u"Custom", u"", true, true));
    EXPECT_TRUE(configured.m_vecTemplateIds.empty());  // the renderer's specification lists none
}

TEST_F(ConfiguratorStepTest, DefaultMediumGoesIntoCollectionSelectionAndCovers) {
    UseResourceStrings({{t::kResourceDefaultMediaName, u"Standard"}, {t::kResourceDefaultMediaColour, u"White"}});
    CDataTypeCovers covers;
    covers.m_iFrontCoverEnabled = 1;
    Plant(covers);
    Configure();

    const MediaEntry medium(u"Standard", u"Plain paper", u"White", 2100, 2970, 100, 0, 1, false, false);
    const int32_t key = MediaEntryHash(medium);
    // The collection's current value takes it too, and its default copy.
    EXPECT_EQ(Current<CDataTypeMediaCollection>().m_TempMedia, medium);
    const auto collection = Default<CDataTypeMediaCollection>();
    EXPECT_EQ(collection.m_TempMedia, medium);
    EXPECT_EQ(collection.m_mapMedia.at(key), medium);

    auto selection = std::make_unique<CDataTypeMediaCatalog>();
    ASSERT_TRUE(Store().GetDefault(ItemId::MediaCatalog, *selection));
    EXPECT_EQ(Val(selection->m_PrinterDefaultMedia.m_iId), key);
    EXPECT_EQ(selection->m_PrinterDefaultMedia.m_strName.Get(), u"Standard");
    EXPECT_EQ(Val(selection->m_SelectedMedia.m_iId), -1);  // only the printer default

    const auto configuredCovers = Default<CDataTypeCovers>();
    EXPECT_EQ(Val(configuredCovers.m_FrontCoverMedia.m_iId), key);
    EXPECT_EQ(Val(configuredCovers.m_BackCoverMedia.m_iId), key);
    EXPECT_EQ(configuredCovers.m_BackCoverMedia.m_strColorName.Get(), u"White");
    // The cover default is the covers' default copy with the media filled
    // in, not the current value.
    EXPECT_EQ(Val(configuredCovers.m_iFrontCoverEnabled), 0u);
}

TEST_F(ConfiguratorStepTest, MissingResourceStringsGiveEmptyTextsAndLogLines) {
    UseResourceStrings({});
    LogCapture log;
    Configure();
    EXPECT_EQ(Default<CDataTypeWatermark>().m_strText.Get(), u"");
    const MediaEntry medium = Default<CDataTypeMediaCollection>().m_TempMedia;
    EXPECT_EQ(medium.GetName(), u"");
    EXPECT_EQ(medium.GetColorName(), u"");
    EXPECT_EQ(medium.GetType(), u"Plain paper");
    for (const char16_t* id : {u"15194", u"15031", u"15169"}) {
        EXPECT_EQ(log.Count(u"MediaServices::LoadResourceText", id), 1) << std::string(id, id + 5);
    }
}
