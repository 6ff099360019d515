// Jobs through the stand-in core with the real plug-in, many at once and
// many in a row: each job loads and frees the library, every stream is the
// one a single job on the same fixed clock gives, the library is unloaded
// at the end, and load after load leaves no memory or file descriptor behind.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "DriverKit.h"
#include "JobRunner.h"
#include "MachineSetup.h"
#include "Module.h"
#include "ProfileParser.h"
#include "SimMachine.h"

namespace {

// 2024-03-01 09:30:00 UTC.
constexpr time_t kClock = 1709285400;

class ConcurrentJobs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The XML library keeps state per thread. The plug-in's unload cleans
        // the library up, which cannot free the state of other threads that
        // used it, so a thread that outlives an unload leaves its state
        // behind (the address checker's leak report names it, through
        // lsan-libxml2.supp). Held here, the library stays mapped and the
        // report can name the function.
        dlopen("libxml2.so.2", RTLD_NOW | RTLD_NODELETE);
    }
    void SetUp() override {
        profile = driverhost::DefaultProfile();
        profile.fixedClock = true;
        profile.clockUtc = kClock;
        profile.timeZoneMinutes = 60;
        driverhost::MachineSetupResult setup = driverhost::SetUpMachine(profile, CADRE_PLUGIN_FILE, "");
        ASSERT_TRUE(setup.ok) << setup.error;
        root = setup.root;
        pluginPath = setup.pluginPath;
    }
    void TearDown() override {
        driverhost::FreeUnusedLibraries();
        host::ResetMachine();
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    driverhost::JobResult Print() {
        driverhost::JobOptions options;
        options.pages = 2;
        return driverhost::RunJob(profile, options);
    }
    bool LibraryLoaded() const { return GetModuleHandleW(pluginPath.c_str()) != nullptr; }

    driverhost::MachineProfile profile;
    std::string root;
    std::u16string pluginPath;
};

TEST_F(ConcurrentJobs, SixtyFourThreadsPrintAHundredJobsEach) {
    const driverhost::JobResult single = Print();
    ASSERT_TRUE(single.ok) << single.error;
    ASSERT_FALSE(single.stream.Bytes().empty());
    ASSERT_FALSE(LibraryLoaded());

    constexpr int kThreads = 64;
    constexpr int kJobs = 100;
    std::atomic<int> failed{0}, differing{0}, ready{0};
    std::atomic<bool> firstReported{false};
    std::string firstError;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            for (int j = 0; j < kJobs; ++j) {
                const driverhost::JobResult job = Print();
                if (!job.ok) {
                    ++failed;
                    if (!firstReported.exchange(true)) firstError = job.error;
                } else if (job.stream.Bytes() != single.stream.Bytes()) {
                    ++differing;
                }
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failed.load(), 0) << firstError;
    EXPECT_EQ(differing.load(), 0);
    // What the jobs had to keep loaded goes with the last sweep.
    EXPECT_EQ(driverhost::FreeUnusedLibraries(), 0u);
    EXPECT_FALSE(LibraryLoaded());
}

// A job whose DllCanUnloadNow answers S_FALSE keeps the library only until
// a later sweep: the next job's end frees it. Jobs that end so while it is
// kept do not keep it again.
TEST_F(ConcurrentJobs, LibraryKeptByAJobIsFreedByTheNextSweep) {
    // An object of the library held outside the job makes it answer S_FALSE.
    HMODULE own = LoadLibraryW(pluginPath.c_str());
    ASSERT_NE(own, nullptr);
    auto getClassObject = reinterpret_cast<PFN_DllGetClassObject>(GetProcAddress(own, kExportDllGetClassObject));
    ASSERT_NE(getClassObject, nullptr);
    IClassFactory* factory = nullptr;
    ASSERT_EQ(getClassObject(CLSID_OEMRENDER, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    IPrintOemPS* object = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IPrintOemPS, reinterpret_cast<void**>(&object)), S_OK);
    factory->Release();

    // However many jobs end so, the library is held once.
    for (int job = 0; job < 3; ++job) {
        const driverhost::JobResult kept = Print();
        ASSERT_TRUE(kept.ok) << kept.error;
        EXPECT_FALSE(kept.libraryUnloaded);
        EXPECT_EQ(driverhost::HeldLibraryCount(), 1u);
        EXPECT_EQ(host::module::ReferenceCount(own), 2);
    }

    object->Release();
    const driverhost::JobResult next = Print();
    ASSERT_TRUE(next.ok) << next.error;
    EXPECT_TRUE(next.libraryUnloaded);
    EXPECT_EQ(driverhost::HeldLibraryCount(), 0u);
    bool swept = false;
    for (size_t i = 0; i + 1 < next.trace.size(); ++i)
        swept = swept || (next.trace[i].rfind("sweep: DllCanUnloadNow -> S_OK", 0) == 0 &&
                          next.trace[i + 1] == "sweep: FreeLibrary");
    EXPECT_TRUE(swept);
    EXPECT_EQ(host::module::ReferenceCount(own), 1);
    EXPECT_TRUE(FreeLibrary(own));
    EXPECT_FALSE(LibraryLoaded());
}

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int OpenDescriptors() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++n;
    }
    return n;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;  // the sanitizers keep freed memory for a while
#else
constexpr bool kSanitized = false;
#endif

TEST_F(ConcurrentJobs, ThousandLoadsLeaveNoMemoryOrDescriptorBehind) {
    // Under a sanitizer every load costs several times as much: fewer
    // cycles still show a descriptor left open.
    constexpr int kWarmUp = kSanitized ? 10 : 100;
    constexpr int kCycles = kSanitized ? 100 : 1000;
    for (int i = 0; i < kWarmUp; ++i) ASSERT_TRUE(Print().libraryUnloaded);
    const long residentBefore = ResidentKiB();
    const int descriptorsBefore = OpenDescriptors();
    for (int i = kWarmUp; i < kCycles; ++i) {
        const driverhost::JobResult job = Print();
        ASSERT_TRUE(job.ok) << job.error;
        ASSERT_TRUE(job.libraryUnloaded) << "cycle " << i;
    }
    EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
    std::cout << "resident after warm-up " << residentBefore << " KiB, after " << kCycles << " cycles "
              << ResidentKiB() << " KiB; descriptors " << descriptorsBefore << " -> " << OpenDescriptors() << "\n";
    // Flat: what 900 cycles add stays below what a few of them would leak
    // if each kept as little as 16 KiB.
    if (!kSanitized) {
        EXPECT_LT(ResidentKiB() - residentBefore, 4096) << "KiB";
    }
}

}  // namespace
