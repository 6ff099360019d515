// A whole job with file logging on, with each host call the job makes failed
// in turn: every occurrence on its own, then all occurrences of the call at
// once. No case may crash or hang, and each either prints what the job
// prints without failures or leaves a WARN or ERR line that names the
// failed call (or, for the core's own calls, fails the job with its reason).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "JobRunner.h"
#include "LastError.h"
#include "LogTap.h"
#include "MachineSetup.h"
#include "ProfileParser.h"
#include "ProfileTexts.h"
#include "SimMachine.h"

namespace {

// 2024-03-01 09:30:00 UTC.
constexpr time_t kClock = 1709285400;
// Occurrences tried one by one per call; a call made more often is tried at
// this many occurrences spread over its range.
constexpr int kOccurrencesPerCall = 24;
// Far beyond what a job takes; only a hang gets near it.
constexpr auto kCaseLimit = std::chrono::seconds(120);

// The warnings and errors of every loaded copy of the runtime.
class FailureLines : public ILogObserver {
public:
    FailureLines() { AddLogObserver(this); }
    ~FailureLines() override { RemoveLogObserver(this); }
    void Observe(const LogEntryText& entry) override {
        if (entry.level != LOG_WARN && entry.level != LOG_ERR) return;
        std::lock_guard<std::mutex> g(m_lock);
        m_lines.push_back(entry.text.Str());
    }
    bool Names(const std::string& call) {
        const std::u16string wide(call.begin(), call.end());
        std::lock_guard<std::mutex> g(m_lock);
        for (const auto& line : m_lines)
            if (line.find(wide) != std::u16string::npos) return true;
        return false;
    }
    void Clear() {
        std::lock_guard<std::mutex> g(m_lock);
        m_lines.clear();
    }

private:
    std::mutex m_lock;
    std::vector<std::u16string> m_lines;
};

// The default machine as an application prints on it (so the plug-in is a
// user-interface component and writes log files), with file logging on.
driverhost::MachineProfile LoggingProfile() {
    std::string text = profiletext::kDefaultProfile;
    auto replace = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
    };
    replace("process = C:\\Windows\\System32\\spoolsv.exe", "process = C:\\Program Files\\Office\\app.exe");
    replace("IsLoggingEnabled = dword:0", "IsLoggingEnabled = dword:1");
    driverhost::MachineProfile profile;
    std::string error;
    EXPECT_TRUE(driverhost::ParseProfile(text, profile, error)) << error;
    profile.fixedClock = true;
    profile.clockUtc = kClock;
    profile.timeZoneMinutes = 60;
    return profile;
}

struct Outcome {
    bool ok = false;
    std::string error;
    std::string stream;
};

class HostFailureSweep : public ::testing::Test {
protected:
    void TearDown() override {
        host::ClearFailures();
        driverhost::FreeUnusedLibraries();
        RemoveRoot();
        host::ResetMachine();
    }
    void RemoveRoot() {
        std::error_code ec;
        if (!m_root.empty()) std::filesystem::remove_all(m_root, ec);
        m_root.clear();
    }

    // A fresh machine, the failure armed, one job; the job runs on a thread
    // of its own so that a hang ends the test instead of blocking it.
    Outcome Run(const std::string& call, int times, int skip) {
        RemoveRoot();
        driverhost::MachineSetupResult setup = driverhost::SetUpMachine(m_profile, CADRE_PLUGIN_FILE, "");
        EXPECT_TRUE(setup.ok) << setup.error;
        m_root = setup.root;
        host::ResetCallCounts();
        m_lines.Clear();
        if (!call.empty()) host::FailCall(call, ERROR_ACCESS_DENIED, times, skip);
        auto job = std::async(std::launch::async, [this] {
            driverhost::JobOptions options;
            options.pages = 2;
            driverhost::JobResult r = driverhost::RunJob(m_profile, options);
            driverhost::FreeUnusedLibraries();
            return Outcome{r.ok, r.error, std::string(r.stream.Bytes().begin(), r.stream.Bytes().end())};
        });
        if (job.wait_for(kCaseLimit) != std::future_status::ready) {
            ADD_FAILURE() << call << " skip " << skip << " times " << times << ": the job hangs";
            std::abort();  // the job's thread cannot be ended otherwise
        }
        Outcome outcome = job.get();
        host::ClearFailures();
        return outcome;
    }

    driverhost::MachineProfile m_profile = LoggingProfile();
    std::string m_root;
    FailureLines m_lines;
};

TEST_F(HostFailureSweep, EveryFailedCallLeavesTheSameJobOrALineNamingIt) {
#if defined(__SANITIZE_THREAD__)
    // One job at a time: nothing here for the thread checker, and it would
    // take most of an hour under it (the address checker runs it).
    GTEST_SKIP() << "single-threaded sweep; run in the plain and the address-checked build";
#endif
    const Outcome clean = Run("", 0, 0);
    ASSERT_TRUE(clean.ok) << clean.error;
    ASSERT_FALSE(clean.stream.empty());
    const std::map<std::string, int> calls = host::CallCounts();
    ASSERT_FALSE(calls.empty());

    std::vector<std::string> silent;
    int cases = 0;
    for (const auto& [call, count] : calls) {
        std::vector<std::pair<int, int>> runs;  // (times, skip)
        const int tried = std::min(count, kOccurrencesPerCall);
        for (int i = 0; i < tried; ++i) runs.emplace_back(1, count <= kOccurrencesPerCall ? i : i * count / tried);
        runs.emplace_back(-1, 0);
        for (const auto& [times, skip] : runs) {
            ++cases;
            const Outcome o = Run(call, times, skip);
            const bool same = o.ok && o.stream == clean.stream;
            const bool reported = (!o.ok && !o.error.empty()) || m_lines.Names(call);
            if (!same && !reported)
                silent.push_back(call + (times < 0 ? " (every call)" : " (call " + std::to_string(skip + 1) + ")"));
        }
    }
    std::string list;
    for (const auto& s : silent) list += "\n  " + s;
    EXPECT_TRUE(silent.empty()) << silent.size() << " of " << cases << " failures change the job silently:" << list;
}

}  // namespace
