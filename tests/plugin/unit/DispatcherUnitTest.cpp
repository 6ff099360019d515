// The injection dispatcher with injectors of the tests' own: the order of
// the text of one injection point, when the spool stream is written, the
// page counter the injectors see, the exception path, and the media text of
// a driver-defined bin.
#include "PluginUnitSupport.h"

namespace pluginunit {
namespace {

using DispatcherUnit = PluginUnit;

const std::string kSave = "userdict /XylErrorHandler errordict /handleerror get put\r\n";
const std::string kRestore = "errordict /handleerror userdict /XylErrorHandler get put\r\n";

// Every injector writes "[name index]" at every index.
std::u16string Marker(const std::string& name, DWORD index, int) {
    return CString((std::string("[") + name + " " + std::to_string(index) + "]").c_str()).Str();
}

std::string Markers(DWORD index) {
    const std::string i = std::to_string(index);
    return "[first " + i + "][second " + i + "]";
}

TEST_F(DispatcherUnit, TicketOrOwnLineComesFirstThenTheInjectorsInListOrder) {
    g_script.text = &Marker;
    Enable();
    ASSERT_TRUE(StartDoc(u"Doc"));
    EXPECT_EQ(Markers(PSINJECT_BEGINSTREAM), Written(PSINJECT_BEGINSTREAM));

    const std::string adobe = Written(PSINJECT_PSADOBE);
    ASSERT_EQ(adobe.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << adobe.substr(0, 60);
    const size_t ticketEnd = adobe.rfind("</JDF>");
    ASSERT_NE(ticketEnd, std::string::npos);
    EXPECT_EQ(Markers(PSINJECT_PSADOBE), adobe.substr(adobe.size() - Markers(PSINJECT_PSADOBE).size()));
    EXPECT_LT(ticketEnd, adobe.find("[first"));

    struct Case {
        DWORD index;
        std::string own;
    } cases[] = {
        {PSINJECT_COMMENTS, ""},      {PSINJECT_BEGINPROLOG, kSave}, {PSINJECT_ENDPROLOG, kRestore},
        {PSINJECT_ENDSETUP, ""},      {PSINJECT_PAGENUMBER, ""},     {PSINJECT_BEGINPAGESETUP, ""},
        {PSINJECT_SHOWPAGE, ""},      {50, ""},                      {PSINJECT_TRAILER, ""},
        {PSINJECT_ENDSTREAM, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.own + Markers(c.index), Written(c.index)) << c.index;
    // The ticket belongs to the PostScript header's point only.
    for (size_t i = 0; i < m_helper.writes.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(m_helper.writes[i].find("<?xml"), std::string::npos) << i;
        }
    }
}

TEST_F(DispatcherUnit, SpoolStreamIsWrittenOnlyWhenThereIsText) {
    // Only the second injector writes, and only at the page setup: non-ASCII
    // text in UTF-8.
    g_script.text = [](const std::string& name, DWORD index, int) -> std::u16string {
        return name == "second" && index == PSINJECT_ENDPAGESETUP ? u"(\u00c4rger \u6c34\u5370) show\r\n" : u"";
    };
    Enable();
    for (DWORD index : {PSINJECT_BEGINSTREAM, PSINJECT_COMMENTS, PSINJECT_ENDSETUP, PSINJECT_BEGINPAGESETUP, 50u})
        EXPECT_EQ("", Written(index)) << index;
    EXPECT_TRUE(m_helper.writes.empty());
    EXPECT_EQ("(\xC3\x84rger \xE6\xB0\xB4\xE5\x8D\xB0) show\r\n", Written(PSINJECT_ENDPAGESETUP));
    EXPECT_EQ(1u, m_helper.writes.size());
    // The injectors ran at every point all the same, in list order.
    ASSERT_EQ(12u, g_script.calls.size());
    EXPECT_EQ("first", g_script.calls[10].name);
    EXPECT_EQ("second", g_script.calls[11].name);
}

TEST_F(DispatcherUnit, WithoutTheCoresInterfaceNothingIsWritten) {
    g_script.text = &Marker;
    Enable(/*publish=*/false);
    EXPECT_EQ(S_OK, Command(PSINJECT_BEGINPROLOG));
    EXPECT_TRUE(m_helper.writes.empty());
    EXPECT_EQ(2u, g_script.calls.size());
}

TEST_F(DispatcherUnit, InjectorsSeeThePageCounterOfTheJob) {
    Enable();
    const DWORD job[] = {PSINJECT_BEGINSTREAM, PSINJECT_ENDSETUP,       PSINJECT_PAGENUMBER,
                         PSINJECT_BEGINPAGESETUP, PSINJECT_SHOWPAGE,    PSINJECT_PAGENUMBER,
                         PSINJECT_BEGINPAGESETUP, PSINJECT_PAGETRAILER, PSINJECT_BEGINSTREAM};
    const int pages[] = {0, 0, 0, 1, 1, 1, 2, 2, 0};
    LogCapture log;
    for (DWORD index : job) Command(index);
    ASSERT_EQ(2 * std::size(job), g_script.calls.size());
    for (size_t i = 0; i < std::size(job); ++i) {
        EXPECT_EQ(job[i], g_script.calls[2 * i].index);
        EXPECT_EQ(pages[i], g_script.calls[2 * i].page) << i;
        EXPECT_EQ(pages[i], g_script.calls[2 * i + 1].page) << i;
    }
    EXPECT_TRUE(log.Has(u"IXylPS::Command PSINJECT_BEGINPAGESETUP", u"Page nr: 2"));
    EXPECT_TRUE(log.Has(u"IXylPS::Command PSINJECT_PAGENUMBER", u"Page nr: 1"));
    // Seven base lines would come from seven injectors; here two per call.
    EXPECT_EQ(static_cast<int>(2 * std::size(job)), log.Count(u"IInsertPDL::InjectPostscript"));
}

TEST_F(DispatcherUnit, AnExceptionWritesNothingOfItsPointAndStaysInside) {
    g_script.text = &Marker;
    Enable();
    Command(PSINJECT_BEGINSTREAM);
    Command(PSINJECT_BEGINPROLOG);
    EXPECT_FALSE(GetThreadSpec()->m_bCanUnload);
    m_helper.writes.clear();

    g_script.throwAt = PSINJECT_ENDPROLOG;
    LogCapture log;
    EXPECT_EQ(E_FAIL, Command(PSINJECT_ENDPROLOG));
    EXPECT_TRUE(m_helper.writes.empty());
    EXPECT_TRUE(log.Has(u"IXylPS::Command", u"Exception occured!"));
    int errors = 0;
    for (const auto& e : log.Entries()) errors += e.level == LOG_ERR ? 1 : 0;
    EXPECT_EQ(1, errors);
    EXPECT_TRUE(log.Has(u"IXylPS::Command", u"End"));
    // The buffer and its ticket were released on the way out.
    EXPECT_TRUE(log.Has(u"CPSOutputFile::~CPSOutputFile"));

    // The next point works again.
    EXPECT_EQ(Markers(PSINJECT_ENDSETUP), Written(PSINJECT_ENDSETUP));

    // A failed end of the stream leaves the thread inside the job.
    g_script.throwAt = PSINJECT_ENDSTREAM;
    EXPECT_EQ(E_FAIL, Command(PSINJECT_ENDSTREAM));
    EXPECT_FALSE(GetThreadSpec()->m_bCanUnload);
    g_script.throwAt = 0;
    EXPECT_EQ(S_OK, Command(PSINJECT_ENDSTREAM));
    EXPECT_TRUE(GetThreadSpec()->m_bCanUnload);
}

TEST_F(DispatcherUnit, DriverDefinedBinWritesItsMediaTextInTheSpoolerOnly) {
    struct Case {
        const char* name;
        const char16_t* process;
        SHORT source;
        uint32_t binOfItem;
        uint32_t pagesPerSheet;
        std::string text;
        bool binLine;
    } cases[] = {
        {"spooler, bin 260", u"C:\\Windows\\System32\\spoolsv.exe", 260, 260, 0, "MEDIA\r\n", true},
        {"spooler, same up", u"C:\\Windows\\System32\\spoolsv.exe", 260, 260, 10, "MEDIA\r\n", true},
        {"application", u"C:\\Program Files\\App\\app.exe", 260, 260, 0, "", true},
        {"item of another bin", u"C:\\Windows\\System32\\spoolsv.exe", 260, 261, 0, "", true},
        {"core's own bin", u"C:\\Windows\\System32\\spoolsv.exe", 255, 255, 0, "", false},
        {"two up", u"C:\\Windows\\System32\\spoolsv.exe", 260, 260, 1, "", false},
    };
    for (const Case& c : cases) {
        SetUp();
        g_script.text = [](const std::string& name, DWORD, int) -> std::u16string {
            return name == "first" ? u"[first]" : u"";
        };
        RunIn(c.process);
        Enable();
        m_publicDm.dmDefaultSource = c.source;
        CDataTypeUsedMedia used;
        used.m_strMediaFeature.Set(u"MEDIA\r\n");
        used.m_iPaperSource = c.binOfItem;
        ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, CDataTypeUsedMedia::kItemId, used));
        CDataTypePagesPerSheet layout;
        layout.m_ePagesPerSheet = c.pagesPerSheet;
        ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, CDataTypePagesPerSheet::kItemId, layout));
        LogCapture log;
        EXPECT_EQ(c.text + "[first]", Written(PSINJECT_BEGINPAGESETUP)) << c.name;
        EXPECT_EQ(c.binLine, log.Has(u"IXylPS::Command", u"Bin ID for page 1: 260")) << c.name;
        // Other points never take it.
        EXPECT_EQ("[first]", Written(PSINJECT_ENDPAGESETUP)) << c.name;
        TearDown();
    }
}

}  // namespace
}  // namespace pluginunit
