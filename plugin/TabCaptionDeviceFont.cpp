// The caption of the current tab sheet in a printer font: the font scaled,
// the drawing clipped to the tab's caption band, and each of the caption's
// one or two lines moved to its place and shown through ShowCaption. The
// positions follow the font's metrics on the printer's device context.
#include <memory>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "FormattedWrite.h"
#include "Log.h"
#include "OutputFile.h"
#include "PSInjectTabCaptions.h"
#include "TabCaptionGeometry.h"
#include "TabCaptionLines.h"
#include "TabCaptionTexts.h"

namespace t = tabcaptiontext;
using namespace tabcaptiongeometry;

namespace {

const char16_t* ShowLine(int rotation, int alignment, bool longEdge) {
    if (rotation == kRotationVertical) return t::kShowPlain;
    switch (alignment) {
    case kAlignStart: return longEdge ? t::kShowBackExch : t::kShowPlain;
    case kAlignCentre: return longEdge ? t::kShowHalfExch : t::kShowHalf;
    default: return longEdge ? t::kShowPlain : t::kShowBack;
    }
}

}  // namespace

void PSInjectTabCaptions::InjectDeviceFontCaption(COutputFile* pFile) {
    DataStorage* store = DataStorage::GetInstance(0);
    auto v = std::make_unique<CDataTypeTabCaption>();
    if (!store || !store->GetData(ItemId::TabCaption, *v)) *v = CDataTypeTabCaption();
    // The index never passes the captions the record holds.
    if (m_iCurrentCaption < 0 || m_iCurrentCaption >= v->GetCaptionCount()) return;
    // Show lines call ShowCaption, which only the three rotations define.
    if (v->m_eRotation != kRotation90 && v->m_eRotation != kRotation270 && v->m_eRotation != kRotationVertical) {
        Log(LOG_WARN, 0, t::kInject, t::kNoProcedure, m_iCurrentCaption, v->m_eRotation);
        return;
    }

    const CString text = EscapeForPostScript(CString(v->m_astrCaptions[m_iCurrentCaption].Get()));
    const CaptionLines lines = SplitCaptionLines(text);

    // Measured on the printer's context; a job without one measures on a
    // memory context at the printer's resolution.
    const int resolution = Resolution();
    CODC fallback;
    CDC* dc = &m_dcPrinter;
    if (!m_dcPrinter.m_hDC) {
        fallback.CreateCompatibleDC(nullptr, 0, 0);
        dc = &fallback;
    }
    CFont font;
    font.Attach(GetFont(v->m_iFontSize, v->m_eBold, v->m_eItalic, 0, v->GetSelectedFont().c_str(), v->m_iCharset,
                        resolution));
    CFont* previous = font.GetSafeHandle() ? dc->SelectObject(&font) : nullptr;
    TEXTMETRICW tm{};
    dc->GetTextMetrics(&tm);
    const int H = tm.tmHeight * 72 / resolution;
    const int A = tm.tmAscent * 72 / resolution;
    const int D = tm.tmDescent * 72 / resolution;

    // A definition the prolog did not write (no device context) comes here.
    if (!m_bFontDefined) WriteFontDefinition(pFile, *v);
    WriteFormat(pFile, t::kMakeFont, v->m_iFontSize, v->m_iFontSize);

    CDataTypeRenderPageSize render;
    if (!store || !store->GetData(ItemId::RenderPageSize, render)) render = CDataTypeRenderPageSize();
    const double RL = Points(render.m_dLength);
    const double RW = Points(render.m_dWidth);
    const int s = Round(m_dTabStart);
    const int h = Round(m_dCaptionHeight);
    CString clip;
    if (m_bLongEdge) {
        if (m_iSide == 0) {
            clip.Format(t::kClipAcross, Round(RW), s, -Round(RW), h, Round(RW), h);
        } else {
            const int c = Round(RL * 0.5);
            clip.Format(t::kClipAcross, Round(RW - kTabExtensionWhole), s, c, h, -c, h);
        }
    } else if (m_iSide == 0) {
        clip.Format(t::kClipAlong, s, Round(RL), -Round(RL), h, Round(RL), h);
    } else {
        clip.Format(t::kClipAlong, s, Round(RL - kTabExtensionWhole), Round(RW), h, -Round(RW), h);
    }
    pFile->Write(clip);

    const int rotation = v->m_eRotation;
    const int alignment = v->m_eAlignment;
    const double offset = (v->m_iMargin + kLineInsetMm) * 72.0 / 25.4;
    const double along = alignment == kAlignCentre ? m_dTabCentre : alignment == kAlignEnd ? m_dTabEnd : m_dTabStart;
    const int half = v->m_iFontSize / 2;
    for (int i = 0; i < lines.count; ++i) {
        const CString& line = lines.line[i];
        if (i == 1) {
            pFile->Write(CString(t::kSecondLine));
            pFile->Write(clip);
        }
        double x = m_bLongEdge ? RW - offset : along;
        double y = m_bLongEdge ? along : RL - offset;
        if (lines.count == 2) {
            const int delta = (rotation == kRotation90) == (i == 0) ? half : -half;
            if (m_bLongEdge) x += delta;
            else y += delta;
        }
        if (rotation == kRotationVertical) {
            const int whole = line.GetLength() * H;
            const int a = alignment == kAlignCentre ? whole / 2 : alignment == kAlignEnd ? whole : 0;
            if (m_bLongEdge) y += a;
            else x -= a;
        } else if (m_bLongEdge) {
            x += H / 2;
        } else {
            y -= H / 2;
        }
        WriteFormat(pFile, t::kMoveTo, Truncate(x), Truncate(y));
        int n;
        if (rotation == kRotationVertical) n = H;
        else if (m_bLongEdge) n = rotation == kRotation90 ? A : D;
        else n = rotation == kRotation90 ? D : A;
        WriteFormat(pFile, ShowLine(rotation, alignment, m_bLongEdge != 0), n, line);
    }

    if (previous) dc->SelectObject(previous);
    font.DeleteObject();
}
