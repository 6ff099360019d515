// The printer's resident fonts for tab captions: a family name and a style
// turn into the printer's PostScript font name; and the Windows font of a
// caption at the printer's resolution.
#pragma once

#include <memory>
#include <vector>

#include "CString.h"
#include "Gdi.h"

// One family: the regular, bold, italic and bold-italic PostScript names
// and the family name, each at most 40 characters; empty when the family
// has no font of that style.
struct SDeviceFont {
    char16_t m_strRegular[41];
    char16_t m_strBold[41];
    char16_t m_strItalic[41];
    char16_t m_strBoldItalic[41];
    char16_t m_strFamily[41];
};

class CTabCaptionFonts {
public:
    CTabCaptionFonts() = default;
    CTabCaptionFonts(const CTabCaptionFonts&) = delete;
    CTabCaptionFonts& operator=(const CTabCaptionFonts&) = delete;

    void AddDeviceFont(const char16_t* regular, const char16_t* bold, const char16_t* italic,
                       const char16_t* boldItalic, const char16_t* family);
    // The table of the printer's fonts, once.
    void DeviceFontTable();
    void RemoveAll() { m_rows.clear(); }
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    const SDeviceFont& GetAt(int index) const { return *m_rows[static_cast<size_t>(index)]; }

    // The PostScript name of the family in the style (bold and italic 0 or
    // 1); false, with "NotFound" in `out`, when the family is not in the
    // table or a flag is neither 0 nor 1. Families match exactly.
    bool FindDeviceFont(const CString& family, int bold, int italic, CString& out) const;

    // The caption font at `resolution` dots per inch (600 when 0); the
    // caller deletes it.
    static HFONT GetFont(int size, int bold, int italic, int underline, LPCWSTR faceName, int charset,
                         int resolution);

private:
    std::vector<std::unique_ptr<SDeviceFont>> m_rows;
};
