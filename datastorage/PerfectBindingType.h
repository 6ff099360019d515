// Perfect binding (item 75): the switch, the bind side and the cover medium
// of the bound book.
#pragma once

#include <cstdint>
#include <string>

#include "DataTypeBase.h"
#include "MediaRecords.h"

#pragma pack(push, 1)

struct CDataTypePerfectBinding : DataTypeBase {
    static constexpr int kItemId = ItemId::PerfectBinding;
    uint32_t m_bPerfectBinding;      // 1: perfect binding is on
    uint32_t m_eBindSide;            // 1 top, 2 bottom, 3 left, 4 right; 0 none
    MediaCatalogEntry m_CoverMedia;  // cover medium of the book
    int32_t m_iCarried1;
    int32_t m_iCarried2;

    CDataTypePerfectBinding() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_bPerfectBinding(0), m_eBindSide(0), m_iCarried1(1),
          m_iCarried2(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypePerfectBinding)
    // Switch and side are copied. With binding off the carried numbers take
    // their defaults and the cover medium only loses its id (-1); the rest of
    // the target's cover is kept. With binding on the cover and the carried
    // numbers are copied.
    CDataTypePerfectBinding& operator=(const CDataTypePerfectBinding& other) noexcept;

    // The interface's binding location: 0 off, 1 "PerfectBindLocationLeft",
    // 2 right, 3 top, 4 bottom.
    void GetBindLocation(int& location) const noexcept;
    // Locations 1..4 switch binding on at their side; any other switches it off.
    void SetBindLocation(int location, const std::string& unused = std::string()) noexcept;
};

#pragma pack(pop)

CADRE_ASSERT_RECORD_SIZE(CDataTypePerfectBinding);
CADRE_ASSERT_OFFSET(CDataTypePerfectBinding, m_bPerfectBinding, 12)
CADRE_ASSERT_OFFSET(CDataTypePerfectBinding, m_eBindSide, 16)
CADRE_ASSERT_OFFSET(CDataTypePerfectBinding, m_CoverMedia, 20)
CADRE_ASSERT_OFFSET(CDataTypePerfectBinding, m_iCarried1, 1164)
CADRE_ASSERT_OFFSET(CDataTypePerfectBinding, m_iCarried2, 1168)
