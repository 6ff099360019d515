#include "ColourTypes.h"

#include "ValueTypeTexts.h"

CDataTypeColourMode::CDataTypeColourMode() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {
    m_strColourMode.Set(valuetexts::kDefaultColourMode);
}

CDataTypeColourMode& CDataTypeColourMode::operator=(const CDataTypeColourMode& other) noexcept {
    if (this != &other) m_strColourMode = other.m_strColourMode;
    return *this;
}

CDataTypeHalftone& CDataTypeHalftone::operator=(const CDataTypeHalftone& other) noexcept {
    if (this == &other) return *this;
    const uint32_t set = other.m_eScreenSet;
    const uint32_t screen = other.m_eScreen;
    m_eScreenSet = set;
    switch (set) {
        case 0:
        case 1:
            m_eScreen = rules::RangeOr(screen, 0, 2, 1);
            break;
        case 2:
            m_eScreen = rules::RangeOr(screen, 0, 4, 2);
            break;
        case 3:
            m_eScreen = rules::RangeOr(screen, 3, 5, 3);
            break;
        case 4:
            m_eScreen = rules::RangeOr(screen, 9, 14, 12);
            break;
        case 5: {
            const uint32_t text = other.m_eTextScreen;
            const uint32_t graphics = other.m_eGraphicsScreen;
            const bool textValid = text >= 6 && text <= 8;
            const bool graphicsValid = graphics >= 6 && graphics <= 8;
            if (textValid) m_eTextScreen = text;
            if (graphicsValid) m_eGraphicsScreen = graphics;
            if (!textValid && !graphicsValid) {
                m_eTextScreen = 6;
                m_eGraphicsScreen = 6;
            }
            break;
        }
        default:
            m_eScreen = 1;
            m_eScreenSet = 1;
            break;
    }
    return *this;
}

CDataTypeICCWorkflow::CDataTypeICCWorkflow() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eRgbRenderingIntent(0), m_bRgbOverrule(0),
      m_eCmykRenderingIntent(0), m_bCmykOverrule(0) {
    m_strRgbSourceProfile.Set(valuetexts::kDefaultRgbSourceProfile);
    m_strCmykSourceProfile.Set(valuetexts::kDefaultCmykSourceProfile);
}

CDataTypeICCWorkflow& CDataTypeICCWorkflow::operator=(const CDataTypeICCWorkflow& other) noexcept {
    if (this == &other) return *this;
    m_strRgbSourceProfile = other.m_strRgbSourceProfile;
    m_eRgbRenderingIntent = other.m_eRgbRenderingIntent;
    m_bRgbOverrule = other.m_bRgbOverrule;
    m_strCmykSourceProfile = other.m_strCmykSourceProfile;
    m_eCmykRenderingIntent = other.m_eCmykRenderingIntent;
    m_bCmykOverrule = other.m_bCmykOverrule;
    return *this;
}

CDataTypeSpotColour::CDataTypeSpotColour() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eSpotColourMatching(0) {
    m_strColorMappingGroupName.Set(valuetexts::kNone);
}

CDataTypeSpotColour& CDataTypeSpotColour::operator=(const CDataTypeSpotColour& other) noexcept {
    if (this == &other) return *this;
    m_eSpotColourMatching = rules::RangeOr(other.m_eSpotColourMatching, 0, 1, 0);
    m_strColorMappingGroupName = other.m_strColorMappingGroupName;
    return *this;
}

CDataTypeCIBars::CDataTypeCIBars() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eColorBarPosition(2), m_eColorBarAlignment(1),
      m_eInfoBarPosition(3), m_eInfoBarAlignment(1) {
    m_strColorBar.Set(valuetexts::kNone);
    m_strInfoBar.Set(valuetexts::kNone);
}

CDataTypeCIBars& CDataTypeCIBars::operator=(const CDataTypeCIBars& other) noexcept {
    if (this == &other) return *this;
    m_strColorBar = other.m_strColorBar;
    m_eColorBarPosition = rules::RangeOr(other.m_eColorBarPosition, 0, 3, 2);
    m_eColorBarAlignment = rules::RangeOr(other.m_eColorBarAlignment, 0, 2, 1);
    m_strInfoBar = other.m_strInfoBar;
    m_eInfoBarPosition = rules::RangeOr(other.m_eInfoBarPosition, 0, 3, 3);
    m_eInfoBarAlignment = rules::RangeOr(other.m_eInfoBarAlignment, 0, 2, 1);
    return *this;
}

CDataTypeAdvanced& CDataTypeAdvanced::operator=(const CDataTypeAdvanced& other) noexcept {
    if (this == &other) return *this;
    m_eTTOption = other.m_eTTOption;
    m_ePSOutputOption = other.m_ePSOutputOption;
    m_eTTFontDownloadOption = other.m_eTTFontDownloadOption;
    m_iPostScriptLanguageLevel = other.m_iPostScriptLanguageLevel;
    m_ePrintOptimizations = other.m_ePrintOptimizations;
    return *this;
}
