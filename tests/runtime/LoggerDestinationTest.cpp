#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LoggerDestination.h"
#include "LoggerMachine.h"

namespace {

using loggertest::At;
using loggertest::LoggerMachine;

const std::string kDashes(74, '-');

// The header block's lines for a given header text (one line) and counter.
std::vector<std::string> HeaderLines(const std::string& header, const std::string& counter, DWORD maximum) {
    return {kDashes,
            header,
            "",
            "Curr.logfile: " + counter + "\tmax file size: " + std::to_string(maximum) + " [bytes]",
            kDashes,
            "",
            "",
            "[HH:MM:SS #number]\ttime in [msec]\tTYPE\tI/O\tLogging message",
            ""};
}

const std::vector<std::string> kTrailerLines = {kDashes, "", kDashes};

std::string Line(int i) {
    std::string s = "line " + std::to_string(i) + " ";
    s.resize(100, 'x');
    return s;
}

class LoggerDestinationTest : public LoggerMachine {
protected:
    static constexpr DWORD kMax = 1000;
    const std::u16string kBase = u"C:\\logs\\DriverLog__T_app_20130302_120000_";
    std::u16string PathOf(int index) const {
        return kBase + u"00" + static_cast<char16_t>(u'0' + index) + u".txt";
    }
};

TEST_F(LoggerDestinationTest, FirstFileStartsWithOneHeaderCountedWithoutCarriageReturns) {
    util::LoggerFileDestination d("C:\\logs\\", "DriverLog__T_app", kMax, 4, "H", "");
    d.WriteHeader();  // the writer's begin: the file already has its header
    EXPECT_EQ(d.CurrentPath(), "C:\\logs\\DriverLog__T_app_20130302_120000_000.txt");
    const std::string bytes = ReadFile(PathOf(0));
    EXPECT_EQ(SplitCrLf(bytes), HeaderLines("H", "000", kMax));
    const size_t crs = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
    EXPECT_EQ(d.BytesWritten(), bytes.size() - crs);
}

TEST_F(LoggerDestinationTest, RotatesThroughFourFilesAndOverwritesTheOldest) {
    std::vector<std::vector<int>> linesOfFile;  // the line numbers of every file, in the order of changes
    {
        util::LoggerFileDestination d("C:\\logs\\", "DriverLog__T_app", kMax, 4, "H", "");
        std::string current = d.CurrentPath();
        linesOfFile.push_back({});
        for (int i = 0; i < 45; ++i) {
            linesOfFile.back().push_back(i);
            d.Write(Line(i));
            if (d.CurrentPath() != current) {
                linesOfFile.push_back({});
                current = d.CurrentPath();
            }
        }
    }
    // A header block counts 261 bytes, so 8 lines of 100 reach the 1000: the
    // 45 lines make five changes, through 000, 001, 002, 003, 000 and 001.
    ASSERT_EQ(linesOfFile.size(), 6u);
    EXPECT_EQ(linesOfFile[0].size(), 8u);
    EXPECT_EQ(LogFiles(), (std::vector<std::u16string>{PathOf(0), PathOf(1), PathOf(2), PathOf(3)}));

    // Each file holds only what was written since it was last opened (the
    // reopened ones were truncated), under a header that keeps counting.
    auto expectFile = [&](int index, int change) {
        SCOPED_TRACE(index);
        std::vector<std::string> expected = HeaderLines("H", "00" + std::to_string(change), kMax);
        for (int i : linesOfFile[static_cast<size_t>(change)]) expected.push_back(Line(i));
        expected.insert(expected.end(), kTrailerLines.begin(), kTrailerLines.end());
        EXPECT_EQ(SplitCrLf(ReadFile(PathOf(index))), expected);
    };
    expectFile(2, 2);
    expectFile(3, 3);
    expectFile(0, 4);
    expectFile(1, 5);  // closed by the destructor, with the same trailer
}

TEST_F(LoggerDestinationTest, FirstFileIsContinuedNotReplaced) {
    host::files::MakeDirectories(u"C:\\logs");
    host::files::WriteWholeFile(PathOf(0), "earlier\r\n");
    { util::LoggerFileDestination d("C:\\logs\\", "DriverLog__T_app", kMax, 4, "H", "T"); }
    std::vector<std::string> expected = {"earlier"};
    const auto header = HeaderLines("H", "000", kMax);
    expected.insert(expected.end(), header.begin(), header.end());
    expected.insert(expected.end(), {kDashes, "T", kDashes});
    EXPECT_EQ(SplitCrLf(ReadFile(PathOf(0))), expected);
}

// A second destination of the same second continues the file that already
// begins with the header block: no second block, the lines follow on.
TEST_F(LoggerDestinationTest, FileContinuedInTheSameSecondKeepsItsOneHeader) {
    {
        util::LoggerFileDestination d("C:\\logs\\", "DriverLog__T_app", kMax, 4, "H", "T");
        d.Write("first");
    }
    {
        util::LoggerFileDestination d("C:\\logs\\", "DriverLog__T_app", kMax, 4, "H", "T");
        d.WriteHeader();
        d.Write("second");
        EXPECT_EQ(d.BytesWritten(), 6u);
    }
    std::vector<std::string> expected = HeaderLines("H", "000", kMax);
    expected.insert(expected.end(), {"first", kDashes, "T", kDashes, "second", kDashes, "T", kDashes});
    EXPECT_EQ(SplitCrLf(ReadFile(PathOf(0))), expected);
}

TEST_F(LoggerDestinationTest, UnwritableFolderIgnoresWritesButStillRotates) {
    util::LoggerFileDestination d("C:\\missing\\deeper\\", "DriverLog__T_app", kMax, 4, "H", "");
    for (int i = 0; i < 9; ++i) d.Write(Line(i));
    EXPECT_EQ(d.CurrentPath(), "C:\\missing\\deeper\\DriverLog__T_app_20130302_120000_001.txt");
    EXPECT_FALSE(host::files::Exists(u"C:\\missing\\deeper"));
}

TEST_F(LoggerMachine, FactoryNamesTheFileAfterDllProcessAndTimeWithTheHourMovedOn) {
    host::clock::SetManualTime(At(2013, 3, 2, 23, 15, 7));
    CDebugInfo& logger = StartLogger(false);
    {
        util::LoggerDestinationFactory factory;
        std::unique_ptr<util::ILoggerDestination> d(factory.Create(logger));
        auto* file = dynamic_cast<util::LoggerFileDestination*>(d.get());
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->CurrentPath(), "C:\\logs\\DriverLog__M310SUUS_app_20130302_251507_000.txt");
    }
    const auto lines = SplitCrLf(ReadFile(u"C:\\logs\\DriverLog__M310SUUS_app_20130302_251507_000.txt"));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], "DLL name: M310SUUS");
    EXPECT_EQ(lines[2], "Application name: app");
    EXPECT_EQ(lines[3], "Operating system: " + logger.GetOSVersionText());
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Curr.logfile: 000\tmax file size: 1048576 [bytes]");
}

}  // namespace
