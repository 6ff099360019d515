#include <gtest/gtest.h>

#include <string>

#include "CapabilityMaps.h"
#include "DebugInfo.h"
#include "Module.h"
#include "ModuleHandle.h"
#include "SimMachine.h"
#include "ModelCapabilities.h"
#include "RendererCapabilities.h"

namespace {

const char* const kM310List =
    "M310$FolderQ8$OptionalPuncher$OptionalPuncherWK4$OptionalSaddleStitcher$PerfectBinderM2$PuncherL6$"
    "StackerP3_1$StackerP3_2$StackerStaplerVY$TrimmerK4$TrimmerN5";
const char* const kKawoList =
    "VWOptionalPuncher$VWOptionalPuncherWK4$VWOptionalSaddleStitcherM2$FolderQ8$PerfectBinderM2$PuncherL6$"
    "StackerP3_1$StackerP3_2$StackerStaplerVW$Kawonda$TrimmerK4$TrimmerN5";
const char* const kSolkList =
    "BookletFinisherK4$FolderR9$InnerBookletTrimmerK4$InternalQSU$OptionalPuncher$OptionalPuncherWP3$GullSlate$"
    "PuncherM2";

}  // namespace

TEST(RendererCapabilities, ModelDependentAnswers) {
    struct Case {
        const char* modelCode;
        const char* modules;
        const char* engine;
    };
    const Case cases[] = {
        {"M310", kM310List, "M310"},
        {"KAWO", kKawoList, "Kawonda"},
        {"SOLK", kSolkList, "GullSlate"},
        {"XSOLK", kSolkList, "GullSlate"},     // contained, not only equal
        {"KAWOM310", kM310List, "M310"},       // M310 is tested first
        {"SOLKKAWO", kKawoList, "Kawonda"},    // then KAWO
        {"ABCD", "", "M310"},
        {"", "", "M310"},
        {"m310", "", "M310"},                  // case-sensitive
    };
    for (const Case& c : cases) {
        const CRendererCapabilities caps(c.modelCode);
        EXPECT_EQ(caps.GetDefaultFinisherConfiguration(), c.modules) << c.modelCode;
        const DeviceRecord engine = caps.GetEngineDevice();
        EXPECT_EQ(engine.m_strType, "ENGINE") << c.modelCode;
        EXPECT_EQ(engine.m_iNumber, 100);
        EXPECT_EQ(engine.GetName(), c.engine) << c.modelCode;
        EXPECT_EQ(engine.m_strSecondName, c.engine) << c.modelCode;
        EXPECT_EQ(engine.m_iKind, 0);
        EXPECT_FALSE(engine.m_bFlag);
        EXPECT_TRUE(engine.GetCountVariants().empty());
        EXPECT_TRUE(engine.GetChoices().empty());
    }
}

// Without a model code of its own the renderer takes the running module's,
// as the logger read it from the module's file name.
TEST(RendererCapabilities, ModelCodeOfTheRunningModule) {
    host::ResetMachine();
    SetThisModuleHandle(host::module::RegisterModule(u"C:\\drivers\\SOLKSRUS.DLL"));
    {
        CDebugInfo logger;
        logger.InitContext();
        const CRendererCapabilities caps;
        EXPECT_EQ(caps.GetEngineDevice().GetName(), "GullSlate");
        EXPECT_EQ(caps.GetDefaultFinisherConfiguration(), kSolkList);
    }
    SetThisModuleHandle(nullptr);
    host::ResetMachine();
    if (CDebugInfo::Instance() == nullptr) {
        const CRendererCapabilities caps;
        EXPECT_EQ(caps.GetEngineDevice().GetName(), "M310");
        EXPECT_EQ(caps.GetDefaultFinisherConfiguration(), "");
    }
}

// The renderer knows no modules and no finishing options: whatever the
// model and the module list, the answers are fixed and empty.
TEST(RendererCapabilities, FixedAndEmptyAnswers) {
    for (const char* model : {"M310", "SOLK", "ABCD"}) {
        const CRendererCapabilities caps(model);
        const ISystemCapabilities& i = caps;
        const PaperLimits limits = i.GetEnginePaperLimits();
        EXPECT_EQ(limits.m_dMinWidth, 1397.0);
        EXPECT_EQ(limits.m_dMaxWidth, 3302.0);
        EXPECT_EQ(limits.m_dMinLength, 1820.0);
        EXPECT_EQ(limits.m_dMaxLength, 4877.0);
        EXPECT_EQ(limits.m_eUnit, MEASUREUNIT_TENTH_MM);

        for (const std::string modules : {"", "M310$FolderQ8", kSolkList}) {
            EXPECT_EQ(i.GetConfigurationId(modules), 0);
            EXPECT_EQ(i.GetNameId(modules), 0);
            EXPECT_TRUE(i.GetOutputLocations(modules).empty());
            EXPECT_TRUE(i.GetSupportedBindings(modules).empty());
            EXPECT_TRUE(i.GetSupportedFoldings(modules).empty());
            EXPECT_TRUE(i.GetSupportedPunchings(modules).empty());
            EXPECT_TRUE(i.GetSupportedStaplings(modules).empty());
            const TrimmingCapabilities trimmings = i.GetSupportedTrimmings(modules);
            EXPECT_EQ(trimmings.m_iTrimSizeSupported, 0);
            EXPECT_EQ(trimmings.m_iFinishedSizeSupported, 0);
            for (const PaperLimits& l : trimmings.m_aLimits) {
                EXPECT_EQ(l.m_eUnit, MEASUREUNIT_MM);
            }
            EXPECT_EQ(i.GetModuleConfiguration(modules), "");
            EXPECT_EQ(i.GetModuleText(modules), "");
            EXPECT_EQ(i.GetOutputDevice(modules), "");
            EXPECT_EQ(i.GetDeviceText(modules), "");
            EXPECT_FALSE(i.IsModuleAvailable(modules));
            EXPECT_FALSE(i.IsOptionAllowedFor(modules));
            const DeviceRecord module = i.GetModuleDevice(modules);
            EXPECT_EQ(module.m_strType, "");
            EXPECT_EQ(module.m_strName, "");
            EXPECT_EQ(module.m_iNumber, 0);
            EXPECT_FALSE(module.m_bFlag);
        }
        EXPECT_TRUE(i.GetConfigurationModules().empty());
        EXPECT_TRUE(i.GetInstalledModules().empty());
        EXPECT_FALSE(i.IsOptionAllowed());
    }
}

TEST(RendererCapabilities, OutArgumentForms) {
    const CRendererCapabilities caps("M310");
    std::vector<DeviceRecord> modules(1);
    caps.GetConfigurationModules(modules);
    EXPECT_TRUE(modules.empty());
    std::vector<std::string> locations = {"old"};
    caps.GetOutputLocations("M310", locations);
    EXPECT_TRUE(locations.empty());
    std::string text = "old";
    caps.GetModuleConfiguration("FolderQ8", text);
    EXPECT_EQ(text, "");
    TrimmingCapabilities trimmings;
    trimmings.m_iTrimSizeSupported = 1;
    caps.GetSupportedTrimmings("", trimmings);
    EXPECT_EQ(trimmings.m_iTrimSizeSupported, 0);
    std::vector<int32_t> foldings = {1};
    caps.GetSupportedFoldings("", foldings);
    EXPECT_TRUE(foldings.empty());

    const ModelCapabilities model;
    std::vector<int32_t> codes = {3};
    model.GetCapabilities(codes);
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(model.GetCapabilities().empty());
    EXPECT_EQ(ModelCapabilities({0, 2}).GetCapabilities(), (std::vector<int32_t>{0, 2}));
}

TEST(RendererCapabilities, LookupMapsAreEmptyWithOrWithoutTheirInstance) {
    const CRendererCapabilities caps("M310");
    const CCapabilityMaps* before = CCapabilityMaps::Instance();
    {
        CCapabilityMaps maps;
        EXPECT_NE(CCapabilityMaps::Instance(), nullptr);
        if (!before) {
            EXPECT_EQ(CCapabilityMaps::Instance(), &maps);
        }
        EXPECT_EQ(caps.GetConfigurationId("M310$FolderQ8"), 0);
        EXPECT_EQ(caps.GetNameId(""), 0);
    }
    EXPECT_EQ(CCapabilityMaps::Instance(), before);
    EXPECT_EQ(caps.GetConfigurationId("M310$FolderQ8"), 0);
}

TEST(RendererCapabilities, DeviceRecordCopiesDeeply) {
    DeviceRecord module("FINISHER", 7, "FolderQ8", "Folder", true);
    module.m_iKind = 1;
    module.m_vecCountVariants.push_back(DeviceRecord("FINISHER", 1, "FolderQ8_1", "", false));
    module.m_vecCountVariants[0].m_vecChoices.push_back(DeviceRecord("", 0, "A$B", "", false));
    module.m_vecChoices.push_back(DeviceRecord("", 0, "StackerP3_1$StackerP3_2", "", false));

    DeviceRecord copy = module;
    module.m_vecCountVariants[0].m_vecChoices[0].m_strName = "changed";
    module.m_vecChoices.clear();

    EXPECT_EQ(copy.m_iKind, 1);
    EXPECT_EQ(copy.m_iNumber, 7);
    EXPECT_EQ(copy.m_strType, "FINISHER");
    EXPECT_EQ(copy.GetName(), "FolderQ8");
    EXPECT_EQ(copy.m_strSecondName, "Folder");
    EXPECT_TRUE(copy.m_bFlag);
    ASSERT_EQ(copy.GetCountVariants().size(), 1u);
    EXPECT_EQ(copy.GetCountVariants()[0].GetChoices()[0].GetName(), "A$B");
    ASSERT_EQ(copy.GetChoices().size(), 1u);
    EXPECT_EQ(copy.GetChoices()[0].GetName(), "StackerP3_1$StackerP3_2");
}
