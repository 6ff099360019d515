// Device contexts: printers, the screen and memory contexts, their
// capabilities, mapping and graphics modes, world transform, clipping and
// text colours.
#include <cmath>
#include <map>

#include "GdiInternal.h"
#include "HostText.h"
#include "LastError.h"
#include "SimMachine.h"
#include "Spooler.h"

namespace host {
namespace gdi {
namespace detail {
namespace {

struct Settings {
    PrinterCaps defaultPrinter;
    std::map<std::u16string, PrinterCaps> printers;  // by lower-case name
};

Settings& S() {
    static Settings* s = new Settings;
    return *s;
}

void Reset() {
    std::lock_guard<std::mutex> g(Lock());
    S() = Settings();
    ResetFontSystem();
}

const bool g_registered = (host::RegisterReset(&Reset), true);

bool IsNoCase(LPCWSTR text, const char16_t* word) {
    return text && host::text::EqualNoCase(text, word);
}

HDC Add(const std::shared_ptr<DeviceContext>& dc) {
    SelectDefaults(*dc);
    return static_cast<HDC>(host::handles::Register(dc));
}

}  // namespace
}  // namespace detail

void SetPrinterCaps(const std::u16string& printer, const PrinterCaps& caps) {
    std::lock_guard<std::mutex> g(detail::Lock());
    detail::S().printers[host::text::Lower(printer)] = caps;
}

void SetDefaultPrinterCaps(const PrinterCaps& caps) {
    std::lock_guard<std::mutex> g(detail::Lock());
    detail::S().defaultPrinter = caps;
}

}  // namespace gdi
}  // namespace host

using namespace host::gdi::detail;

HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const DEVMODEW* initData) {
    (void)output;
    if (host::EnterCall("CreateDCW")) return nullptr;
    auto dc = std::make_shared<DeviceContext>();
    if (IsNoCase(driver, u"DISPLAY")) {
        std::lock_guard<std::mutex> g(Lock());
        return Add(dc);
    }
    if ((driver && !IsNoCase(driver, u"WINSPOOL")) || !device || !*device) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!host::spooler::HasPrinter(device)) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return nullptr;
    }
    std::lock_guard<std::mutex> g(Lock());
    auto it = S().printers.find(host::text::Lower(device));
    const host::gdi::PrinterCaps caps = it == S().printers.end() ? S().defaultPrinter : it->second;
    dc->caps.kind = DeviceKind::Printer;
    dc->caps.dpiX = caps.dpiX;
    dc->caps.dpiY = caps.dpiY;
    dc->caps.bitsPixel = caps.bitsPixel == 32 ? 32 : 1;
    if (initData && initData->dmSize >= offsetof(DEVMODEW, dmCollate)) {
        if ((initData->dmFields & DM_PRINTQUALITY) && initData->dmPrintQuality > 0) {
            dc->caps.dpiX = dc->caps.dpiY = initData->dmPrintQuality;
        }
        if ((initData->dmFields & DM_YRESOLUTION) && initData->dmYResolution > 0) {
            dc->caps.dpiY = initData->dmYResolution;
        }
    }
    return Add(dc);
}

HDC CreateCompatibleDC(HDC reference) {
    if (host::EnterCall("CreateCompatibleDC")) return nullptr;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = std::make_shared<DeviceContext>();
    if (reference) {
        auto ref = FindDC(reference);
        if (!ref) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        dc->caps = ref->caps;
    }
    dc->caps.kind = DeviceKind::Memory;
    return Add(dc);
}

namespace {

BOOL Remove(HDC hdc, bool fromGetDC) {
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc || dc->fromGetDC != fromGetDC) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    Deselect(*dc);
    host::handles::Close(hdc);
    return TRUE;
}

}  // namespace

BOOL DeleteDC(HDC hdc) {
    if (host::EnterCall("DeleteDC")) return FALSE;
    return Remove(hdc, false);
}

HDC GetDC(HWND window) {
    if (host::EnterCall("GetDC")) return nullptr;
    if (window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::lock_guard<std::mutex> g(Lock());
    auto dc = std::make_shared<DeviceContext>();
    dc->fromGetDC = true;
    return Add(dc);
}

int ReleaseDC(HWND window, HDC hdc) {
    if (host::EnterCall("ReleaseDC")) return 0;
    if (window) return 0;
    return Remove(hdc, true) ? 1 : 0;
}

int GetDeviceCaps(HDC hdc, int index) {
    if (host::EnterCall("GetDeviceCaps")) return 0;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (index) {
    case LOGPIXELSX: return dc->caps.dpiX;
    case LOGPIXELSY: return dc->caps.dpiY;
    case BITSPIXEL: return dc->caps.bitsPixel;
    case PLANES: return 1;
    case TECHNOLOGY:
        return dc->caps.kind == DeviceKind::Printer ? DT_RASPRINTER : DT_RASDISPLAY;
    default: return 0;
    }
}

int SetMapMode(HDC hdc, int mode) {
    if (host::EnterCall("SetMapMode")) return 0;
    std::lock_guard<std::mutex> g(Lock());
    if (!FindDC(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (mode != MM_TEXT) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return 0;
    }
    return MM_TEXT;
}

int GetMapMode(HDC hdc) {
    if (host::EnterCall("GetMapMode")) return 0;
    std::lock_guard<std::mutex> g(Lock());
    if (!FindDC(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return MM_TEXT;
}

int SetGraphicsMode(HDC hdc, int mode) {
    if (host::EnterCall("SetGraphicsMode")) return 0;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    const XFORM& x = dc->xform;
    const bool identity = x.eM11 == 1 && x.eM12 == 0 && x.eM21 == 0 && x.eM22 == 1 && x.eDx == 0 && x.eDy == 0;
    // Going back to the compatible mode needs the identity transform.
    if ((mode != GM_COMPATIBLE && mode != GM_ADVANCED) || (mode == GM_COMPATIBLE && !identity)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int previous = dc->graphicsMode;
    dc->graphicsMode = mode;
    return previous;
}

int GetGraphicsMode(HDC hdc) {
    if (host::EnterCall("GetGraphicsMode")) return 0;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return dc->graphicsMode;
}

BOOL SetWorldTransform(HDC hdc, const XFORM* xform) {
    if (host::EnterCall("SetWorldTransform")) return FALSE;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!xform || dc->graphicsMode != GM_ADVANCED || !std::isfinite(xform->eDx) || !std::isfinite(xform->eDy)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!IsAxisAligned(*xform)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    dc->xform = *xform;
    return TRUE;
}

BOOL GetWorldTransform(HDC hdc, LPXFORM xform) {
    if (host::EnterCall("GetWorldTransform")) return FALSE;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc || !xform) {
        SetLastError(dc ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *xform = dc->xform;
    return TRUE;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    if (host::EnterCall("IntersectClipRect")) return RGN_ERROR;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return RGN_ERROR;
    }
    RECT r = RectToDevice(*dc, RECT{left, top, right, bottom});
    if (dc->clip) r = Intersect(*dc->clip, r);
    if (IsEmpty(r)) r = RECT{0, 0, 0, 0};
    dc->clip = r;
    return IsEmpty(r) ? NULLREGION : SIMPLEREGION;
}

namespace {

template <class T, class F>
T WithDC(HDC hdc, T failure, F f) {
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return failure;
    }
    return f(*dc);
}

}  // namespace

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    if (host::EnterCall("SetTextColor")) return CLR_INVALID;
    return WithDC(hdc, CLR_INVALID, [&](DeviceContext& dc) {
        COLORREF previous = dc.textColor;
        dc.textColor = color & 0x00FFFFFFu;
        return previous;
    });
}

COLORREF GetTextColor(HDC hdc) {
    if (host::EnterCall("GetTextColor")) return CLR_INVALID;
    return WithDC(hdc, CLR_INVALID, [](DeviceContext& dc) { return dc.textColor; });
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    if (host::EnterCall("SetBkColor")) return CLR_INVALID;
    return WithDC(hdc, CLR_INVALID, [&](DeviceContext& dc) {
        COLORREF previous = dc.bkColor;
        dc.bkColor = color & 0x00FFFFFFu;
        return previous;
    });
}

COLORREF GetBkColor(HDC hdc) {
    if (host::EnterCall("GetBkColor")) return CLR_INVALID;
    return WithDC(hdc, CLR_INVALID, [](DeviceContext& dc) { return dc.bkColor; });
}

int SetBkMode(HDC hdc, int mode) {
    if (host::EnterCall("SetBkMode")) return 0;
    return WithDC(hdc, 0, [&](DeviceContext& dc) {
        if (mode != OPAQUE && mode != TRANSPARENT) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        int previous = dc.bkMode;
        dc.bkMode = mode;
        return previous;
    });
}

int GetBkMode(HDC hdc) {
    if (host::EnterCall("GetBkMode")) return 0;
    return WithDC(hdc, 0, [](DeviceContext& dc) { return dc.bkMode; });
}
