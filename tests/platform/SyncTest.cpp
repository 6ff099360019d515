#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "LastError.h"
#include "SimMachine.h"
#include "Sync.h"

namespace {

class Sync : public ::testing::Test {
protected:
    void SetUp() override { host::ResetMachine(); }
    void TearDown() override { host::ResetMachine(); }
};

TEST_F(Sync, SemaphoreRefusesToPassItsMaximum) {
    HANDLE s = CreateSemaphoreW(nullptr, 0, 2, nullptr);
    ASSERT_NE(s, nullptr);
    LONG previous = -1;
    ASSERT_TRUE(ReleaseSemaphore(s, 1, &previous));
    EXPECT_EQ(previous, 0);
    previous = -1;
    SetLastError(0);
    EXPECT_FALSE(ReleaseSemaphore(s, 2, &previous));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
    EXPECT_EQ(previous, -1);
    ASSERT_TRUE(ReleaseSemaphore(s, 1, &previous));
    EXPECT_EQ(previous, 1);
    EXPECT_FALSE(ReleaseSemaphore(s, 1, nullptr)) << "count is at its maximum";
    EXPECT_FALSE(ReleaseSemaphore(s, 0, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    // Exactly two waits are satisfied; the failed releases added nothing.
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(CloseHandle(s));

    struct Bad {
        LONG initial;
        LONG maximum;
    } bad[] = {{0, 0}, {-1, 5}, {6, 5}, {0, -3}};
    for (const Bad& b : bad) {
        SetLastError(0);
        EXPECT_EQ(CreateSemaphoreW(nullptr, b.initial, b.maximum, nullptr), nullptr) << b.initial << "/" << b.maximum;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    HANDLE big = CreateSemaphoreW(nullptr, 0, 0x7FFFFFFF, nullptr);
    EXPECT_TRUE(ReleaseSemaphore(big, 0x7FFFFFFF, nullptr));
    EXPECT_FALSE(ReleaseSemaphore(big, 0x7FFFFFFF, nullptr)) << "no overflow past the maximum";
    CloseHandle(big);
}

struct ThreadProbe {
    std::atomic<int> runs{0};
    std::atomic<DWORD> id{0};
};

DWORD ProbeRoutine(LPVOID parameter) {
    auto* probe = static_cast<ThreadProbe*>(parameter);
    probe->id = GetCurrentThreadId();
    ++probe->runs;
    return 42;
}

TEST_F(Sync, SuspendedThreadRunsOnlyAfterResume) {
    ThreadProbe probe;
    DWORD threadId = 0;
    HANDLE t = CreateThread(nullptr, 0, &ProbeRoutine, &probe, CREATE_SUSPENDED, &threadId);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(threadId, 0u);
    EXPECT_NE(threadId, GetCurrentThreadId());
    EXPECT_EQ(GetThreadId(t), threadId);

    // A suspended thread never ends by itself; a short wait must time out.
    EXPECT_EQ(WaitForSingleObject(t, 20), WAIT_TIMEOUT);
    EXPECT_EQ(probe.runs.load(), 0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, STILL_ACTIVE);

    EXPECT_EQ(ResumeThread(t), 1u);
    EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(probe.runs.load(), 1);
    EXPECT_EQ(probe.id.load(), threadId) << "the id given at creation is the thread's own";
    ASSERT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(ResumeThread(t), 0u);
    // An ended thread stays signalled.
    EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(t));
    EXPECT_FALSE(CloseHandle(t));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ResumeThread(t), static_cast<DWORD>(-1));
}

TEST_F(Sync, EventsResetAutomaticallyOrStaySet) {
    HANDLE autoReset = CreateEventW(nullptr, FALSE, TRUE, nullptr);
    HANDLE manual = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    ASSERT_TRUE(SetEvent(manual));
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    ASSERT_TRUE(ResetEvent(manual));
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);

    // A waiter on another thread is woken by SetEvent.
    std::thread waiter([&] { EXPECT_EQ(WaitForSingleObject(autoReset, INFINITE), WAIT_OBJECT_0); });
    ASSERT_TRUE(SetEvent(autoReset));
    waiter.join();
    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_TIMEOUT);
    CloseHandle(autoReset);
    CloseHandle(manual);
}

TEST_F(Sync, WaitForManyObjects) {
    HANDLE s = CreateSemaphoreW(nullptr, 0, 10, nullptr);
    HANDLE e = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE both[] = {s, e};
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT);
    SetEvent(e);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
    ReleaseSemaphore(s, 1, nullptr);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0) << "the lowest index wins";
    ResetEvent(e);
    ReleaseSemaphore(s, 1, nullptr);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_OBJECT_0) << "a failed wait for all takes nothing";
    ReleaseSemaphore(s, 1, nullptr);
    SetEvent(e);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_TIMEOUT);

    // "Writer finished" or "writer thread gone": the ended thread answers.
    ThreadProbe probe;
    HANDLE t = CreateThread(nullptr, 0, &ProbeRoutine, &probe, 0, nullptr);
    HANDLE semaphoreOrThread[] = {s, t};
    EXPECT_EQ(WaitForMultipleObjects(2, semaphoreOrThread, FALSE, INFINITE), WAIT_OBJECT_0 + 1);

    HANDLE twice[] = {s, s};
    EXPECT_EQ(WaitForMultipleObjects(2, twice, TRUE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    HANDLE withBad[] = {s, reinterpret_cast<HANDLE>(0x12345)};
    EXPECT_EQ(WaitForMultipleObjects(2, withBad, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForMultipleObjects(0, both, FALSE, 0), WAIT_FAILED);
    host::FailCall("WaitForSingleObject", ERROR_INVALID_HANDLE);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
    for (HANDLE h : {s, e, t}) CloseHandle(h);
    EXPECT_EQ(host::handles::OpenCount(), 0);
}

TEST_F(Sync, NamedObjectsAreShared) {
    HANDLE a = CreateSemaphoreW(nullptr, 0, 5, u"Writer");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    HANDLE b = CreateSemaphoreW(nullptr, 0, 5, u"Writer");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    ASSERT_NE(a, b);
    ReleaseSemaphore(a, 1, nullptr);
    EXPECT_EQ(WaitForSingleObject(b, 0), WAIT_OBJECT_0);
    EXPECT_EQ(CreateEventW(nullptr, FALSE, FALSE, u"Writer"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    CloseHandle(a);
    CloseHandle(b);
}

TEST_F(Sync, CriticalSectionIsRecursiveAndExcludesOtherThreads) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    CCriticalSection mfc;
    long plain = 0;
    long plainMfc = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                EnterCriticalSection(&cs);
                EnterCriticalSection(&cs);
                ++plain;
                LeaveCriticalSection(&cs);
                LeaveCriticalSection(&cs);
                CSingleLock outer(&mfc, TRUE);
                CSingleLock inner(&mfc, TRUE);
                ++plainMfc;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(plain, 8000);
    EXPECT_EQ(plainMfc, 8000);
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    LeaveCriticalSection(&cs);
    DeleteCriticalSection(&cs);
}

class CountingSync : public CSyncObject {
public:
    BOOL Lock(DWORD) override {
        ++locks;
        return TRUE;
    }
    BOOL Unlock() override {
        ++unlocks;
        return TRUE;
    }
    int locks = 0;
    int unlocks = 0;
};

TEST_F(Sync, SingleLockUnlocksWhatItHoldsOnce) {
    CountingSync sync;
    {
        CSingleLock lock(&sync);
        EXPECT_FALSE(lock.IsLocked());
        EXPECT_TRUE(lock.Lock());
        EXPECT_TRUE(lock.Lock());
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_EQ(sync.locks, 1) << "a held lock is not taken twice";
    }
    EXPECT_EQ(sync.unlocks, 1) << "the destructor unlocks";
    {
        CSingleLock lock(&sync, TRUE);
        EXPECT_TRUE(lock.Unlock());
        EXPECT_FALSE(lock.IsLocked());
        EXPECT_TRUE(lock.Unlock());
    }
    EXPECT_EQ(sync.locks, 2);
    EXPECT_EQ(sync.unlocks, 2);
}

TEST_F(Sync, ThreadIdsAreStableAndNeverReused) {
    const DWORD mine = GetCurrentThreadId();
    EXPECT_EQ(GetCurrentThreadId(), mine);
    std::set<DWORD> ids{mine};
    for (int i = 0; i < 4; ++i) {
        DWORD id = 0;
        std::thread([&] { id = GetCurrentThreadId(); }).join();
        EXPECT_TRUE(ids.insert(id).second) << id;
    }
}

TEST_F(Sync, InterlockedOperations) {
    volatile LONG counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                InterlockedIncrement(&counter);
                InterlockedIncrement(&counter);
                InterlockedDecrement(&counter);
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter, 4000);
    EXPECT_EQ(InterlockedIncrement(&counter), 4001);
    EXPECT_EQ(InterlockedExchange(&counter, 5), 4001);
    EXPECT_EQ(InterlockedCompareExchange(&counter, 9, 4), 5);
    EXPECT_EQ(counter, 5);
    EXPECT_EQ(InterlockedCompareExchange(&counter, 9, 5), 5);
    EXPECT_EQ(counter, 9);
}

}  // namespace
