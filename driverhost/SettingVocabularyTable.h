// The rows behind VocabularyOf: one per key that a user sets. The words are
// the view model's as it reads them back; the e2e tests set every word of
// the table and read it back, so that the two cannot drift apart unnoticed.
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
