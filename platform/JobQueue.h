// The jobs of one printer of the simulated spooler.
#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Spooler.h"

namespace host::spooler {

// A printer's jobs in the order of their numbers, which is their order in
// the queue. Every job adds and removes its entry, so the lock is taken
// alone and held only for a search of a short sorted array; nothing is
// allocated or freed under it once the array has grown to the queue's
// length. The count is kept beside it for queries that want only that.
class JobQueue {
public:
    using Job = std::shared_ptr<const JobConfig>;

    // Puts `job` in place; answers the entry it replaced, if any, for the
    // caller to release without the lock.
    Job Put(DWORD id, Job job) {
        std::lock_guard<std::mutex> g(m_lock);
        auto at = Find(id);
        if (at != m_jobs.end() && at->first == id) {
            std::swap(at->second, job);
            return job;
        }
        m_jobs.emplace(at, id, std::move(job));
        m_count.store(static_cast<DWORD>(m_jobs.size()), std::memory_order_relaxed);
        return nullptr;
    }
    // Takes the entry out; null when there is none.
    Job Remove(DWORD id) {
        std::lock_guard<std::mutex> g(m_lock);
        auto at = Find(id);
        if (at == m_jobs.end() || at->first != id) return nullptr;
        Job removed = std::move(at->second);
        m_jobs.erase(at);
        m_count.store(static_cast<DWORD>(m_jobs.size()), std::memory_order_relaxed);
        return removed;
    }
    // The job and its position in the queue (from 1); null when there is none.
    Job Get(DWORD id, DWORD& position) const {
        std::lock_guard<std::mutex> g(m_lock);
        auto at = Find(id);
        if (at == m_jobs.end() || at->first != id) return nullptr;
        position = static_cast<DWORD>(at - m_jobs.begin()) + 1;
        return at->second;
    }
    DWORD Count() const { return m_count.load(std::memory_order_relaxed); }

private:
    using Entries = std::vector<std::pair<DWORD, Job>>;
    Entries::iterator Find(DWORD id) {
        return std::lower_bound(m_jobs.begin(), m_jobs.end(), id,
                                [](const Entries::value_type& e, DWORD v) { return e.first < v; });
    }
    Entries::const_iterator Find(DWORD id) const { return const_cast<JobQueue*>(this)->Find(id); }

    mutable std::mutex m_lock;
    Entries m_jobs;
    std::atomic<DWORD> m_count{0};
};

}  // namespace host::spooler
