// The device context that puts back what it found selected: take-over and
// give-up of another context, the memory context that owns its bitmap, and
// the device-independent dump of a caption bitmap.
#include <gtest/gtest.h>

#include "ODC.h"
#include "PSInjectTabCaptions.h"
#include "SystemInfo.h"
#include "TabCaptionTestSupport.h"

namespace {

using namespace tabcaptiontest;

class CodcTest : public TabCaptionTest {};

TEST_F(CodcTest, DetachWithoutTakeOverAnswersTheHandleAndLogsNothing) {
    m_log.Clear();
    CODC dc;
    EXPECT_EQ(dc.Detach(), nullptr);
    EXPECT_FALSE(dc.Attach(nullptr));
    EXPECT_FALSE(dc.IsInitialized());
    EXPECT_TRUE(m_log.Entries().empty());
}

TEST_F(CodcTest, GivingUpAnotherContextLeavesItAliveWithItsObjectsBack) {
    HDC printer = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
    ASSERT_NE(printer, nullptr);
    const HGDIOBJ font = GetCurrentObject(printer, OBJ_FONT);
    const HGDIOBJ brush = GetCurrentObject(printer, OBJ_BRUSH);
    HFONT caption = PSInjectTabCaptions::GetFont(12, 0, 0, 0, u"DejaVu Sans", 0, 600);
    {
        CODC dc;
        ASSERT_TRUE(dc.Attach(printer));
        dc.SelectObject(caption);
        ::SelectObject(printer, GetStockObject(BLACK_BRUSH));
        EXPECT_EQ(dc.Detach(), printer);
    }
    EXPECT_EQ(GetCurrentObject(printer, OBJ_FONT), font);
    EXPECT_EQ(GetCurrentObject(printer, OBJ_BRUSH), brush);
    EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSX), 600);
    EXPECT_TRUE(m_log.Has(u"CODC::UninitializeDC", u"GetSafeHandle==NULL!"));
    EXPECT_TRUE(DeleteObject(caption));
    EXPECT_TRUE(DeleteDC(printer));
}

TEST_F(CodcTest, MemoryContextOwnsAScreenSizedBitmapLikeThePrinterAndFreesAll) {
    const int before = host::gdi::OpenObjectCount();
    CODC printer;
    ASSERT_TRUE(printer.Attach(CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr)));
    {
        CODC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(&printer, 0, 0));
        BITMAP bm{};
        ASSERT_GT(GetObjectW(GetCurrentObject(memory.m_hDC, OBJ_BITMAP), sizeof bm, &bm), 0);
        EXPECT_EQ(bm.bmWidth, GetSystemMetrics(SM_CXSCREEN));
        EXPECT_EQ(bm.bmHeight, GetSystemMetrics(SM_CYSCREEN));
        EXPECT_EQ(bm.bmBitsPixel, 1);
        EXPECT_EQ(memory.GetDeviceCaps(LOGPIXELSX), 600);
    }
    EXPECT_FALSE(m_log.Has(u"CODC::UninitializeDC", u"m_bmpBitmap.DeleteObject() FAILS!"));
    ::DeleteDC(printer.Detach());
    EXPECT_EQ(host::gdi::OpenObjectCount(), before);
}

TEST_F(CodcTest, BitmapDumpIsBottomRowFirstInUppercaseHex) {
    // Top row white (1 bits), bottom row black, 32 pixels wide.
    const BYTE bits[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00};
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(32, 2, 1, 1, bits));
    CString hex;
    PSInjectTabCaptions::WriteBitmapToHexString(&bitmap, hex);
    EXPECT_EQ(hex.Str(), u"00000000FFFFFFFF");
    EXPECT_EQ(PSInjectTabCaptions::DDBToDIB(static_cast<HBITMAP>(bitmap.GetSafeHandle()), BI_BITFIELDS), nullptr);
    // A bitmap that is not there gives no text.
    CBitmap none;
    PSInjectTabCaptions::WriteBitmapToHexString(&none, hex);
    EXPECT_TRUE(hex.IsEmpty());
}

}  // namespace
