// Member names of the JSON form of a media entry, and the texts of the
// default catalog entry.
#pragma once

namespace mediatexts {

constexpr const char* kJsonName = "m_strName";
constexpr const char* kJsonType = "m_strType";
constexpr const char* kJsonColorName = "m_strColorName";
constexpr const char* kJsonWidth = "m_iWidth";
constexpr const char* kJsonLength = "m_iLength";
constexpr const char* kJsonWeight = "m_iWeight";
constexpr const char* kJsonPunchCount = "m_iPunchCount";
constexpr const char* kJsonCycleLength = "m_iCycleLength";
constexpr const char* kJsonIsTab = "m_bIsTab";
constexpr const char* kJsonIsInsert = "m_bIsInsert";

constexpr const char16_t* kAutomatic = u"Automatic";

}  // namespace mediatexts
