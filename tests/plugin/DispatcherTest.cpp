// One job through the loaded library's injection dispatcher: what reaches
// the spool stream at each injection point, the device record's names, and
// the cache deletion export.
#include <fstream>

#include "Files.h"
#include "LoadedPlugin.h"
#include "LogCapture.h"

namespace plugintest {
namespace {

using Dispatcher = LoadedPlugin;

const std::string kSave = "userdict /XylErrorHandler errordict /handleerror get put\r\n";
const std::string kRestore = "errordict /handleerror userdict /XylErrorHandler get put\r\n";

bool StartsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

TEST_F(Dispatcher, EachInjectionPointWritesItsOwnTextOnceAtMost) {
    StartJob();
    const DWORD order[] = {PSINJECT_BEGINSTREAM, PSINJECT_PSADOBE, PSINJECT_COMMENTS, PSINJECT_PAGEORDER,
                           PSINJECT_ORIENTATION, PSINJECT_BOUNDINGBOX, PSINJECT_DOCUMENTPROCESSCOLORS,
                           PSINJECT_PAGESATEND, PSINJECT_PAGES, PSINJECT_DOCNEEDEDRES, PSINJECT_DOCSUPPLIEDRES,
                           PSINJECT_BEGINDEFAULTS, PSINJECT_ENDDEFAULTS, PSINJECT_BEGINPROLOG, PSINJECT_ENDPROLOG,
                           PSINJECT_BEGINSETUP, PSINJECT_ENDSETUP, PSINJECT_PAGENUMBER, PSINJECT_PAGEBBOX,
                           PSINJECT_ENDPAGECOMMENTS, PSINJECT_BEGINPAGESETUP, PSINJECT_ENDPAGESETUP,
                           PSINJECT_PLATECOLOR, PSINJECT_SHOWPAGE, PSINJECT_PAGETRAILER, PSINJECT_VMSAVE,
                           PSINJECT_VMRESTORE, 50, PSINJECT_DOCUMENTPROCESSCOLORSATEND, PSINJECT_TRAILER,
                           PSINJECT_EOF, PSINJECT_ENDSTREAM};
    LogCapture log;
    for (DWORD index : order) EXPECT_EQ(S_OK, Command(index)) << index;

    for (DWORD index : order) {
        EXPECT_LE(helper.CountAt(index), 1) << index;
        const std::string text = helper.At(index);
        if (index == PSINJECT_PSADOBE) {
            EXPECT_TRUE(StartsWith(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text.substr(0, 80);
            EXPECT_NE(text.find("</JDF>"), std::string::npos);
        } else {
            EXPECT_EQ(text.find("<?xml"), std::string::npos) << index;
        }
        const bool save = StartsWith(text, kSave), restore = StartsWith(text, kRestore);
        EXPECT_EQ(index == PSINJECT_BEGINPROLOG, save) << index << ": " << text;
        EXPECT_EQ(index == PSINJECT_ENDPROLOG, restore) << index << ": " << text;
        EXPECT_EQ(text.find(kSave, save ? 1 : 0), std::string::npos) << index;
        EXPECT_EQ(text.find(kRestore, restore ? 1 : 0), std::string::npos) << index;
    }
    // Nothing of the dispatcher's own is written where it has nothing.
    EXPECT_EQ(0, helper.CountAt(PSINJECT_BEGINSTREAM));

    // The named points are logged by name, the page points with the page.
    for (const char16_t* name : {u"PSINJECT_BEGINSTREAM", u"PSINJECT_PSADOBE", u"PSINJECT_COMMENTS",
                                 u"PSINJECT_BEGINPROLOG", u"PSINJECT_ENDPROLOG", u"PSINJECT_ENDSETUP",
                                 u"PSINJECT_SHOWPAGE", u"PSINJECT_VMRESTORE", u"PSINJECT_ENDSTREAM"})
        EXPECT_TRUE(log.Has(u"IXylPS::Command", name));
    EXPECT_TRUE(log.Has(u"IXylPS::Command PSINJECT_PAGENUMBER", u"Page nr: 0"));
    EXPECT_TRUE(log.Has(u"IXylPS::Command PSINJECT_BEGINPAGESETUP", u"Page nr: 1"));
    EXPECT_EQ(0, log.Count(u"IXylPS::Command", u"Exception"));
}

TEST_F(Dispatcher, JobNamesComeFromTheDocumentAndTheSpoolerJob) {
    StartJob(u"Quarterly report");
    LogCapture log;
    ASSERT_EQ(S_OK, Command(PSINJECT_BEGINSTREAM));
    // The job id from DrvStartDoc names the spooler job, so its names are
    // found.
    EXPECT_TRUE(log.Has(u"IXylPS::Command PSINJECT_BEGINSTREAM",
                        u"copied machinename into poem_pdev: '\\\\WORKSTATION'"));
    EXPECT_TRUE(log.Has(u"IXylPS::Command PSINJECT_BEGINSTREAM", u"copied username into poem_pdev: 'alice'"));
    ASSERT_EQ(S_OK, Command(PSINJECT_PSADOBE));
    // The empty job name became the document's name, which the ticket carries.
    EXPECT_NE(helper.At(PSINJECT_PSADOBE).find("DescriptiveName=\"Quarterly report\""), std::string::npos);
}

TEST_F(Dispatcher, WithoutAPrinterHandleNothingHappens) {
    StartJob();
    devobj.hPrinter = nullptr;
    LogCapture log;
    EXPECT_EQ(E_FAIL, Command(PSINJECT_BEGINPROLOG));
    EXPECT_TRUE(helper.writes.empty());
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_TRUE(log.Has(u"IXylPS::Command", u"End"));
}

TEST_F(Dispatcher, CacheDeletionExportRemovesOnlyTheCacheBesideTheDescription) {
    const std::u16string folder = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";
    bool ok = false;
    const std::string ppd = host::files::ToHostPath(folder + u"M310SUUS.PPD", &ok);
    ASSERT_TRUE(ok);
    const std::string bud = host::files::ToHostPath(folder + u"M310SUUS.BUD", &ok);
    std::ofstream(ppd) << "*PPD-Adobe";
    std::ofstream(bud) << "cache";
    std::string lower = "C:\\Windows\\System32\\spool\\drivers\\x64\\3\\M310SUUS.ppd";
    LogCapture log;
    deleteBudFile(nullptr, nullptr, lower.data(), 0);
    EXPECT_TRUE(std::filesystem::exists(bud));
    EXPECT_TRUE(log.Has(u"DllDeleteBudFile", u"Failed to delete the .BUD file!"));

    std::string path = "C:\\Windows\\System32\\spool\\drivers\\x64\\3\\M310SUUS.PPD";
    deleteBudFile(nullptr, nullptr, path.data(), 0);
    EXPECT_FALSE(std::filesystem::exists(bud));
    EXPECT_TRUE(std::filesystem::exists(ppd));
    EXPECT_TRUE(log.Has(u"DllDeleteBudFile", u"Deleted the .BUD file!"));
}

}  // namespace
}  // namespace plugintest
