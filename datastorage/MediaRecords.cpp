#include "MediaRecords.h"

#include <cstring>

#include "JsonArchive.h"
#include "MediaTexts.h"

namespace {

void ZeroFill(void* record, std::size_t size) noexcept { ZeroRecordBytes(record, size); }

}  // namespace

// The records zero-fill themselves whole, so their texts are left unset by
// their own constructors and copied onto the zeros.
using EntryText = FixedText<41>;

MediaEntry::MediaEntry() noexcept
    : m_strName(EntryText::Unset{}), m_strType(EntryText::Unset{}), m_strColorName(EntryText::Unset{}) {
    ZeroFill(this, sizeof(*this));
}

MediaEntry::MediaEntry(const MediaEntry& other) noexcept
    : m_strName(EntryText::Unset{}), m_strType(EntryText::Unset{}), m_strColorName(EntryText::Unset{}) {
    ZeroFill(this, sizeof(*this));
    *this = other;
}

MediaEntry::MediaEntry(const std::u16string& name, const std::u16string& type, const std::u16string& colorName,
                       int32_t width, int32_t length, int32_t weight, int32_t punchCount, int32_t cycleLength,
                       bool isTab, bool isInsert) noexcept
    : m_strName(EntryText::Unset{}), m_strType(EntryText::Unset{}), m_strColorName(EntryText::Unset{}) {
    ZeroFill(this, sizeof(*this));
    m_strName.Set(name);
    m_strType.Set(type);
    m_strColorName.Set(colorName);
    m_iWidth = width;
    m_iLength = length;
    m_iWeight = weight;
    m_iPunchCount = punchCount;
    m_iCycleLength = cycleLength;
    m_bIsTab = isTab ? 1 : 0;
    m_bIsInsert = isInsert ? 1 : 0;
}

MediaEntry& MediaEntry::operator=(const MediaEntry& other) noexcept {
    if (this == &other) return *this;
    ZeroFill(this, sizeof(*this));
    m_strName.AssignOntoZero(other.m_strName);
    m_strType.AssignOntoZero(other.m_strType);
    m_strColorName.AssignOntoZero(other.m_strColorName);
    m_iWidth = other.m_iWidth;
    m_iLength = other.m_iLength;
    m_iWeight = other.m_iWeight;
    m_iPunchCount = other.m_iPunchCount;
    m_iCycleLength = other.m_iCycleLength;
    m_bIsTab = other.m_bIsTab;
    m_bIsInsert = other.m_bIsInsert;
    return *this;
}

bool MediaEntry::operator==(const MediaEntry& other) const noexcept {
    return m_strName.Get() == other.m_strName.Get() && m_strType.Get() == other.m_strType.Get() &&
           m_strColorName.Get() == other.m_strColorName.Get() && m_iWidth == other.m_iWidth &&
           m_iLength == other.m_iLength && m_iWeight == other.m_iWeight && m_iPunchCount == other.m_iPunchCount &&
           m_iCycleLength == other.m_iCycleLength && m_bIsTab == other.m_bIsTab && m_bIsInsert == other.m_bIsInsert;
}

bool MediaEntry::IsEmpty() const noexcept { return *this == MediaEntry(); }

void MediaEntry::Serialize(JsonArchive& archive) {
    archive.SerializeText(mediatexts::kJsonName, m_strName);
    archive.SerializeText(mediatexts::kJsonType, m_strType);
    archive.SerializeText(mediatexts::kJsonColorName, m_strColorName);
    m_iWidth = archive.Exchange(mediatexts::kJsonWidth, m_iWidth);
    m_iLength = archive.Exchange(mediatexts::kJsonLength, m_iLength);
    m_iWeight = archive.Exchange(mediatexts::kJsonWeight, m_iWeight);
    m_iPunchCount = archive.Exchange(mediatexts::kJsonPunchCount, m_iPunchCount);
    m_iCycleLength = archive.Exchange(mediatexts::kJsonCycleLength, m_iCycleLength);
    m_bIsTab = archive.ExchangeAs<bool>(mediatexts::kJsonIsTab, m_bIsTab != 0) ? 1 : 0;
    m_bIsInsert = archive.ExchangeAs<bool>(mediatexts::kJsonIsInsert, m_bIsInsert != 0) ? 1 : 0;
}

MediaCatalogEntry::MediaCatalogEntry() noexcept
    : m_strReserved1(EntryText::Unset{}),
      m_strName(EntryText::Unset{}),
      m_strReserved2(FixedText<257>::Unset{}),
      m_strReserved3(EntryText::Unset{}),
      m_strReserved4(EntryText::Unset{}),
      m_strType(EntryText::Unset{}),
      m_strColorName(EntryText::Unset{}),
      m_strSizeName(EntryText::Unset{}) {
    ZeroFill(this, sizeof(*this));
    m_iId = -1;
    m_strReserved1.Set(mediatexts::kAutomatic);
    m_strName.Set(mediatexts::kAutomatic);
    m_strReserved2.Set(mediatexts::kAutomatic);
    m_eTabKind = 0;
    m_eImagableSide = 2;
    m_iReserved1 = 10137;
    m_iWeight = 80;
    m_iCycleLength = 1;
}

MediaCatalogEntry::MediaCatalogEntry(const MediaCatalogEntry& other) noexcept : MediaCatalogEntry() {
    *this = other;
}

MediaCatalogEntry& MediaCatalogEntry::operator=(const MediaCatalogEntry& other) noexcept {
    if (this == &other) return *this;
    // Every byte of the record is one of the fields below: the texts are
    // copied onto one zero-fill of the whole.
    ZeroFill(this, sizeof(*this));
    m_iId = other.m_iId;
    m_strReserved1.AssignOntoZero(other.m_strReserved1);
    m_strName.AssignOntoZero(other.m_strName);
    m_strReserved2.AssignOntoZero(other.m_strReserved2);
    m_strReserved3.AssignOntoZero(other.m_strReserved3);
    m_strReserved4.AssignOntoZero(other.m_strReserved4);
    m_strType.AssignOntoZero(other.m_strType);
    m_strColorName.AssignOntoZero(other.m_strColorName);
    m_strSizeName.AssignOntoZero(other.m_strSizeName);
    m_eTabKind = other.m_eTabKind;
    m_eImagableSide = other.m_eImagableSide;
    m_iReserved1 = other.m_iReserved1;
    m_iReserved2 = other.m_iReserved2;
    m_iReserved3 = other.m_iReserved3;
    m_iReserved4 = other.m_iReserved4;
    m_iReserved5 = other.m_iReserved5;
    m_iWeight = other.m_iWeight;
    m_iPunchCount = other.m_iPunchCount;
    m_iCycleLength = other.m_iCycleLength;
    m_iWidth = other.m_iWidth;
    m_iLength = other.m_iLength;
    m_iReserved6 = other.m_iReserved6;
    return *this;
}

MediaEntry& CatalogEntryToMediaEntry(MediaEntry& out, const MediaCatalogEntry& entry) noexcept {
    out.m_strName.Assign(entry.m_strName);
    out.m_strType.Assign(entry.m_strType);
    out.m_strColorName.Assign(entry.m_strColorName);
    out.m_iWidth = entry.m_iWidth;
    out.m_iLength = entry.m_iLength;
    out.m_iWeight = entry.m_iWeight;
    out.m_iPunchCount = entry.m_iPunchCount;
    out.m_iCycleLength = entry.m_iCycleLength;
    out.m_bIsTab = entry.m_eTabKind != 0 ? 1 : 0;
    out.m_bIsInsert = entry.m_eImagableSide != 2 ? 1 : 0;
    return out;
}
