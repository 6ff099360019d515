// Deleting the printer description's cache: which paths are taken, what is
// deleted, and the retries of a busy file.
#include <fstream>

#include "BudFileDeletion.h"
#include "PluginUnitSupport.h"

namespace pluginunit {
namespace {

int g_waits = 0;
DWORD g_waited = 0;
void CountWait(DWORD ms) {
    ++g_waits;
    g_waited += ms;
}

class BudFile : public PluginUnit {
protected:
    void SetUp() override {
        PluginUnit::SetUp();
        g_waits = 0;
        g_waited = 0;
    }
    static std::string Host(const std::u16string& path) {
        bool ok = false;
        std::string p = host::files::ToHostPath(path, &ok);
        EXPECT_TRUE(ok);
        return p;
    }
    static void Make(const std::u16string& path) {
        const std::string p = Host(path);
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        std::ofstream(p) << "x";
    }
    static bool Exists(const std::u16string& path) { return std::filesystem::exists(Host(path)); }
};

TEST_F(BudFile, OnlyTheCacheBesideTheDescriptionIsNamed) {
    Make(u"C:\\drivers\\A.PPD");
    Make(u"C:\\drivers\\B.GPD");
    Make(u"C:\\drivers\\c.ppd");
    Make(u"C:\\drv.PPD\\D.PPD");
    Make(u"C:\\drivers\\My Printer.PPD");
    Make(u"C:\\drivers\\E.TXT");
    struct Case {
        const char16_t* path;
        const char16_t* bud;  // null: refused
    } cases[] = {
        {u"C:\\drivers\\A.PPD", u"C:\\drivers\\A.BUD"},
        {u"C:\\drivers\\B.GPD", u"C:\\drivers\\B.BUD"},
        // Only the final extension is replaced, never a folder's name.
        {u"C:\\drv.PPD\\D.PPD", u"C:\\drv.PPD\\D.BUD"},
        {u"\"C:\\drivers\\My Printer.PPD\"", u"C:\\drivers\\My Printer.BUD"},
        {u"C:\\drivers\\c.ppd", nullptr},        // the extension is matched exactly
        {u"C:\\drivers\\E.TXT", nullptr},
        // The description itself need not be there.
        {u"C:\\drivers\\Missing.PPD", u"C:\\drivers\\Missing.BUD"},
        {u"C:\\gone\\Old.GPD", u"C:\\gone\\Old.BUD"},
        {u"C:\\drivers\\*.PPD", nullptr},
        {u"C:\\drivers\\A?.PPD", nullptr},
        {u"drivers\\A.PPD", nullptr},            // not a full path
        {u"C:\\drivers\\.PPD", nullptr},
        {u"C:\\drivers\\A.PPD\\", nullptr},
        {u"C:\\drivers\\A.PPD|del", nullptr},
        {u"", nullptr},
    };
    for (const Case& c : cases) {
        std::u16string bud = u"stale";
        EXPECT_EQ(c.bud != nullptr, BudPathOf(c.path, bud)) << Utf8(c.path);
        EXPECT_EQ(c.bud ? std::u16string(c.bud) : std::u16string(), bud) << Utf8(c.path);
    }
}

TEST_F(BudFile, DeletesTheCacheAndNothingElse) {
    for (const char16_t* description : {u"C:\\drivers\\A.PPD", u"C:\\drivers\\A.GPD"}) {
        Make(description);
        Make(u"C:\\drivers\\A.BUD");
        LogCapture log;
        EXPECT_TRUE(DeleteBudFile(description, &CountWait));
        EXPECT_FALSE(Exists(u"C:\\drivers\\A.BUD"));
        EXPECT_TRUE(Exists(description));
        EXPECT_TRUE(log.Has(u"DllDeleteBudFile", description));
        EXPECT_TRUE(log.Has(u"DllDeleteBudFile", u"Deleted the .BUD file!"));
    }
    EXPECT_EQ(0, g_waits);

    // The description already removed: its cache goes all the same.
    for (const char16_t* description : {u"C:\\gone\\B.PPD", u"C:\\gone\\B.GPD"}) {
        Make(u"C:\\gone\\B.BUD");
        ASSERT_FALSE(Exists(description));
        LogCapture log;
        EXPECT_TRUE(DeleteBudFile(description, &CountWait));
        EXPECT_FALSE(Exists(u"C:\\gone\\B.BUD"));
        EXPECT_TRUE(log.Has(u"DllDeleteBudFile", u"Deleted the .BUD file!"));
        EXPECT_FALSE(log.Has(u"DllDeleteBudFile", u"Failed to delete the .BUD file!"));
    }

    // Refused: logged, nothing deleted.
    Make(u"C:\\drivers\\a.ppd");
    Make(u"C:\\drivers\\a.BUD");
    host::ResetCallCounts();
    LogCapture log;
    EXPECT_FALSE(DeleteBudFile(u"C:\\drivers\\a.ppd", &CountWait));
    EXPECT_TRUE(Exists(u"C:\\drivers\\a.BUD"));
    EXPECT_TRUE(log.Has(u"DllDeleteBudFile", u"Refused: 'C:\\drivers\\a.ppd'"));
    EXPECT_TRUE(log.Has(u"DllDeleteBudFile", u"Failed to delete the .BUD file!"));
    EXPECT_EQ(0, host::CallCount("DeleteFileW"));
}

TEST_F(BudFile, MissingCacheEndsAtOnceAndABusyOneIsTriedSixTimes) {
    Make(u"C:\\drivers\\A.PPD");
    {
        LogCapture log;
        EXPECT_FALSE(DeleteBudFile(u"C:\\drivers\\A.PPD", &CountWait));
        EXPECT_EQ(1, host::CallCount("DeleteFileW"));
        EXPECT_EQ(0, g_waits);
        EXPECT_EQ(1, log.Count(u"TryRepeatedlyDelete", u"Error: "));
        EXPECT_TRUE(log.Has(u"DllDeleteBudFile", u"Failed to delete the .BUD file!"));
    }
    Make(u"C:\\drivers\\A.BUD");
    host::ResetCallCounts();
    host::FailCall("DeleteFileW", ERROR_SHARING_VIOLATION, -1);
    LogCapture log;
    EXPECT_FALSE(DeleteBudFile(u"C:\\drivers\\A.PPD", &CountWait));
    EXPECT_EQ(6, host::CallCount("DeleteFileW"));
    EXPECT_EQ(6, g_waits);
    EXPECT_EQ(6000u, g_waited);
    EXPECT_EQ(6, log.Count(u"TryRepeatedlyDelete", u"Error: "));
    EXPECT_TRUE(Exists(u"C:\\drivers\\A.BUD"));

    // Free again after two busy attempts.
    host::ClearFailures();
    host::ResetCallCounts();
    g_waits = 0;
    host::FailCall("DeleteFileW", ERROR_SHARING_VIOLATION, 2);
    EXPECT_TRUE(DeleteBudFile(u"C:\\drivers\\A.PPD", &CountWait));
    EXPECT_EQ(3, host::CallCount("DeleteFileW"));
    EXPECT_EQ(2, g_waits);
    EXPECT_FALSE(Exists(u"C:\\drivers\\A.BUD"));
}

}  // namespace
}  // namespace pluginunit
