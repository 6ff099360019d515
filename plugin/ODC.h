// A device context that puts back, before it is given up, the bitmap,
// brush, font and pen that were selected when it took the context over, and
// that can own the bitmap of a memory context made compatible with another
// context. The tab captions measure text on the printer's context through
// one and draw TrueType captions into a memory context through another.
#pragma once

#include "GdiClasses.h"

class CODC : public CDC {
public:
    CODC();
    CODC(const CODC&) = delete;
    CODC& operator=(const CODC&) = delete;
    // Gives the context up and deletes it, then the owned bitmap.
    ~CODC() override;

    // Takes the context over; FALSE for a null handle.
    BOOL Attach(HDC hdc);
    // A memory context compatible with the reference's output handle (the
    // screen's without one); with a reference it owns and selects a bitmap
    // compatible with the reference of cx x cy pixels, of the screen's size
    // when either is 0.
    BOOL CreateCompatibleDC(CDC* reference, int cx, int cy);
    BOOL CreateDC(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const DEVMODEW* initData);
    // Puts back the objects saved at take-over, gives up the owned bitmap
    // and answers the context it held.
    HDC Detach();

    BOOL IsInitialized() const { return m_bInitialized; }

private:
    void InitializeDC();
    void UninitializeDC();

    BOOL m_bInitialized = FALSE;
    CBitmap m_bmpBitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CFont* m_pOldFont = nullptr;
    CPen* m_pOldPen = nullptr;
    CBrush* m_pOldBrush = nullptr;
};
