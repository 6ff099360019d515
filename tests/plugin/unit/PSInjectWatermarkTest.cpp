#include <map>

#include "InjectorTestSupport.h"
#include "PSInjectWatermark.h"

namespace {

using namespace injectortest;

std::u16string Lines(std::initializer_list<const char16_t*> lines) {
    std::u16string text;
    for (const char16_t* line : lines) text += std::u16string(line) + u"\r\n";
    return text;
}

// The definition as the printer expects it, line by line.
std::u16string Definition(const std::u16string& text, int size, const std::u16string& grey, int angle,
                          bool tiled) {
    std::u16string out = Lines({u"userdict /DrawWaterMark {", u"userdict begin"});
    out += u"/Watermark (" + text + u") def\r\n";
    CString n;
    n.Format(u"%d", size);
    out += u"/FontSize " + n.Str() + u" def\r\n";
    out += u"/Font /KozGoPro-Medium-UniJIS-UTF8-H def\r\n";
    out += u"/WaterMarkColor {" + grey + u" setgray} bind def\r\n";
    n.Format(u"%d", angle);
    out += u"/Angle " + n.Str() + u" def\r\n";
    out += Lines({u"", u"gsave", u"initgraphics"});
    out += tiled ? u"Angle rotate\r\nclippath\r\n" : u"clippath\r\n";
    out += Lines({u"pathbbox /MaxY exch def /MaxX exch def /MinY exch def /MinX exch def", u"", u"WaterMarkColor",
                  u"Font findfont FontSize scalefont setfont", u""});
    if (tiled)
        out += Lines({u"/MarkLen Watermark stringwidth pop 1 add 1.20 mul def", u"", u"MinY FontSize MaxY", u"{",
                      u"  MinX MarkLen MaxX", u"  {", u"    1 index moveto Watermark show", u"  } for", u"  pop",
                      u"} bind for"});
    else
        out += Lines({u"/MarkLen Watermark stringwidth pop def", u"MaxX MinX sub 2 div MaxY MinY sub 2 div translate",
                      u"Angle rotate", u"MarkLen 2 div neg FontSize 2 div neg  moveto Watermark show"});
    out += Lines({u"", u"grestore", u"end", u"} bind put", u""});
    return out;
}

const char16_t kCall[] = u"userdict /DrawWaterMark get exec\r\n";

struct Settings {
    uint32_t state = 0;
    const char16_t* text = u"DRAFT";
    uint32_t type = 0;
    uint32_t colour = 1;
    uint32_t firstPageOnly = 0;
    uint32_t position = 0;
    int angle = 45;
    int size = 64;
};

class PSInjectWatermarkTest : public InjectorTest {
protected:
    void Apply(const Settings& s) {
        Change<CDataTypeWatermark>([&](CDataTypeWatermark& v) {
            v.m_eWatermarkState = s.state;
            v.m_strText.Set(std::u16string(s.text));
            v.m_eType = s.type;
            v.m_eColor = s.colour;
            v.m_eFirstPageOnly = s.firstPageOnly;
            v.m_ePosition = s.position;
            v.m_iAngle = s.angle;
            v.m_iFontSize = s.size;
        });
    }
    // What the injector writes at every index for pages 1 and 2 (keyed by
    // index and page), leaving out the calls that write nothing.
    std::map<std::pair<DWORD, int>, std::u16string> Written() {
        PSInjectWatermark injector;
        std::map<std::pair<DWORD, int>, std::u16string> out;
        for (DWORD index : AllIndexes())
            for (int page : {1, 2}) {
                std::u16string text = Inject(injector, index, page);
                if (!text.empty()) out[{index, page}] = text;
            }
        return out;
    }
};

TEST_F(PSInjectWatermarkTest, DefaultSettingsWriteNothing) {
    EXPECT_TRUE(Written().empty());
    Settings off;
    off.state = 1;
    Apply(off);
    EXPECT_TRUE(Written().empty());
}

TEST_F(PSInjectWatermarkTest, DefinitionInThePrologAndCallsOnTheChosenPages) {
    using Map = std::map<std::pair<DWORD, int>, std::u16string>;
    const std::u16string centred = Definition(u"DRAFT", 64, u"0.58", 45, false);
    struct Case {
        const char* name;
        Settings settings;
        Map expected;
    };
    Settings background;
    Settings foreground;
    foreground.position = 1;
    Settings firstOnly;
    firstOnly.firstPageOnly = 1;
    Settings firstOnlyForeground = foreground;
    firstOnlyForeground.firstPageOnly = 1;
    Settings oddPosition;
    oddPosition.position = 2;
    Settings oddFirstPage;
    oddFirstPage.firstPageOnly = 2;
    Settings tiled;
    tiled.type = 3;
    tiled.angle = -30;
    tiled.size = 24;
    tiled.colour = 3;

    const std::pair<DWORD, int> prolog1{PSINJECT_BEGINPROLOG, 1}, prolog2{PSINJECT_BEGINPROLOG, 2};
    const Case cases[] = {
        {"background on every page", background,
         {{prolog1, centred}, {prolog2, centred}, {{PSINJECT_ENDPAGESETUP, 1}, kCall}, {{PSINJECT_ENDPAGESETUP, 2}, kCall}}},
        {"foreground on every page", foreground,
         {{prolog1, centred}, {prolog2, centred}, {{PSINJECT_SHOWPAGE, 1}, kCall}, {{PSINJECT_SHOWPAGE, 2}, kCall}}},
        {"first page only", firstOnly, {{prolog1, centred}, {prolog2, centred}, {{PSINJECT_ENDPAGESETUP, 1}, kCall}}},
        {"first page only, foreground", firstOnlyForeground,
         {{prolog1, centred}, {prolog2, centred}, {{PSINJECT_SHOWPAGE, 1}, kCall}}},
        {"unknown position: no call", oddPosition, {{prolog1, centred}, {prolog2, centred}}},
        {"unknown first-page value: no call", oddFirstPage, {{prolog1, centred}, {prolog2, centred}}},
        {"tiled", tiled,
         {{prolog1, Definition(u"DRAFT", 24, u"0.0", -30, true)},
          {prolog2, Definition(u"DRAFT", 24, u"0.0", -30, true)},
          {{PSINJECT_ENDPAGESETUP, 1}, kCall},
          {{PSINJECT_ENDPAGESETUP, 2}, kCall}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c.settings);
        EXPECT_EQ(c.expected, Written());
    }
}

TEST_F(PSInjectWatermarkTest, PageSetupLineKeepsItsWordingAndComesOnlyForTheBackground) {
    Settings s;
    Apply(s);
    PSInjectWatermark injector;
    m_log.Clear();
    Inject(injector, PSINJECT_ENDPAGESETUP, 4);
    Inject(injector, PSINJECT_SHOWPAGE, 4);
    Inject(injector, PSINJECT_BEGINPROLOG, 0);
    EXPECT_EQ((std::vector<std::u16string>{u"dwIndex == PSINJECT_BEGINPAGESETUP", u"dwIndex == PSINJECT_BEGINPROLOG"}),
              Messages(u"PSInjectWatermark::InjectPostscript"));
}

TEST_F(PSInjectWatermarkTest, TextIsEscapedForAPostScriptString) {
    struct Case {
        const char16_t* text;
        const char16_t* written;
    } const cases[] = {
        {u"a(b)\\c", u"a\\(b\\)\\\\c"},
        {u"\\(", u"\\\\\\("},
        {u"))", u"\\)\\)"},
        {u"Entwurf \u00e4\u00df \u6a5f\u5bc6", u"Entwurf \u00e4\u00df \u6a5f\u5bc6"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CString(c.written), PSInjectWatermark::EscapeText(CString(c.text)));
        Settings s;
        s.text = c.text;
        Apply(s);
        PSInjectWatermark injector;
        const std::u16string prolog = Inject(injector, PSINJECT_BEGINPROLOG, 0);
        EXPECT_NE(std::u16string::npos, prolog.find(u"/Watermark (" + std::u16string(c.written) + u") def\r\n"));
    }
}

TEST_F(PSInjectWatermarkTest, GreyLevelOfEachColourCode) {
    const std::pair<uint32_t, const char16_t*> cases[] = {
        {0, u"0.86"}, {1, u"0.58"}, {2, u"0.39"}, {3, u"0.0"}, {7, u"0.0"}, {0xFFFFFFFFu, u"0.0"}};
    for (const auto& c : cases) EXPECT_EQ(CString(c.second), PSInjectWatermark::GreyLevel(c.first)) << c.first;
}

// The longest text the setting holds arrives whole.
TEST_F(PSInjectWatermarkTest, LongestTextArrivesWhole) {
    Settings s;
    const std::u16string longest(128, u'W');
    s.text = longest.c_str();
    Apply(s);
    PSInjectWatermark injector;
    EXPECT_EQ(Definition(longest, 64, u"0.58", 45, false), Inject(injector, PSINJECT_BEGINPROLOG, 0));
}

}  // namespace
