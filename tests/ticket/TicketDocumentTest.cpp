// The ticket as a whole: its document, root node, Types numbering, comments
// and the job time of its audit.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "AuditPool.h"
#include "Files.h"
#include "LogCapture.h"
#include "Spooler.h"
#include "TicketTestSupport.h"

using namespace tickettest;

namespace {

namespace t = tickettext;
namespace sp = host::spooler;

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Settings under which only the processes that are always needed remain.
void OnlyAlwaysNeededProcesses() {
    CDataTypePunchhole punch;
    punch.m_eHoles = 5;  // as in document: no hole making
    Plant(punch);
    CDataTypeFolding folding;
    folding.m_eFoldType = 10;  // as in document: no folding
    Plant(folding);
}

class TicketDocumentTest : public TicketTest {};

TEST_F(TicketDocumentTest, DefaultTicketIsValidJdfWithoutDanglingReferences) {
    auto ticket = Generate();
    const std::string text = Utf8(*ticket);
    ASSERT_EQ(0u, text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<JDF ", 0)) << text.substr(0, 80);

    ParsedTicket doc(text);
    ASSERT_TRUE(doc.WellFormed()) << text;
    const Element root = doc.One("/j:JDF");
    const std::vector<std::string> order = {"ID", "Type", "Category", "Types", "Activation", "Status", "Version"};
    EXPECT_EQ(order, root.attrOrder);
    EXPECT_EQ("jdf_1", root.Attr("ID"));
    EXPECT_EQ("Combined", root.Attr("Type"));
    EXPECT_EQ("DigitalPrinting", root.Attr("Category"));
    EXPECT_EQ("Active", root.Attr("Activation"));
    EXPECT_EQ("Waiting", root.Attr("Status"));
    EXPECT_EQ("1.3", root.Attr("Version"));
    EXPECT_EQ(1u, doc.Query("/j:JDF/j:ResourcePool").size());
    EXPECT_EQ(1u, doc.Query("/j:JDF/j:ResourceLinkPool").size());
    EXPECT_EQ(1u, doc.Query("/j:JDF/j:AuditPool/j:Created").size());
    EXPECT_NE(std::string::npos, text.find("xmlns:xyl=\"http://www.xyl.example/JDF_Extension/1_00\""));

    EXPECT_EQ(std::vector<std::string>(), doc.DanglingReferences());

    EXPECT_EQ("", SchemaErrors(text)) << text;
}

TEST_F(TicketDocumentTest, TypesNumberTheNeededProcessesInTableOrder) {
    OnlyAlwaysNeededProcesses();
    auto ticket = Generate();
    ParsedTicket doc(Utf8(*ticket));
    const std::vector<std::string> types = Split(doc.One("/j:JDF").Attr("Types"));
    const std::vector<std::string> expected = {"LayoutPreparation", "Imposition", "Interpreting", "Rendering",
                                               "DigitalPrinting",   "xyl:Mailbox", "Stitching"};
    EXPECT_EQ(expected, types);
    EXPECT_EQ(0, ticket->GetProcessNumber(JDFPROCESS_LAYOUTPREPARATION));
    EXPECT_EQ(1, ticket->GetProcessNumber(JDFPROCESS_IMPOSITION));
    EXPECT_EQ(4, ticket->GetProcessNumber(JDFPROCESS_DIGITALPRINTING));
    EXPECT_EQ(5, ticket->GetProcessNumber(JDFPROCESS_MAILBOX));
    EXPECT_EQ(6, ticket->GetProcessNumber(JDFPROCESS_STITCHING));
    EXPECT_EQ(-1, ticket->GetProcessNumber(JDFPROCESS_HOLEMAKING));
    EXPECT_EQ(1u, doc.Query("//j:DigitalPrintingParams[@ID='ProcessID_4']").size());
}

TEST_F(TicketDocumentTest, EveryProcessInTypesHasItsResourceUnderItsNumber) {
    auto ticket = Generate();
    ParsedTicket doc(Utf8(*ticket));
    const std::vector<std::string> types = Split(doc.One("/j:JDF").Attr("Types"));
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ("LayoutPreparation", types[0]);
    EXPECT_EQ("Imposition", types[1]);
    for (int p = 0; p < JDFPROCESS_COUNT; ++p) {
        const int n = ticket->GetProcessNumber(static_cast<EJdfProcess>(p));
        if (n < 0) continue;
        ASSERT_LT(static_cast<size_t>(n), types.size());
        EXPECT_EQ(Utf16ToUtf8(t::kProcessNames[p]), types[n]);
        if (p == JDFPROCESS_IMPOSITION) continue;
        EXPECT_EQ(1u, doc.Query("//j:ResourcePool/*[@ID='ProcessID_" + std::to_string(n) + "']").size())
            << types[n];
    }
}

struct RootTextCase {
    const char16_t* jobName;
    const char16_t* label;
    const char* descriptiveName;  // null: attribute absent
    const char* labelName;
};

TEST_F(TicketDocumentTest, DescriptiveNameAndLabelOnlyWhenSetAndCleanedForXml) {
    const RootTextCase cases[] = {
        {u"", u"", nullptr, nullptr},
        {u"Annual report.pdf", u"", "Annual report.pdf", nullptr},
        {u"", u"Queue A", nullptr, "Queue A"},
        {u"A & <B> \"C\"", u"L", "A & <B> \"C\"", "L"},
        // Control characters from a document name would make the ticket
        // unreadable: they are dropped, the rest is kept.
        {u"Re\x01port\x1F.doc", u"Q\x07", "Report.doc", "Q"},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        CDataTypeJobName jobName;
        jobName.m_strJobName.Set(c.jobName);
        Plant(jobName);
        CDataTypeMultipleQueues queues;
        queues.m_strLabel.Set(c.label);
        Plant(queues);
        auto ticket = Generate();
        ParsedTicket doc(Utf8(*ticket));
        ASSERT_TRUE(doc.WellFormed()) << Utf8(*ticket);
        const Element root = doc.One("/j:JDF");
        EXPECT_EQ(c.descriptiveName != nullptr, root.Has("DescriptiveName")) << Utf16ToUtf8(c.jobName);
        if (c.descriptiveName) {
            EXPECT_EQ(c.descriptiveName, root.Attr("DescriptiveName"));
        }
        EXPECT_EQ(c.labelName != nullptr, root.Has("xyl:LabelName")) << Utf16ToUtf8(c.label);
        if (c.labelName) {
            EXPECT_EQ(c.labelName, root.Attr("xyl:LabelName"));
        }
    }
}

struct CommentCase {
    const char16_t* message;
    uint32_t front;
    uint32_t back;
    std::vector<std::pair<std::string, std::string>> comments;  // (Name, text) in order
};

TEST_F(TicketDocumentTest, CommentsCarryVersionInstructionAndCovers) {
    const CommentCase cases[] = {
        {u"", 0, 0, {{"xyl:TicketVersion", "4.00"}}},
        {u"Use blue paper", 0, 0, {{"xyl:TicketVersion", "4.00"}, {"Instruction", "Use blue paper"}}},
        {u"", 1, 1, {{"xyl:TicketVersion", "4.00"}, {"xyl:Covers", "FrontBack"}}},
        {u"", 1, 0, {{"xyl:TicketVersion", "4.00"}, {"xyl:Covers", "Front"}}},
        {u"x", 0, 1, {{"xyl:TicketVersion", "4.00"}, {"Instruction", "x"}, {"xyl:Covers", "Back"}}},
        // Only the value 1 switches a cover on.
        {u"", 2, 0, {{"xyl:TicketVersion", "4.00"}}},
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        CDataTypeOperatorMessage message;
        message.m_strOperatorNote.Set(c.message);
        Plant(message);
        CDataTypeCovers covers;
        covers.m_iFrontCoverEnabled = c.front;
        covers.m_iBackCoverEnabled = c.back;
        Plant(covers);
        auto ticket = Generate();
        ParsedTicket doc(Utf8(*ticket));
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& e : doc.Query("/j:JDF/j:Comment")) found.emplace_back(e.Attr("Name"), e.text);
        EXPECT_EQ(c.comments, found) << Utf16ToUtf8(c.message) << " " << c.front << c.back;
    }
    EXPECT_NE(std::string::npos,
              Utf8(*Generate()).find("<Comment Name=\"xyl:TicketVersion\">4.00</Comment>"));
}

struct ModulusCase {
    int16_t repeat;
    std::vector<std::pair<int16_t, int16_t>> ranges;
    const char* modulus;  // null: absent
};

TEST_F(TicketDocumentTest, RunIndexModulusIsThePageCountOfOneRepeatedRun) {
    const ModulusCase cases[] = {
        {1, {{1, 4}, {5, -1}}, "4"},
        {0, {{1, 4}, {5, -1}}, nullptr},
        {1, {{1, 2}, {3, 6}, {7, -1}}, "6"},
        {1, {{1, -1}}, nullptr},      // no predecessor
        {1, {{1, 3}, {4, 9}}, nullptr},  // no open end
    };
    for (const auto& c : cases) {
        DataStorage::ReleaseInstance();
        auto program = std::make_unique<CDataTypePageProgrammer>();
        for (size_t i = 0; i < c.ranges.size(); ++i) {
            auto& step = program->m_sPageProgram.aPageProgramStepData[i];
            step.sRangeMin = c.ranges[i].first;
            step.sRangeMax = c.ranges[i].second;
        }
        program->m_sPageProgram.aPageProgramStepData[0].sRepeatEnabled = c.repeat;
        Plant(*program);
        auto ticket = Generate();
        ParsedTicket doc(Utf8(*ticket));
        const Element root = doc.One("/j:JDF");
        EXPECT_EQ(c.modulus != nullptr, root.Has("xyl:RunIndexModulus")) << c.ranges.size();
        if (c.modulus) {
            EXPECT_EQ(c.modulus, root.Attr("xyl:RunIndexModulus"));
        }
    }
}

TEST_F(TicketDocumentTest, TextIsEmptyUntilGeneratedAndLogsTheBundleDecision) {
    CJDFTicket idle(nullptr);
    EXPECT_TRUE(idle.GetText().empty());
    EXPECT_EQ(0, idle.GetPdlType());

    LogCapture log;
    auto ticket = Generate();
    EXPECT_FALSE(ticket->GetText().empty());
    EXPECT_EQ(1, ticket->GetPdlType());
    EXPECT_EQ(1, log.Count(u"JDFTicket::Bundles ", u"Bundles used: 0"));
    EXPECT_EQ(0, log.Count(u"CJDFTicket::CJDFTicket"));
}

TEST_F(TicketDocumentTest, SavedTicketIsTheGeneratedDocument) {
    const std::string root = host::files::UseFreshRoot();
    ASSERT_TRUE(host::files::MakeDirectories(u"C:\\tickets"));
    CJDFTicket idle(nullptr);
    EXPECT_FALSE(idle.Save(u"C:\\tickets\\none.jdf"));  // nothing generated

    auto ticket = Generate();
    ASSERT_TRUE(ticket->Save(u"C:\\tickets\\job.jdf"));
    std::string saved;
    ASSERT_TRUE(host::files::ReadWholeFile(u"C:\\tickets\\job.jdf", saved));
    const ParsedTicket fromFile(saved);
    const ParsedTicket generated(Utf8(*ticket));
    EXPECT_EQ(fromFile.One("/j:JDF").Attr("ID"), generated.One("/j:JDF").Attr("ID"));
    EXPECT_EQ(fromFile.Query("//*").size(), generated.Query("//*").size());
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

// ---- job time --------------------------------------------------------------------

class JobTimeTest : public TicketTest {
protected:
    // A job submitted at the given UTC time, known to the thread's spooler
    // information.
    void SubmitJob(const SYSTEMTIME& submitted) {
        sp::PrinterConfig printer;
        printer.name = u"Xyl Printer";
        printer.portName = u"IP_10.0.0.5";
        printer.driverName = u"Xyl Printer Driver";
        sp::AddPrinter(printer);
        sp::JobConfig job;
        job.id = 7;
        job.document = u"report";
        job.submitted = submitted;
        sp::AddJob(printer.name, job);
        ASSERT_TRUE(OpenPrinterW(printer.name.c_str(), &m_printer, nullptr));
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_printer, FALSE);
        GetThreadGlobals()->m_SpoolerInfo.SetJobId(7);
    }
    void TearDown() override {
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
        TicketTest::TearDown();
    }
    static std::string Stamp(const ParsedTicket& doc) { return doc.One("//j:AuditPool/j:Created").Attr("TimeStamp"); }

    HANDLE m_printer = nullptr;
};

TEST_F(JobTimeTest, WithoutASpoolerJobTheRenderingClockIsStampedInUtc) {
    host::clock::SetTimeZoneOffsetMinutes(120);
    CDataTypeDriverContext context;
    context.m_strProductName = u"Xyl Printer Driver";
    context.m_strDriverVersion = u"4.2.0";
    Plant(context);
    LogCapture log;
    auto ticket = Generate();
    ParsedTicket doc(Utf8(*ticket));
    const Element created = doc.One("//j:AuditPool/j:Created");
    const std::vector<std::string> order = {"ID", "AgentName", "AgentVersion", "TimeStamp"};
    EXPECT_EQ(order, created.attrOrder);
    EXPECT_EQ("audit_1", created.Attr("ID"));
    EXPECT_EQ("Xyl Printer Driver", created.Attr("AgentName"));
    EXPECT_EQ("4.2.0", created.Attr("AgentVersion"));
    EXPECT_EQ("2024-03-05T07:08:09Z", created.Attr("TimeStamp"));
    EXPECT_TRUE(log.Has(u"CTicket::GetJobTime", u"GetJobInfo for submitted fails"));

    SYSTEMTIME time{};
    ticket->GetJobTime(time);
    EXPECT_EQ(7, time.wHour);  // the fallback is not converted
}

TEST_F(JobTimeTest, SpoolerTimeIsLocalFromGetJobTimeAndUtcInTheStamp) {
    host::clock::SetTimeZoneOffsetMinutes(120);
    SubmitJob(SYSTEMTIME{2023, 12, 0, 31, 23, 30, 5, 0});
    LogCapture log;
    CJDFTicket ticket(nullptr);
    SYSTEMTIME local{};
    ticket.GetJobTime(local);
    EXPECT_EQ(2024, local.wYear);
    EXPECT_EQ(1, local.wMonth);
    EXPECT_EQ(1, local.wDay);
    EXPECT_EQ(1, local.wHour);
    EXPECT_EQ(30, local.wMinute);
    EXPECT_TRUE(log.Has(u"CTicket::GetJobTime", u"Coversion succesfull for time."));

    auto generated = Generate();
    EXPECT_EQ("2023-12-31T23:30:05Z", Stamp(ParsedTicket(Utf8(*generated))));
}

TEST_F(JobTimeTest, SpoolerFailuresFallBackAsLogged) {
    struct Case {
        SYSTEMTIME submitted;
        const char* failingCall;  // null: none
        const char16_t* warning;
        int expectedHour;         // of GetJobTime
        const char* stamp;
    } cases[] = {
        // A zero year: the rendering computer's time.
        {SYSTEMTIME{0, 1, 0, 1, 10, 0, 0, 0}, nullptr, t::kJobTimeYearZero, 7, "2024-03-05T07:08:09Z"},
        // A failed conversion keeps the spooler's time unconverted.
        {SYSTEMTIME{2022, 6, 0, 2, 10, 11, 12, 0}, "SystemTimeToFileTime", t::kToFileTimeFailed, 10,
         "2022-06-02T10:11:12Z"},
        {SYSTEMTIME{2022, 6, 0, 2, 10, 11, 12, 0}, "FileTimeToLocalFileTime", t::kToLocalFileTimeFailed, 10,
         "2022-06-02T10:11:12Z"},
    };
    for (const auto& c : cases) {
        SetUp();
        host::clock::SetTimeZoneOffsetMinutes(60);
        SubmitJob(c.submitted);
        LogCapture log;
        if (c.failingCall) host::FailCall(c.failingCall, ERROR_INVALID_PARAMETER, 1);
        CJDFTicket ticket(nullptr);
        SYSTEMTIME time{};
        ticket.GetJobTime(time);
        EXPECT_EQ(c.expectedHour, time.wHour) << Utf16ToUtf8(c.warning);
        EXPECT_TRUE(log.Has(u"CTicket::GetJobTime", c.warning));
        EXPECT_FALSE(log.Has(u"CTicket::GetJobTime", u"Coversion succesfull"));
        auto generated = Generate();
        EXPECT_EQ(c.stamp, Stamp(ParsedTicket(Utf8(*generated))));
        TearDown();
    }
}

TEST(JdfTimeStampTest, FormatsYearUnpaddedAndTheRestTwoDigitsWide) {
    EXPECT_EQ(u"2024-03-05T07:08:09Z", FormatJdfTimeStamp(SYSTEMTIME{2024, 3, 2, 5, 7, 8, 9, 0}));
    EXPECT_EQ(u"987-11-30T23:59:59Z", FormatJdfTimeStamp(SYSTEMTIME{987, 11, 0, 30, 23, 59, 59, 999}));
}

}  // namespace
