// DrawTextW: lines broken at line ends (and between words on request),
// prefix characters, alignment in the rectangle, the opaque background and
// clipping to the rectangle.
#include <algorithm>
#include <vector>

#include "GdiInternal.h"
#include "LastError.h"
#include "SimMachine.h"

using namespace host::gdi::detail;

namespace {

constexpr UINT kSupported = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_WORDBREAK | DT_SINGLELINE |
                            DT_NOCLIP | DT_EXTERNALLEADING | DT_CALCRECT | DT_NOPREFIX;

struct Line {
    std::u32string text;
    std::vector<bool> marked;  // characters a prefix underlines
    int width = 0;
};

// Splits at CR LF, CR and LF; a break at the very end starts no line.
std::vector<std::u32string> Paragraphs(const std::u32string& text, bool singleLine) {
    std::vector<std::u32string> out;
    if (singleLine) {
        out.push_back(text);
        return out;
    }
    std::u32string current;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\r' || c == U'\n') {
            out.push_back(current);
            current.clear();
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty() || out.empty()) out.push_back(current);
    return out;
}

Line WithPrefixes(const std::u32string& text, bool noPrefix) {
    Line line;
    for (size_t i = 0; i < text.size(); ++i) {
        bool mark = false;
        if (!noPrefix && text[i] == U'&') {
            if (i + 1 == text.size()) break;  // a prefix with nothing after it
            ++i;
            mark = text[i] != U'&';
        }
        line.text += text[i];
        line.marked.push_back(mark);
    }
    return line;
}

Line Part(const Line& from, size_t begin, size_t end) {
    Line l;
    l.text = from.text.substr(begin, end - begin);
    l.marked.assign(from.marked.begin() + static_cast<long>(begin), from.marked.begin() + static_cast<long>(end));
    return l;
}

// Breaks a paragraph between words where it would pass `maxWidth`; a word
// longer than a line stays whole.
void Wrap(Font& font, const Line& p, int maxWidth, std::vector<Line>* out) {
    size_t start = 0;
    size_t i = 0;
    long lastSpace = -1;
    int width = 0;
    while (i < p.text.size()) {
        const char32_t c = p.text[i];
        const int w = Advance(font, c);
        if (c == U' ') {
            lastSpace = static_cast<long>(i);
        } else if (width + w > maxWidth && i > start && lastSpace >= static_cast<long>(start)) {
            size_t end = static_cast<size_t>(lastSpace);
            while (end > start && p.text[end - 1] == U' ') --end;
            out->push_back(Part(p, start, end));
            start = static_cast<size_t>(lastSpace) + 1;
            while (start < p.text.size() && p.text[start] == U' ') ++start;
            i = start;
            width = 0;
            lastSpace = -1;
            continue;
        }
        width += w;
        ++i;
    }
    out->push_back(Part(p, start, p.text.size()));
}

void FillLogical(DeviceContext& dc, const RECT& r, COLORREF color, const RECT& area) {
    if (IsEmpty(r)) return;
    FillDeviceRect(dc, RectToDevice(dc, r), color, area);
}

}  // namespace

int DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    if (host::EnterCall("DrawTextW")) return 0;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!rect || count < -1 || (!text && count != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (format & ~kSupported) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    size_t length = 0;
    if (count == -1) {
        while (text[length]) ++length;
    } else {
        length = static_cast<size_t>(count);
    }
    auto font = CurrentFont(*dc);
    FontMetrics m;
    if (!Metrics(*font, &m)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    if (length == 0) {
        if (format & DT_CALCRECT) {
            rect->right = rect->left;
            rect->bottom = rect->top;
        }
        return 0;
    }
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    std::vector<Line> lines;
    for (const auto& paragraph : Paragraphs(CodePoints(text, length), singleLine)) {
        Line p = WithPrefixes(paragraph, (format & DT_NOPREFIX) != 0);
        if ((format & DT_WORDBREAK) && !singleLine) {
            Wrap(*font, p, rect->right - rect->left, &lines);
        } else {
            lines.push_back(std::move(p));
        }
    }
    int widest = 0;
    for (auto& line : lines) {
        for (char32_t c : line.text) line.width += Advance(*font, c);
        widest = std::max(widest, line.width);
    }
    const int lineHeight = m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);
    const int total = lineHeight * static_cast<int>(lines.size());
    if (format & DT_CALCRECT) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }
    LONG top = rect->top;
    if (singleLine && (format & DT_VCENTER)) {
        top = (rect->top + rect->bottom - lineHeight) / 2;
    } else if (singleLine && (format & DT_BOTTOM)) {
        top = rect->bottom - lineHeight;
    }
    const RECT bounds = RectToDevice(*dc, *rect);
    const RECT area = DrawableArea(*dc, (format & DT_NOCLIP) ? nullptr : &bounds);
    const LOGFONTW& lf = font->logFont;
    LONG y = top;
    for (const auto& line : lines) {
        LONG x = rect->left;
        if (format & DT_CENTER) {
            x = (rect->left + rect->right - line.width) / 2;
        } else if (format & DT_RIGHT) {
            x = rect->right - line.width;
        }
        if (dc->bkMode == OPAQUE) FillLogical(*dc, RECT{x, y, x + line.width, y + m.height}, dc->bkColor, area);
        const LONG baseline = y + m.ascent;
        LONG pen = x;
        for (size_t i = 0; i < line.text.size(); ++i) {
            const int advance = Advance(*font, line.text[i]);
            DrawGlyph(*dc, *font, line.text[i], pen, baseline, dc->textColor, area);
            if (line.marked[i]) {
                const LONG u = baseline + m.underlinePosition;
                FillLogical(*dc, RECT{pen, u, pen + advance, u + m.underlineThickness}, dc->textColor, area);
            }
            pen += advance;
        }
        if (lf.lfUnderline) {
            const LONG u = baseline + m.underlinePosition;
            FillLogical(*dc, RECT{x, u, x + line.width, u + m.underlineThickness}, dc->textColor, area);
        }
        if (lf.lfStrikeOut) {
            const LONG s = baseline - m.strikeoutPosition;
            FillLogical(*dc, RECT{x, s, x + line.width, s + m.strikeoutThickness}, dc->textColor, area);
        }
        y += lineHeight;
    }
    if (singleLine && (format & (DT_VCENTER | DT_BOTTOM))) return top + lineHeight - rect->top;
    return total;
}
