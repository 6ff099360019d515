#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "PrinterDriverSpecs.h"
#include "PrinterDriverThreadSpecs.h"
#include "RendererCapabilities.h"
#include "SimMachine.h"
#include "Spooler.h"
#include "ThreadSpecSlot.h"

namespace {

TEST(PrinterDriverSpecs, OneInstanceUnderConcurrentFirstUseAndFreshAfterRelease) {
    CPrinterDriverSpecs::ReleaseInstance();
    constexpr int kThreads = 16;
    std::vector<CPrinterDriverSpecs*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&seen, i] { seen[i] = CPrinterDriverSpecs::GetInstance(); });
    for (auto& t : threads) t.join();
    std::set<CPrinterDriverSpecs*> distinct(seen.begin(), seen.end());
    ASSERT_EQ(distinct.size(), 1u);
    CPrinterDriverSpecs* first = *distinct.begin();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CPrinterDriverSpecs::GetInstance(), first);

    CPrinterDriverSpecs::ReleaseInstance();
    CPrinterDriverSpecs* fresh = CPrinterDriverSpecs::GetInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetSystemCapabilities(), nullptr);
    EXPECT_NE(fresh->GetModelCapabilities(), nullptr);
    EXPECT_NE(fresh->GetConstraintHandler(), nullptr);
    EXPECT_EQ(fresh->GetPrinterAboutDescription(), u"PS_RENDERER");
    EXPECT_EQ(fresh->GetPrinterVersionNumber(), u"3.3.0.0");
    EXPECT_EQ(fresh->GetDefaultMediaType(), u"Plain paper");
    EXPECT_EQ(fresh->m_eDriverKind, 0);
    EXPECT_EQ(fresh->m_iPaperLimitModel, 3);
    EXPECT_EQ(fresh->m_iDefaultMediaWeight, 100);
    EXPECT_TRUE(fresh->m_bJobVault);
    EXPECT_FALSE(fresh->m_bColourPreSets);
    EXPECT_TRUE(fresh->m_bBrightnessContrast);
    EXPECT_FALSE(fresh->m_bImageSmoothing);
    EXPECT_FALSE(fresh->m_bSameUpFlipped);
    EXPECT_EQ(fresh->m_iDefaultResolution[0], 2);
    EXPECT_EQ(fresh->m_iDefaultResolution[1], 2);
    const int32_t halftone[4] = {5, 1, 7, 6};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fresh->m_iDefaultHalftone[i], halftone[i]);
    CPrinterDriverSpecs::ReleaseInstance();
}

TEST(PrinterDriverSpecs, EveryDriverNameMapsToTheOneModelAndIsLogged) {
    LogCapture cap;
    for (const char16_t* name : {u"", u"Xyl M310 PS", u"anything"})
        EXPECT_EQ(CPrinterDriverSpecs::GetInstance()->GetPrinterModel(name), 6);
    EXPECT_TRUE(cap.Has(u"CPrinterDriverSpecs::GetPrinterModel", u"Printer model name: Xyl M310 PS"));
    EXPECT_EQ(cap.Count(u"CPrinterDriverSpecs::GetPrinterModel"), 3);
    CPrinterDriverSpecs::ReleaseInstance();
}

class MapDriver : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        host::spooler::PrinterConfig p;
        p.name = u"Finisher";
        p.driverName = u"Xyl M310 PS";
        host::spooler::AddPrinter(p);
        ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"Finisher"), &printer, nullptr));
    }
    void TearDown() override {
        ClosePrinter(printer);
        CPrinterDriverSpecs::ReleaseInstance();
    }
    HANDLE printer = nullptr;
};

TEST_F(MapDriver, SpoolerFailuresGiveZeroAndTheirWarning) {
    struct Case {
        const char* name;
        void (*arrange)();
        bool nullHandle;
        const char16_t* warning;
    } cases[] = {
        {"null handle", [] {}, true, u"Incomming printer handle was NULL, could not determine printermodel!!"},
        {"needed size 0", [] { host::spooler::ForceNeededSizeZero("GetPrinterW"); }, false,
         u"Failed retrieving the needed buffer size for PrinterInfo2! hPrinter: "},
        {"read failure", [] { host::FailCall("GetPrinterW", ERROR_INVALID_HANDLE, 1, 1); }, false,
         u"Failed retrieving printer info hPrinter: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPrinterDriverSpecification spec;
        c.arrange();
        LogCapture cap;
        EXPECT_EQ(spec.MapDriverToPrinterModel(c.nullHandle ? nullptr : printer), 0);
        EXPECT_EQ(spec.m_ePrinterModel, 0);
        EXPECT_TRUE(cap.Has(u"CPrinterDriverSpecification::MapDriverToPrinterModel", c.warning));
        host::ClearFailures();
    }
}

TEST_F(MapDriver, MapsOnceAndKeepsTheModel) {
    CPrinterDriverSpecification spec;
    LogCapture cap;
    EXPECT_EQ(spec.MapDriverToPrinterModel(printer), 6);
    EXPECT_TRUE(cap.Has(u"CPrinterDriverSpecification::MapDriverToPrinterModel",
                        u"retrieved drivername from PrinterInfo2 struct : 'Xyl M310 PS'"));
    cap.Clear();
    host::ResetCallCounts();
    EXPECT_EQ(spec.MapDriverToPrinterModel(nullptr), 6);
    EXPECT_FALSE(cap.Has(u"CPrinterDriverSpecification::MapDriverToPrinterModel", u"NULL"));
    EXPECT_EQ(host::CallCount("GetPrinterW"), 0);
}

struct Recorder : IInsertPDL {
    Recorder(int id, std::vector<int>* calls, int* deleted) : id(id), calls(calls), deleted(deleted) {}
    ~Recorder() override { ++*deleted; }
    BOOL InjectPostscript(DWORD, COutputFile*, int page) override {
        calls->push_back(id * 100 + page);
        return TRUE;
    }
    BOOL InjectPCL(DWORD, COutputFile*, int) override { return FALSE; }
    int id;
    std::vector<int>* calls;
    int* deleted;
};

std::vector<int> g_calls;
int g_deleted = 0;
int g_factoryRuns = 0;

std::vector<IInsertPDL*> SevenRecorders() {
    ++g_factoryRuns;
    std::vector<IInsertPDL*> list;
    for (int i = 1; i <= 7; ++i) list.push_back(new Recorder(i, &g_calls, &g_deleted));
    return list;
}

TEST(DriverSpecification, InjectorsCreatedOnceRunInOrderAndAreOwned) {
    g_calls.clear();
    g_deleted = 0;
    g_factoryRuns = 0;
    {
        CPrinterDriverSpecification empty;
        empty.CreateInjectors();
        EXPECT_TRUE(empty.Injectors().empty());  // nothing registered: nothing injects
    }
    SetInjectorFactory(&SevenRecorders);
    {
        CPrinterDriverSpecification spec;
        spec.CreateInjectors();
        spec.CreateInjectors();
        EXPECT_EQ(spec.Injectors().size(), 7u);
        EXPECT_EQ(g_factoryRuns, 1);
        spec.InjectAll(1, nullptr, 3);
        EXPECT_EQ(g_calls, (std::vector<int>{103, 203, 303, 403, 503, 603, 703}));
    }
    EXPECT_EQ(g_deleted, 7);
    SetInjectorFactory(nullptr);
}

TEST(DriverSpecification, TemplateNamesAndDefaults) {
    CPrinterDriverSpecification spec;
    EXPECT_EQ(spec.m_bCanUnload, TRUE);
    EXPECT_FALSE(spec.m_bHalftoneFromCoreDevmode);
    LogCapture cap;
    EXPECT_EQ(spec.GetPrinterTemplateDirectoryName(), u"My Calvanto Driver Templates");
    EXPECT_EQ(spec.GetPrinterCadreTemplateDirectoryName(), u"PS_RENDERER");
    EXPECT_EQ(spec.GetOldPrinterCadreTemplateDirectoryName(), u"");
    EXPECT_TRUE(cap.Has(u"CPrinterDriverSpecification::GetPrinterTemplateDirectoryName",
                        u"Template Directory name: My Calvanto Driver Templates"));
    EXPECT_TRUE(spec.GetTemplateList().empty());
}

TEST(ThreadSpec, PerThreadSpecificationSurvivesItsThreadAndIsFreedWithTheSlot) {
    LogCapture cap;
    CThreadGlobalData2* mine = nullptr;
    CThreadGlobalData2* other = nullptr;
    {
        CGlobals2Slot slot;
        mine = GetThreadSpec();
        EXPECT_EQ(GetThreadSpec(), mine);
        std::thread([&other] { other = GetThreadSpec(); }).join();
        EXPECT_NE(other, nullptr);
        EXPECT_NE(other, mine);
        EXPECT_EQ(cap.Count(u"CThreadGlobalData2::~CThreadGlobalData2"), 0);  // the thread ended, its set lives
    }
    EXPECT_EQ(cap.Count(u"CThreadGlobalData2::CThreadGlobalData2"), 2);
    EXPECT_EQ(cap.Count(u"SGlobals2::~SGlobals2() - Deleting pThreadGlobalData"), 2);
    EXPECT_EQ(cap.Count(u"CThreadGlobalData2::~CThreadGlobalData2"), 2);
}

}  // namespace
