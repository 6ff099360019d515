// The fixed media settings: covers, cover print sides, media selection, used
// media, output media size and its policy, document paper size, application
// and render page sizes, engine paper limits, and the three media proxies.
#pragma once

#include <cstdint>

#include "DataTypeBase.h"
#include "MediaRecords.h"

#pragma pack(push, 1)

// Item 14: front and back covers (2308 bytes). Every field copied unchanged.
struct CDataTypeCovers : DataTypeBase {
    static constexpr int kItemId = ItemId::Covers;
    uint32_t m_iFrontCoverEnabled;        // 1 = a front cover is used
    uint32_t m_iBackCoverEnabled;         // 1 = a back cover is used
    MediaCatalogEntry m_FrontCoverMedia;
    MediaCatalogEntry m_BackCoverMedia;

    CDataTypeCovers() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeCovers)
    CDataTypeCovers& operator=(const CDataTypeCovers& other) noexcept;
};

// Item 94: which sides of the covers are printed (0 None, 1 Front, 2 Back,
// 3 Both, 4 Empty). Copied unchanged.
struct CDataTypeCoverType : DataTypeBase {
    static constexpr int kItemId = ItemId::CoverType;
    uint32_t m_eFrontCoverPrintOn;
    uint32_t m_eBackCoverPrintOn;

    CDataTypeCoverType() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeCoverType)
    CDataTypeCoverType& operator=(const CDataTypeCoverType& other) noexcept;
};

// Item 36: the media selection (16546 bytes). Every field copied unchanged,
// the mode too (also above 2), entries by their own assignment.
struct CDataTypeMediaCatalog : DataTypeBase {
    static constexpr int kItemId = ItemId::MediaCatalog;
    static constexpr int kListMediaCount = 12;
    uint32_t m_eSelectionMode;            // 0 printer default, 1 media catalog, 2 custom media
    MediaCatalogEntry m_PrinterDefaultMedia;
    MediaCatalogEntry m_SelectedMedia;
    MediaCatalogEntry m_aListMedia[kListMediaCount];
    FixedText<257> m_strReserved;         // carried

    CDataTypeMediaCatalog() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeMediaCatalog)
    CDataTypeMediaCatalog& operator=(const CDataTypeMediaCatalog& other) noexcept;
};

// Item 91: the media PostScript of a user paper source (1042 bytes).
struct CDataTypeUsedMedia : DataTypeBase {
    static constexpr int kItemId = ItemId::UsedMedia;
    FixedText<513> m_strMediaFeature;     // at most 512 units
    uint32_t m_iPaperSource;              // the public DEVMODE's paper source it belongs to

    CDataTypeUsedMedia() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeUsedMedia)
    CDataTypeUsedMedia& operator=(const CDataTypeUsedMedia& other) noexcept;
};

// Item 38: the output media size (86 bytes).
struct CDataTypeMediaSize : DataTypeBase {
    static constexpr int kItemId = ItemId::MediaSize;
    FixedText<33> m_strSizeName;          // at most 32 units
    uint32_t m_iReserved;                 // carried
    uint32_t m_eSizeSelection;            // 0 the named size is the output size; other: the policy decides

    CDataTypeMediaSize() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeMediaSize)
    CDataTypeMediaSize& operator=(const CDataTypeMediaSize& other) noexcept;
};

// Item 39: the media size policy (0 as document size, 1 as media catalog
// size, 2 explicit); 0..2, else 1.
struct CDataTypeMediaSizePolicy : DataTypeBase {
    static constexpr int kItemId = ItemId::MediaSizePolicy;
    uint32_t m_eMediaSizePolicy;

    CDataTypeMediaSizePolicy() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeMediaSizePolicy)
    CDataTypeMediaSizePolicy& operator=(const CDataTypeMediaSizePolicy& other) noexcept;
};

// Item 51: the document paper size (90 bytes).
struct CDataTypePaperSize : DataTypeBase {
    static constexpr int kItemId = ItemId::PaperSize;
    int32_t m_iPaperCode;                 // Windows paper code; -1 = none
    FixedText<33> m_strPaperName;         // at most 32 units
    int32_t m_iLength;                    // tenths of a millimetre
    int32_t m_iWidth;                     // tenths of a millimetre

    CDataTypePaperSize() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypePaperSize)
    CDataTypePaperSize& operator=(const CDataTypePaperSize& other) noexcept;
    // The length and width give the size only when both are set; otherwise
    // the size follows from the paper name.
    bool HasExplicitSize() const noexcept { return m_iLength != 0 && m_iWidth != 0; }
};

// Items 52 and 53: the page size of the job's public DEVMODE as the
// application asked for it and as it is rendered (tenths of a millimetre).
template <int Id>
struct CDataTypePageSizeOf : DataTypeBase {
    static constexpr int kItemId = Id;
    double m_dLength;
    double m_dWidth;

    CDataTypePageSizeOf() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_dLength(0.0), m_dWidth(0.0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypePageSizeOf)
    CDataTypePageSizeOf& operator=(const CDataTypePageSizeOf& other) noexcept {
        if (this != &other) {
            m_dLength = other.m_dLength;
            m_dWidth = other.m_dWidth;
        }
        return *this;
    }
};
using CDataTypeApplicationPageSize = CDataTypePageSizeOf<ItemId::ApplicationPageSize>;
using CDataTypeRenderPageSize = CDataTypePageSizeOf<ItemId::RenderPageSize>;

// Item 85: the engine's paper limits (60 bytes). Every field copied unchanged.
struct CDataTypeEnginePaperLimits : DataTypeBase {
    static constexpr int kItemId = ItemId::EnginePaperLimits;
    double m_dLimit;
    uint32_t m_eLimitUnit;                // unit code of m_dLimit (4 = tenths of a millimetre)
    double m_dMinWidth;
    double m_dMaxWidth;
    double m_dMinLength;
    double m_dMaxLength;
    uint32_t m_eUnit;                     // unit code of the four limits

    CDataTypeEnginePaperLimits() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeEnginePaperLimits)
    CDataTypeEnginePaperLimits& operator=(const CDataTypeEnginePaperLimits& other) noexcept;
};

// Items 113, 114 and 129: header only; assignment copies nothing.
template <int Id>
struct CDataTypeHeaderOnlyProxy : DataTypeBase {
    static constexpr int kItemId = Id;
    CDataTypeHeaderOnlyProxy() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {}
    CDataTypeHeaderOnlyProxy(const CDataTypeHeaderOnlyProxy&) noexcept = default;
    CDataTypeHeaderOnlyProxy& operator=(const CDataTypeHeaderOnlyProxy&) noexcept { return *this; }
};
using CDataTypeMediaWidthProxy = CDataTypeHeaderOnlyProxy<ItemId::MediaWidthProxy>;
using CDataTypeMediaHeightProxy = CDataTypeHeaderOnlyProxy<ItemId::MediaHeightProxy>;
using CDataTypeProxyMediaCollection = CDataTypeHeaderOnlyProxy<ItemId::ProxyMediaCollection>;

#pragma pack(pop)

CADRE_ASSERT_RECORD_SIZE(CDataTypeCovers);
CADRE_ASSERT_RECORD_SIZE(CDataTypeCoverType);
CADRE_ASSERT_RECORD_SIZE(CDataTypeMediaCatalog);
CADRE_ASSERT_RECORD_SIZE(CDataTypeUsedMedia);
CADRE_ASSERT_RECORD_SIZE(CDataTypeMediaSize);
CADRE_ASSERT_RECORD_SIZE(CDataTypeMediaSizePolicy);
CADRE_ASSERT_RECORD_SIZE(CDataTypePaperSize);
CADRE_ASSERT_RECORD_SIZE(CDataTypeApplicationPageSize);
CADRE_ASSERT_RECORD_SIZE(CDataTypeRenderPageSize);
CADRE_ASSERT_RECORD_SIZE(CDataTypeEnginePaperLimits);
CADRE_ASSERT_RECORD_SIZE(CDataTypeMediaWidthProxy);
CADRE_ASSERT_RECORD_SIZE(CDataTypeMediaHeightProxy);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyMediaCollection);

CADRE_ASSERT_OFFSET(CDataTypeCovers, m_iFrontCoverEnabled, 12)
CADRE_ASSERT_OFFSET(CDataTypeCovers, m_iBackCoverEnabled, 16)
CADRE_ASSERT_OFFSET(CDataTypeCovers, m_FrontCoverMedia, 20)
CADRE_ASSERT_OFFSET(CDataTypeCovers, m_BackCoverMedia, 1164)
CADRE_ASSERT_OFFSET(CDataTypeCoverType, m_eFrontCoverPrintOn, 12)
CADRE_ASSERT_OFFSET(CDataTypeCoverType, m_eBackCoverPrintOn, 16)
CADRE_ASSERT_OFFSET(CDataTypeMediaCatalog, m_eSelectionMode, 12)
CADRE_ASSERT_OFFSET(CDataTypeMediaCatalog, m_PrinterDefaultMedia, 16)
CADRE_ASSERT_OFFSET(CDataTypeMediaCatalog, m_SelectedMedia, 1160)
CADRE_ASSERT_OFFSET(CDataTypeMediaCatalog, m_aListMedia, 2304)
CADRE_ASSERT_OFFSET(CDataTypeMediaCatalog, m_strReserved, 16032)
CADRE_ASSERT_OFFSET(CDataTypeUsedMedia, m_strMediaFeature, 12)
CADRE_ASSERT_OFFSET(CDataTypeUsedMedia, m_iPaperSource, 1038)
CADRE_ASSERT_OFFSET(CDataTypeMediaSize, m_strSizeName, 12)
CADRE_ASSERT_OFFSET(CDataTypeMediaSize, m_iReserved, 78)
CADRE_ASSERT_OFFSET(CDataTypeMediaSize, m_eSizeSelection, 82)
CADRE_ASSERT_OFFSET(CDataTypeMediaSizePolicy, m_eMediaSizePolicy, 12)
CADRE_ASSERT_OFFSET(CDataTypePaperSize, m_iPaperCode, 12)
CADRE_ASSERT_OFFSET(CDataTypePaperSize, m_strPaperName, 16)
CADRE_ASSERT_OFFSET(CDataTypePaperSize, m_iLength, 82)
CADRE_ASSERT_OFFSET(CDataTypePaperSize, m_iWidth, 86)
CADRE_ASSERT_OFFSET(CDataTypeApplicationPageSize, m_dLength, 12)
CADRE_ASSERT_OFFSET(CDataTypeApplicationPageSize, m_dWidth, 20)
CADRE_ASSERT_OFFSET(CDataTypeEnginePaperLimits, m_dLimit, 12)
CADRE_ASSERT_OFFSET(CDataTypeEnginePaperLimits, m_eLimitUnit, 20)
CADRE_ASSERT_OFFSET(CDataTypeEnginePaperLimits, m_dMinWidth, 24)
CADRE_ASSERT_OFFSET(CDataTypeEnginePaperLimits, m_dMaxWidth, 32)
CADRE_ASSERT_OFFSET(CDataTypeEnginePaperLimits, m_dMinLength, 40)
CADRE_ASSERT_OFFSET(CDataTypeEnginePaperLimits, m_dMaxLength, 48)
CADRE_ASSERT_OFFSET(CDataTypeEnginePaperLimits, m_eUnit, 56)
