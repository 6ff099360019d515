// The caption of the current tab sheet as an image: drawn with a TrueType
// font into a one-bit bitmap at the printer's resolution, turned as the
// caption's rotation asks, and written as PostScript image operators with
// the bitmap's rows as hexadecimal text.
#include <cstring>
#include <memory>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "FormattedWrite.h"
#include "GlobalMemory.h"
#include "LastError.h"
#include "Log.h"
#include "MulDiv.h"
#include "OutputFile.h"
#include "PSInjectTabCaptions.h"
#include "TabCaptionGeometry.h"
#include "TabCaptionLines.h"
#include "TabCaptionTexts.h"
#include "Utils.h"

namespace t = tabcaptiontext;
using namespace tabcaptiongeometry;

namespace {

// Up to the next multiple of 32; always adds 1 to 32.
int PadTo32(int n) { return n + 32 - (n % 32); }

int AtLeastOne(int n) { return n == 0 ? 1 : n; }

std::unique_ptr<CDataTypeTabCaption> StoredCaptions() {
    auto v = std::make_unique<CDataTypeTabCaption>();
    DataStorage* store = DataStorage::GetInstance(0);
    if (!store || !store->GetData(ItemId::TabCaption, *v)) *v = CDataTypeTabCaption();
    return v;
}

}  // namespace

void PSInjectTabCaptions::InjectTrueTypeFontCaption(COutputFile* pFile) {
    auto v = StoredCaptions();
    if (m_iCurrentCaption < 0 || m_iCurrentCaption >= v->GetCaptionCount()) return;
    const CString caption(v->m_astrCaptions[m_iCurrentCaption].Get());
    const int resolution = Resolution();

    CBitmap bitmap;  // destroyed after the memory context it is selected into
    CString hex;
    int Wb = 0;
    int Hb = 0;
    {
        CODC memory;
        if (!memory.CreateCompatibleDC(&m_dcPrinter, 0, 0)) {
            Log(LOG_ERR, 0, t::kTrueTypeFailure, t::kNoMemoryDC, caption, CUtils::GetLastErrorText());
            return;
        }
        memory.SetMapMode(MM_TEXT);
        CFont font;
        font.Attach(GetFont(v->m_iFontSize, v->m_eBold, v->m_eItalic, 0, v->GetSelectedFont().c_str(),
                            v->m_iCharset, resolution));
        CFont* previous = font.GetSafeHandle() ? memory.SelectObject(&font) : nullptr;

        const CSize extent = memory.GetTextExtent(caption);
        Log(LOG_INFO, 0, t::kTrueType, t::kTextSize, static_cast<int>(extent.cx), static_cast<int>(extent.cy));
        const int length =
            v->m_eRotation == kRotationVertical ? extent.cy * caption.GetLength() : static_cast<int>(extent.cx);
        const int thickness = caption.Find(u'\r') >= 0 ? extent.cy * 2 : static_cast<int>(extent.cy);
        Wb = PadTo32(thickness);
        Hb = PadTo32(length);

        bitmap.CreateBitmap(Wb, Hb, 1, 1, nullptr);
        memory.SelectObject(&bitmap);
        const int m = Wb > Hb ? Wb : Hb;
        CBrush white;
        white.CreateSolidBrush(RGB(255, 255, 255));
        const CRect all(-m, -m, m, m);
        memory.FillRect(&all, &white);
        white.DeleteObject();

        m_strCaption = caption;
        DrawCaptionText(&memory, CRect(0, 0, Hb, Wb), 0, 0);
        WriteBitmapToHexString(&bitmap, hex);

        if (previous) memory.SelectObject(previous);
        font.DeleteObject();
    }
    bitmap.DeleteObject();
    if (hex.IsEmpty()) return;

    DataStorage* store = DataStorage::GetInstance(0);
    CDataTypeRenderPageSize render;
    if (!store || !store->GetData(ItemId::RenderPageSize, render)) render = CDataTypeRenderPageSize();
    const double RL = Points(render.m_dLength);
    const double RW = Points(render.m_dWidth);
    const int Tp = MulDiv(Wb, 72, resolution);
    const int Lp = MulDiv(Hb, 72, resolution);
    const double offset = (v->m_iMargin + kLineInsetMm) * 72.0 / 25.4;
    const int alignment = v->m_eAlignment;
    double x, y;
    if (m_bLongEdge) {
        x = RW - offset - Tp / 2;
        y = alignment == kAlignCentre ? m_dTabCentre - Lp / 2 : alignment == kAlignEnd ? m_dTabEnd : m_dTabStart - Lp;
    } else {
        y = RL - offset - Tp / 2;
        x = alignment == kAlignCentre ? Lp / 2 + m_dTabCentre : alignment == kAlignEnd ? m_dTabEnd : Lp + m_dTabStart;
    }

    int r0 = 100000 / Wb;
    const int N = hex.GetLength();
    int c0 = MulDiv(N, r0, Hb);
    if (c0 > N) {
        c0 = N;
        r0 = Hb;
    }
    if (c0 <= 0) return;
    const int step = MulDiv(r0, 72, resolution);
    CString rest = hex;
    for (int k = 0; !rest.IsEmpty(); ++k) {
        if (m_bLongEdge) {
            WriteFormat(pFile, t::kTranslate, Truncate(x), Truncate(y) + k * step);
        } else {
            WriteFormat(pFile, t::kTranslate, Truncate(x) + k * step, Truncate(y));
            pFile->Write(CString(t::kRotate90));
        }
        const int remaining = rest.GetLength();
        const int rows = remaining < c0 ? static_cast<int>(static_cast<long long>(remaining) * Hb / N) : r0;
        Log(LOG_INFO, 0, t::kTrueType, t::kChunk, k, rows);
        WriteFormat(pFile, t::kScale, AtLeastOne(MulDiv(Wb, 72, resolution)), AtLeastOne(MulDiv(rows, 72, resolution)));
        WriteFormat(pFile, t::kImage, Wb, rows, Wb, rows, rest.Left(c0));
        rest = remaining > c0 ? rest.Mid(c0) : CString();
    }
}

void PSInjectTabCaptions::SetDCWorldTransform(CDC* dc, float eM11, float eM12, float eM21, float eM22, int dx,
                                              int dy) {
    dc->SetGraphicsMode(GM_ADVANCED);
    XFORM x{eM11, eM12, eM21, eM22, static_cast<float>(dx), static_cast<float>(dy)};
    dc->SetWorldTransform(&x);
}

void PSInjectTabCaptions::DrawCaptionText(CDC* dc, CRect rect, int dx, int dy) {
    auto v = StoredCaptions();
    const int alignment = v->m_eAlignment;
    switch (v->m_eRotation) {
    case kRotation90: {
        SetDCWorldTransform(dc, 0, 1, -1, 0, dx + rect.bottom - rect.top, dy);
        const UINT h = alignment == kAlignEnd ? DT_RIGHT : alignment == kAlignCentre ? DT_CENTER : DT_LEFT;
        dc->DrawText(m_strCaption, &rect, DT_VCENTER | DT_NOPREFIX | h);
        break;
    }
    case kRotation270: {
        SetDCWorldTransform(dc, 0, -1, 1, 0, dx, dy + rect.right - rect.left);
        const UINT h = alignment == kAlignStart ? DT_RIGHT : alignment == kAlignCentre ? DT_CENTER : DT_LEFT;
        dc->DrawText(m_strCaption, &rect, DT_VCENTER | DT_NOPREFIX | h);
        break;
    }
    case kRotationVertical: {
        SetDCWorldTransform(dc, 1, 0, 0, 1, dx, dy);
        const CRect box(rect.left, rect.top, rect.bottom, rect.right);
        dc->IntersectClipRect(&box);
        const int lineHeight = dc->GetTextExtent(m_strCaption).cy;
        const CaptionLines lines = SplitCaptionLines(m_strCaption);
        for (int i = 0; i < lines.count; ++i) {
            const CString& line = lines.line[i];
            CRect r = box;
            if (lines.count == 2) {
                const int shift = i == 0 ? -(lineHeight / 2) : lineHeight / 2;
                r.left += shift;
                r.right += shift;
            }
            const int cyl = dc->GetTextExtent(line).cy;
            const int n = line.GetLength();
            if (alignment == kAlignCentre) r.top += ((r.bottom - r.top) - cyl * n) / 2;
            else if (alignment == kAlignEnd) r.top += (r.bottom - r.top) - cyl * n;
            for (int c = 0; c < n; ++c) {
                const char16_t ch = line[c];
                dc->DrawText(&ch, 1, &r, DT_CENTER | DT_NOPREFIX);
                r.top += cyl;
            }
        }
        break;
    }
    default:
        break;
    }
}

HGLOBAL PSInjectTabCaptions::DDBToDIB(HBITMAP bitmap, DWORD compression) {
    if (compression == BI_BITFIELDS) return nullptr;
    BITMAP bm{};
    if (!GetObjectW(bitmap, sizeof bm, &bm)) return nullptr;
    BITMAPINFOHEADER bi{};
    bi.biSize = sizeof(BITMAPINFOHEADER);
    bi.biWidth = bm.bmWidth;
    bi.biHeight = bm.bmHeight;
    bi.biPlanes = 1;
    bi.biBitCount = static_cast<WORD>(bm.bmPlanes * bm.bmBitsPixel);
    bi.biCompression = compression;
    const size_t colours = bi.biBitCount <= 8 ? (size_t{1} << bi.biBitCount) : 0;
    const size_t headerSize = bi.biSize + colours * sizeof(RGBQUAD);

    HDC screen = GetDC(nullptr);
    HPALETTE halftone = CreateHalftonePalette(screen);
    HPALETTE previous = SelectPalette(screen, halftone, FALSE);
    RealizePalette(screen);

    HGLOBAL block = GlobalAlloc(GMEM_FIXED, headerSize);
    if (block) {
        auto* info = static_cast<BITMAPINFO*>(GlobalLock(block));
        std::memcpy(info, &bi, sizeof bi);
        GetDIBits(screen, bitmap, 0, static_cast<UINT>(bi.biHeight), nullptr, info, DIB_RGB_COLORS);
        bi = info->bmiHeader;
        GlobalUnlock(block);
        if (bi.biSizeImage == 0) {
            bi.biSizeImage = static_cast<DWORD>(((bi.biWidth * bi.biBitCount + 31) & ~31) / 8 * bi.biHeight);
            if (compression != BI_RGB) bi.biSizeImage = bi.biSizeImage * 3 / 2;
        }
        HGLOBAL grown = GlobalReAlloc(block, headerSize + bi.biSizeImage, GMEM_MOVEABLE);
        if (!grown) {
            GlobalFree(block);
            block = nullptr;
        } else {
            block = grown;
            auto* bytes = static_cast<BYTE*>(GlobalLock(block));
            auto* grownInfo = reinterpret_cast<BITMAPINFO*>(bytes);
            std::memcpy(grownInfo, &bi, sizeof bi);
            const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(bi.biHeight), bytes + headerSize,
                                       grownInfo, DIB_RGB_COLORS);
            GlobalUnlock(block);
            if (rows == 0) {
                GlobalFree(block);
                block = nullptr;
            }
        }
    }
    SelectPalette(screen, previous, FALSE);
    ReleaseDC(nullptr, screen);
    if (halftone) DeleteObject(halftone);
    return block;
}

void PSInjectTabCaptions::WriteBitmapToHexString(CBitmap* bitmap, CString& out) {
    out.Empty();
    if (!bitmap) return;
    HGLOBAL block = DDBToDIB(static_cast<HBITMAP>(bitmap->GetSafeHandle()), BI_RGB);
    if (!block) return;
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(bytes);
    const size_t colours = header->biBitCount <= 8 ? (size_t{1} << header->biBitCount) : 0;
    const size_t first = header->biSize + 4 * colours;
    const size_t size = GlobalSize(block);
    static const char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string& text = out.Str();
    text.reserve(size > first ? (size - first) * 2 : 0);
    for (size_t i = first; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    GlobalUnlock(block);
    GlobalFree(block);
}
