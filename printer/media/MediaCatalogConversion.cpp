#include "MediaCatalogConversion.h"

#include "MeasurementSystem.h"
#include "MediaLookup.h"
#include "PaperTables.h"

std::u16string MediaSizeName(int32_t width, int32_t length) {
    std::u16string name;
    const MeasureUnit nameUnit = IsMetric() ? MEASUREUNIT_MM : MEASUREUNIT_INCH;
    // A size without a paper name still gets its "Custom" text.
    SizeToPaperName(static_cast<double>(width), static_cast<double>(length), name, MEASUREUNIT_TENTH_MM, nameUnit,
                    1);
    return name;
}

void MediaEntryToCatalogEntry(int32_t mediaId, const MediaEntry& entry, MediaCatalogEntry& catalog) {
    catalog.m_iId = mediaId;
    catalog.m_strReserved1.Clear();
    catalog.m_strReserved2.Clear();
    catalog.m_strReserved3.Clear();
    catalog.m_strReserved4.Clear();
    catalog.m_strName.Assign(entry.m_strName);
    catalog.m_strType.Assign(entry.m_strType);
    catalog.m_strColorName.Assign(entry.m_strColorName);
    catalog.m_strSizeName.Set(MediaSizeName(entry.m_iWidth, entry.m_iLength));
    catalog.m_eTabKind = entry.m_bIsTab ? 3 : 0;
    catalog.m_eImagableSide = entry.m_bIsInsert ? 0 : 2;
    catalog.m_iWeight = entry.m_iWeight;
    catalog.m_iPunchCount = entry.m_iPunchCount;
    catalog.m_iCycleLength = entry.m_iCycleLength;
    catalog.m_iWidth = entry.m_iWidth;
    catalog.m_iLength = entry.m_iLength;
    catalog.m_iReserved2 = 0;
    catalog.m_iReserved3 = 0;
}

bool MediaIdToCatalogEntry(int32_t mediaId, MediaCatalogEntry& catalog) {
    MediaEntry found;
    if (!FindMediaEntry(mediaId, found)) return false;
    MediaEntryToCatalogEntry(mediaId, found, catalog);
    return true;
}
