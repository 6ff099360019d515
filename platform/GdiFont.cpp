// Fonts over FreeType: creating logical fonts, realising them at their
// pixel size, their metrics and advances, and rasterising glyphs in one bit
// per pixel through the context's world transform.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "GdiInternal.h"
#include "LastError.h"
#include "SimMachine.h"

namespace host {
namespace gdi {
namespace detail {

struct RealizedFont {
    ResolvedFace face;
    FT_Face ft = nullptr;
    int em = 1;
    bool syntheticBold = false;
    bool syntheticItalic = false;
    int boldPixels = 0;
    FontMetrics metrics;
    std::unordered_map<char32_t, int> advances;
};

namespace {

constexpr long kMaxEm = 65535;
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;

struct Faces {
    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> open;  // kept for the process
    std::map<FT_Face, int> size;                           // em the face is set to
};

Faces& Fc() {
    static Faces* f = new Faces;
    return *f;
}

FT_Face OpenFace(const std::string& file, int index) {
    Faces& f = Fc();
    if (!f.library && FT_Init_FreeType(&f.library) != 0) return nullptr;
    auto key = std::make_pair(file, index);
    auto it = f.open.find(key);
    if (it != f.open.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(f.library, file.c_str(), index, &face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    f.open.emplace(key, face);
    return face;
}

// Faces are shared by every font of the file; each use sets its size.
bool UseSize(const RealizedFont& r) {
    int& current = Fc().size[r.ft];
    if (current == r.em) return true;
    if (FT_Set_Pixel_Sizes(r.ft, 0, static_cast<FT_UInt>(r.em)) != 0) return false;
    current = r.em;
    return true;
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

int Round(double v) { return static_cast<int>(std::lround(v)); }

void ComputeMetrics(RealizedFont& r, const LOGFONTW& lf) {
    FT_Face f = r.ft;
    const double upem = f->units_per_EM ? f->units_per_EM : 2048;
    const double scale = r.em / upem;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(f, FT_SFNT_HHEA));
    const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(f, FT_SFNT_POST));
    const bool hasOs2 = os2 && os2->version != 0xFFFFu && (os2->usWinAscent || os2->usWinDescent);
    const double ascent = hasOs2 ? os2->usWinAscent : f->ascender;
    const double descent = hasOs2 ? os2->usWinDescent : -f->descender;
    FontMetrics& m = r.metrics;
    // Rounded up, so that the cell holds every glyph the face's vertical
    // metrics promise to hold.
    m.ascent = static_cast<int>(std::ceil(ascent * scale - 1e-9));
    m.descent = static_cast<int>(std::ceil(descent * scale - 1e-9));
    m.height = m.ascent + m.descent;
    m.internalLeading = m.height - r.em;
    if (hhea) {
        const double gap = hhea->Line_Gap - ((ascent + descent) - (hhea->Ascender - hhea->Descender));
        m.externalLeading = gap > 0 ? Round(gap * scale) : 0;
    }
    const double avg = hasOs2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : f->max_advance_width / 2.0;
    m.aveCharWidth = Round(avg * scale) + r.boldPixels;
    m.maxCharWidth = Round((f->bbox.xMax - f->bbox.xMin) * scale) + r.boldPixels;
    m.weight = r.syntheticBold ? FW_BOLD : r.face.weight;
    m.italic = r.face.italic || r.syntheticItalic;
    const double underline = post && post->underlinePosition ? post->underlinePosition : f->underline_position;
    const double thickness = post && post->underlineThickness ? post->underlineThickness : f->underline_thickness;
    m.underlinePosition = Round(-underline * scale);
    m.underlineThickness = std::max(1, Round(thickness * scale));
    if (hasOs2 && os2->yStrikeoutSize > 0) {
        m.strikeoutPosition = Round(os2->yStrikeoutPosition * scale);
        m.strikeoutThickness = std::max(1, Round(os2->yStrikeoutSize * scale));
    } else {
        m.strikeoutPosition = Round(ascent * scale / 3);
        m.strikeoutThickness = m.underlineThickness;
    }
    if (hasOs2) {
        m.firstChar = os2->usFirstCharIndex;
        m.lastChar = os2->usLastCharIndex;
    }
    m.fixedPitch = FT_IS_FIXED_WIDTH(f) != 0;
    (void)lf;
}

// Loads a glyph's hinted outline at the font's size; null for no ink.
FT_GlyphSlot Load(RealizedFont& r, char32_t code) {
    if (IsControl(code) || !UseSize(r)) return nullptr;
    const FT_UInt glyph = FT_Get_Char_Index(r.ft, code);
    if (FT_Load_Glyph(r.ft, glyph, kLoadFlags) != 0) return nullptr;
    return r.ft->glyph;
}

FT_Fixed Fixed(float v) { return static_cast<FT_Fixed>(v) * 0x10000; }

}  // namespace

bool Realise(Font& font) {
    const uint64_t generation = FontGeneration();
    if (font.realized && font.generation == generation) return true;
    auto r = std::make_shared<RealizedFont>();
    if (!ResolveFace(font.logFont, &r->face)) return false;
    r->ft = OpenFace(r->face.file, r->face.index);
    if (!r->ft) return false;
    const LOGFONTW& lf = font.logFont;
    const double upem = r->ft->units_per_EM ? r->ft->units_per_EM : 2048;
    if (lf.lfHeight < 0) {
        r->em = -lf.lfHeight;
    } else {
        // A cell height: the em is the part of it without internal leading.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(r->ft, FT_SFNT_OS2));
        double cellUnits = os2 && os2->version != 0xFFFFu ? os2->usWinAscent + os2->usWinDescent
                                                          : r->ft->ascender - r->ft->descender;
        if (cellUnits <= 0) cellUnits = upem;
        const double cell = lf.lfHeight == 0 ? 16 : lf.lfHeight;
        r->em = Round(cell * upem / cellUnits);
    }
    if (r->em < 1) r->em = 1;
    if (r->em > kMaxEm) r->em = static_cast<int>(kMaxEm);
    r->syntheticBold = lf.lfWeight >= FW_SEMIBOLD && r->face.weight < 550;
    r->syntheticItalic = lf.lfItalic && !r->face.italic;
    r->boldPixels = r->syntheticBold ? std::max(1, Round(r->em / 24.0)) : 0;
    if (!UseSize(*r)) return false;
    ComputeMetrics(*r, lf);
    font.realized = r;
    font.generation = generation;
    return true;
}

bool Describe(Font& font, FontInfo* info) {
    if (!Realise(font)) return false;
    const RealizedFont& r = *font.realized;
    info->file = r.face.file;
    info->faceIndex = r.face.index;
    info->family = r.face.family;
    info->fallback = r.face.fallback;
    info->syntheticBold = r.syntheticBold;
    info->syntheticItalic = r.syntheticItalic;
    info->emPixels = r.em;
    return true;
}

std::shared_ptr<Font> CurrentFont(const DeviceContext& dc) { return dc.font; }

bool Metrics(Font& font, FontMetrics* out) {
    if (!Realise(font)) return false;
    *out = font.realized->metrics;
    return true;
}

int Advance(Font& font, char32_t code) {
    if (IsControl(code) || !Realise(font)) return 0;
    RealizedFont& r = *font.realized;
    auto it = r.advances.find(code);
    if (it != r.advances.end()) return it->second;
    int advance = 0;
    if (FT_GlyphSlot slot = Load(r, code)) advance = static_cast<int>((slot->advance.x + 32) >> 6) + r.boldPixels;
    r.advances.emplace(code, advance);
    return advance;
}

void DrawGlyph(DeviceContext& dc, Font& font, char32_t code, int penX, int baseline, COLORREF color,
               const RECT& area) {
    if (IsEmpty(area) || !dc.bitmap || !Realise(font)) return;
    RealizedFont& r = *font.realized;
    FT_GlyphSlot slot = Load(r, code);
    if (!slot || slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    FT_Outline* outline = &slot->outline;
    if (r.syntheticBold) {
        // Thicker stems, grown to the right only, as the wider advance is.
        const FT_Pos strength = static_cast<FT_Pos>(r.boldPixels) * 64;
        FT_Outline_EmboldenXY(outline, strength, 0);
        FT_Outline_Translate(outline, strength / 2, 0);
    }
    if (r.syntheticItalic) {
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
        FT_Outline_Transform(outline, &shear);
    }
    // Glyph space has y up; so does the rasteriser. The device has y down,
    // so the world transform is conjugated by the y flip on both sides.
    const XFORM& m = dc.xform;
    FT_Matrix a{Fixed(m.eM11), Fixed(-m.eM21), Fixed(-m.eM12), Fixed(m.eM22)};
    FT_Outline_Transform(outline, &a);
    if (m.eM11 * m.eM22 - m.eM12 * m.eM21 < 0) FT_Outline_Reverse(outline);
    double ox, oy;
    ToDevice(dc, penX, baseline, &ox, &oy);
    FT_Outline_Translate(outline, static_cast<FT_Pos>(std::lround(ox * 64)), static_cast<FT_Pos>(std::lround(-oy * 64)));
    FT_BBox box;
    FT_Outline_Get_CBox(outline, &box);
    const RECT ink{static_cast<LONG>(std::floor(box.xMin / 64.0)), static_cast<LONG>(std::floor(-box.yMax / 64.0)),
                   static_cast<LONG>(std::ceil(box.xMax / 64.0)), static_cast<LONG>(std::ceil(-box.yMin / 64.0))};
    const RECT target = Intersect(ink, area);
    if (IsEmpty(target)) return;
    const int w = target.right - target.left;
    const int h = target.bottom - target.top;
    FT_Outline_Translate(outline, -static_cast<FT_Pos>(target.left) * 64, static_cast<FT_Pos>(target.bottom) * 64);
    std::vector<unsigned char> buffer(static_cast<size_t>((w + 7) / 8) * static_cast<size_t>(h), 0);
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(h);
    bitmap.width = static_cast<unsigned>(w);
    bitmap.pitch = (w + 7) / 8;
    bitmap.buffer = buffer.data();
    bitmap.num_grays = 2;
    bitmap.pixel_mode = FT_PIXEL_MODE_MONO;
    if (FT_Outline_Get_Bitmap(Fc().library, outline, &bitmap) != 0) return;
    // Row 0 of the rasterised bitmap is its top, the target's first row.
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = buffer.data() + static_cast<size_t>(bitmap.pitch) * static_cast<size_t>(y);
        for (int x = 0; x < w; ++x) {
            if (row[x / 8] & (0x80 >> (x % 8))) dc.bitmap->Set(target.left + x, target.top + y, color);
        }
    }
}

}  // namespace detail

bool DescribeFont(HFONT font, FontInfo* info) {
    std::lock_guard<std::mutex> g(detail::Lock());
    auto f = detail::FindAs<detail::Font>(font);
    return f && info && detail::Describe(*f, info);
}

}  // namespace gdi
}  // namespace host

using namespace host::gdi::detail;

HFONT CreateFontIndirectW(const LOGFONTW* logFont) {
    if (host::EnterCall("CreateFontIndirectW")) return nullptr;
    if (!logFont) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (logFont->lfWidth != 0 || logFont->lfEscapement != 0 || logFont->lfOrientation != 0) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    const int64_t height = logFont->lfHeight;
    if (height > kMaxEm || height < -kMaxEm) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard<std::mutex> g(Lock());
    auto font = std::make_shared<Font>(*logFont);
    if (!Realise(*font)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return static_cast<HFONT>(RegisterObject(font));
}

BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW metrics) {
    if (host::EnterCall("GetTextMetricsW")) return FALSE;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc || !metrics) {
        SetLastError(dc ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto font = CurrentFont(*dc);
    FontMetrics m;
    if (!Metrics(*font, &m)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    const LOGFONTW& lf = font->logFont;
    TEXTMETRICW t{};
    t.tmHeight = m.height;
    t.tmAscent = m.ascent;
    t.tmDescent = m.descent;
    t.tmInternalLeading = m.internalLeading;
    t.tmExternalLeading = m.externalLeading;
    t.tmAveCharWidth = m.aveCharWidth;
    t.tmMaxCharWidth = m.maxCharWidth;
    t.tmWeight = m.weight;
    t.tmDigitizedAspectX = dc->caps.dpiX;
    t.tmDigitizedAspectY = dc->caps.dpiY;
    t.tmFirstChar = m.firstChar;
    t.tmLastChar = m.lastChar;
    t.tmDefaultChar = m.defaultChar;
    t.tmBreakChar = m.breakChar;
    t.tmItalic = m.italic ? 255 : 0;
    t.tmUnderlined = lf.lfUnderline ? 255 : 0;
    t.tmStruckOut = lf.lfStrikeOut ? 255 : 0;
    // The pitch bit is set for variable pitch, as the platform does.
    t.tmPitchAndFamily = static_cast<BYTE>(TMPF_VECTOR | TMPF_TRUETYPE | (m.fixedPitch ? 0 : TMPF_FIXED_PITCH));
    t.tmCharSet = lf.lfCharSet;
    *metrics = t;
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size) {
    if (host::EnterCall("GetTextExtentPoint32W")) return FALSE;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (count < 0 || !size || (!text && count > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto font = CurrentFont(*dc);
    FontMetrics m;
    if (!Metrics(*font, &m)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    LONG cx = 0;
    for (char32_t c : CodePoints(text, static_cast<size_t>(count))) cx += Advance(*font, c);
    size->cx = cx;
    size->cy = m.height;
    return TRUE;
}
