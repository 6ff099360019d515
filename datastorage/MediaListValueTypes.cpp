#include "MediaListValueTypes.h"

#include "MediaValueTexts.h"

CDataTypeMediaCollection::CDataTypeMediaCollection()
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_strReplaceMedia(mediavaluetexts::kDefaultReplaceMedia) {}

CDataTypeMediaCollection& CDataTypeMediaCollection::operator=(const CDataTypeMediaCollection& other) {
    if (this == &other) return *this;
    m_vecMedia.clear();
    m_vecMedia.assign(other.m_vecMedia.begin(), other.m_vecMedia.end());
    m_vecUnknownMedia.clear();
    m_vecUnknownMedia.assign(other.m_vecUnknownMedia.begin(), other.m_vecUnknownMedia.end());
    m_FirstNamedMedia = other.m_FirstNamedMedia;
    m_SecondNamedMedia = other.m_SecondNamedMedia;
    m_TempMedia = other.m_TempMedia;
    for (int i = 0; i < kReservedMediaCount; ++i) m_aReservedMedia[i] = other.m_aReservedMedia[i];
    m_mapMedia = other.m_mapMedia;
    m_strReplaceMedia = other.m_strReplaceMedia;
    return *this;
}

bool CDataTypeMediaCollection::operator==(const CDataTypeMediaCollection& other) const {
    if (!HeadersEqual(*this, other)) return false;
    for (int i = 0; i < kReservedMediaCount; ++i) {
        if (m_aReservedMedia[i] != other.m_aReservedMedia[i]) return false;
    }
    return m_mapMedia == other.m_mapMedia && m_vecMedia == other.m_vecMedia &&
           m_FirstNamedMedia == other.m_FirstNamedMedia && m_SecondNamedMedia == other.m_SecondNamedMedia &&
           m_TempMedia == other.m_TempMedia && m_vecUnknownMedia == other.m_vecUnknownMedia &&
           m_strReplaceMedia == other.m_strReplaceMedia;
}

bool PaperSizeEntry::operator==(const PaperSizeEntry& other) const {
    return m_strName == other.m_strName && m_iReserved1 == other.m_iReserved1 && m_dWidth == other.m_dWidth &&
           m_dLength == other.m_dLength && m_iReserved2 == other.m_iReserved2;
}

CDataTypePaperSizesCollection::CDataTypePaperSizesCollection() : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {}

CDataTypePaperSizesCollection& CDataTypePaperSizesCollection::operator=(const CDataTypePaperSizesCollection& other) {
    if (this == &other) return *this;
    m_vecPaperSizes1 = other.m_vecPaperSizes1;
    m_vecPaperSizes2 = other.m_vecPaperSizes2;
    m_vecPaperSizes3 = other.m_vecPaperSizes3;
    return *this;
}

bool CDataTypePaperSizesCollection::operator==(const CDataTypePaperSizesCollection& other) const {
    return HeadersEqual(*this, other) && m_vecPaperSizes1 == other.m_vecPaperSizes1 &&
           m_vecPaperSizes2 == other.m_vecPaperSizes2 && m_vecPaperSizes3 == other.m_vecPaperSizes3;
}

CDataTypeMediaStatus::CDataTypeMediaStatus() : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {}

CDataTypeMediaStatus& CDataTypeMediaStatus::operator=(const CDataTypeMediaStatus& other) {
    if (this == &other) return *this;
    m_vecTrays = other.m_vecTrays;
    return *this;
}

bool CDataTypeMediaStatus::operator==(const CDataTypeMediaStatus& other) const {
    return HeadersEqual(*this, other) && m_vecTrays == other.m_vecTrays;
}
