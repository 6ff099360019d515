// Member names of the JSON form of the tab captions, and their default font.
#pragma once

namespace tabcaptiontexts {

constexpr const char* kJsonCaptions = "m_pstrCaptions";
constexpr const char* kJsonSelectedFont = "m_strSelectedFont";
constexpr const char* kJsonAlignment = "m_eAlignment";
constexpr const char* kJsonRotation = "m_eRotation";
constexpr const char* kJsonBold = "m_eBold";
constexpr const char* kJsonItalic = "m_eItalic";
constexpr const char* kJsonSetSize = "m_iSetSize";
constexpr const char* kJsonTopBottom = "m_iTopBottom";
constexpr const char* kJsonFontSize = "m_iFontSize";
constexpr const char* kJsonMargin = "m_iMargin";
constexpr const char* kJsonTrueTypeFonts = "m_eTrueTypeFonts";
constexpr const char* kJsonPrintTabOnFront = "m_ePrintTabOnFront";
constexpr const char* kJsonPrintTabOnBack = "m_ePrintTabOnBack";
constexpr const char* kJsonCaptionCount = "m_iCaptions";
constexpr const char* kJsonCharset = "m_iCharset";

constexpr const char16_t* kDefaultFont = u"Courier";

}  // namespace tabcaptiontexts
