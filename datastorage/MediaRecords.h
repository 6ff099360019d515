// The two records that describe a printing medium throughout the system.
// Both are embedded in values that the private DEVMODE part stores raw, so
// their layouts are a stored format.
#pragma once

#include <cstdint>
#include <string>

#include "DataTypeBase.h"

class JsonArchive;

#pragma pack(push, 1)

// The compact description of a medium (272 bytes). The 32-bit original laid
// it out with natural alignment; the two gaps that alignment left are
// explicit here and always zero, so the record has alignment 1 and can sit in
// any packed value.
struct MediaEntry {
    FixedText<41> m_strName;       // 0
    FixedText<41> m_strType;       // 82
    FixedText<41> m_strColorName;  // 164
    uint16_t m_uPadding1;          // 246, zero
    int32_t m_iWidth;              // 248, tenths of a millimetre
    int32_t m_iLength;             // 252, tenths of a millimetre
    int32_t m_iWeight;             // 256, g/m2
    int32_t m_iPunchCount;         // 260, 0 = not pre-punched
    int32_t m_iCycleLength;        // 264, sheets per cycle (a set of tabs)
    uint8_t m_bIsTab;              // 268
    uint8_t m_bIsInsert;           // 269, an inserted sheet that is not printed
    uint16_t m_uPadding2;          // 270, zero

    // The empty entry: all zero.
    MediaEntry() noexcept;
    MediaEntry(const MediaEntry& other) noexcept;
    MediaEntry(const std::u16string& name, const std::u16string& type, const std::u16string& colorName,
               int32_t width, int32_t length, int32_t weight, int32_t punchCount, int32_t cycleLength, bool isTab,
               bool isInsert) noexcept;
    // Zero-fills the whole record (gaps included), copies the texts with the
    // 40-unit limit and the numbers and flags unchanged.
    MediaEntry& operator=(const MediaEntry& other) noexcept;

    // Texts, numbers and flags equal (the gaps are always zero).
    bool operator==(const MediaEntry& other) const noexcept;
    bool operator!=(const MediaEntry& other) const noexcept { return !(*this == other); }
    bool IsEmpty() const noexcept;

    void SetName(const std::u16string& name) noexcept { m_strName.Set(name); }
    void SetType(const std::u16string& type) noexcept { m_strType.Set(type); }
    void SetColorName(const std::u16string& colorName) noexcept { m_strColorName.Set(colorName); }
    void SetWidth(int32_t v) noexcept { m_iWidth = v; }
    void SetLength(int32_t v) noexcept { m_iLength = v; }
    void SetWeight(int32_t v) noexcept { m_iWeight = v; }
    void SetPunchCount(int32_t v) noexcept { m_iPunchCount = v; }
    void SetCycleLength(int32_t v) noexcept { m_iCycleLength = v; }
    void SetIsTab(bool v) noexcept { m_bIsTab = v ? 1 : 0; }
    void SetIsInsert(bool v) noexcept { m_bIsInsert = v ? 1 : 0; }

    std::u16string GetName() const { return m_strName.Get(); }
    std::u16string GetType() const { return m_strType.Get(); }
    std::u16string GetColorName() const { return m_strColorName.Get(); }
    int32_t GetWidth() const noexcept { return m_iWidth; }
    int32_t GetLength() const noexcept { return m_iLength; }
    int32_t GetWeight() const noexcept { return m_iWeight; }
    int32_t GetPunchCount() const noexcept { return m_iPunchCount; }
    int32_t GetCycleLength() const noexcept { return m_iCycleLength; }
    bool GetIsTab() const noexcept { return m_bIsTab != 0; }
    bool IsInsert() const noexcept { return m_bIsInsert != 0; }

    // Reads or writes the entry's JSON members (names in MediaTexts.h).
    void Serialize(JsonArchive& archive);
};

// The larger record of a catalog medium (1144 bytes, no gaps).
struct MediaCatalogEntry {
    int32_t m_iId;                     // 0, media id; -1 = none
    FixedText<41> m_strReserved1;      // 4, carried
    FixedText<41> m_strName;           // 86
    FixedText<257> m_strReserved2;     // 168, carried
    FixedText<41> m_strReserved3;      // 682, carried
    FixedText<41> m_strReserved4;      // 764, carried
    FixedText<41> m_strType;           // 846
    FixedText<41> m_strColorName;      // 928
    FixedText<41> m_strSizeName;       // 1010, paper size name
    int32_t m_eTabKind;                // 1092, 3 = pre-cut tabs, 0 = none
    int32_t m_eImagableSide;           // 1096, 2 = printable sheet
    int32_t m_iReserved1;              // 1100, carried
    int32_t m_iReserved2;              // 1104, carried
    int32_t m_iReserved3;              // 1108, carried
    int32_t m_iReserved4;              // 1112, carried
    int32_t m_iReserved5;              // 1116, carried
    int32_t m_iWeight;                 // 1120
    int32_t m_iPunchCount;             // 1124
    int32_t m_iCycleLength;            // 1128
    int32_t m_iWidth;                  // 1132
    int32_t m_iLength;                 // 1136
    int32_t m_iReserved6;              // 1140, carried

    MediaCatalogEntry() noexcept;
    MediaCatalogEntry(const MediaCatalogEntry& other) noexcept;
    // The id and the numbers unchanged; every text zero-filled and cut to
    // its array.
    MediaCatalogEntry& operator=(const MediaCatalogEntry& other) noexcept;
};

#pragma pack(pop)

static_assert(sizeof(MediaEntry) == 272, "MediaEntry is a 272-byte record");
static_assert(sizeof(MediaCatalogEntry) == 1144, "MediaCatalogEntry is a 1144-byte record");
static_assert(std::is_trivially_destructible<MediaEntry>::value, "MediaEntry is a plain record");
CADRE_ASSERT_OFFSET(MediaEntry, m_strType, 82)
CADRE_ASSERT_OFFSET(MediaEntry, m_strColorName, 164)
CADRE_ASSERT_OFFSET(MediaEntry, m_uPadding1, 246)
CADRE_ASSERT_OFFSET(MediaEntry, m_iWidth, 248)
CADRE_ASSERT_OFFSET(MediaEntry, m_iLength, 252)
CADRE_ASSERT_OFFSET(MediaEntry, m_iWeight, 256)
CADRE_ASSERT_OFFSET(MediaEntry, m_iPunchCount, 260)
CADRE_ASSERT_OFFSET(MediaEntry, m_iCycleLength, 264)
CADRE_ASSERT_OFFSET(MediaEntry, m_bIsTab, 268)
CADRE_ASSERT_OFFSET(MediaEntry, m_bIsInsert, 269)
CADRE_ASSERT_OFFSET(MediaEntry, m_uPadding2, 270)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_strReserved1, 4)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_strName, 86)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_strReserved2, 168)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_strReserved3, 682)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_strReserved4, 764)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_strType, 846)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_strColorName, 928)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_strSizeName, 1010)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_eTabKind, 1092)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_eImagableSide, 1096)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_iReserved1, 1100)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_iWeight, 1120)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_iPunchCount, 1124)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_iCycleLength, 1128)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_iWidth, 1132)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_iLength, 1136)
CADRE_ASSERT_OFFSET(MediaCatalogEntry, m_iReserved6, 1140)

// Fills `out` from a catalog entry: texts, the five numbers, the tab flag
// (tab kind not 0) and the insert flag (imagable side not 2). Returns `out`.
MediaEntry& CatalogEntryToMediaEntry(MediaEntry& out, const MediaCatalogEntry& entry) noexcept;
