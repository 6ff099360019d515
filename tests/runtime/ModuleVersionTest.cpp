#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Files.h"
#include "ModuleVersion.h"
#include "ResourceSet.h"
#include "SimMachine.h"
#include "VersionInfo.h"

namespace {

namespace res = host::resources;

const char16_t kApp[] = u"C:\\Program Files\\Office\\app.exe";
const char16_t kOther[] = u"C:\\Program Files\\Other\\tool.exe";

res::VersionInfo Version(WORD language, WORD codePage, bool translation = true) {
    res::VersionInfo v;
    v.language = language;
    v.codePage = codePage;
    v.hasTranslation = translation;
    v.Numbers(3, 3, 0, 12)
        .Set(u"Product Name", u"Office Suite")
        .Set(u"Product Version", u"3, 3, 0, 12")
        .Set(u"Special Build Description", u"build 7, lab");
    return v;
}

class ModuleVersionTest : public ::testing::Test {
protected:
    void SetUp() override { host::ResetMachine(); }
    void TearDown() override { host::ResetMachine(); }
};

TEST_F(ModuleVersionTest, ReadsFixedInformationAndTheTableOfItsTranslation) {
    res::SetVersionInfo(kApp, Version(0x0407, 1200));
    CModuleVersion v;
    ASSERT_TRUE(v.InitVersionInfo(kApp));
    EXPECT_EQ(v.dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(v.dwFileVersionMS, 0x00030003u);
    EXPECT_EQ(v.dwFileVersionLS, 0x0000000Cu);
    EXPECT_EQ(v.dwProductVersionMS, 0x00030003u);
    EXPECT_EQ(v.dwFileType, VFT_DLL);

    EXPECT_EQ(v.GetStringValue(u"Product Name"), u"Office Suite");
    // Only the exact key "Product Version" reads its commas as dots.
    EXPECT_EQ(v.GetStringValue(u"Product Version"), u"3. 3. 0. 12");
    EXPECT_EQ(v.GetStringValue(u"Special Build Description"), u"build 7, lab");
    EXPECT_EQ(v.GetStringValue(u"product version"), u"3, 3, 0, 12");
    EXPECT_EQ(v.GetStringValue(u"ProductVersion"), u"");
}

TEST_F(ModuleVersionTest, WithoutTranslationTheTableOfCodePage1252IsRead) {
    // The table of a block without translation is read as 040904e4.
    res::SetVersionInfo(kApp, Version(0x0409, 1252, false));
    res::SetVersionInfo(kOther, Version(0x0409, 1200, false));
    CModuleVersion v;
    EXPECT_TRUE(v.InitVersionInfo(kApp));
    EXPECT_EQ(v.GetStringValue(u"Product Name"), u"Office Suite");
    EXPECT_TRUE(v.InitVersionInfo(kOther));
    EXPECT_EQ(v.GetStringValue(u"Product Name"), u"");
}

TEST_F(ModuleVersionTest, AFileWithoutTranslationKeepsTheLanguageReadBefore) {
    res::SetVersionInfo(kApp, Version(0x0407, 1200));
    res::SetVersionInfo(kOther, Version(0x0407, 1252, false));
    CModuleVersion v;
    ASSERT_TRUE(v.InitVersionInfo(kApp));
    ASSERT_TRUE(v.InitVersionInfo(kOther));
    EXPECT_EQ(v.GetStringValue(u"Product Name"), u"Office Suite");  // 040704e4
}

TEST_F(ModuleVersionTest, ADamagedSignatureFailsButTheStringsStayReadable) {
    res::VersionInfo info = Version(0x0409, 1252);
    info.fixed.dwSignature = 0x12345678;
    res::SetVersionInfo(kApp, info);
    CModuleVersion v;
    EXPECT_FALSE(v.InitVersionInfo(kApp));
    EXPECT_EQ(v.dwSignature, 0x12345678u);
    EXPECT_EQ(v.GetStringValue(u"Product Version"), u"3. 3. 0. 12");
}

TEST_F(ModuleVersionTest, FailuresAnswerFalse) {
    const struct {
        const char* name;
        const char* failingCall;  // null: there is no such file
        const char16_t* productNameAfter;
    } cases[] = {
        {"no such file", nullptr, u""},
        {"size query fails", "GetFileVersionInfoSizeW", u""},
        {"read fails", "GetFileVersionInfoW", u""},
        // The block was read; only its fixed information is missing.
        {"root query fails", "VerQueryValueW", u"Office Suite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::ResetMachine();
        if (c.failingCall) {
            res::SetVersionInfo(kApp, Version(0x0409, 1252));
            host::FailCall(c.failingCall, ERROR_ACCESS_DENIED, 1);
        }
        CModuleVersion v;
        EXPECT_EQ(v.GetStringValue(u"Product Name"), u"");  // nothing read yet
        EXPECT_FALSE(v.InitVersionInfo(kApp));
        EXPECT_EQ(v.dwSignature, 0u);
        EXPECT_EQ(v.GetStringValue(u"Product Name"), c.productNameAfter);
    }
}

TEST_F(ModuleVersionTest, AFailedSecondReadDropsTheFirstFilesTexts) {
    res::SetVersionInfo(kApp, Version(0x0409, 1252));
    CModuleVersion v;
    ASSERT_TRUE(v.InitVersionInfo(kApp));
    ASSERT_EQ(v.GetStringValue(u"Product Name"), u"Office Suite");
    EXPECT_FALSE(v.InitVersionInfo(kOther));  // no such file
    EXPECT_EQ(v.GetStringValue(u"Product Name"), u"");
    EXPECT_EQ(v.dwFileVersionMS, 0u);
}

TEST_F(ModuleVersionTest, ResourceFileCarriesItsVersionStrings) {
    const std::string root = host::files::UseFreshRoot();
    ASSERT_TRUE(host::files::MakeDirectories(u"C:\\drivers"));
    res::ResourceSet set;
    set.String(15194, u"Plain paper").Version(u"Product Version", u"4,1,0,2").Version(u"Product Name", u"Xyl");
    ASSERT_TRUE(res::WriteResourceFile(u"C:\\drivers\\M310SCUS.DLL", set));
    CModuleVersion v;
    EXPECT_TRUE(v.InitVersionInfo(u"C:\\drivers\\m310scus.dll"));
    EXPECT_EQ(v.GetStringValue(u"Product Version"), u"4.1.0.2");
    EXPECT_EQ(v.GetStringValue(u"Product Name"), u"Xyl");
    host::ResetMachine();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

}  // namespace
