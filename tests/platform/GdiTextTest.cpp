// Fonts, metrics, extents and DrawTextW over the pinned DejaVu Sans face.
#include <string>
#include <vector>

#include "GdiFixture.h"

namespace {

using GdiText = GdiTest;

TEST_F(GdiText, DrawnTextHasInkOnlyInsideItsExtent) {
    struct Case {
        const char16_t* text;
        LONG height;
    };
    for (const Case& c : {Case{u"Caption", -40}, Case{u"gjpqy|", -23}, Case{u"WW", -100}, Case{u"i", -12}}) {
        Canvas canvas = MakeCanvas(600, 200, MakeFont(c.height));
        const SIZE extent = Extent(canvas.dc, c.text);
        RECT r{30, 40, 590, 190};
        EXPECT_EQ(DrawTextW(canvas.dc, c.text, -1, &r, DT_LEFT | DT_NOPREFIX), extent.cy);
        const RECT ink = InkBox(canvas.bitmap);
        EXPECT_LT(ink.left, ink.right) << "no ink for " << host::gdi::BitmapPicture(canvas.bitmap);
        EXPECT_GE(ink.left, 30);
        EXPECT_LE(ink.right, 30 + extent.cx);
        EXPECT_GE(ink.top, 40);
        EXPECT_LE(ink.bottom, 40 + extent.cy);
        Free(canvas);
    }
}

TEST_F(GdiText, ExtentsGrowWithTextAndHeight) {
    Canvas small = MakeCanvas(8, 8, MakeFont(-20));
    Canvas large = MakeCanvas(8, 8, MakeFont(-40));
    LONG previous = 0;
    for (const char16_t* text : {u"A", u"AB", u"ABC", u"ABC D"}) {
        const SIZE s = Extent(small.dc, text);
        const SIZE l = Extent(large.dc, text);
        EXPECT_GT(s.cx, previous) << "text " << text[0];
        EXPECT_GT(l.cx, s.cx);
        EXPECT_GT(l.cy, s.cy);
        previous = s.cx;
    }
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(large.dc, &tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 40);  // a negative height is the em
    EXPECT_EQ(Extent(large.dc, u"x").cy, tm.tmHeight);
    EXPECT_EQ(Extent(large.dc, u"").cx, 0);
    Free(small);
    Free(large);
}

TEST_F(GdiText, PositiveHeightIsTheCellHeight) {
    Canvas c = MakeCanvas(8, 8, MakeFont(50));
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
    EXPECT_NEAR(tm.tmHeight, 50, 1);
    Free(c);
}

TEST_F(GdiText, LineControlsMeasureNothing) {
    Canvas c = MakeCanvas(8, 8, MakeFont(-30));
    EXPECT_EQ(Extent(c.dc, u"A\r\nB").cx, Extent(c.dc, u"AB").cx);
    EXPECT_EQ(Extent(c.dc, u"\t\x7F").cx, 0);
    Free(c);
}

TEST_F(GdiText, BoldIsWiderThanRegularAndSimulatedWhenTheFileHasNone) {
    Canvas regular = MakeCanvas(400, 80, MakeFont(-40));
    Canvas bold = MakeCanvas(400, 80, MakeFont(-40, FW_BOLD));
    host::gdi::FontInfo info;
    ASSERT_TRUE(host::gdi::DescribeFont(bold.font, &info));
    EXPECT_TRUE(info.syntheticBold);
    EXPECT_EQ(info.file, kDejaVuSans);
    EXPECT_GT(Extent(bold.dc, u"Tab 1").cx, Extent(regular.dc, u"Tab 1").cx);
    RECT r{0, 0, 400, 80};
    DrawTextW(regular.dc, u"Tab 1", -1, &r, DT_NOPREFIX);
    DrawTextW(bold.dc, u"Tab 1", -1, &r, DT_NOPREFIX);
    EXPECT_GT(InkCount(bold.bitmap), InkCount(regular.bitmap));
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(bold.dc, &tm));
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    Free(regular);
    Free(bold);
}

TEST_F(GdiText, BoldFaceIsChosenWhenTheConfigurationHasOne) {
    if (!HaveFile(kDejaVuSansBold)) {
        GTEST_SKIP() << "no " << kDejaVuSansBold;
    }
    ASSERT_TRUE(host::gdi::UseFontFiles({kDejaVuSans, kDejaVuSansBold}));
    HFONT bold = MakeFont(-40, FW_BOLD);
    HFONT regular = MakeFont(-40);
    host::gdi::FontInfo b, r;
    ASSERT_TRUE(host::gdi::DescribeFont(bold, &b));
    ASSERT_TRUE(host::gdi::DescribeFont(regular, &r));
    EXPECT_EQ(b.file, kDejaVuSansBold);
    EXPECT_FALSE(b.syntheticBold);
    EXPECT_EQ(r.file, kDejaVuSans);
    DeleteObject(bold);
    DeleteObject(regular);
}

TEST_F(GdiText, FaceNamesTheFontSystemDoesNotKnowFallBackToItsDefault) {
    struct Case {
        const char16_t* face;
        bool fallback;
    };
    for (const Case& c : {Case{u"DejaVu Sans", false}, Case{u"dejavu sans", false}, Case{u"No Such Face", true},
                          Case{u"Courier", true}, Case{u"", true}}) {
        HFONT f = MakeFont(-20, FW_NORMAL, false, c.face);
        ASSERT_NE(f, nullptr);
        host::gdi::FontInfo info;
        ASSERT_TRUE(host::gdi::DescribeFont(f, &info));
        EXPECT_EQ(info.fallback, c.fallback) << std::string(c.face, c.face + std::char_traits<char16_t>::length(c.face));
        EXPECT_EQ(info.file, kDejaVuSans);
        EXPECT_EQ(info.family, u"DejaVu Sans");
        DeleteObject(f);
    }
}

// What an unloading library does: the configurations are freed, and a later
// resolution loads the system's afresh (the restriction to files is gone).
TEST_F(GdiText, FontsResolveAgainAfterTheFontSystemIsReleased) {
    host::gdi::ReleaseFontSystem();
    host::gdi::ReleaseFontSystem();
    HFONT f = MakeFont(-20, FW_NORMAL, false, u"No Such Face");
    ASSERT_NE(f, nullptr);
    host::gdi::FontInfo info;
    ASSERT_TRUE(host::gdi::DescribeFont(f, &info));
    EXPECT_FALSE(info.file.empty());
    EXPECT_NE(info.family, u"");
    DeleteObject(f);
}

TEST_F(GdiText, ResolutionAmongSeveralFilesFollowsTheFamily) {
    if (!HaveFile(kDejaVuSerif)) {
        GTEST_SKIP() << "no " << kDejaVuSerif;
    }
    ASSERT_TRUE(host::gdi::UseFontFiles({kDejaVuSans, kDejaVuSerif}));
    HFONT serif = MakeFont(-20, FW_NORMAL, false, u"DejaVu Serif");
    HFONT unknown1 = MakeFont(-20, FW_NORMAL, false, u"Nowhere");
    HFONT unknown2 = MakeFont(-20, FW_NORMAL, false, u"Nowhere Else");
    host::gdi::FontInfo s, u1, u2;
    ASSERT_TRUE(host::gdi::DescribeFont(serif, &s));
    ASSERT_TRUE(host::gdi::DescribeFont(unknown1, &u1));
    ASSERT_TRUE(host::gdi::DescribeFont(unknown2, &u2));
    EXPECT_EQ(s.file, kDejaVuSerif);
    EXPECT_FALSE(s.fallback);
    EXPECT_TRUE(u1.fallback);
    EXPECT_EQ(u1.file, u2.file);  // one default face for every unknown name
    for (HFONT f : {serif, unknown1, unknown2}) DeleteObject(f);
}

TEST_F(GdiText, ItalicIsSimulatedWhenTheFileHasNone) {
    Canvas upright = MakeCanvas(300, 80, MakeFont(-40));
    Canvas italic = MakeCanvas(300, 80, MakeFont(-40, FW_NORMAL, true));
    host::gdi::FontInfo info;
    ASSERT_TRUE(host::gdi::DescribeFont(italic.font, &info));
    EXPECT_TRUE(info.syntheticItalic);
    EXPECT_EQ(Extent(italic.dc, u"III").cx, Extent(upright.dc, u"III").cx);
    RECT r{0, 0, 300, 80};
    DrawTextW(upright.dc, u"III", -1, &r, DT_NOPREFIX);
    DrawTextW(italic.dc, u"III", -1, &r, DT_NOPREFIX);
    EXPECT_NE(host::gdi::BitmapPicture(upright.bitmap), host::gdi::BitmapPicture(italic.bitmap));
    Free(upright);
    Free(italic);
}

TEST_F(GdiText, FontRequestsTheHostCannotServeAreRefused) {
    LOGFONTW lf{};
    lf.lfHeight = -20;
    lf.lfEscapement = 900;
    EXPECT_EQ(CreateFontIndirectW(&lf), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    lf.lfEscapement = 0;
    lf.lfHeight = -70000;
    EXPECT_EQ(CreateFontIndirectW(&lf), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
    EXPECT_FALSE(host::gdi::UseFontFiles({"/nonexistent/font.ttf"}));
    ASSERT_TRUE(host::gdi::UseFontFiles({}));
    lf.lfHeight = -20;
    EXPECT_EQ(CreateFontIndirectW(&lf), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    host::FailCall("CreateFontIndirectW", ERROR_NOT_ENOUGH_MEMORY);
    ASSERT_TRUE(host::gdi::UseFontFiles({kDejaVuSans}));
    EXPECT_EQ(CreateFontIndirectW(&lf), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
}

TEST_F(GdiText, LinesBreakAtLineEndsAndVerticalCentringNeedsOneLine) {
    Canvas c = MakeCanvas(400, 300, MakeFont(-30));
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
    RECT r{0, 0, 400, 300};
    EXPECT_EQ(DrawTextW(c.dc, u"AB\r\nCDE", -1, &r, DT_CALCRECT | DT_NOPREFIX), 2 * tm.tmHeight);
    EXPECT_EQ(r.right, Extent(c.dc, u"CDE").cx);
    EXPECT_EQ(r.bottom, 2 * tm.tmHeight);
    for (const char16_t* text : {u"A\rB", u"A\nB", u"A\r\nB"}) {
        r = RECT{0, 0, 400, 300};
        EXPECT_EQ(DrawTextW(c.dc, text, -1, &r, DT_CALCRECT), 2 * tm.tmHeight);
    }
    r = RECT{0, 0, 400, 300};
    EXPECT_EQ(DrawTextW(c.dc, u"AB\r\nCD", -1, &r, DT_CALCRECT | DT_SINGLELINE), tm.tmHeight);

    // DT_VCENTER without DT_SINGLELINE leaves the text at the top.
    r = RECT{0, 0, 400, 300};
    DrawTextW(c.dc, u"X", -1, &r, DT_VCENTER | DT_NOPREFIX);
    EXPECT_LT(InkBox(c.bitmap).bottom, tm.tmHeight + 1);
    PatBlt(c.dc, 0, 0, 400, 300, WHITENESS);
    EXPECT_EQ(DrawTextW(c.dc, u"X", -1, &r, DT_VCENTER | DT_SINGLELINE), (300 + tm.tmHeight) / 2);
    const RECT ink = InkBox(c.bitmap);
    EXPECT_GE(ink.top, (300 - tm.tmHeight) / 2);
    EXPECT_LE(ink.bottom, (300 + tm.tmHeight) / 2);
    Free(c);
}

TEST_F(GdiText, AlignmentPlacesTheLineInTheRectangle) {
    Canvas c = MakeCanvas(500, 60, MakeFont(-30));
    const SIZE e = Extent(c.dc, u"Tab");
    struct Case {
        UINT flag;
        LONG left;
    };
    for (const Case& k : {Case{DT_LEFT, 100}, Case{DT_CENTER, (100 + 400 - e.cx) / 2}, Case{DT_RIGHT, 400 - e.cx}}) {
        PatBlt(c.dc, 0, 0, 500, 60, WHITENESS);
        RECT r{100, 0, 400, 60};
        DrawTextW(c.dc, u"Tab", -1, &r, k.flag | DT_NOPREFIX);
        const RECT ink = InkBox(c.bitmap);
        EXPECT_GE(ink.left, k.left) << k.flag;
        EXPECT_LE(ink.right, k.left + e.cx) << k.flag;
        EXPECT_LT(ink.left, k.left + e.cx / 3) << k.flag;
    }
    Free(c);
}

TEST_F(GdiText, TextIsClippedToTheRectangleAndTheClipRegion) {
    Canvas c = MakeCanvas(400, 60, MakeFont(-40));
    RECT r{10, 0, 60, 60};
    DrawTextW(c.dc, u"WWWWWW", -1, &r, DT_NOPREFIX);
    EXPECT_LE(InkBox(c.bitmap).right, 60);
    PatBlt(c.dc, 0, 0, 400, 60, WHITENESS);
    DrawTextW(c.dc, u"WWWWWW", -1, &r, DT_NOPREFIX | DT_NOCLIP);
    EXPECT_GT(InkBox(c.bitmap).right, 100);
    PatBlt(c.dc, 0, 0, 400, 60, WHITENESS);
    EXPECT_EQ(IntersectClipRect(c.dc, 0, 0, 40, 60), SIMPLEREGION);
    DrawTextW(c.dc, u"WWWWWW", -1, &r, DT_NOPREFIX | DT_NOCLIP);
    EXPECT_LE(InkBox(c.bitmap).right, 40);
    EXPECT_EQ(IntersectClipRect(c.dc, 50, 0, 60, 60), NULLREGION);
    Free(c);
}

TEST_F(GdiText, WordBreakWrapsBetweenWordsOnly) {
    Canvas c = MakeCanvas(8, 8, MakeFont(-20));
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
    const LONG twoWords = Extent(c.dc, u"one two").cx;
    RECT r{0, 0, twoWords, 100};
    EXPECT_EQ(DrawTextW(c.dc, u"one two three", -1, &r, DT_CALCRECT | DT_WORDBREAK), 2 * tm.tmHeight);
    EXPECT_EQ(r.right, twoWords);
    r = RECT{0, 0, 5, 100};  // a word wider than the line stays whole
    EXPECT_EQ(DrawTextW(c.dc, u"Tabsheet", -1, &r, DT_CALCRECT | DT_WORDBREAK), tm.tmHeight);
    EXPECT_EQ(r.right, Extent(c.dc, u"Tabsheet").cx);
    Free(c);
}

TEST_F(GdiText, PrefixesAreHiddenUnlessNoPrefixIsAsked) {
    Canvas c = MakeCanvas(300, 60, MakeFont(-30));
    struct Case {
        const char16_t* text;
        UINT flags;
        const char16_t* measured;
    };
    for (const Case& k : {Case{u"&Tab", 0, u"Tab"}, Case{u"A&&B", 0, u"A&B"}, Case{u"&Tab", DT_NOPREFIX, u"&Tab"}}) {
        RECT r{0, 0, 300, 60};
        DrawTextW(c.dc, k.text, -1, &r, DT_CALCRECT | k.flags);
        EXPECT_EQ(r.right, Extent(c.dc, k.measured).cx);
    }
    // The prefixed character is underlined: ink below the baseline.
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
    RECT r{0, 0, 300, 60};
    DrawTextW(c.dc, u"&T", -1, &r, 0);
    EXPECT_GT(InkBox(c.bitmap).bottom, tm.tmAscent);
    Free(c);
}

TEST_F(GdiText, OpaqueBackgroundAndTextColours) {
    Canvas c = MakeCanvas(200, 60, MakeFont(-30));
    PatBlt(c.dc, 0, 0, 200, 60, BLACKNESS);
    RECT r{0, 0, 200, 60};
    DrawTextW(c.dc, u"A", -1, &r, DT_NOPREFIX);  // white cell, black text
    const SIZE e = Extent(c.dc, u"A");
    host::gdi::BitmapImage image;
    ASSERT_TRUE(host::gdi::ReadBitmap(c.bitmap, &image));
    EXPECT_FALSE(image.IsBlack(0, 0));
    EXPECT_TRUE(image.IsBlack(e.cx + 1, 0));
    PatBlt(c.dc, 0, 0, 200, 60, BLACKNESS);
    EXPECT_EQ(SetBkMode(c.dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetTextColor(c.dc, RGB(255, 255, 255)), RGB(0, 0, 0));
    DrawTextW(c.dc, u"A", -1, &r, DT_NOPREFIX);
    ASSERT_TRUE(host::gdi::ReadBitmap(c.bitmap, &image));
    EXPECT_TRUE(image.IsBlack(0, 0));
    EXPECT_LT(InkCount(c.bitmap), 200 * 60);
    Free(c);
}

TEST_F(GdiText, UnsupportedFlagsAndBadArgumentsAreRefused) {
    Canvas c = MakeCanvas(8, 8, MakeFont(-10));
    RECT r{0, 0, 8, 8};
    EXPECT_EQ(DrawTextW(c.dc, u"A", -1, &r, DT_END_ELLIPSIS), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
    EXPECT_EQ(DrawTextW(c.dc, u"A", -1, nullptr, 0), 0);
    EXPECT_EQ(DrawTextW(nullptr, u"A", -1, &r, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(DrawTextW(c.dc, u"", -1, &r, DT_CALCRECT), 0);
    EXPECT_EQ(r.right, 0);
    SIZE s{};
    EXPECT_FALSE(GetTextExtentPoint32W(c.dc, u"A", -1, &s));
    Free(c);
}

// Quarter turns as the caption image uses them: the bitmap is `thickness`
// wide and `length` high and the text runs along its height.
TEST_F(GdiText, QuarterTurnsRotateTheDrawing) {
    const int length = 256, thickness = 64;
    Canvas flat = MakeCanvas(length, thickness, MakeFont(-40));
    RECT r{0, 0, length, thickness};
    DrawTextW(flat.dc, u"Tab 7", -1, &r, DT_NOPREFIX);
    host::gdi::BitmapImage u;
    ASSERT_TRUE(host::gdi::ReadBitmap(flat.bitmap, &u));
    struct Case {
        XFORM xform;
        int (*mapX)(int x, int y, int length, int thickness);
        int (*mapY)(int x, int y, int length, int thickness);
    };
    const Case cases[] = {
        // (0, 1, -1, 0): logical (x, y) lands on device (thickness - 1 - y, x).
        {XFORM{0, 1, -1, 0, static_cast<float>(thickness), 0}, [](int, int y, int, int t) { return t - 1 - y; },
         [](int x, int, int, int) { return x; }},
        // (0, -1, 1, 0): logical (x, y) lands on device (y, length - 1 - x).
        {XFORM{0, -1, 1, 0, 0, static_cast<float>(length)}, [](int, int y, int, int) { return y; },
         [](int x, int, int l, int) { return l - 1 - x; }},
    };
    for (const Case& k : cases) {
        Canvas turned = MakeCanvas(thickness, length, MakeFont(-40));
        ASSERT_FALSE(SetWorldTransform(turned.dc, &k.xform));  // needs the advanced mode
        ASSERT_EQ(SetGraphicsMode(turned.dc, GM_ADVANCED), GM_COMPATIBLE);
        ASSERT_TRUE(SetWorldTransform(turned.dc, &k.xform));
        RECT t{0, 0, length, thickness};
        DrawTextW(turned.dc, u"Tab 7", -1, &t, DT_NOPREFIX);
        host::gdi::BitmapImage v;
        ASSERT_TRUE(host::gdi::ReadBitmap(turned.bitmap, &v));
        int ink = 0, differ = 0;
        for (int y = 0; y < thickness; ++y) {
            for (int x = 0; x < length; ++x) {
                const bool a = u.IsBlack(x, y);
                const bool b = v.IsBlack(k.mapX(x, y, length, thickness), k.mapY(x, y, length, thickness));
                ink += a;
                differ += a != b;
            }
        }
        EXPECT_GT(ink, 100);
        // Scan conversion along the other axis may decide edge pixels apart.
        EXPECT_LE(differ, ink / 20) << host::gdi::BitmapPicture(turned.bitmap);
        const XFORM identity{1, 0, 0, 1, 0, 0};
        EXPECT_EQ(SetGraphicsMode(turned.dc, GM_COMPATIBLE), 0);  // only with the identity
        ASSERT_TRUE(SetWorldTransform(turned.dc, &identity));
        EXPECT_EQ(SetGraphicsMode(turned.dc, GM_COMPATIBLE), GM_ADVANCED);
        Free(turned);
    }
    Free(flat);
}

TEST_F(GdiText, GeneralRotationsAreNotSupported) {
    Canvas c = MakeCanvas(8, 8);
    SetGraphicsMode(c.dc, GM_ADVANCED);
    const XFORM turn45{0.7071f, 0.7071f, -0.7071f, 0.7071f, 0, 0};
    EXPECT_FALSE(SetWorldTransform(c.dc, &turn45));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    const XFORM mirror{-1, 0, 0, 1, 8, 0};
    EXPECT_TRUE(SetWorldTransform(c.dc, &mirror));
    XFORM back{};
    ASSERT_TRUE(GetWorldTransform(c.dc, &back));
    EXPECT_EQ(back.eM11, -1);
    Free(c);
}

TEST_F(GdiText, DrawingIsTheSameEveryTime) {
    std::vector<std::string> pictures;
    for (int round = 0; round < 3; ++round) {
        if (round == 2) {
            ASSERT_TRUE(host::gdi::UseFontFiles({kDejaVuSans}));
        }
        Canvas c = MakeCanvas(240, 50, MakeFont(-33));
        RECT r{0, 0, 240, 50};
        DrawTextW(c.dc, u"Sheet 12\r\nx", -1, &r, DT_CENTER | DT_NOPREFIX);
        pictures.push_back(host::gdi::BitmapPicture(c.bitmap));
        Free(c);
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(pictures[0], pictures[2]);
}

}  // namespace
