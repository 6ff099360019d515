#include "ODC.h"

#include "Log.h"
#include "SystemInfo.h"
#include "TabCaptionTexts.h"

namespace t = tabcaptiontext;

CODC::CODC() = default;

CODC::~CODC() {
    ::DeleteDC(Detach());
    // m_bmpBitmap deletes what it may still hold; then CDC, which holds
    // nothing any more.
}

BOOL CODC::Attach(HDC hdc) {
    const BOOL attached = CDC::Attach(hdc);
    if (attached) InitializeDC();
    return attached;
}

BOOL CODC::CreateCompatibleDC(CDC* reference, int cx, int cy) {
    const BOOL attached = CDC::Attach(::CreateCompatibleDC(reference ? reference->m_hDC : nullptr));
    if (!attached) return attached;
    InitializeDC();
    if (reference) {
        m_bmpBitmap.DeleteObject();
        if (cx == 0 || cy == 0) {
            cx = GetSystemMetrics(SM_CXSCREEN);
            cy = GetSystemMetrics(SM_CYSCREEN);
        }
        m_bmpBitmap.CreateCompatibleBitmap(reference, cx, cy);
        CDC::SelectObject(&m_bmpBitmap);
    }
    return TRUE;
}

BOOL CODC::CreateDC(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const DEVMODEW* initData) {
    return Attach(::CreateDCW(driver, device, output, initData));
}

HDC CODC::Detach() {
    UninitializeDC();
    return CDC::Detach();
}

void CODC::InitializeDC() {
    if (m_bInitialized) return;
    m_bInitialized = TRUE;
    m_pOldBitmap = CBitmap::FromHandle(static_cast<HBITMAP>(GetCurrentObject(m_hAttribDC, OBJ_BITMAP)));
    m_pOldBrush = CBrush::FromHandle(static_cast<HBRUSH>(GetCurrentObject(m_hAttribDC, OBJ_BRUSH)));
    m_pOldFont = CFont::FromHandle(static_cast<HFONT>(GetCurrentObject(m_hAttribDC, OBJ_FONT)));
    m_pOldPen = CPen::FromHandle(static_cast<HPEN>(GetCurrentObject(m_hAttribDC, OBJ_PEN)));
}

void CODC::UninitializeDC() {
    if (!m_bInitialized) return;
    m_bInitialized = FALSE;
    if (m_pOldBitmap && m_pOldBitmap->GetSafeHandle()) ::SelectObject(m_hDC, m_pOldBitmap->GetSafeHandle());
    if (m_pOldBrush && m_pOldBrush->GetSafeHandle()) CDC::SelectObject(m_pOldBrush);
    if (m_pOldFont && m_pOldFont->GetSafeHandle()) CDC::SelectObject(m_pOldFont);
    if (m_pOldPen && m_pOldPen->GetSafeHandle()) CDC::SelectObject(m_pOldPen);
    m_pOldBitmap = nullptr;
    m_pOldBrush = nullptr;
    m_pOldFont = nullptr;
    m_pOldPen = nullptr;
    if (m_bmpBitmap.GetSafeHandle()) {
        if (!m_bmpBitmap.DeleteObject()) Log(LOG_WARN, 0, t::kUninitializeDC, t::kBitmapDeleteFails);
    } else {
        Log(LOG_WARN, 0, t::kUninitializeDC, t::kNoSafeHandle);
    }
}
