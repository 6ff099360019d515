#include "PaperTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>

#include "PaperTablesTexts.h"
#include "TextEncoding.h"

namespace {

constexpr double PT(double points) { return points * 254 / 72; }

struct NamedPaperRowData {
    const char16_t* firstName;
    const char16_t* secondName;
    double w1, h1, w2, h2, w3, h3, w4, h4;
};

struct PaperNameCodeData {
    const char16_t* name;
    int code;
};

#define PAPER_CODE_ROW(code, width, height) PaperCodeSize{code, width, height},
#define PAPER_NAME_ROW(first, second, w1, h1, w2, h2, w3, h3, w4, h4)
#define PAPER_NAME_CODE(name, code)
constexpr std::array<PaperCodeSize, kPaperCodeCount> kPaperCodes = {{
#include "PaperTableRows.inc"
}};
#undef PAPER_CODE_ROW
#undef PAPER_NAME_ROW
#undef PAPER_NAME_CODE

#define PAPER_CODE_ROW(code, width, height)
#define PAPER_NAME_ROW(first, second, w1, h1, w2, h2, w3, h3, w4, h4) {first, second, w1, h1, w2, h2, w3, h3, w4, h4},
#define PAPER_NAME_CODE(name, code)
constexpr NamedPaperRowData kNamedRows[] = {
#include "PaperTableRows.inc"
};
#undef PAPER_CODE_ROW
#undef PAPER_NAME_ROW
#undef PAPER_NAME_CODE
static_assert(std::size(kNamedRows) == 103, "102 named rows and the end row");

#define PAPER_CODE_ROW(code, width, height)
#define PAPER_NAME_ROW(first, second, w1, h1, w2, h2, w3, h3, w4, h4)
#define PAPER_NAME_CODE(name, code) {name, code},
constexpr PaperNameCodeData kNameCodes[] = {
#include "PaperTableRows.inc"
};
#undef PAPER_CODE_ROW
#undef PAPER_NAME_ROW
#undef PAPER_NAME_CODE

constexpr bool CodesAreInOrder() {
    for (size_t i = 0; i < kPaperCodes.size(); ++i) {
        if (kPaperCodes[i].m_usCode != i + 1) {
            return false;
        }
    }
    return true;
}
static_assert(CodesAreInOrder(), "one row per paper code, 1 to 118 in order");

constexpr double kA4Width = 2100;
constexpr double kA4Height = 2970;

// A length held in tenths of a millimetre, written in `unit`; unknown units
// leave it as it is.
double FromTenthMillimetres(double value, MeasureUnit unit) {
    switch (unit) {
    case MEASUREUNIT_INCH: return value / 254;
    case MEASUREUNIT_TENTH_INCH: return value / 254 * 10;
    case MEASUREUNIT_HUNDREDTH_INCH: return value / 254 * 100;
    case MEASUREUNIT_MM: return value / 10;
    case MEASUREUNIT_POINT: return value / 254 * 72;
    default: return value;
    }
}

// floor(factor * |a - b| + 0.5) <= 1: the tolerance of the name search.
bool WithinNameTolerance(double a, double b, int factor) {
    return std::floor(factor * std::fabs(a - b) + 0.5) <= 1;
}

bool PairMatches(const PaperSizePair& pair, double shortSide, double longSide, int factor) {
    return !pair.IsEmpty() && WithinNameTolerance(shortSide, pair.m_dWidth, factor) &&
           WithinNameTolerance(longSide, pair.m_dHeight, factor);
}

// printf's "%.Nf" of the value rounded to single precision, always with a
// full stop whatever the process locale says.
std::string FixedText(double value, int decimals) {
    const double rounded = static_cast<double>(static_cast<float>(value));
    char buffer[128];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), rounded, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) {
        return std::string();
    }
    return std::string(buffer, result.ptr);
}

std::u16string CustomSizeName(double shortSide, double longSide, MeasureUnit nameUnit) {
    int decimals = PaperTablesTexts::kOtherDecimals;
    if (nameUnit == MEASUREUNIT_INCH) {
        decimals = PaperTablesTexts::kInchDecimals;
    } else if (nameUnit == MEASUREUNIT_MM) {
        decimals = PaperTablesTexts::kMmDecimals;
    }
    std::string text = PaperTablesTexts::kCustomPrefix;
    text += FixedText(FromTenthMillimetres(shortSide, nameUnit), decimals);
    text += PaperTablesTexts::kCustomSeparator;
    text += FixedText(FromTenthMillimetres(longSide, nameUnit), decimals);
    return Utf8ToUtf16(text);
}

// The piece as plain ASCII, or false when it holds anything else.
bool ToAscii(const std::u16string& piece, std::string& out) {
    out.clear();
    out.reserve(piece.size());
    for (char16_t unit : piece) {
        if (unit == 0 || unit > 0x7F) {
            return false;
        }
        out.push_back(static_cast<char>(unit));
    }
    return true;
}

// A leading '+' is accepted as a sign, as by the number readers elsewhere in
// the driver; from_chars only knows '-'.
bool StripPlus(std::string& text) {
    if (!text.empty() && text[0] == '+') {
        text.erase(0, 1);
        return !text.empty() && text[0] != '-' && text[0] != '+';
    }
    return true;
}

// The whole piece is one integer: no blanks, nothing after it, within range.
bool ReadWholeInt(const std::u16string& piece, int& value) {
    std::string text;
    if (!ToAscii(piece, text) || !StripPlus(text) || text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// The whole piece is one finite decimal number.
bool ReadWholeDouble(const std::u16string& piece, double& value) {
    std::string text;
    if (!ToAscii(piece, text) || !StripPlus(text) || text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value, std::chars_format::general);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

bool Contains(const std::u16string& text, const char16_t* part) { return text.find(part) != std::u16string::npos; }

}  // namespace

const std::array<PaperCodeSize, kPaperCodeCount>& PaperCodeTable() { return kPaperCodes; }

std::atomic<const CPaperSizeNameTable*> CPaperSizeNameTable::s_pInstance{nullptr};

CPaperSizeNameTable::CPaperSizeNameTable(Unregistered) {
    m_vecRows.reserve(std::size(kNamedRows));
    for (const NamedPaperRowData& row : kNamedRows) {
        NamedPaperSize named;
        named.m_strFirstName = row.firstName;
        named.m_strSecondName = row.secondName;
        named.m_Size1 = {row.w1, row.h1};
        named.m_Size2 = {PT(row.w2), PT(row.h2)};
        named.m_Size3 = {row.w3, row.h3};
        named.m_Size4 = {row.w4, row.h4};
        m_vecRows.push_back(std::move(named));
    }
}

CPaperSizeNameTable::CPaperSizeNameTable() : CPaperSizeNameTable(Unregistered{}) {
    const CPaperSizeNameTable* expected = nullptr;
    m_bRegistered = s_pInstance.compare_exchange_strong(expected, this, std::memory_order_acq_rel);
}

CPaperSizeNameTable::~CPaperSizeNameTable() {
    if (m_bRegistered) {
        s_pInstance.store(nullptr, std::memory_order_release);
    }
}

const CPaperSizeNameTable& CPaperSizeNameTable::Instance() {
    if (const CPaperSizeNameTable* table = s_pInstance.load(std::memory_order_acquire)) {
        return *table;
    }
    // Never destroyed, so that it outlives every static object that may ask.
    static const CPaperSizeNameTable* const s_pPrivate = new CPaperSizeNameTable(Unregistered{});
    return *s_pPrivate;
}

bool PaperCodeToSize(double& width, double& height, MeasureUnit unit, uint16_t code) {
    if (code < 1 || code > kPaperCodes.size()) {
        return false;
    }
    const PaperCodeSize& row = kPaperCodes[code - 1];
    if (IsKnownUnit(unit)) {
        width = FromTenthMillimetres(row.m_dWidth, unit);
        height = FromTenthMillimetres(row.m_dHeight, unit);
    }
    return true;
}

int PaperNameToCode(const std::u16string& name) {
    for (const PaperNameCodeData& entry : kNameCodes) {
        if (name == entry.name) {
            return entry.code;
        }
    }
    return 0;
}

bool PaperNameToCodeAndSize(const std::u16string& name, int& code, double& width, double& height) {
    if (name.empty()) return false;
    const CPaperSizeNameTable& table = CPaperSizeNameTable::Instance();
    const std::vector<NamedPaperSize>& rows = table.Rows();
    const NamedPaperSize* row = nullptr;
    for (size_t i = 0; i < table.SearchableCount() && !row; ++i) {
        if (rows[i].m_strFirstName == name || rows[i].m_strSecondName == name) row = &rows[i];
    }
    if (!row) return false;

    // The name's own code; else the first code of the row's size, within
    // half a millimetre in either orientation (A5 is 148.5 mm wide by name,
    // 148 mm by its code).
    constexpr double kTolerance = 5.0;
    const double shortSide = std::min(row->m_Size1.m_dWidth, row->m_Size1.m_dHeight);
    const double longSide = std::max(row->m_Size1.m_dWidth, row->m_Size1.m_dHeight);
    int found = PaperNameToCode(name);
    for (size_t i = 0; i < kPaperCodes.size() && found == 0; ++i) {
        const PaperCodeSize& c = kPaperCodes[i];
        const double cShort = std::min(c.m_dWidth, c.m_dHeight);
        const double cLong = std::max(c.m_dWidth, c.m_dHeight);
        if (std::fabs(cShort - shortSide) <= kTolerance && std::fabs(cLong - longSide) <= kTolerance) found = c.m_usCode;
    }
    code = found;
    if (found > 0) {
        const PaperCodeSize& c = kPaperCodes[static_cast<size_t>(found) - 1];
        width = std::min(c.m_dWidth, c.m_dHeight);
        height = std::max(c.m_dWidth, c.m_dHeight);
    } else {
        width = shortSide;
        height = longSide;
    }
    return true;
}

bool SizeToPaperName(double width, double height, std::u16string& name, MeasureUnit unit, MeasureUnit nameUnit,
                     int factor) {
    const double shortSide = ToTenthMillimetres(std::min(width, height), unit);
    const double longSide = ToTenthMillimetres(std::max(width, height), unit);

    const CPaperSizeNameTable& table = CPaperSizeNameTable::Instance();
    const std::vector<NamedPaperSize>& rows = table.Rows();
    for (size_t i = 0; i < table.SearchableCount(); ++i) {
        const NamedPaperSize& row = rows[i];
        // The point size is tried first: it is what applications usually send.
        if (PairMatches(row.m_Size2, shortSide, longSide, factor) ||
            PairMatches(row.m_Size1, shortSide, longSide, factor) ||
            PairMatches(row.m_Size3, shortSide, longSide, factor) ||
            PairMatches(row.m_Size4, shortSide, longSide, factor)) {
            if (!row.m_strSecondName.empty()) {
                name = row.m_strSecondName;
                return true;
            }
            name = row.m_strFirstName;
            return false;
        }
    }
    name = CustomSizeName(shortSide, longSide, nameUnit);
    return false;
}

bool ParseMediaSize(double& width, double& height, MeasureUnit unit, const std::u16string& text) {
    if (text.empty()) {
        width = 0.0;
        height = 0.0;
        return false;
    }

    bool found = false;
    double w = 0.0;
    double h = 0.0;

    const CPaperSizeNameTable& table = CPaperSizeNameTable::Instance();
    const std::vector<NamedPaperSize>& rows = table.Rows();
    for (size_t i = 0; i < table.SearchableCount() && !found; ++i) {
        if (rows[i].m_strFirstName == text || rows[i].m_strSecondName == text) {
            w = rows[i].m_Size1.m_dWidth;
            h = rows[i].m_Size1.m_dHeight;
            found = true;
        }
    }

    if (!found && Contains(text, u"width") && Contains(text, u"length")) {
        std::vector<std::u16string> pieces;
        int iw = 0;
        int ih = 0;
        if (SplitWString(text, u" ", pieces, false) == 4 && pieces[0] == u"width" && pieces[2] == u"length" &&
            ReadWholeInt(pieces[1], iw) && ReadWholeInt(pieces[3], ih)) {
            w = std::min(iw, ih);
            h = std::max(iw, ih);
            found = true;
        }
    } else if (!found && Contains(text, u"x")) {
        std::vector<std::u16string> pieces;
        double mw = 0.0;
        double mh = 0.0;
        // Empty pieces are kept, so that "x210x297" or "210xx297" is no size.
        if (SplitWString(text, u"x", pieces, true) == 2 && ReadWholeDouble(pieces[0], mw) &&
            ReadWholeDouble(pieces[1], mh)) {
            w = std::min(mw, mh) * 10;
            h = std::max(mw, mh) * 10;
            found = true;
        }
    }

    if (!found) {
        w = kA4Width;
        h = kA4Height;
    }
    width = FromTenthMillimetres(w, unit);
    height = FromTenthMillimetres(h, unit);
    return found;
}

int SplitWString(const std::u16string& text, const std::u16string& delimiter, std::vector<std::u16string>& pieces,
                 bool keepEmpty) {
    if (text.empty() || delimiter.empty()) {
        return static_cast<int>(pieces.size());
    }
    size_t hit = text.find(delimiter);
    if (hit == std::u16string::npos) {
        pieces.push_back(text);
        return static_cast<int>(pieces.size());
    }
    size_t start = 0;
    while (hit != std::u16string::npos) {
        if (hit > start || keepEmpty) {
            pieces.push_back(text.substr(start, hit - start));
        }
        start = hit + delimiter.size();
        hit = text.find(delimiter, start);
    }
    if (start < text.size() || keepEmpty) {
        pieces.push_back(text.substr(start));
    }
    return static_cast<int>(pieces.size());
}
