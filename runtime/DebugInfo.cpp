#include "DebugInfo.h"

#include <chrono>
#include <cstdio>

#include "DebugInfoTexts.h"
#include "LastError.h"
#include "LoggerDestination.h"
#include "MessageBox.h"
#include "Registry.h"
#include "Spooler.h"
#include "TextEncoding.h"

namespace {

std::atomic<CDebugInfo*> g_instance{nullptr};

constexpr LONG kMaxAnnouncedLines = 12000;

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
        m_bAccepting = false;
    }
    if (writerStarted) {
        // A writer waiting for a line must wake up to see that it is to stop.
        for (int i = 0; i < 3; ++i) WriteLogLine(LOG_INFO, dbgtext::kSafetyLine);
        ReleaseSemaphore(m_hWriterMayFinish, 1, nullptr);
        // At process end the system may already have ended the writer: its
        // handle is then signalled and the wait ends as well.
        const HANDLE waitFor[2] = {m_hWriterFinished, m_hWriter};
        WaitForMultipleObjects(2, waitFor, FALSE, INFINITE);
        CloseHandle(m_hWriter);
        m_hWriter = nullptr;
    }
    // Lines still queued now are dropped with the queue.
    CloseHandle(m_hWriterMayFinish);
    CloseHandle(m_hWriterFinished);
    CloseHandle(m_hLines);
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

void CDebugInfo::WriteLogLine(int level, const std::string& text) {
    // The context words are read before the queue lock is taken: the context
    // lock is never taken while the queue lock is held.
    const ContextWords words = GetContextWords();
    const std::string threadId = std::to_string(GetCurrentThreadId());

    CSingleLock queue(&m_queueLock, TRUE);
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
    // Past the maximum the release is refused: the line stays queued, and the
    // writer learns of it only as later lines are announced.
    ReleaseSemaphore(m_hLines, 1, nullptr);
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
    for (;;) {
        {
            CSingleLock queue(&self->m_queueLock, TRUE);
            if (!self->m_bAccepting) break;
        }
        WaitForSingleObject(self->m_hLines, INFINITE);
        std::string line;
        bool taken = false;
        {
            CSingleLock queue(&self->m_queueLock, TRUE);
            if (!self->m_lines.empty()) {
                line = std::move(self->m_lines.front());
                self->m_lines.pop_front();
                taken = true;
            }
        }
        // The file is written without any lock held.
        if (taken) {
            destination->Write(line);
            self->NoteLineWritten();
        }
    }
    delete destination;

    WaitForSingleObject(self->m_hWriterMayFinish, INFINITE);
    ReleaseSemaphore(self->m_hWriterFinished, 1, nullptr);
    return 0;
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
