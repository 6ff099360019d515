#include "MCMedia.h"

bool CMCMedia::EqualsIgnoringSize(const CMCMedia& other) const {
    return m_strMediaName == other.m_strMediaName && m_strMediaType == other.m_strMediaType &&
           m_strMediaColor == other.m_strMediaColor && m_iWeight == other.m_iWeight &&
           m_iPrePunchedMedia == other.m_iPrePunchedMedia && m_iCycleLength == other.m_iCycleLength &&
           m_bTabInclusive == other.m_bTabInclusive && m_bInsert == other.m_bInsert;
}

bool CMCMedia::operator==(const CMCMedia& other) const {
    return EqualsIgnoringSize(other) && m_iMediaWidth == other.m_iMediaWidth &&
           m_iMediaHeight == other.m_iMediaHeight && m_bDefaultFrontCover == other.m_bDefaultFrontCover &&
           m_bDefaultBackCover == other.m_bDefaultBackCover;
}
