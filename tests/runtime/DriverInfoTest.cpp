#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DebugInfo.h"
#include "DriverInfo.h"
#include "DriverInfoHooks.h"
#include "DriverInfoTexts.h"
#include "Files.h"
#include "LogCapture.h"
#include "Module.h"
#include "ModuleHandle.h"
#include "PrintExecution.h"
#include "HostRegistry.h"
#include "SimMachine.h"
#include "Spooler.h"
#include "SpoolerInfo.h"
#include "ThreadGlobals.h"

namespace {

namespace t = drivertext;
using host::registry::Hive;

const char16_t kPrinter[] = u"Xyl Printer";
const char16_t kUserKey[] = u"Printers\\Xyl\\Xyl Printer";
const char16_t kDriverDll[] = u"C:\\drivers\\M310SUUS.DLL";
const char16_t kDriverFolder[] = u"C:\\drivers\\";
const char16_t kDocuments[] = u"C:\\Users\\anna\\Documents";
const char16_t kDocumentsTemplates[] = u"C:\\Users\\anna\\Documents\\My Calvanto Driver Templates\\";

// What the store hook answers in a test.
struct StoredPath {
    bool present = false;
    std::u16string path;
};
StoredPath g_stored;
int g_kind = 0;

void SetTemplateValue(const std::u16string& text, DWORD type = REG_SZ) {
    host::registry::SetString(Hive::CurrentUser, kUserKey, t::kTemplatePathValue, text, type);
}

bool StoredTemplatePathHook(CString& path) {
    path = CString(g_stored.path);
    return g_stored.present;
}
int DriverKindHook() { return g_kind; }
CString OldCadreFolderHook() { return CString(u"Old Renderer"); }

// A machine with this library installed in the driver folder, its logger,
// one printer made current on the thread, and a documents folder.
class DriverInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        m_root = host::files::UseFreshRoot();
        host::module::SetPrintExecutionData(host::module::PrintExecutionMode::Absent);
        host::module::SetProcessImagePath(u"C:\\Program Files\\Office\\app.exe");
        host::files::MakeDirectories(kDriverFolder);
        host::files::SetDocumentsFolder(kDocuments);
        host::spooler::PrinterConfig printer;
        printer.name = kPrinter;
        host::spooler::AddPrinter(printer);
        ASSERT_TRUE(OpenPrinterW(kPrinter, &m_hPrinter, nullptr));
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_hPrinter, FALSE);
        SetDriverInfoHooks(DriverInfoHooks());
        g_stored = StoredPath();
        g_kind = 0;
        m_logger = std::make_unique<CDebugInfo>();
        Build(kDriverDll);
    }

    void TearDown() override {
        m_info.reset();
        m_logger.reset();
        SetDriverInfoHooks(DriverInfoHooks());
        ClosePrinter(m_hPrinter);
        SetThisModuleHandle(nullptr);
        host::ResetMachine();
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    // The driver information of a library installed under `dllPath`.
    void Build(const std::u16string& dllPath) {
        m_info.reset();
        SetThisModuleHandle(host::module::RegisterModule(dllPath));
        m_info = std::make_unique<CDriverInfo>();
    }

    static void Touch(const std::u16string& file) { ASSERT_TRUE(host::files::WriteWholeFile(file, "<x/>")); }
    static bool IsFolder(const CString& path) { return host::files::IsDirectory(path.Str()); }

    // The registry line of GetUserPath, when exactly one was logged.
    std::u16string RegistryLine() const {
        std::u16string line = u"<none>";
        int n = 0;
        for (const auto& e : m_log.Entries())
            if (e.label == t::kGetUserPath && e.message.Find(u"REGVALUE_XYLTEMPLATEDIR") >= 0) {
                line = e.message.Str();
                ++n;
            }
        return n > 1 ? u"<several>" : line;
    }

    std::string m_root;
    HANDLE m_hPrinter = nullptr;
    std::unique_ptr<CDebugInfo> m_logger;
    std::unique_ptr<CDriverInfo> m_info;
    LogCapture m_log;
};

TEST_F(DriverInfoTest, ConstructionFillsTheContextAndTheDriverFolder) {
    m_info.reset();
    m_logger = std::make_unique<CDebugInfo>();  // context not yet known
    m_log.Clear();
    EXPECT_EQ(m_logger->GetModelCode(), "");
    Build(kDriverDll);

    EXPECT_EQ(m_logger->GetModelCode(), "M310");
    EXPECT_EQ(m_logger->GetComponent(), MODULECOMPONENT_UI);
    EXPECT_EQ(m_info->GetPrinterDriverPath(), kDriverFolder);
    EXPECT_EQ(m_info->GetModuleHandle(), host::module::RegisterModule(kDriverDll));
    const auto entries = m_log.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().label.Str(), t::kConstructor);
    EXPECT_EQ(entries.front().message.Str(), u"");
    EXPECT_TRUE(m_log.Has(t::kLoadPrinterDriverPath, kDriverFolder));

    m_info.reset();
    EXPECT_EQ(m_log.Labels().back(), t::kDestructor);
}

TEST_F(DriverInfoTest, InstanceIsTheLibrarysObjectWhileItLives) {
    EXPECT_EQ(&CDriverInfo::Instance(), m_info.get());
    // A second object does not take the first one's place.
    CDriverInfo second;
    EXPECT_EQ(&CDriverInfo::Instance(), m_info.get());
    m_info.reset();
    // Without the library's object there is still an answer, and the object
    // made for it does not keep the library's own from taking its place.
    CDriverInfo& fallback = CDriverInfo::Instance();
    EXPECT_EQ(&CDriverInfo::Instance(), &fallback);
    CDriverInfo later;
    EXPECT_EQ(&CDriverInfo::Instance(), &later);
}

struct UserPathCase {
    const char* name;
    std::function<void()> arrange;
    std::u16string expected;
    std::u16string registryLine;
};

TEST_F(DriverInfoTest, UserPathFallsBackFromTheUsersValueToTheStoreToTheDocuments) {
    const std::u16string kD = u"D:\\Templates\\My Calvanto Driver Templates\\";
    const std::u16string kE = u"E:\\Shared\\My Calvanto Driver Templates\\";
    auto store = [](const std::u16string& path) {
        g_stored = StoredPath{true, path};
        DriverInfoHooks hooks;
        hooks.storedTemplatePath = &StoredTemplatePathHook;
        SetDriverInfoHooks(hooks);
    };
    const std::vector<UserPathCase> cases = {
        {"REG_SZ without backslash", [] { SetTemplateValue(u"D:\\Templates"); }, kD,
         u"GetUserPath: REGVALUE_XYLTEMPLATEDIR value: D:\\Templates"},
        {"REG_SZ with backslash", [] { SetTemplateValue(u"D:\\Templates\\"); }, kD,
         u"GetUserPath: REGVALUE_XYLTEMPLATEDIR value: D:\\Templates\\"},
        {"REG_SZ cut at its first NUL",
         [] {
             const std::u16string text(u"D:\\Templates\0junk", 17);
             std::vector<BYTE> bytes(reinterpret_cast<const BYTE*>(text.data()),
                                     reinterpret_cast<const BYTE*>(text.data()) + text.size() * 2);
             host::registry::SetValue(Hive::CurrentUser, kUserKey, t::kTemplatePathValue, REG_SZ, bytes);
         },
         kD, u"GetUserPath: REGVALUE_XYLTEMPLATEDIR value: D:\\Templates"},
        {"REG_SZ without any NUL and an odd size",
         [] {
             host::files::MakeDirectories(u"D:\\T");
             std::vector<BYTE> bytes = {'D', 0, ':', 0, '\\', 0, 'T', 0, 'x'};
             host::registry::SetValue(Hive::CurrentUser, kUserKey, t::kTemplatePathValue, REG_SZ, bytes);
         },
         u"D:\\T\\My Calvanto Driver Templates\\", u"GetUserPath: REGVALUE_XYLTEMPLATEDIR value: D:\\T"},
        {"REG_EXPAND_SZ refused, documents",
         [] { SetTemplateValue(u"D:\\Templates", REG_EXPAND_SZ); }, kDocumentsTemplates,
         t::kNotRegSz},
        {"REG_DWORD refused, store",
         [&] {
             host::registry::SetDword(Hive::CurrentUser, kUserKey, t::kTemplatePathValue, 7);
             store(u"E:\\Shared");
         },
         kE, t::kNotRegSz},
        {"value missing, store",
         [&] {
             host::registry::CreateKey(Hive::CurrentUser, kUserKey);
             store(u"E:\\Shared\\");
         },
         kE, t::kNotPresent},
        {"no key, store", [&] { store(u"E:\\Shared"); }, kE, u"<none>"},
        {"value empty, store",
         [&] {
             SetTemplateValue(u"");
             store(u"E:\\Shared");
         },
         kE, t::kValueEmpty},
        {"data unreadable, store",
         [&] {
             SetTemplateValue(u"D:\\Templates");
             store(u"E:\\Shared");
             host::FailCall("RegQueryValueExW", ERROR_ACCESS_DENIED, 1, 1);
         },
         kE, t::kNotAccessible},
        {"store says not read, documents",
         [&] {
             store(u"E:\\Shared");
             g_stored.present = false;
         },
         kDocumentsTemplates, u"<none>"},
        {"store read but empty, documents", [&] { store(u""); }, kDocumentsTemplates, u"<none>"},
        {"no key, no store hook, documents", [] {}, kDocumentsTemplates, u"<none>"},
        {"documents failing, nothing",
         [] { host::files::SetFolderFailure(E_FAIL); }, u"", u"<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        host::files::MakeDirectories(u"D:\\Templates");
        host::files::MakeDirectories(u"E:\\Shared");
        c.arrange();
        m_log.Clear();

        const CString path = m_info->GetUserPath();
        EXPECT_EQ(path, c.expected.c_str());
        EXPECT_EQ(RegistryLine(), c.registryLine);
        EXPECT_TRUE(m_log.Has(t::kGetUserPath, nullptr));
        if (!c.expected.empty()) {
            EXPECT_TRUE(IsFolder(path));
        } else {
            EXPECT_FALSE(host::files::Exists(kDocumentsTemplates));
        }
    }
}

TEST_F(DriverInfoTest, UserPathTakesTheSpecificationsFolderNameAndIsNotCached) {
    DriverInfoHooks hooks;
    hooks.templateDirectoryName = [] { return CString(u"Other Templates"); };
    SetDriverInfoHooks(hooks);
    EXPECT_EQ(m_info->GetUserPath(), u"C:\\Users\\anna\\Documents\\Other Templates\\");

    host::files::MakeDirectories(u"D:\\Templates");
    SetTemplateValue(u"D:\\Templates");
    EXPECT_EQ(m_info->GetUserPath(), u"D:\\Templates\\Other Templates\\");
}

TEST_F(DriverInfoTest, UserPathWithAMissingParentIsAnsweredButNotCreated) {
    SetTemplateValue(u"Q:\\absent\\deep");
    const CString path = m_info->GetUserPath();
    EXPECT_EQ(path, u"Q:\\absent\\deep\\My Calvanto Driver Templates\\");
    EXPECT_FALSE(host::files::Exists(path.Str()));
}

struct NameCase {
    const char16_t* dll;
    int kind;
    const char16_t* tag;
    const char16_t* expected;
};

TEST_F(DriverInfoTest, SettingsFileNamesFollowModelTagKindAndSuffix) {
    const NameCase cases[] = {
        {kDriverDll, 0, t::kTagColourMode, u"M310ColS.Xyl"},
        {kDriverDll, 0, t::kTagJobVault, u"M310JvtS.Xyl"},
        {kDriverDll, 0, t::kTagMediaCatalog, u"M310CatS.Xyl"},
        {kDriverDll, 0, t::kTagMus, u"M310MusS.Xyl"},
        {kDriverDll, 1, t::kTagMediaCatalog, u"M310Cat6.Xyl"},
        {kDriverDll, 2, t::kTagMediaCatalog, u"M310CatX.Xyl"},
        {kDriverDll, 3, t::kTagMediaCatalog, u"M310CatY.Xyl"},
        {kDriverDll, 9, t::kTagMediaCatalog, u"M310CatS.Xyl"},
        // The kind letter is the printer specs', not the file name's.
        {u"C:\\drivers\\K420XUDE.DLL", 0, t::kTagColourMode, u"K420ColS.Xyl"},
        {u"C:\\drivers\\M310SUUSAB.DLL", 0, t::kTagMediaCatalog, u"M310CatSAB.Xyl"},
        // A one-character suffix is not one the module context recognises.
        {u"C:\\drivers\\M310SUUSA.DLL", 0, t::kTagMediaCatalog, u"M310CatS.Xyl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expected, c.expected + std::char_traits<char16_t>::length(c.expected)) + " " +
                     std::to_string(c.kind));
        g_kind = c.kind;
        DriverInfoHooks hooks;
        hooks.driverKind = &DriverKindHook;
        SetDriverInfoHooks(hooks);
        Build(c.dll);
        EXPECT_EQ(m_info->BuildSettingsFileName(c.tag), c.expected);
    }
    SetDriverInfoHooks(DriverInfoHooks());
    Build(kDriverDll);
    EXPECT_EQ(m_info->BuildSettingsFileName(t::kTagColourMode), u"M310ColS.Xyl");
}

TEST_F(DriverInfoTest, CatalogIsReadFromTheUserFolderThenTheDriverFolder) {
    const std::u16string user = std::u16string(kDocumentsTemplates) + u"M310CatS.Xyl";
    const std::u16string driver = std::u16string(kDriverFolder) + u"M310CatS.Xyl";

    EXPECT_EQ(m_info->GetMediaCatalogFilenameToRead(), u"");
    EXPECT_TRUE(m_log.Has(t::kGetFullFilenameToRead, u" For: Cat"));
    EXPECT_TRUE(m_log.Has(t::kGetFullFilenameToRead, u"Found UserPath: C:\\Users\\anna\\Documents\\My Calvanto"));

    Touch(driver);
    EXPECT_EQ(m_info->GetMediaCatalogFilenameToRead(), driver.c_str());

    Touch(user);
    m_log.Clear();
    CString viaOut;
    m_info->GetMediaCatalogFilenameToRead(viaOut);
    EXPECT_EQ(viaOut, user.c_str());
    EXPECT_EQ(m_log.Count(t::kGetFullFilenameToRead, (u"Found file: " + user).c_str()), 1);
}

TEST_F(DriverInfoTest, AFolderOfTheFilesNameCountsAsTheFile) {
    const std::u16string user = std::u16string(kDocumentsTemplates) + u"M310ColS.Xyl";
    host::files::MakeDirectories(user);
    Touch(std::u16string(kDriverFolder) + u"M310ColS.Xyl");
    EXPECT_EQ(m_info->GetColourModeFilenameToRead(), user.c_str());
}

TEST_F(DriverInfoTest, ReadWithoutAUserFolderLooksOnlyInTheDriverFolder) {
    host::files::SetFolderFailure(E_FAIL);
    EXPECT_EQ(m_info->GetMusFilenameToRead(), u"");
    Touch(std::u16string(kDriverFolder) + u"M310MusS.Xyl");
    EXPECT_EQ(m_info->GetMusFilenameToRead(), u"C:\\drivers\\M310MusS.Xyl");
}

TEST_F(DriverInfoTest, NamedFilesNeedNotExist) {
    EXPECT_EQ(m_info->GetColourModeFilename(TRUE), u"C:\\drivers\\M310ColS.Xyl");
    EXPECT_EQ(m_info->GetMediaCatalogFilename(TRUE), u"C:\\drivers\\M310CatS.Xyl");
    EXPECT_EQ(m_info->GetJobVaultFilename(FALSE), (std::u16string(kDocumentsTemplates) + u"M310JvtS.Xyl").c_str());
    EXPECT_EQ(m_info->GetColourModeFilename(FALSE),
              (std::u16string(kDocumentsTemplates) + u"M310ColS.Xyl").c_str());
    // The user's folder was made on the way; the files were not.
    EXPECT_TRUE(host::files::IsDirectory(kDocumentsTemplates));
    EXPECT_FALSE(host::files::Exists(std::u16string(kDocumentsTemplates) + u"M310ColS.Xyl"));

    // Without a user folder the name is in the driver folder, never bare.
    host::files::SetFolderFailure(E_FAIL);
    EXPECT_EQ(m_info->GetJobVaultFilename(FALSE), u"C:\\drivers\\M310JvtS.Xyl");
}

TEST_F(DriverInfoTest, WriteGoesToTheUserFolderElseTheDriverFolder) {
    const std::u16string docs = std::u16string(kDocumentsTemplates) + u"M310CatS.Xyl";
    EXPECT_EQ(m_info->GetMediaCatalogFilenameToWrite(), docs.c_str());
    EXPECT_TRUE(host::files::IsDirectory(kDocumentsTemplates));
    EXPECT_TRUE(m_log.Has(t::kGetFullFilenameToWrite, u" For: Cat"));
    EXPECT_TRUE(m_log.Has(t::kGetFullFilenameToWrite, (u"Found file: " + docs).c_str()));

    // A user folder that cannot be made.
    SetTemplateValue(u"Q:\\absent\\deep");
    EXPECT_EQ(m_info->GetColourModeFilenameToWrite(), u"C:\\drivers\\M310ColS.Xyl");

    // No user folder at all.
    host::registry::SetString(Hive::CurrentUser, kUserKey, t::kTemplatePathValue, u"", REG_SZ);
    host::files::SetFolderFailure(E_FAIL);
    EXPECT_EQ(m_info->GetMusFilenameToWrite(), u"C:\\drivers\\M310MusS.Xyl");
}

TEST_F(DriverInfoTest, RenderersTemplateFolderIsMadeOnceAndKept) {
    CSpoolerInfo info;
    const std::u16string expected = std::u16string(kDocumentsTemplates) + u"PS_RENDERER\\";

    host::files::SetFolderFailure(E_FAIL);
    EXPECT_EQ(info.GetUserTemplatePath(), u"");
    EXPECT_FALSE(host::files::Exists(u"PS_RENDERER"));
    host::files::SetFolderFailure(S_OK);

    m_log.Clear();
    EXPECT_EQ(info.GetUserTemplatePath(), expected.c_str());
    EXPECT_TRUE(host::files::IsDirectory(expected));
    EXPECT_TRUE(m_log.Has(t::kGetUserTemplatePath, (u"Path: " + expected).c_str()));

    m_log.Clear();
    EXPECT_EQ(info.GetUserTemplatePath(), expected.c_str());
    EXPECT_FALSE(m_log.Has(t::kGetUserPath));
}

TEST_F(DriverInfoTest, OlderRendererFolderIsAnsweredOnlyWhenItExists) {
    CSpoolerInfo info;
    // The printer specification names no older folder.
    EXPECT_EQ(info.GetOldUserTemplatePath(), u"");
    EXPECT_TRUE(m_log.Has(t::kGetOldUserTemplatePath, u"Path: "));

    DriverInfoHooks hooks;
    hooks.oldCadreTemplateDirectoryName = &OldCadreFolderHook;
    SetDriverInfoHooks(hooks);
    EXPECT_EQ(info.GetOldUserTemplatePath(), u"");
    const std::u16string old = std::u16string(kDocumentsTemplates) + u"Old Renderer";
    EXPECT_FALSE(host::files::Exists(old));

    host::files::MakeDirectories(old);
    EXPECT_EQ(info.GetOldUserTemplatePath(), (old + u"\\").c_str());
}

}  // namespace
