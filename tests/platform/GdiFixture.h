// A reset machine whose font system knows only the pinned DejaVu Sans file,
// with helpers for memory contexts and fonts. Checks at the end that every
// GDI object a test made was freed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "Gdi.h"
#include "LastError.h"
#include "SimMachine.h"

inline constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kDejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

inline bool HaveFile(const char* path) { return std::filesystem::exists(path); }

// The box of the black pixels; empty (right <= left) when there are none.
inline RECT InkBox(HBITMAP bitmap) {
    host::gdi::BitmapImage image;
    RECT box{0, 0, 0, 0};
    if (!host::gdi::ReadBitmap(bitmap, &image)) return box;
    bool any = false;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!image.IsBlack(x, y)) continue;
            if (!any) box = RECT{x, y, x + 1, y + 1};
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
            any = true;
        }
    }
    return box;
}

inline int InkCount(HBITMAP bitmap) {
    host::gdi::BitmapImage image;
    if (!host::gdi::ReadBitmap(bitmap, &image)) return 0;
    return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), RGB(0, 0, 0)));
}

class GdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        if (!HaveFile(kDejaVuSans)) {
            GTEST_SKIP() << "no " << kDejaVuSans;
        }
        ASSERT_TRUE(host::gdi::UseFontFiles({kDejaVuSans}));
        baseline_ = host::gdi::OpenObjectCount();
        checkLeaks_ = true;
    }
    void TearDown() override {
        if (checkLeaks_) {
            EXPECT_EQ(host::gdi::OpenObjectCount(), baseline_) << "GDI objects left open";
        }
        host::ResetMachine();
    }

    static HFONT MakeFont(LONG height, LONG weight = FW_NORMAL, bool italic = false,
                          const char16_t* face = u"DejaVu Sans") {
        LOGFONTW lf{};
        lf.lfHeight = height;
        lf.lfWeight = weight;
        lf.lfItalic = italic ? 1 : 0;
        std::u16string name(face);
        std::memcpy(lf.lfFaceName, name.c_str(), std::min<size_t>(name.size(), LF_FACESIZE - 1) * 2);
        return CreateFontIndirectW(&lf);
    }

    // A memory context with a white one-bit bitmap of its own selected.
    struct Canvas {
        HDC dc = nullptr;
        HBITMAP bitmap = nullptr;
        HGDIOBJ oldBitmap = nullptr;
        HGDIOBJ oldFont = nullptr;
        HFONT font = nullptr;
        int width = 0;
        int height = 0;
    };
    static Canvas MakeCanvas(int width, int height, HFONT font = nullptr) {
        Canvas c;
        c.width = width;
        c.height = height;
        c.dc = CreateCompatibleDC(nullptr);
        c.bitmap = CreateBitmap(width, height, 1, 1, nullptr);
        c.oldBitmap = SelectObject(c.dc, c.bitmap);
        PatBlt(c.dc, 0, 0, width, height, WHITENESS);
        if (font) {
            c.font = font;
            c.oldFont = SelectObject(c.dc, font);
        }
        return c;
    }
    static void Free(Canvas& c) {
        if (c.font) {
            SelectObject(c.dc, c.oldFont);
            EXPECT_TRUE(DeleteObject(c.font));
        }
        SelectObject(c.dc, c.oldBitmap);
        EXPECT_TRUE(DeleteObject(c.bitmap));
        EXPECT_TRUE(DeleteDC(c.dc));
        c = Canvas();
    }
    static SIZE Extent(HDC dc, const std::u16string& text) {
        SIZE s{0, 0};
        EXPECT_TRUE(GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &s));
        return s;
    }

    int baseline_ = 0;
    bool checkLeaks_ = false;
};
