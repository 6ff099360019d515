#include "MediaFeaturePostScript.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <string>
#include <unistd.h>

#include "LogCapture.h"
#include "MediaFeatureTexts.h"
#include "TextEncoding.h"

namespace {

MediaEntry Medium(const std::u16string& name, const std::u16string& type, const std::u16string& colour, int weight,
                  int punch, int cycle, bool tab, bool insert) {
    return MediaEntry(name, type, colour, 2100, 2970, weight, punch, cycle, tab, insert);
}

// The dictionary of the all-empty entry, as the printer must receive it.
const std::u16string kEmptyDictionary =
    u"<< /MediaType () /MediaColor () /MediaWeight 0 /InsertSheet false /MediaName () /PrePunchMedia 0 "
    u"/TabMedia (None) /CycleLength 0 >>";

std::u16string Block(const std::u16string& d) {
    return u"%%BeginFeature: *Media settings\r\n/setmedia where {pop " + d + u" setmedia} {" + d +
           u" setpagedevice} ifelse\r\n%%EndFeature\r\n";
}

}  // namespace

TEST(MediaFeatureEscape, DoublesBackslashesBeforeEscapingParentheses) {
    struct Case {
        std::u16string in;
        std::u16string out;
    };
    const Case cases[] = {
        {u"", u""},
        {u"A(4)\\x", u"A\\(4\\)\\\\x"},
        {u"\\(", u"\\\\\\("},
        {u")(", u"\\)\\("},
        {u"\\\\", u"\\\\\\\\"},
        // Every other character, non-ASCII and PostScript delimiters too, stays.
        {u"Gr\u00fcn 80% /<>[]{}\r\n", u"Gr\u00fcn 80% /<>[]{}\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapePostScriptString(c.in), c.out) << Utf16ToUtf8(c.in);
}

TEST(MediaFeaturePostScript, EmptyEntryGivesTheEmptyDictionaryTwice) {
    const MediaEntry empty;
    EXPECT_EQ(MediaFeatureDictionary(empty), kEmptyDictionary);
    EXPECT_EQ(ToPostScript(empty), Block(kEmptyDictionary));
}

TEST(MediaFeaturePostScript, BlocksOfSomeMediaCharacterForCharacter) {
    struct Case {
        MediaEntry entry;
        std::u16string dictionary;
    };
    const Case cases[] = {
        {Medium(u"Plain A4", u"Plain", u"White", 80, 0, 0, false, false),
         u"<< /MediaType (Plain) /MediaColor (White) /MediaWeight 80 /InsertSheet false /MediaName (Plain A4) "
         u"/PrePunchMedia 0 /TabMedia (None) /CycleLength 0 >>"},
        {Medium(u"Tabs (5)", u"Tab", u"Blue", 160, 4, 5, true, false),
         u"<< /MediaType (Tab) /MediaColor (Blue) /MediaWeight 160 /InsertSheet false /MediaName (Tabs \\(5\\)) "
         u"/PrePunchMedia 4 /TabMedia (Tab inclusive) /CycleLength 5 >>"},
        {Medium(u"A(4)\\x", u"Coated\\Gloss", u"Gr\u00fcn", 300, 2, 1, false, true),
         u"<< /MediaType (Coated\\\\Gloss) /MediaColor (Gr\u00fcn) /MediaWeight 300 /InsertSheet true "
         u"/MediaName (A\\(4\\)\\\\x) /PrePunchMedia 2 /TabMedia (None) /CycleLength 1 >>"},
        // Numbers as stored: a minus sign, no grouping, no leading zeros.
        {Medium(u"", u"", u"", -5, 2147483647, -2147483647 - 1, true, true),
         u"<< /MediaType () /MediaColor () /MediaWeight -5 /InsertSheet true /MediaName () "
         u"/PrePunchMedia 2147483647 /TabMedia (Tab inclusive) /CycleLength -2147483648 >>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MediaFeatureDictionary(c.entry), c.dictionary);
        EXPECT_EQ(ToPostScript(c.entry), Block(c.dictionary));
    }
}

TEST(MediaFeaturePostScript, ThreeLinesEachEndingWithCrLf) {
    const std::u16string block = ToPostScript(Medium(u"N", u"T", u"C", 90, 0, 0, false, false));
    size_t lines = 0;
    for (size_t i = 0; i < block.size(); ++i) {
        if (block[i] == u'\n') {
            ++lines;
            ASSERT_GT(i, 0u);
            EXPECT_EQ(block[i - 1], u'\r');
        } else if (block[i] == u'\r') {
            ASSERT_LT(i + 1, block.size());
            EXPECT_EQ(block[i + 1], u'\n');
        }
    }
    EXPECT_EQ(lines, 3u);
    EXPECT_EQ(block.back(), u'\n');
}

TEST(MediaFeaturePostScript, NumbersDoNotFollowTheProcessLocale) {
    // A locale that groups thousands and uses a decimal comma.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8"};
    std::locale grouping;
    bool found = false;
    for (const char* n : names) {
        try {
            grouping = std::locale(n);
            found = true;
            break;
        } catch (const std::runtime_error&) {
        }
    }
    if (!found) GTEST_SKIP() << "no de_DE locale on this machine";
    const std::locale previous = std::locale::global(grouping);
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, grouping.name().c_str());
    const std::u16string d = MediaFeatureDictionary(Medium(u"", u"", u"", 12000, 1000, 2500, false, false));
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_NE(d.find(u"/MediaWeight 12000 "), std::u16string::npos);
    EXPECT_NE(d.find(u"/PrePunchMedia 1000 "), std::u16string::npos);
    EXPECT_NE(d.find(u"/CycleLength 2500 "), std::u16string::npos);
}

TEST(UsedMediaFeature, StoresABlockThatFitsAndKeepsThePaperSource) {
    CDataTypeUsedMedia used;
    used.m_iPaperSource = 260;
    const std::u16string block = ToPostScript(Medium(u"Plain", u"Plain", u"White", 80, 0, 0, false, false));
    ASSERT_LE(block.size(), 512u);
    EXPECT_TRUE(SetUsedMediaFeature(used, block));
    EXPECT_EQ(used.m_strMediaFeature.Get(), block);
    EXPECT_EQ(uint32_t{used.m_iPaperSource}, 260u);  // packed: read by value

    const std::u16string exactly512(512, u'x');
    EXPECT_TRUE(SetUsedMediaFeature(used, exactly512));
    EXPECT_EQ(used.m_strMediaFeature.Get(), exactly512);
}

TEST(UsedMediaFeature, NeverStoresACutBlock) {
    // Three full 40-unit texts: the block is far beyond the setting's 512 units.
    const std::u16string forty(40, u'(');
    const std::u16string block = ToPostScript(Medium(forty, forty, forty, 80, 0, 0, true, false));
    ASSERT_GT(block.size(), 512u);

    CDataTypeUsedMedia used;
    used.m_strMediaFeature.Set(u"old text");
    used.m_iPaperSource = 257;
    LogCapture log;
    EXPECT_FALSE(SetUsedMediaFeature(used, block));
    EXPECT_TRUE(used.m_strMediaFeature.IsEmpty());
    EXPECT_EQ(uint32_t{used.m_iPaperSource}, 257u);  // packed: read by value
    ASSERT_EQ(log.Count(MediaFeatureTexts::kStoreLabel), 1);
    EXPECT_EQ(log.Entries()[0].level, 1);
    // The line names the block's length and the setting's capacity.
    EXPECT_TRUE(log.Has(MediaFeatureTexts::kStoreLabel, Utf8ToUtf16(std::to_string(block.size())).c_str()));
    EXPECT_TRUE(log.Has(MediaFeatureTexts::kStoreLabel, u" 512 "));

    const std::u16string oneTooMany(513, u'x');
    EXPECT_FALSE(SetUsedMediaFeature(used, oneTooMany));
}

// --- the block in an interpreter ---------------------------------------------

namespace {

bool GhostscriptPresent() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

struct GsRun {
    int status = -1;
    std::string output;
};

// Runs `document` through Ghostscript without a display and gathers what it
// prints (errors included).
GsRun RunGhostscript(const std::string& document) {
    std::string path = ::testing::TempDir() + "mediaps_XXXXXX";
    GsRun run;
    const int fd = mkstemp(path.data());
    if (fd < 0) return run;
    close(fd);
    {
        std::ofstream out(path, std::ios::binary);
        out << document;
    }
    const std::string command = "gs -q -dNODISPLAY -dBATCH -dNOPAUSE -dSAFER '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe) {
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
        run.status = pclose(pipe);
    }
    std::remove(path.c_str());
    return run;
}

// A one-page document with the block at the page set-up, run inside a guard
// that reports an error in the block instead of ending the job, then the
// page device's media values printed for the test to read.
std::string PageWithFeature(const std::u16string& block, const std::string& prolog) {
    return "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%BeginProlog\n"
           "/showkey { currentpagedevice exch 2 copy known { get = } { pop pop (-) = } ifelse } bind def\n" +
           prolog +
           "%%EndProlog\n%%Page: 1 1\n%%BeginPageSetup\n"
           "mark { " +
           Utf16ToUtf8(block) +
           " } stopped { (FEATURE-FAILED) = } { (FEATURE-OK) = } ifelse cleartomark\n"
           "%%EndPageSetup\n"
           "/MediaType showkey /MediaColor showkey /MediaWeight showkey\n"
           "newpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n";
}

}  // namespace

TEST(MediaFeatureGhostscript, SetPageDeviceBranchSetsTheMedia) {
    if (!GhostscriptPresent()) GTEST_SKIP() << "gs is not installed";
    const std::u16string block =
        ToPostScript(Medium(u"A(4)\\x", u"Heavy (coated)", u"Blue\\Grey", 200, 2, 3, true, false));
    const GsRun run = RunGhostscript(PageWithFeature(block, ""));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "FEATURE-OK\nHeavy (coated)\nBlue\\Grey\n200\n");
}

TEST(MediaFeatureGhostscript, SetMediaBranchReceivesTheDictionary) {
    if (!GhostscriptPresent()) GTEST_SKIP() << "gs is not installed";
    const std::u16string block = ToPostScript(Medium(u"A(4)\\x", u"Plain", u"White", 80, 0, 0, false, true));
    // A printer procedure that takes the dictionary and shows what it got.
    const std::string prolog =
        "/setmedia { dup /MediaName get = dup /InsertSheet get = /TabMedia get = } bind def\n";
    const GsRun run = RunGhostscript(PageWithFeature(block, prolog));
    EXPECT_EQ(run.status, 0) << run.output;
    // setpagedevice was not called: the device keeps its own media values.
    EXPECT_EQ(run.output, "A(4)\\x\ntrue\nNone\nFEATURE-OK\n-\n-\n-\n");
}

TEST(MediaFeatureGhostscript, ABlockCutToTheSettingBreaksTheDocument) {
    if (!GhostscriptPresent()) GTEST_SKIP() << "gs is not installed";
    const std::u16string forty(40, u'x');
    const std::u16string block = ToPostScript(Medium(forty, forty, forty, 80, 0, 0, true, false));
    ASSERT_GT(block.size(), 512u);
    // What a plain cut to 512 units would have stored: the reason the
    // used-media value refuses such a block.
    const GsRun run = RunGhostscript(PageWithFeature(block.substr(0, 512), ""));
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("FEATURE-OK"), std::string::npos) << run.output;
}
