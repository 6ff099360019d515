#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "FreshMachine.h"
#include "LastError.h"
#include "Module.h"
#include "PrintExecution.h"

namespace {

class Modules : public FreshMachine {
protected:
    // Copies the test shared object into the machine's driver folder.
    void InstallTestModule(const std::string& relative, const char* file = CADRE_TEST_MODULE_PATH) {
        std::filesystem::path target = root_ + "/" + relative;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(file, target);
    }
    static std::u16string FileNameOf(HMODULE m) {
        WCHAR buf[MAX_PATH];
        DWORD n = GetModuleFileNameW(m, buf, MAX_PATH);
        return std::u16string(buf, n);
    }
};

TEST_F(Modules, ProcessImagePathAndTruncation) {
    host::module::SetProcessImagePath(u"C:\\Windows\\System32\\spoolsv.exe");  // 31 characters
    struct Case {
        DWORD size;
        DWORD result;
        std::u16string text;
        DWORD error;  // 0: left alone
    };
    const Case cases[] = {
        {260, 31, u"C:\\Windows\\System32\\spoolsv.exe", 0},
        {32, 31, u"C:\\Windows\\System32\\spoolsv.exe", 0},
        {31, 31, u"C:\\Windows\\System32\\spoolsv.ex", ERROR_INSUFFICIENT_BUFFER},
        {5, 5, u"C:\\W", ERROR_INSUFFICIENT_BUFFER},
        {1, 1, u"", ERROR_INSUFFICIENT_BUFFER},
    };
    for (const auto& c : cases) {
        WCHAR buf[300];
        std::fill(std::begin(buf), std::end(buf), u'#');
        SetLastError(0);
        EXPECT_EQ(GetModuleFileNameW(nullptr, buf, c.size), c.result) << c.size;
        EXPECT_EQ(std::u16string(buf), c.text) << c.size;
        EXPECT_EQ(buf[c.size], u'#') << "wrote past the buffer at size " << c.size;
        EXPECT_EQ(GetLastError(), c.error) << c.size;
    }
    EXPECT_EQ(FileNameOf(GetModuleHandleW(nullptr)), u"C:\\Windows\\System32\\spoolsv.exe");
    host::FailCall("GetModuleFileNameW", ERROR_ACCESS_DENIED);
    WCHAR buf[MAX_PATH];
    EXPECT_EQ(GetModuleFileNameW(nullptr, buf, MAX_PATH), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(Modules, BadHandlesAndMissingFiles) {
    EXPECT_FALSE(FreeLibrary(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(0x1234)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    WCHAR buf[MAX_PATH];
    EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(0x1234), buf, MAX_PATH), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

    const std::u16string missing[] = {u"C:\\drivers\\NONE.DLL", u"NONE.DLL", u"sub\\NONE.DLL",
                                      u"\\\\srv\\share\\x.dll"};
    for (const auto& name : missing) {
        SetLastError(0);
        EXPECT_EQ(LoadLibraryW(name.c_str()), nullptr) << Narrow(name);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND)) << Narrow(name);
    }
    Put("c/drivers/JUNK.DLL", "not a library");
    EXPECT_EQ(LoadLibraryW(u"C:\\drivers\\JUNK.DLL"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
    EXPECT_EQ(LoadLibraryW(u"C:\\drivers\\..\\..\\JUNK.DLL"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(Modules, PseudoModulesCarryTheirPath) {
    HMODULE m = host::module::RegisterModule(u"C:\\drivers\\M310SUUS.DLL");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(host::module::RegisterModule(u"c:\\DRIVERS\\m310suus.dll"), m);
    EXPECT_EQ(FileNameOf(m), u"C:\\drivers\\M310SUUS.DLL");
    EXPECT_EQ(GetModuleHandleW(u"m310suus.dll"), m);
    EXPECT_EQ(GetModuleHandleW(u"M310SUUS"), m);
    EXPECT_EQ(GetModuleHandleW(u"C:\\DRIVERS\\M310SUUS.DLL"), m);
    EXPECT_EQ(GetModuleHandleW(u"spoolsv.exe"), host::module::ProcessModule());
    EXPECT_EQ(GetModuleHandleW(u"other.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(GetProcAddress(m, "Anything"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    host::ResetMachine();
    EXPECT_FALSE(host::module::IsKnownModule(m));
}

TEST_F(Modules, RealSharedObjectKnowsTheWindowsPathItWasLoadedUnder) {
    InstallTestModule("c/drivers/TESTMOD.DLL");
    HMODULE m = LoadLibraryW(u"C:\\Drivers\\testmod.dll");
    ASSERT_NE(m, nullptr) << GetLastError();
    auto answer = reinterpret_cast<int (*)()>(GetProcAddress(m, "TestModuleAnswer"));
    auto self = reinterpret_cast<HMODULE (*)()>(GetProcAddress(m, "TestModuleSelf"));
    auto nameAtLoad = reinterpret_cast<const WCHAR* (*)()>(GetProcAddress(m, "TestModuleNameAtLoad"));
    ASSERT_TRUE(answer && self && nameAtLoad);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(self(), m);
    EXPECT_EQ(FileNameOf(self()), u"C:\\Drivers\\testmod.dll");
    // Its static objects could already find their module while it loaded.
    EXPECT_EQ(std::u16string(nameAtLoad()), u"C:\\Drivers\\testmod.dll");
    EXPECT_EQ(GetProcAddress(m, "NoSuchExport"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));

    // Loading again (also by bare name) adds a reference to the same module.
    host::module::SetDriverFolder(u"C:\\drivers");
    EXPECT_EQ(LoadLibraryW(u"C:\\DRIVERS\\TESTMOD.DLL"), m);
    EXPECT_EQ(LoadLibraryW(u"testmod.dll"), m);
    EXPECT_EQ(host::module::ReferenceCount(m), 3);
    EXPECT_TRUE(FreeLibrary(m));
    EXPECT_TRUE(FreeLibrary(m));
    EXPECT_TRUE(host::module::IsKnownModule(m));
    EXPECT_TRUE(FreeLibrary(m));
    EXPECT_FALSE(host::module::IsKnownModule(m));
    EXPECT_FALSE(FreeLibrary(m));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// A thread's first host call takes no lock of the system's loader: a
// library that waits for such a thread while it is being loaded or unloaded
// (the loader's lock held) sees the call end.
TEST_F(Modules, ThreadsFirstCallEndsWhileALibraryLoads) {
    InstallTestModule("c/drivers/FIRSTCALL.DLL", CADRE_TEST_FIRST_CALL_MODULE_PATH);
    HMODULE m = LoadLibraryW(u"C:\\drivers\\FIRSTCALL.DLL");
    ASSERT_NE(m, nullptr) << GetLastError();
    auto ended = reinterpret_cast<bool (*)()>(GetProcAddress(m, "FirstCallEndedDuringLoad"));
    ASSERT_NE(ended, nullptr);
    EXPECT_TRUE(ended());
    EXPECT_TRUE(FreeLibrary(m));
}

// Threads loading, using, finding and freeing the same and different
// libraries at once: every call answers soundly, the references balance and
// both libraries are unloaded at the end; a closed handle is refused.
TEST_F(Modules, ConcurrentLoadsOfTheSameAndOfDifferentLibraries) {
    InstallTestModule("c/drivers/TESTMOD.DLL");
    InstallTestModule("c/drivers/OTHER.DLL");
    const std::u16string paths[2] = {u"C:\\drivers\\TESTMOD.DLL", u"C:\\drivers\\OTHER.DLL"};
    constexpr int kThreads = 8;
    constexpr int kRounds = 200;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                const std::u16string& path = paths[(t + i) % 2];
                HMODULE m = LoadLibraryW(path.c_str());
                if (!m) {
                    ++failures;
                    continue;
                }
                using Answer = int (*)();
                auto answer = reinterpret_cast<Answer>(GetProcAddress(m, "TestModuleAnswer"));
                if (!answer || answer() != 42) ++failures;
                // Found by name while this thread holds it.
                if (GetModuleHandleW(path.c_str()) != m) ++failures;
                if (!FreeLibrary(m)) ++failures;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
    for (const auto& path : paths) EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr) << Narrow(path);

    HMODULE m = LoadLibraryW(paths[0].c_str());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(FreeLibrary(m));
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(m, "TestModuleAnswer"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    EXPECT_FALSE(FreeLibrary(m));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(Modules, BareNamesAreFoundInTheDriverFolder) {
    InstallTestModule("c/drv/BARE.DLL");
    host::module::SetDriverFolder(u"C:\\drv");
    HMODULE m = LoadLibraryW(u"bare.dll");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(FileNameOf(m), u"C:\\drv\\bare.dll");
    EXPECT_TRUE(FreeLibrary(m));
}

TEST_F(Modules, AddressesOfThisProgramAndOfPlainlyOpenedLibraries) {
    EXPECT_EQ(host::module::ModuleOfAddress(reinterpret_cast<const void*>(&Narrow)), host::module::ProcessModule());
    EXPECT_EQ(host::module::ModuleOfAddress(nullptr), nullptr);

    // A library opened without LoadLibraryW, from a file under the root, is
    // known by the Windows path of that file.
    InstallTestModule("c/plain/PLAIN.DLL");
    void* dl = dlopen((root_ + "/c/plain/PLAIN.DLL").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(dl, nullptr) << dlerror();
    auto self = reinterpret_cast<HMODULE (*)()>(dlsym(dl, "TestModuleSelf"));
    ASSERT_NE(self, nullptr);
    HMODULE m = self();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(FileNameOf(m), u"C:\\plain\\PLAIN.DLL");
    EXPECT_EQ(self(), m);
    dlclose(dl);
}

TEST_F(Modules, PrintExecutionDataModes) {
    using host::module::PrintExecutionMode;
    HMODULE spool = LoadLibraryW(u"winspool.drv");
    ASSERT_NE(spool, nullptr);
    EXPECT_EQ(LoadLibraryW(u"WINSPOOL.DRV"), spool);
    EXPECT_EQ(LoadLibraryW(u"C:\\Windows\\System32\\winspool.drv"), spool);
    EXPECT_EQ(FileNameOf(spool), u"C:\\Windows\\System32\\winspool.drv");

    for (int context = 0; context <= 4; ++context) {
        host::module::SetPrintExecutionData(PrintExecutionMode::Returns,
                                            static_cast<PRINT_EXECUTION_CONTEXT>(context), 77);
        auto fn = reinterpret_cast<PFN_GetPrintExecutionData>(GetProcAddress(spool, "GetPrintExecutionData"));
        ASSERT_NE(fn, nullptr);
        PRINT_EXECUTION_DATA data{};
        EXPECT_TRUE(fn(&data));
        EXPECT_EQ(data.context, context);
        EXPECT_EQ(data.clientAppPID, 77u);
    }
    host::module::SetPrintExecutionData(PrintExecutionMode::CallFails);
    auto fn = reinterpret_cast<PFN_GetPrintExecutionData>(GetProcAddress(spool, "GetPrintExecutionData"));
    ASSERT_NE(fn, nullptr);
    PRINT_EXECUTION_DATA data{};
    EXPECT_FALSE(fn(&data));
    host::module::SetPrintExecutionData(PrintExecutionMode::Absent);
    EXPECT_EQ(GetProcAddress(spool, "GetPrintExecutionData"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(FreeLibrary(spool));
    EXPECT_FALSE(host::module::IsKnownModule(spool));

    // After a reset the system offers the call and reports the spooler service.
    host::ResetMachine();
    spool = LoadLibraryW(u"winspool.drv");
    fn = reinterpret_cast<PFN_GetPrintExecutionData>(GetProcAddress(spool, "GetPrintExecutionData"));
    ASSERT_NE(fn, nullptr);
    EXPECT_TRUE(fn(&data));
    EXPECT_EQ(data.context, PRINT_EXECUTION_CONTEXT_SPOOLER_SERVICE);
    EXPECT_TRUE(FreeLibrary(spool));
}

}  // namespace
