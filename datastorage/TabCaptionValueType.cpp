#include "TabCaptionValueType.h"

#include "JsonArchive.h"
#include "RecordJson.h"
#include "SerializedObject.h"
#include "TabCaptionTexts.h"

namespace tct = tabcaptiontexts;

CDataTypeTabCaption::CDataTypeTabCaption() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)),
      m_eAlignment(kAlignmentCentred),
      m_eRotation(kRotationDefault),
      m_eBold(0),
      m_eItalic(0),
      m_iSetSize(5),
      m_iTopBottom(0),
      m_iFontSize(12),
      m_iMargin(0),
      m_eTrueTypeFonts(0),
      m_ePrintTabOnFront(1),
      m_ePrintTabOnBack(0),
      m_iCaptions(0),
      m_iCharset(0) {
    m_strSelectedFont.Set(tct::kDefaultFont);
}

CDataTypeTabCaption& CDataTypeTabCaption::operator=(const CDataTypeTabCaption& other) noexcept {
    if (this == &other) return *this;
    m_eAlignment = other.m_eAlignment;
    m_eRotation = other.m_eRotation;
    m_eBold = other.m_eBold;
    m_eItalic = other.m_eItalic;
    m_iSetSize = other.m_iSetSize;
    m_iTopBottom = other.m_iTopBottom;
    m_iFontSize = other.m_iFontSize;
    m_iMargin = other.m_iMargin;
    m_eTrueTypeFonts = other.m_eTrueTypeFonts;
    m_ePrintTabOnFront = other.m_ePrintTabOnFront;
    m_ePrintTabOnBack = other.m_ePrintTabOnBack;
    m_iCaptions = ClampCaptionCount(other.m_iCaptions);
    m_iCharset = other.m_iCharset;
    m_strSelectedFont.Assign(other.m_strSelectedFont);
    for (int k = 0; k < kCaptionCount; ++k) m_astrCaptions[k].Assign(other.m_astrCaptions[k]);
    return *this;
}

std::vector<std::u16string> CDataTypeTabCaption::GetCaptions() const {
    std::vector<std::u16string> captions;
    captions.reserve(kCaptionCount);
    for (int k = 0; k < kCaptionCount; ++k) captions.push_back(m_astrCaptions[k].Get());
    return captions;
}

void CDataTypeTabCaption::SetCaptions(const std::vector<std::u16string>& captions) noexcept {
    for (std::size_t k = 0; k < static_cast<std::size_t>(kCaptionCount); ++k) {
        if (k < captions.size()) {
            m_astrCaptions[k].Set(captions[k]);
        } else {
            m_astrCaptions[k].Clear();
        }
    }
}

void CDataTypeTabCaption::Serialize(JsonArchive& archive) {
    std::vector<std::u16string> captions;
    if (archive.IsWriting()) captions = GetCaptions();
    archive.Serialize(tct::kJsonCaptions, captions);
    std::u16string font = GetSelectedFont();
    archive.Serialize(tct::kJsonSelectedFont, font);
    m_eAlignment = archive.Exchange(tct::kJsonAlignment, m_eAlignment);
    m_eRotation = archive.Exchange(tct::kJsonRotation, m_eRotation);
    m_eBold = archive.Exchange(tct::kJsonBold, m_eBold);
    m_eItalic = archive.Exchange(tct::kJsonItalic, m_eItalic);
    m_iSetSize = archive.Exchange(tct::kJsonSetSize, m_iSetSize);
    m_iTopBottom = archive.Exchange(tct::kJsonTopBottom, m_iTopBottom);
    m_iFontSize = archive.Exchange(tct::kJsonFontSize, m_iFontSize);
    m_iMargin = archive.Exchange(tct::kJsonMargin, m_iMargin);
    m_eTrueTypeFonts = archive.Exchange(tct::kJsonTrueTypeFonts, m_eTrueTypeFonts);
    m_ePrintTabOnFront = archive.Exchange(tct::kJsonPrintTabOnFront, m_ePrintTabOnFront);
    m_ePrintTabOnBack = archive.Exchange(tct::kJsonPrintTabOnBack, m_ePrintTabOnBack);
    m_iCaptions = archive.Exchange(tct::kJsonCaptionCount, m_iCaptions);
    m_iCharset = archive.Exchange(tct::kJsonCharset, m_iCharset);
    if (!archive.IsWriting()) {
        SetCaptions(captions);
        SetSelectedFont(font);
        m_iCaptions = ClampCaptionCount(m_iCaptions);
    }
}

bool CDataTypeTabCaption::FromJsonText(const std::string& text) { return ReadRecordJsonText(*this, text); }

std::string CDataTypeTabCaption::ToJsonText() { return jsontext::WriteText(*this); }
