// The media settings that hold lists: the media collection (item 95), the
// paper sizes offered (item 96) and the tray status (item 40). They own their
// containers, copy deeply, compare by content and are never stored raw.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DataTypeBase.h"
#include "MediaRecords.h"

// Item 95: the user's media entries under their keys, and the media slots
// that the media collection services use.
struct CDataTypeMediaCollection : DataTypeBase {
    static constexpr int kItemId = ItemId::MediaCollection;
    static constexpr int kReservedMediaCount = 3;

    std::map<int32_t, MediaEntry> m_mapMedia;
    std::vector<MediaEntry> m_vecMedia;
    MediaEntry m_FirstNamedMedia;
    MediaEntry m_SecondNamedMedia;
    MediaEntry m_TempMedia;
    MediaEntry m_aReservedMedia[kReservedMediaCount];
    std::vector<MediaEntry> m_vecUnknownMedia;
    std::u16string m_strReplaceMedia;   // key of the medium to replace, as text

    CDataTypeMediaCollection();
    CADRE_COPY_THROUGH_RULE(CDataTypeMediaCollection)
    CDataTypeMediaCollection& operator=(const CDataTypeMediaCollection& other);
    // Header and content.
    bool operator==(const CDataTypeMediaCollection& other) const;
    bool operator!=(const CDataTypeMediaCollection& other) const { return !(*this == other); }
};

// One paper size offered: a name and the fields the printer's list carries
// beside it (only the name is read).
struct PaperSizeEntry {
    std::u16string m_strName;
    int32_t m_iReserved1 = 0;
    double m_dWidth = 0.0;
    double m_dLength = 0.0;
    int32_t m_iReserved2 = 0;

    bool operator==(const PaperSizeEntry& other) const;
};

// Item 96: three lists of paper sizes; the third is offered as "paperSizes".
struct CDataTypePaperSizesCollection : DataTypeBase {
    static constexpr int kItemId = ItemId::PaperSizesCollection;

    std::vector<PaperSizeEntry> m_vecPaperSizes1;
    std::vector<PaperSizeEntry> m_vecPaperSizes2;
    std::vector<PaperSizeEntry> m_vecPaperSizes3;

    CDataTypePaperSizesCollection();
    CADRE_COPY_THROUGH_RULE(CDataTypePaperSizesCollection)
    CDataTypePaperSizesCollection& operator=(const CDataTypePaperSizesCollection& other);
    bool operator==(const CDataTypePaperSizesCollection& other) const;
    bool operator!=(const CDataTypePaperSizesCollection& other) const { return !(*this == other); }
};

// One tray as the printer reports it.
struct TrayStatusEntry {
    std::u16string m_strTrayName;
    int32_t m_iFillLevel = 0;   // percent

    bool operator==(const TrayStatusEntry& other) const {
        return m_strTrayName == other.m_strTrayName && m_iFillLevel == other.m_iFillLevel;
    }
};

// Item 40: the trays' fill levels.
struct CDataTypeMediaStatus : DataTypeBase {
    static constexpr int kItemId = ItemId::MediaStatus;

    std::vector<TrayStatusEntry> m_vecTrays;

    CDataTypeMediaStatus();
    CADRE_COPY_THROUGH_RULE(CDataTypeMediaStatus)
    CDataTypeMediaStatus& operator=(const CDataTypeMediaStatus& other);
    bool operator==(const CDataTypeMediaStatus& other) const;
    bool operator!=(const CDataTypeMediaStatus& other) const { return !(*this == other); }
};
