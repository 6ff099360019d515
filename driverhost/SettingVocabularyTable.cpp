#include "SettingVocabularyTable.h"

#include <cstring>

namespace driverhost {

namespace {

using Kind = SettingVocabulary::Kind;

const VocabularyRow kRows[] = {
    {"NumberOfCopies", Kind::Integer, nullptr, 1, 9999, 0, nullptr},
};

}  // namespace

const VocabularyRow* FindVocabularyRow(const std::string& key) {
    for (const VocabularyRow& row : kRows)
        if (key == row.key) return &row;
    return nullptr;
}

}  // namespace driverhost
