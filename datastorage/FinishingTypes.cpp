#include "FinishingTypes.h"

#include "PerfectBindingType.h"

CDataTypeOffsetStack& CDataTypeOffsetStack::operator=(const CDataTypeOffsetStack& other) noexcept {
    if (this == &other) return *this;
    m_eOffsetStacked = rules::RangeOr(other.m_eOffsetStacked, 0, 1, 1);
    m_eSeparatorSheet = rules::RangeOr(other.m_eSeparatorSheet, 0, 1, 0);
    return *this;
}

CDataTypeStaple& CDataTypeStaple::operator=(const CDataTypeStaple& other) noexcept {
    if (this == &other) return *this;
    m_eStapleKind = other.m_eStapleKind;
    m_eStaplePosition = other.m_eStaplePosition;
    m_bSaddleTrim = other.m_bSaddleTrim;
    m_bSaddlePress = other.m_bSaddlePress;
    m_iSaddlePressStrength = other.m_iSaddlePressStrength;
    return *this;
}

CDataTypePunchhole& CDataTypePunchhole::operator=(const CDataTypePunchhole& other) noexcept {
    if (this == &other) return *this;
    m_eHoles = rules::RangeOr(other.m_eHoles, 0, 5, 0);
    // The side depends on the holes just stored: without punching it is the
    // "no punching" side 1.
    if (other.m_eSide > 6) {
        m_eSide = 2;
    } else if (m_eHoles == 0) {
        m_eSide = 1;
    } else {
        m_eSide = other.m_eSide;
    }
    return *this;
}

CDataTypeFolding& CDataTypeFolding::operator=(const CDataTypeFolding& other) noexcept {
    if (this == &other) return *this;
    m_eFoldType = rules::RangeOr(other.m_eFoldType, 0, 10, 0);
    m_bLargeSheetsOnly = other.m_bLargeSheetsOnly;
    // Only a Z-fold carries its text.
    if (other.m_eFoldType == 8) {
        m_strFoldText = other.m_strFoldText;
    } else {
        m_strFoldText.Clear();
    }
    return *this;
}

CDataTypeTrimming& CDataTypeTrimming::operator=(const CDataTypeTrimming& other) noexcept {
    if (this == &other) return *this;
    m_bNoTrimming = other.m_bNoTrimming;
    m_eTrimState = rules::RangeOr(other.m_eTrimState, 0, 2, 2);
    m_eSizeKind = rules::RangeOr(other.m_eSizeKind, 0, 2, 1);
    m_dTrimWidth = other.m_dTrimWidth;
    m_dTrimHeight = other.m_dTrimHeight;
    m_dCutWidth = other.m_dCutWidth;
    m_dCutHeight = other.m_dCutHeight;
    m_eTrimmingMethod = other.m_eTrimmingMethod;
    m_dShortEdge = other.m_dShortEdge;
    m_dLongEdge = other.m_dLongEdge;
    return *this;
}

CDataTypePerfectBinding& CDataTypePerfectBinding::operator=(const CDataTypePerfectBinding& other) noexcept {
    if (this == &other) return *this;
    m_bPerfectBinding = other.m_bPerfectBinding;
    m_eBindSide = other.m_eBindSide;
    if (m_bPerfectBinding == 0) {
        m_iCarried1 = 1;
        m_iCarried2 = 0;
        m_CoverMedia.m_iId = -1;
    } else {
        m_CoverMedia = other.m_CoverMedia;
        m_iCarried1 = other.m_iCarried1;
        m_iCarried2 = other.m_iCarried2;
    }
    return *this;
}
