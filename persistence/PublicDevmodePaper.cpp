// The paper of a public DEVMODE against the forms list, in both directions.
#include <cmath>

#include "AllValueTypes.h"
#include "FormsDataBase.h"
#include "Log.h"
#include "MeasureUnit.h"
#include "PaperTables.h"
#include "PublicAndMSDevmodeIO.h"
#include "PublicDevmodeSteps.h"
#include "PublicDevmodeTexts.h"

namespace t = publicdmtext;

namespace {

constexpr int32_t kStandardPaperCount = DMPAPER_LAST;  // 118
constexpr DWORD kPaperFields = DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME;

struct Paper {
    int32_t code = 0;
    std::u16string name;
    int32_t width = 0;   // tenths of a millimetre
    int32_t length = 0;  // tenths of a millimetre
};

Paper A4() { return Paper{DMPAPER_A4, u"A4", 2100, 2970}; }

// A form's size in tenths of a millimetre (its snapped height).
Paper FromForm(int32_t code, const FormRecord& form) {
    return Paper{code, form.m_strName, form.m_Size.cx / 100, form.m_Size.cy / 100};
}

int32_t RoundHalfUp(double value) { return static_cast<int32_t>(std::floor(value + 0.5)); }

Paper PaperOf(const DEVMODEW& dm, const FormList& forms) {
    if (!(dm.dmFields & DM_PAPERSIZE)) return A4();
    const int32_t code = dm.dmPaperSize;
    const std::u16string formName =
        (dm.dmFields & DM_FORMNAME) ? publicdm::FieldText(dm.dmFormName, CCHFORMNAME) : std::u16string();
    const int32_t width = (dm.dmFields & DM_PAPERWIDTH) ? dm.dmPaperWidth : 0;
    const int32_t length = (dm.dmFields & DM_PAPERLENGTH) ? dm.dmPaperLength : 0;
    const int32_t formCount = static_cast<int32_t>(forms.size());

    if (code >= 1 && code <= kStandardPaperCount) {
        double w = 0.0;
        double h = 0.0;
        if (!PaperCodeToSize(w, h, MEASUREUNIT_TENTH_MM, static_cast<uint16_t>(code))) return A4();
        Paper paper{code, formName, RoundHalfUp(w), RoundHalfUp(h)};
        if (!paper.name.empty()) return paper;
        // The standard forms come first, in code order, on a printer that
        // lists them all.
        if (formCount >= kStandardPaperCount && (forms[code - 1].m_dwFlags & FORM_BUILTIN)) {
            paper.name = forms[code - 1].m_strName;
            return paper;
        }
        return A4();
    }
    if (code > kStandardPaperCount && code <= formCount) return FromForm(code, forms[code - 1]);
    if (width > 0 && length > 0) {
        if (formName.empty() && code == 0) return A4();
        return Paper{code, formName, width, length};
    }
    for (const FormRecord& form : forms)
        if (!formName.empty() && form.m_strName == formName) return FromForm(code, form);
    return A4();
}

}  // namespace

namespace publicdm {

void TakePaperSize(const DEVMODEW& dm) {
    PublicAndMSDevmodeIO::LoadFormsDataBase();
    const std::shared_ptr<const FormList> forms = CFormsDataBase::Current().Forms();
    const Paper paper = PaperOf(dm, *forms);
    if (!(dm.dmFields & kPaperFields)) return;
    CDataTypePaperSize value;
    if (!ReadItem(value)) return;
    value.m_iPaperCode = paper.code;
    value.m_strPaperName.Set(paper.name);
    value.m_iWidth = paper.width;
    value.m_iLength = paper.length;
    Log(LOG_INFO, 0, t::kFromValidatedPublic, t::kPaperSize, paper.name, static_cast<int>(paper.code),
        static_cast<int>(paper.width), static_cast<int>(paper.length));
    WriteItem(value);
}

void PutPaperSize(DEVMODEW& dm) {
    CDataTypePaperSize value;
    if (!ReadItem(value)) return;
    // The list as an earlier read in this process loaded it.
    const std::shared_ptr<const FormList> forms = CFormsDataBase::Current().Forms();
    const int32_t code = value.m_iPaperCode;
    if (code >= 1 && code <= static_cast<int32_t>(forms->size())) {
        const FormRecord& form = (*forms)[static_cast<std::size_t>(code - 1)];
        // Forms beyond the standard papers travel as codes above 512.
        dm.dmPaperSize = ClampToShort(code > kStandardPaperCount ? int64_t(code) + 512 : code);
        PutFieldText(dm.dmFormName, CCHFORMNAME, form.m_strName);
        dm.dmPaperWidth = ClampToShort(form.m_ReportedSize.cx / 100);
        dm.dmPaperLength = ClampToShort(form.m_ReportedSize.cy / 100);
    } else {
        const std::u16string name = value.m_strPaperName.Get();
        PutFieldText(dm.dmFormName, CCHFORMNAME, name);
        dm.dmPaperSize = ClampToShort(code);
        Log(LOG_INFO, 0, t::kToPublicAndMs, t::kPapersizeId, name, static_cast<int>(code));
        dm.dmPaperWidth = ClampToShort(value.m_iWidth);
        dm.dmPaperLength = ClampToShort(value.m_iLength);
        Log(LOG_INFO, 0, t::kToPublicAndMs, t::kPapersizeLW, static_cast<int>(value.m_iLength),
            static_cast<int>(value.m_iWidth));
    }
    dm.dmFields |= kPaperFields;
}

}  // namespace publicdm
