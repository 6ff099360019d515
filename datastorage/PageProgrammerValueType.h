// The page programme (item 49): 250 steps that say, range by range of the
// document's pages, on which medium to print, the process, inserted sheets,
// stapled subsets, offset stacking and covers; and its switch (item 22).
//
// The stored record is the whole value, the 4-byte slots ahead of the header,
// of the step list and of every step included; those slots carry no data.
#pragma once

#include <cstdint>
#include <string>

#include "DataTypeBase.h"
#include "MediaRecords.h"

class JsonArchive;

#pragma pack(push, 1)

struct CDataTypePageProgrammer : RecordSlot, DataTypeBase {
    static constexpr int kItemId = ItemId::PageProgrammer;
    static constexpr int kStepCount = 250;

    // One step (312 bytes). A step whose range is 0 to 0 is empty.
    struct SPageProgramStepDataTag : RecordSlot {
        int32_t eCover;          // 0 no cover, 1 front cover, 2 back cover
        int32_t eProcess;        // 0 simplex, 1 duplex, 2 force to front, 3 force to back, 4 sheet before, 5 sheet after
        int32_t eSubsetStaple;   // 0 no subset, 1 start, 2 middle, 3 end, 4-6 double start/middle/end
        int32_t eOffsetStacked;  // 0 no jog, 1 start, 2 middle, 3 end
        int16_t sRangeMin;       // first page (1-based)
        int16_t sRangeMax;       // last page; -1 = to the end of the document
        int32_t iMediaTypeID;    // media id of the step's medium; -1 = none
        MediaEntry mediaEntry;   // the step's medium
        int32_t bJobMedia;
        int16_t sRepeatEnabled;  // 1 = repeat step
        int16_t sSelected;
        int16_t sVisible;
        int16_t iListViewIndex;

        SPageProgramStepDataTag() noexcept;
        SPageProgramStepDataTag(const SPageProgramStepDataTag& other) noexcept;
        // Every field unchanged, the medium by its own assignment.
        SPageProgramStepDataTag& operator=(const SPageProgramStepDataTag& other) noexcept;

        bool IsEmpty() const noexcept { return sRangeMin == 0 && sRangeMax == 0; }
        void Serialize(JsonArchive& archive);
    };

    // The step list and the two cover flags.
    struct SPageProgramTag : RecordSlot {
        SPageProgramStepDataTag aPageProgramStepData[kStepCount];
        int32_t bDefaultFrontCoverMediaUsed;
        int32_t bDefaultBackCoverMediaUsed;

        SPageProgramTag() noexcept;
        SPageProgramTag(const SPageProgramTag& other) noexcept = default;
        SPageProgramTag& operator=(const SPageProgramTag& other) noexcept = default;
        void ResetToDefault() noexcept;
        void Serialize(JsonArchive& archive);
    };

    SPageProgramTag m_sPageProgram;

    CDataTypePageProgrammer() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypePageProgrammer)
    // Per step: eCover 0..2, eProcess -1..6, eSubsetStaple -1..6 and
    // eOffsetStacked -1..3, each else 0; the rest and both cover flags
    // unchanged. Header and slots stay.
    CDataTypePageProgrammer& operator=(const CDataTypePageProgrammer& other) noexcept;

    // Every step and both cover flags back to their defaults.
    void ResetToDefaultProgram() noexcept;

    // JSON form (member names in PageProgrammerTexts.h). FromJsonText
    // answers false and leaves the value as it was when the text does not
    // parse or cannot be read.
    void Serialize(JsonArchive& archive);
    bool FromJsonText(const std::string& text);
    std::string ToJsonText();
};

// Item 22: whether the page programmer is available (1) or not (0); 0..1,
// else 1.
struct CDataTypeEnablePageProgrammer : DataTypeBase {
    static constexpr int kItemId = ItemId::EnablePageProgrammer;
    uint32_t m_iEnablePageProgrammer;

    CDataTypeEnablePageProgrammer() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeEnablePageProgrammer)
    CDataTypeEnablePageProgrammer& operator=(const CDataTypeEnablePageProgrammer& other) noexcept;
};

#pragma pack(pop)

using SPageProgramStepDataTag = CDataTypePageProgrammer::SPageProgramStepDataTag;
using SPageProgramTag = CDataTypePageProgrammer::SPageProgramTag;

static_assert(sizeof(SPageProgramStepDataTag) == 312, "a page programme step is 312 bytes");
CADRE_ASSERT_RECORD_SIZE(CDataTypePageProgrammer);
CADRE_ASSERT_RECORD_SIZE(CDataTypeEnablePageProgrammer);
CADRE_ASSERT_OFFSET(CDataTypePageProgrammer, m_uTypeId, 4)
CADRE_ASSERT_OFFSET(CDataTypePageProgrammer, m_uValidFlag, 8)
CADRE_ASSERT_OFFSET(CDataTypePageProgrammer, m_uThirdWord, 12)
CADRE_ASSERT_OFFSET(CDataTypePageProgrammer, m_sPageProgram, 16)
CADRE_ASSERT_OFFSET(CDataTypePageProgrammer, m_sPageProgram.aPageProgramStepData, 20)
CADRE_ASSERT_OFFSET(CDataTypePageProgrammer, m_sPageProgram.bDefaultFrontCoverMediaUsed, 78020)
CADRE_ASSERT_OFFSET(CDataTypePageProgrammer, m_sPageProgram.bDefaultBackCoverMediaUsed, 78024)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, eCover, 4)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, eProcess, 8)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, eSubsetStaple, 12)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, eOffsetStacked, 16)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, sRangeMin, 20)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, sRangeMax, 22)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, iMediaTypeID, 24)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, mediaEntry, 28)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, bJobMedia, 300)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, sRepeatEnabled, 304)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, sSelected, 306)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, sVisible, 308)
CADRE_ASSERT_OFFSET(SPageProgramStepDataTag, iListViewIndex, 310)
CADRE_ASSERT_OFFSET(CDataTypeEnablePageProgrammer, m_iEnablePageProgrammer, 12)
