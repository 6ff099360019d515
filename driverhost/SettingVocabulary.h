// What each view-model key accepts, as the application side tells a user:
// its words, the list of a dynamic list key, a range of numbers, a text
// limit or a JSON text. The view model itself answers one result for a
// whole map and takes many values it does not know without complaint, so
// the command line states the accepted values of a key that did not take
// the value given. Whether a value took is decided by reading the key back
// (SettingValuesMatch), not from this table.
#pragma once

#include <string>
#include <vector>

#include "IDataModel.h"

namespace driverhost {

struct SettingVocabulary {
    // Ignored: the view model takes the key but writes nothing for it.
    enum class Kind { Words, Integer, Real, Text, Json, PageRange, Ignored, Any };
    Kind kind = Kind::Any;
    std::vector<std::u16string> words;  // Words
    long long minimum = 0, maximum = 0;  // Integer
    int maxLength = 0;                   // Text: the longest text kept, in UTF-16 units
    std::string listKey;                 // the dynamic list whose entries name the values, or empty
};

// The key's vocabulary; kind Any for a key the table does not describe.
SettingVocabulary VocabularyOf(const std::string& key);

// "one of: ...", "a whole number from 1 to 9999", ... (UTF-8, one line); a
// list's entries are fetched from `model`.
std::string DescribeVocabulary(const SettingVocabulary& vocabulary, IDataModel& model);

// True when a value read back after setting `given` is that value: texts
// equal; numbers equal as numbers ("5" and "5.0"); JSON texts whose
// members given all read back with the same values; page-range texts
// ("text#a#b#c#d") field by field.
bool SettingValuesMatch(const std::u16string& given, const std::u16string& readBack);

}  // namespace driverhost
