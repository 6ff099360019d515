#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "PaperTables.h"
#include "TextEncoding.h"

namespace {

std::string Narrow(const std::u16string& text) { return Utf16ToUtf8(text); }

bool StartsWith(const std::u16string& text, const std::u16string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The tolerance of the name search at factor 1.
bool WithinNameTolerance(double a, double b) { return std::floor(std::fabs(a - b) + 0.5) <= 1; }

}  // namespace

// A sample of rows, written out here independently of the table's own file.
TEST(PaperTables, PaperCodeRowsSample) {
    struct Case {
        uint16_t code;
        double width, height;
    };
    const Case cases[] = {
        {1, 2159, 2794},  {4, 4318, 2794},   {9, 2100, 2970},  {26, 8636, 11176}, {39, 3778, 2794},
        {48, 0, 0},       {49, 0, 0},        {53, 2354, 3223}, {66, 4200, 5940},  {75, 2794, 2159},
        {93, 1880, 2600}, {103, 1200, 3090}, {117, 3240, 2290}, {118, 4580, 3240},
    };
    for (const Case& c : cases) {
        double w = -1, h = -1;
        ASSERT_TRUE(PaperCodeToSize(w, h, MEASUREUNIT_TENTH_MM, c.code)) << c.code;
        EXPECT_EQ(w, c.width) << c.code;
        EXPECT_EQ(h, c.height) << c.code;
    }
    EXPECT_EQ(PaperCodeTable().size(), 118u);
}

TEST(PaperTables, PaperNameToCodeAndSizeByNameThenBySize) {
    const struct {
        const char16_t* name;
        int code;
        double width, height;
    } cases[] = {
        {u"A4", 9, 2100, 2970},
        {u"A3", 8, 2970, 4200},
        {u"A5", 11, 1480, 2100},  // no code by name: the code of its size
        {u"Letter", 1, 2159, 2794},
    };
    for (const auto& c : cases) {
        int code = -1;
        double w = -1, h = -1;
        ASSERT_TRUE(PaperNameToCodeAndSize(c.name, code, w, h)) << Utf16ToUtf8(c.name);
        EXPECT_EQ(code, c.code) << Utf16ToUtf8(c.name);
        EXPECT_EQ(w, c.width) << Utf16ToUtf8(c.name);
        EXPECT_EQ(h, c.height) << Utf16ToUtf8(c.name);
    }
    for (const char16_t* unknown : {u"", u"a4", u"Nameless"}) {
        int code = -1;
        double w = -1, h = -1;
        EXPECT_FALSE(PaperNameToCodeAndSize(unknown, code, w, h));
        EXPECT_EQ(code, -1);
        EXPECT_EQ(w, -1);
    }
}

TEST(PaperTables, PaperCodeToSizeUnitsAndBounds) {
    double w = -1, h = -1;
    ASSERT_TRUE(PaperCodeToSize(w, h, MEASUREUNIT_MM, 9));
    EXPECT_DOUBLE_EQ(w, 210.0);
    EXPECT_DOUBLE_EQ(h, 297.0);
    ASSERT_TRUE(PaperCodeToSize(w, h, MEASUREUNIT_POINT, 1));
    EXPECT_DOUBLE_EQ(w, 612.0);
    EXPECT_DOUBLE_EQ(h, 792.0);
    ASSERT_TRUE(PaperCodeToSize(w, h, MEASUREUNIT_HUNDREDTH_INCH, 3));
    EXPECT_DOUBLE_EQ(w, 1100.0);
    EXPECT_DOUBLE_EQ(h, 1700.0);

    for (uint16_t code : {uint16_t(0), uint16_t(119), uint16_t(0xFFFF)}) {
        w = -1;
        h = -2;
        EXPECT_FALSE(PaperCodeToSize(w, h, MEASUREUNIT_TENTH_MM, code)) << code;
        EXPECT_EQ(w, -1);
        EXPECT_EQ(h, -2);
    }
    // An unknown unit: a known code, so true, but nothing written.
    w = -1;
    h = -2;
    EXPECT_TRUE(PaperCodeToSize(w, h, 6, 9));
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -2);
}

// Every paper code's size finds its paper name, and the name gives the size
// back; a size that no named paper has gets a "Custom" name.
TEST(PaperTables, EveryPaperCodeGoesToNameToSizeAndBack) {
    int named = 0;
    for (const PaperCodeSize& row : PaperCodeTable()) {
        SCOPED_TRACE(testing::Message() << "code " << row.m_usCode);
        double w = 0, h = 0;
        ASSERT_TRUE(PaperCodeToSize(w, h, MEASUREUNIT_TENTH_MM, row.m_usCode));
        if (w == 0 && h == 0) {
            continue;
        }
        std::u16string name;
        if (!SizeToPaperName(w, h, name, MEASUREUNIT_TENTH_MM, MEASUREUNIT_MM, 1)) {
            EXPECT_TRUE(StartsWith(name, u"Custom ")) << Narrow(name);
            continue;
        }
        ++named;
        // The name reads as its paper's nominal size; the code's size is that
        // size or one of the paper's other accepted sizes.
        double pw = 0, ph = 0;
        ASSERT_TRUE(ParseMediaSize(pw, ph, MEASUREUNIT_TENTH_MM, name)) << Narrow(name);
        const NamedPaperSize* row = nullptr;
        for (const NamedPaperSize& r : CPaperSizeNameTable::Instance().Rows()) {
            if (r.m_strSecondName == name) {
                row = &r;
                break;
            }
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(pw, row->m_Size1.m_dWidth);
        EXPECT_EQ(ph, row->m_Size1.m_dHeight);
        bool accepted = false;
        for (const PaperSizePair& pair : {row->m_Size1, row->m_Size2, row->m_Size3, row->m_Size4}) {
            accepted = accepted || (!pair.IsEmpty() && WithinNameTolerance(pair.m_dWidth, std::min(w, h)) &&
                                    WithinNameTolerance(pair.m_dHeight, std::max(w, h)));
        }
        EXPECT_TRUE(accepted) << Narrow(name);
        // The nominal size gives the same name again.
        std::u16string again;
        EXPECT_TRUE(SizeToPaperName(ph, pw, again, MEASUREUNIT_TENTH_MM, MEASUREUNIT_MM, 1));
        EXPECT_EQ(Narrow(again), Narrow(name));
    }
    EXPECT_GT(named, 40);

    struct Case {
        uint16_t code;
        const char16_t* name;
    };
    const Case cases[] = {
        {1, u"Letter 8.5x11"}, {3, u"Tabloid 11x17"}, {4, u"Tabloid 11x17"}, {5, u"Legal"},
        {6, u"Statement 5.5x8.5"}, {7, u"Executive"}, {8, u"A3"}, {9, u"A4"},
        {11, u"A5"}, {12, u"JIS B4"}, {13, u"JIS B5"}, {14, u"Legal 8.5x13"},
        {34, u"ISO B5"}, {42, u"ISO B4"}, {70, u"A6"}, {77, u"A4"},
    };
    for (const Case& c : cases) {
        double w = 0, h = 0;
        ASSERT_TRUE(PaperCodeToSize(w, h, MEASUREUNIT_TENTH_MM, c.code));
        std::u16string name;
        EXPECT_TRUE(SizeToPaperName(w, h, name, MEASUREUNIT_TENTH_MM, MEASUREUNIT_MM, 1)) << c.code;
        EXPECT_EQ(Narrow(name), Narrow(c.name)) << c.code;
    }
}

// Every name of the named table reads as its row's size, and that size finds
// a paper name again (never a "Custom" one) which reads as the same size.
TEST(PaperTables, EveryNamedRowGoesToSizeToNameAndBack) {
    const std::vector<NamedPaperSize>& rows = CPaperSizeNameTable::Instance().Rows();
    ASSERT_EQ(rows.size(), 103u);
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        for (const std::u16string& name : {rows[i].m_strFirstName, rows[i].m_strSecondName}) {
            if (name.empty()) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "row " << i << " " << Narrow(name));
            // The first row carrying the name answers.
            size_t first = 0;
            while (rows[first].m_strFirstName != name && rows[first].m_strSecondName != name) {
                ++first;
            }
            ASSERT_LE(first, i);
            double w = 0, h = 0;
            ASSERT_TRUE(ParseMediaSize(w, h, MEASUREUNIT_TENTH_MM, name));
            EXPECT_EQ(w, rows[first].m_Size1.m_dWidth);
            EXPECT_EQ(h, rows[first].m_Size1.m_dHeight);

            std::u16string found;
            const bool matched = SizeToPaperName(w, h, found, MEASUREUNIT_TENTH_MM, MEASUREUNIT_MM, 1);
            EXPECT_FALSE(StartsWith(found, u"Custom")) << Narrow(found);
            if (matched) {
                double fw = 0, fh = 0;
                ASSERT_TRUE(ParseMediaSize(fw, fh, MEASUREUNIT_TENTH_MM, found)) << Narrow(found);
                EXPECT_TRUE(WithinNameTolerance(fw, w)) << Narrow(found);
                EXPECT_TRUE(WithinNameTolerance(fh, h)) << Narrow(found);
            }
        }
    }
    const NamedPaperSize& end = rows.back();
    EXPECT_TRUE(end.m_strFirstName.empty() && end.m_strSecondName.empty());
    EXPECT_TRUE(end.m_Size1.IsEmpty() && end.m_Size2.IsEmpty() && end.m_Size3.IsEmpty() && end.m_Size4.IsEmpty());
}

TEST(PaperTables, NamedRowsSample) {
    const std::vector<NamedPaperSize>& rows = CPaperSizeNameTable::Instance().Rows();
    // Point sizes are held in tenths of a millimetre.
    EXPECT_DOUBLE_EQ(rows[20].m_Size2.m_dWidth, 595.0 * 254 / 72);
    EXPECT_DOUBLE_EQ(rows[20].m_Size2.m_dHeight, 842.0 * 254 / 72);
    EXPECT_EQ(rows[0].m_Size4.m_dWidth, 1050);
    EXPECT_EQ(rows[0].m_Size4.m_dHeight, 1480);
    EXPECT_NEAR(rows[5].m_Size3.m_dWidth, 1284.111, 0.001);
    EXPECT_NEAR(rows[5].m_Size3.m_dHeight, 1820.333, 0.001);
    EXPECT_EQ(Narrow(rows[46].m_strFirstName), "");
    EXPECT_EQ(Narrow(rows[46].m_strSecondName), "305x488");
    EXPECT_TRUE(rows[96].m_Size2.IsEmpty());

    struct Case {
        const char16_t* name;
        double width, height;
    };
    const Case cases[] = {
        {u"ISO_B6", 1250, 1760},      {u"K16", 1950, 2700},        {u"Standard Folio", 2100, 3300},
        {u"305x440 (12x17.3)", 3048, 4394.2}, {u"12.6x19.2", 3200.4, 4876.8}, {u"8 1/8x13 1/4", 2063.75, 3365.5},
        {u"13x19", 3302, 4826},       {u"ledger", 2794, 4318},     {u"Executive", 1841.5, 2667},
        {u"Letter 8.25x10", 2095.5, 2540},
    };
    for (const Case& c : cases) {
        double w = 0, h = 0;
        EXPECT_TRUE(ParseMediaSize(w, h, MEASUREUNIT_TENTH_MM, c.name)) << Narrow(c.name);
        EXPECT_EQ(w, c.width) << Narrow(c.name);
        EXPECT_EQ(h, c.height) << Narrow(c.name);
    }
}

TEST(PaperTables, SizeToPaperNameCases) {
    struct Case {
        double width, height;
        MeasureUnit unit;
        int factor;
        const char16_t* name;
        bool result;
    };
    const Case cases[] = {
        {2970, 2100, MEASUREUNIT_TENTH_MM, 1, u"A4", true},  // either orientation
        {2101, 2970, MEASUREUNIT_TENTH_MM, 1, u"A4", true},
        {2102, 2970, MEASUREUNIT_TENTH_MM, 1, u"Custom 210.2x297.0", false},
        {2100, 3300, MEASUREUNIT_TENTH_MM, 1, u"Folio", true},  // the first of its group
        {3302, 4826, MEASUREUNIT_TENTH_MM, 1, u"13x19", false},  // a row without a second name
        {3048, 4572, MEASUREUNIT_TENTH_MM, 1, u"305x457", true},
        {1480, 2100, MEASUREUNIT_TENTH_MM, 1, u"A5", true},  // a further accepted size
        {1284, 1820, MEASUREUNIT_TENTH_MM, 1, u"JIS B6", true},
        {0, 0, MEASUREUNIT_TENTH_MM, 1, u"Custom 0.0x0.0", false},  // empty pairs never match
        {595, 842, MEASUREUNIT_POINT, 1, u"A4", true},
        {8.27, 11.69, MEASUREUNIT_INCH, 1, u"A4", true},
        {21.0, 29.7, MEASUREUNIT_TENTH_INCH, 1, u"Custom 53.3x75.4", false},
        {2100.05, 2970, MEASUREUNIT_TENTH_MM, 15, u"A4", true},
        {2100.11, 2970, MEASUREUNIT_TENTH_MM, 15, u"Custom 210.0x297.0", false},
    };
    for (const Case& c : cases) {
        std::u16string name = u"unchanged";
        EXPECT_EQ(SizeToPaperName(c.width, c.height, name, c.unit, MEASUREUNIT_MM, c.factor), c.result)
            << c.width << " x " << c.height;
        EXPECT_EQ(Narrow(name), Narrow(c.name)) << c.width << " x " << c.height;
    }
}

namespace {

struct CustomCase {
    MeasureUnit nameUnit;
    const char* text;
};

// 2102 x 2970 tenths of a millimetre matches no paper; each value is rounded
// to single precision before it is written (116.929131, not 116.929134).
const CustomCase kCustomCases[] = {
    {MEASUREUNIT_INCH, "Custom 8.28x11.69"},
    {MEASUREUNIT_TENTH_INCH, "Custom 82.755905x116.929131"},
    {MEASUREUNIT_HUNDREDTH_INCH, "Custom 827.559082x1169.291382"},
    {MEASUREUNIT_MM, "Custom 210.2x297.0"},
    {MEASUREUNIT_TENTH_MM, "Custom 2102.000000x2970.000000"},
    {MEASUREUNIT_POINT, "Custom 595.842529x841.889771"},
    {7, "Custom 2102.000000x2970.000000"},
};

void ExpectCustomTexts() {
    for (const CustomCase& c : kCustomCases) {
        std::u16string name;
        EXPECT_FALSE(SizeToPaperName(2970, 2102, name, MEASUREUNIT_TENTH_MM, c.nameUnit, 1));
        EXPECT_EQ(Narrow(name), c.text) << c.nameUnit;
    }
}

// Switches the process to a locale whose decimal mark is not a full stop,
// when one is installed, and back at the end.
class ForeignNumericLocale {
public:
    ForeignNumericLocale() {
        const char* current = std::setlocale(LC_ALL, nullptr);
        m_previous = current ? current : "C";
        for (const char* candidate : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                                      "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
            if (std::setlocale(LC_ALL, candidate) && std::localeconv()->decimal_point[0] != '.') {
                m_name = candidate;
                return;
            }
        }
        std::setlocale(LC_ALL, m_previous.c_str());
    }
    ~ForeignNumericLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool Active() const { return !m_name.empty(); }

private:
    std::string m_previous;
    std::string m_name;
};

}  // namespace

TEST(PaperTables, CustomTextsPerUnit) { ExpectCustomTexts(); }

TEST(PaperTables, CustomTextsIgnoreTheProcessLocale) {
    ForeignNumericLocale locale;
    if (!locale.Active()) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ExpectCustomTexts();
    double w = 0, h = 0;
    EXPECT_TRUE(ParseMediaSize(w, h, MEASUREUNIT_TENTH_MM, u"210.5x297"));
    EXPECT_EQ(w, 2105);
}

TEST(PaperTables, ParseMediaSizeCases) {
    struct Case {
        const char16_t* text;
        MeasureUnit unit;
        double width, height;
        bool result;
    };
    const Case cases[] = {
        {u"Standard Folio", MEASUREUNIT_TENTH_MM, 2100, 3300, true},
        {u"Folio", MEASUREUNIT_MM, 210, 330, true},
        {u"A4", MEASUREUNIT_INCH, 2100 / 254.0, 2970 / 254.0, true},
        {u"width 2970 length 2100", MEASUREUNIT_TENTH_MM, 2100, 2970, true},
        {u"width  2100   length 2970 ", MEASUREUNIT_TENTH_MM, 2100, 2970, true},
        {u"297x210", MEASUREUNIT_MM, 210, 297, true},
        {u"210.5x297", MEASUREUNIT_TENTH_MM, 2105, 2970, true},
        {u"+210x297", MEASUREUNIT_TENTH_MM, 2100, 2970, true},
        {u"", MEASUREUNIT_TENTH_MM, 0, 0, false},
        {u"", MEASUREUNIT_INCH, 0, 0, false},
        // Blanks around the numbers: no size, so A4.
        {u"210 x 297", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"210 x 297", MEASUREUNIT_MM, 210, 297, false},
        {u"a4", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"width 2970 length 2100.5", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        // The "width" form is chosen but fails; the "x" form is not tried.
        {u"width 3000x4000 length", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"width2970 length 2100", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"width 99999999999 length 2100", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"210x297x5", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"210xx297", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"x210", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"nanx297", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"infxinf", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"1e999x297", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"Custom 210.2x297.0", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
        {u"\xFF12\xFF11\xFF10x297", MEASUREUNIT_TENTH_MM, 2100, 2970, false},  // full-width digits
        {u"A4 ", MEASUREUNIT_TENTH_MM, 2100, 2970, false},
    };
    for (const Case& c : cases) {
        double w = -1, h = -1;
        EXPECT_EQ(ParseMediaSize(w, h, c.unit, c.text), c.result) << Narrow(c.text);
        EXPECT_DOUBLE_EQ(w, c.width) << Narrow(c.text);
        EXPECT_DOUBLE_EQ(h, c.height) << Narrow(c.text);
    }
}

TEST(PaperTables, PaperNameToCode) {
    struct Case {
        const char16_t* name;
        int code;
    };
    const Case cases[] = {
        {u"Letter", 1}, {u"Tabloid", 3}, {u"Legal", 5}, {u"Statement", 6}, {u"A3", 8},
        {u"A4", 9}, {u"B4", 12}, {u"B5", 13}, {u"ISOB5", 34}, {u"Legal Gov 8.5x12", 40},
        {u"Legal 8.5x13", 41}, {u"ISOB4", 42}, {u"Letter tab", 44}, {u"letter", 0}, {u"A5", 0},
        {u"", 0}, {u"A4 ", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaperNameToCode(c.name), c.code) << Narrow(c.name);
    }
    // The names whose size the named table knows agree with their code's size.
    for (const Case& c : cases) {
        double nw = 0, nh = 0, cw = 0, ch = 0;
        if (c.code == 0 || !ParseMediaSize(nw, nh, MEASUREUNIT_TENTH_MM, c.name)) {
            continue;
        }
        ASSERT_TRUE(PaperCodeToSize(cw, ch, MEASUREUNIT_TENTH_MM, static_cast<uint16_t>(c.code)));
        EXPECT_TRUE(WithinNameTolerance(nw, std::min(cw, ch))) << Narrow(c.name);
        EXPECT_TRUE(WithinNameTolerance(nh, std::max(cw, ch))) << Narrow(c.name);
    }
}

TEST(PaperTables, SplitWString) {
    struct Case {
        const char16_t* text;
        const char16_t* delimiter;
        bool keepEmpty;
        std::vector<std::u16string> pieces;
    };
    const Case cases[] = {
        {u"a$b$$c", u"$", false, {u"a", u"b", u"c"}},
        {u"a$b$$c", u"$", true, {u"a", u"b", u"", u"c"}},
        {u"$a$", u"$", false, {u"a"}},
        {u"$a$", u"$", true, {u"", u"a", u""}},
        {u"abc", u"$", true, {u"abc"}},
        {u"", u"$", true, {}},
        {u"abc", u"", true, {}},
        {u"aaa", u"aa", true, {u"", u"a"}},
        {u"aaa", u"aa", false, {u"a"}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> pieces = {u"kept"};
        EXPECT_EQ(SplitWString(c.text, c.delimiter, pieces, c.keepEmpty), static_cast<int>(c.pieces.size() + 1))
            << Narrow(c.text);
        ASSERT_EQ(pieces.size(), c.pieces.size() + 1) << Narrow(c.text);
        EXPECT_EQ(pieces[0], u"kept");
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            EXPECT_EQ(Narrow(pieces[i + 1]), Narrow(c.pieces[i])) << Narrow(c.text) << " piece " << i;
        }
    }
}

// The table built with the library's static objects is the one every caller
// reads; without it callers still get a complete table.
TEST(PaperTables, NameTableInstance) {
    const CPaperSizeNameTable* before = &CPaperSizeNameTable::Instance();
    EXPECT_EQ(before->Rows().size(), 103u);
    {
        CPaperSizeNameTable table;
        const CPaperSizeNameTable* now = &CPaperSizeNameTable::Instance();
        EXPECT_TRUE(now == &table || now == before);
        EXPECT_EQ(now->Rows().size(), 103u);
        std::u16string name;
        EXPECT_TRUE(SizeToPaperName(2100, 2970, name, MEASUREUNIT_TENTH_MM, MEASUREUNIT_MM, 1));
    }
    EXPECT_EQ(CPaperSizeNameTable::Instance().Rows().size(), 103u);
    std::u16string name;
    EXPECT_TRUE(SizeToPaperName(2100, 2970, name, MEASUREUNIT_TENTH_MM, MEASUREUNIT_MM, 1));
}
