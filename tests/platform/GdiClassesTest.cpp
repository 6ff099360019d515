// The MFC graphics classes, and the whole path a caption image takes: a
// memory context compatible with a printer context, a one-bit bitmap drawn
// in a quarter turn, and its packed device-independent copy in global memory.
#include <string>
#include <vector>

#include "GdiClasses.h"
#include "GdiFixture.h"
#include "GlobalMemory.h"
#include "MulDiv.h"
#include "Spooler.h"
#include "SystemInfo.h"

namespace {

class GdiClasses : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        host::spooler::PrinterConfig p;
        p.name = u"Xyl Finisher";
        host::spooler::AddPrinter(p);
    }
};

TEST_F(GdiClasses, AttachRefusesNullAndDetachLeavesTheContextAlive) {
    CDC dc;
    EXPECT_FALSE(dc.Attach(nullptr));
    HDC printer = CreateDCW(u"WINSPOOL", u"Xyl Finisher", nullptr, nullptr);
    ASSERT_TRUE(dc.Attach(printer));
    EXPECT_EQ(dc.m_hAttribDC, printer);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc.Detach(), printer);
    EXPECT_EQ(dc.m_hDC, nullptr);
    EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSX), 600);
    EXPECT_TRUE(DeleteDC(printer));
}

TEST_F(GdiClasses, WrappersOfHandlesAreStableAndOwnersDeleteTheirObjects) {
    HGDIOBJ stock = GetStockObject(BLACK_PEN);
    CPen* a = CPen::FromHandle(static_cast<HPEN>(stock));
    EXPECT_EQ(a, CPen::FromHandle(static_cast<HPEN>(stock)));
    EXPECT_EQ(a->GetSafeHandle(), stock);
    EXPECT_EQ(CFont::FromHandle(nullptr), nullptr);
    const int before = host::gdi::OpenObjectCount();
    {
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateBitmap(16, 16, 1, 1, nullptr));
        CFont font;
        LOGFONTW lf{};
        lf.lfHeight = -12;
        ASSERT_TRUE(font.CreateFontIndirect(&lf));
        CBrush brush(RGB(255, 255, 255));
        CBitmap* oldBitmap = memory.SelectObject(&bitmap);
        CFont* oldFont = memory.SelectObject(&font);
        ASSERT_NE(oldBitmap, nullptr);
        EXPECT_EQ(oldFont->GetSafeHandle(), GetStockObject(SYSTEM_FONT));
        EXPECT_EQ(host::gdi::OpenObjectCount(), before + 4);
        memory.SelectObject(oldFont);
        memory.SelectObject(oldBitmap);
    }  // destructors: brush, font, bitmap, then the context
    EXPECT_EQ(host::gdi::OpenObjectCount(), before);
}

// The take-over pattern of a printer context: the objects found selected
// are saved as wrappers and put back before the context is given up.
TEST_F(GdiClasses, SavedObjectsAreSelectedBackAtGiveUp) {
    HDC printer = CreateDCW(u"WINSPOOL", u"Xyl Finisher", nullptr, nullptr);
    CDC dc;
    ASSERT_TRUE(dc.Attach(printer));
    CFont* saved = CFont::FromHandle(static_cast<HFONT>(GetCurrentObject(dc.m_hAttribDC, OBJ_FONT)));
    CFont caption;
    LOGFONTW lf{};
    lf.lfHeight = -100;
    ASSERT_TRUE(caption.CreateFontIndirect(&lf));
    dc.SelectObject(&caption);
    TEXTMETRICW tm{};
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 100);
    EXPECT_EQ(dc.SelectObject(saved), CFont::FromHandle(caption));
    EXPECT_EQ(GetCurrentObject(printer, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    dc.Detach();
    EXPECT_TRUE(caption.DeleteObject());
    EXPECT_TRUE(DeleteDC(printer));
}

// Packs a bitmap as header, colour table and bits, as a caption image is.
HGLOBAL PackedDib(HBITMAP bitmap) {
    BITMAP bm{};
    GetObjectW(bitmap, sizeof bm, &bm);
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = bm.bmWidth;
    h.biHeight = bm.bmHeight;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bm.bmPlanes * bm.bmBitsPixel);
    h.biCompression = BI_RGB;
    const SIZE_T table = (SIZE_T{1} << h.biBitCount) * sizeof(RGBQUAD);
    HDC screen = GetDC(nullptr);
    HPALETTE halftone = CreateHalftonePalette(screen);
    HPALETTE old = SelectPalette(screen, halftone, FALSE);
    RealizePalette(screen);
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, sizeof h + table);
    *static_cast<BITMAPINFOHEADER*>(block) = h;
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(h.biHeight), nullptr, static_cast<LPBITMAPINFO>(block),
              DIB_RGB_COLORS);
    const DWORD image = static_cast<BITMAPINFOHEADER*>(block)->biSizeImage;
    HGLOBAL grown = GlobalReAlloc(block, sizeof h + table + image, GMEM_MOVEABLE);
    EXPECT_NE(grown, nullptr);
    auto* p = static_cast<uint8_t*>(GlobalLock(grown));
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, static_cast<UINT>(h.biHeight), p + sizeof h + table,
                        reinterpret_cast<LPBITMAPINFO>(p), DIB_RGB_COLORS),
              h.biHeight);
    GlobalUnlock(grown);
    SelectPalette(screen, old, FALSE);
    DeleteObject(halftone);
    ReleaseDC(nullptr, screen);
    return grown;
}

TEST_F(GdiClasses, CaptionImagePath) {
    CDC printer;
    ASSERT_TRUE(printer.CreateDC(u"WINSPOOL", u"Xyl Finisher", nullptr, nullptr));
    printer.SetMapMode(MM_TEXT);
    const int dpi = printer.GetDeviceCaps(LOGPIXELSX);

    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&printer));
    CBitmap screen;
    ASSERT_TRUE(screen.CreateCompatibleBitmap(&printer, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    CBitmap* taken = memory.SelectObject(&screen);
    memory.SetMapMode(MM_TEXT);
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(12, dpi, 72);
    lf.lfWeight = FW_NORMAL;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    CFont* oldFont = memory.SelectObject(&font);
    const CString text(u"Tab 3");
    const CSize extent = memory.GetTextExtent(text);
    EXPECT_GT(extent.cx, 0);
    const int thickness = extent.cy + 32 - extent.cy % 32;
    const int length = extent.cx + 32 - extent.cx % 32;
    CBitmap caption;
    ASSERT_TRUE(caption.CreateBitmap(thickness, length, 1, 1, nullptr));
    memory.SelectObject(&caption);
    CBrush white(RGB(255, 255, 255));
    const int m = std::max(thickness, length);
    CRect square(-m, -m, m, m);
    memory.FillRect(&square, &white);
    ASSERT_TRUE(memory.SetGraphicsMode(GM_ADVANCED));
    const XFORM turn{0, 1, -1, 0, static_cast<float>(thickness), 0};
    ASSERT_TRUE(memory.SetWorldTransform(&turn));
    CRect box(0, 0, length, thickness);
    memory.DrawText(text, &box, DT_VCENTER | DT_NOPREFIX | DT_CENTER);
    const RECT ink = InkBox(caption);
    EXPECT_LT(ink.top, ink.bottom);
    EXPECT_LE(ink.right, thickness);

    HGLOBAL dib = PackedDib(caption);
    ASSERT_NE(dib, nullptr);
    const SIZE_T header = sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD);
    // Every row is whole 32-bit words, so hex text of the bits is
    // length x thickness / 4 characters.
    EXPECT_EQ(GlobalSize(dib) - header, static_cast<SIZE_T>(length) * thickness / 8);
    // The bottom row of the bitmap comes first: the text's end (device row
    // length - 1) is blank padding, so the first row is all white.
    const auto* bits = static_cast<const uint8_t*>(GlobalLock(dib)) + header;
    for (int i = 0; i < thickness / 8; ++i) EXPECT_EQ(bits[i], 0xFF);
    GlobalUnlock(dib);
    EXPECT_EQ(GlobalFree(dib), nullptr);
    EXPECT_EQ(host::memory::LiveGlobalBlocks(), 0u);

    memory.SelectObject(oldFont);
    memory.SelectObject(taken);
    EXPECT_TRUE(caption.DeleteObject());
}

}  // namespace
