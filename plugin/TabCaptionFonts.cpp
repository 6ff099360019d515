#include "TabCaptionFonts.h"

#include <cstring>

#include "Log.h"
#include "MulDiv.h"
#include "TabCaptionTexts.h"

namespace t = tabcaptiontext;

namespace {

void CopyField(char16_t (&field)[41], const char16_t* text) {
    size_t i = 0;
    for (; text && text[i] && i < 40; ++i) field[i] = text[i];
    field[i] = u'\0';
}

// regular, bold, italic, bold italic, family; u"" where the family has no
// font of the style.
struct Row {
    const char16_t* regular;
    const char16_t* bold;
    const char16_t* italic;
    const char16_t* boldItalic;
    const char16_t* family;
};

const Row kPrinterFonts[] = {
    {u"AlbertusMT-Light", u"AlbertusMT", u"AlbertusMT-Italic", u"", u"Albertus MT"},
    {u"AntiqueOlive-Roman", u"AntiqueOlive-Bold", u"AntiqueOlive-Italic", u"", u"Antique Olive Roman"},
    {u"Apple-Chancery", u"", u"", u"", u"Apple Chancery"},
    {u"ArialMT", u"Arial-BoldMT", u"Arial-ItalicMT", u"Arial-BoldItalicMT", u"Arial"},
    {u"AvantGarde-Book", u"AvantGarde-Demi", u"AvantGarde-BookOblique", u"AvantGarde-DemiOblique", u"AvantGarde"},
    {u"Bodoni", u"Bodoni-Bold", u"Bodoni-Italic", u"Bodoni-BoldItalic", u"Bodoni"},
    {u"Bookman-Light", u"Bookman-Demi", u"Bookman-LightItalic", u"Bookman-DemiItalic", u"Bookman"},
    {u"Chicago", u"", u"", u"", u"Chicago"},
    {u"Clarendon", u"Clarendon-Bold", u"", u"", u"Clarendon"},
    {u"CooperBlack", u"", u"CooperBlack-Italic", u"", u"Cooper Black"},
    {u"Copperplate-ThirtyTwoBC", u"Copperplate-ThirtyThreeBC", u"", u"", u"Copperplate32bc"},
    {u"Coronet-Regular", u"", u"", u"", u"Coronet"},
    {u"Courier", u"Courier-Bold", u"Courier-Oblique", u"Courier-BoldOblique", u"Courier"},
    {u"Eurostile", u"Eurostile-Bold", u"", u"", u"Eurostile"},
    {u"Geneva", u"", u"", u"", u"Geneva"},
    {u"GillSans", u"GillSans-Bold", u"GillSans-Italic", u"GillSans-BoldItalic", u"GillSans"},
    {u"Goudy", u"Goudy-Bold", u"Goudy-Italic", u"Goudy-BoldItalic", u"Goudy"},
    {u"Helvetica", u"Helvetica-Bold", u"Helvetica-Oblique", u"Helvetica-BoldOblique", u"Helvetica"},
    {u"Helvetica-Condensed", u"Helvetica-Condensed-Bold", u"Helvetica-Condensed-Oblique",
     u"Helvetica-Condensed-BoldObl", u"Helvetica Condensed"},
    {u"Helvetica-Narrow", u"Helvetica-Narrow-Bold", u"Helvetica-Narrow-Oblique", u"Helvetica-Narrow-BoldOblique",
     u"Helvetica-Narrow"},
    {u"HoeflerText-Regular", u"HoeflerText-Black", u"HoeflerText-Italic", u"HoeflerText-BlackItalic",
     u"Hoefler Text"},
    {u"JoannaMT", u"JoannaMT-Bold", u"JoannaMT-Italic", u"JoannaMT-BoldItalic", u"Joanna MT"},
    {u"LetterGothic", u"LetterGothic-Bold", u"LetterGothic-Slanted", u"LetterGothic-BoldSlanted", u"Letter Gothic"},
    {u"LubalinGraph-Book", u"LubalinGraph-Demi", u"LubalinGraph-BookOblique", u"LubalinGraph-DemiOblique",
     u"LubalinGraph"},
    {u"Marigold", u"", u"", u"", u"Marigold"},
    {u"Monaco", u"", u"", u"", u"Monaco"},
    {u"MonaLisa-Recut", u"", u"", u"", u"Mona Lisa Recut"},
    {u"NewYork", u"", u"", u"", u"New York"},
    {u"NewCenturySchlbk-Roman", u"NewCenturySchlbk-Bold", u"NewCenturySchlbk-Italic", u"NewCenturySchlbk-BoldItalic",
     u"NewCenturySchlbk"},
    {u"Optima", u"Optima-Bold", u"Optima-Italic", u"Optima-BoldItalic", u"Optima"},
    {u"Oxford", u"", u"", u"", u"Oxford"},
    {u"Palatino-Roman", u"Palatino-Bold", u"Palatino-Italic", u"Palatino-BoldItalic", u"Palatino"},
    {u"StempelGaramond-Roman", u"StempelGaramond-Bold", u"StempelGaramond-Italic", u"StempelGaramond-BoldItalic",
     u"StempelGaramond Roman"},
    {u"Symbol", u"", u"", u"", u"Symbol"},
    {u"Tekton", u"", u"", u"", u"Tekton"},
    {u"Times-Roman", u"Times-Bold", u"Times-Italic", u"Times-BoldItalic", u"Times"},
    {u"TimesNewRomanPSMT", u"TimesNewRomanPS-BoldMT", u"TimesNewRomanPS-ItalicMT", u"TimesNewRomanPS-BoldItalicMT",
     u"Times New Roman"},
    {u"Univers", u"Univers-Bold", u"Univers-Oblique", u"Univers-BoldOblique", u"Univers 55"},
    {u"Univers-Condensed", u"Univers-Condensed-Bold", u"Univers-CondensedOblique", u"Univers-Condensed-BoldOblique",
     u"Univers 57 Condensed"},
    {u"ZapfChancery-MediumItalic", u"", u"", u"", u"ZapfChancery"},
    {u"ZapfDingbats", u"", u"", u"", u"ZapfDingbats"},
};

}  // namespace

void CTabCaptionFonts::AddDeviceFont(const char16_t* regular, const char16_t* bold, const char16_t* italic,
                                     const char16_t* boldItalic, const char16_t* family) {
    auto row = std::make_unique<SDeviceFont>();
    std::memset(row.get(), 0, sizeof(SDeviceFont));
    CopyField(row->m_strRegular, regular);
    CopyField(row->m_strBold, bold);
    CopyField(row->m_strItalic, italic);
    CopyField(row->m_strBoldItalic, boldItalic);
    CopyField(row->m_strFamily, family);
    m_rows.push_back(std::move(row));
}

void CTabCaptionFonts::DeviceFontTable() {
    for (const Row& r : kPrinterFonts) AddDeviceFont(r.regular, r.bold, r.italic, r.boldItalic, r.family);
}

bool CTabCaptionFonts::FindDeviceFont(const CString& family, int bold, int italic, CString& out) const {
    out = t::kNotFound;
    bool found = false;
    for (const auto& row : m_rows) {
        if (family != CString(row->m_strFamily)) continue;
        const char16_t* field = nullptr;
        if (bold == 0 && italic == 0) field = row->m_strRegular;
        else if (bold == 0 && italic == 1) field = row->m_strItalic;
        else if (bold == 1 && italic == 0) field = row->m_strBold;
        else if (bold == 1 && italic == 1) field = row->m_strBoldItalic;
        if (!field) continue;
        out = field;
        found = true;
    }
    return found;
}

HFONT CTabCaptionFonts::GetFont(int size, int bold, int italic, int underline, LPCWSTR faceName, int charset,
                                int resolution) {
    Log(LOG_INFO, 0, t::kGetFont, t::kFontRequest, size, bold, italic, underline, CString(faceName));
    LOGFONTW lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = -MulDiv(size, resolution == 0 ? 600 : resolution, 72);
    lf.lfWeight = bold != 0 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = static_cast<BYTE>(italic & 0xFF);
    lf.lfUnderline = static_cast<BYTE>(underline & 0xFF);
    lf.lfCharSet = static_cast<BYTE>(charset & 0xFF);
    for (int i = 0; faceName && faceName[i] && i < 31; ++i) lf.lfFaceName[i] = faceName[i];
    return CreateFontIndirectW(&lf);
}
