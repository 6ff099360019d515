// Per-thread objects that outlive their threads. A thread's object is made on
// its first Get() and stays until Release() on that thread, DeleteAll() or
// the slot's destruction, which delete the objects of every thread from the
// calling thread. This is what a library needs whose per-thread state must be
// freed at unload, on the unloading thread, and never at a thread's exit.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace host {

// The calling thread's token: assigned by the host on first use, unique for
// the process's life (also across loaded libraries), never 0.
uint64_t CurrentThreadToken();
// A new slot identity, unique for the process's life, never 0.
uint64_t NewThreadSlotId();

}  // namespace host

template <class T>
class CThreadSlot {
public:
    CThreadSlot() : m_id(host::NewThreadSlotId()) {}
    CThreadSlot(const CThreadSlot&) = delete;
    CThreadSlot& operator=(const CThreadSlot&) = delete;
    ~CThreadSlot() { DeleteAll(); }

    // The calling thread's object, created (new T) on first use.
    T* Get() {
        if (T* cached = FromCache()) return cached;
        const uint64_t token = host::CurrentThreadToken();
        T* object = nullptr;
        uint64_t generation = 0;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            auto it = m_objects.find(token);
            if (it != m_objects.end()) object = it->second;
            generation = m_generation.load(std::memory_order_relaxed);
        }
        if (!object) {
            // Built outside the lock: a constructor may itself use this slot
            // (Peek) or other slots.
            T* made = new T;
            std::lock_guard<std::mutex> guard(m_lock);
            auto result = m_objects.emplace(token, made);
            if (!result.second) delete made;  // only this thread adds its entry
            object = result.first->second;
            generation = m_generation.load(std::memory_order_relaxed);
        }
        Remember(object, generation);
        return object;
    }

    // The calling thread's object, or null; never creates one.
    T* Peek() {
        if (T* cached = FromCache()) return cached;
        const uint64_t token = host::CurrentThreadToken();
        T* object = nullptr;
        uint64_t generation = 0;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            auto it = m_objects.find(token);
            if (it != m_objects.end()) object = it->second;
            generation = m_generation.load(std::memory_order_relaxed);
        }
        if (object) Remember(object, generation);
        return object;
    }

    // Deletes the calling thread's object only.
    void Release() {
        const uint64_t token = host::CurrentThreadToken();
        T* object = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            auto it = m_objects.find(token);
            if (it != m_objects.end()) {
                object = it->second;
                m_objects.erase(it);
            }
        }
        Forget();
        delete object;
    }

    // Deletes every thread's object, from the calling thread, in the order
    // the threads first asked for a token. Objects whose destructor uses the
    // slot see it empty.
    void DeleteAll() {
        std::map<uint64_t, T*> objects;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            objects.swap(m_objects);
            // Every thread's cached pointer is now stale.
            m_generation.fetch_add(1, std::memory_order_acq_rel);
        }
        Forget();
        for (auto& entry : objects) delete entry.second;
    }

    // Number of threads that have an object now.
    size_t Count() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_objects.size();
    }

private:
    struct Cache {
        uint64_t slot = 0;
        uint64_t generation = 0;
        T* object = nullptr;
    };
    // One cache per thread and object type: it answers the fast path for the
    // slot last used by this thread. A slot's identity is never reused, so a
    // new slot at the address of a destroyed one does not match.
    static Cache& ThreadCache() {
        static thread_local Cache cache;
        return cache;
    }

    T* FromCache() {
        Cache& cache = ThreadCache();
        if (cache.slot == m_id && cache.object &&
            cache.generation == m_generation.load(std::memory_order_acquire)) {
            return cache.object;
        }
        return nullptr;
    }
    // The generation is the one read under the lock together with the
    // object, so a DeleteAll that ran since makes this entry stale.
    void Remember(T* object, uint64_t generation) {
        Cache& cache = ThreadCache();
        cache.generation = generation;
        cache.slot = m_id;
        cache.object = object;
    }
    void Forget() {
        Cache& cache = ThreadCache();
        if (cache.slot == m_id) cache = Cache();
    }

    const uint64_t m_id;
    mutable std::mutex m_lock;
    std::map<uint64_t, T*> m_objects;
    std::atomic<uint64_t> m_generation{0};
};
