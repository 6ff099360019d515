#include "SettingVocabulary.h"

#include <json/json.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "HostText.h"
#include "SettingVocabularyTable.h"
#include "SettingsTexts.h"

namespace driverhost {

namespace t = settingstext;

namespace {

// A whole decimal number with an optional sign, or a real number in C
// notation; nothing else (no blanks).
bool ParseNumber(const std::string& text, double& value) {
    if (text.empty() || text.find_first_of(" \t\r\n") != std::string::npos) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    return end == begin + text.size() && std::isfinite(value) && text.find_first_of("xXpP") == std::string::npos;
}

bool ParseJson(const std::string& text, Json::Value& root) {
    if (text.empty() || (text[0] != '{' && text[0] != '[')) return false;
    Json::CharReaderBuilder reader;
    std::string errors;
    std::istringstream in(text);
    return Json::parseFromStream(reader, in, &root, &errors);
}

bool ScalarsMatch(const std::string& given, const std::string& back) {
    if (given == back) return true;
    double a = 0, b = 0;
    if (!ParseNumber(given, a) || !ParseNumber(back, b)) return false;
    // Reals read back with six significant digits.
    return std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(a));
}

// Every member `given` names reads back with the same value.
bool JsonContained(const Json::Value& given, const Json::Value& back) {
    if (given.isObject()) {
        if (!back.isObject()) return false;
        for (const std::string& name : given.getMemberNames())
            if (!back.isMember(name) || !JsonContained(given[name], back[name])) return false;
        return true;
    }
    if (given.isArray()) {
        if (!back.isArray() || back.size() < given.size()) return false;
        for (Json::ArrayIndex i = 0; i < given.size(); ++i)
            if (!JsonContained(given[i], back[i])) return false;
        return true;
    }
    if (given.isNumeric() && back.isNumeric()) return given.asDouble() == back.asDouble();
    if (given.isBool() && back.isNumeric()) return given.asBool() == back.asBool();
    return given == back;
}

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t hash = text.find('#', start);
        fields.push_back(text.substr(start, hash - start));
        if (hash == std::string::npos) return fields;
        start = hash + 1;
    }
}

}  // namespace

SettingVocabulary VocabularyOf(const std::string& key) {
    SettingVocabulary v;
    const VocabularyRow* row = FindVocabularyRow(key);
    if (!row) return v;
    v.kind = row->kind;
    for (const char16_t* const* w = row->words; w && *w; ++w) v.words.push_back(*w);
    v.minimum = row->minimum;
    v.maximum = row->maximum;
    v.maxLength = row->maxLength;
    if (row->listKey) v.listKey = row->listKey;
    return v;
}

std::string DescribeVocabulary(const SettingVocabulary& v, IDataModel& model) {
    using Kind = SettingVocabulary::Kind;
    std::string text;
    switch (v.kind) {
    case Kind::Words:
        text = t::kOneOf;
        for (size_t i = 0; i < v.words.size(); ++i)
            text += (i ? t::kWordSeparator : "") + ("\"" + host::text::ToUtf8(v.words[i]) + "\"");
        break;
    case Kind::Integer:
        text = t::kWholeNumber + std::to_string(v.minimum) + t::kTo + std::to_string(v.maximum);
        break;
    case Kind::Real: text = t::kNumber; break;
    case Kind::Text: text = t::kTextUpTo + std::to_string(v.maxLength) + t::kCharacters; break;
    case Kind::Json: text = t::kJson; break;
    case Kind::PageRange: text = t::kPageRange; break;
    case Kind::Ignored: text = t::kIgnored; break;
    case Kind::Any: text = t::kAnyText; break;
    }
    if (v.listKey.empty()) return text;
    DynamicItemList items;
    model.TryGetDynamicItems(v.listKey, items);
    std::string list = t::kListEntries + ("\"" + v.listKey + "\"");
    if (items.empty()) return (v.kind == Kind::Any ? list : text + "; " + list) + t::kListEmpty;
    list += ": ";
    for (size_t i = 0; i < items.size(); ++i) {
        const std::u16string& name = items[i].first.empty() ? items[i].second.title : items[i].first;
        list += (i ? t::kWordSeparator : "") + ("\"" + host::text::ToUtf8(name) + "\"");
    }
    return v.kind == Kind::Any ? list : text + "; " + list;
}

bool SettingValuesMatch(const std::u16string& given16, const std::u16string& back16) {
    const std::string given = host::text::ToUtf8(given16), back = host::text::ToUtf8(back16);
    if (given == back) return true;
    Json::Value a, b;
    if (ParseJson(given, a)) return ParseJson(back, b) && JsonContained(a, b);
    const std::vector<std::string> g = Fields(given), r = Fields(back);
    if (g.size() != r.size()) return false;
    if (g.size() > 1 && g[0] != r[0]) return false;
    for (size_t i = g.size() > 1 ? 1 : 0; i < g.size(); ++i)
        if (!ScalarsMatch(g[i], r[i])) return false;
    return true;
}

}  // namespace driverhost
