#include <gtest/gtest.h>

#include <thread>

#include "ComponentCounts.h"
#include "LogCapture.h"
#include "SimMachine.h"
#include "ThreadGlobals.h"
#include "ThreadPersistenceMembers.h"

namespace {

class ThreadGlobals : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        RegisterThreadPersistenceMembers();
    }
};

TEST_F(ThreadGlobals, FirstUseBuildsTheSetInMemberOrderSecondUseLogsNothing) {
    CGlobals1Slot slot;
    LogCapture cap;
    CThreadGlobalData1* set = nullptr;
    std::vector<std::u16string> labels;
    std::thread([&] {
        set = GetThreadGlobals();
        labels = cap.Labels();
        cap.Clear();
        EXPECT_EQ(GetThreadGlobals(), set);
        EXPECT_TRUE(cap.Entries().empty());
        // Members are reached directly.
        (void)set->Registry();
        (void)set->DevMode();
        set->m_SpoolerInfo.ResetPageNr();
    }).join();
    EXPECT_EQ(labels, (std::vector<std::u16string>{
                          u"SGlobals1::SGlobals1()", u"pGlobals: globals->pThreadGlobalData==NULL",
                          u"CRegistry::Constructor", u"CDevMode::Constructor",
                          u"CThreadGlobalData1::CThreadGlobalData1"}));
    EXPECT_NE(GetThreadGlobals(), set);  // another thread, another set
}

TEST_F(ThreadGlobals, SetsOutliveTheirThreadsAndAreFreedWhenTheSlotGoes) {
    LogCapture cap;
    {
        CGlobals1Slot slot;
        for (int i = 0; i < 3; ++i) std::thread([] { GetThreadGlobals(); }).join();
        EXPECT_EQ(cap.Count(u"CThreadGlobalData1::~CThreadGlobalData1"), 0);
    }
    EXPECT_EQ(cap.Count(u"SGlobals1::~SGlobals1() - Deleting pThreadGlobalData"), 3);
    EXPECT_EQ(cap.Count(u"CThreadGlobalData1::~CThreadGlobalData1"), 3);
    // Members are destroyed in reverse order: the persistence members last.
    auto labels = cap.Labels();
    auto last = [&](const std::u16string& l) {
        for (size_t i = labels.size(); i-- > 0;)
            if (labels[i] == l) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(last(u"CThreadGlobalData1::~CThreadGlobalData1"), last(u"CDevMode::Destructor"));
    EXPECT_LT(last(u"CDevMode::Destructor"), last(u"CRegistry::Destructor"));
}

TEST_F(ThreadGlobals, LivePluginObjectsKeepTheSets) {
    LogCapture cap;
    IncrementComponentCount();
    CThreadGlobalData1* kept = nullptr;
    {
        CGlobals1Slot slot;
        std::thread([&kept] { kept = GetThreadGlobals(); }).join();
    }
    DecrementComponentCount();
    EXPECT_EQ(cap.Count(u"SGlobals1::~SGlobals1()"), 1);
    EXPECT_EQ(cap.Count(u"SGlobals1::~SGlobals1() - Deleting pThreadGlobalData"), 0);
    EXPECT_EQ(cap.Count(u"CThreadGlobalData1::~CThreadGlobalData1"), 0);
    delete kept;  // the process would keep it until its end
}

}  // namespace
