// The graphics device interface of the simulated machine, as far as text is
// measured and drawn into monochrome bitmaps: device contexts (printers, the
// screen, memory contexts), bitmaps and the device-independent layout,
// brushes, fonts resolved through the font system, text metrics, DrawTextW,
// clipping and quarter-turn world transforms.
//
// Host rules beyond the platform's documentation:
// - Objects live in the host's handle table (kinds "GdiDC", "GdiBitmap",
//   "GdiFont", "GdiBrush", "GdiPen", "GdiPalette"); stock objects do not.
// - Printer contexts answer the resolution set with host::gdi::SetPrinterCaps
//   (600 x 600 dots per inch and one bit per pixel by default), or the one
//   a DEVMODE passed to CreateDCW asks for. They keep no page image: drawing
//   on them succeeds and leaves nothing. The screen is 96 dots per inch and
//   32 bits per pixel.
// - Bitmaps have one plane of 1 or 32 bits per pixel. A one-bit bitmap holds
//   0 for black and 1 for white; a colour drawn into it becomes white when
//   its luminance is at least half, else black.
// - Only MM_TEXT exists; world transforms are limited to the axis-aligned
//   ones (entries 0, 1 or -1: quarter turns and mirrors) plus any offset.
// - Text has no kerning. C0 control characters (CR and LF among them) and
//   DEL measure 0 and draw nothing; other characters the face lacks draw the
//   face's missing-glyph shape.
// - Forced failures (host::FailCall) answer each call's failure value.
#pragma once

#include <string>
#include <vector>

#include "DevMode.h"
#include "GdiTypes.h"
#include "WinTypes.h"

// ---- Device contexts -----------------------------------------------------------

// driver "WINSPOOL" (any case) or null with a printer's name as device, or
// driver "DISPLAY" for the screen. Unknown printers: ERROR_INVALID_PRINTER_NAME.
// A DEVMODE's dmPrintQuality (DM_PRINTQUALITY, above 0) and dmYResolution
// (DM_YRESOLUTION, above 0) override the printer's resolution.
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const DEVMODEW* initData);
// A memory context with the stock 1 x 1 one-bit bitmap selected, the
// reference context's resolution and format (the screen's for null).
HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC hdc);
// Only the screen's context (null window); ERROR_INVALID_WINDOW_HANDLE else.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC hdc);

int GetDeviceCaps(HDC hdc, int index);
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
int SetGraphicsMode(HDC hdc, int mode);
int GetGraphicsMode(HDC hdc);
BOOL SetWorldTransform(HDC hdc, const XFORM* xform);
BOOL GetWorldTransform(HDC hdc, LPXFORM xform);
// The clip rectangle is kept in device coordinates, as mapped at the call.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);

COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);

// ---- Objects -------------------------------------------------------------------

HGDIOBJ GetStockObject(int index);
// The previous object of the same kind; null when the object cannot be
// selected (a bitmap into a context that is not a memory context, or a
// bitmap already selected into another one).
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
// Stock objects: TRUE, nothing happens. An object selected into a context is
// not deleted (FALSE, ERROR_BUSY).
BOOL DeleteObject(HGDIOBJ object);
// BITMAP, LOGFONTW, LOGBRUSH, LOGPEN or the palette's entry count (WORD);
// with a null buffer the size needed.
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer);
DWORD GetObjectType(HGDIOBJ object);

HBRUSH CreateSolidBrush(COLORREF color);
HPALETTE CreateHalftonePalette(HDC hdc);
HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground);
// No device here uses palettes: 0 entries realised.
UINT RealizePalette(HDC hdc);

// ---- Bitmaps and filling ---------------------------------------------------------

// `bits` (or zeroes, black) in the device-dependent layout: rows top-down,
// each padded to 16 bits. A width or height of 0 answers the stock 1 x 1
// bitmap. Bitmaps larger than host::gdi::SetBitmapByteLimit allows give
// ERROR_NOT_ENOUGH_MEMORY.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits);
// In the context's format: a memory context's selected bitmap (one bit for
// the stock bitmap), the device's format otherwise.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// Copies `lines` rows from row `start` (counted in the requested DIB order)
// of the bitmap into `bits` in the device-independent layout of `info`
// (BI_RGB, 1 or 32 bits per pixel, the bitmap's width and height), filling
// in biSizeImage and the colour table. With null bits only the header is
// completed (the colour table too when biBitCount is set). Answers the
// rows copied (the rows there are, with null bits); 0 on failure.
int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage);

// Fills with the brush, without border; right and bottom stay outside.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
// PATCOPY (the selected brush), BLACKNESS, WHITENESS or DSTINVERT.
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);

// ---- Fonts and text --------------------------------------------------------------

// lfHeight < 0: character (em) height in pixels; > 0: cell height; 0: 16
// pixels of cell. The face is found by name, weight, italic and charset
// through the font system; a name it does not know gets the font system's
// default face for that weight and slant. A bold or italic style the face
// lacks is simulated. lfWidth, lfEscapement and lfOrientation must be 0
// (ERROR_NOT_SUPPORTED); heights beyond 65535 pixels give
// ERROR_INVALID_PARAMETER; no usable font file at all ERROR_FILE_NOT_FOUND.
HFONT CreateFontIndirectW(const LOGFONTW* logFont);
BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW metrics);
// cx: the sum of the characters' whole-pixel advances; cy: tmHeight.
BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size);
// Supported flags: DT_LEFT/CENTER/RIGHT, DT_TOP/VCENTER/BOTTOM (vertical
// placement only with DT_SINGLELINE), DT_SINGLELINE, DT_WORDBREAK,
// DT_NOCLIP, DT_EXTERNALLEADING, DT_CALCRECT and DT_NOPREFIX; any other
// flag gives 0 and ERROR_INVALID_FLAGS. Without DT_SINGLELINE lines break
// at CR LF, CR and LF. Without DT_NOPREFIX "&x" underlines x and "&&" is
// "&". count -1: up to the NUL. Answers the text's height, or with
// DT_SINGLELINE and DT_VCENTER/DT_BOTTOM the offset from the rectangle's
// top to the text's bottom; 0 on failure and for empty text.
int DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format);

// ---- Configuration and inspection of the machine ---------------------------------

namespace host {
namespace gdi {

inline constexpr const char* kKindDC = "GdiDC";
inline constexpr const char* kKindBitmap = "GdiBitmap";
inline constexpr const char* kKindFont = "GdiFont";
inline constexpr const char* kKindBrush = "GdiBrush";
inline constexpr const char* kKindPen = "GdiPen";
inline constexpr const char* kKindPalette = "GdiPalette";
// Open GDI objects and contexts of all kinds.
int OpenObjectCount();

// Where faces come from. The default (and the state after a machine reset)
// is the system's font configuration. UseFontFiles restricts the font
// system to the given files (Linux paths), so that every resolution is the
// same on any machine; false when a file cannot be added (nothing changes).
void UseSystemFonts();
bool UseFontFiles(const std::vector<std::string>& files);
bool UseFontDirectory(const std::string& directory);
// Frees the font configurations held for the process (a library that holds
// them calls it as it is unloaded); the next resolution loads them afresh.
void ReleaseFontSystem();

// What a font resolved to.
struct FontInfo {
    std::string file;
    int faceIndex = 0;
    std::u16string family;     // the face's family name
    bool fallback = false;     // the face name was not known to the font system
    bool syntheticBold = false;
    bool syntheticItalic = false;
    int emPixels = 0;
};
bool DescribeFont(HFONT font, FontInfo* info);

struct PrinterCaps {
    int dpiX = 600;
    int dpiY = 600;
    int bitsPixel = 1;
};
// Capabilities of a printer's contexts (by printer name, any case); the
// default applies to printers without their own.
void SetPrinterCaps(const std::u16string& printer, const PrinterCaps& caps);
void SetDefaultPrinterCaps(const PrinterCaps& caps);

// Largest bitmap, in bytes of pixel data (64 MiB by default).
void SetBitmapByteLimit(size_t bytes);

// A bitmap's pixels, top row first, as colours (one-bit: black or white).
struct BitmapImage {
    int width = 0;
    int height = 0;
    int bitsPixel = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool IsBlack(int x, int y) const { return At(x, y) == 0; }
};
bool ReadBitmap(HBITMAP bitmap, BitmapImage* image);
// Rows of '#' (black) and '.' (other), for test messages.
std::string BitmapPicture(HBITMAP bitmap);

}  // namespace gdi
}  // namespace host
