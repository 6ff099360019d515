// The injectors' PostScript, each fragment at its injection point in a small
// document with the stand-in core's prolog, run through Ghostscript: no
// error, nothing left on the operand stack, and the requested hardware
// resolution in force. Skipped when Ghostscript is not installed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../../../driverhost/CorePostScriptTexts.h"
// The host's registry; persistence has a header of the same name.
#include "../../../platform/HostRegistry.h"
#include "InjectorList.h"
#include "InjectorTestSupport.h"
#include "PSInjectImageShift.h"
#include "PSInjectIrp.h"
#include "PSInjectPagesPerSheet.h"
#include "PSInjectResolution.h"
#include "PSInjectWatermark.h"
#include "PrinterDriverThreadSpecs.h"
#include "Spooler.h"
#include "ThreadGlobals.h"

namespace {

using namespace injectortest;

bool HaveGhostscript() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

struct GsResult {
    int status = -1;
    std::string output;
};

GsResult RunGhostscript(const char* bytes, int size) {
    char psPath[] = "/tmp/injectors_ps_XXXXXX";
    const int fd = mkstemp(psPath);
    GsResult result;
    if (fd < 0) return result;
    if (size > 0 && write(fd, bytes, static_cast<size_t>(size)) != size) {
        close(fd);
        std::remove(psPath);
        return result;
    }
    close(fd);
    const std::string outPath = std::string(psPath) + ".out";
    const std::string command = std::string("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=nullpage ") + psPath + " >" +
                                outPath + " 2>&1";
    result.status = std::system(command.c_str());
    std::ifstream in(outPath);
    result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(psPath);
    std::remove(outPath.c_str());
    return result;
}

class PSInjectGhostscriptTest : public InjectorTest {
protected:
    void SetUp() override {
        InjectorTest::SetUp();
        host::spooler::PrinterConfig printer;
        printer.name = u"Xyl Printer";
        printer.portName = u"IP_10.0.0.5";
        printer.driverName = u"Xyl Driver";
        host::spooler::AddPrinter(printer);
        ASSERT_TRUE(OpenPrinterW(printer.name.c_str(), &m_h, nullptr));
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_h, FALSE);
        host::registry::SetDword(host::registry::Hive::CurrentUser, u"Printers\\Xyl\\Xyl Printer", u"Irp", 1);

        m_injectors.emplace_back(new PSInjectPagesPerSheet());
        m_injectors.emplace_back(new PSInjectResolution());
        m_injectors.emplace_back(new PSInjectIrp());
        m_injectors.emplace_back(new PSInjectWatermark());
        m_injectors.emplace_back(new PSInjectImageShift(nullptr));
    }
    void TearDown() override {
        m_injectors.clear();
        if (m_h) ClosePrinter(m_h);
        InjectorTest::TearDown();
    }

    using Inject = std::function<void(COutputFile&, DWORD, int)>;

    // The injectors' text at one point, in list order.
    void At(COutputFile& out, DWORD index, int page) {
        if (m_inject) {
            m_inject(out, index, page);
            return;
        }
        for (auto& injector : m_injectors) injector->InjectPostscript(index, &out, page);
    }
    static void Core(COutputFile& out, const char* text) { out.Write(CString(text)); }

    // A two-page document with the injectors' text at its points; at the end
    // it prints the operand count and the hardware resolution. The core's
    // page setup asks for a resolution of its own when `corePageResolution`
    // is set.
    GsResult PrintDocument(const char* corePageResolution = nullptr) {
        COutputFile out(COutputFile::KIND_WITHOUT_TICKET);
        Core(out, pstext::kHeader);
        Core(out, pstext::kEndComments);
        Core(out, pstext::kBeginProlog);
        At(out, PSINJECT_BEGINPROLOG, 0);
        Core(out, pstext::kProcSet);
        Core(out, pstext::kEndProlog);
        Core(out, pstext::kBeginSetup);
        Core(out, "<< /PageSize [595 842] >> setpagedevice\r\n");
        At(out, PSINJECT_ENDSETUP, 0);
        Core(out, pstext::kEndSetup);
        for (int page = 1; page <= 2; ++page) {
            Core(out, pstext::kPage);
            Core(out, page == 1 ? "1 1\r\n" : "2 2\r\n");
            Core(out, pstext::kBeginPageSetup);
            At(out, PSINJECT_BEGINPAGESETUP, page);
            if (corePageResolution) Core(out, corePageResolution);
            At(out, PSINJECT_ENDPAGESETUP, page);
            Core(out, pstext::kEndPageSetup);
            Core(out, pstext::kBodyStart);
            Core(out, "72 400 moveto (Page) show\r\n");
            Core(out, pstext::kBodyEnd);
            At(out, PSINJECT_SHOWPAGE, page);
            Core(out, pstext::kShowPage);
            Core(out, pstext::kPageTrailer);
        }
        Core(out, pstext::kTrailer);
        At(out, PSINJECT_TRAILER, 2);
        Core(out, "(stack ) print count == currentpagedevice /HWResolution get ==\r\n");
        Core(out, pstext::kEof);
        m_text = out.Text().Str();
        return RunGhostscript(out.Read(), out.GetSize());
    }

    std::vector<std::unique_ptr<IInsertPDL>> m_injectors;
    Inject m_inject;  // when set, in place of m_injectors
    std::u16string m_text;
    HANDLE m_h = nullptr;
};

TEST_F(PSInjectGhostscriptTest, EveryFragmentRunsAtItsPoint) {
    if (!HaveGhostscript()) GTEST_SKIP() << "Ghostscript is not installed";
    struct Case {
        const char* name;
        uint32_t type, position, firstPageOnly, colour;
        uint32_t resolution;
        const char* hwResolution;
    } const cases[] = {
        {"centred background, 600 x 1200", 0, 0, 0, 1, 3, "[600 1200]"},
        {"tiled foreground on the first page, 600 x 600", 1, 1, 1, 3, 2, "[600 600]"},
        {"centred foreground, printer's resolution", 0, 1, 0, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Change<CDataTypeWatermark>([&](CDataTypeWatermark& v) {
            v.m_eWatermarkState = 0;
            v.m_strText.Set(std::u16string(u"a(b)\\c Entwurf \u00e4\u00df \u6a5f\u5bc6 ((("));
            v.m_eType = c.type;
            v.m_ePosition = c.position;
            v.m_eFirstPageOnly = c.firstPageOnly;
            v.m_eColor = c.colour;
        });
        Change<CDataTypeResolution>([&](CDataTypeResolution& v) {
            v.m_eResolution = c.resolution;
            v.m_iReserved = 2;
        });
        Change<CDataTypeImageShift>([&](CDataTypeImageShift& v) {
            v.m_eImageShiftMode = 4;
            v.m_aPageRanges[0].m_strPages.Set(std::u16string(u"1"));
            v.m_aPageRanges[0].m_dFrontHorizontal = -4.5;
            v.m_aPageRanges[0].m_dFrontVertical = 3.0;
        });

        const GsResult result = PrintDocument();
        // Every kind of fragment is in the document.
        for (const char16_t* part : {u"/framenup F d\r\n", u"/irp{}b\r\n", u"userdict /DrawWaterMark {",
                                     u"userdict /DrawWaterMark get exec\r\n", u" translate\r\n"})
            EXPECT_NE(std::u16string::npos, m_text.find(part)) << CString(part).GetLength();
        EXPECT_EQ(0, result.status) << result.output;
        EXPECT_EQ(std::string::npos, result.output.find("Error")) << result.output;
        EXPECT_NE(std::string::npos, result.output.find("stack 0\n")) << result.output;
        if (c.hwResolution) {
            EXPECT_NE(std::string::npos, result.output.find(c.hwResolution)) << result.output;
        }
    }
}

// A page-programmed job with the plug-in's own injector list: the page
// programmer takes `setpagedevice` over at the end of the setup, yet the
// resolution the job asks for is the one in force when the job ends, and the
// core's own request during a page setup is still kept from taking effect.
TEST_F(PSInjectGhostscriptTest, PageProgrammedJobEndsAtItsResolution) {
    if (!HaveGhostscript()) GTEST_SKIP() << "Ghostscript is not installed";
    RegisterInjectors();
    CPrinterDriverSpecification spec;
    spec.CreateInjectors();
    ASSERT_FALSE(spec.Injectors().empty());
    m_inject = [&](COutputFile& out, DWORD index, int page) { spec.InjectAll(index, &out, page); };

    CDataTypeMediaCollection collection;
    collection.m_mapMedia[6] = MediaEntry();
    DataStorage::GetInstance(0)->SetData(CHANGEMODE_RENDERSTATE, ItemId::MediaCollection, collection);
    Change<CDataTypeEnablePageProgrammer>([](CDataTypeEnablePageProgrammer& e) { e.m_iEnablePageProgrammer = 1; });
    Change<CDataTypePageProgrammer>([](CDataTypePageProgrammer& program) {
        for (auto& r : program.m_sPageProgram.aPageProgramStepData) r.sRangeMin = r.sRangeMax = 0;
        auto& first = program.m_sPageProgram.aPageProgramStepData[0];
        auto& rest = program.m_sPageProgram.aPageProgramStepData[1];
        first.sRangeMin = first.sRangeMax = 1;
        rest.sRangeMin = 2;
        rest.sRangeMax = -1;
        first.iMediaTypeID = rest.iMediaTypeID = 6;
        first.eProcess = rest.eProcess = 0;  // Simplex
    });

    struct Case {
        uint32_t resolution;
        const char* hwResolution;
    } const cases[] = {{2, "[600 600]\n"}, {3, "[600 1200]\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hwResolution);
        Change<CDataTypeResolution>([&](CDataTypeResolution& v) {
            v.m_eResolution = c.resolution;
            v.m_iReserved = 2;
        });
        const GsResult result = PrintDocument("<< /HWResolution [300 300] >> setpagedevice\r\n");
        EXPECT_EQ(0, result.status) << result.output;
        EXPECT_EQ(std::string::npos, result.output.find("Error")) << result.output;
        EXPECT_NE(std::string::npos, result.output.find("stack 0\n")) << result.output;
        EXPECT_NE(std::string::npos, result.output.find(c.hwResolution)) << result.output;

        // The page programmer's own lines are all there as they are.
        for (const char16_t* part :
             {u"/old_setpagedevice /setpagedevice load def\r\n/setmedia systemdict /setpagedevice get def\r\n"
              u"userdict /setpagedevice systemdict /pop get put\r\n/new_setpagedevice /setpagedevice load def\r\n",
              u"%%Disable setpagedevice\r\n/setpagedevice /new_setpagedevice load def\r\n",
              u"%%Enable setpagedevice\r\n/setpagedevice /old_setpagedevice load def\r\n",
              u"%%BeginFeature: *Media settings\r\n<< /Staple 0 >> setmedia\r\n%%EndFeature\r\n"})
            EXPECT_NE(std::u16string::npos, m_text.find(part)) << CString(part).GetLength();
    }
    m_inject = nullptr;
    SetInjectorFactory(nullptr);
}

}  // namespace
