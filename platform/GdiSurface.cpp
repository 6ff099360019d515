// Where drawing lands: the logical-to-device mapping of a context, its
// drawable area (the selected bitmap cut by the clip rectangle) and the
// pixels of bitmaps.
#include <algorithm>
#include <cmath>

#include "GdiInternal.h"

namespace host {
namespace gdi {
namespace detail {

COLORREF ToMonochrome(COLORREF color) {
    const int luminance = (299 * GetRValue(color) + 587 * GetGValue(color) + 114 * GetBValue(color)) / 1000;
    return luminance >= 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

void Bitmap::Materialise() {
    if (bits.empty()) bits.assign(Bytes(), 0);
}

COLORREF Bitmap::Get(int x, int y) const {
    if (bits.empty()) return RGB(0, 0, 0);
    const uint8_t* row = bits.data() + Stride() * static_cast<size_t>(y);
    if (bitsPixel == 1) {
        return (row[x / 8] & (0x80 >> (x % 8))) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
    const uint8_t* p = row + 4 * static_cast<size_t>(x);
    return RGB(p[2], p[1], p[0]);
}

void Bitmap::Set(int x, int y, COLORREF color) {
    Materialise();
    uint8_t* row = bits.data() + Stride() * static_cast<size_t>(y);
    if (bitsPixel == 1) {
        const uint8_t mask = static_cast<uint8_t>(0x80 >> (x % 8));
        if (ToMonochrome(color)) {
            row[x / 8] |= mask;
        } else {
            row[x / 8] &= static_cast<uint8_t>(~mask);
        }
        return;
    }
    uint8_t* p = row + 4 * static_cast<size_t>(x);
    p[0] = GetBValue(color);
    p[1] = GetGValue(color);
    p[2] = GetRValue(color);
    p[3] = 0;
}

void Bitmap::Invert(int x, int y) { Set(x, y, ~Get(x, y) & 0x00FFFFFFu); }

bool IsAxisAligned(const XFORM& x) {
    auto unit = [](float v) { return v == 0 || v == 1 || v == -1; };
    if (!unit(x.eM11) || !unit(x.eM12) || !unit(x.eM21) || !unit(x.eM22)) return false;
    // Exactly one non-zero entry per row and column: a quarter turn or a mirror.
    return (x.eM11 != 0 && x.eM22 != 0 && x.eM12 == 0 && x.eM21 == 0) ||
           (x.eM12 != 0 && x.eM21 != 0 && x.eM11 == 0 && x.eM22 == 0);
}

void ToDevice(const DeviceContext& dc, double x, double y, double* dx, double* dy) {
    const XFORM& m = dc.xform;
    *dx = x * m.eM11 + y * m.eM21 + m.eDx;
    *dy = x * m.eM12 + y * m.eM22 + m.eDy;
}

RECT RectToDevice(const DeviceContext& dc, const RECT& logical) {
    double x0, y0, x1, y1;
    ToDevice(dc, logical.left, logical.top, &x0, &y0);
    ToDevice(dc, logical.right, logical.bottom, &x1, &y1);
    auto round = [](double v) { return static_cast<LONG>(std::lround(v)); };
    return RECT{round(std::min(x0, x1)), round(std::min(y0, y1)), round(std::max(x0, x1)), round(std::max(y0, y1))};
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Intersect(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

RECT DrawableArea(const DeviceContext& dc, const RECT* extra) {
    if (dc.caps.kind != DeviceKind::Memory || !dc.bitmap) return RECT{0, 0, 0, 0};
    RECT area{0, 0, dc.bitmap->width, dc.bitmap->height};
    if (dc.clip) area = Intersect(area, *dc.clip);
    if (extra) area = Intersect(area, *extra);
    return IsEmpty(area) ? RECT{0, 0, 0, 0} : area;
}

void FillDeviceRect(DeviceContext& dc, const RECT& deviceRect, COLORREF color, const RECT& area) {
    const RECT r = Intersect(deviceRect, area);
    if (IsEmpty(r) || !dc.bitmap) return;
    for (LONG y = r.top; y < r.bottom; ++y) {
        for (LONG x = r.left; x < r.right; ++x) dc.bitmap->Set(x, y, color);
    }
}

std::u32string CodePoints(const char16_t* text, size_t count) {
    std::u32string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            out += static_cast<char32_t>(0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace detail
}  // namespace gdi
}  // namespace host
