#include "GdiClasses.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace {

enum class WrapperKind { Object, Pen, Brush, Font, Bitmap };

struct Wrappers {
    std::mutex lock;
    std::map<std::pair<WrapperKind, HGDIOBJ>, std::unique_ptr<CGdiObject>> map;
};

Wrappers& W() {
    static Wrappers* w = new Wrappers;  // never destroyed: saved pointers stay valid
    return *w;
}

template <class T>
T* Wrapper(WrapperKind kind, HGDIOBJ handle) {
    if (!handle) return nullptr;
    std::lock_guard<std::mutex> g(W().lock);
    auto& slot = W().map[std::make_pair(kind, handle)];
    if (!slot) {
        slot = std::make_unique<T>();
        slot->m_hObject = handle;
    }
    return static_cast<T*>(slot.get());
}

}  // namespace

// ---- CGdiObject and kinds ----------------------------------------------------

CGdiObject::~CGdiObject() {
    if (m_hObject) ::DeleteObject(Detach());
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (!object) return FALSE;
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, LPVOID buffer) const { return ::GetObjectW(m_hObject, size, buffer); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) { return Wrapper<CGdiObject>(WrapperKind::Object, object); }
CPen* CPen::FromHandle(HPEN pen) { return Wrapper<CPen>(WrapperKind::Pen, pen); }
CBrush* CBrush::FromHandle(HBRUSH brush) { return Wrapper<CBrush>(WrapperKind::Brush, brush); }
CFont* CFont::FromHandle(HFONT font) { return Wrapper<CFont>(WrapperKind::Font, font); }
CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return Wrapper<CBitmap>(WrapperKind::Bitmap, bitmap); }

BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
BOOL CBrush::CreateStockObject(int index) { return Attach(::GetStockObject(index)); }
BOOL CFont::CreateFontIndirect(const LOGFONTW* logFont) { return Attach(::CreateFontIndirectW(logFont)); }

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
    return Attach(::CreateBitmap(width, height, planes, bitCount, bits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

// ---- CDC ---------------------------------------------------------------------

CDC::~CDC() {
    if (m_hDC) ::DeleteDC(Detach());
}

BOOL CDC::Attach(HDC hdc) {
    if (!hdc) return FALSE;
    m_hDC = m_hAttribDC = hdc;
    return TRUE;
}

HDC CDC::Detach() {
    HDC h = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    return ::DeleteDC(Detach());
}

BOOL CDC::CreateDC(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const DEVMODEW* initData) {
    return Attach(::CreateDCW(driver, device, output, initData));
}

BOOL CDC::CreateCompatibleDC(CDC* reference) {
    return Attach(::CreateCompatibleDC(reference ? reference->m_hDC : nullptr));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
    HGDIOBJ old = nullptr;
    if (m_hDC != m_hAttribDC) old = ::SelectObject(m_hDC, object);
    if (m_hAttribDC) old = ::SelectObject(m_hAttribDC, object);
    return old;
}

CGdiObject* CDC::SelectStockObject(int index) {
    return CGdiObject::FromHandle(SelectObject(::GetStockObject(index)));
}

CPen* CDC::SelectObject(CPen* pen) {
    return CPen::FromHandle(static_cast<HPEN>(SelectObject(pen ? pen->m_hObject : nullptr)));
}

CBrush* CDC::SelectObject(CBrush* brush) {
    return CBrush::FromHandle(static_cast<HBRUSH>(SelectObject(brush ? brush->m_hObject : nullptr)));
}

CFont* CDC::SelectObject(CFont* font) {
    return CFont::FromHandle(static_cast<HFONT>(SelectObject(font ? font->m_hObject : nullptr)));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap ? bitmap->m_hObject : nullptr)));
}

namespace {

// Attribute changes go to both handles; the answer is the attribute one's.
template <class T, class F>
T Both(HDC output, HDC attributes, T failure, F f) {
    T result = failure;
    if (output != attributes && output) result = f(output);
    if (attributes) result = f(attributes);
    return result;
}

}  // namespace

int CDC::SetMapMode(int mode) {
    return Both(m_hDC, m_hAttribDC, 0, [&](HDC h) { return ::SetMapMode(h, mode); });
}

int CDC::SetGraphicsMode(int mode) { return ::SetGraphicsMode(m_hDC, mode); }

BOOL CDC::SetWorldTransform(const XFORM* xform) { return ::SetWorldTransform(m_hDC, xform); }

COLORREF CDC::SetTextColor(COLORREF color) {
    return Both(m_hDC, m_hAttribDC, CLR_INVALID, [&](HDC h) { return ::SetTextColor(h, color); });
}

COLORREF CDC::SetBkColor(COLORREF color) {
    return Both(m_hDC, m_hAttribDC, CLR_INVALID, [&](HDC h) { return ::SetBkColor(h, color); });
}

int CDC::SetBkMode(int mode) {
    return Both(m_hDC, m_hAttribDC, 0, [&](HDC h) { return ::SetBkMode(h, mode); });
}

CSize CDC::GetTextExtent(LPCWSTR text, int count) const {
    SIZE size{0, 0};
    ::GetTextExtentPoint32W(m_hAttribDC, text, count, &size);
    return CSize(size);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(m_hDC, rect, brush);
    ::DeleteObject(brush);
}
