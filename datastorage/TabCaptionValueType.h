// The tab captions (item 65): up to 125 texts printed on the tabs of tab
// sheets, with their font, style, size, character set, alignment, rotation
// and placement. The stored record includes the 4-byte slot ahead of the
// header, which carries no data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DataTypeBase.h"

class JsonArchive;

#pragma pack(push, 1)

struct CDataTypeTabCaption : RecordSlot, DataTypeBase {
    static constexpr int kItemId = ItemId::TabCaption;
    static constexpr int kCaptionCount = 125;

    // Alignment and rotation identifiers shared with the settings interface.
    static constexpr int32_t kAlignmentCentred = 3296;
    static constexpr int32_t kRotationDefault = 3292;
    static constexpr int32_t kRotationMirrored = 3294;

    int32_t m_eAlignment;         // 3290..3297
    int32_t m_eRotation;          // 3292..3295; 3292 and 3294 mirror each other
    int32_t m_eBold;              // 1 = bold
    int32_t m_eItalic;            // 1 = italic
    int32_t m_iSetSize;           // tabs in one set
    int32_t m_iTopBottom;         // margin at both ends of the tab edge, mm
    int32_t m_iFontSize;          // points
    int32_t m_iMargin;            // distance from the tab edge, mm (signed)
    int32_t m_eTrueTypeFonts;     // 1 = TrueType font drawn as a bitmap
    int32_t m_ePrintTabOnFront;   // 1 = captions on the front of the tab
    int32_t m_ePrintTabOnBack;    // 1 = captions on the back of the tab
    int32_t m_iCaptions;          // captions in use: 0..125
    int32_t m_iCharset;           // character set of the font
    FixedText<41> m_strSelectedFont;
    FixedText<83> m_astrCaptions[kCaptionCount];

    CDataTypeTabCaption() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeTabCaption)
    // The integers unchanged, except that the caption count is held to
    // 0..125 so that no reader indexes past the captions; the texts cut to
    // their arrays. Header and slot stay.
    CDataTypeTabCaption& operator=(const CDataTypeTabCaption& other) noexcept;

    // The 125 captions, caption 0 first, empty ones included.
    std::vector<std::u16string> GetCaptions() const;
    // Caption k := element k, or empty past the list's end; elements past the
    // 125th are ignored.
    void SetCaptions(const std::vector<std::u16string>& captions) noexcept;
    std::u16string GetSelectedFont() const { return m_strSelectedFont.Get(); }
    void SetSelectedFont(const std::u16string& name) noexcept { m_strSelectedFont.Set(name); }
    // The caption count held to 0..125, whatever the record's bytes say.
    int32_t GetCaptionCount() const noexcept { return ClampCaptionCount(m_iCaptions); }
    static int32_t ClampCaptionCount(int32_t count) noexcept {
        return count < 0 ? 0 : (count > kCaptionCount ? kCaptionCount : count);
    }

    // JSON form (member names in TabCaptionTexts.h). FromJsonText answers
    // false and leaves the value as it was when the text does not parse or
    // cannot be read.
    void Serialize(JsonArchive& archive);
    bool FromJsonText(const std::string& text);
    std::string ToJsonText();
};

#pragma pack(pop)

CADRE_ASSERT_RECORD_SIZE(CDataTypeTabCaption);
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_uTypeId, 4)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_uValidFlag, 8)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_uThirdWord, 12)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_eAlignment, 16)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_eRotation, 20)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_eBold, 24)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_eItalic, 28)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_iSetSize, 32)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_iTopBottom, 36)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_iFontSize, 40)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_iMargin, 44)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_eTrueTypeFonts, 48)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_ePrintTabOnFront, 52)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_ePrintTabOnBack, 56)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_iCaptions, 60)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_iCharset, 64)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_strSelectedFont, 68)
CADRE_ASSERT_OFFSET(CDataTypeTabCaption, m_astrCaptions, 150)
