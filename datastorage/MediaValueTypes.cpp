#include "MediaValueTypes.h"

#include "MediaValueTexts.h"

CDataTypeCovers::CDataTypeCovers() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_iFrontCoverEnabled(0), m_iBackCoverEnabled(0) {}

CDataTypeCovers& CDataTypeCovers::operator=(const CDataTypeCovers& other) noexcept {
    if (this == &other) return *this;
    m_iFrontCoverEnabled = other.m_iFrontCoverEnabled;
    m_iBackCoverEnabled = other.m_iBackCoverEnabled;
    m_FrontCoverMedia = other.m_FrontCoverMedia;
    m_BackCoverMedia = other.m_BackCoverMedia;
    return *this;
}

CDataTypeCoverType::CDataTypeCoverType() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eFrontCoverPrintOn(3), m_eBackCoverPrintOn(3) {}

CDataTypeCoverType& CDataTypeCoverType::operator=(const CDataTypeCoverType& other) noexcept {
    if (this == &other) return *this;
    m_eFrontCoverPrintOn = other.m_eFrontCoverPrintOn;
    m_eBackCoverPrintOn = other.m_eBackCoverPrintOn;
    return *this;
}

CDataTypeMediaCatalog::CDataTypeMediaCatalog() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eSelectionMode(0) {}

CDataTypeMediaCatalog& CDataTypeMediaCatalog::operator=(const CDataTypeMediaCatalog& other) noexcept {
    if (this == &other) return *this;
    m_eSelectionMode = other.m_eSelectionMode;
    m_PrinterDefaultMedia = other.m_PrinterDefaultMedia;
    m_SelectedMedia = other.m_SelectedMedia;
    for (int i = 0; i < kListMediaCount; ++i) m_aListMedia[i] = other.m_aListMedia[i];
    m_strReserved.Assign(other.m_strReserved);
    return *this;
}

CDataTypeUsedMedia::CDataTypeUsedMedia() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_iPaperSource(0) {}

CDataTypeUsedMedia& CDataTypeUsedMedia::operator=(const CDataTypeUsedMedia& other) noexcept {
    if (this == &other) return *this;
    m_strMediaFeature.Assign(other.m_strMediaFeature);
    m_iPaperSource = other.m_iPaperSource;
    return *this;
}

CDataTypeMediaSize::CDataTypeMediaSize() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_iReserved(0), m_eSizeSelection(1) {
    m_strSizeName.Set(mediavaluetexts::kDefaultSizeName);
}

CDataTypeMediaSize& CDataTypeMediaSize::operator=(const CDataTypeMediaSize& other) noexcept {
    if (this == &other) return *this;
    m_strSizeName.Assign(other.m_strSizeName);
    m_iReserved = other.m_iReserved;
    m_eSizeSelection = other.m_eSizeSelection;
    return *this;
}

CDataTypeMediaSizePolicy::CDataTypeMediaSizePolicy() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eMediaSizePolicy(1) {}

CDataTypeMediaSizePolicy& CDataTypeMediaSizePolicy::operator=(const CDataTypeMediaSizePolicy& other) noexcept {
    if (this == &other) return *this;
    m_eMediaSizePolicy = rules::RangeOr(other.m_eMediaSizePolicy, 0, 2, 1);
    return *this;
}

CDataTypePaperSize::CDataTypePaperSize() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_iPaperCode(-1), m_iLength(0), m_iWidth(0) {}

CDataTypePaperSize& CDataTypePaperSize::operator=(const CDataTypePaperSize& other) noexcept {
    if (this == &other) return *this;
    m_iPaperCode = other.m_iPaperCode;
    m_strPaperName.Assign(other.m_strPaperName);
    m_iLength = other.m_iLength;
    m_iWidth = other.m_iWidth;
    return *this;
}

CDataTypeEnginePaperLimits::CDataTypeEnginePaperLimits() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)),
      m_dLimit(0.0),
      m_eLimitUnit(4),
      m_dMinWidth(0.0),
      m_dMaxWidth(9999.0),
      m_dMinLength(0.0),
      m_dMaxLength(9999.0),
      m_eUnit(4) {}

CDataTypeEnginePaperLimits& CDataTypeEnginePaperLimits::operator=(const CDataTypeEnginePaperLimits& other) noexcept {
    if (this == &other) return *this;
    m_dLimit = other.m_dLimit;
    m_eLimitUnit = other.m_eLimitUnit;
    m_dMinWidth = other.m_dMinWidth;
    m_dMaxWidth = other.m_dMaxWidth;
    m_dMinLength = other.m_dMinLength;
    m_dMaxLength = other.m_dMaxLength;
    m_eUnit = other.m_eUnit;
    return *this;
}
