#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "EventLog.h"
#include "LastError.h"
#include "LogCapture.h"
#include "LoggerMachine.h"
#include "MessageBox.h"
#include "HostRegistry.h"
#include "Sync.h"
#include "TextEncoding.h"
#include "Utils.h"
#include "VersionInfo.h"

namespace {

using loggertest::LoggerMachine;

constexpr unsigned kWait = 30000;  // ms; only a broken writer waits this long
const std::string kDashes(74, '-');
constexpr size_t kHeaderLines = 12;  // the factory's header block
const char* const kSafety =
    "Destroying logger - this is a safety line to ensure that the log isn't MUTEX locked for a trace statement";

std::string Padded(const std::string& label) {
    std::string s = label;
    if (s.size() < 45) s.resize(45, ' ');
    return s;
}

std::string ThreadIdText() { return std::to_string(GetCurrentThreadId()); }

// The lines of the one log file between its header and its trailer, with
// the shut-down's closing safety lines removed.
class LoggerFileTest : public LoggerMachine {
protected:
    std::vector<std::string> BodyOfTheOnlyFile() {
        const auto files = LogFiles();
        EXPECT_EQ(files.size(), 1u);
        if (files.size() != 1) return {};
        auto lines = SplitCrLf(ReadFile(files[0]));
        EXPECT_GE(lines.size(), kHeaderLines + 3);
        if (lines.size() < kHeaderLines + 3) return {};
        EXPECT_EQ(lines[0], kDashes);
        EXPECT_EQ(lines[kHeaderLines - 1], "");
        const std::vector<std::string> trailer(lines.end() - 3, lines.end());
        EXPECT_EQ(trailer, (std::vector<std::string>{kDashes, "", kDashes}));
        std::vector<std::string> body(lines.begin() + kHeaderLines, lines.end() - 3);
        while (!body.empty() && body.back().find(kSafety) != std::string::npos) body.pop_back();
        return body;
    }
};

TEST_F(LoggerFileTest, FileLinesFollowTheLayoutAndCountLinesPerSecond) {
    SetLoggingSwitch(1);
    host::clock::SetProcessMilliseconds(500);
    CDebugInfo& logger = StartLogger();
    host::clock::Advance((2 * 3600 + 17) * 1000 + 123);
    Log(1, 0, u"IXylPS::Command", u"Page %d", 3);
    logger.Log(0, 0, u"CDevMode::Constructor", u"");
    host::clock::Advance(1000);
    Log(3, 0, u"IXylPS::Command", u"%s", u"next");
    ASSERT_TRUE(logger.WaitForLinesWritten(3, kWait));
    StopLogger();

    // Created with the first line, at 12:00:17 local time (the hour moved on by 2).
    EXPECT_EQ(LogFiles(), std::vector<std::u16string>{u"C:\\logs\\DriverLog__M310SUUS_app_20130302_140017_000.txt"});
    const std::string tid = ThreadIdText();
    const std::vector<std::string> expected = {
        "[02:00:17 #0000]\t0007217123 ms\t" + tid + "\t\tWARN\tAPPLICATION\tUI\t" + Padded("IXylPS::Command") +
            "\tPage 3",
        "[02:00:17 #0001]\t0007217123 ms\t" + tid + "\t\tINFO\tAPPLICATION\tUI\tCDevMode::Constructor",
        "[02:00:18 #0000]\t0007218123 ms\t" + tid + "\t\tRDINFO\tAPPLICATION\tUI\t" + Padded("IXylPS::Command") +
            "\tnext",
    };
    EXPECT_EQ(BodyOfTheOnlyFile(), expected);
}

TEST_F(LoggerFileTest, ErrorLineGivesOneEventWithTheMessageTemplate) {
    Install(u"C:\\drivers\\M310SUUS.DLL", u"C:\\Program Files\\Office\\app.exe");
    CDebugInfo& logger = StartLogger();  // file logging off
    const CString osText = StringToCString(logger.GetOSVersionText());
    SetLastError(ERROR_ACCESS_DENIED);
    const CString accessDenied = CUtils::GetLastErrorText();
    SetLastError(ERROR_SUCCESS);
    const CString noError = CUtils::GetLastErrorText();
    ASSERT_NE(accessDenied, noError);

    LogCapture cap;
    host::eventlog::Clear();
    SetLastError(ERROR_ACCESS_DENIED);
    Log(2, 1, u"CRenderDLL_MAIN::InitInstance", u"Error loading %s.", u"Resource DLL");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));  // logging keeps the caller's error

    const auto events = host::eventlog::Entries();
    ASSERT_EQ(events.size(), 1u);
    const auto& e = events[0];
    EXPECT_EQ(e.source, u"Xyl Printer Driver");
    EXPECT_EQ(e.type, EVENTLOG_ERROR_TYPE);
    EXPECT_EQ(e.category, 0);
    EXPECT_EQ(e.eventId, 0xC0020100u);
    EXPECT_EQ(e.sid, u"S-1-5-21-1004336348-1177238915-682003330-1001");
    EXPECT_TRUE(e.data.empty());
    ASSERT_EQ(e.strings.size(), 1u);
    const std::u16string expected =
        u"\r\n\r\n" + StringToCString(Padded("CRenderDLL_MAIN::InitInstance")).Str() +
        u"\tError loading Resource DLL.\r\nLast Errorcode: " + accessDenied.Str() + u"\r\n" + osText.Str() +
        u"\r\nApplication ProductName: \r\nApplication ProductVersion: "
        u"\r\nApplication OriginalFileName: app.exe\r\nDriver DLL: M310SUUS.DLL\r\nDriver Version: "
        u"\r\nActive template:\r\n<temporarily disabled>";
    EXPECT_EQ(e.strings[0], expected);
    EXPECT_EQ(host::eventlog::OpenSourceCount(), 0);
    EXPECT_EQ(cap.Count(u"CDebugInfo::WriteEventLog", u"Succesfully Reported an Error Event"), 1);
    EXPECT_TRUE(host::ui::MessageBoxes().empty());
    StopLogger();
    EXPECT_TRUE(LogFiles().empty());
}

TEST_F(LoggerFileTest, ErrorEventCarriesTheVersionsOfTheApplicationAndTheDriver) {
    host::resources::VersionInfo app;
    app.Set(u"Product Name", u"Office Suite").Set(u"Product Version", u"16, 0, 4266");
    host::resources::SetVersionInfo(u"C:\\Program Files\\Office\\app.exe", app);
    host::resources::VersionInfo driver;
    driver.Set(u"Product Name", u"Xyl Driver").Set(u"Product Version", u"3,3,0,0");
    host::resources::SetVersionInfo(u"C:\\drivers\\M310SUUS.DLL", driver);
    StartLogger();
    host::eventlog::Clear();
    Log(2, 0, u"IXylPS::Command", u"Exception occured!");

    const auto events = host::eventlog::Entries();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].strings.size(), 1u);
    const std::u16string& message = events[0].strings[0];
    const std::u16string expected =
        u"\r\nApplication ProductName: Office Suite\r\nApplication ProductVersion: 16. 0. 4266"
        u"\r\nApplication OriginalFileName: app.exe\r\nDriver DLL: M310SUUS.DLL\r\nDriver Version: 3.3.0.0"
        u"\r\nActive template:";
    EXPECT_NE(message.find(expected), std::u16string::npos) << CStringToString(CString(message));
    StopLogger();
}

TEST_F(LoggerFileTest, RendererReportsErrorsButWritesNoFileAndShowsNoBox) {
    Install(u"C:\\drivers\\M310SRUS.DLL", u"C:\\Program Files\\Office\\app.exe");
    SetLoggingSwitch(1);
    CDebugInfo& logger = StartLogger();
    ASSERT_TRUE(logger.IsLoggingEnabled());
    host::eventlog::Clear();
    Log(2, 1, u"IXylPS::Command", u"Exception occured!");
    Log(0, 1, u"IXylPS::Command", u"info");
    EXPECT_EQ(host::eventlog::Entries().size(), 1u);
    EXPECT_TRUE(host::ui::MessageBoxes().empty());
    StopLogger();
    EXPECT_TRUE(LogFiles().empty());
}

// Which entries the logger takes: errors always (the event log), the rest
// only while file logging is on in a user-interface component; an entry that
// nobody takes is not even formatted.
TEST_F(LoggerFileTest, OnlyEntriesThatReachADestinationAreTaken) {
    struct Case {
        const char16_t* dll;
        DWORD logging;
        bool others;
    } const cases[] = {
        {u"C:\\drivers\\M310SUUS.DLL", 1, true},
        {u"C:\\drivers\\M310SUUS.DLL", 0, false},
        {u"C:\\drivers\\M310SRUS.DLL", 1, false},  // a renderer component writes no file
    };
    for (const Case& c : cases) {
        Install(c.dll, u"C:\\Program Files\\Office\\app.exe");
        SetLoggingSwitch(c.logging);
        CDebugInfo& logger = StartLogger();
        for (int level : {LOG_INFO, LOG_WARN, LOG_RDINFO})
            EXPECT_EQ(logger.Wants(level), c.others) << CStringToString(CString(c.dll)) << " " << level;
        EXPECT_TRUE(logger.Wants(LOG_ERR));
        EXPECT_EQ(IsLogEntryWanted(LOG_INFO), c.others);
        StopLogger();
    }
    // Without a logger only an observer takes entries.
    EXPECT_FALSE(IsLogEntryWanted(LOG_ERR));
    LogCapture capture;
    EXPECT_TRUE(IsLogEntryWanted(LOG_INFO));
}

TEST_F(LoggerFileTest, FormatFailureReportsTheRawFormat) {
    StartLogger();
    host::eventlog::Clear();
    Log(2, 0, u"L::M", u"value %d", u"text");
    const auto events = host::eventlog::Entries();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].strings.size(), 1u);
    EXPECT_EQ(events[0].strings[0].rfind(u"\r\n\r\nvalue %d\r\nLast Errorcode: ", 0), 0u);
}

TEST_F(LoggerFileTest, BoxesShowTheTextWithTheIconOfTheLevel) {
    SetLoggingSwitch(1);
    CDebugInfo& logger = StartLogger();
    const struct { int level; int showBox; UINT type; } cases[] = {
        {0, 1, 0x40}, {1, 1, 0x30}, {2, 1, 0x10}, {3, 1, 0x10}, {7, 1, 0}, {1, 0, 0}, {1, 2, 0},
    };
    int boxes = 0;
    int lines = 0;
    for (const auto& c : cases) {
        host::ui::Clear();
        Log(c.level, c.showBox, u"A::B", u"text é");
        ++lines;
        const auto shown = host::ui::MessageBoxes();
        if (c.showBox != 1) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ++boxes;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, StringToCString(Padded("A::B")).Str() + u"\ttext é");
        EXPECT_FALSE(shown[0].caption.has_value());
        EXPECT_EQ(shown[0].type, c.type);
    }
    EXPECT_EQ(boxes, 5);
    // ERR lines add their "reported" line.
    ASSERT_TRUE(logger.WaitForLinesWritten(static_cast<unsigned>(lines + 1), kWait));
    StopLogger();
    const auto body = BodyOfTheOnlyFile();
    ASSERT_EQ(body.size(), static_cast<size_t>(lines + 1));
    // The event is reported (and says so) before the "ERR" line is queued.
    EXPECT_NE(body[2].find("\tINFO\tAPPLICATION\tUI\tCDebugInfo::WriteEventLog"), std::string::npos) << body[2];
    EXPECT_NE(body[3].find("\tERR\tAPPLICATION\tUI\tA::B"), std::string::npos) << body[3];
    EXPECT_EQ(body[3].substr(body[3].size() - 7), "\ttext \xE9");  // the file is in the ANSI code page
    EXPECT_NE(body[5].find("\tdefault\tAPPLICATION\tUI\t"), std::string::npos) << body[5];
}

struct SwitchCase {
    DWORD type;
    std::vector<BYTE> data;
    bool on;
};

TEST_F(LoggerMachine, LoggingSwitchIsADwordOfOneReadOncePerProcess) {
    const SwitchCase cases[] = {
        {REG_DWORD, {1, 0, 0, 0}, true},       {REG_DWORD, {0, 0, 0, 0}, false},
        {REG_DWORD, {2, 0, 0, 0}, false},      {REG_BINARY, {1, 0, 0, 0}, false},
        {REG_DWORD, {1, 0, 0, 0, 0, 0, 0, 0}, false},  // too long for the 4-byte buffer
        {REG_DWORD, {1, 0}, false},                    // a short value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.size() * 100 + c.type * 10 + c.data[0]);
        host::spooler::SetData(loggertest::kPrinter, u"", u"IsLoggingEnabled", c.type, c.data);
        CDebugInfo& logger = StartLogger();
        EXPECT_EQ(logger.IsLoggingEnabled(), c.on);
        EXPECT_FALSE(logger.IsRendererLoggingEnabled());
        StopLogger();
    }
    host::spooler::RemoveData(loggertest::kPrinter, u"", u"IsLoggingEnabled");
    CDebugInfo& logger = StartLogger();
    EXPECT_FALSE(logger.IsLoggingEnabled());
    // The first printer decides: a later one with the switch on changes nothing.
    host::spooler::PrinterConfig other;
    other.name = u"Other";
    host::spooler::AddPrinter(other);
    host::spooler::SetDword(u"Other", u"", u"IsLoggingEnabled", 1);
    host::spooler::SetDword(u"Other", u"", u"IsLoggingEnabledRenderer", 1);
    HANDLE printer = nullptr;
    ASSERT_TRUE(OpenPrinterW(u"Other", &printer, nullptr));
    const int before = host::CallCount("GetPrinterDataW");
    logger.ReadLoggingSwitches(printer);
    ClosePrinter(printer);
    EXPECT_EQ(host::CallCount("GetPrinterDataW"), before);
    EXPECT_FALSE(logger.IsLoggingEnabled());
    EXPECT_FALSE(logger.IsRendererLoggingEnabled());
}

TEST_F(LoggerFileTest, NoFileLineBeforeTheContextIsKnown) {
    SetLoggingSwitch(1);
    auto logger = std::make_unique<CDebugInfo>();
    HANDLE printer = nullptr;
    ASSERT_TRUE(OpenPrinterW(loggertest::kPrinter, &printer, nullptr));
    logger->ReadLoggingSwitches(printer);
    ClosePrinter(printer);
    Log(0, 0, u"Early::Line", u"");
    logger->InitContext();
    logger->InitPrintExecutionContext();
    Log(0, 0, u"Late::Line", u"");
    ASSERT_TRUE(logger->WaitForLinesWritten(2, kWait));
    logger.reset();
    // The first file line is the execution context's own, logged once the
    // module context is known.
    const auto body = BodyOfTheOnlyFile();
    ASSERT_EQ(body.size(), 2u);
    EXPECT_NE(body[0].find("\tCDebugInfo::InitPrintExecutionContext"), std::string::npos) << body[0];
    EXPECT_NE(body[1].find("\tLate::Line"), std::string::npos) << body[1];
}

// Many threads at once: every line arrives whole, each thread's lines in the
// order it logged them, and with the clock frozen the per-second counter
// runs through the file without a gap (stamp and queue order agree).
TEST_F(LoggerFileTest, ManyThreadsLoseNoLineAndInterleaveNone) {
    SetLoggingSwitch(1);
    CDebugInfo& logger = StartLogger();
    constexpr int kThreads = 8;
    constexpr int kLines = 400;
    std::vector<std::thread> threads;
    std::atomic<int> ready{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &ready] {
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            for (int i = 0; i < kLines; ++i) Log(0, 0, u"Worker::Run", u"thread %d line %d end", t, i);
        });
    }
    for (auto& th : threads) th.join();
    ASSERT_TRUE(logger.WaitForLinesWritten(kThreads * kLines, kWait));
    StopLogger();

    const auto body = BodyOfTheOnlyFile();
    ASSERT_EQ(body.size(), static_cast<size_t>(kThreads * kLines));
    const std::regex layout(
        R"(^\[00:00:00 #(\d{4})\]\t0000000000 ms\t(\d+)\t\tINFO\tAPPLICATION\tUI\tWorker::Run {34}\tthread (\d) line (\d+) end$)");
    std::map<int, int> next;
    std::map<int, std::string> idOfThread;
    int counter = 0;
    for (const auto& line : body) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, layout)) << line;
        // A frozen clock keeps all lines in one second: 0 to 3199; four digits at least.
        EXPECT_EQ(std::stoi(m[1]), counter % 10000);
        ++counter;
        const int t = std::stoi(m[3]);
        EXPECT_EQ(std::stoi(m[4]), next[t]++);
        if (idOfThread.count(t)) {
            EXPECT_EQ(idOfThread[t], m[2].str());
        }
        idOfThread[t] = m[2];
    }
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kLines);
}

// Every line Log accepted before the unload is in the file, in order, also
// from a burst far beyond the 12000 lines the writer can be told of (yet
// within the four files of the rotation, which overwrites the oldest).
TEST_F(LoggerFileTest, UnloadWritesEveryAcceptedLine) {
    for (const int lines : {2000, 30000}) {
        SCOPED_TRACE(lines);
        SetLoggingSwitch(1);
        CDebugInfo& logger = StartLogger();
        for (int i = 0; i < lines; ++i) logger.Log(0, 0, u"Busy::Line", u"%d", i);
        StopLogger();
        // The burst fills several files of the rotation (not all four).
        std::vector<std::string> written;
        for (const auto& file : LogFiles())
            for (const auto& line : SplitCrLf(ReadFile(file)))
                if (line.find("\tBusy::Line") != std::string::npos) written.push_back(line);
        ASSERT_EQ(written.size(), static_cast<size_t>(lines));
        for (size_t i = 0; i < written.size(); ++i) {
            const std::string end = "\t" + std::to_string(i);
            ASSERT_EQ(written[i].substr(written[i].size() - end.size()), end) << written[i];
        }
        ResetLogFiles();
    }
}

// Signals of the shut-down hand-shake that the system refuses: the unload
// still ends (bounded waits), the file says which call failed, and no
// accepted line is lost.
TEST_F(LoggerFileTest, FailedHandshakeSignalsAreLoggedAndDoNotHang) {
    struct Case {
        const char* what;
        int times, skip;  // of the failing ReleaseSemaphore calls from the unload on
        int warnings;     // WARN lines naming the call
    };
    const Case cases[] = {
        {"first wake-up lost", 1, 0, 1},
        {"all wake-ups lost", 3, 0, 3},
        {"writer not let finish", 1, 3, 1},
        {"every signal lost", -1, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLoggingSwitch(1);
        CDebugInfo& logger = StartLogger();
        for (int i = 0; i < 50; ++i) logger.Log(0, 0, u"Before::Unload", u"%d", i);
        ASSERT_TRUE(logger.WaitForLinesWritten(50, kWait));
        logger.Log(0, 0, u"Last::Line", u"");
        host::FailCall("ReleaseSemaphore", ERROR_INVALID_HANDLE, c.times, c.skip);
        StopLogger();
        host::ClearFailures();
        const std::string file = ReadFile(LogFiles().at(0));
        EXPECT_NE(file.find("\tLast::Line"), std::string::npos);
        int named = 0;
        for (const auto& line : SplitCrLf(file))
            if (line.find("\tWARN\t") != std::string::npos && line.find("CDebugInfo::~CDebugInfo") != std::string::npos &&
                line.find("ReleaseSemaphore failed (error 6)") != std::string::npos)
                ++named;
        EXPECT_EQ(named, c.warnings);
        ResetLogFiles();
    }
}

TEST_F(LoggerFileTest, UnloadEndsWhenTheWriterIsAlreadyGone) {
    SetLoggingSwitch(1);
    CDebugInfo& logger = StartLogger();
    Log(0, 0, u"Only::Line", u"");
    ASSERT_TRUE(logger.WaitForLinesWritten(1, kWait));
    // The shut-down announces three safety lines and lets the writer finish
    // (four releases); the writer's own release, the fifth, is lost, as when
    // the system has ended the thread: the wait must end on the thread.
    host::FailCall("ReleaseSemaphore", ERROR_INVALID_HANDLE, 1, 4);
    StopLogger();
    EXPECT_EQ(BodyOfTheOnlyFile().size(), 1u);
}

// A refused announcement (as past 12000 announced lines) delays its line
// until the writer's next look; the line is not lost.
TEST_F(LoggerFileTest, RefusedAnnouncementsDelayNoLineForGood) {
    SetLoggingSwitch(1);
    CDebugInfo& logger = StartLogger();
    Log(0, 0, u"Line::A", u"");
    ASSERT_TRUE(logger.WaitForLinesWritten(1, kWait));
    host::FailCall("ReleaseSemaphore", ERROR_TOO_MANY_POSTS, 2);
    Log(0, 0, u"Line::B", u"");
    Log(0, 0, u"Line::C", u"");
    ASSERT_TRUE(logger.WaitForLinesWritten(3, kWait));
    const std::string file = ReadFile(LogFiles().at(0));
    EXPECT_LT(file.find("\tLine::B"), file.find("\tLine::C"));
    EXPECT_NE(file.find("\tLine::C"), std::string::npos);
}

TEST_F(LoggerFileTest, WriterThatCannotStartEndsFileLogging) {
    SetLoggingSwitch(1);
    StartLogger();
    host::FailCall("CreateThread", ERROR_NOT_ENOUGH_MEMORY);
    host::eventlog::Clear();
    Log(0, 0, u"First::Line", u"");
    Log(2, 0, u"Second::Line", u"still reported");
    EXPECT_EQ(host::eventlog::Entries().size(), 1u);
    EXPECT_EQ(host::CallCount("CreateThread"), 1);
    Log(0, 0, u"Third::Line", u"");
    EXPECT_EQ(host::CallCount("CreateThread"), 1);  // not tried again
    StopLogger();                                   // nothing to wait for
    EXPECT_TRUE(LogFiles().empty());
}

TEST_F(LoggerMachine, EventSourceIsRegisteredOnceWithTheMessageFile) {
    const std::u16string key = u"SYSTEM\\CurrentControlSet\\Services\\EventLog\\System\\Xyl Printer Driver";
    CDebugInfo& logger = StartLogger(false);
    LogCapture cap;
    // A "%" in the path is text, not a format.
    logger.InitEventLog("C:\\drivers%d\\M310SCUS.DLL");
    host::registry::Value v;
    ASSERT_TRUE(host::registry::GetValue(host::registry::Hive::LocalMachine, key, u"EventMessageFile", &v));
    EXPECT_EQ(v.type, REG_EXPAND_SZ);
    const std::u16string path = u"C:\\drivers%d\\M310SCUS.DLL";
    std::vector<BYTE> bytes;
    for (char16_t c : path + u'\0') {
        bytes.push_back(static_cast<BYTE>(c & 0xFF));
        bytes.push_back(static_cast<BYTE>(c >> 8));
    }
    EXPECT_EQ(v.data, bytes);
    ASSERT_TRUE(host::registry::GetValue(host::registry::Hive::LocalMachine, key, u"TypesSupported", &v));
    EXPECT_EQ(v.type, REG_DWORD);
    EXPECT_EQ(v.data, (std::vector<BYTE>{1, 0, 0, 0}));
    std::vector<std::u16string> messages;
    for (const auto& e : cap.Entries()) messages.push_back(e.message.Str());
    EXPECT_EQ(messages, (std::vector<std::u16string>{
                            u"C:\\drivers%d\\M310SCUS.DLL", u"Succesfully Registered Eventsource",
                            u"Succesfully Registered EventMessageFile: C:\\drivers%d\\M310SCUS.DLL",
                            u"Succesfully Registered Event types: 1"}));

    // A second load leaves the key as it is, even for another file.
    cap.Clear();
    const int writes = host::CallCount("RegSetValueExW");
    logger.InitEventLog("D:\\moved\\M310SCUS.DLL");
    EXPECT_EQ(host::CallCount("RegSetValueExW"), writes);
    EXPECT_TRUE(cap.Has(u"CDebugInfo::InitEventLog", u"Eventsource was already registered"));
    ASSERT_TRUE(host::registry::GetValue(host::registry::Hive::LocalMachine, key, u"EventMessageFile", &v));
    EXPECT_EQ(v.data, bytes);
}

TEST_F(LoggerMachine, EventSourceWithoutAdministratorRightsIsNotRegistered) {
    host::registry::SetAdministrator(false);
    CDebugInfo& logger = StartLogger(false);
    LogCapture cap;
    logger.InitEventLog("C:\\drivers\\M310SCUS.DLL");
    EXPECT_FALSE(host::registry::KeyExists(host::registry::Hive::LocalMachine,
                                           u"SYSTEM\\CurrentControlSet\\Services\\EventLog\\System\\Xyl Printer Driver"));
    EXPECT_EQ(cap.Entries().size(), 1u);
}

TEST_F(LoggerMachine, InstanceIsTheLivingLogger) {
    EXPECT_EQ(CDebugInfo::Instance(), nullptr);
    {
        CDebugInfo logger;
        EXPECT_EQ(CDebugInfo::Instance(), &logger);
        EXPECT_FALSE(logger.IsDebugModeEnabled());
    }
    EXPECT_EQ(CDebugInfo::Instance(), nullptr);
    host::eventlog::Clear();
    Log(2, 0, u"After::Logger", u"");  // no logger: no event, no crash
    EXPECT_TRUE(host::eventlog::Entries().empty());
}

}  // namespace
