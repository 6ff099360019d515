#include <filesystem>

#include "DebugInfo.h"
#include "DriverInfo.h"
#include "Files.h"
#include "MediaFeaturePostScript.h"
#include "MediaFeatureTexts.h"
#include "Module.h"
#include "ModuleHandle.h"
#include "PrintExecution.h"
#include "PublicDevmodeTestSupport.h"
#include "PublicDevmodeTexts.h"

namespace {

using namespace pubdmtest;
namespace t = publicdmtext;

const char16_t kDriverDll[] = u"C:\\drivers\\M310SUUS.DLL";
const char16_t kCatalogFile[] = u"C:\\drivers\\M310CatS.Xyl";

std::string Item(const std::string& name, int width, const std::string& more = "") {
    return "  <MediaItem>\n    <MediaIdentification>\n      <MediaName>" + name +
           "</MediaName>\n      <MediaType>\n        <StandardMediaType>Plain</StandardMediaType>\n      </MediaType>\n"
           "      <MediaSize>\n        <MediaWidth>" + std::to_string(width) +
           "</MediaWidth>\n        <MediaHeight>2970</MediaHeight>\n        <MediaSizeUnit>tenthmm</MediaSizeUnit>\n"
           "      </MediaSize>\n" + more + "    </MediaIdentification>\n  </MediaItem>\n";
}

// Three distinct media; the first one stands twice, in two sizes.
const std::string kCatalog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MediaCatalog>\n" + Item("Bond", 2100) +
                             Item("Bond", 2970) + Item("Tab (cut)", 2230, "      <TabMedia>TabInclusive</TabMedia>\n") +
                             Item("Heavy", 2100, "      <MediaWeight>\n        <Weight>300</Weight>\n      </MediaWeight>\n") +
                             Item(std::string(40, '('), 2100,
                                  "      <MediaColor>\n        <CustomColor>" + std::string(40, ')') +
                                      "</CustomColor>\n      </MediaColor>\n") +
                             "</MediaCatalog>\n";

// A machine with this library in the driver folder, its logger and driver
// information, and the catalog beside the library.
class UserPaperSourceTest : public PublicDevmodeTest {
protected:
    void SetUp() override {
        PublicDevmodeTest::SetUp();
        m_root = host::files::UseFreshRoot();
        host::module::SetPrintExecutionData(host::module::PrintExecutionMode::Absent);
        host::module::SetProcessImagePath(u"C:\\Program Files\\Office\\app.exe");
        ASSERT_TRUE(host::files::MakeDirectories(u"C:\\drivers\\"));
        ASSERT_TRUE(host::files::WriteWholeFile(kCatalogFile, kCatalog));
        SetThisModuleHandle(host::module::RegisterModule(kDriverDll));
        m_logger = std::make_unique<CDebugInfo>();
        m_info = std::make_unique<CDriverInfo>();
        ASSERT_EQ(&CDriverInfo::Instance(), m_info.get());
        CDataTypeUsedMedia old;
        old.m_strMediaFeature.Set(u"old");
        old.m_iPaperSource = 5;
        Plant(old);
    }
    void TearDown() override {
        m_info.reset();
        m_logger.reset();
        SetThisModuleHandle(nullptr);
        PublicDevmodeTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    static void TakeSource(int source) {
        DevmodeBuffer dm;
        dm.Public().dmFields = DM_DEFAULTSOURCE;
        dm.Public().dmDefaultSource = static_cast<SHORT>(source);
        PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes(dm.Pointer());
    }

    std::string m_root;
    std::unique_ptr<CDebugInfo> m_logger;
    std::unique_ptr<CDriverInfo> m_info;
};

TEST_F(UserPaperSourceTest, ChoosesTheNthDistinctCatalogMedium) {
    const struct {
        int source;
        MediaEntry medium;
    } cases[] = {
        {256, MediaEntry(u"Bond", u"Plain", u"", 2100, 2970, 0, 0, 1, false, false)},
        {257, MediaEntry(u"Tab (cut)", u"Plain", u"", 2230, 2970, 0, 0, 1, true, false)},
        {258, MediaEntry(u"Heavy", u"Plain", u"", 2100, 2970, 300, 0, 1, false, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        TakeSource(c.source);
        const CDataTypeUsedMedia used = Current<CDataTypeUsedMedia>();
        EXPECT_EQ(used.m_strMediaFeature.Get(), ToPostScript(c.medium));
        EXPECT_EQ(Val(used.m_iPaperSource), uint32_t(c.source));
    }
    EXPECT_TRUE(m_log.Has(t::kFromValidatedPublic, u"DefaultSource: 258"));
    EXPECT_NE(Current<CDataTypeUsedMedia>().m_strMediaFeature.Get().find(u"/MediaWeight 300 "), std::u16string::npos);
}

TEST_F(UserPaperSourceTest, NoMediumForTheSourceLeavesAnEmptyTextAndALogLine) {
    struct Case {
        const char* what;
        int source;
        std::string catalog;  // empty: no catalog file
        const char16_t* label;
        const char16_t* line;
    };
    const Case cases[] = {
        {"beyond the catalog", 256 + 4, kCatalog, t::kFromValidatedPublic, u"has 4 distinct media, none for source 260"},
        {"largest source", 32767, kCatalog, t::kFromValidatedPublic, u"none for source 32767"},
        {"feature block too long", 256 + 3, kCatalog, MediaFeatureTexts::kStoreLabel, nullptr},
        {"no catalog", 256, "", t::kFromValidatedPublic, u"cannot be read, no media for source 256"},
        {"malformed catalog", 256, "<MediaCatalog><MediaItem>", t::kFromValidatedPublic, u"cannot be read"},
        {"another document", 256, "<Catalog/>", t::kFromValidatedPublic, u"cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(host::files::ToHostPath(kCatalogFile, nullptr));
        if (!c.catalog.empty()) {
            ASSERT_TRUE(host::files::WriteWholeFile(kCatalogFile, c.catalog));
        }
        m_log.Clear();
        TakeSource(c.source);
        const CDataTypeUsedMedia used = Current<CDataTypeUsedMedia>();
        EXPECT_EQ(used.m_strMediaFeature.Get(), u"");
        EXPECT_EQ(Val(used.m_iPaperSource), uint32_t(c.source));
        EXPECT_TRUE(m_log.Has(c.label, c.line));
    }
}

TEST_F(UserPaperSourceTest, SpoolerOtherDriverKindsAndPrinterBinsLeaveTheUsedMediaAlone) {
    TakeSource(7);
    EXPECT_EQ(Current<CDataTypeUsedMedia>().m_strMediaFeature.Get(), u"old");
    EXPECT_FALSE(m_log.Has(t::kFromValidatedPublic, u"DefaultSource:"));

    CPrinterDriverSpecs::GetInstance()->m_eDriverKind = 1;
    TakeSource(256);
    EXPECT_EQ(Current<CDataTypeUsedMedia>().m_strMediaFeature.Get(), u"old");
    CPrinterDriverSpecs::GetInstance()->m_eDriverKind = 0;

    host::module::SetProcessImagePath(u"C:\\Windows\\System32\\spoolsv.exe");
    m_logger->InitPrintExecutionContext();
    TakeSource(256);
    EXPECT_EQ(Current<CDataTypeUsedMedia>().m_strMediaFeature.Get(), u"old");
    EXPECT_EQ(Val(Current<CDataTypeUsedMedia>().m_iPaperSource), 5u);
}

}  // namespace
