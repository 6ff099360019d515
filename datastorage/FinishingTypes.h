// Finishing settings: binding edge, booklet, offset stacking, stapling,
// punching, folding, trimming and the finishing proxies. Perfect binding,
// which embeds a catalog medium, is in PerfectBindingType.h. The staple,
// punch, fold and trimming classes also carry the code mappers of
// FinishingCodeMappers.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "DataTypeBase.h"
#include "ValueTypeShapes.h"

#pragma pack(push, 1)

// 0 "Long edge", 1 "Short edge".
CADRE_ONE_FIELD_VALUE_TYPE(BindingEdge, uint32_t, m_eBindingEdge, 0, fieldrule::Copied)
// 0 no booklet, 1 booklet layout.
CADRE_ONE_FIELD_VALUE_TYPE(Booklet, uint32_t, m_eBooklet, 0, fieldrule::InRangeOr<0, 1, 0>)
// 0 "Left", 1 "Top", 2 "Right", 3 "Bottom".
CADRE_ONE_FIELD_VALUE_TYPE(BookletTurnEdge, uint32_t, m_eTurnEdge, 0, fieldrule::Copied)

struct CDataTypeOffsetStack : DataTypeBase {
    static constexpr int kItemId = ItemId::OffsetStack;
    uint32_t m_eOffsetStacked;   // 1 "Yes", 0 "No"
    uint32_t m_eSeparatorSheet;  // 1 "Yes", 0 "No"

    CDataTypeOffsetStack() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eOffsetStacked(1), m_eSeparatorSheet(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeOffsetStack)
    CDataTypeOffsetStack& operator=(const CDataTypeOffsetStack& other) noexcept;
};

struct CDataTypeStaple : DataTypeBase {
    static constexpr int kItemId = ItemId::Staple;
    // 0 none, 1 booklet (saddle), 2 one staple, 3 two staples, 4 as in document.
    uint32_t m_eStapleKind;
    // 0 none; 1 top, 2 bottom, 3 left, 4 right (two staples along the edge);
    // 5 saddle; 6 top left, 7 top right, 8 bottom left, 9 bottom right; 14 left
    // to the printer; 15 as in document.
    uint32_t m_eStaplePosition;
    uint32_t m_bSaddleTrim;
    uint32_t m_bSaddlePress;
    int32_t m_iSaddlePressStrength;

    CDataTypeStaple() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)),
          m_eStapleKind(0), m_eStaplePosition(0), m_bSaddleTrim(0), m_bSaddlePress(0), m_iSaddlePressStrength(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeStaple)
    CDataTypeStaple& operator=(const CDataTypeStaple& other) noexcept;

    // The interface's staple code (0 "StapleOff" ... 15 "StapleSaddlePress").
    void GetStapleType(int& type) const noexcept;
    // Writes kind, position, trim and press from a staple code; a code
    // outside the table changes nothing. The text is not used.
    void SetStapleType(int type, const std::string& unused = std::string()) noexcept;
};

struct CDataTypePunchhole : DataTypeBase {
    static constexpr int kItemId = ItemId::Punchhole;
    // 0 no punching, 1 n holes, 2 two, 3 three, 4 four, 5 as in document.
    uint32_t m_eHoles;
    // 2 left, 3 right, 4 top, 5 bottom, 6 as in document; 0 the side of "n"
    // holes, 1 the side of no punching.
    uint32_t m_eSide;

    CDataTypePunchhole() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eHoles(0), m_eSide(2) {}
    CADRE_COPY_THROUGH_RULE(CDataTypePunchhole)
    CDataTypePunchhole& operator=(const CDataTypePunchhole& other) noexcept;

    // The interface's punch code (0 "None" ... 18 "As in document").
    void GetPunchType(int& type) const noexcept;
    void SetPunchType(int type, const std::string& unused = std::string()) noexcept;
};

struct CDataTypeFolding : DataTypeBase {
    static constexpr int kItemId = ItemId::Folding;
    // 0 none, 1 multi half-fold, 2 multi tri-fold, 3 gate fold, 4 parallel
    // fold, 5 tri-fold out, 6 tri-fold, 7 half-fold, 8 Z-fold, 9 simple gate
    // fold, 10 as in document.
    uint32_t m_eFoldType;
    uint32_t m_bLargeSheetsOnly;  // with fold type 8: Z-fold large sheets only
    FixedText<33> m_strFoldText;  // carried

    CDataTypeFolding() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eFoldType(0), m_bLargeSheetsOnly(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeFolding)
    CDataTypeFolding& operator=(const CDataTypeFolding& other) noexcept;

    // The interface's fold code (0 "None" ... 11 "as in document"). The text
    // and the flag are not used; the status is 0.
    int GetFoldType(int& type, const std::string& unused = std::string(), int flag = 0) const noexcept;
    void SetFoldType(int type, const std::string& unused = std::string()) noexcept;
};

struct CDataTypeTrimming : DataTypeBase {
    static constexpr int kItemId = ItemId::Trimming;
    uint32_t m_bNoTrimming;      // 1: no trimming
    uint32_t m_eTrimState;       // 2 no trimming; 1 a size is given; 0 otherwise
    uint32_t m_eSizeKind;        // 0 the trim size is the size; 1 the cut size is
    double m_dTrimWidth;         // millimetres
    double m_dTrimHeight;
    double m_dCutWidth;
    double m_dCutHeight;
    uint32_t m_eTrimmingMethod;  // 0 "None", 1 "TrimSize", 2 "FinishedSize"
    double m_dShortEdge;         // entered lengths, millimetres
    double m_dLongEdge;

    CDataTypeTrimming() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)),
          m_bNoTrimming(1), m_eTrimState(2), m_eSizeKind(1),
          m_dTrimWidth(210.0), m_dTrimHeight(297.0), m_dCutWidth(0.0), m_dCutHeight(0.0),
          m_eTrimmingMethod(0), m_dShortEdge(0.0), m_dLongEdge(0.0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeTrimming)
    CDataTypeTrimming& operator=(const CDataTypeTrimming& other) noexcept;

    // Derives the fields up to the cut height from the method and the two
    // entered lengths; an unknown method changes nothing.
    void RecalculateSizes() noexcept;
    void SetTrimmingMethod(int method) noexcept;
    void SetTrimSizeShortEdge(double length) noexcept;
    void SetTrimSizeLongEdge(double length) noexcept;
};

CADRE_PROXY_VALUE_TYPE(ProxyPunchSide)
CADRE_PROXY_VALUE_TYPE(ProxyStapleSide)
CADRE_PROXY_VALUE_TYPE(ProxyFolding)
CADRE_PROXY_VALUE_TYPE(ProxyMediaBindingEdge)
CADRE_PROXY_VALUE_TYPE(TrimAmountWidthProxy)
CADRE_PROXY_VALUE_TYPE(TrimAmountHeightProxy)

#pragma pack(pop)

CADRE_ASSERT_RECORD_SIZE(CDataTypeBindingEdge);
CADRE_ASSERT_RECORD_SIZE(CDataTypeBooklet);
CADRE_ASSERT_RECORD_SIZE(CDataTypeBookletTurnEdge);
CADRE_ASSERT_RECORD_SIZE(CDataTypeOffsetStack);
CADRE_ASSERT_RECORD_SIZE(CDataTypeStaple);
CADRE_ASSERT_RECORD_SIZE(CDataTypePunchhole);
CADRE_ASSERT_RECORD_SIZE(CDataTypeFolding);
CADRE_ASSERT_RECORD_SIZE(CDataTypeTrimming);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyPunchSide);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyStapleSide);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyFolding);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyMediaBindingEdge);
CADRE_ASSERT_RECORD_SIZE(CDataTypeTrimAmountWidthProxy);
CADRE_ASSERT_RECORD_SIZE(CDataTypeTrimAmountHeightProxy);

CADRE_ASSERT_OFFSET(CDataTypeBindingEdge, m_eBindingEdge, 12)
CADRE_ASSERT_OFFSET(CDataTypeBooklet, m_eBooklet, 12)
CADRE_ASSERT_OFFSET(CDataTypeBookletTurnEdge, m_eTurnEdge, 12)
CADRE_ASSERT_OFFSET(CDataTypeOffsetStack, m_eOffsetStacked, 12)
CADRE_ASSERT_OFFSET(CDataTypeOffsetStack, m_eSeparatorSheet, 16)
CADRE_ASSERT_OFFSET(CDataTypeStaple, m_eStapleKind, 12)
CADRE_ASSERT_OFFSET(CDataTypeStaple, m_eStaplePosition, 16)
CADRE_ASSERT_OFFSET(CDataTypeStaple, m_bSaddleTrim, 20)
CADRE_ASSERT_OFFSET(CDataTypeStaple, m_bSaddlePress, 24)
CADRE_ASSERT_OFFSET(CDataTypeStaple, m_iSaddlePressStrength, 28)
CADRE_ASSERT_OFFSET(CDataTypePunchhole, m_eHoles, 12)
CADRE_ASSERT_OFFSET(CDataTypePunchhole, m_eSide, 16)
CADRE_ASSERT_OFFSET(CDataTypeFolding, m_eFoldType, 12)
CADRE_ASSERT_OFFSET(CDataTypeFolding, m_bLargeSheetsOnly, 16)
CADRE_ASSERT_OFFSET(CDataTypeFolding, m_strFoldText, 20)
CADRE_ASSERT_OFFSET(CDataTypeTrimming, m_bNoTrimming, 12)
CADRE_ASSERT_OFFSET(CDataTypeTrimming, m_eTrimState, 16)
CADRE_ASSERT_OFFSET(CDataTypeTrimming, m_eSizeKind, 20)
CADRE_ASSERT_OFFSET(CDataTypeTrimming, m_dTrimWidth, 24)
CADRE_ASSERT_OFFSET(CDataTypeTrimming, m_dTrimHeight, 32)
CADRE_ASSERT_OFFSET(CDataTypeTrimming, m_dCutWidth, 40)
CADRE_ASSERT_OFFSET(CDataTypeTrimming, m_dCutHeight, 48)
CADRE_ASSERT_OFFSET(CDataTypeTrimming, m_eTrimmingMethod, 56)
CADRE_ASSERT_OFFSET(CDataTypeTrimming, m_dShortEdge, 60)
CADRE_ASSERT_OFFSET(CDataTypeTrimming, m_dLongEdge, 68)
