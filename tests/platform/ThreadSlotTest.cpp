#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "ThreadSlot.h"

namespace {

std::atomic<int> g_made{0};
std::atomic<int> g_freed{0};

struct Counted {
    Counted() { ++g_made; }
    ~Counted() { ++g_freed; }
    int value = 0;
};

class ThreadSlot : public ::testing::Test {
protected:
    void SetUp() override {
        g_made = 0;
        g_freed = 0;
    }
};

Counted* GetOnNewThread(CThreadSlot<Counted>& slot) {
    Counted* object = nullptr;
    std::thread([&] { object = slot.Get(); }).join();
    return object;
}

TEST_F(ThreadSlot, ObjectsOutliveTheirThreadsUntilDeleteAll) {
    CThreadSlot<Counted> slot;
    Counted* a = GetOnNewThread(slot);
    Counted* b = GetOnNewThread(slot);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(g_made, 2);
    EXPECT_EQ(g_freed, 0) << "nothing is freed when a thread ends";
    EXPECT_EQ(slot.Count(), 2u);
    a->value = 7;  // still a live object

    slot.DeleteAll();
    EXPECT_EQ(g_freed, 2);
    EXPECT_EQ(slot.Count(), 0u);
    slot.DeleteAll();
    EXPECT_EQ(g_freed, 2);
}

TEST_F(ThreadSlot, GetMakesOneObjectPerThreadAndPeekNeverMakesOne) {
    CThreadSlot<Counted> slot;
    EXPECT_EQ(slot.Peek(), nullptr);
    EXPECT_EQ(g_made, 0);
    Counted* mine = slot.Get();
    EXPECT_EQ(slot.Get(), mine);
    EXPECT_EQ(slot.Peek(), mine);
    EXPECT_EQ(g_made, 1);

    Counted* seenElsewhere = mine;
    std::thread([&] { seenElsewhere = slot.Peek(); }).join();
    EXPECT_EQ(seenElsewhere, nullptr);
    EXPECT_EQ(slot.Count(), 1u);
    EXPECT_EQ(g_made, 1);
}

TEST_F(ThreadSlot, ReleaseFreesOnlyTheCallersObject) {
    CThreadSlot<Counted> slot;
    slot.Get();
    GetOnNewThread(slot);
    slot.Release();
    EXPECT_EQ(g_freed, 1);
    EXPECT_EQ(slot.Count(), 1u);
    EXPECT_EQ(slot.Peek(), nullptr);
    slot.Get();
    EXPECT_EQ(g_made, 3);
}

TEST_F(ThreadSlot, CachedObjectsAreNotReturnedAfterDeletion) {
    CThreadSlot<Counted> slot;
    slot.Get();
    slot.DeleteAll();
    EXPECT_EQ(slot.Peek(), nullptr) << "the thread's cached pointer is stale";
    slot.Get();
    EXPECT_EQ(g_made, 2);

    // A second slot of the same type on the same thread has its own object,
    // and a slot built where a destroyed one stood starts empty.
    CThreadSlot<Counted> other;
    EXPECT_NE(other.Get(), slot.Get());
    std::optional<CThreadSlot<Counted>> transient;
    transient.emplace();
    transient->Get();
    transient.reset();
    EXPECT_EQ(g_freed, 2);
    transient.emplace();
    EXPECT_EQ(transient->Peek(), nullptr);
}

TEST_F(ThreadSlot, DestructionFreesEveryThreadsObject) {
    {
        CThreadSlot<Counted> slot;
        slot.Get();
        GetOnNewThread(slot);
        GetOnNewThread(slot);
    }
    EXPECT_EQ(g_made, 3);
    EXPECT_EQ(g_freed, 3);
}

TEST_F(ThreadSlot, ConcurrentFirstUseGivesEachThreadItsOwnObject) {
    CThreadSlot<Counted> slot;
    constexpr int kThreads = 8;
    std::vector<Counted*> seen(kThreads, nullptr);
    std::atomic<bool> stable{true};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            Counted* first = slot.Get();
            first->value = t;  // the thread's own object: no lock needed
            for (int i = 0; i < 1000; ++i) {
                if (slot.Get() != first || slot.Peek() != first || first->value != t) stable = false;
            }
            seen[t] = first;
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_TRUE(stable);
    EXPECT_EQ(g_made, kThreads);
    for (int i = 0; i < kThreads; ++i) {
        for (int j = i + 1; j < kThreads; ++j) EXPECT_NE(seen[i], seen[j]);
    }
    slot.DeleteAll();
    EXPECT_EQ(g_freed, kThreads);
}

}  // namespace
