// Threads and synchronisation of the simulated machine: critical sections,
// the MFC lock classes, kernel objects behind HANDLEs (semaphores, events,
// threads) with waits, thread ids, sleeping and interlocked operations.
// Everything here is safe to use from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "WinTypes.h"

// ---- Critical sections ----------------------------------------------------

// Recursive: the owning thread may enter again and must leave as often.
struct CRITICAL_SECTION {
    void* impl;  // owned by the host between Initialize and Delete
    ULONG_PTR reserved[3];
};
typedef CRITICAL_SECTION* LPCRITICAL_SECTION;

void InitializeCriticalSection(LPCRITICAL_SECTION section);
BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD spinCount);
void EnterCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);

// ---- MFC lock classes -----------------------------------------------------

class CSyncObject {
public:
    CSyncObject() = default;
    CSyncObject(const CSyncObject&) = delete;
    CSyncObject& operator=(const CSyncObject&) = delete;
    virtual ~CSyncObject() = default;
    virtual BOOL Lock(DWORD timeout = INFINITE) = 0;
    virtual BOOL Unlock() = 0;
};

// A recursive lock of one process.
class CCriticalSection : public CSyncObject {
public:
    BOOL Lock() { m_lock.lock(); return TRUE; }
    // The time-out is ignored: entering a critical section always waits.
    BOOL Lock(DWORD timeout) override { (void)timeout; return Lock(); }
    BOOL Unlock() override { m_lock.unlock(); return TRUE; }

private:
    std::recursive_mutex m_lock;
};

// Holds a lock of a sync object for a scope; the destructor unlocks it when
// still held.
class CSingleLock {
public:
    explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE) : m_object(object) {
        if (initialLock) Lock();
    }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    ~CSingleLock() { Unlock(); }

    // Locking again while the lock is held does nothing and succeeds.
    BOOL Lock(DWORD timeout = INFINITE) {
        if (!m_object) return FALSE;
        if (!m_acquired) m_acquired = m_object->Lock(timeout) ? true : false;
        return m_acquired ? TRUE : FALSE;
    }
    BOOL Unlock() {
        if (m_object && m_acquired) m_acquired = !m_object->Unlock();
        return m_acquired ? FALSE : TRUE;
    }
    BOOL IsLocked() const { return m_acquired ? TRUE : FALSE; }

private:
    CSyncObject* m_object;
    bool m_acquired = false;
};

// ---- Kernel objects -------------------------------------------------------

#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_ABANDONED_0 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define MAXIMUM_WAIT_OBJECTS 64u
#define STILL_ACTIVE 259u
#define CREATE_SUSPENDED 0x00000004u
#define STACK_SIZE_PARAM_IS_A_RESERVATION 0x00010000u

typedef DWORD (*LPTHREAD_START_ROUTINE)(LPVOID parameter);

// A named object that already exists is opened (ERROR_ALREADY_EXISTS is then
// the last error); a name held by another kind of object gives
// ERROR_INVALID_HANDLE. Bad counts: ERROR_INVALID_PARAMETER. Null on failure.
HANDLE CreateSemaphoreW(LPSECURITY_ATTRIBUTES attributes, LONG initialCount, LONG maximumCount,
                        LPCWSTR name);
// Fails with ERROR_TOO_MANY_POSTS (count unchanged) when the count would
// pass the maximum; a count below 1 gives ERROR_INVALID_PARAMETER.
BOOL ReleaseSemaphore(HANDLE semaphore, LONG releaseCount, LPLONG previousCount);

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState,
                    LPCWSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// Runs `start(parameter)` on a new thread (held by the host, never joined);
// with CREATE_SUSPENDED it starts only at ResumeThread. The handle is
// signalled when the routine has returned.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD creationFlags, LPDWORD threadId);
// Returns the previous suspend count (0 for a running thread), or
// (DWORD)-1 on failure.
DWORD ResumeThread(HANDLE thread);
// STILL_ACTIVE while the thread runs.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
DWORD GetThreadId(HANDLE thread);

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// WAIT_OBJECT_0 + index of the first signalled object (any), or
// WAIT_OBJECT_0 when all were signalled at once (all).
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);
// Closes a handle of any kind registered in the host's handle table.
BOOL CloseHandle(HANDLE handle);

// A decimal id of the calling thread, assigned by the host on first use,
// never reused while the process lives.
DWORD GetCurrentThreadId();
// Really sleeps (0 yields). Tests should not depend on it.
void Sleep(DWORD milliseconds);

// ---- Interlocked operations -----------------------------------------------

inline LONG InterlockedIncrement(volatile LONG* target) {
    return __atomic_add_fetch(target, 1, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedDecrement(volatile LONG* target) {
    return __atomic_sub_fetch(target, 1, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedExchange(volatile LONG* target, LONG value) {
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedExchangeAdd(volatile LONG* target, LONG value) {
    return __atomic_fetch_add(target, value, __ATOMIC_SEQ_CST);
}
// Returns the initial value; stores `exchange` when it equalled `comparand`.
inline LONG InterlockedCompareExchange(volatile LONG* target, LONG exchange, LONG comparand) {
    __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST,
                                __ATOMIC_SEQ_CST);
    return comparand;
}

// ---- The handle table -----------------------------------------------------

namespace host {
namespace handles {

// Base of every object kind behind a HANDLE. Other areas derive their own
// kinds (files, event sources, printers, ...) and register them here, so
// that CloseHandle and the checks of a handle work the same for all.
class Object {
public:
    virtual ~Object() = default;
    virtual const char* Kind() const = 0;
};

// Objects a wait can be satisfied by. Both members are called only with the
// wait lock held (see Signal).
class Waitable : public Object {
public:
    virtual bool IsSignaled() const = 0;
    // Takes the signal a satisfied wait consumes (a semaphore's count, an
    // auto-reset event's state); nothing for objects that stay signalled.
    virtual void Acquire() = 0;
};

// Registers an object and returns a new handle value (never null, never
// INVALID_HANDLE_VALUE, never reused while the process lives).
HANDLE Register(std::shared_ptr<Object> object);
// The object of an open handle, or null.
std::shared_ptr<Object> Lookup(HANDLE handle);
template <class T>
std::shared_ptr<T> LookupAs(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(Lookup(handle));
}
// Removes the handle; false (ERROR_INVALID_HANDLE not set here) when unknown.
// The object lives on while others hold it.
bool Close(HANDLE handle);
// Number of open handles of all kinds, or of one kind.
int OpenCount();
int OpenCount(const char* kind);
// Threads made by CreateThread whose routine has not returned yet.
int RunningThreadCount();

// Runs `change` with the wait lock held, then wakes every waiter, so state
// changes of waitable objects and the waits' checks never interleave.
void Signal(const std::function<void()>& change);

// Forgets every handle and every named object (running threads go on).
void Reset();

}  // namespace handles
}  // namespace host
