// Whole tab caption jobs: the built plug-in library printed through the
// stand-in driver core on its embedded printer, with a page programme of
// tab media and captions put into the job's private DEVMODE (made with the
// plug-in's own classes on the test's thread, as an application would have
// made it), and the PostScript interpreted by Ghostscript.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DevMode.h"
#include "JobRunner.h"
#include "MachineSetup.h"
#include "ProfileParser.h"
#include "TabCaptionTestSupport.h"

namespace tabcaptionjob {

using namespace tabcaptiontest;

constexpr int kTabMedia = 501;
constexpr int kPlainMedia = 502;
constexpr int kSimplex = 0, kDuplex = 1, kSheetAfter = 5;

struct StepSpec {
    int min, max, process, media;
};

struct JobSpec {
    std::u16string paper = u"A4";
    int pages = 1;
    std::vector<StepSpec> steps;
    Captions captions;
};

inline MediaCatalogEntry Medium(int id, const char16_t* name, bool tab, int cycle, int width, int length) {
    MediaCatalogEntry e;
    e.m_iId = id;
    e.m_strName.Set(name);
    e.m_eTabKind = tab ? 3 : 0;
    e.m_iCycleLength = cycle;
    e.m_iWidth = width;
    e.m_iLength = length;
    e.m_eImagableSide = 2;
    return e;
}

// The job's private part as read from `oem`, with the programme, the two
// media and the captions of `spec`, written back.
inline bool PutSettings(const JobSpec& spec, const std::u16string& printer, BYTE* oem, DWORD size) {
    HANDLE h = nullptr;
    if (!OpenPrinterW(printer.c_str(), &h, nullptr)) return false;
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(h, FALSE);
    DataStorage::ReleaseInstance();
    CDevMode devmode;
    bool ok = devmode.TryInitDriverWithPrivateDevmode(oem, size);
    DataStorage* store = DataStorage::GetInstance(0);
    const bool a3 = spec.paper == u"A3";
    // The application's paper: the private part's wins over the public one.
    CDataTypePaperSize paper;
    store->GetData(ItemId::PaperSize, paper);
    paper.m_iPaperCode = a3 ? DMPAPER_A3 : DMPAPER_A4;
    paper.m_strPaperName.Set(a3 ? u"A3" : u"A4");
    paper.m_iWidth = a3 ? 2970 : 2100;
    paper.m_iLength = a3 ? 4200 : 2970;
    ok = store->SetData(CHANGEMODE_RENDERSTATE, ItemId::PaperSize, paper) && ok;
    auto program = std::make_unique<CDataTypePageProgrammer>();
    store->GetData(ItemId::PageProgrammer, *program);
    for (auto& s : program->m_sPageProgram.aPageProgramStepData) s.sRangeMin = s.sRangeMax = 0;
    for (size_t i = 0; i < spec.steps.size(); ++i) {
        auto& s = program->m_sPageProgram.aPageProgramStepData[i];
        s.sRangeMin = static_cast<int16_t>(spec.steps[i].min);
        s.sRangeMax = static_cast<int16_t>(spec.steps[i].max);
        s.eProcess = spec.steps[i].process;
        s.eCover = 0;
        s.iMediaTypeID = spec.steps[i].media;
        s.sRepeatEnabled = 0;
    }
    ok = store->SetData(CHANGEMODE_RENDERSTATE, ItemId::PageProgrammer, *program) && ok;
    auto catalog = std::make_unique<CDataTypeMediaCatalog>();
    store->GetData(ItemId::MediaCatalog, *catalog);
    catalog->m_aListMedia[0] = Medium(kTabMedia, u"Tab 5-cut", true, 5, a3 ? 2970 : 2230, a3 ? 4330 : 2970);
    catalog->m_aListMedia[1] = Medium(kPlainMedia, u"Plain", false, 0, a3 ? 2970 : 2100, a3 ? 4200 : 2970);
    ok = store->SetData(CHANGEMODE_RENDERSTATE, ItemId::MediaCatalog, *catalog) && ok;
    StoreCaptions(spec.captions);
    ok = devmode.ConstructPrivateDevmode(oem, 0) && ok;
    DataStorage::ReleaseInstance();
    GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
    ClosePrinter(h);
    return ok;
}

struct JobRun {
    bool settingsPut = false;
    driverhost::JobResult result;
    std::string postscript;
};

// Sets the machine up afresh (the embedded printer, `paper`) and prints.
inline JobRun PrintJob(const JobSpec& spec, std::string* root) {
    driverhost::MachineProfile profile = driverhost::DefaultProfile();
    profile.paper = spec.paper;
    profile.fixedClock = true;
    profile.clockUtc = 1709285400;
    JobRun run;
    driverhost::MachineSetupResult setup = driverhost::SetUpMachine(profile, CADRE_PLUGIN_FILE, "");
    if (!setup.ok) {
        run.result.error = setup.error;
        return run;
    }
    *root = setup.root;
    PinFonts();
    driverhost::JobOptions options;
    options.pages = spec.pages;
    options.editDevMode = [&](DEVMODEW* publicPart, BYTE* oem, DWORD size) {
        // The application's page, as the core's document prints it.
        const bool a3 = spec.paper == u"A3";
        publicPart->dmPaperSize = a3 ? DMPAPER_A3 : DMPAPER_A4;
        publicPart->dmPaperLength = a3 ? 4200 : 2970;
        publicPart->dmPaperWidth = a3 ? 2970 : 2100;
        const std::u16string form = a3 ? u"A3" : u"A4";
        std::fill(std::begin(publicPart->dmFormName), std::end(publicPart->dmFormName), u'\0');
        std::copy(form.begin(), form.end(), publicPart->dmFormName);
        run.settingsPut = PutSettings(spec, profile.printerName, oem, size);
    };
    run.result = driverhost::RunJob(profile, options);
    const std::string& bytes = run.result.stream.Bytes();
    const size_t at = bytes.find("%!PS-Adobe");
    if (at != std::string::npos) run.postscript = bytes.substr(at);
    return run;
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool HaveGhostscript() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

struct PageReport {
    int stack;  // operands left when the page ended
    int width;
    int length;
};

struct GsRun {
    int status = -1;
    std::string output;
    std::vector<PageReport> pages;
};

inline GsRun RunReport(const std::string& postscript, const std::string& dir);

// Interprets the PostScript with a report of every page as it ends: the
// operands the document left on the stack and the page size. Ghostscript's
// own page end holds operands of its own while the report runs; they are
// counted on an empty page first and not reported.
inline GsRun RunWithPageReport(const std::string& postscript, const std::string& dir) {
    static const int own = [&dir] {
        const GsRun empty = RunReport("%!PS\nshowpage\n", dir);
        return empty.pages.size() == 1 ? empty.pages[0].stack : 0;
    }();
    GsRun run = RunReport(postscript, dir);
    for (PageReport& p : run.pages) p.stack -= own;
    return run;
}

inline GsRun RunReport(const std::string& postscript, const std::string& dir) {
    const std::string file = dir + "/job.ps";
    std::ofstream(file, std::ios::binary) << postscript;
    const std::string report =
        "<< /EndPage { exch pop 2 ne { (PAGE ) print count =only ( ) print currentpagedevice /PageSize get "
        "{ round cvi =only ( ) print } forall (\\n) print true } { false } ifelse } bind >> setpagedevice";
    const std::string out = dir + "/gs.out";
    const std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage -c '" + report + "' -f '" + file +
                                "' >'" + out + "' 2>&1";
    GsRun run;
    const int rc = std::system(command.c_str());
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    run.output = ReadAll(out);
    std::istringstream lines(run.output);
    std::string word;
    while (lines >> word) {
        if (word != "PAGE") continue;
        PageReport p{};
        lines >> p.stack >> p.width >> p.length;
        run.pages.push_back(p);
    }
    return run;
}

// An 8-bit grey image decoded from a PNG file (no interlace).
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Pixels darker than mid-grey in [x0, x1) x [y0, y1).
    int Dark(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1 && y < height; ++y)
            for (int x = x0; x < x1 && x < width; ++x) n += At(x, y) < 128 ? 1 : 0;
        return n;
    }
};

inline uint32_t Be32(const std::string& s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}

inline bool DecodeGreyPng(const std::string& file, GreyImage& image) {
    if (file.size() < 8 || file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
    std::string idat;
    int depth = 0, colour = -1;
    for (size_t at = 8; at + 8 <= file.size();) {
        const uint32_t length = Be32(file, at);
        const std::string type = file.substr(at + 4, 4);
        if (at + 12 + length > file.size()) return false;
        if (type == "IHDR") {
            image.width = static_cast<int>(Be32(file, at + 8));
            image.height = static_cast<int>(Be32(file, at + 12));
            depth = uint8_t(file[at + 16]);
            colour = uint8_t(file[at + 17]);
        } else if (type == "IDAT") {
            idat += file.substr(at + 8, length);
        }
        at += 12 + length;
    }
    if (depth != 8 || colour != 0 || image.width <= 0 || image.height <= 0) return false;
    const size_t stride = static_cast<size_t>(image.width) + 1;
    std::vector<uint8_t> raw(stride * image.height);
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) != Z_OK ||
        rawSize != raw.size())
        return false;
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t filter = raw[y * stride];
        for (int x = 0; x < image.width; ++x) {
            const int a = x > 0 ? image.At(x - 1, y) : 0;
            const int b = y > 0 ? image.At(x, y - 1) : 0;
            const int c = x > 0 && y > 0 ? image.At(x - 1, y - 1) : 0;
            int v = raw[y * stride + 1 + x];
            switch (filter) {
            case 1: v += a; break;
            case 2: v += b; break;
            case 3: v += (a + b) / 2; break;
            case 4: {
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                v += (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                break;
            }
            default: break;
            }
            image.pixels[static_cast<size_t>(y) * image.width + x] = static_cast<uint8_t>(v);
        }
    }
    return true;
}

// Renders every page at `dpi` into grey PNG files and decodes them.
inline std::vector<GreyImage> RenderPages(const std::string& postscript, const std::string& dir, int dpi) {
    const std::string file = dir + "/render.ps";
    std::ofstream(file, std::ios::binary) << postscript;
    const std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=pnggray -r" + std::to_string(dpi) +
                                " -sOutputFile='" + dir + "/page%d.png' '" + file + "' >/dev/null 2>&1";
    std::vector<GreyImage> pages;
    if (std::system(command.c_str()) != 0) return pages;
    for (int i = 1;; ++i) {
        const std::string png = dir + "/page" + std::to_string(i) + ".png";
        if (!std::filesystem::exists(png)) break;
        GreyImage image;
        if (!DecodeGreyPng(ReadAll(png), image)) break;
        pages.push_back(image);
    }
    return pages;
}

class TabCaptionJob : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/cadre-tabs-XXXXXX";
        const char* made = mkdtemp(tmpl);
        m_dir = made ? made : "";
        m_threads = host::handles::RunningThreadCount();
    }
    void TearDown() override {
        host::ResetMachine();
        std::error_code ec;
        if (!m_root.empty()) std::filesystem::remove_all(m_root, ec);
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
    }
    JobRun Print(const JobSpec& spec) {
        if (!m_root.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(m_root, ec);
        }
        return PrintJob(spec, &m_root);
    }
    std::string m_root;
    std::string m_dir;
    int m_threads = 0;
};

}  // namespace tabcaptionjob
