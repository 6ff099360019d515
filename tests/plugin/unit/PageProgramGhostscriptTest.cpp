// The step output of a tab job placed at its injection points in a small
// document with the stand-in core's prolog, run through Ghostscript: no
// errors, and the tab-inclusive size in force on the pages that select it.
// Skipped when Ghostscript is not installed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "../../../driverhost/CorePostScriptTexts.h"
#include "CodePages.h"
#include "InjectorTestSupport.h"
#include "PageProgramStep.h"
#include "PageProgramStepOutput.h"

namespace {

using namespace injectortest;

bool HaveGhostscript() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

struct GsResult {
    int status = -1;
    std::string output;
};

GsResult RunGhostscript(const std::string& document) {
    char psPath[] = "/tmp/ppsteps_ps_XXXXXX";
    const int fd = mkstemp(psPath);
    GsResult result;
    if (fd < 0) return result;
    const ssize_t size = static_cast<ssize_t>(document.size());
    const bool written = write(fd, document.data(), document.size()) == size;
    close(fd);
    if (!written) {
        std::remove(psPath);
        return result;
    }
    const std::string outPath = std::string(psPath) + ".out";
    const std::string command =
        std::string("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=nullpage ") + psPath + " >" + outPath + " 2>&1";
    result.status = std::system(command.c_str());
    std::ifstream in(outPath);
    result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(psPath);
    std::remove(outPath.c_str());
    return result;
}

// What the page programmer writes around the step output at the end of the
// setup and at every page setup.
constexpr const char16_t* kEndSetupLines =
    u"/old_setpagedevice /setpagedevice load def\r\n/setmedia systemdict /setpagedevice get def\r\n"
    u"userdict /setpagedevice systemdict /pop get put\r\n/new_setpagedevice /setpagedevice load def\r\n";
constexpr const char16_t* kDisable = u"%%Disable setpagedevice\r\n/setpagedevice /new_setpagedevice load def\r\n";
constexpr const char16_t* kSetmediaOff =
    u"%%Temporarily disable setmedia\r\n/old_setmedia /setmedia load def\r\n/setmedia {pop} def\r\n";
constexpr const char16_t* kSetmediaOn = u"%%Re-enable setmedia\r\n/setmedia /old_setmedia load def\r\n";
constexpr const char16_t* kEnable = u"%%Enable setpagedevice\r\n/setpagedevice /old_setpagedevice load def\r\n";

// Draws a small mark in place of a caption.
class MarkCaptions : public IPageProgramTabCaptions {
public:
    void InjectTabCaption(int, COutputFile* pFile, int, int side, int, int, int, int) override {
        CString text;
        text.Format(u"gsave initgraphics %d 400 moveto 10 0 rlineto stroke grestore\r\n", side == 0 ? 590 : 10);
        pFile->Write(text);
    }
};

class PageProgramGhostscriptTest : public InjectorTest {};

TEST_F(PageProgramGhostscriptTest, TabJobRunsWithTheStepOutputAtItsPoints) {
    if (!HaveGhostscript()) GTEST_SKIP() << "Ghostscript is not installed";

    CDataTypeMediaCollection collection;
    MediaEntry tab;
    tab.SetIsTab(true);
    tab.SetCycleLength(5);
    collection.m_mapMedia[5] = tab;
    DataStorage::GetInstance(0)->SetData(CHANGEMODE_RENDERSTATE, ItemId::MediaCollection, collection);
    Change<CDataTypeApplicationPageSize>([](CDataTypeApplicationPageSize& s) {
        s.m_dWidth = 2100;
        s.m_dLength = 2970;
    });
    Change<CDataTypeTabCaption>([](CDataTypeTabCaption& c) {
        c.m_ePrintTabOnFront = 1;
        c.m_ePrintTabOnBack = 0;
        c.m_iCaptions = 2;
    });

    MarkCaptions captions;
    CPageProgramStepOutput output(&captions, [](int) {});
    PageProgramWalkFlags flags;
    CPageProgramStep duplex(0, 1, 0, 0, 1, 2, 5, 0, 0, 1, 0);
    CPageProgramStep before(0, 4, 0, 0, 3, 3, 5, 0, 0, 1, 0);
    CPageProgramStep forceToBack(0, 3, 0, 0, 3, 4, 5, 0, 0, 1, 0);

    std::u16string doc = u"%!PS-Adobe-3.0\r\n";
    doc += AnsiToWide(std::string(pstext::kBeginProlog) + pstext::kProcSet + pstext::kEndProlog);
    doc += u"%%BeginSetup\r\n";
    doc += kEndSetupLines;
    doc += u"%%EndSetup\r\n";
    struct Page {
        int number;
        CPageProgramStep* steps[2];
    };
    const Page pages[] = {{1, {&duplex, nullptr}}, {2, {&duplex, nullptr}}, {3, {&before, &forceToBack}},
                          {4, {&forceToBack, nullptr}}};
    for (const Page& page : pages) {
        COutputFile out(COutputFile::KIND_WITHOUT_TICKET);
        out.Write(CString(kDisable));
        flags.m_bSetmediaDisabled = 0;
        for (CPageProgramStep* step : page.steps)
            if (step) output.Write(flags, 4, step, &out, page.number);
        if (flags.m_bSetmediaDisabled) out.Write(CString(kSetmediaOff));
        // The core's own page size request, which must not take effect.
        out.Write(CString(u"<< /PageSize [612 792] >> setpagedevice\r\n"));
        if (flags.m_bSetmediaDisabled) {
            out.Write(CString(kSetmediaOn));
            flags.m_bSetmediaDisabled = 0;
        } else {
            out.Write(CString(kEnable));
        }
        CString body;
        body.Format(u"(PAGE %d ) print currentpagedevice /PageSize get ==\r\nshowpage\r\n", page.number);
        out.Write(body);
        doc += out.Text().Str();
    }
    doc += u"<< /PageSize [595 842] >> setpagedevice\r\n";

    const GsResult result = RunGhostscript(WideToAnsi(doc));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output.find("Error"), std::string::npos) << result.output;
    // The caption side gets its size from the caption injector; the
    // unprinted back of the first sheet and the back of the Force to Back
    // sheet get it from the step output.
    EXPECT_NE(result.output.find("PAGE 2 [632 842]"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("PAGE 3 [632 842]"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("612 792"), std::string::npos) << result.output;
}

}  // namespace
