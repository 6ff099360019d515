#include "LogTap.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

struct Observers {
    std::mutex lock;
    std::vector<ILogObserver*> list;
};

Observers& O() {
    static Observers* o = new Observers;  // outlives every static object that logs
    return *o;
}

std::atomic<int> g_count{0};

}  // namespace

void AddLogObserver(ILogObserver* observer) {
    std::lock_guard<std::mutex> g(O().lock);
    O().list.push_back(observer);
    g_count.store(static_cast<int>(O().list.size()));
}

void RemoveLogObserver(ILogObserver* observer) {
    std::lock_guard<std::mutex> g(O().lock);
    auto& l = O().list;
    l.erase(std::remove(l.begin(), l.end(), observer), l.end());
    g_count.store(static_cast<int>(l.size()));
}

bool HasLogObservers() { return g_count.load() > 0; }

void PublishLogEntry(const LogEntryText& entry) {
    if (!HasLogObservers()) return;
    std::lock_guard<std::mutex> g(O().lock);
    for (ILogObserver* o : O().list) o->Observe(entry);
}
