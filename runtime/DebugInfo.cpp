#include "DebugInfo.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "DebugInfoTexts.h"
#include "LastError.h"
#include "LoggerDestination.h"
#include "MessageBox.h"
#include "HostRegistry.h"
#include "Spooler.h"
#include "TextEncoding.h"

namespace {

std::atomic<CDebugInfo*> g_instance{nullptr};

constexpr LONG kMaxAnnouncedLines = 12000;

// The writer looks at the queue at least this often, so that a line whose
// announcement was refused (past the semaphore's maximum) or lost is still
// written, and a lost wake-up cannot keep it waiting for ever.
constexpr DWORD kWriterPollMs = 50;
// How long the writer waits to be let finish, and how long the shut-down
// waits for the writer: a failed signal costs at most these, never a hang.
constexpr DWORD kFinishWaitMs = 2000;
constexpr DWORD kShutdownWaitMs = 3 * kFinishWaitMs;

// A waiting call the system refused returns at once; the waiter then paces
// itself so that it does not spin.
DWORD PacedWait(HANDLE handle, DWORD milliseconds) {
    const DWORD rc = WaitForSingleObject(handle, milliseconds);
    if (rc == WAIT_FAILED) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return rc;
}

// One of the logger's own lines: the label padded as Log pads it, a tab and
// the message with the error code.
std::string OwnLine(const char* message, DWORD error) {
    char text[256];
    std::snprintf(text, sizeof text, "%-45s\t", dbgtext::kLabelDestructor);
    char detail[200];
    std::snprintf(detail, sizeof detail, message, static_cast<unsigned long>(error));
    return std::string(text) + detail;
}

const char* LevelWord(int level) {
    switch (level) {
        case LOG_INFO: return dbgtext::kLevelInfo;
        case LOG_WARN: return dbgtext::kLevelWarn;
        case LOG_ERR: return dbgtext::kLevelErr;
        case LOG_RDINFO: return dbgtext::kLevelRdInfo;
        default: return dbgtext::kDefaultWord;
    }
}

UINT LevelBoxFlag(int level) {
    switch (level) {
        case LOG_INFO: return dbgtext::kBoxInfo;
        case LOG_WARN: return dbgtext::kBoxWarn;
        case LOG_ERR:
        case LOG_RDINFO: return dbgtext::kBoxError;
        default: return 0;
    }
}

// What the writer thread is started with.
struct WriterStart {
    CDebugInfo* logger;
    util::ILoggerDestination* destination;
};

}  // namespace

CDebugInfo::CDebugInfo() {
    m_hLines = CreateSemaphoreW(nullptr, 0, kMaxAnnouncedLines, nullptr);
    m_hWriterFinished = CreateSemaphoreW(nullptr, 0, 1, nullptr);
    m_hWriterMayFinish = CreateSemaphoreW(nullptr, 0, 1, nullptr);
    m_pClockTimer = std::make_unique<util::ClockTimer>();
    m_pClockTimer->Start();
    m_pCalendarTimer = std::make_unique<util::CalendarTimer>();
    m_pCalendarTimer->Start();
    g_instance.store(this);
    SetLogSink(this);
}

CDebugInfo::~CDebugInfo() {
    ClearLogSink(this);
    CDebugInfo* self = this;
    g_instance.compare_exchange_strong(self, nullptr);

    bool writerStarted;
    {
        CSingleLock queue(&m_queueLock, TRUE);
        writerStarted = m_bWriterStarted;
        // From here on Log accepts no file line; every line it accepted
        // before is in the queue, and the writer writes it before it ends.
        m_bAccepting = false;
    }
    if (writerStarted) {
        // A writer waiting for a line must wake up to see that it is to stop.
        // A signal that fails is said in the file; the writer's own polling
        // and its bounded wait make up for it.
        for (int i = 0; i < 3; ++i) {
            const DWORD error = WriteLogLine(LOG_INFO, dbgtext::kSafetyLine, true);
            if (error) WriteLogLine(LOG_WARN, OwnLine(dbgtext::kMsgWakeFailed, error), true, false);
        }
        if (!ReleaseSemaphore(m_hWriterMayFinish, 1, nullptr))
            WriteLogLine(LOG_WARN, OwnLine(dbgtext::kMsgFinishFailed, GetLastError()), true, false);
        if (!WaitForWriter()) ReportErrorEvent(dbgtext::kMsgWriterDidNotEnd, 0);
        CloseHandle(m_hWriter);
        m_hWriter = nullptr;
    }
    CloseHandle(m_hWriterMayFinish);
    CloseHandle(m_hWriterFinished);
    CloseHandle(m_hLines);
}

bool CDebugInfo::WaitForWriter() {
    // At process end the system may already have ended the writer: its
    // handle is then signalled and the wait ends as well. The writer says it
    // has finished just before it returns, while it still runs this
    // library's code, so after that word the thread's own end is waited for
    // too: the library may go only once the thread is gone. A refused wait
    // is tried again until the time is up.
    const HANDLE waitFor[2] = {m_hWriterFinished, m_hWriter};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kShutdownWaitMs);
    bool finished = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        const DWORD rc = finished ? WaitForSingleObject(m_hWriter, static_cast<DWORD>(left.count()))
                                  : WaitForMultipleObjects(2, waitFor, FALSE, static_cast<DWORD>(left.count()));
        if (rc == WAIT_OBJECT_0 + 1 || (finished && rc == WAIT_OBJECT_0)) return true;
        if (rc == WAIT_OBJECT_0) {
            finished = true;
            continue;
        }
        if (rc == WAIT_TIMEOUT) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(left.count(), kWriterPollMs)));
    }
}

CDebugInfo* CDebugInfo::Instance() { return g_instance.load(); }

bool CDebugInfo::Wants(int level) const {
    return level == LOG_ERR || (m_bFileLogging.load(std::memory_order_relaxed) &&
                                m_bFileComponent.load(std::memory_order_relaxed));
}

void CDebugInfo::Deliver(const LogEntryText& entry) {
    if (entry.level == LOG_ERR)
        ReportErrorEvent(entry.formatFailed ? entry.rawFormat.Str() : entry.text.Str(), entry.lastError);

    if (!FileBranchOpen()) return;
    const std::string narrow = CStringToString(entry.text);
    WriteLogLine(entry.level, narrow);

    if (entry.showBox == 1) {
        // The box shows what the file line says (the text in the ANSI page).
        const CString shown = StringToCString(narrow);
        MessageBoxW(nullptr, shown.GetString(), nullptr, LevelBoxFlag(entry.level));
    }
}

bool CDebugInfo::FileBranchOpen() {
    // The switch first: with file logging off no entry takes a lock here.
    if (!m_bFileLogging.load()) return false;
    {
        CSingleLock context(&m_contextLock, TRUE);
        if (!m_bContextInitialised || m_module.component != MODULECOMPONENT_UI) return false;
    }
    if (!m_bFileLogging.load()) return false;

    bool start = false;
    {
        CSingleLock queue(&m_queueLock, TRUE);
        if (!m_bAccepting) return false;
        if (m_bFirstFileLinePending) {
            m_bFirstFileLinePending = false;
            start = true;
        }
    }
    return start ? StartWriter() : true;
}

bool CDebugInfo::StartWriter() {
    // The thread is made (suspended) before the destination, so that a
    // process that cannot start a writer leaves no empty log file behind.
    auto* start = new WriterStart{this, nullptr};
    DWORD threadId = 0;
    HANDLE thread = CreateThread(nullptr, 0, &CDebugInfo::LogWriterThread, start, CREATE_SUSPENDED, &threadId);
    if (!thread) {
        // Without a writer no line would ever leave the queue: file logging
        // ends for the process (this line included), and the lines other
        // threads queued meanwhile are dropped.
        delete start;
        CSingleLock queue(&m_queueLock, TRUE);
        m_bAccepting = false;
        m_lines.clear();
        return false;
    }
    // Outside the queue lock: the destination asks the context (context lock)
    // and the system for the names of its files.
    util::LoggerDestinationFactory factory;
    start->destination = factory.Create(*this);
    if (ResumeThread(thread) == static_cast<DWORD>(-1)) {
        // A thread that cannot be resumed never runs and keeps its start
        // block; the shut-down must not wait for it.
        CloseHandle(thread);
        CSingleLock queue(&m_queueLock, TRUE);
        m_bAccepting = false;
        m_lines.clear();
        return false;
    }
    CSingleLock queue(&m_queueLock, TRUE);
    m_hWriter = thread;
    m_dwWriterId = threadId;
    m_bWriterStarted = true;
    return true;
}

CDebugInfo::ContextWords CDebugInfo::GetContextWords() {
    CSingleLock context(&m_contextLock, TRUE);
    return ContextWords{ExecutingContextWord(m_iExecutingContext), ModuleComponentWord(m_module.component)};
}

DWORD CDebugInfo::WriteLogLine(int level, const std::string& text, bool shuttingDown, bool announce) {
    // The context words are read before the queue lock is taken: the context
    // lock is never taken while the queue lock is held.
    const ContextWords words = GetContextWords();
    const std::string threadId = std::to_string(GetCurrentThreadId());

    CSingleLock queue(&m_queueLock, TRUE);
    // Once the shut-down has begun only its own lines are queued: a line is
    // accepted only where the writer is sure to take it.
    if (!m_bAccepting && !shuttingDown) return 0;
    std::string line = LogTimeStamp();
    line.reserve(line.size() + text.size() + 48);
    line += '\t';
    line += threadId;
    line += "\t\t";
    line += LevelWord(level);
    line += '\t';
    line += words.context;
    line += '\t';
    line += words.component;
    line += '\t';
    line += text;
    m_lines.push_back(std::move(line));
    // Past the maximum the release is refused: the line stays queued, and
    // the writer takes it at its next look.
    if (announce && !ReleaseSemaphore(m_hLines, 1, nullptr)) return GetLastError() ? GetLastError() : DWORD(ERROR_TOO_MANY_POSTS);
    return 0;
}

std::string CDebugInfo::LogTimeStamp() {
    const tm elapsed = m_pCalendarTimer->Elapsed();
    if (elapsed.tm_sec != m_iLastStampSecond) {
        m_iLastStampSecond = elapsed.tm_sec;
        m_iLinesInSecond = 0;
    } else {
        ++m_iLinesInSecond;
    }
    const long milliseconds = m_pClockTimer->Elapsed();
    char buf[64];
    std::snprintf(buf, sizeof buf, "[%02d:%02d:%02d #%04d]\t%010ld ms", elapsed.tm_hour, elapsed.tm_min,
                  elapsed.tm_sec, m_iLinesInSecond, milliseconds);
    return buf;
}

DWORD CDebugInfo::LogWriterThread(LPVOID parameter) {
    auto* start = static_cast<WriterStart*>(parameter);
    CDebugInfo* self = start->logger;
    util::ILoggerDestination* destination = start->destination;
    delete start;

    destination->WriteHeader();
    // Every look takes all queued lines: an announcement that was refused
    // or lost delays a line by one look at most, and loses none.
    bool accepting = true;
    while (accepting) {
        PacedWait(self->m_hLines, kWriterPollMs);
        accepting = self->WriteQueuedLines(*destination);
    }
    // The shut-down's own lines come until it lets the writer finish.
    PacedWait(self->m_hWriterMayFinish, kFinishWaitMs);
    self->WriteQueuedLines(*destination);
    delete destination;

    ReleaseSemaphore(self->m_hWriterFinished, 1, nullptr);
    return 0;
}

bool CDebugInfo::WriteQueuedLines(util::ILoggerDestination& destination) {
    std::deque<std::string> lines;
    bool accepting;
    {
        CSingleLock queue(&m_queueLock, TRUE);
        lines.swap(m_lines);
        accepting = m_bAccepting;
    }
    // The file is written without any lock held.
    for (const std::string& line : lines) {
        destination.Write(line);
        NoteLineWritten();
    }
    return accepting;
}

void CDebugInfo::NoteLineWritten() {
    {
        std::lock_guard<std::mutex> g(m_writtenLock);
        ++m_uLinesWritten;
    }
    m_writtenChanged.notify_all();
}

unsigned CDebugInfo::LinesWritten() const {
    std::lock_guard<std::mutex> g(m_writtenLock);
    return m_uLinesWritten;
}

bool CDebugInfo::WaitForLinesWritten(unsigned count, unsigned timeoutMs) {
    std::unique_lock<std::mutex> g(m_writtenLock);
    return m_writtenChanged.wait_for(g, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_uLinesWritten >= count; });
}

void CDebugInfo::ReadLoggingSwitches(HANDLE printer) {
    // The first printer that reaches the library decides for the process.
    // Every command asks, so the state is read before it is claimed: a
    // claim writes the word, and the switches beside it are read by every
    // log entry on every thread.
    if (m_iSwitchesState.load(std::memory_order_acquire) != 0) return;
    int expected = 0;
    if (!m_iSwitchesState.compare_exchange_strong(expected, 1)) return;

    auto readSwitch = [printer](const char16_t* valueName) {
        DWORD type = 0;
        DWORD value = 0;
        DWORD needed = 0;
        const DWORD rc =
            GetPrinterDataW(printer, valueName, &type, reinterpret_cast<LPBYTE>(&value), sizeof value, &needed);
        return rc == ERROR_SUCCESS && type == REG_DWORD && needed == sizeof value && value == 1;
    };
    m_bFileLogging.store(readSwitch(dbgtext::kValueIsLoggingEnabled));
    m_bRendererLogging.store(readSwitch(dbgtext::kValueIsLoggingEnabledRenderer));
    m_iSwitchesState.store(2);
}
