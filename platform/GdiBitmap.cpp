// Bitmaps: creation, the device-independent copy of their bits, filling
// with brushes, and the inspection calls of tests.
#include <cstring>

#include "GdiInternal.h"
#include "LastError.h"
#include "SimMachine.h"

namespace host {
namespace gdi {
namespace detail {
namespace {

constexpr size_t kDefaultByteLimit = size_t{64} << 20;

size_t& ByteLimit() {
    static size_t limit = kDefaultByteLimit;
    return limit;
}

void Reset() {
    std::lock_guard<std::mutex> g(Lock());
    ByteLimit() = kDefaultByteLimit;
}

const bool g_registered = (host::RegisterReset(&Reset), true);

// Checks the arguments of a new bitmap; null with the last error set when
// they are refused, the stock bitmap for an empty size.
HBITMAP Make(int width, int height, int bitsPixel, std::shared_ptr<Bitmap>* made) {
    if (width < 0 || height < 0 || (bitsPixel != 1 && bitsPixel != 32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (width == 0 || height == 0) return static_cast<HBITMAP>(StockBitmap()->handle);
    const uint64_t stride = (static_cast<uint64_t>(width) * static_cast<uint64_t>(bitsPixel) + 31) / 32 * 4;
    if (stride * static_cast<uint64_t>(height) > ByteLimit()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    *made = std::make_shared<Bitmap>(width, height, bitsPixel);
    return static_cast<HBITMAP>(RegisterObject(*made));
}

size_t DibStride(int width, int bitCount) {
    return static_cast<size_t>((static_cast<int64_t>(width) * bitCount + 31) / 32 * 4);
}

}  // namespace
}  // namespace detail

void SetBitmapByteLimit(size_t bytes) {
    std::lock_guard<std::mutex> g(detail::Lock());
    detail::ByteLimit() = bytes;
}

bool ReadBitmap(HBITMAP bitmap, BitmapImage* image) {
    std::lock_guard<std::mutex> g(detail::Lock());
    auto b = detail::FindAs<detail::Bitmap>(bitmap);
    if (!b || !image) return false;
    image->width = b->width;
    image->height = b->height;
    image->bitsPixel = b->bitsPixel;
    image->pixels.clear();
    image->pixels.reserve(static_cast<size_t>(b->width) * static_cast<size_t>(b->height));
    for (int y = 0; y < b->height; ++y) {
        for (int x = 0; x < b->width; ++x) image->pixels.push_back(b->Get(x, y));
    }
    return true;
}

std::string BitmapPicture(HBITMAP bitmap) {
    BitmapImage image;
    if (!ReadBitmap(bitmap, &image)) return std::string();
    std::string out;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) out += image.IsBlack(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

}  // namespace gdi
}  // namespace host

using namespace host::gdi::detail;

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
    if (host::EnterCall("CreateBitmap")) return nullptr;
    std::lock_guard<std::mutex> g(Lock());
    const int bpp = planes == 1 ? static_cast<int>(bitCount) : -1;
    std::shared_ptr<Bitmap> b;
    HBITMAP h = Make(width, height, bpp, &b);
    if (b && bits) {
        // The device-dependent layout: rows padded to 16 bits.
        const size_t source = static_cast<size_t>((width * bpp + 15) / 16 * 2);
        const auto* in = static_cast<const uint8_t*>(bits);
        b->Materialise();
        for (int y = 0; y < height; ++y) {
            std::memcpy(b->bits.data() + b->Stride() * static_cast<size_t>(y), in + source * static_cast<size_t>(y),
                        source);
        }
        if (bpp == 32) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) b->bits[b->Stride() * static_cast<size_t>(y) + 4u * x + 3] = 0;
            }
        }
    }
    return h;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    if (host::EnterCall("CreateCompatibleBitmap")) return nullptr;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const int bpp = dc->caps.kind == DeviceKind::Memory ? dc->bitmap->bitsPixel : dc->caps.bitsPixel;
    std::shared_ptr<Bitmap> b;
    return Make(width, height, bpp, &b);
}

int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
    if (host::EnterCall("GetDIBits")) return 0;
    std::lock_guard<std::mutex> g(Lock());
    auto b = FindAs<Bitmap>(bitmap);
    if (!FindDC(hdc) || !b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || usage != DIB_RGB_COLORS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (!bits && h.biBitCount == 0) {
        const bool topDown = h.biHeight < 0;
        h = BITMAPINFOHEADER{};
        h.biSize = sizeof(BITMAPINFOHEADER);
        h.biWidth = b->width;
        h.biHeight = topDown ? -b->height : b->height;
        h.biPlanes = 1;
        h.biBitCount = static_cast<WORD>(b->bitsPixel);
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(DibStride(b->width, b->bitsPixel) * static_cast<size_t>(b->height));
        return b->height;
    }
    if ((h.biBitCount != 1 && h.biBitCount != 32) || h.biCompression != BI_RGB) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const bool topDown = h.biHeight < 0;
    if (!bits) {
        h.biWidth = b->width;
        h.biHeight = topDown ? -b->height : b->height;
        h.biPlanes = 1;
    } else if (h.biWidth != b->width || (topDown ? -h.biHeight : h.biHeight) != b->height) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const size_t stride = DibStride(b->width, h.biBitCount);
    h.biSizeImage = static_cast<DWORD>(stride * static_cast<size_t>(b->height));
    if (h.biBitCount == 1) {
        // The table follows the header, whatever size the caller gave it.
        const RGBQUAD table[2] = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
        std::memcpy(reinterpret_cast<uint8_t*>(info) + h.biSize, table, sizeof table);
    }
    if (!bits) return b->height;
    if (start >= static_cast<UINT>(b->height)) return 0;
    const UINT count = lines < static_cast<UINT>(b->height) - start ? lines : static_cast<UINT>(b->height) - start;
    auto* out = static_cast<uint8_t*>(bits);
    for (UINT k = 0; k < count; ++k) {
        const int scan = static_cast<int>(start + k);
        const int y = topDown ? scan : b->height - 1 - scan;
        uint8_t* row = out + stride * k;
        std::memset(row, 0, stride);
        for (int x = 0; x < b->width; ++x) {
            const COLORREF c = b->Get(x, y);
            if (h.biBitCount == 1) {
                if (ToMonochrome(c)) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            } else {
                row[4 * x] = GetBValue(c);
                row[4 * x + 1] = GetGValue(c);
                row[4 * x + 2] = GetRValue(c);
            }
        }
    }
    return static_cast<int>(count);
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    if (host::EnterCall("FillRect")) return 0;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    auto b = FindAs<Brush>(brush);
    if (!dc || !b || !rect) {
        SetLastError(rect ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (b->style != BS_NULL) {
        FillDeviceRect(*dc, RectToDevice(*dc, *rect), b->color, DrawableArea(*dc, nullptr));
    }
    return 1;
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    if (host::EnterCall("PatBlt")) return FALSE;
    std::lock_guard<std::mutex> g(Lock());
    auto dc = FindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (rop != PATCOPY && rop != BLACKNESS && rop != WHITENESS && rop != DSTINVERT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const RECT area = DrawableArea(*dc, nullptr);
    const RECT r = Intersect(RectToDevice(*dc, RECT{x, y, x + width, y + height}), area);
    if (rop == DSTINVERT) {
        for (LONG j = r.top; j < r.bottom; ++j) {
            for (LONG i = r.left; i < r.right; ++i) dc->bitmap->Invert(i, j);
        }
    } else if (rop == BLACKNESS || rop == WHITENESS) {
        FillDeviceRect(*dc, r, rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255), area);
    } else if (dc->brush->style != BS_NULL) {
        FillDeviceRect(*dc, r, dc->brush->color, area);
    }
    return TRUE;
}
