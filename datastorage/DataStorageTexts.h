// Exact texts of the settings store: log labels and messages, and the JSON
// member names of a dynamic-list entry.
#pragma once

namespace dstext {

inline constexpr char16_t kConstructor[] = u"DataStorage::Constructor";
inline constexpr char16_t kDestructor[] = u"DataStorage::Destructor";
// The label carries a trailing blank.
inline constexpr char16_t kGetInstance[] = u"DataStorage::GetInstance ";
inline constexpr char16_t kModelMismatch[] = u"Existing instance has model %d while %d requested";

// Members of a dynamic-list entry's JSON object, in this order.
inline constexpr char kItemTitle[] = "title";
inline constexpr char kItemIconIds[] = "iconIds";
inline constexpr char kItemPropertyBag[] = "propertBag";

}  // namespace dstext
