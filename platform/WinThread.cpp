#include "WinThread.h"

#include "SimMachine.h"

CWinThread::CWinThread(AFX_THREADPROC proc, LPVOID parameter) : m_pfnThreadProc(proc), m_pThreadParams(parameter) {}

CWinThread::~CWinThread() {
    if (m_hThread) CloseHandle(m_hThread);
}

DWORD CWinThread::Run(LPVOID self) {
    CWinThread* thread = static_cast<CWinThread*>(self);
    const UINT code = thread->m_pfnThreadProc(thread->m_pThreadParams);
    if (thread->m_bAutoDelete) delete thread;
    return code;
}

BOOL CWinThread::CreateThread(DWORD flags, UINT stackSize, LPSECURITY_ATTRIBUTES attributes) {
    if (m_hThread || !m_pfnThreadProc) return FALSE;
    // Always created suspended, so that the handle and id are in place
    // before the routine can end and delete the object.
    m_hThread = ::CreateThread(attributes, stackSize, &CWinThread::Run, this, flags | CREATE_SUSPENDED, &m_nThreadID);
    if (!m_hThread) return FALSE;
    if (!(flags & CREATE_SUSPENDED)) ::ResumeThread(m_hThread);
    return TRUE;
}

DWORD CWinThread::ResumeThread() { return ::ResumeThread(m_hThread); }

BOOL CWinThread::SetThreadPriority(int priority) {
    // The host runs every thread at one priority.
    (void)priority;
    return m_hThread ? TRUE : FALSE;
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID parameter, int priority, UINT stackSize, DWORD flags,
                           LPSECURITY_ATTRIBUTES attributes) {
    if (host::EnterCall("AfxBeginThread")) return nullptr;
    CWinThread* thread = new CWinThread(proc, parameter);
    if (!thread->CreateThread(flags | CREATE_SUSPENDED, stackSize, attributes)) {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(priority);
    if (!(flags & CREATE_SUSPENDED)) thread->ResumeThread();
    return thread;
}
