// Bitmaps: sizes and the limit, the device-dependent input layout, the
// device-independent output layout (padding, row order, bit order, colour
// table, the two-call protocol) and filling.
#include <vector>

#include "GdiFixture.h"

namespace {

using GdiBitmap = GdiTest;

std::vector<uint8_t> DibBits(HDC dc, HBITMAP bitmap, LONG height, BITMAPINFOHEADER* header, WORD bitCount = 1) {
    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD), 0);
    auto* bi = reinterpret_cast<BITMAPINFO*>(info.data());
    BITMAP bm{};
    GetObjectW(bitmap, sizeof bm, &bm);
    bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi->bmiHeader.biWidth = bm.bmWidth;
    bi->bmiHeader.biHeight = height;
    bi->bmiHeader.biPlanes = 1;
    bi->bmiHeader.biBitCount = bitCount;
    bi->bmiHeader.biCompression = BI_RGB;
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, static_cast<UINT>(bm.bmHeight), nullptr, bi, DIB_RGB_COLORS), bm.bmHeight);
    std::vector<uint8_t> bits(bi->bmiHeader.biSizeImage, 0xAA);
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, static_cast<UINT>(bm.bmHeight), bits.data(), bi, DIB_RGB_COLORS), bm.bmHeight);
    *header = bi->bmiHeader;
    return bits;
}

TEST_F(GdiBitmap, DibRowsArePaddedTo32BitsAndDdbRowsTo16) {
    HDC dc = CreateCompatibleDC(nullptr);
    struct Case {
        int width;
        LONG dibRow;
        LONG ddbRow;
    };
    for (const Case& c : {Case{1, 4, 2}, Case{16, 4, 2}, Case{17, 4, 4}, Case{32, 4, 4}, Case{33, 8, 6}, Case{100, 16, 14}}) {
        HBITMAP b = CreateBitmap(c.width, 3, 1, 1, nullptr);
        BITMAP bm{};
        ASSERT_EQ(GetObjectW(b, sizeof bm, &bm), static_cast<int>(sizeof bm));
        EXPECT_EQ(bm.bmWidthBytes, c.ddbRow) << c.width;
        EXPECT_EQ(bm.bmBitsPixel, 1);
        BITMAPINFOHEADER h{};
        EXPECT_EQ(DibBits(dc, b, 3, &h).size(), static_cast<size_t>(c.dibRow * 3)) << c.width;
        EXPECT_EQ(h.biSizeImage, static_cast<DWORD>(c.dibRow * 3));
        DeleteObject(b);
    }
    DeleteDC(dc);
}

TEST_F(GdiBitmap, RowsAreBottomUpUnlessTheHeightIsNegativeAndTheLeftPixelIsTheHighBit) {
    Canvas c = MakeCanvas(40, 3);
    PatBlt(c.dc, 0, 0, 1, 1, BLACKNESS);   // top-left pixel
    PatBlt(c.dc, 39, 2, 1, 1, BLACKNESS);  // bottom-right pixel
    BITMAPINFOHEADER h{};
    std::vector<uint8_t> up = DibBits(c.dc, c.bitmap, 3, &h);
    ASSERT_EQ(up.size(), 24u);
    // First row in memory is the bottom one: x 39 is bit 0x01 of byte 4.
    EXPECT_EQ(up[0], 0xFF);
    EXPECT_EQ(up[4], 0xFE);
    EXPECT_EQ(up[16], 0x7F);  // last row in memory is the top one
    EXPECT_EQ(up[5], 0x00);   // padding bits are zero
    std::vector<uint8_t> down = DibBits(c.dc, c.bitmap, -3, &h);
    EXPECT_EQ(down[0], 0x7F);
    EXPECT_EQ(down[16 + 4], 0xFE);
    EXPECT_LT(h.biHeight, 0);
    Free(c);
}

TEST_F(GdiBitmap, TheSizeQueryFillsTheHeaderAndTheColourTable) {
    Canvas c = MakeCanvas(70, 9);
    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD), 0x55);
    auto* bi = reinterpret_cast<BITMAPINFO*>(info.data());
    bi->bmiHeader = BITMAPINFOHEADER{};
    bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 0, 9, nullptr, bi, DIB_RGB_COLORS), 9);
    EXPECT_EQ(bi->bmiHeader.biWidth, 70);
    EXPECT_EQ(bi->bmiHeader.biHeight, 9);
    EXPECT_EQ(bi->bmiHeader.biBitCount, 1);
    EXPECT_EQ(bi->bmiHeader.biSizeImage, 12u * 9u);
    EXPECT_EQ(info[sizeof(BITMAPINFOHEADER)], 0x55);  // no table without a bit count asked
    EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 0, 9, nullptr, bi, DIB_RGB_COLORS), 9);
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(info.data() + sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(table[0].rgbRed, 0);
    EXPECT_EQ(table[1].rgbRed, 255);
    EXPECT_EQ(table[1].rgbReserved, 0);
    bi->bmiHeader.biCompression = BI_BITFIELDS;
    EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 0, 9, nullptr, bi, DIB_RGB_COLORS), 0);
    bi->bmiHeader.biCompression = BI_RGB;
    std::vector<uint8_t> bits(12 * 9);
    bi->bmiHeader.biWidth = 71;  // not the bitmap's size
    EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 0, 9, bits.data(), bi, DIB_RGB_COLORS), 0);
    bi->bmiHeader.biWidth = 70;
    EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 7, 9, bits.data(), bi, DIB_RGB_COLORS), 2);  // rows that remain
    Free(c);
}

TEST_F(GdiBitmap, CreateBitmapTakesWordAlignedTopDownRows) {
    // 20 pixels: 4 bytes per row; row 0 has the left pixel white.
    const uint8_t rows[8] = {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00};
    HBITMAP b = CreateBitmap(20, 2, 1, 1, rows);
    host::gdi::BitmapImage image;
    ASSERT_TRUE(host::gdi::ReadBitmap(b, &image));
    EXPECT_FALSE(image.IsBlack(0, 0));
    EXPECT_TRUE(image.IsBlack(1, 0));
    EXPECT_FALSE(image.IsBlack(19, 1));
    EXPECT_EQ(InkCount(b), 38);
    DeleteObject(b);
}

TEST_F(GdiBitmap, SizesAndFormatsOutsideTheHostsRangeAreRefused) {
    host::gdi::SetBitmapByteLimit(1000);
    EXPECT_EQ(CreateBitmap(100, 100, 1, 1, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    HBITMAP fits = CreateBitmap(32, 250, 1, 1, nullptr);  // exactly the limit
    EXPECT_NE(fits, nullptr);
    DeleteObject(fits);
    EXPECT_EQ(CreateBitmap(-1, 5, 1, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(5, 5, 1, 8, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // An empty size gives the shared 1 x 1 bitmap, which is never deleted.
    HBITMAP empty = CreateBitmap(0, 7, 1, 1, nullptr);
    BITMAP bm{};
    ASSERT_NE(empty, nullptr);
    GetObjectW(empty, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_TRUE(DeleteObject(empty));
    host::FailCall("CreateBitmap", ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(CreateBitmap(8, 8, 1, 1, nullptr), nullptr);
}

TEST_F(GdiBitmap, FillsUseTheBrushWithoutBorderAndColoursBecomeBlackOrWhite) {
    Canvas c = MakeCanvas(20, 10);
    PatBlt(c.dc, 0, 0, 20, 10, BLACKNESS);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    RECT r{-5, -5, 5, 5};
    EXPECT_TRUE(FillRect(c.dc, &r, white));
    host::gdi::BitmapImage image;
    ASSERT_TRUE(host::gdi::ReadBitmap(c.bitmap, &image));
    EXPECT_FALSE(image.IsBlack(0, 0));
    EXPECT_FALSE(image.IsBlack(4, 4));
    EXPECT_TRUE(image.IsBlack(5, 4));  // right and bottom stay outside
    EXPECT_TRUE(image.IsBlack(4, 5));
    DeleteObject(white);
    struct Case {
        COLORREF color;
        bool black;
    };
    for (const Case& k : {Case{RGB(192, 192, 192), false}, Case{RGB(64, 64, 64), true}, Case{RGB(255, 255, 0), false},
                          Case{RGB(0, 0, 255), true}}) {
        HBRUSH b = CreateSolidBrush(k.color);
        RECT all{0, 0, 20, 10};
        FillRect(c.dc, &all, b);
        ASSERT_TRUE(host::gdi::ReadBitmap(c.bitmap, &image));
        EXPECT_EQ(image.IsBlack(10, 5), k.black) << k.color;
        DeleteObject(b);
    }
    EXPECT_TRUE(PatBlt(c.dc, 0, 0, 20, 10, DSTINVERT));
    EXPECT_FALSE(PatBlt(c.dc, 0, 0, 20, 10, 0x00CC0020u));  // SRCCOPY needs a source
    Free(c);
}

TEST_F(GdiBitmap, ThirtyTwoBitBitmapsKeepTheirColour) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP b = CreateBitmap(3, 1, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    HBRUSH red = CreateSolidBrush(RGB(200, 10, 20));
    RECT r{1, 0, 2, 1};
    FillRect(dc, &r, red);
    BITMAPINFOHEADER h{};
    std::vector<uint8_t> bits = DibBits(dc, b, 1, &h, 32);
    ASSERT_EQ(bits.size(), 12u);
    EXPECT_EQ(bits[4], 20);  // blue, green, red, 0
    EXPECT_EQ(bits[6], 200);
    EXPECT_EQ(bits[7], 0);
    SelectObject(dc, old);
    DeleteObject(red);
    DeleteObject(b);
    DeleteDC(dc);
}

}  // namespace
