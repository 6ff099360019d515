#include "ColourProfiles.h"

#include <cstring>

#include "ValueTypeTexts.h"

namespace {

// The whole array, unit for unit (a preset's texts are copied unchanged).
template <std::size_t N>
void CopyAllUnits(FixedText<N>& target, const FixedText<N>& source) noexcept {
    std::memcpy(static_cast<void*>(&target), static_cast<const void*>(&source), sizeof(target));
}

template <std::size_t N>
bool SameUnits(const FixedText<N>& a, const FixedText<N>& b) noexcept {
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(a)) == 0;
}

}  // namespace

ColorProfileEntry::ColorProfileEntry() { m_strColorMappingGroupName.Set(valuetexts::kNone); }

ColorProfileEntry::ColorProfileEntry(const ColorProfileEntry& other) { *this = other; }

ColorProfileEntry& ColorProfileEntry::operator=(const ColorProfileEntry& other) {
    if (this == &other) return *this;
    m_strName = other.m_strName;
    m_strDescription = other.m_strDescription;
    m_eColorTicket = other.m_eColorTicket;
    CopyAllUnits(m_strRgbSourceProfile, other.m_strRgbSourceProfile);
    m_eRgbRenderingIntent = other.m_eRgbRenderingIntent;
    m_bRgbOverrule = other.m_bRgbOverrule;
    CopyAllUnits(m_strCmykSourceProfile, other.m_strCmykSourceProfile);
    m_eCmykRenderingIntent = other.m_eCmykRenderingIntent;
    m_bCmykOverrule = other.m_bCmykOverrule;
    m_eSpotColourMatching = other.m_eSpotColourMatching;
    CopyAllUnits(m_strColorMappingGroupName, other.m_strColorMappingGroupName);
    m_iReserved1 = other.m_iReserved1;
    m_iReserved2 = other.m_iReserved2;
    m_eHalftoneText = other.m_eHalftoneText;
    m_eHalftoneGraphics = other.m_eHalftoneGraphics;
    return *this;
}

bool ColorProfileEntry::operator==(const ColorProfileEntry& other) const {
    return m_strName == other.m_strName && m_strDescription == other.m_strDescription &&
           m_eColorTicket == other.m_eColorTicket && SameUnits(m_strRgbSourceProfile, other.m_strRgbSourceProfile) &&
           m_eRgbRenderingIntent == other.m_eRgbRenderingIntent && m_bRgbOverrule == other.m_bRgbOverrule &&
           SameUnits(m_strCmykSourceProfile, other.m_strCmykSourceProfile) &&
           m_eCmykRenderingIntent == other.m_eCmykRenderingIntent && m_bCmykOverrule == other.m_bCmykOverrule &&
           m_eSpotColourMatching == other.m_eSpotColourMatching &&
           SameUnits(m_strColorMappingGroupName, other.m_strColorMappingGroupName) &&
           m_iReserved1 == other.m_iReserved1 && m_iReserved2 == other.m_iReserved2 &&
           m_eHalftoneText == other.m_eHalftoneText && m_eHalftoneGraphics == other.m_eHalftoneGraphics;
}

CDataTypeColorProfiles& CDataTypeColorProfiles::operator=(const CDataTypeColorProfiles& other) {
    if (this == &other) return *this;
    // Build the copy first, so that a failed allocation leaves the target as
    // it was.
    std::vector<ColorProfileEntry> presets(other.m_vecPresets);
    ColorProfileEntry defaultPreset(other.m_DefaultPreset);
    m_vecPresets.swap(presets);
    m_DefaultPreset = std::move(defaultPreset);
    m_eFollowMode = other.m_eFollowMode;
    return *this;
}

bool CDataTypeColorProfiles::operator==(const CDataTypeColorProfiles& other) const {
    return HeadersEqual(*this, other) && m_vecPresets == other.m_vecPresets &&
           m_DefaultPreset == other.m_DefaultPreset && m_eFollowMode == other.m_eFollowMode;
}

const ColorProfileEntry* CDataTypeColorProfiles::FindPreset(const std::u16string& name) const {
    for (const ColorProfileEntry& preset : m_vecPresets) {
        if (preset.m_strName == name) return &preset;
    }
    return nullptr;
}

CDataTypeICCProfilesCatalog& CDataTypeICCProfilesCatalog::operator=(const CDataTypeICCProfilesCatalog& other) {
    if (this == &other) return *this;
    std::vector<std::u16string> rgb(other.m_vecRgbSourceProfiles);
    std::vector<std::u16string> cmyk(other.m_vecCmykSourceProfiles);
    std::vector<std::u16string> colorBars(other.m_vecColorBars);
    std::vector<std::u16string> infoBars(other.m_vecInfoBars);
    std::vector<std::u16string> groups(other.m_vecColorMappingGroups);
    m_vecRgbSourceProfiles.swap(rgb);
    m_vecCmykSourceProfiles.swap(cmyk);
    m_vecColorBars.swap(colorBars);
    m_vecInfoBars.swap(infoBars);
    m_vecColorMappingGroups.swap(groups);
    return *this;
}

bool CDataTypeICCProfilesCatalog::operator==(const CDataTypeICCProfilesCatalog& other) const {
    return HeadersEqual(*this, other) && m_vecRgbSourceProfiles == other.m_vecRgbSourceProfiles &&
           m_vecCmykSourceProfiles == other.m_vecCmykSourceProfiles && m_vecColorBars == other.m_vecColorBars &&
           m_vecInfoBars == other.m_vecInfoBars && m_vecColorMappingGroups == other.m_vecColorMappingGroups;
}
