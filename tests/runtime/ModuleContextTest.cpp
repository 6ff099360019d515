#include <gtest/gtest.h>

#include "LogCapture.h"
#include "LoggerMachine.h"

namespace {

using loggertest::LoggerMachine;

struct NameCase {
    const char16_t* dllPath;
    const char16_t* processPath;
    const char* dllName;
    const char* model;
    int kind;
    const char* language;
    const char* suffix;
    const char* baseName;
    const char* resourceName;
    int component;
    int context;
    bool wow64;
};

const char16_t* const kSpooler = u"C:\\Windows\\System32\\spoolsv.exe";
const char16_t* const kApp = u"C:\\Program Files\\Office\\app.exe";
const char16_t* const kPipeline = u"C:\\Windows\\System32\\printfilterpipelinesvc.exe";

const NameCase kNames[] = {
    {u"C:\\drivers\\M310SUUS.DLL", kSpooler, "M310SUUS.DLL", "M310", 0, "US", "", "M310SUS", "M310SCUS.DLL",
     MODULECOMPONENT_RENDERER, EXECUTINGCONTEXT_SPOOLER, false},
    {u"C:\\drivers\\M310SRUS.DLL", kApp, "M310SRUS.DLL", "M310", 0, "US", "", "M310SUS", "M310SCUS.DLL",
     MODULECOMPONENT_RENDERER, EXECUTINGCONTEXT_APPLICATION, false},
    {u"C:\\drivers\\M310XUUS.DLL", kApp, "M310XUUS.DLL", "M310", 2, "US", "", "M310XUS", "M310XCUS.DLL",
     MODULECOMPONENT_UI, EXECUTINGCONTEXT_APPLICATION, false},
    {u"C:\\drivers\\M310XUUS.DLL", kPipeline, "M310XUUS.DLL", "M310", 2, "US", "", "M310XUS", "M310XCUS.DLL",
     MODULECOMPONENT_RENDERER, EXECUTINGCONTEXT_SPOOLER, false},
    {u"C:\\drivers\\M310XUUS.DLL", kSpooler, "M310XUUS.DLL", "M310", 2, "US", "", "M310XUS", "M310XCUS.DLL",
     MODULECOMPONENT_UI, EXECUTINGCONTEXT_SPOOLER, false},
    {u"C:\\drivers\\SOLKYUFR.DLL", kPipeline, "SOLKYUFR.DLL", "SOLK", 3, "FR", "", "SOLKYFR", "SOLKYCFR.DLL",
     MODULECOMPONENT_RENDERER, EXECUTINGCONTEXT_SPOOLER, false},
    // Any other kind letter is kind 1 and renders only inside the spooler.
    {u"C:\\drivers\\KAWOAUDE.DLL", kPipeline, "KAWOAUDE.DLL", "KAWO", 1, "DE", "", "KAWOADE", "KAWOACDE.DLL",
     MODULECOMPONENT_UI, EXECUTINGCONTEXT_SPOOLER, false},
    // Letters compare with their case: a lower-case "x" is kind 1, which
    // renders only inside the spooler.
    {u"C:\\drivers\\M310xUUS.DLL", kPipeline, "M310xUUS.DLL", "M310", 1, "US", "", "M310xUS", "M310xCUS.DLL",
     MODULECOMPONENT_UI, EXECUTINGCONTEXT_SPOOLER, false},
    {u"C:\\drivers\\M310SUUSAB.DLL", kApp, "M310SUUSAB.DLL", "M310", 0, "US", "AB", "M310SUSAB", "M310SCUSAB.DLL",
     MODULECOMPONENT_UI, EXECUTINGCONTEXT_APPLICATION, false},
    // A one-character suffix is never recognised.
    {u"C:\\drivers\\M310SUUSA.DLL", kApp, "M310SUUSA.DLL", "M310", 0, "US", "", "M310SUSA", "M310SCUSA.DLL",
     MODULECOMPONENT_UI, EXECUTINGCONTEXT_APPLICATION, false},
    // Shorter than 12 characters: only the name and the folder.
    {u"C:\\drivers\\SHORT.DLL", kSpooler, "SHORT.DLL", "", 0, "", "", "", "", MODULECOMPONENT_UNDEFINED,
     EXECUTINGCONTEXT_SPOOLER, false},
    // The execution context compares the lower-cased path, the component the path as it is.
    {u"C:\\drivers\\M310SUUS.DLL", u"C:\\WINDOWS\\SYSTEM32\\SPOOLSV.EXE", "M310SUUS.DLL", "M310", 0, "US", "",
     "M310SUS", "M310SCUS.DLL", MODULECOMPONENT_UI, EXECUTINGCONTEXT_SPOOLER, false},
    {u"C:\\drivers\\M310SUUS.DLL", u"C:\\Windows\\System32\\PrintIsolationHost.exe", "M310SUUS.DLL", "M310", 0,
     "US", "", "M310SUS", "M310SCUS.DLL", MODULECOMPONENT_UI, EXECUTINGCONTEXT_SPOOLER, false},
    {u"C:\\drivers\\M310SUUS.DLL", u"C:\\Windows\\splwow64.exe", "M310SUUS.DLL", "M310", 0, "US", "", "M310SUS",
     "M310SCUS.DLL", MODULECOMPONENT_UI, EXECUTINGCONTEXT_APPLICATION, true},
};

class ModuleContextTest : public LoggerMachine, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ModuleContextTest, FileNameAndProcessGiveTheContext) {
    const NameCase& c = GetParam();
    Install(c.dllPath, c.processPath);
    CDebugInfo& logger = StartLogger(false);
    EXPECT_EQ(logger.GetDllName(), c.dllName);
    EXPECT_EQ(logger.GetDllPath(), "C:\\drivers\\");
    EXPECT_EQ(logger.GetModelCode(), c.model);
    EXPECT_EQ(logger.GetDriverKind(), c.kind);
    EXPECT_EQ(logger.GetLanguageCode(), c.language);
    EXPECT_EQ(logger.GetNameSuffix(), c.suffix);
    EXPECT_EQ(logger.GetDriverBaseName(), c.baseName);
    EXPECT_EQ(logger.GetResourceDllName(), c.resourceName);
    EXPECT_EQ(logger.GetComponent(), c.component);
    EXPECT_EQ(logger.IsRendererComponent(), c.component == MODULECOMPONENT_RENDERER);
    EXPECT_EQ(logger.GetExecutingContext(), c.context);
    EXPECT_EQ(logger.IsWow64Process(), c.wow64);
}

INSTANTIATE_TEST_SUITE_P(Names, ModuleContextTest, ::testing::ValuesIn(kNames));

TEST(ModuleContextParse, PathWithoutSeparatorIsAllFileName) {
    const ModuleContext m = ParseModuleContext("M310SUUS.DLL", "app.exe");
    EXPECT_EQ(m.dllName, "M310SUUS.DLL");
    EXPECT_EQ(m.dllDirectory, "");
    EXPECT_EQ(m.modelCode, "M310");
    const ModuleContext slash = ParseModuleContext("/opt/drv/M310SRUS.DLL", "app.exe");
    EXPECT_EQ(slash.dllDirectory, "/opt/drv/");
    EXPECT_EQ(slash.component, MODULECOMPONENT_RENDERER);
}

TEST_F(LoggerMachine, NothingIsKnownBeforeTheContextIsInitialised) {
    CDebugInfo logger;
    EXPECT_EQ(logger.GetComponent(), MODULECOMPONENT_UNDEFINED);
    EXPECT_EQ(logger.GetDllName(), "");
    EXPECT_EQ(logger.GetModelCode(), "");
    EXPECT_EQ(logger.GetExecutingContext(), EXECUTINGCONTEXT_UNKNOWN);
}

struct ExecutionDataCase {
    host::module::PrintExecutionMode mode;
    PRINT_EXECUTION_CONTEXT reported;
    int context;
    bool wow64;
    bool lineLogged;
};

TEST_F(LoggerMachine, PrintExecutionDataDecidesBeforeTheProcessName) {
    using Mode = host::module::PrintExecutionMode;
    const ExecutionDataCase cases[] = {
        {Mode::Returns, PRINT_EXECUTION_CONTEXT_APPLICATION, EXECUTINGCONTEXT_APPLICATION, false, true},
        {Mode::Returns, PRINT_EXECUTION_CONTEXT_WOW64, EXECUTINGCONTEXT_APPLICATION, true, true},
        {Mode::Returns, PRINT_EXECUTION_CONTEXT_SPOOLER_SERVICE, EXECUTINGCONTEXT_SPOOLER, false, true},
        {Mode::Returns, PRINT_EXECUTION_CONTEXT_SPOOLER_ISOLATION_HOST, EXECUTINGCONTEXT_SPOOLER, false, true},
        {Mode::Returns, PRINT_EXECUTION_CONTEXT_FILTER_PIPELINE, EXECUTINGCONTEXT_SPOOLER, false, true},
        // Not offered or failing: the process name (an application here) decides.
        {Mode::CallFails, PRINT_EXECUTION_CONTEXT_SPOOLER_SERVICE, EXECUTINGCONTEXT_APPLICATION, false, false},
        {Mode::Absent, PRINT_EXECUTION_CONTEXT_SPOOLER_SERVICE, EXECUTINGCONTEXT_APPLICATION, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reported) + 10 * static_cast<int>(c.mode));
        host::module::SetPrintExecutionData(c.mode, c.reported);
        LogCapture cap;
        CDebugInfo logger;
        logger.InitPrintExecutionContext();
        EXPECT_EQ(logger.GetExecutingContext(), c.context);
        EXPECT_EQ(logger.IsWow64Process(), c.wow64);
        const CString expected("GetPrintExecutionData returns context " + std::to_string(c.reported));
        EXPECT_EQ(cap.Count(u"CDebugInfo::InitPrintExecutionContext", expected), c.lineLogged ? 1 : 0);
        EXPECT_EQ(cap.Has(u"CDebugInfo::InitPrintExecutionContext", u"GetModuleFileName = "), !c.lineLogged);
    }
}

TEST_F(LoggerMachine, ProcessPathIsLoggedLowerCased) {
    Install(u"C:\\drivers\\M310SUUS.DLL", u"C:\\Windows\\System32\\SpoolSV.exe");
    LogCapture cap;
    CDebugInfo logger;
    logger.InitPrintExecutionContext();
    EXPECT_TRUE(
        cap.Has(u"CDebugInfo::InitPrintExecutionContext", u"GetModuleFileName = c:\\windows\\system32\\spoolsv.exe"));
    EXPECT_EQ(logger.GetExecutingContext(), EXECUTINGCONTEXT_SPOOLER);
}

TEST_F(LoggerMachine, UnreadableProcessPathMeansApplication) {
    LogCapture cap;
    CDebugInfo logger;
    host::FailCall("GetModuleFileNameW", ERROR_ACCESS_DENIED);
    logger.InitPrintExecutionContext();
    EXPECT_EQ(logger.GetExecutingContext(), EXECUTINGCONTEXT_APPLICATION);
    EXPECT_TRUE(cap.Has(u"CDebugInfo::InitPrintExecutionContext", u"Error retrieving executable: "));
    // The context it decided on is said with the failed call.
    EXPECT_TRUE(cap.Has(u"CDebugInfo::InitPrintExecutionContext",
                        u"GetModuleFileNameW failed (error 5); the library counts as running in an application"));
}

TEST_F(LoggerMachine, GetExecutingContextWarnsOnceAndTwiceInARenderer) {
    {
        CDebugInfo& logger = StartLogger(false);
        LogCapture cap;
        logger.GetExecutingContext();
        const auto e = cap.Entries();
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].level, LOG_WARN);
        EXPECT_EQ(e[0].label, u"GetExecutingContext");
        EXPECT_EQ(e[0].message, u"Return:APPLICATION ; EXEname='app.exe' DLLname='M310SUUS.DLL'");
        StopLogger();
    }
    Install(u"C:\\drivers\\M310SRUS.DLL", u"C:\\Windows\\System32\\spoolsv.exe");
    CDebugInfo& logger = StartLogger(false);
    LogCapture cap;
    logger.GetExecutingContext();
    const auto e = cap.Entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].message, u"called from RenderDLL");
    EXPECT_EQ(e[1].message, u"Return:SPOOLER ; EXEname='spoolsv.exe' DLLname='M310SRUS.DLL'");
}

}  // namespace
