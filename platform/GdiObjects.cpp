// GDI objects: the stock objects, registration in the handle table,
// selection into contexts, deletion, descriptions, brushes and palettes.
#include <array>
#include <cstring>

#include "GdiInternal.h"
#include "LastError.h"
#include "SimMachine.h"

namespace host {
namespace gdi {
namespace detail {
namespace {

// Stock handles lie below the first value the handle table gives out, so
// they never collide with registered objects and survive machine resets.
constexpr uintptr_t kStockBase = 0x100;
constexpr int kStockBitmap = 21;  // the 1 x 1 bitmap of new memory contexts
constexpr int kStockCount = 22;

std::shared_ptr<GdiObject> MakeStock(int index) {
    std::shared_ptr<GdiObject> o;
    switch (index) {
    case WHITE_BRUSH: o = std::make_shared<Brush>(BS_SOLID, RGB(255, 255, 255)); break;
    case LTGRAY_BRUSH: o = std::make_shared<Brush>(BS_SOLID, RGB(192, 192, 192)); break;
    case GRAY_BRUSH: o = std::make_shared<Brush>(BS_SOLID, RGB(128, 128, 128)); break;
    case DKGRAY_BRUSH: o = std::make_shared<Brush>(BS_SOLID, RGB(64, 64, 64)); break;
    case BLACK_BRUSH: o = std::make_shared<Brush>(BS_SOLID, RGB(0, 0, 0)); break;
    case NULL_BRUSH: o = std::make_shared<Brush>(BS_NULL, RGB(0, 0, 0)); break;
    case WHITE_PEN: o = std::make_shared<Pen>(PS_SOLID, RGB(255, 255, 255)); break;
    case BLACK_PEN: o = std::make_shared<Pen>(PS_SOLID, RGB(0, 0, 0)); break;
    case NULL_PEN: o = std::make_shared<Pen>(PS_NULL, RGB(0, 0, 0)); break;
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case DEFAULT_GUI_FONT: {
        LOGFONTW lf{};
        lf.lfHeight = 16;
        lf.lfWeight = FW_NORMAL;
        o = std::make_shared<Font>(lf);
        break;
    }
    case DEFAULT_PALETTE: o = std::make_shared<Palette>(20); break;
    case kStockBitmap: o = std::make_shared<Bitmap>(1, 1, 1); break;
    default: return nullptr;
    }
    o->stock = true;
    o->handle = reinterpret_cast<HGDIOBJ>(kStockBase + 4 * static_cast<uintptr_t>(index));
    return o;
}

std::array<std::shared_ptr<GdiObject>, kStockCount>& StockTable() {
    static auto* table = [] {
        auto* t = new std::array<std::shared_ptr<GdiObject>, kStockCount>;
        for (int i = 0; i < kStockCount; ++i) (*t)[static_cast<size_t>(i)] = MakeStock(i);
        return t;
    }();
    return *table;
}

void Unselect(const std::shared_ptr<GdiObject>& o) {
    if (o && !o->stock && o->selections > 0) --o->selections;
}

// Replaces the context's object of one kind; answers the previous one.
template <class T>
HGDIOBJ Swap(std::shared_ptr<T>& slot, const std::shared_ptr<T>& next) {
    HGDIOBJ previous = slot ? slot->handle : nullptr;
    if (slot == next) return previous;
    Unselect(slot);
    if (!next->stock) ++next->selections;
    slot = next;
    return previous;
}

}  // namespace

std::mutex& Lock() {
    static std::mutex* m = new std::mutex;
    return *m;
}

std::shared_ptr<GdiObject> Stock(int index) {
    if (index < 0 || index >= kStockCount) return nullptr;
    return StockTable()[static_cast<size_t>(index)];
}

std::shared_ptr<Bitmap> StockBitmap() { return std::static_pointer_cast<Bitmap>(Stock(kStockBitmap)); }

std::shared_ptr<DeviceContext> FindDC(HDC hdc) {
    return hdc ? host::handles::LookupAs<DeviceContext>(hdc) : nullptr;
}

std::shared_ptr<GdiObject> FindObject(HGDIOBJ handle) {
    const uintptr_t v = reinterpret_cast<uintptr_t>(handle);
    if (v >= kStockBase && v < kStockBase + 4 * kStockCount && (v - kStockBase) % 4 == 0) {
        return Stock(static_cast<int>((v - kStockBase) / 4));
    }
    return handle ? host::handles::LookupAs<GdiObject>(handle) : nullptr;
}

HGDIOBJ RegisterObject(const std::shared_ptr<GdiObject>& object) {
    object->handle = host::handles::Register(object);
    return object->handle;
}

void SelectDefaults(DeviceContext& dc) {
    dc.bitmap = StockBitmap();
    dc.brush = std::static_pointer_cast<Brush>(Stock(WHITE_BRUSH));
    dc.pen = std::static_pointer_cast<Pen>(Stock(BLACK_PEN));
    dc.font = std::static_pointer_cast<Font>(Stock(SYSTEM_FONT));
    dc.palette = std::static_pointer_cast<Palette>(Stock(DEFAULT_PALETTE));
}

void Deselect(DeviceContext& dc) {
    Unselect(dc.bitmap);
    Unselect(dc.brush);
    Unselect(dc.pen);
    Unselect(dc.font);
    Unselect(dc.palette);
    SelectDefaults(dc);
}

}  // namespace detail

int OpenObjectCount() {
    int n = 0;
    for (const char* kind : {kKindDC, kKindBitmap, kKindFont, kKindBrush, kKindPen, kKindPalette}) {
        n += host::handles::OpenCount(kind);
    }
    return n;
}

}  // namespace gdi
}  // namespace host

using namespace host::gdi::detail;

HGDIOBJ GetStockObject(int index) {
    if (host::EnterCall("GetStockObject")) return nullptr;
    // The bitmap of new memory contexts is not among the published ones.
    auto o = index == 21 ? nullptr : Stock(index);
    return o ? o->handle : nullptr;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    if (host::EnterCall("SelectObject")) return nullptr;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    auto o = FindObject(object);
    if (!dc || !o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    switch (o->type) {
    case OBJ_BITMAP: {
        auto bitmap = std::static_pointer_cast<Bitmap>(o);
        if (bitmap == dc->bitmap) return bitmap->handle;
        if (dc->caps.kind != DeviceKind::Memory || (!bitmap->stock && bitmap->selections > 0)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        return Swap(dc->bitmap, bitmap);
    }
    case OBJ_BRUSH: return Swap(dc->brush, std::static_pointer_cast<Brush>(o));
    case OBJ_PEN: return Swap(dc->pen, std::static_pointer_cast<Pen>(o));
    case OBJ_FONT: return Swap(dc->font, std::static_pointer_cast<Font>(o));
    default:  // palettes go through SelectPalette
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
    if (host::EnterCall("GetCurrentObject")) return nullptr;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    switch (type) {
    case OBJ_BITMAP: return dc->bitmap->handle;
    case OBJ_BRUSH: return dc->brush->handle;
    case OBJ_PEN: return dc->pen->handle;
    case OBJ_FONT: return dc->font->handle;
    case OBJ_PAL: return dc->palette->handle;
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object) {
    if (host::EnterCall("DeleteObject")) return FALSE;
    std::lock_guard<std::mutex> g(Lock());
    auto o = FindObject(object);
    if (!o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (o->stock) return TRUE;
    if (o->selections > 0) {
        SetLastError(ERROR_BUSY);
        return FALSE;
    }
    host::handles::Close(object);
    return TRUE;
}

namespace {

int CopyOut(const void* record, int recordSize, int size, LPVOID buffer) {
    if (!buffer) return recordSize;
    if (size <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int n = size < recordSize ? size : recordSize;
    std::memcpy(buffer, record, static_cast<size_t>(n));
    return n;
}

}  // namespace

int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
    if (host::EnterCall("GetObjectW")) return 0;
    std::lock_guard<std::mutex> g(Lock());
    auto o = FindObject(object);
    if (!o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (o->type) {
    case OBJ_BITMAP: {
        auto& b = static_cast<Bitmap&>(*o);
        BITMAP r{};
        r.bmWidth = b.width;
        r.bmHeight = b.height;
        r.bmWidthBytes = (b.width * b.bitsPixel + 15) / 16 * 2;
        r.bmPlanes = 1;
        r.bmBitsPixel = static_cast<WORD>(b.bitsPixel);
        return CopyOut(&r, sizeof r, size, buffer);
    }
    case OBJ_FONT: {
        const LOGFONTW lf = static_cast<Font&>(*o).logFont;
        return CopyOut(&lf, sizeof lf, size, buffer);
    }
    case OBJ_BRUSH: {
        auto& b = static_cast<Brush&>(*o);
        LOGBRUSH r{b.style, b.color, 0};
        return CopyOut(&r, sizeof r, size, buffer);
    }
    case OBJ_PEN: {
        auto& p = static_cast<Pen&>(*o);
        LOGPEN r{p.style, POINT{p.style == PS_NULL ? 0 : 1, 0}, p.color};
        return CopyOut(&r, sizeof r, size, buffer);
    }
    case OBJ_PAL: {
        WORD entries = static_cast<Palette&>(*o).entries;
        return CopyOut(&entries, sizeof entries, size, buffer);
    }
    default: SetLastError(ERROR_INVALID_HANDLE); return 0;
    }
}

DWORD GetObjectType(HGDIOBJ object) {
    if (host::EnterCall("GetObjectType")) return 0;
    std::lock_guard<std::mutex> g(Lock());
    if (auto dc = FindDC(static_cast<HDC>(object))) {
        return dc->caps.kind == DeviceKind::Memory ? OBJ_MEMDC : OBJ_DC;
    }
    if (auto o = FindObject(object)) return o->type;
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    if (host::EnterCall("CreateSolidBrush")) return nullptr;
    std::lock_guard<std::mutex> g(Lock());
    return static_cast<HBRUSH>(RegisterObject(std::make_shared<Brush>(BS_SOLID, color & 0x00FFFFFFu)));
}

HPALETTE CreateHalftonePalette(HDC hdc) {
    if (host::EnterCall("CreateHalftonePalette")) return nullptr;
    std::lock_guard<std::mutex> g(Lock());
    if (!FindDC(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return static_cast<HPALETTE>(RegisterObject(std::make_shared<Palette>(256)));
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground) {
    (void)forceBackground;
    if (host::EnterCall("SelectPalette")) return nullptr;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    auto p = FindAs<Palette>(palette);
    if (!dc || !p) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    HGDIOBJ previous = dc->palette->handle;
    if (p != dc->palette) {
        if (!dc->palette->stock) --dc->palette->selections;
        if (!p->stock) ++p->selections;
        dc->palette = p;
    }
    return static_cast<HPALETTE>(previous);
}

UINT RealizePalette(HDC hdc) {
    if (host::EnterCall("RealizePalette")) return 0xFFFFFFFFu;
    std::lock_guard<std::mutex> g(Lock());
    if (!FindDC(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0xFFFFFFFFu;
    }
    return 0;
}
