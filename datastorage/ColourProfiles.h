// The colour presets (item 101) and the catalog of names the colour
// settings may take (item 111). Both own growable lists, so they are never
// stored raw; they are compared by content (header included).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DataTypeBase.h"

// One colour preset: a named bundle of the colour ticket, ICC workflow, spot
// colour and set-5 halftone screens. The fields that have no default of their
// own start at 0 or empty.
struct ColorProfileEntry {
    std::u16string m_strName;                   // "ColorPresetName"
    std::u16string m_strDescription;            // "ColorPresetDescription"
    uint32_t m_eColorTicket = 0;                // as item 11
    FixedText<41> m_strRgbSourceProfile;        // as item 26 ...
    uint32_t m_eRgbRenderingIntent = 0;
    uint32_t m_bRgbOverrule = 0;
    FixedText<41> m_strCmykSourceProfile;
    uint32_t m_eCmykRenderingIntent = 0;
    uint32_t m_bCmykOverrule = 0;               // ... as item 26
    uint32_t m_eSpotColourMatching = 0;         // as item 63 ...
    FixedText<101> m_strColorMappingGroupName;  // ... as item 63, default "None"
    uint32_t m_iReserved1 = 0;
    uint32_t m_iReserved2 = 0;
    uint32_t m_eHalftoneText = 0;               // 6 coarse, 7 fine, 8 very fine
    uint32_t m_eHalftoneGraphics = 0;

    ColorProfileEntry();
    ColorProfileEntry(const ColorProfileEntry& other);
    // Copies every field unchanged, the fixed texts unit for unit over their
    // whole arrays; no clamps.
    ColorProfileEntry& operator=(const ColorProfileEntry& other);

    bool operator==(const ColorProfileEntry& other) const;
    bool operator!=(const ColorProfileEntry& other) const { return !(*this == other); }
};

struct CDataTypeColorProfiles : DataTypeBase {
    static constexpr int kItemId = ItemId::ColorProfiles;
    std::vector<ColorProfileEntry> m_vecPresets;  // "colorPresets", in order
    ColorProfileEntry m_DefaultPreset;
    // "ColorPresetFollow": 0 none, 1 settings, 2 name.
    uint32_t m_eFollowMode;

    CDataTypeColorProfiles() : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eFollowMode(2) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeColorProfiles)
    CDataTypeColorProfiles& operator=(const CDataTypeColorProfiles& other);

    // Whole value by content, header included.
    bool operator==(const CDataTypeColorProfiles& other) const;
    bool operator!=(const CDataTypeColorProfiles& other) const { return !(*this == other); }

    // The first preset with exactly this name, or null.
    const ColorProfileEntry* FindPreset(const std::u16string& name) const;
};

struct CDataTypeICCProfilesCatalog : DataTypeBase {
    static constexpr int kItemId = ItemId::ICCProfilesCatalog;
    std::vector<std::u16string> m_vecRgbSourceProfiles;   // "RgbSourceProfiles"
    std::vector<std::u16string> m_vecCmykSourceProfiles;  // "CmykSourceProfiles"
    std::vector<std::u16string> m_vecColorBars;           // "ColorBarList"
    std::vector<std::u16string> m_vecInfoBars;            // "InfoBarList"
    std::vector<std::u16string> m_vecColorMappingGroups;  // "ColorMappingGroup"

    CDataTypeICCProfilesCatalog() : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeICCProfilesCatalog)
    CDataTypeICCProfilesCatalog& operator=(const CDataTypeICCProfilesCatalog& other);

    bool operator==(const CDataTypeICCProfilesCatalog& other) const;
    bool operator!=(const CDataTypeICCProfilesCatalog& other) const { return !(*this == other); }
};

