// Loading and unloading the real library, as the driver core does: static
// objects, start-up and shut-down, the event source and the resource library.
#include <gtest/gtest.h>

#include <cstring>

#include "EventLog.h"
#include "LastError.h"
#include "LogCapture.h"
#include "Module.h"
#include "PluginInstall.h"
#include "HostRegistry.h"
#include "SimMachine.h"
#include "Sync.h"

namespace {

const std::u16string kEventKey = u"SYSTEM\\CurrentControlSet\\Services\\EventLog\\System\\Xyl Printer Driver";
const std::u16string kPluginName = u"M310SUUS.DLL";

class LibraryLoad : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        root = host::files::UseFreshRoot();
        host::module::SetProcessImagePath(u"C:\\Windows\\System32\\spoolsv.exe");
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    HMODULE Load() { return LoadLibraryW((testsupport::kDriverFolder + kPluginName).c_str()); }
    std::string root;
};

std::u16string Utf16Value(const host::registry::Value& v) {
    std::u16string s(v.data.size() / 2, u'\0');
    std::memcpy(s.data(), v.data.data(), s.size() * 2);
    return s;
}

TEST_F(LibraryLoad, StaticObjectsAndEntryRunInOrder) {
    ASSERT_TRUE(testsupport::InstallPlugin(kPluginName, true));
    LogCapture cap;
    HMODULE h = Load();
    ASSERT_NE(h, nullptr) << GetLastError();
    ASSERT_TRUE(FreeLibrary(h));

    auto labels = cap.Labels();
    auto pos = [&](const std::u16string& label) {
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i] == label) return static_cast<int>(i);
        return -1;
    };
    int ctor = pos(u"CRenderDLL_MAIN::Constructor");
    int init = pos(u"CRenderDLL_MAIN::InitInstance");
    int exit = pos(u"CRenderDLL_MAIN::ExitInstance");
    int dtor = pos(u"CRenderDLL_MAIN::Destructor");
    ASSERT_GE(ctor, 0);
    EXPECT_LT(ctor, init);
    EXPECT_LT(init, exit);
    EXPECT_LT(exit, dtor);
    EXPECT_TRUE(cap.Has(u"CRenderDLL_MAIN::InitInstance", u"Resource DLL filename: C:\\Windows\\System32\\spool\\drivers\\x64\\3\\M310SCUS.DLL"));
    EXPECT_TRUE(cap.Has(u"CRenderDLL_MAIN::ExitInstance", u"Components: 0, Locks: 0"));
    EXPECT_TRUE(cap.Has(u"CRenderDLL_MAIN::ExitInstance", u"Released the resource DLL."));
    EXPECT_EQ(cap.Count(u"CRenderDLL_MAIN::ExitInstance", u"Error"), 0);
    EXPECT_TRUE(host::eventlog::Entries().empty());
    // Nothing of the library stays behind: the module is gone and no handle
    // it opened is left open.
    EXPECT_FALSE(host::module::IsKnownModule(h));
    EXPECT_EQ(host::registry::OpenKeyCount(), 0);
    EXPECT_EQ(host::eventlog::OpenSourceCount(), 0);
}

TEST_F(LibraryLoad, EventSourceRegisteredOnFirstLoadOnly) {
    ASSERT_TRUE(testsupport::InstallPlugin(kPluginName, true));
    HMODULE h = Load();
    ASSERT_NE(h, nullptr);
    FreeLibrary(h);
    host::registry::Value v;
    ASSERT_TRUE(host::registry::GetValue(host::registry::Hive::LocalMachine, kEventKey, u"EventMessageFile", &v));
    EXPECT_EQ(v.type, static_cast<DWORD>(REG_EXPAND_SZ));
    EXPECT_EQ(Utf16Value(v), std::u16string(u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\M310SCUS.DLL") + u'\0');
    ASSERT_TRUE(host::registry::GetValue(host::registry::Hive::LocalMachine, kEventKey, u"TypesSupported", &v));
    EXPECT_EQ(v.type, static_cast<DWORD>(REG_DWORD));
    ASSERT_EQ(v.data.size(), 4u);
    EXPECT_EQ(v.data[0], 1);

    host::ResetCallCounts();
    LogCapture cap;
    h = Load();
    ASSERT_NE(h, nullptr);
    FreeLibrary(h);
    EXPECT_TRUE(cap.Has(u"CDebugInfo::InitEventLog", u"Eventsource was already registered"));
    EXPECT_EQ(host::CallCount("RegSetValueExW"), 0);
    EXPECT_EQ(host::CallCount("RegCreateKeyExW"), 0);
}

TEST_F(LibraryLoad, MissingResourceLibraryGivesOneErrorAndAWorkingLibrary) {
    ASSERT_TRUE(testsupport::InstallPlugin(kPluginName, false));
    LogCapture cap;
    HMODULE h = Load();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(FreeLibrary(h));
    int errors = 0;
    for (const auto& e : cap.Entries())
        if (e.level == 2) ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(cap.Has(u"CRenderDLL_MAIN::InitInstance", u"Error loading Resource DLL."));
    // Never loaded, so nothing to release: no error at unload.
    EXPECT_FALSE(cap.Has(u"CRenderDLL_MAIN::ExitInstance", u"Error releasing resource DLL."));
    auto events = host::eventlog::Entries();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].source, u"Xyl Printer Driver");
    EXPECT_EQ(events[0].eventId, 0xC0020100u);
    ASSERT_EQ(events[0].strings.size(), 1u);
    EXPECT_NE(events[0].strings[0].find(u"Error loading Resource DLL."), std::u16string::npos);
    // The event source still names the missing file.
    host::registry::Value v;
    ASSERT_TRUE(host::registry::GetValue(host::registry::Hive::LocalMachine, kEventKey, u"EventMessageFile", &v));
    EXPECT_EQ(Utf16Value(v), std::u16string(u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\M310SCUS.DLL") + u'\0');
}

}  // namespace
