#include "SimMachine.h"

#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "LastError.h"

namespace host {
namespace {

struct Failure {
    DWORD error;
    int times;
    int skip;
};

// The calls one thread has made: the thread counts under a lock of its own,
// which only a reader of the counters takes besides it, so that concurrent
// calls do not wait for each other.
struct ThreadCounts {
    std::mutex lock;
    std::map<std::string, int, std::less<>> counts;
};

struct State {
    std::mutex lock;
    std::vector<void (*)()> resets;
    std::map<std::string, Failure> failures;
    // The number of forced failures: a call looks them up only when some are set.
    std::atomic<size_t> armed{0};
    // Counts of threads that have ended, and the threads that count now.
    std::map<std::string, int> ended;
    std::set<ThreadCounts*> live;
};

State& S() {
    static State* s = new State;  // never destroyed: used by static destructors at exit
    return *s;
}

// The calling thread's counters, handed over to the machine when the thread
// ends. A call made after that (from another thread-local's destructor)
// counts straight into the handed-over counts.
thread_local ThreadCounts* t_counts = nullptr;
thread_local bool t_countsEnded = false;

// The hand-over at the thread's end is a thread-specific key's destructor,
// not a C++ thread-local object: registering one of those takes the dynamic
// loader's lock, and a thread's first call may come while another thread
// holds that lock to unload a library and waits for this very thread (a
// library's logger waits for its writer thread as it goes).
void EndThreadCounts(void* counts) {
    t_countsEnded = true;
    auto* mine = static_cast<ThreadCounts*>(counts);
    std::lock_guard<std::mutex> g(S().lock);
    {
        std::lock_guard<std::mutex> c(mine->lock);
        for (const auto& [call, n] : mine->counts) S().ended[call] += n;
    }
    S().live.erase(mine);
    delete mine;
    t_counts = nullptr;
}

pthread_key_t CountsKey() {
    static const pthread_key_t key = [] {
        pthread_key_t made{};
        if (pthread_key_create(&made, &EndThreadCounts) != 0) std::abort();
        return made;
    }();
    return key;
}
// Made when the host library is loaded, so that no thread's first call
// makes it.
const bool kCountsKeyMade = (CountsKey(), true);

void Count(const char* call) {
    if (t_countsEnded) {
        std::lock_guard<std::mutex> g(S().lock);
        ++S().ended[call];
        return;
    }
    if (!t_counts) {
        t_counts = new ThreadCounts;
        {
            std::lock_guard<std::mutex> g(S().lock);
            S().live.insert(t_counts);
        }
        (void)kCountsKeyMade;
        pthread_setspecific(CountsKey(), t_counts);
    }
    std::lock_guard<std::mutex> c(t_counts->lock);
    auto it = t_counts->counts.find(std::string_view(call));
    if (it == t_counts->counts.end()) t_counts->counts.emplace(call, 1);
    else ++it->second;
}

// Every thread's counts added up; the machine's lock is held.
std::map<std::string, int> SumCounts() {
    std::map<std::string, int> sum = S().ended;
    for (ThreadCounts* t : S().live) {
        std::lock_guard<std::mutex> c(t->lock);
        for (const auto& [call, n] : t->counts) sum[call] += n;
    }
    return sum;
}

void ClearCounts() {
    S().ended.clear();
    for (ThreadCounts* t : S().live) {
        std::lock_guard<std::mutex> c(t->lock);
        t->counts.clear();
    }
}

void ClearFailuresLocked() {
    S().failures.clear();
    S().armed.store(0, std::memory_order_release);
}

}  // namespace

void RegisterReset(void (*reset)()) {
    std::lock_guard<std::mutex> g(S().lock);
    S().resets.push_back(reset);
}

void ResetMachine() {
    std::vector<void (*)()> resets;
    {
        std::lock_guard<std::mutex> g(S().lock);
        resets = S().resets;
        ClearFailuresLocked();
        ClearCounts();
    }
    for (auto r : resets) r();
}

void FailCall(const std::string& call, DWORD error, int times, int skip) {
    std::lock_guard<std::mutex> g(S().lock);
    S().failures[call] = Failure{error, times, skip};
    S().armed.store(S().failures.size(), std::memory_order_release);
}

void ClearFailures() {
    std::lock_guard<std::mutex> g(S().lock);
    ClearFailuresLocked();
}

int CallCount(const std::string& call) {
    std::lock_guard<std::mutex> g(S().lock);
    const std::map<std::string, int> sum = SumCounts();
    auto it = sum.find(call);
    return it == sum.end() ? 0 : it->second;
}

std::map<std::string, int> CallCounts() {
    std::lock_guard<std::mutex> g(S().lock);
    return SumCounts();
}

void ResetCallCounts() {
    std::lock_guard<std::mutex> g(S().lock);
    ClearCounts();
}

DWORD EnterCall(const char* call) {
    Count(call);
    if (S().armed.load(std::memory_order_acquire) == 0) return 0;
    DWORD error = 0;
    {
        std::lock_guard<std::mutex> g(S().lock);
        auto it = S().failures.find(call);
        if (it != S().failures.end()) {
            Failure& f = it->second;
            if (f.skip > 0) {
                --f.skip;
            } else if (f.times != 0) {
                error = f.error;
                if (f.times > 0 && --f.times == 0) {
                    S().failures.erase(it);
                    S().armed.store(S().failures.size(), std::memory_order_release);
                }
            }
        }
    }
    if (error) SetLastError(error);
    return error;
}

}  // namespace host
