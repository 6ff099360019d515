// The library's one logger: every entry of Log() arrives here. An "ERR" entry
// becomes an event-log report; when file logging is on for the process and
// the module is a user-interface component, the entry also becomes a stamped
// line in a queue that one writer thread drains into the rotating log file,
// and may be shown in a message box. The logger also holds the module and
// execution context of the process, which every line prints.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "CString.h"
#include "ExecutingContext.h"
#include "Log.h"
#include "LogTimers.h"
#include "ModuleContext.h"
#include "Sync.h"
#include "WinTypes.h"

namespace util {
class ILoggerDestination;
}

class CDebugInfo : public ILogSink {
public:
    // Registers itself as the process's logger (the receiver of Log()).
    CDebugInfo();
    // Stops the writer thread (when one was started) after it has written
    // every line Log accepted, and unregisters. The hand-shake with the
    // writer is bounded: a signal the system refuses is logged and costs
    // a wait of a few seconds at most, never a hang.
    ~CDebugInfo() override;
    CDebugInfo(const CDebugInfo&) = delete;
    CDebugInfo& operator=(const CDebugInfo&) = delete;

    // The process's logger, or null when none exists.
    static CDebugInfo* Instance();

    template <class... A>
    void Log(int level, int showBox, const CString& label, const CString& format, const A&... args) {
        ::Log(level, showBox, label, format, args...);
    }

    // Reads "IsLoggingEnabled" and "IsLoggingEnabledRenderer" of the printer
    // once per process; later calls do nothing.
    void ReadLoggingSwitches(HANDLE printer);
    // The running Windows version as text.
    std::string GetOSVersionText();
    // Reports one error event with `text`, taking the calling thread's last
    // error as the error of the report.
    void WriteEventLog(const std::u16string& text);
    // Registers the event source with `messageFile` when it is not yet registered.
    void InitEventLog(const std::string& messageFile);
    // Debug drawing and dumps are never enabled.
    bool IsDebugModeEnabled() const { return false; }

    // Module and execution context.
    void InitContext();
    void InitPrintExecutionContext();
    int GetExecutingContext();  // logs one "WARN" line, two in a renderer component
    int GetComponent();
    std::string GetDllName();
    std::string GetDllPath();
    std::string GetModelCode();
    std::string GetLanguageCode();
    std::string GetNameSuffix();
    std::string GetResourceDllName();
    int GetDriverKind();
    std::string GetDriverBaseName();
    bool IsWow64Process() const { return m_bWow64.load(); }
    bool IsRendererComponent();

    bool IsLoggingEnabled() const { return m_bFileLogging.load(); }
    bool IsRendererLoggingEnabled() const { return m_bRendererLogging.load(); }

    // Lines the writer thread has handed to the file so far, and a wait for
    // a number of them (for tests and orderly shut-down checks); false when
    // the time ran out first.
    unsigned LinesWritten() const;
    bool WaitForLinesWritten(unsigned count, unsigned timeoutMs);

    // Error entries go to the event log; the others only while file logging
    // is on in a user-interface component. No lock is taken.
    bool Wants(int level) const override;
    void Deliver(const LogEntryText& entry) override;

private:
    struct ContextWords {
        const char* context;
        const char* component;
    };

    void ReportErrorEvent(const std::u16string& text, DWORD lastError);
    bool FileBranchOpen();
    bool StartWriter();
    // Queues one stamped line and announces it to the writer; 0, or the
    // error of an announcement the system refused (the line stays queued).
    // Lines are queued only while the logger accepts them, or when they are
    // the shut-down's own (`shuttingDown`); those that report a failed
    // announcement are not announced themselves (the writer's last look
    // takes them).
    DWORD WriteLogLine(int level, const std::string& text, bool shuttingDown = false, bool announce = true);
    // Writes every queued line; answers whether the logger still accepts.
    bool WriteQueuedLines(util::ILoggerDestination& destination);
    // The bounded wait of the shut-down for the writer's end.
    bool WaitForWriter();
    std::string LogTimeStamp();  // with the queue lock held
    ContextWords GetContextWords();
    void NoteLineWritten();
    static DWORD LogWriterThread(LPVOID parameter);

    CCriticalSection m_contextLock;  // recursive; taken before the queue lock, never after
    std::atomic<int> m_iExecutingContext{EXECUTINGCONTEXT_UNKNOWN};  // read without the context lock
    std::atomic<bool> m_bFileLogging{false};
    std::atomic<bool> m_bRendererLogging{false};
    std::unique_ptr<util::CalendarTimer> m_pCalendarTimer;
    int m_iLastStampSecond = -1;  // no line stamped yet, so the first one counts 0
    int m_iLinesInSecond = 0;
    std::unique_ptr<util::ClockTimer> m_pClockTimer;
    bool m_bContextInitialised = false;
    // The context is initialised and names a user-interface component: the
    // one kind that writes a log file. Read by every entry, without the lock.
    std::atomic<bool> m_bFileComponent{false};
    std::atomic<int> m_iSwitchesState{0};  // 0 unread, 1 being read, 2 read

    CCriticalSection m_queueLock;
    HANDLE m_hLines = nullptr;
    std::deque<std::string> m_lines;
    HANDLE m_hWriter = nullptr;
    DWORD m_dwWriterId = 0;
    HANDLE m_hWriterFinished = nullptr;
    HANDLE m_hWriterMayFinish = nullptr;
    bool m_bAccepting = true;
    bool m_bWriterStarted = false;
    bool m_bFirstFileLinePending = true;
    std::atomic<bool> m_bWow64{false};
    ModuleContext m_module;

    mutable std::mutex m_writtenLock;
    std::condition_variable m_writtenChanged;
    unsigned m_uLinesWritten = 0;
};
