#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AfxResourceHandle.h"
#include "DebugInfo.h"
#include "Files.h"
#include "Module.h"
#include "ResourceData.h"
#include "Resources.h"
#include "SimMachine.h"

namespace {

using namespace std::string_literals;

const std::u16string kModulePath = u"C:\\drivers\\M310SCUS.DLL";
const std::string kBytes18000 = "{\"lang\":\"default\"}\0\xFF\x80 raw"s;
const std::string kBytes18018 = "kind zero\r\n"s;

class ResourceDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        m_root = host::files::UseFreshRoot();
        ASSERT_TRUE(host::files::MakeDirectories(u"C:\\drivers"));
        host::resources::ResourceSet set;
        set.Data(18000, u"JSON", kBytes18000)
            .Data(18018, u"JSON", kBytes18018)
            .Data(18019, u"JSON", "")
            .Data(18020, u"OTHER", "other type")
            .Data(42, u"JSON", "forty-two");
        ASSERT_TRUE(host::resources::WriteResourceFile(kModulePath, set));
    }
    void TearDown() override {
        if (m_resources) FreeLibrary(m_resources);
        host::ResetMachine();
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    // Installs the file as the current resource module, as start-up does.
    void InstallResourceModule() {
        m_resources = LoadLibraryW(kModulePath.c_str());
        ASSERT_NE(m_resources, nullptr);
        AfxSetResourceHandle(m_resources);
    }

    std::string m_root;
    HMODULE m_resources = nullptr;
};

TEST(ResourceIds, KindsAndLanguages) {
    const struct {
        int kind;
        std::string language;
        int id;
    } cases[] = {
        {0, "", 18018}, {1, "DE", 18019}, {2, "", 18020}, {3, "", 18021}, {4, "", 18022},
        {5, "US", 18000}, {5, "CN", 18001}, {5, "DE", 18003}, {5, "GB", 18008}, {5, "JA", 18011},
        {5, "SE", 18017}, {5, "KO", 18023}, {5, "XX", 18000}, {5, "de", 18000}, {5, "", 18000},
        {6, "US", 0},     {7, "", 0},       {-1, "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ResourceIdForKind(c.kind, c.language), c.id) << c.kind << c.language;
}

TEST_F(ResourceDataTest, LoadResourceDataByKind) {
    InstallResourceModule();
    std::string data = "untouched";
    EXPECT_TRUE(LoadResourceData(0, u"JSON", data));
    EXPECT_EQ(data, kBytes18018);

    // Kind 5 with a language code that has no resource of its own loads 18000.
    if (CDebugInfo::Instance() == nullptr ||
        ResourceIdForKind(5, CDebugInfo::Instance()->GetLanguageCode()) == 18000) {
        EXPECT_TRUE(LoadResourceData(5, u"json", data));  // type names compare without case
        EXPECT_EQ(data, kBytes18000);                        // bytes as stored, NUL and high bytes included
    }

    const struct {
        int kind;
        std::u16string type;
    } failing[] = {
        {7, u"JSON"},   // no id for the kind
        {1, u"JSON"},   // empty resource
        {2, u"JSON"},   // other type only
        {3, u"JSON"},   // missing
    };
    for (const auto& c : failing) {
        data = "untouched";
        EXPECT_FALSE(LoadResourceData(c.kind, c.type, data)) << c.kind;
        EXPECT_EQ(data, "untouched");
    }
}

TEST_F(ResourceDataTest, LoadResourceToStringFromNamedModule) {
    std::string data;
    EXPECT_TRUE(LoadResourceToString(kModulePath, 42, u"JSON", data));
    EXPECT_EQ(data, "forty-two");
    EXPECT_EQ(host::CallCount("FreeLibrary"), 1);

    data = "untouched";
    EXPECT_FALSE(LoadResourceToString(kModulePath, 43, u"JSON", data));  // missing: the module is freed too
    EXPECT_EQ(data, "untouched");
    EXPECT_EQ(host::CallCount("FreeLibrary"), 2);

    EXPECT_FALSE(LoadResourceToString(kModulePath, 18019, u"JSON", data));  // empty
    EXPECT_FALSE(LoadResourceToString(u"C:\\drivers\\MISSING.DLL", 42, u"JSON", data));
    EXPECT_EQ(host::CallCount("FreeLibrary"), 3);
    EXPECT_EQ(data, "untouched");

    // Freeing the module fails: the bytes were copied, but the call reports failure.
    host::FailCall("FreeLibrary", ERROR_INVALID_HANDLE);
    data.clear();
    EXPECT_FALSE(LoadResourceToString(kModulePath, 42, u"JSON", data));
    EXPECT_EQ(data, "forty-two");
}

TEST_F(ResourceDataTest, LoadResourceToStringFromCurrentResourceModule) {
    InstallResourceModule();
    const int freesBefore = host::CallCount("FreeLibrary");
    std::string data;
    EXPECT_TRUE(LoadResourceToString(u"", 18000, u"JSON", data));
    EXPECT_EQ(data, kBytes18000);
    EXPECT_FALSE(LoadResourceToString(u"", 18019, u"JSON", data));
    EXPECT_EQ(host::CallCount("FreeLibrary"), freesBefore);  // the current module is not freed
}

}  // namespace
