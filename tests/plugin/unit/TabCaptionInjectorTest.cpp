// The tab caption injector on its own: the procedures and the font
// definition of the prolog, the frames, clip paths and show lines of one
// tab side, the failure lines, and the hand-shake with its worker thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "CodePages.h"
#include "InjectorList.h"
#include "PrinterDriverThreadSpecs.h"
#include "PSInjectPageProgrammer.h"
#include "TabCaptionTestSupport.h"

namespace {

using namespace tabcaptiontest;

const std::u16string kShow90 =
    u"%% This method shows 90 CW degrees rotated text.\r\nuserdict /ShowCaption {\r\nuserdict begin\r\n"
    u"/thestring exch def\r\n/stringh exch def\r\n270 rotate\r\nthestring stringwidth pop neg stringh neg rmoveto\r\n"
    u"thestring show\r\nend\r\n} bind put\r\n\r\n";
const std::u16string kShow270 =
    u"%% This method shows 270 CW degrees rotated text.\r\nuserdict /ShowCaption {\r\nuserdict begin\r\n"
    u"/thestring exch def\r\n/stringh exch def\r\n90 rotate\r\n0 stringh rmoveto\r\nthestring show\r\nend\r\n"
    u"} bind put\r\n\r\n";
const std::u16string kShowVertical =
    u"%% This method shows vertical positioned text.\r\nuserdict /ShowCaption {\r\nuserdict begin\r\n"
    u"/thestring exch def\r\n/lineskip exch def\r\n0 lineskip neg rmoveto\r\nthestring\r\n{ /charcode exch def\r\n"
    u"/thechar ( ) dup 0 charcode put def\r\ngsave\r\nthechar stringwidth pop 2 div neg 0 rmoveto\r\n"
    u"thechar show\r\ngrestore\r\n0 lineskip neg rmoveto\r\n} forall\r\nend\r\n} bind put\r\n\r\n";
const std::u16string kShow90Short =
    u"%% This method shows 90 CW degrees rotated text for short edge.\r\nuserdict /ShowCaption {\r\n"
    u"userdict begin\r\n/thestring exch def\r\n/stringh exch def\r\n180 rotate\r\n"
    u"thestring stringwidth pop neg stringh neg rmoveto\r\nthestring show\r\nend\r\n} bind put\r\n\r\n";
const std::u16string kShow270Short =
    u"%% This method shows 270 CW degrees rotated text for short edge.\r\nuserdict /ShowCaption {\r\n"
    u"userdict begin\r\n/thestring exch def\r\n/stringh exch def\r\n0 stringh rmoveto\r\nthestring show\r\nend\r\n"
    u"} bind put\r\n\r\n";
const std::u16string kShowVerticalShort =
    u"%% This method shows vertical positioned text for short edge.\r\nuserdict /ShowCaption {\r\n"
    u"userdict begin\r\n90 rotate\r\n/thestring exch def\r\n/lineskip exch def\r\n0 lineskip neg rmoveto\r\n"
    u"thestring\r\n{ /charcode exch def\r\n/thechar ( ) dup 0 charcode put def\r\ngsave\r\n"
    u"thechar stringwidth pop 2 div neg 0 rmoveto\r\nthechar show\r\ngrestore\r\n0 lineskip neg rmoveto\r\n"
    u"} forall\r\nend\r\n} bind put\r\n\r\n";

const std::u16string kSelectA4 =
    u"%%BeginFeature: *Select Tab inclusive\r\n/setmedia where {pop <</PageSize [632 842]>> setmedia} "
    u"{<</PageSize [632 842] >> setpagedevice} ifelse\r\n%%EndFeature\r\n";
const std::u16string kEndA4 =
    u"%%BeginFeature: *End Tab inclusive\r\n/setmedia where {pop <</PageSize [595 842]>> setmedia} "
    u"{<</PageSize [595 842] >> setpagedevice} ifelse\r\n%%EndFeature\r\n";
const std::u16string kDrawing = u"%% Drawing the Caption\r\ngsave\r\ninitgraphics\r\n";
const std::u16string kFinishedFront =
    u"grestore\r\n%% Finished drawing the Caption on the front side of a tab inclusive page\r\n\r\n";
const std::u16string kFinishedBackLong =
    u"grestore\r\n36 0 translate\r\n% Finished drawing the Caption on the back side of a tab inclusive page\r\n\r\n";
const std::u16string kFinishedBackShort =
    u"grestore\r\n0 36 translate\r\n% Finished drawing the Caption on the back side of a tab inclusive page\r\n\r\n";
const std::u16string kSecondLine = u"%% Drawing the Second Line Caption\r\ninitgraphics\r\n";
// The clip of the first tab of an A4 front: 828 is the top of the band
// (841.89 - 14.184), 140 its height (841.89 / 5 - 28.368).
const std::u16string kClipA4Front =
    u"newpath 632 828 moveto -632 0 rlineto 0 -140 rlineto 632 0 rlineto 0 140 rlineto closepath clip\r\n";
const std::u16string kClipA4Back =
    u"newpath 0 828 moveto 421 0 rlineto 0 -140 rlineto -421 0 rlineto 0 140 rlineto closepath clip\r\n";

constexpr const char16_t* kLabel = u"PSInjectTabCaptions::InjectPostscript";

std::u16string At(PSInjectTabCaptions& injector, DWORD index, int page = 0) { return Inject(injector, index, page); }

std::string Narrow(const std::u16string& s) { return WideToAnsi(s); }

// The numbers of every "x y moveto" line.
std::vector<std::pair<int, int>> MoveTos(const std::u16string& text) {
    std::vector<std::pair<int, int>> out;
    const std::string s = Narrow(text);
    std::regex re("(-?\\d+) (-?\\d+) moveto\r\n");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
        out.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
    return out;
}

// The first image chunk of a TrueType caption: its translation, scale,
// image size and matrix, and its hexadecimal data. (Read by hand: the data
// is too long for a regular expression.)
struct ImageChunk {
    bool found = false;
    int tx = 0, ty = 0, sx = 0, sy = 0, wb = 0, rows = 0, m0 = 0, m3 = 0;
    std::string hex;
};
ImageChunk FirstImage(const std::string& text) {
    ImageChunk c;
    size_t at = text.find("initgraphics\r\n");
    int used = 0;
    for (; at != std::string::npos; at = text.find("initgraphics\r\n", at + 1)) {
        used = 0;
        if (std::sscanf(text.c_str() + at,
                        "initgraphics\r\n%d %d translate\r\n%d %d scale\r\n%d %d 1 [%d 0 0 %d 0 0] {<%n", &c.tx,
                        &c.ty, &c.sx, &c.sy, &c.wb, &c.rows, &c.m0, &c.m3, &used) == 8 &&
            used > 0)
            break;
    }
    if (at == std::string::npos) return c;
    const size_t start = at + static_cast<size_t>(used);
    const size_t end = text.find(">} image\r\n", start);
    if (end == std::string::npos) return c;
    c.hex = text.substr(start, end - start);
    c.found = c.hex.find_first_not_of("0123456789ABCDEF") == std::string::npos;
    return c;
}

class TabCaptionInjectorTest : public TabCaptionTest {};

TEST_F(TabCaptionInjectorTest, PrologDefinesTheProcedureOfTheRotationAndThePrinterFont) {
    struct Case {
        int rotation;
        std::u16string procedure;
        const char16_t* line;
        std::u16string font;
        int bold, italic;
        std::u16string psName;
    } cases[] = {
        {3292, kShow90, u"Injecting code for 90 degrees captions", u"Courier", 0, 0, u"Courier"},
        {3294, kShow270, u"Injecting code for 270 degrees captions", u"Helvetica Condensed", 1, 1,
         u"Helvetica-Condensed-BoldObl"},
        {3295, kShowVertical, u"Injecting code for vertical captions", u"Apple Chancery", 1, 0, u""},
        {3293, u"", nullptr, u"Times", 0, 1, u"Times-Italic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        m_log.Clear();
        Captions captions;
        captions.rotation = c.rotation;
        captions.font = c.font;
        captions.bold = c.bold;
        captions.italic = c.italic;
        StoreCaptions(captions);
        PSInjectTabCaptions injector;
        EXPECT_EQ(At(injector, PSINJECT_BEGINPROLOG),
                  c.procedure + u"/XylTabCaptionFont /" + c.psName + u" findfont def\r\n");
        if (c.line) {
            EXPECT_TRUE(m_log.Has(kLabel, c.line));
        }
        EXPECT_EQ(m_log.Has(u"PSInjectTabCaptions::GetProfileValues", u"Expand switch to catch all rotations"),
                  c.line == nullptr);
        EXPECT_TRUE(m_log.Has(kLabel, u"Injecting code for font definition"));
        EXPECT_TRUE(m_log.Has(kLabel, u"GetPrinterInfo2 returned strPrinterName: 'Xyl Tab Printer'"));
        EXPECT_TRUE(m_log.Has(kLabel, u"m_hCreatedPrinterDC event received"));
        EXPECT_EQ(At(injector, PSINJECT_ENDSTREAM), u"");
    }
    EXPECT_EQ(host::handles::RunningThreadCount(), m_threads);
}

TEST_F(TabCaptionInjectorTest, NoCaptionsNoTextNoWorker) {
    Captions captions;
    captions.texts.clear();
    StoreCaptions(captions);
    PSInjectTabCaptions injector;
    for (DWORD index : AllIndexes()) EXPECT_EQ(At(injector, index, 1), u"") << index;
    EXPECT_EQ(Side(injector, 1, 0), u"");
    EXPECT_FALSE(injector.HasPrinterDCThread());
    EXPECT_EQ(host::CallCount("AfxBeginThread"), 0);
}

TEST_F(TabCaptionInjectorTest, DeviceFontTableAnswersExactFamiliesAndStyles) {
    PSInjectTabCaptions injector;
    struct Case {
        std::u16string family;
        int bold, italic;
        bool found;
        std::u16string name;
    } cases[] = {
        {u"Courier", 0, 0, true, u"Courier"},
        {u"Courier", 1, 1, true, u"Courier-BoldOblique"},
        {u"Helvetica Condensed", 1, 1, true, u"Helvetica-Condensed-BoldObl"},
        {u"Apple Chancery", 1, 0, true, u""},
        {u"Times", 0, 1, true, u"Times-Italic"},
        {u"Times New Roman", 0, 1, true, u"TimesNewRomanPS-ItalicMT"},
        {u"ZapfDingbats", 0, 0, true, u"ZapfDingbats"},
        {u"Albertus MT", 0, 0, true, u"AlbertusMT-Light"},
        {u"courier", 0, 0, false, u"NotFound"},
        {u"Courier ", 0, 0, false, u"NotFound"},
        {u"Courier", 2, 0, false, u"NotFound"},
        {u"Wingdings", 0, 0, false, u"NotFound"},
    };
    for (const Case& c : cases) {
        CString out(u"x");
        EXPECT_EQ(injector.FindDeviceFont(CString(c.family), c.bold, c.italic, out), c.found) << Narrow(c.family);
        EXPECT_EQ(out.Str(), c.name) << Narrow(c.family);
    }
}

TEST_F(TabCaptionInjectorTest, GetFontAsksForTheCharacterHeightAtTheResolution) {
    struct Case {
        int size, bold, italic, resolution;
        std::u16string face;
        LONG height;
        LONG weight;
        std::u16string storedFace;
    } cases[] = {
        {12, 0, 0, 600, u"Courier", -100, 400, u"Courier"},
        {12, 1, 1, 0, u"Courier", -100, 700, u"Courier"},
        {10, 0, 0, 300, u"DejaVu Sans", -42, 400, u"DejaVu Sans"},
        {9, 0, 0, 600, u"A face name of thirty-five letters", -75, 400, u"A face name of thirty-five lett"},
    };
    for (const Case& c : cases) {
        m_log.Clear();
        HFONT font = PSInjectTabCaptions::GetFont(c.size, c.bold, c.italic, 0, c.face.c_str(), 0, c.resolution);
        ASSERT_NE(font, nullptr);
        LOGFONTW lf{};
        ASSERT_EQ(GetObjectW(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic, c.italic);
        EXPECT_EQ(std::u16string(lf.lfFaceName), c.storedFace);
        DeleteObject(font);
        CString line;
        line.Format(u"Height: %d, Bold: %d, Italic: %d, Underlined: 0, Name: %s", c.size, c.bold, c.italic,
                    CString(c.face));
        EXPECT_TRUE(m_log.Has(u"PSInjectTabCaptions::GetFont", line.GetString()));
    }
}

TEST_F(TabCaptionInjectorTest, FrontSideSelectsTheTabSizeAndDrawsInItsFrame) {
    StoreCaptions(Captions());
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    m_log.Clear();
    const std::u16string side = Side(injector, 1, 0);
    const std::u16string head = kShow90 + kSelectA4 + kDrawing + u"/XylTabCaptionFont load [12 0 0 12 0 0] makefont setfont\r\n" +
                                kClipA4Front;
    EXPECT_EQ(side.substr(0, head.size()), head);
    ASSERT_GE(side.size(), kFinishedFront.size());
    EXPECT_EQ(side.substr(side.size() - kFinishedFront.size()), kFinishedFront);
    // Centred on the band: 827.71 - 140.01 / 2.
    const auto moves = MoveTos(side);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].second, 757);
    EXPECT_NE(side.find(u" (Intro) dup stringwidth pop 2 div neg 0 exch rmoveto userdict /ShowCaption get exec\r\n"),
              std::u16string::npos);
    EXPECT_TRUE(m_log.Has(u"PSInjectTabCaptions::InjectPostscript:", u"INJECT_TABCAPTION: lengte: 632 breedte: 842"));
    EXPECT_TRUE(m_log.Has(kLabel, u"Inserted caption 1/3 on page 1"));

    // The page's end gives the application size back, once.
    m_log.Clear();
    EXPECT_EQ(At(injector, PSINJECT_PAGETRAILER, 1), kEndA4);
    EXPECT_TRUE(m_log.Has(u"PSInjectTabCaptions::InjectPostscript: ", u"PSINJECT_PAGETRAILER: lengte: 595 breedte: 842"));
    EXPECT_EQ(At(injector, PSINJECT_PAGETRAILER, 2), u"");
    At(injector, PSINJECT_ENDSTREAM);
}

TEST_F(TabCaptionInjectorTest, TwoSidedSheetShowsOneCaptionOnBothSidesMirroredOnTheBack) {
    Captions captions;
    captions.back = 1;
    StoreCaptions(captions);
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    const std::u16string front = Side(injector, 1, 0, 1);
    const std::u16string back = Side(injector, 2, 1, 1);
    const std::u16string next = Side(injector, 3, 0, 0);
    EXPECT_EQ(Count(front, u"(Intro)"), 1);
    EXPECT_EQ(Count(back, u"(Intro)"), 1);
    EXPECT_EQ(Count(next, u"(Part 2)"), 1);
    EXPECT_EQ(back.substr(0, kShow270.size()), kShow270);
    EXPECT_NE(back.find(kClipA4Back), std::u16string::npos);
    ASSERT_GE(back.size(), kFinishedBackLong.size());
    EXPECT_EQ(back.substr(back.size() - kFinishedBackLong.size()), kFinishedBackLong);
    // The back's mirrored margin and rotation are not left in the store.
    CDataTypeTabCaption stored;
    DataStorage::GetInstance(0)->GetData(ItemId::TabCaption, stored);
    EXPECT_EQ(stored.m_eRotation, 3292);
    At(injector, PSINJECT_ENDSTREAM);
}

TEST_F(TabCaptionInjectorTest, ShortEdgeSheetsUseTheirOwnProcedures) {
    struct Case {
        int rotation;
        std::u16string procedure;
    } cases[] = {{3292, kShow90Short}, {3294, kShow270Short}, {3295, kShowVerticalShort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        Captions captions;
        captions.rotation = c.rotation;
        captions.back = 1;
        StoreCaptions(captions, 2970, 4200);
        PSInjectTabCaptions injector;
        At(injector, PSINJECT_BEGINPROLOG);
        const std::u16string front = Side(injector, 1, 0, 0);
        EXPECT_EQ(front.substr(0, c.procedure.size()), c.procedure);
        EXPECT_NE(front.find(u"<</PageSize [842 1227]>>"), std::u16string::npos);
        EXPECT_NE(front.find(u"newpath 14 1227 moveto 0 -1227 rlineto 140 0 rlineto 0 1227 rlineto -140 0 rlineto "
                             u"closepath clip\r\n"),
                  std::u16string::npos);
        const std::u16string back = Side(injector, 2, 1, 0);
        ASSERT_GE(back.size(), kFinishedBackShort.size());
        EXPECT_EQ(back.substr(back.size() - kFinishedBackShort.size()), kFinishedBackShort);
        At(injector, PSINJECT_ENDSTREAM);
    }
}

TEST_F(TabCaptionInjectorTest, CaptionTextIsEscapedAndASecondLineGetsItsOwnFrame) {
    Captions captions;
    captions.texts = {u"A(1)\\b\r\nX", u"Z\r\n"};
    StoreCaptions(captions);
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    const std::u16string two = Side(injector, 1, 0);
    EXPECT_NE(two.find(u" (A\\(1\\)\\\\b) dup"), std::u16string::npos);
    EXPECT_NE(two.find(u" (X) dup"), std::u16string::npos);
    EXPECT_EQ(Count(two, kSecondLine + kClipA4Front), 1);
    EXPECT_EQ(Count(two, kClipA4Front), 2);
    const auto moves = MoveTos(two);
    ASSERT_EQ(moves.size(), 2u);
    // At 90 degrees the first line lies half the font size further out.
    EXPECT_EQ(moves[0].first - moves[1].first, 12);
    const std::u16string empty = Side(injector, 2, 0);
    EXPECT_NE(empty.find(u" () dup"), std::u16string::npos);
    At(injector, PSINJECT_ENDSTREAM);
}

TEST_F(TabCaptionInjectorTest, TheSixthSheetOfAFiveTabSetIsOnTheFirstTabAgain) {
    Captions captions;
    captions.texts = {u"T1", u"T2", u"T3", u"T4", u"T5", u"T6"};
    StoreCaptions(captions);
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    std::vector<std::u16string> sides;
    for (int page = 1; page <= 6; ++page) {
        sides.push_back(Side(injector, page, 0, 0, 7, 5));
        IncrementMediaUseCount(7);
    }
    EXPECT_NE(sides[5].find(u"(T6)"), std::u16string::npos);
    EXPECT_NE(sides[5].find(kClipA4Front), std::u16string::npos);
    EXPECT_EQ(sides[1].find(kClipA4Front), std::u16string::npos);
    EXPECT_EQ(MoveTos(sides[5]), MoveTos(sides[0]));
    At(injector, PSINJECT_ENDSTREAM);
}

TEST_F(TabCaptionInjectorTest, SheetsBeyondTheCaptionsGetTheSizeAndTheFrameOnly) {
    Captions captions;
    captions.texts = {u"Only"};
    StoreCaptions(captions);
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    Side(injector, 1, 0);
    EXPECT_EQ(Side(injector, 2, 0), kShow90 + kSelectA4 + kDrawing + kFinishedFront);
    At(injector, PSINJECT_ENDSTREAM);
}

TEST_F(TabCaptionInjectorTest, CaptionIndexStopsAtTheLastOfTheHundredTwentyFiveCaptions) {
    Captions captions;
    captions.texts.clear();
    for (int i = 0; i < 125; ++i) captions.texts.push_back(u"C" + AnsiToWide(std::to_string(i)));
    StoreCaptions(captions);
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    std::u16string last;
    for (int page = 1; page <= 127; ++page) last = Side(injector, page, 0);
    EXPECT_EQ(last, kShow90 + kSelectA4 + kDrawing + kFinishedFront);
    At(injector, PSINJECT_ENDSTREAM);
}

TEST_F(TabCaptionInjectorTest, FailuresAreLoggedAndTheJobGoesOn) {
    const std::u16string fallbackFont = u"/XylTabCaptionFont /Courier findfont def\r\n";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int level;
        const char16_t* label;
        std::u16string line;
        bool fontInProlog;
    } cases[] = {
        {"no thread", [] { host::FailCall("AfxBeginThread", ERROR_NOT_ENOUGH_MEMORY); }, LOG_ERR, kLabel,
         u"NULL == AfxBeginThread", false},
        {"no device context", [] { host::FailCall("CreateDCW", ERROR_INVALID_PRINTER_NAME); }, LOG_ERR, kLabel,
         u"NULL == m_hPrinterDC", false},
        {"no printer name", [] { GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE); }, LOG_WARN,
         kLabel, u"Could not retrieve the printername from the PrinterInfo2 struct!", false},
        {"font not in the table",
         [] {
             Captions c;
             c.font = u"Wingdings";
             c.bold = 1;
             StoreCaptions(c);
         },
         LOG_WARN, kLabel, u"Caption font 'Wingdings' (bold 1, italic 0) is not a printer font; the captions use Courier",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreCaptions(Captions());
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(m_printer, FALSE);
        c.arrange();
        m_log.Clear();
        PSInjectTabCaptions injector;
        const std::u16string prolog = At(injector, PSINJECT_BEGINPROLOG);
        bool logged = false;
        for (const auto& e : m_log.Entries())
            logged |= e.level == c.level && e.label == c.label && e.message.Str() == c.line;
        EXPECT_TRUE(logged);
        EXPECT_EQ(prolog.find(fallbackFont) != std::u16string::npos, c.fontInProlog);
        // Without the prolog's definition the caption defines its font itself.
        const std::u16string side = Side(injector, 1, 0);
        EXPECT_EQ(Count(side, fallbackFont), c.fontInProlog ? 0 : 1);
        EXPECT_EQ(Count(side, u"(Intro)"), 1);
        host::ClearFailures();
        At(injector, PSINJECT_ENDSTREAM);
        EXPECT_FALSE(injector.HasPrinterDCThread());
        EXPECT_EQ(host::handles::RunningThreadCount(), m_threads);
    }
}

TEST_F(TabCaptionInjectorTest, TooManyTabsForTheEdgeDrawNothingAndSayWhy) {
    Captions captions;
    captions.setSize = 40;  // 21 points a tab: the band would be -7 points
    StoreCaptions(captions);
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    m_log.Clear();
    EXPECT_EQ(Side(injector, 1, 0), kShow90 + kSelectA4 + kDrawing + kFinishedFront);
    EXPECT_TRUE(m_log.Has(kLabel, u"Caption 0 not drawn: the caption band of a tab is -7 points high "
                                  u"(tabs per set 40, top and bottom margin 0 mm)"));
    At(injector, PSINJECT_ENDSTREAM);
}

TEST_F(TabCaptionInjectorTest, ARotationWithoutProcedureShowsNoPrinterFontText) {
    Captions captions;
    captions.rotation = 3293;
    StoreCaptions(captions);
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    m_log.Clear();
    EXPECT_EQ(Side(injector, 1, 0), kSelectA4 + kDrawing + kFinishedFront);
    EXPECT_TRUE(m_log.Has(kLabel, u"Caption 0 not drawn: rotation 3293 has no ShowCaption procedure"));
    At(injector, PSINJECT_ENDSTREAM);
}

TEST_F(TabCaptionInjectorTest, OtherTrueTypeValuesDrawWithThePrinterFont) {
    Captions captions;
    captions.trueType = 2;
    StoreCaptions(captions);
    PSInjectTabCaptions injector;
    EXPECT_NE(At(injector, PSINJECT_BEGINPROLOG).find(u"/XylTabCaptionFont /Courier findfont def\r\n"),
              std::u16string::npos);
    EXPECT_NE(Side(injector, 1, 0).find(u"/XylTabCaptionFont load [12 0 0 12 0 0] makefont setfont\r\n"),
              std::u16string::npos);
    At(injector, PSINJECT_ENDSTREAM);
}

TEST_F(TabCaptionInjectorTest, TrueTypeCaptionIsAnImageOfWholeRows) {
    for (int rotation : {3292, 3294, 3295}) {
        SCOPED_TRACE(rotation);
        Captions captions;
        captions.trueType = 1;
        captions.font = u"DejaVu Sans";
        captions.rotation = rotation;
        StoreCaptions(captions);
        PSInjectTabCaptions injector;
        EXPECT_EQ(At(injector, PSINJECT_BEGINPROLOG).find(u"XylTabCaptionFont"), std::u16string::npos);
        m_log.Clear();
        const std::string side = Narrow(Side(injector, 1, 0));
        const ImageChunk image = FirstImage(side);
        ASSERT_TRUE(image.found) << side.substr(0, 400);
        EXPECT_EQ(image.wb % 32, 0);
        EXPECT_EQ(image.m0, image.wb);
        EXPECT_EQ(image.m3, image.rows);
        EXPECT_EQ(image.hex.size(), static_cast<size_t>(image.wb / 4 * image.rows));
        // Some black (a 0 bit) and some white.
        EXPECT_NE(image.hex.find_first_not_of('F'), std::string::npos);
        EXPECT_NE(image.hex.find('F'), std::string::npos);
        // Scaled to the printer's 600 dots per inch.
        EXPECT_EQ(image.sx, (image.wb * 72 + 300) / 600);
        EXPECT_TRUE(m_log.Has(u"PSInjectTabCaptions::InjectTrueTypeFontCaption", u"TabCaprion text size is '"));
        EXPECT_TRUE(m_log.Has(u"PSInjectTabCaptions::InjectTrueTypeFontCaption", u"Processing step: 0, lines: "));
        At(injector, PSINJECT_ENDSTREAM);
    }
}

TEST_F(TabCaptionInjectorTest, WithoutAPrinterContextTheImageIsDrawnAtThePrintersResolution) {
    Captions captions;
    captions.trueType = 1;
    captions.font = u"DejaVu Sans";
    StoreCaptions(captions);
    host::FailCall("CreateDCW", ERROR_INVALID_PRINTER_NAME);
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    const ImageChunk image = FirstImage(Narrow(Side(injector, 1, 0)));
    ASSERT_TRUE(image.found);
    // The printer description's 600 dots per inch.
    EXPECT_EQ(image.sx, (image.wb * 72 + 300) / 600);
    At(injector, PSINJECT_ENDSTREAM);
    EXPECT_EQ(host::handles::RunningThreadCount(), m_threads);
}

TEST_F(TabCaptionInjectorTest, ReleaseActsOnceAndANewPrologReleasesFirst) {
    StoreCaptions(Captions());
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    EXPECT_EQ(host::handles::RunningThreadCount(), m_threads + 1);
    // A job that ended without trailer and end of stream.
    At(injector, PSINJECT_BEGINPROLOG);
    EXPECT_EQ(host::handles::RunningThreadCount(), m_threads + 1);
    EXPECT_EQ(m_log.Count(kLabel, u"Deleting m_hPrinterDC"), 1);
    injector.ReleaseSpooler();
    injector.ReleaseSpooler();
    At(injector, PSINJECT_ENDSTREAM);
    EXPECT_EQ(m_log.Count(kLabel, u"Deleting m_hPrinterDC"), 2);
    EXPECT_EQ(host::handles::RunningThreadCount(), m_threads);
    EXPECT_EQ(host::handles::OpenCount(host::gdi::kKindDC), 0);
    // The printer context gives back no bitmap of its own.
    EXPECT_TRUE(m_log.Has(u"CODC::UninitializeDC", u"GetSafeHandle==NULL!"));
}

TEST_F(TabCaptionInjectorTest, ListHoldsSevenInjectorsWithTheTabCaptionsSecond) {
    RegisterInjectors();
    CThreadGlobalData2* spec = GetThreadSpec();
    spec->DeleteInjectors();
    m_log.Clear();
    spec->CreateInjectors();
    std::vector<std::u16string> constructors;
    for (const auto& e : m_log.Entries())
        if (e.message.IsEmpty() && e.label.Find(u"::") > 0 && e.label.Find(u"InjectPostscript") < 0)
            constructors.push_back(e.label.Str());
    const std::vector<std::u16string> expected = {
        u"PSInjectPagesPerSheet::PSInjectPagesPerSheet", u"PSInjectTabCaptions::Constructor",
        u"PSInjectResolution::PSInjectResolution",      u"PSInjectPageProgrammerv2::Constructor",
        u"PSInjectIrp::PSInjectIrp",                    u"PSInjectWatermark::PSInjectWatermark",
        u"PSInjectImageShift::PSInjectImageShift"};
    std::vector<std::u16string> injectors;
    for (const auto& c : constructors)
        if (std::find(expected.begin(), expected.end(), c) != expected.end()) injectors.push_back(c);
    EXPECT_EQ(injectors, expected);
    EXPECT_EQ(spec->Injectors().size(), 7u);
    m_log.Clear();
    COutputFile out(COutputFile::KIND_WITHOUT_TICKET);
    spec->InjectAll(PSINJECT_PAGENUMBER, &out, 1);
    EXPECT_EQ(m_log.Count(u"IInsertPDL::InjectPostscript"), 7);
    m_log.Clear();
    spec->DeleteInjectors();
    SetInjectorFactory(nullptr);
    EXPECT_EQ(m_log.Count(u"PSInjectTabCaptions::Destructor"), 1);
}

TEST_F(TabCaptionInjectorTest, TrueTypeCaptionWithoutAMemoryContextIsLoggedAndLeftOut) {
    Captions captions;
    captions.trueType = 1;
    StoreCaptions(captions);
    PSInjectTabCaptions injector;
    At(injector, PSINJECT_BEGINPROLOG);
    m_log.Clear();
    host::FailCall("CreateCompatibleDC", ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(Side(injector, 1, 0), kShow90 + kSelectA4 + kDrawing + kFinishedFront);
    bool logged = false;
    for (const auto& e : m_log.Entries())
        logged |= e.level == LOG_ERR && e.label == u"PSInjectTabCaption::InjectTrueTypeFontCaption" &&
                  e.message.Find(u"Failed to create an images for tabcaption 'Intro'; could not create a "
                                 u"DeviceContext(DC); Windows last error: ") == 0;
    EXPECT_TRUE(logged);
    At(injector, PSINJECT_ENDSTREAM);
}

// Entries of exactly this level, label and message.
int Lines(const LogCapture& log, int level, const char16_t* label, const std::u16string& message) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.level == level && e.label == label && e.message.Str() == message;
    return n;
}

// A signal of the hand-shake that fails: the job completes, the failure is
// logged, and the worker ends with the release (by the end of the stream or
// by the destructor) even when no signal gets through.
TEST_F(TabCaptionInjectorTest, FailedSignalsOfTheHandShakeAreTriedAgainAndTheWorkerStillEnds) {
    constexpr const char16_t* kWorkerLabel = u"PSInjectTabCaptions::DCResource::CDCResource";
    constexpr const char16_t* kDeleterLabel = u"PSInjectTabCaptions::CDCResource::~CDCResource";
    struct Case {
        const char* name;
        bool atProlog;  // the failures are forced for the prolog, else for the release
        int failures;   // -1: every signal while they are forced
        bool destroy;   // released by the destructor
    } cases[] = {
        {"created signal fails once", true, 1, false},
        {"delete signal fails once", false, 1, false},
        {"delete signal fails once, at the destructor", false, 1, true},
        {"no signal gets through at the release", false, -1, false},
        {"no signal gets through at the destructor", false, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreCaptions(Captions());
        m_log.Clear();
        auto injector = std::make_unique<PSInjectTabCaptions>();
        if (c.atProlog) host::FailCall("SetEvent", ERROR_INVALID_HANDLE, c.failures);
        EXPECT_EQ(At(*injector, PSINJECT_BEGINPROLOG).substr(0, kShow90.size()), kShow90);
        host::ClearFailures();
        EXPECT_TRUE(m_log.Has(kLabel, u"m_hCreatedPrinterDC event received"));
        EXPECT_EQ(Count(Side(*injector, 1, 0), u"(Intro)"), 1);
        if (!c.atProlog) host::FailCall("SetEvent", ERROR_INVALID_HANDLE, c.failures);
        if (c.destroy) {
            injector.reset();
        } else {
            EXPECT_EQ(At(*injector, PSINJECT_ENDSTREAM), u"");
            EXPECT_FALSE(injector->HasPrinterDCThread());
        }
        host::ClearFailures();
        EXPECT_EQ(host::handles::RunningThreadCount(), m_threads);
        EXPECT_EQ(host::handles::OpenCount(host::gdi::kKindDC), 0);
        EXPECT_EQ(m_log.Count(kLabel, u"Deleting m_hPrinterDC"), 1);
        if (c.atProlog) {
            EXPECT_EQ(Lines(m_log, LOG_WARN, kWorkerLabel, u"Problem in signalling m_hPrinterDCCreateDoneEvent (attempt 1 of 3)!"), 1);
            EXPECT_EQ(m_log.Count(kWorkerLabel, u"Problem in signalling m_hPrinterDCCreateDoneEvent!"), 0);
        } else if (c.failures == 1) {
            EXPECT_EQ(Lines(m_log, LOG_WARN, kLabel, u"Problem in signalling m_hDeletePrinterDC (attempt 1 of 3)!"), 1);
            EXPECT_EQ(m_log.Count(kLabel, u"Problem in signalling m_hDeletePrinterDC (attempt 2 of 3)!"), 0);
            EXPECT_EQ(m_log.Count(kLabel, u"Error signalling m_hDeletePrinterDC"), 0);
        } else {
            for (const char16_t* line : {u"Problem in signalling m_hDeletePrinterDC (attempt 1 of 3)!",
                                         u"Problem in signalling m_hDeletePrinterDC (attempt 2 of 3)!",
                                         u"Problem in signalling m_hDeletePrinterDC (attempt 3 of 3)!"})
                EXPECT_EQ(Lines(m_log, LOG_WARN, kLabel, line), 1);
            EXPECT_EQ(Lines(m_log, LOG_ERR, kLabel, u"Error signalling m_hDeletePrinterDC"), 1);
            // The worker saw the release without a signal, deleted the
            // context and could not say so either; nobody waited for that.
            EXPECT_EQ(Lines(m_log, LOG_WARN, kDeleterLabel, u"Problem in signalling m_hPrinterDCDeleteDoneEvent (attempt 3 of 3)!"), 1);
            EXPECT_EQ(Lines(m_log, LOG_ERR, kDeleterLabel, u"Problem in signalling m_hPrinterDCDeleteDoneEvent!"), 1);
            EXPECT_EQ(m_log.Count(kLabel, u"WaitForSingleObject"), 0);
        }
        EXPECT_EQ(m_log.Count(kLabel, u"The printer DC thread has not ended!"), 0);
    }
}

// The wait for the worker's word fails: the prolog reads no context and
// writes nothing more, the captions are still drawn, the worker ends at the
// release, and the signal it gave late does not mislead the next job.
TEST_F(TabCaptionInjectorTest, AFailedWaitForTheContextLeavesTheJobWithoutItAndTheNextJobGetsItsOwn) {
    const std::u16string noHandShake =
        u"No hand-shake with the printer DC thread: the tab captions of this job are made without the printer DC";
    StoreCaptions(Captions());
    PSInjectTabCaptions injector;
    // Every wait fails while the prolog runs, the worker's too.
    host::FailCall("WaitForSingleObject", ERROR_INVALID_HANDLE, -1);
    EXPECT_EQ(At(injector, PSINJECT_BEGINPROLOG), u"");
    host::ClearFailures();
    EXPECT_EQ(Lines(m_log, LOG_ERR, kLabel, u"Problem in waiting for event m_hCreatedPrinterDC!"), 1);
    EXPECT_EQ(Lines(m_log, LOG_WARN, kLabel, noHandShake), 1);
    EXPECT_FALSE(m_log.Has(kLabel, u"m_hCreatedPrinterDC event received"));
    EXPECT_FALSE(m_log.Has(kLabel, u"NULL == m_hPrinterDC"));
    const std::u16string side = Side(injector, 1, 0);
    EXPECT_EQ(Count(side, u"/XylTabCaptionFont /Courier findfont def\r\n"), 1);
    EXPECT_EQ(Count(side, u"(Intro)"), 1);
    EXPECT_EQ(At(injector, PSINJECT_ENDSTREAM), u"");
    EXPECT_FALSE(injector.HasPrinterDCThread());
    EXPECT_EQ(host::handles::RunningThreadCount(), m_threads);
    EXPECT_EQ(host::handles::OpenCount(host::gdi::kKindDC), 0);
    EXPECT_FALSE(m_log.Has(kLabel, u"Deleting m_hPrinterDC"));

    m_log.Clear();
    EXPECT_EQ(At(injector, PSINJECT_BEGINPROLOG).substr(0, kShow90.size()), kShow90);
    EXPECT_TRUE(m_log.Has(kLabel, u"m_hCreatedPrinterDC event received"));
    EXPECT_EQ(Count(Side(injector, 1, 0), u"(Intro)"), 1);
    At(injector, PSINJECT_ENDSTREAM);
    EXPECT_EQ(m_log.Count(kLabel, u"Deleting m_hPrinterDC"), 1);
    EXPECT_EQ(Lines(m_log, LOG_WARN, kLabel, noHandShake), 0);
    EXPECT_EQ(host::handles::RunningThreadCount(), m_threads);
    EXPECT_EQ(host::handles::OpenCount(host::gdi::kKindDC), 0);
}

// One job as the injector sees it: the prolog, `sides` caption sides and
// the end of the stream, or the destructor for every third job.
void Job(int sides, bool destroy) {
    auto injector = std::make_unique<PSInjectTabCaptions>();
    Inject(*injector, PSINJECT_BEGINPROLOG, 0);
    for (int page = 1; page <= sides; ++page) Side(*injector, page, 0);
    if (!destroy) Inject(*injector, PSINJECT_ENDSTREAM, sides);
}

TEST_F(TabCaptionInjectorTest, TwoHundredJobsInARowLeaveNoThreadBehind) {
    StoreCaptions(Captions());
    host::FailCall("CreateDCW", ERROR_INVALID_PRINTER_NAME, 20, 7);
    for (int job = 0; job < 200; ++job) Job(job % 3, job % 3 == 2);
    EXPECT_EQ(host::handles::RunningThreadCount(), m_threads);
    EXPECT_EQ(host::handles::OpenCount(host::gdi::kKindDC), 0);
    EXPECT_EQ(m_log.Count(kLabel, u"NULL == m_hPrinterDC"), 20);
}

TEST_F(TabCaptionInjectorTest, JobsOnSixteenThreadsAtOnceLeaveNoThreadBehind) {
    host::FailCall("CreateDCW", ERROR_INVALID_PRINTER_NAME, 10, 3);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t) {
        threads.emplace_back([&ready] {
            HANDLE h = MakePrinterCurrent(false);
            StoreCaptions(Captions());
            ready.fetch_add(1);
            while (ready.load() < 16) std::this_thread::yield();
            for (int job = 0; job < 6; ++job) Job(1 + job % 2, job == 5);
            DataStorage::ReleaseInstance();
            ReleasePrinter(h);
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(host::handles::RunningThreadCount(), m_threads);
    EXPECT_EQ(host::handles::OpenCount(host::gdi::kKindDC), 0);
    EXPECT_EQ(m_log.Count(kLabel, u"NULL == m_hPrinterDC"), 10);
}

}  // namespace
