// Colour and image-quality settings: colour conversion and ticket, the
// selected colour preset, halftone screens, ICC workflow, spot colour,
// brightness and contrast, fattening, line width, smoothing, slim text,
// negative and mirrored output, colour and info bars, the advanced
// PostScript options and the two colour capability flags.
#pragma once

#include <cstdint>

#include "DataTypeBase.h"
#include "ValueTypeShapes.h"

// Brightness and contrast levels: -100..100 (signed), else 0.
namespace fieldrule {
struct SignedLevel {
    static constexpr int32_t Apply(int32_t level) noexcept { return rules::RangeOr(level, -100, 100, 0); }
};
}  // namespace fieldrule

#pragma pack(push, 1)

// 0 "By application", 1 "By printer".
CADRE_ONE_FIELD_VALUE_TYPE(Color, uint32_t, m_eColorConversion, 1, fieldrule::Copied)
// 0 "BlackAndWhite", 1 "Color", 2 "Default".
CADRE_ONE_FIELD_VALUE_TYPE(ColorTicket, uint32_t, m_eColorTicket, 2, fieldrule::Copied)
// 0 "Default", 1 "On", 2 "Off".
CADRE_ONE_FIELD_VALUE_TYPE(ImageSmoothing, uint32_t, m_eImageSmoothing, 0, fieldrule::InRangeOr<0, 2, 0>)
// 0 "Yes" (mirrored), 1 "No".
CADRE_ONE_FIELD_VALUE_TYPE(Mirrored, uint32_t, m_eMirrored, 1, fieldrule::InRangeOr<0, 1, 1>)
CADRE_ONE_FIELD_VALUE_TYPE(Negative, uint32_t, m_eNegative, 1, fieldrule::InRangeOr<0, 1, 1>)
CADRE_ONE_FIELD_VALUE_TYPE(SlimText, uint32_t, m_eSlimText, 0, fieldrule::InRangeOr<0, 1, 0>)
// 0 "Default", 1 "On", 2 "Off".
CADRE_ONE_FIELD_VALUE_TYPE(Fattening, uint32_t, m_eFattening, 0, fieldrule::InRangeOr<0, 2, 0>)
// 0 "Default", 1 "On", 2 "Normal", 3 "Light", 4 "Off".
CADRE_ONE_FIELD_VALUE_TYPE(MinLineWidthAdjustment, uint32_t, m_eMinLineWidth, 0, fieldrule::InRangeOr<0, 4, 0>)
// 0 "Default", 1 "On", 2 "Off".
CADRE_ONE_FIELD_VALUE_TYPE(ColourManagement, uint32_t, m_eColourManagement, 0, fieldrule::InRangeOr<0, 2, 0>)

// Capability flags of the printer (written by the default configuration).
CADRE_ONE_FIELD_VALUE_TYPE(EnableColourPreSets, uint8_t, m_bEnableColourPreSets, 0, fieldrule::NonZeroIsOne)
CADRE_ONE_FIELD_VALUE_TYPE(EnableBrightnessContrast, uint8_t, m_bEnableBrightnessContrast, 0,
                           fieldrule::NonZeroIsOne)

// Brightness (item 76) and contrast (item 77) share their layout.
template <int ItemIdValue>
struct CDataTypeLevelWithDefault : DataTypeBase {
    static constexpr int kItemId = ItemIdValue;
    int32_t m_iLevel;              // -100..100; the interface shows it divided by ten
    uint8_t m_bUsePrinterDefault;  // 1: the printer's default, 0: the level

    CDataTypeLevelWithDefault() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_iLevel(0), m_bUsePrinterDefault(1) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeLevelWithDefault)
    CDataTypeLevelWithDefault& operator=(const CDataTypeLevelWithDefault& other) noexcept {
        if (this == &other) return *this;
        m_iLevel = fieldrule::SignedLevel::Apply(other.m_iLevel);
        m_bUsePrinterDefault = other.m_bUsePrinterDefault;
        return *this;
    }
};
using CDataTypeBrightness = CDataTypeLevelWithDefault<ItemId::Brightness>;
using CDataTypeContrast = CDataTypeLevelWithDefault<ItemId::Contrast>;

struct CDataTypeColourMode : DataTypeBase {
    static constexpr int kItemId = ItemId::ColourMode;
    FixedText<41> m_strColourMode;  // name of the selected colour preset

    CDataTypeColourMode() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeColourMode)
    CDataTypeColourMode& operator=(const CDataTypeColourMode& other) noexcept;
};

struct CDataTypeHalftone : DataTypeBase {
    static constexpr int kItemId = ItemId::Halftone;
    // The screen numbers of each screen set:
    //   0: 0..2 (Pro 125, 106, 85 lpi)        1: 0..2 (fine, normal, coarse)
    //   2: 0..4 (fine .. coarse)               3: 3..5 (200 lpi lines/dots, 125 lpi dots)
    //   4: 9..14 (printer default, 85 .. 180 lpi)
    //   5: text and graphics screens 6 coarse, 7 fine, 8 very fine
    uint32_t m_eScreen;          // screen for everything (sets 0..4)
    uint32_t m_eTextScreen;      // set 5 only
    uint32_t m_eGraphicsScreen;  // set 5 only
    uint32_t m_eScreenSet;

    // Screen set 1, screen 1 ("Halftone3Normal"). The two set-5 screens have
    // no default of their own; they start at 6, the screen that assignment
    // falls back to, so that no undefined bytes reach a stored record.
    CDataTypeHalftone() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eScreen(1), m_eTextScreen(6), m_eGraphicsScreen(6),
          m_eScreenSet(1) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeHalftone)
    // Rule by the source's screen set; fields a step does not write keep the
    // target's values.
    CDataTypeHalftone& operator=(const CDataTypeHalftone& other) noexcept;
};

struct CDataTypeICCWorkflow : DataTypeBase {
    static constexpr int kItemId = ItemId::ICCWorkflow;
    // Rendering intents: 0 "Perceptual", 1 "Relative", 2 "Saturation", 3 "Absolute".
    FixedText<41> m_strRgbSourceProfile;
    uint32_t m_eRgbRenderingIntent;
    uint32_t m_bRgbOverrule;
    FixedText<41> m_strCmykSourceProfile;
    uint32_t m_eCmykRenderingIntent;
    uint32_t m_bCmykOverrule;

    CDataTypeICCWorkflow() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeICCWorkflow)
    CDataTypeICCWorkflow& operator=(const CDataTypeICCWorkflow& other) noexcept;
};

struct CDataTypeSpotColour : DataTypeBase {
    static constexpr int kItemId = ItemId::SpotColour;
    uint32_t m_eSpotColourMatching;              // 0 "On", 1 "Off"
    FixedText<101> m_strColorMappingGroupName;

    CDataTypeSpotColour() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeSpotColour)
    CDataTypeSpotColour& operator=(const CDataTypeSpotColour& other) noexcept;
};

struct CDataTypeCIBars : DataTypeBase {
    static constexpr int kItemId = ItemId::CIBars;
    // Positions 0 "Top", 1 "Bottom", 2 "Left", 3 "Right"; alignments 0..2
    // along the bar. A name "None" means no bar.
    FixedText<101> m_strColorBar;
    uint32_t m_eColorBarPosition;
    uint32_t m_eColorBarAlignment;
    FixedText<101> m_strInfoBar;
    uint32_t m_eInfoBarPosition;
    uint32_t m_eInfoBarAlignment;

    CDataTypeCIBars() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeCIBars)
    CDataTypeCIBars& operator=(const CDataTypeCIBars& other) noexcept;
};

struct CDataTypeAdvanced : DataTypeBase {
    static constexpr int kItemId = ItemId::Advanced;
    uint32_t m_eTTOption;                 // 1 substitute with device font, 2 download as soft font
    uint32_t m_ePSOutputOption;           // 0 speed, 1 portability, 2 EPS, 3 archive
    uint32_t m_eTTFontDownloadOption;     // 0 automatic, 1 outline, 2 bitmap, 3 native TrueType
    uint32_t m_iPostScriptLanguageLevel;
    uint32_t m_ePrintOptimizations;       // 1 "Disabled", any other value "Enabled"

    CDataTypeAdvanced() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eTTOption(1), m_ePSOutputOption(0),
          m_eTTFontDownloadOption(0), m_iPostScriptLanguageLevel(3), m_ePrintOptimizations(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeAdvanced)
    CDataTypeAdvanced& operator=(const CDataTypeAdvanced& other) noexcept;
};

#pragma pack(pop)

CADRE_ASSERT_RECORD_SIZE(CDataTypeColor);
CADRE_ASSERT_RECORD_SIZE(CDataTypeColorTicket);
CADRE_ASSERT_RECORD_SIZE(CDataTypeImageSmoothing);
CADRE_ASSERT_RECORD_SIZE(CDataTypeMirrored);
CADRE_ASSERT_RECORD_SIZE(CDataTypeNegative);
CADRE_ASSERT_RECORD_SIZE(CDataTypeSlimText);
CADRE_ASSERT_RECORD_SIZE(CDataTypeFattening);
CADRE_ASSERT_RECORD_SIZE(CDataTypeMinLineWidthAdjustment);
CADRE_ASSERT_RECORD_SIZE(CDataTypeColourManagement);
CADRE_ASSERT_RECORD_SIZE(CDataTypeEnableColourPreSets);
CADRE_ASSERT_RECORD_SIZE(CDataTypeEnableBrightnessContrast);
CADRE_ASSERT_RECORD_SIZE(CDataTypeBrightness);
CADRE_ASSERT_RECORD_SIZE(CDataTypeContrast);
CADRE_ASSERT_RECORD_SIZE(CDataTypeColourMode);
CADRE_ASSERT_RECORD_SIZE(CDataTypeHalftone);
CADRE_ASSERT_RECORD_SIZE(CDataTypeICCWorkflow);
CADRE_ASSERT_RECORD_SIZE(CDataTypeSpotColour);
CADRE_ASSERT_RECORD_SIZE(CDataTypeCIBars);
CADRE_ASSERT_RECORD_SIZE(CDataTypeAdvanced);

CADRE_ASSERT_OFFSET(CDataTypeEnableColourPreSets, m_bEnableColourPreSets, 12)
CADRE_ASSERT_OFFSET(CDataTypeBrightness, m_iLevel, 12)
CADRE_ASSERT_OFFSET(CDataTypeBrightness, m_bUsePrinterDefault, 16)
CADRE_ASSERT_OFFSET(CDataTypeColourMode, m_strColourMode, 12)
CADRE_ASSERT_OFFSET(CDataTypeHalftone, m_eScreen, 12)
CADRE_ASSERT_OFFSET(CDataTypeHalftone, m_eTextScreen, 16)
CADRE_ASSERT_OFFSET(CDataTypeHalftone, m_eGraphicsScreen, 20)
CADRE_ASSERT_OFFSET(CDataTypeHalftone, m_eScreenSet, 24)
CADRE_ASSERT_OFFSET(CDataTypeICCWorkflow, m_strRgbSourceProfile, 12)
CADRE_ASSERT_OFFSET(CDataTypeICCWorkflow, m_eRgbRenderingIntent, 94)
CADRE_ASSERT_OFFSET(CDataTypeICCWorkflow, m_bRgbOverrule, 98)
CADRE_ASSERT_OFFSET(CDataTypeICCWorkflow, m_strCmykSourceProfile, 102)
CADRE_ASSERT_OFFSET(CDataTypeICCWorkflow, m_eCmykRenderingIntent, 184)
CADRE_ASSERT_OFFSET(CDataTypeICCWorkflow, m_bCmykOverrule, 188)
CADRE_ASSERT_OFFSET(CDataTypeSpotColour, m_eSpotColourMatching, 12)
CADRE_ASSERT_OFFSET(CDataTypeSpotColour, m_strColorMappingGroupName, 16)
CADRE_ASSERT_OFFSET(CDataTypeCIBars, m_strColorBar, 12)
CADRE_ASSERT_OFFSET(CDataTypeCIBars, m_eColorBarPosition, 214)
CADRE_ASSERT_OFFSET(CDataTypeCIBars, m_eColorBarAlignment, 218)
CADRE_ASSERT_OFFSET(CDataTypeCIBars, m_strInfoBar, 222)
CADRE_ASSERT_OFFSET(CDataTypeCIBars, m_eInfoBarPosition, 424)
CADRE_ASSERT_OFFSET(CDataTypeCIBars, m_eInfoBarAlignment, 428)
CADRE_ASSERT_OFFSET(CDataTypeAdvanced, m_eTTOption, 12)
CADRE_ASSERT_OFFSET(CDataTypeAdvanced, m_ePSOutputOption, 16)
CADRE_ASSERT_OFFSET(CDataTypeAdvanced, m_eTTFontDownloadOption, 20)
CADRE_ASSERT_OFFSET(CDataTypeAdvanced, m_iPostScriptLanguageLevel, 24)
CADRE_ASSERT_OFFSET(CDataTypeAdvanced, m_ePrintOptimizations, 28)
