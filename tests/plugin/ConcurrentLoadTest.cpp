// The plug-in loaded, used and freed by many threads at once, as a spooler
// with many printing threads does: every round gets its class factory and an
// object, and the library is unloaded once the last thread has freed it.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "DriverKit.h"
#include "LastError.h"
#include "Module.h"
#include "PluginInstall.h"
#include "SimMachine.h"

namespace {

const std::u16string kPluginName = u"M310SUUS.DLL";

class ConcurrentLoad : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        root = host::files::UseFreshRoot();
        host::module::SetProcessImagePath(u"C:\\Windows\\System32\\spoolsv.exe");
        ASSERT_TRUE(testsupport::InstallPlugin(kPluginName, true));
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::string root;
};

// One round: load, get the factory and an object, release both, free. The
// answer names the first step that failed (null: none).
const char* Round(const std::u16string& path) {
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module) return "LoadLibraryW";
    const char* failed = nullptr;
    auto getClassObject = reinterpret_cast<PFN_DllGetClassObject>(GetProcAddress(module, kExportDllGetClassObject));
    IClassFactory* factory = nullptr;
    IPrintOemPS* object = nullptr;
    if (!getClassObject) {
        failed = "GetProcAddress";
    } else if (getClassObject(CLSID_OEMRENDER, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK ||
               !factory) {
        failed = "DllGetClassObject";
    } else if (factory->CreateInstance(nullptr, IID_IPrintOemPS, reinterpret_cast<void**>(&object)) != S_OK ||
               !object) {
        failed = "CreateInstance";
    }
    if (object) object->Release();
    if (factory) factory->Release();
    if (!FreeLibrary(module) && !failed) failed = "FreeLibrary";
    return failed;
}

TEST_F(ConcurrentLoad, ThirtyTwoThreadsLoadUseAndFreeThePlugin) {
    constexpr int kThreads = 32;
    constexpr int kRounds = 200;
    const std::u16string path = testsupport::kDriverFolder + kPluginName;
    std::atomic<int> failures{0};
    std::atomic<const char*> firstFailure{nullptr};
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            for (int i = 0; i < kRounds; ++i) {
                if (const char* step = Round(path)) {
                    ++failures;
                    const char* none = nullptr;
                    firstFailure.compare_exchange_strong(none, step);
                }
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0) << "first failed step: " << (firstFailure.load() ? firstFailure.load() : "");
    // Every load was balanced by a free: the library is gone.
    EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr);
    EXPECT_EQ(GetModuleHandleW(kPluginName.c_str()), nullptr);
}

// A handle of an unloaded library names nothing: the calls that take it
// refuse it rather than reach the closed object.
TEST_F(ConcurrentLoad, HandleOfAnUnloadedLibraryIsRefused) {
    const std::u16string path = testsupport::kDriverFolder + kPluginName;
    HMODULE module = LoadLibraryW(path.c_str());
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(FreeLibrary(module));
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module, kExportDllGetClassObject), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    EXPECT_FALSE(FreeLibrary(module));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // A new load gets a new handle, never the old one.
    HMODULE again = LoadLibraryW(path.c_str());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, module);
    EXPECT_TRUE(FreeLibrary(again));
}

}  // namespace
