#include "LayoutTypes.h"

#include "ValueTypeTexts.h"

CDataTypeCollate& CDataTypeCollate::operator=(const CDataTypeCollate& other) noexcept {
    if (this == &other) return *this;
    m_eCollate = rules::RangeOr(other.m_eCollate, 0, 1, 1);
    m_eAsInDocument = rules::RangeOr(other.m_eAsInDocument, 0, 1, 0);
    return *this;
}

CDataTypeOutputDevice::CDataTypeOutputDevice() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {
    m_szOutputLocation.Set(valuetexts::kDefaultOutputLocation);
    m_strOutputBin.Set(valuetexts::kDefaultOutputBin);
}

CDataTypeOutputDevice& CDataTypeOutputDevice::operator=(const CDataTypeOutputDevice& other) noexcept {
    if (this == &other) return *this;
    m_strReserved = other.m_strReserved;
    utf8text::Assign(m_szOutputLocation, other.m_szOutputLocation);
    m_strOutputBin = other.m_strOutputBin;
    return *this;
}

CDataTypeScale& CDataTypeScale::operator=(const CDataTypeScale& other) noexcept {
    if (this == &other) return *this;
    m_strReserved = other.m_strReserved;
    m_eFitToPaper = rules::RangeOr(other.m_eFitToPaper, 0, 1, 0);
    m_eScaleType = rules::RangeOr(other.m_eScaleType, 0, 1, 1);
    m_iScaleFactor = other.m_iScaleFactor;
    return *this;
}

CDataTypeResolution& CDataTypeResolution::operator=(const CDataTypeResolution& other) noexcept {
    if (this == &other) return *this;
    m_eResolution = other.m_eResolution;
    m_iReserved = other.m_iReserved;
    return *this;
}

CDataTypeMarginShift& CDataTypeMarginShift::operator=(const CDataTypeMarginShift& other) noexcept {
    if (this == &other) return *this;
    m_iMarginShift1 = other.m_iMarginShift1;
    m_iMarginShift2 = other.m_iMarginShift2;
    m_iMarginShift3 = other.m_iMarginShift3;
    return *this;
}

CDataTypeImageAlignment& CDataTypeImageAlignment::operator=(const CDataTypeImageAlignment& other) noexcept {
    if (this == &other) return *this;
    m_eXAlignment = other.m_eXAlignment;
    m_eYAlignment = other.m_eYAlignment;
    return *this;
}

ImageShiftPageRange& ImageShiftPageRange::operator=(const ImageShiftPageRange& other) noexcept {
    if (this == &other) return *this;
    m_strPages.AssignFirstUnits(other.m_strPages, kCopiedUnits);
    m_dFrontHorizontal = other.m_dFrontHorizontal;
    m_dFrontVertical = other.m_dFrontVertical;
    m_dBackHorizontal = other.m_dBackHorizontal;
    m_dBackVertical = other.m_dBackVertical;
    return *this;
}

CDataTypeImageShift::CDataTypeImageShift() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)),
      m_eImageShiftMode(0), m_dFrontHorizontal(0.0), m_dFrontVertical(0.0), m_dBackHorizontal(0.0),
      m_dBackVertical(0.0), m_adReservedShifts{0.0, 0.0, 0.0, 0.0} {}

CDataTypeImageShift& CDataTypeImageShift::operator=(const CDataTypeImageShift& other) noexcept {
    if (this == &other) return *this;
    m_eImageShiftMode = other.m_eImageShiftMode;
    m_dFrontHorizontal = other.m_dFrontHorizontal;
    m_dFrontVertical = other.m_dFrontVertical;
    m_dBackHorizontal = other.m_dBackHorizontal;
    m_dBackVertical = other.m_dBackVertical;
    for (int i = 0; i < 4; ++i) m_adReservedShifts[i] = other.m_adReservedShifts[i];
    for (int k = 0; k < kPageRanges; ++k) m_aPageRanges[k] = other.m_aPageRanges[k];
    return *this;
}

CDataTypeWatermark& CDataTypeWatermark::operator=(const CDataTypeWatermark& other) noexcept {
    if (this == &other) return *this;
    m_eWatermarkState = other.m_eWatermarkState;
    // A copy over the first 128 units; unit 128 keeps its value.
    m_strText.AssignFirstUnits(other.m_strText, kCopiedTextUnits);
    m_iAngle = other.m_iAngle;
    m_iFontSize = other.m_iFontSize;
    m_eType = other.m_eType;
    m_eColor = other.m_eColor;
    m_eFirstPageOnly = other.m_eFirstPageOnly;
    m_ePosition = other.m_ePosition;
    return *this;
}
