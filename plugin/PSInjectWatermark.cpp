#include "PSInjectWatermark.h"

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DriverKit.h"
#include "Log.h"
#include "OutputFile.h"
#include "PSInjectWatermarkTexts.h"

namespace t = watermarktext;

namespace {

// Whether a page gets the call: every page, or only page 1 when the setting
// says first page only; any other value of the setting: none.
bool PageQualifies(uint32_t firstPageOnly, int iPageNr) {
    return firstPageOnly == 0 || (firstPageOnly == 1 && iPageNr == 1);
}

}  // namespace

PSInjectWatermark::PSInjectWatermark() { Log(LOG_INFO, 0, t::kConstructor, u""); }

PSInjectWatermark::~PSInjectWatermark() { Log(LOG_INFO, 0, t::kDestructor, u""); }

CString PSInjectWatermark::EscapeText(const CString& text) {
    CString escaped = text;
    escaped.Replace(u"\\", u"\\\\");
    escaped.Replace(u"(", u"\\(");
    escaped.Replace(u")", u"\\)");
    return escaped;
}

CString PSInjectWatermark::GreyLevel(uint32_t colourCode) {
    const uint32_t rgb = colourCode < 4 ? t::kColourRgb[colourCode] : 0u;
    const double red = rgb & 0xFF, green = (rgb >> 8) & 0xFF, blue = (rgb >> 16) & 0xFF;
    const double level = (0.2989 * red + 0.587 * green + 0.114 * blue) / 255.0;
    const int whole = static_cast<int>(level);
    const int hundredths = static_cast<int>(level * 100.0) % 100;
    CString text;
    text.Format(t::kGreyFormat, whole, hundredths);
    return text;
}

BOOL PSInjectWatermark::InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) {
    CInsertPDLBase::InjectPostscript(dwIndex, pFile, iPageNr);

    // Read in place; a refused read keeps the default, which is switched off.
    const CDataTypeWatermark* stored = DataStorage::GetInstance(0)->PeekData<CDataTypeWatermark>(ItemId::Watermark);
    if (!stored || !stored->IsPrinted() || !pFile) return TRUE;
    const CDataTypeWatermark& watermark = *stored;

    switch (dwIndex) {
    case PSINJECT_BEGINPROLOG: {
        Log(LOG_INFO, 0, t::kInjectPostscript, t::kAtBeginProlog);
        const bool centred = watermark.m_eType == 0;
        // Copies: the record's fields are packed and cannot be bound to
        // the formatter's references.
        const int fontSize = watermark.m_iFontSize;
        const int angle = watermark.m_iAngle;
        CString definition;
        definition.Format(t::kDefinition, EscapeText(CString(watermark.m_strText.Get())), fontSize,
                          GreyLevel(watermark.m_eColor), angle, centred ? t::kCentredPrefix : t::kTiledPrefix,
                          centred ? t::kCentredBody : t::kTiledBody);
        pFile->Write(definition);
        break;
    }
    case PSINJECT_ENDPAGESETUP:
        if (watermark.m_ePosition != 0) break;
        Log(LOG_INFO, 0, t::kInjectPostscript, t::kAtPageSetup);
        if (PageQualifies(watermark.m_eFirstPageOnly, iPageNr)) pFile->Write(t::kCall);
        break;
    case PSINJECT_SHOWPAGE:
        if (watermark.m_ePosition != 1) break;
        Log(LOG_INFO, 0, t::kInjectPostscript, t::kAtShowPage);
        if (PageQualifies(watermark.m_eFirstPageOnly, iPageNr)) pFile->Write(t::kCall);
        break;
    default:
        break;
    }
    return TRUE;
}
