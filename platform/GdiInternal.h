// The GDI area's object model, shared by its source files. Every member
// function and every field here is used with the area's lock held (Lock()),
// so that contexts made on one thread and used on another stay consistent.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Gdi.h"
#include "Sync.h"

namespace host {
namespace gdi {
namespace detail {

std::mutex& Lock();

// ---- Objects ---------------------------------------------------------------

class GdiObject : public host::handles::Object {
public:
    explicit GdiObject(DWORD type) : type(type) {}
    const DWORD type;          // OBJ_BITMAP, OBJ_FONT, ...
    bool stock = false;        // never deleted, may be selected anywhere
    int selections = 0;        // contexts it is selected into
    HGDIOBJ handle = nullptr;  // its own handle
};

class Bitmap : public GdiObject {
public:
    Bitmap(int w, int h, int bpp) : GdiObject(OBJ_BITMAP), width(w), height(h), bitsPixel(bpp) {}
    const char* Kind() const override { return kKindBitmap; }
    // Rows top-down, 32-bit aligned; allocated at the first write.
    size_t Stride() const { return static_cast<size_t>((width * bitsPixel + 31) / 32) * 4; }
    size_t Bytes() const { return Stride() * static_cast<size_t>(height); }
    COLORREF Get(int x, int y) const;
    void Set(int x, int y, COLORREF color);
    void Invert(int x, int y);
    void Materialise();
    const int width;
    const int height;
    const int bitsPixel;  // 1 or 32
    std::vector<uint8_t> bits;
};

class Brush : public GdiObject {
public:
    Brush(UINT style, COLORREF color) : GdiObject(OBJ_BRUSH), style(style), color(color) {}
    const char* Kind() const override { return kKindBrush; }
    const UINT style;
    const COLORREF color;
};

class Pen : public GdiObject {
public:
    Pen(UINT style, COLORREF color) : GdiObject(OBJ_PEN), style(style), color(color) {}
    const char* Kind() const override { return kKindPen; }
    const UINT style;
    const COLORREF color;
};

class Palette : public GdiObject {
public:
    explicit Palette(WORD entries) : GdiObject(OBJ_PAL), entries(entries) {}
    const char* Kind() const override { return kKindPalette; }
    const WORD entries;
};

// A logical font; its face is resolved when it is created and again when
// the machine's font configuration has changed since.
struct RealizedFont;  // the face at the font's size (GdiFont.cpp)
class Font : public GdiObject {
public:
    explicit Font(const LOGFONTW& lf) : GdiObject(OBJ_FONT), logFont(lf) {}
    const char* Kind() const override { return kKindFont; }
    const LOGFONTW logFont;
    std::shared_ptr<RealizedFont> realized;
    uint64_t generation = 0;
};

// The face a logical font resolves to in the current configuration.
struct ResolvedFace {
    std::string file;
    int index = 0;
    std::u16string family;
    int weight = FW_NORMAL;  // the face's own weight
    bool italic = false;     // the face's own slant
    bool fallback = false;
};
bool ResolveFace(const LOGFONTW& lf, ResolvedFace* out);
// Changes whenever the configuration does.
uint64_t FontGeneration();
void ResetFontSystem();

// ---- Device contexts -------------------------------------------------------

enum class DeviceKind { Printer, Display, Memory };

struct DeviceCaps {
    DeviceKind kind = DeviceKind::Display;
    int dpiX = 96;
    int dpiY = 96;
    int bitsPixel = 32;
};

class DeviceContext : public host::handles::Object {
public:
    const char* Kind() const override { return kKindDC; }
    DeviceCaps caps;
    bool fromGetDC = false;
    std::shared_ptr<Bitmap> bitmap;
    std::shared_ptr<Brush> brush;
    std::shared_ptr<Pen> pen;
    std::shared_ptr<Font> font;
    std::shared_ptr<Palette> palette;
    int graphicsMode = GM_COMPATIBLE;
    XFORM xform{1, 0, 0, 1, 0, 0};
    std::optional<RECT> clip;  // device coordinates
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
};

// ---- Lookups (lock held) -----------------------------------------------------

std::shared_ptr<DeviceContext> FindDC(HDC hdc);
std::shared_ptr<GdiObject> FindObject(HGDIOBJ handle);
template <class T>
std::shared_ptr<T> FindAs(HGDIOBJ handle) {
    return std::dynamic_pointer_cast<T>(FindObject(handle));
}
// Registers a new object and sets its handle.
HGDIOBJ RegisterObject(const std::shared_ptr<GdiObject>& object);
std::shared_ptr<GdiObject> Stock(int index);
std::shared_ptr<Bitmap> StockBitmap();
// Puts the stock objects into a new context.
void SelectDefaults(DeviceContext& dc);
void Deselect(DeviceContext& dc);

// ---- Surfaces (lock held) ------------------------------------------------------

// Logical to device mapping of the context (quarter turns and mirrors only).
void ToDevice(const DeviceContext& dc, double x, double y, double* dx, double* dy);
// A logical rectangle as a device one (normalised, right/bottom outside).
RECT RectToDevice(const DeviceContext& dc, const RECT& logical);
// Where drawing may change pixels: the bitmap, cut by the clip rectangle
// and by `extra` (device coordinates) when given. Empty when nothing is.
RECT DrawableArea(const DeviceContext& dc, const RECT* extra);
bool IsEmpty(const RECT& r);
RECT Intersect(const RECT& a, const RECT& b);
void FillDeviceRect(DeviceContext& dc, const RECT& deviceRect, COLORREF color, const RECT& area);
COLORREF ToMonochrome(COLORREF color);
bool IsAxisAligned(const XFORM& x);

// ---- Fonts (lock held) ----------------------------------------------------------

// Realises the font in the current configuration; false when no face can
// be loaded.
bool Realise(Font& font);
bool Describe(Font& font, FontInfo* info);

// Pixel metrics of a realised font.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    int underlinePosition = 0;   // pixels below the baseline (top of the line)
    int underlineThickness = 1;
    int strikeoutPosition = 0;   // pixels above the baseline (top of the line)
    int strikeoutThickness = 1;
    WCHAR firstChar = 0x20;
    WCHAR lastChar = 0xFFFC;
    WCHAR defaultChar = 0x1F;
    WCHAR breakChar = 0x20;
    bool fixedPitch = false;
};

// The font selected into the context (the stock font when none resolves).
std::shared_ptr<Font> CurrentFont(const DeviceContext& dc);
bool Metrics(Font& font, FontMetrics* out);
// Whole-pixel advance of one UTF-16 unit sequence's code point.
int Advance(Font& font, char32_t code);
// Draws one code point with its origin (pen position on the baseline) at the
// logical point; only pixels inside `area` (device) change.
void DrawGlyph(DeviceContext& dc, Font& font, char32_t code, int penX, int baseline, COLORREF color,
               const RECT& area);

// Code points of UTF-16 text (unpaired surrogates stand for themselves).
std::u32string CodePoints(const char16_t* text, size_t count);

}  // namespace detail
}  // namespace gdi
}  // namespace host
