// A reader-writer lock that lets a waiting writer in before new readers.
// The standard shared mutex lets readers in while any reader holds it, so a
// writer can wait as long as readers keep coming: with many threads reading
// the simulated machine at once, a job's one change would wait for all of
// them. Readers must not take it twice on one thread.
#pragma once

#include <pthread.h>

namespace host {

class WriterFirstMutex {
public:
    WriterFirstMutex() {
        pthread_rwlockattr_t attr;
        pthread_rwlockattr_init(&attr);
        pthread_rwlockattr_setkind_np(&attr, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
        pthread_rwlock_init(&m_lock, &attr);
        pthread_rwlockattr_destroy(&attr);
    }
    ~WriterFirstMutex() { pthread_rwlock_destroy(&m_lock); }
    WriterFirstMutex(const WriterFirstMutex&) = delete;
    WriterFirstMutex& operator=(const WriterFirstMutex&) = delete;

    void lock() { pthread_rwlock_wrlock(&m_lock); }
    void unlock() { pthread_rwlock_unlock(&m_lock); }
    void lock_shared() { pthread_rwlock_rdlock(&m_lock); }
    void unlock_shared() { pthread_rwlock_unlock(&m_lock); }

private:
    pthread_rwlock_t m_lock;
};

}  // namespace host
