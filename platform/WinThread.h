// MFC's worker threads over the host's threads: CWinThread and
// AfxBeginThread. As in MFC the thread object deletes itself when its
// routine returns, unless m_bAutoDelete is cleared before the thread runs
// (start it suspended, clear the flag, then ResumeThread); then the caller
// waits for m_hThread and deletes the object itself.
#pragma once

#include "Sync.h"
#include "WinTypes.h"

#define THREAD_PRIORITY_NORMAL 0

typedef UINT (*AFX_THREADPROC)(LPVOID parameter);

class CWinThread {
public:
    CWinThread(AFX_THREADPROC proc, LPVOID parameter);
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;
    // Closes the thread handle.
    virtual ~CWinThread();

    // Starts the thread (suspended with CREATE_SUSPENDED); FALSE when it
    // cannot be started.
    BOOL CreateThread(DWORD flags = 0, UINT stackSize = 0, LPSECURITY_ATTRIBUTES attributes = nullptr);
    DWORD ResumeThread();
    BOOL SetThreadPriority(int priority);

    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    BOOL m_bAutoDelete = TRUE;

private:
    static DWORD Run(LPVOID self);
    AFX_THREADPROC m_pfnThreadProc;
    LPVOID m_pThreadParams;
};

// Null when the thread cannot be started (the object is then deleted).
CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID parameter, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD flags = 0, LPSECURITY_ATTRIBUTES attributes = nullptr);
