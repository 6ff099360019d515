// The rows behind VocabularyOf: one per key that a user sets, with the words
// of the view model's own word texts.
#pragma once

#include "SettingVocabulary.h"

namespace driverhost {

struct VocabularyRow {
    const char* key;
    SettingVocabulary::Kind kind;
    const char16_t* const* words;  // null-terminated, or null
    long long minimum;
    long long maximum;
    int maxLength;
    const char* listKey;  // or null
};

// Null for a key without a row.
const VocabularyRow* FindVocabularyRow(const std::string& key);

}  // namespace driverhost
