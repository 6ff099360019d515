// A new store on a fresh machine, with the default configuration registered
// as the library registers it: the per-printer defaults it carries, and that
// the configuration wrote nothing but default copies (and the collection's
// current value).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "ConfiguratorTestSupport.h"
#include "DataStorageConfigurator.h"
#include "DebugInfo.h"
#include "DriverInfo.h"
#include "MediaServices.h"
#include "MediaStoreFixture.h"
#include "ModuleHandle.h"
#include "PrintExecution.h"
#include "TextEncoding.h"
#include "ValueEquals.h"
#include "VersionInfo.h"

using namespace mediatest;

namespace {

const char16_t kDll[] = u"C:\\drivers\\M310SRDE.DLL";

// Whether an item's current value is the same at the second call as at the
// first.
using Check = std::function<bool()>;
template <class T>
Check CurrentStaysAsIs() {
    auto saved = std::make_shared<T>();
    Store().GetData(T::kItemId, *saved);
    return [saved] {
        auto now = std::make_unique<T>();
        Store().GetData(T::kItemId, *now);
        return ValueEquals(*saved, *now);
    };
}
template <class T>
Check CurrentIsDefault() {
    return [] {
        auto current = std::make_unique<T>();
        auto defaults = std::make_unique<T>();
        Store().GetData(T::kItemId, *current);
        Store().GetDefault(T::kItemId, *defaults);
        // GetDefault leaves the header of the value it fills; only the
        // payloads are compared.
        HeaderOf(*defaults).SetValid(true);
        return ValueEquals(*current, *defaults);
    };
}

// The twenty items the configuration gives defaults, each with a check made
// by `make`.
template <template <class> class Make>
std::vector<std::pair<int, Check>> ForConfiguredItems() {
    return {
        {19, Make<CDataTypeEnableColourPreSets>::Get()}, {24, Make<CDataTypeEnableSNMP>::Get()},
        {20, Make<CDataTypeEnableMailbox>::Get()},       {25, Make<CDataTypeHalftone>::Get()},
        {95, Make<CDataTypeMediaCollection>::Get()},     {36, Make<CDataTypeMediaCatalog>::Get()},
        {14, Make<CDataTypeCovers>::Get()},              {51, Make<CDataTypePaperSize>::Get()},
        {60, Make<CDataTypeResolution>::Get()},          {29, Make<CDataTypeImageSmoothing>::Get()},
        {61, Make<CDataTypeScale>::Get()},               {68, Make<CDataTypeWatermark>::Get()},
        {78, Make<CDataTypeEnableBrightnessContrast>::Get()}, {85, Make<CDataTypeEnginePaperLimits>::Get()},
        {89, Make<CDataTypeCurrentPrinterConfiguration>::Get()}, {34, Make<CDataTypeMailbox>::Get()},
        {93, Make<CDataTypeSystemCapabilities>::Get()},  {96, Make<CDataTypePaperSizesCollection>::Get()},
        {97, Make<CDataTypeDriverContext>::Get()},       {99, Make<CDataTypeTemplateCollection>::Get()},
    };
}
template <class T>
struct StaysAsIs {
    static Check Get() { return CurrentStaysAsIs<T>(); }
};
template <class T>
struct IsDefault {
    static Check Get() { return CurrentIsDefault<T>(); }
};

// What the registered configuration did to the current values.
std::vector<int> g_changedCurrents;
bool g_configured = false;
DefaultConfigurationHook g_registered = nullptr;

void WatchingConfiguration(DataStorage& store) {
    auto checks = ForConfiguredItems<StaysAsIs>();
    g_registered(store);
    g_configured = true;
    for (auto& check : checks) {
        if (!check.second()) g_changedCurrents.push_back(check.first);
    }
}

std::string Text(const std::u16string& s) { return Utf16ToUtf8(s); }
template <class N>
std::string Text(N n) {
    std::ostringstream out;
    out << +n;
    return out.str();
}

struct Row {
    std::string field;
    std::string actual;
    std::string expected;
};

class FreshMachineDefaultsTest : public MediaStoreTest {
protected:
    void SetUp() override {
        MediaStoreTest::SetUp();
        host::module::SetPrintExecutionData(host::module::PrintExecutionMode::Absent);
        host::module::SetProcessImagePath(u"C:\\Windows\\System32\\spoolsv.exe");
        SetThisModuleHandle(host::module::RegisterModule(kDll));
        host::system::SetComputerName(u"PRINTROOM");
        host::resources::VersionInfo version;
        version.Numbers(4, 2, 0, 17).Set(u"Product Version", u"4, 2, 0, 17").Set(u"Special Build Description",
                                                                              u"lab build");
        host::resources::SetVersionInfo(kDll, version);
        UseResourceStrings({{15194, u"Standard"}, {15031, u"White"}, {15169, u"Confidential"}});
        m_logger = std::make_unique<CDebugInfo>();
        m_logger->InitContext();
        m_logger->InitPrintExecutionContext();
        m_driverInfo = std::make_unique<CDriverInfo>();
    }
    void TearDown() override {
        m_driverInfo.reset();
        m_logger.reset();
        SetThisModuleHandle(nullptr);
        MediaStoreTest::TearDown();
    }
    std::unique_ptr<CDebugInfo> m_logger;
    std::unique_ptr<CDriverInfo> m_driverInfo;
};

}  // namespace

TEST_F(FreshMachineDefaultsTest, NewStoreCarriesThePrinterDefaults) {
    RegisterDefaultConfiguration();
    g_registered = GetDefaultConfigurationHook();
    ASSERT_EQ(g_registered, &RunDefaultConfiguration);
    SetDefaultConfigurationHook(&WatchingConfiguration);
    g_changedCurrents.clear();
    g_configured = false;

    std::vector<Row> rows;
    std::vector<int> notDefault;
    int32_t mediumKey = 0;
    OnThreadWithLocale(true, [&] {
        HANDLE printer = configtest::InstallPrinter(true);
        DataStorage* store = DataStorage::GetInstance(0);
        ASSERT_NE(store, nullptr);

        // The store reset every item to its default: current and default agree.
        for (auto& check : ForConfiguredItems<IsDefault>()) {
            if (!check.second()) notDefault.push_back(check.first);
        }

        const MediaEntry medium(u"Standard", u"Plain paper", u"White", 2100, 2970, 100, 0, 1, false, false);
        mediumKey = MediaEntryHash(medium);
        const auto collection = Default<CDataTypeMediaCollection>();
        auto selection = std::make_unique<CDataTypeMediaCatalog>();
        store->GetDefault(ItemId::MediaCatalog, *selection);
        const auto covers = Default<CDataTypeCovers>();
        const auto snmp = Default<CDataTypeEnableSNMP>();
        const auto mailboxes = Default<CDataTypeEnableMailbox>();
        const auto halftone = Default<CDataTypeHalftone>();
        const auto paper = Default<CDataTypePaperSize>();
        const auto resolution = Default<CDataTypeResolution>();
        const auto scale = Default<CDataTypeScale>();
        const auto limits = Default<CDataTypeEnginePaperLimits>();
        const auto configuration = Default<CDataTypeCurrentPrinterConfiguration>();
        const auto mailbox = Default<CDataTypeMailbox>();
        const auto capabilities = Default<CDataTypeSystemCapabilities>();
        const auto paperSizes = Default<CDataTypePaperSizesCollection>();
        const auto context = Default<CDataTypeDriverContext>();
        const auto templates = Default<CDataTypeTemplateCollection>();
        std::string offered;
        for (const auto& size : paperSizes.m_vecPaperSizes3) offered += Text(size.m_strName) + ";";

        rows = {
            {"19 colour presets", Text(Default<CDataTypeEnableColourPreSets>().m_bEnableColourPreSets), "0"},
            {"24 SNMP host name from the port", Text(snmp.m_strHostName.Get()), "prn-7.example"},
            {"20 job box available", Text(mailboxes.m_eJobVaultAvailability), "0"},
            {"20 mailbox availability untouched", Text(mailboxes.m_eMailboxAvailability), "0"},
            {"25 halftone screen set", Text(halftone.m_eScreenSet), "5"},
            {"25 halftone text screen", Text(halftone.m_eTextScreen), "7"},
            {"25 halftone graphics screen", Text(halftone.m_eGraphicsScreen), "6"},
            {"25 halftone screen kept by set 5", Text(halftone.m_eScreen), "1"},
            {"95 temporary medium is the default medium", Text(collection.m_TempMedia == medium), "1"},
            {"95 default medium under its key", Text(collection.m_mapMedia.count(mediumKey)), "1"},
            {"36 printer default medium id", Text(selection->m_PrinterDefaultMedia.m_iId), Text(mediumKey)},
            {"36 printer default medium name", Text(selection->m_PrinterDefaultMedia.m_strName.Get()), "Standard"},
            {"36 printer default medium size", Text(selection->m_PrinterDefaultMedia.m_strSizeName.Get()), "A4"},
            {"36 printer default medium weight", Text(selection->m_PrinterDefaultMedia.m_iWeight), "100"},
            {"14 front cover medium", Text(covers.m_FrontCoverMedia.m_iId), Text(mediumKey)},
            {"14 back cover medium", Text(covers.m_BackCoverMedia.m_iId), Text(mediumKey)},
            {"51 paper code (metric)", Text(paper.m_iPaperCode), "9"},
            {"51 paper name", Text(paper.m_strPaperName.Get()), "A4"},
            {"60 resolution", Text(resolution.m_eResolution), "2"},
            {"60 second resolution field", Text(resolution.m_iReserved), "2"},
            {"29 image smoothing", Text(Default<CDataTypeImageSmoothing>().m_eImageSmoothing), "0"},
            {"61 scale paper name", Text(scale.m_strReserved.Get()), "A4"},
            {"61 scale factor", Text(scale.m_iScaleFactor), "100"},
            {"68 watermark text", Text(Default<CDataTypeWatermark>().m_strText.Get()), "Confidential"},
            {"78 brightness and contrast", Text(Default<CDataTypeEnableBrightnessContrast>().m_bEnableBrightnessContrast),
             "1"},
            {"85 further limit", Text(limits.m_dLimit), "3640"},
            {"85 largest length", Text(limits.m_dMaxLength), "4877"},
            {"89 engine", configuration.m_szEngineConfiguration.Get(), "M310"},
            {"89 finishers without the engine", configuration.m_szFinisherConfiguration.Get(),
             "FolderQ8$OptionalPuncher$OptionalPuncherWK4$OptionalSaddleStitcher$PerfectBinderM2$PuncherL6$"
             "StackerP3_1$StackerP3_2$StackerStaplerVY$TrimmerK4$TrimmerN5"},
            {"89 installed modules", configuration.m_szPaperConfiguration.Get(), ""},
            {"34 mailbox computer name", Text(mailbox.m_strComputerName.Get()), "PRINTROOM"},
            {"93 tab stapling", Text(capabilities.m_bTabStapleAllowed), "1"},
            {"93 model flag", Text(capabilities.m_bModelFlag), "0"},
            {"96 offered paper sizes", offered, "A5;A4;A3;"},
            {"97 product name", Text(context.m_strProductName), Text(std::u16string(configtest::kDriver))},
            {"97 driver version", Text(context.m_strDriverVersion), "4. 2. 0. 17 lab build"},
            {"97 execution context (spooler)", Text(context.m_eExecutionContext), "1"},
            {"97 computer name", Text(context.m_strComputerName), "PRINTROOM"},
            {"97 printer name", Text(context.m_strPrinterName), Text(std::u16string(configtest::kPrinter))},
            {"97 interface language", Text(context.m_strUILanguage), "DE"},
            {"97 WOW64", Text(context.m_bWow64), "0"},
            {"99 templates", Text(templates.m_vecTemplates.size()), "3"},
            {"99 current template", Text(templates.m_CurrentTemplate.m_strPath), "_CUSTOM_"},
        };
        configtest::RemovePrinter(printer);
    });

    ASSERT_TRUE(g_configured);
    // Only the collection's current value was written by the configuration.
    EXPECT_EQ(g_changedCurrents, std::vector<int>{95});
    EXPECT_EQ(notDefault, std::vector<int>{});
    for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.field;
}
