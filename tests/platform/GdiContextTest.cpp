// Device contexts and objects: printer, screen and memory contexts, their
// capabilities, selection rules, deletion and the handle table.
#include <cstring>
#include <thread>

#include "GdiFixture.h"
#include "Spooler.h"
#include "Sync.h"
#include "SystemInfo.h"

namespace {

class GdiContext : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        host::spooler::PrinterConfig p;
        p.name = u"Xyl Finisher";
        p.portName = u"IP_10.0.0.9";
        p.driverName = u"Xyl PS";
        host::spooler::AddPrinter(p);
    }
};

TEST_F(GdiContext, PrinterContextsAnswerTheirPrintersResolution) {
    HDC dc = CreateDCW(u"WINSPOOL", u"xyl finisher", nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 1);
    EXPECT_EQ(SetMapMode(dc, MM_TEXT), MM_TEXT);
    EXPECT_EQ(SetMapMode(dc, 2), 0);  // other mapping modes do not exist here
    DeleteDC(dc);

    host::gdi::SetPrinterCaps(u"Xyl Finisher", host::gdi::PrinterCaps{300, 300, 1});
    dc = CreateDCW(nullptr, u"Xyl Finisher", nullptr, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    DeleteDC(dc);

    DEVMODEW dm{};
    dm.dmSize = sizeof dm;
    dm.dmFields = DM_PRINTQUALITY | DM_YRESOLUTION;
    dm.dmPrintQuality = 1200;
    dm.dmYResolution = 600;
    dc = CreateDCW(u"WINSPOOL", u"Xyl Finisher", nullptr, &dm);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 1200);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
    HDC memory = CreateCompatibleDC(dc);
    EXPECT_EQ(GetDeviceCaps(memory, LOGPIXELSX), 1200);
    EXPECT_EQ(GetObjectType(memory), static_cast<DWORD>(OBJ_MEMDC));
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_DC));
    DeleteDC(memory);
    DeleteDC(dc);
}

TEST_F(GdiContext, PrinterContextsNeedAKnownPrinter) {
    EXPECT_EQ(CreateDCW(u"WINSPOOL", u"Nobody", nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
    EXPECT_EQ(CreateDCW(u"WINSPOOL", nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateDCW(u"OTHER", u"Xyl Finisher", nullptr, nullptr), nullptr);
    host::FailCall("CreateDCW", ERROR_ACCESS_DENIED);
    EXPECT_EQ(CreateDCW(u"WINSPOOL", u"Xyl Finisher", nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(host::CallCount("CreateDCW"), 4);
}

TEST_F(GdiContext, ContextsMadeOnOneThreadServeAnother) {
    HDC dc = nullptr;
    std::thread worker([&] { dc = CreateDCW(u"WINSPOOL", u"Xyl Finisher", nullptr, nullptr); });
    worker.join();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
    std::thread deleter([&] { EXPECT_TRUE(DeleteDC(dc)); });
    deleter.join();
}

TEST_F(GdiContext, MemoryContextsStartWithTheStockObjects) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    BITMAP bm{};
    ASSERT_TRUE(GetObjectW(bitmap, sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetGraphicsMode(dc), GM_COMPATIBLE);
    // A compatible bitmap of a fresh memory context is one-bit, like its stock bitmap.
    HBITMAP compatible = CreateCompatibleBitmap(dc, 10, 10);
    GetObjectW(compatible, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    DeleteObject(compatible);
    DeleteDC(dc);
}

TEST_F(GdiContext, SelectedObjectsAreNotDeletedAndBitmapsLiveInOneContext) {
    HDC a = CreateCompatibleDC(nullptr);
    HDC b = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
    HFONT font = MakeFont(-12);
    HGDIOBJ oldBitmap = SelectObject(a, bitmap);
    EXPECT_NE(oldBitmap, nullptr);
    EXPECT_EQ(SelectObject(b, bitmap), nullptr);  // already in a
    HGDIOBJ oldFont = SelectObject(a, font);
    EXPECT_EQ(oldFont, GetStockObject(SYSTEM_FONT));
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BUSY));
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(SelectObject(a, oldFont), font);
    EXPECT_TRUE(DeleteObject(font));
    // Deleting the context gives its bitmap up.
    EXPECT_TRUE(DeleteDC(a));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    EXPECT_NE(GetObjectType(GetStockObject(WHITE_BRUSH)), 0u);
    EXPECT_TRUE(DeleteDC(b));
    EXPECT_FALSE(DeleteDC(b));
}

TEST_F(GdiContext, PrinterContextsTakeNoBitmapButTheirOwn) {
    HDC dc = CreateDCW(u"WINSPOOL", u"Xyl Finisher", nullptr, nullptr);
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
    EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
    HGDIOBJ own = GetCurrentObject(dc, OBJ_BITMAP);
    EXPECT_EQ(SelectObject(dc, own), own);  // putting back what is there works
    // Compatible bitmaps take the printer's format; drawing on it leaves nothing.
    HBITMAP screenSize = CreateCompatibleBitmap(dc, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    BITMAP bm{};
    GetObjectW(screenSize, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmWidth, 1920);
    RECT r{0, 0, 10, 10};
    EXPECT_TRUE(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    DeleteObject(screenSize);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(GdiContext, ObjectDescriptionsHaveThePlatformsSizes) {
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    LOGBRUSH lb{};
    EXPECT_EQ(GetObjectW(brush, 0, nullptr), static_cast<int>(sizeof(LOGBRUSH)));
    EXPECT_EQ(GetObjectW(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    HFONT font = MakeFont(-17, FW_BOLD, true);
    LOGFONTW lf{};
    EXPECT_EQ(GetObjectW(font, sizeof lf, &lf), 92);
    EXPECT_EQ(lf.lfHeight, -17);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(std::u16string(lf.lfFaceName), u"DejaVu Sans");
    EXPECT_EQ(sizeof(BITMAP), 32u);
    EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
    DeleteObject(brush);
    DeleteObject(font);
}

TEST_F(GdiContext, ScreenContextAndPalettes) {
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    EXPECT_FALSE(DeleteDC(screen));  // given back with ReleaseDC only
    HPALETTE halftone = CreateHalftonePalette(screen);
    HPALETTE previous = SelectPalette(screen, halftone, FALSE);
    EXPECT_EQ(previous, GetStockObject(DEFAULT_PALETTE));
    EXPECT_EQ(RealizePalette(screen), 0u);
    EXPECT_FALSE(DeleteObject(halftone));
    EXPECT_EQ(SelectPalette(screen, previous, FALSE), halftone);
    EXPECT_TRUE(DeleteObject(halftone));
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    EXPECT_EQ(GetDC(reinterpret_cast<HWND>(8)), nullptr);
}

TEST_F(GdiContext, EveryKindOfObjectCountsInTheHandleTable) {
    const int before = host::gdi::OpenObjectCount();
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 1, nullptr);
    HFONT font = MakeFont(-10);
    HBRUSH brush = CreateSolidBrush(0);
    HPALETTE palette = CreateHalftonePalette(dc);
    EXPECT_EQ(host::gdi::OpenObjectCount(), before + 5);
    EXPECT_EQ(host::handles::OpenCount(host::gdi::kKindFont), 1);
    for (HGDIOBJ o : {static_cast<HGDIOBJ>(bitmap), static_cast<HGDIOBJ>(font), static_cast<HGDIOBJ>(brush),
                      static_cast<HGDIOBJ>(palette)}) {
        EXPECT_TRUE(DeleteObject(o));
    }
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(host::gdi::OpenObjectCount(), before);
}

}  // namespace
