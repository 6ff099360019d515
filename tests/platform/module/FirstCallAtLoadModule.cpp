// A shared object whose loading waits for a new thread's first host call.
// The loader's lock is held while a library's static objects are built and
// destroyed, and a library that waits there for one of its threads (as a
// logger waits for its writer at unload) must not find that thread stuck in
// the host waiting for the same lock.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Sync.h"

namespace {

std::mutex g_lock;
std::condition_variable g_changed;
bool g_done = false;
bool g_inTime = false;
std::thread g_thread;

struct WaitForFirstCall {
    WaitForFirstCall() {
        g_thread = std::thread([] {
            HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
            if (event) CloseHandle(event);
            std::lock_guard<std::mutex> g(g_lock);
            g_done = true;
            g_changed.notify_all();
        });
        std::unique_lock<std::mutex> l(g_lock);
        g_inTime = g_changed.wait_for(l, std::chrono::seconds(5), [] { return g_done; });
    }
    ~WaitForFirstCall() {
        if (g_thread.joinable()) g_thread.join();
    }
} g_wait;

}  // namespace

// Whether the thread's first call ended while the library was being loaded.
extern "C" __attribute__((visibility("default"))) bool FirstCallEndedDuringLoad() {
    if (g_thread.joinable()) g_thread.join();
    return g_inTime;
}
