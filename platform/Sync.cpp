#include "Sync.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "LastError.h"
#include "SimMachine.h"
#include "ThreadSlot.h"

// Critical sections, lock classes, interlocked operations and thread ids do
// not go through host::EnterCall: its machine-wide lock would order the
// callers' memory accesses and so hide their races from ThreadSanitizer.

namespace host {
namespace {

std::atomic<uint64_t> g_nextToken{1};
std::atomic<uint64_t> g_nextSlot{1};
// Threads made by CreateThread whose routine has not returned yet.
std::atomic<int> g_runningThreads{0};
thread_local uint64_t t_token = 0;

uint64_t NewThreadToken() { return g_nextToken.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

uint64_t CurrentThreadToken() {
    if (t_token == 0) t_token = NewThreadToken();
    return t_token;
}

uint64_t NewThreadSlotId() { return g_nextSlot.fetch_add(1, std::memory_order_relaxed); }

namespace handles {
namespace {

// One lock and one condition for every waitable object: waits on several
// objects at once stay simple and exact, and the host has few waiters.
struct WaitState {
    std::mutex lock;
    std::condition_variable changed;
};

WaitState& W() {
    static WaitState* w = new WaitState;  // never destroyed: detached threads may outlive exit
    return *w;
}

// The open handles, spread over shards by value with a lock each: every
// call with a handle looks it up, and jobs on many threads at once should not
// wait for one another's lookups. Named objects have a lock of their own.
constexpr size_t kShards = 64;

struct Shard {
    std::mutex lock;
    std::unordered_map<uintptr_t, std::shared_ptr<Object>> objects;
};

struct Table {
    Shard shards[kShards];
    std::atomic<uintptr_t> next{0x1000};
    std::mutex namedLock;
    std::map<std::u16string, std::weak_ptr<Object>> named;
};

Table& T() {
    static Table* t = new Table;
    return *t;
}

// Handle values step by 4, as the platform's do.
Shard& ShardOf(uintptr_t value) { return T().shards[(value >> 2) % kShards]; }

}  // namespace

HANDLE Register(std::shared_ptr<Object> object) {
    if (!object) return nullptr;
    const uintptr_t value = T().next.fetch_add(4, std::memory_order_relaxed) + 4;
    Shard& shard = ShardOf(value);
    std::lock_guard<std::mutex> g(shard.lock);
    shard.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<Object> Lookup(HANDLE handle) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    Shard& shard = ShardOf(value);
    std::lock_guard<std::mutex> g(shard.lock);
    auto it = shard.objects.find(value);
    return it == shard.objects.end() ? nullptr : it->second;
}

bool Close(HANDLE handle) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    std::shared_ptr<Object> object;  // released outside the lock
    Shard& shard = ShardOf(value);
    std::lock_guard<std::mutex> g(shard.lock);
    auto it = shard.objects.find(value);
    if (it == shard.objects.end()) return false;
    object = std::move(it->second);
    shard.objects.erase(it);
    return true;
}

int OpenCount() {
    size_t n = 0;
    for (Shard& shard : T().shards) {
        std::lock_guard<std::mutex> g(shard.lock);
        n += shard.objects.size();
    }
    return static_cast<int>(n);
}

int RunningThreadCount() { return host::g_runningThreads.load(std::memory_order_acquire); }

int OpenCount(const char* kind) {
    int n = 0;
    for (Shard& shard : T().shards) {
        std::lock_guard<std::mutex> g(shard.lock);
        for (auto& entry : shard.objects) {
            if (std::string(entry.second->Kind()) == kind) ++n;
        }
    }
    return n;
}

void Signal(const std::function<void()>& change) {
    {
        std::lock_guard<std::mutex> g(W().lock);
        change();
    }
    W().changed.notify_all();
}

void Reset() {
    // Released outside the locks: an object's end may close other handles.
    std::vector<std::unordered_map<uintptr_t, std::shared_ptr<Object>>> objects(kShards);
    std::map<std::u16string, std::weak_ptr<Object>> named;
    for (size_t i = 0; i < kShards; ++i) {
        std::lock_guard<std::mutex> g(T().shards[i].lock);
        objects[i].swap(T().shards[i].objects);
    }
    std::lock_guard<std::mutex> g(T().namedLock);
    named.swap(T().named);
}

namespace {

struct Semaphore : Waitable {
    Semaphore(LONG initial, LONG maximum) : count(initial), maximum(maximum) {}
    const char* Kind() const override { return "Semaphore"; }
    bool IsSignaled() const override { return count > 0; }
    void Acquire() override { --count; }
    LONG count;
    const LONG maximum;
};

struct Event : Waitable {
    Event(bool manual, bool state) : manual(manual), state(state) {}
    const char* Kind() const override { return "Event"; }
    bool IsSignaled() const override { return state; }
    void Acquire() override {
        if (!manual) state = false;
    }
    const bool manual;
    bool state;
};

struct Thread : Waitable {
    const char* Kind() const override { return "Thread"; }
    bool IsSignaled() const override { return finished; }
    void Acquire() override {}
    LPTHREAD_START_ROUTINE start = nullptr;
    LPVOID parameter = nullptr;
    uint64_t token = 0;
    DWORD suspendCount = 0;
    bool finished = false;
    DWORD exitCode = STILL_ACTIVE;
};

// Opens or creates a named object of one kind; `make` builds a new one.
HANDLE CreateNamed(LPCWSTR name, const char* kind, const std::function<std::shared_ptr<Object>()>& make) {
    if (!name || !*name) {
        HANDLE h = Register(make());
        SetLastError(ERROR_SUCCESS);
        return h;
    }
    std::shared_ptr<Object> object;
    bool existed = false;
    {
        std::lock_guard<std::mutex> g(T().namedLock);
        auto it = T().named.find(name);
        if (it != T().named.end()) object = it->second.lock();
        if (object) {
            if (std::string(object->Kind()) != kind) {
                SetLastError(ERROR_INVALID_HANDLE);
                return nullptr;
            }
            existed = true;
        } else {
            object = make();
            T().named[name] = object;
        }
    }
    HANDLE h = Register(object);
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

std::shared_ptr<Waitable> WaitableOf(HANDLE h) { return LookupAs<Waitable>(h); }

void RunThread(std::shared_ptr<Thread> thread) {
    t_token = thread->token;
    {
        std::unique_lock<std::mutex> l(W().lock);
        W().changed.wait(l, [&] { return thread->suspendCount == 0; });
    }
    const DWORD code = thread->start(thread->parameter);
    host::g_runningThreads.fetch_sub(1, std::memory_order_acq_rel);
    Signal([&] {
        thread->exitCode = code;
        thread->finished = true;
    });
}

}  // namespace
}  // namespace handles
}  // namespace host

using host::handles::Event;
using host::handles::LookupAs;
using host::handles::Semaphore;
using host::handles::Thread;
using host::handles::W;

// ---- Critical sections ----------------------------------------------------

namespace {
std::recursive_mutex* MutexOf(LPCRITICAL_SECTION section) {
    return section ? static_cast<std::recursive_mutex*>(section->impl) : nullptr;
}
}  // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
    if (!section) return;
    section->impl = new std::recursive_mutex;
    for (auto& r : section->reserved) r = 0;
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD spinCount) {
    (void)spinCount;
    if (!section) return FALSE;
    InitializeCriticalSection(section);
    return TRUE;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
    if (auto* m = MutexOf(section)) m->lock();
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
    auto* m = MutexOf(section);
    return m && m->try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
    if (auto* m = MutexOf(section)) m->unlock();
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
    if (!section) return;
    delete MutexOf(section);
    section->impl = nullptr;
}

// ---- Semaphores and events ------------------------------------------------

HANDLE CreateSemaphoreW(LPSECURITY_ATTRIBUTES attributes, LONG initialCount, LONG maximumCount,
                        LPCWSTR name) {
    (void)attributes;
    if (host::EnterCall("CreateSemaphoreW")) return nullptr;
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return host::handles::CreateNamed(name, "Semaphore", [&] {
        return std::make_shared<Semaphore>(initialCount, maximumCount);
    });
}

BOOL ReleaseSemaphore(HANDLE semaphore, LONG releaseCount, LPLONG previousCount) {
    if (host::EnterCall("ReleaseSemaphore")) return FALSE;
    auto s = LookupAs<Semaphore>(semaphore);
    if (!s) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (releaseCount <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool ok = false;
    LONG previous = 0;
    host::handles::Signal([&] {
        previous = s->count;
        // Compared without forming count + releaseCount, which could overflow.
        if (releaseCount <= s->maximum - s->count) {
            s->count += releaseCount;
            ok = true;
        }
    });
    if (!ok) {
        SetLastError(ERROR_TOO_MANY_POSTS);
        return FALSE;
    }
    if (previousCount) *previousCount = previous;
    return TRUE;
}

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCWSTR name) {
    (void)attributes;
    if (host::EnterCall("CreateEventW")) return nullptr;
    return host::handles::CreateNamed(name, "Event", [&] {
        return std::make_shared<Event>(manualReset != FALSE, initialState != FALSE);
    });
}

namespace {
BOOL SetEventState(HANDLE event, bool state) {
    auto e = LookupAs<Event>(event);
    if (!e) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    host::handles::Signal([&] { e->state = state; });
    return TRUE;
}
}  // namespace

BOOL SetEvent(HANDLE event) {
    if (host::EnterCall("SetEvent")) return FALSE;
    return SetEventState(event, true);
}

BOOL ResetEvent(HANDLE event) {
    if (host::EnterCall("ResetEvent")) return FALSE;
    return SetEventState(event, false);
}

// ---- Threads --------------------------------------------------------------

HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD creationFlags, LPDWORD threadId) {
    (void)attributes;
    (void)stackSize;
    if (host::EnterCall("CreateThread")) return nullptr;
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto thread = std::make_shared<Thread>();
    thread->start = start;
    thread->parameter = parameter;
    thread->token = host::g_nextToken.fetch_add(1, std::memory_order_relaxed);
    thread->suspendCount = (creationFlags & CREATE_SUSPENDED) ? 1 : 0;
    host::g_runningThreads.fetch_add(1, std::memory_order_acq_rel);
    try {
        std::thread(host::handles::RunThread, thread).detach();
    } catch (const std::exception&) {
        host::g_runningThreads.fetch_sub(1, std::memory_order_acq_rel);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (threadId) *threadId = static_cast<DWORD>(thread->token);
    return host::handles::Register(thread);
}

DWORD ResumeThread(HANDLE thread) {
    if (host::EnterCall("ResumeThread")) return static_cast<DWORD>(-1);
    auto t = LookupAs<Thread>(thread);
    if (!t) {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<DWORD>(-1);
    }
    DWORD previous = 0;
    host::handles::Signal([&] {
        previous = t->suspendCount;
        if (t->suspendCount > 0) --t->suspendCount;
    });
    return previous;
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
    if (host::EnterCall("GetExitCodeThread")) return FALSE;
    auto t = LookupAs<Thread>(thread);
    if (!t || !exitCode) {
        SetLastError(t ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(W().lock);
    *exitCode = t->exitCode;
    return TRUE;
}

DWORD GetThreadId(HANDLE thread) {
    if (host::EnterCall("GetThreadId")) return 0;
    auto t = LookupAs<Thread>(thread);
    if (!t) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return static_cast<DWORD>(t->token);
}

DWORD GetCurrentThreadId() { return static_cast<DWORD>(host::CurrentThreadToken()); }

void Sleep(DWORD milliseconds) {
    if (milliseconds == 0) {
        std::this_thread::yield();
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

// ---- Waits ----------------------------------------------------------------

namespace {

DWORD Wait(const std::vector<std::shared_ptr<host::handles::Waitable>>& objects, bool all,
           DWORD milliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    std::unique_lock<std::mutex> l(W().lock);
    for (;;) {
        if (all) {
            bool every = true;
            for (auto& o : objects) every = every && o->IsSignaled();
            if (every) {
                for (auto& o : objects) o->Acquire();
                return WAIT_OBJECT_0;
            }
        } else {
            for (size_t i = 0; i < objects.size(); ++i) {
                if (objects[i]->IsSignaled()) {
                    objects[i]->Acquire();
                    return WAIT_OBJECT_0 + static_cast<DWORD>(i);
                }
            }
        }
        if (milliseconds == INFINITE) {
            W().changed.wait(l);
        } else {
            if (Clock::now() >= deadline) return WAIT_TIMEOUT;
            W().changed.wait_until(l, deadline);
        }
    }
}

}  // namespace

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    if (host::EnterCall("WaitForSingleObject")) return WAIT_FAILED;
    auto w = host::handles::WaitableOf(handle);
    if (!w) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    return Wait({w}, false, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds) {
    if (host::EnterCall("WaitForMultipleObjects")) return WAIT_FAILED;
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<std::shared_ptr<host::handles::Waitable>> objects;
    for (DWORD i = 0; i < count; ++i) {
        auto w = host::handles::WaitableOf(handles[i]);
        if (!w) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        // Waiting for all of a list that names one object twice is refused,
        // as the platform does.
        if (waitAll) {
            for (auto& o : objects) {
                if (o == w) {
                    SetLastError(ERROR_INVALID_PARAMETER);
                    return WAIT_FAILED;
                }
            }
        }
        objects.push_back(std::move(w));
    }
    return Wait(objects, waitAll != FALSE, milliseconds);
}

BOOL CloseHandle(HANDLE handle) {
    if (host::EnterCall("CloseHandle")) return FALSE;
    if (!host::handles::Close(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

namespace {
const bool g_registered = (host::RegisterReset(&host::handles::Reset), true);
}  // namespace
