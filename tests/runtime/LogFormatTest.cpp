#include <gtest/gtest.h>

#include <limits>

#include "Log.h"
#include "LogCapture.h"
#include "LoggerMachine.h"

namespace {

TEST(LogText, LabelPaddingAndEmptyFormat) {
    LogCapture cap;
    Log(0, 0, u"A::B", u"");
    Log(0, 0, CString(u'x', 44), u"m");
    Log(0, 0, CString(u'y', 45), u"m");
    Log(0, 0, CString(u'z', 46), u"m%d", 5);
    auto e = cap.Entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].text, u"A::B");
    EXPECT_EQ(e[1].text, CString(u'x', 44) + u" \tm");
    EXPECT_EQ(e[2].text, CString(u'y', 45) + u"\tm");
    EXPECT_EQ(e[3].text, CString(u'z', 46) + u"\tm5");
}

TEST(LogText, FormatFailureGivesRawFormatAndMarker) {
    LogCapture cap;
    Log(1, 0, u"L::M", u"value %d", u"not a number");
    auto e = cap.Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].formatFailed);
    EXPECT_EQ(e[0].text, u"L::Mvalue %dError in Formatting argList");
}

// A width or precision beyond the formatter's bound, also through "*", is a
// format that cannot be applied: a line with the marker, nothing thrown.
TEST(LogText, OversizedWidthsAreAFormatFailureNotAThrow) {
    LogCapture cap;
    EXPECT_NO_THROW(Log(1, 0, u"L::M", u"%*d", 2000000000, 1));
    EXPECT_NO_THROW(Log(1, 0, u"L::M", u"%*d", std::numeric_limits<int>::min(), 1));
    EXPECT_NO_THROW(Log(1, 0, u"L::M", u"%.*d", 2000000000, 1));
    auto e = cap.Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].text, u"L::M%*dError in Formatting argList");
    EXPECT_EQ(e[1].text, u"L::M%*dError in Formatting argList");
    EXPECT_EQ(e[2].text, u"L::M%.*dError in Formatting argList");
}

}  // namespace

namespace {

// The same texts as they reach a log file line.
class LogFileText : public loggertest::LoggerMachine {};

TEST_F(LogFileText, LabelPaddingInTheFileLine) {
    SetLoggingSwitch(1);
    CDebugInfo& logger = StartLogger();
    Log(0, 0, CString(u'x', 44), u"m");
    Log(0, 0, CString(u'y', 45), u"m");
    Log(0, 0, CString(u'z', 46), u"m");
    Log(0, 0, u"A::B", u"");
    ASSERT_TRUE(logger.WaitForLinesWritten(4, 30000));
    StopLogger();
    const auto files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    const auto lines = SplitCrLf(ReadFile(files[0]));
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        const size_t ui = line.find("\tUI\t");
        if (ui != std::string::npos) texts.push_back(line.substr(ui + 4));
    }
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], std::string(44, 'x') + " \tm");
    EXPECT_EQ(texts[1], std::string(45, 'y') + "\tm");
    EXPECT_EQ(texts[2], std::string(46, 'z') + "\tm");
    EXPECT_EQ(texts[3], "A::B");
}

}  // namespace
