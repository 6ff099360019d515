#include "SettingsApplication.h"

#include <json/json.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "HostText.h"
#include "KeyConverter.h"
#include "SettingVocabulary.h"
#include "SettingsTexts.h"

namespace driverhost {

namespace t = settingstext;

namespace {

std::string Utf8(const std::u16string& text) { return host::text::ToUtf8(text); }

// A value as the messages show it: in double quotes, with quotes,
// backslashes, control characters and bytes that are not UTF-8 escaped, so
// that the message stays on one line.
std::string Quoted(const std::string& bytes) {
    std::u16string wide;
    const bool utf8 = host::text::FromUtf8(bytes, wide);
    std::string out = "\"";
    for (unsigned char c : bytes) {
        char buf[8];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F || (!utf8 && c >= 0x80)) {
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

const KeyTable& Keys() { return DefaultConverterTables().keys; }

std::string Accepts(IDataModel& model, const std::string& key) {
    return "\"" + key + "\"" + t::kAccepts + DescribeVocabulary(VocabularyOf(key), model);
}

// A whole number within the key's range, for a key that takes one; the
// view model itself takes any number and reads a text that is none as 0.
bool InRange(const std::string& key, const std::string& text) {
    const SettingVocabulary v = VocabularyOf(key);
    if (v.kind != SettingVocabulary::Kind::Integer) return true;
    long long number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && number >= v.minimum &&
           number <= v.maximum;
}

bool ReadKey(IDataModel& model, const std::string& key, std::u16string& value) {
    DataModelValues values;
    const bool ok = model.GetValues({key}, values);
    value = values[key];
    return ok;
}

// A JSON text on one line; false when the text is not JSON.
bool OneLineJson(const std::u16string& text, std::string& line) {
    const std::string utf8 = Utf8(text);
    if (utf8.empty() || (utf8[0] != '{' && utf8[0] != '[')) return false;
    Json::CharReaderBuilder reader;
    Json::Value root;
    std::string errors;
    std::istringstream in(utf8);
    if (!Json::parseFromStream(reader, in, &root, &errors)) return false;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    line = Json::writeString(writer, root);
    return true;
}

}  // namespace

bool ApplySettings(IDataModel& model, const std::vector<Setting>& settings, std::string& error) {
    DataModelValues values;
    for (const Setting& s : settings) {
        const bool known = Keys().HasGetter(s.key) || Keys().HasSetter(s.key);
        if (!known) {
            error = t::kUnknownKey + Quoted(s.key) + t::kValueGiven + Quoted(s.value) + t::kSeeListing;
            return false;
        }
        if (!Keys().HasSetter(s.key)) {
            error = t::kSetting + Quoted(s.key) + t::kReadOnly + Quoted(s.value) + t::kGiven;
            return false;
        }
        std::u16string value;
        if (!host::text::FromUtf8(s.value, value)) {
            error = t::kSetting + Quoted(s.key) + t::kNotUtf8 + Quoted(s.value) + "; " + Accepts(model, s.key);
            return false;
        }
        if (!InRange(s.key, s.value)) {
            error = t::kSetting + Quoted(s.key) + t::kOutOfRange + Quoted(s.value) + "; " + Accepts(model, s.key);
            return false;
        }
        values[s.key] = value;
    }
    if (values.empty()) return true;

    if (!model.SetValues(values)) {
        // One answer for the whole map: the setting the view model refuses
        // is found by giving each alone.
        for (const auto& [key, given] : values) {
            if (model.SetValues({{key, given}})) continue;
            error = t::kSetting + Quoted(key) + t::kRefuses + Quoted(Utf8(given)) + "; " + Accepts(model, key);
            return false;
        }
    }
    // Words it keeps or falls back from, numbers it reads from a text that
    // is none, texts it cuts: the key reads back something else.
    for (const auto& [key, given] : values) {
        if (!Keys().HasGetter(key)) continue;  // write-only: nothing to read back
        std::u16string back;
        ReadKey(model, key, back);
        if (!SettingValuesMatch(given, back)) {
            error = t::kSetting + Quoted(key) + t::kDoesNotTake + Quoted(Utf8(given)) + t::kReadsBack +
                    Quoted(Utf8(back)) + "); " + Accepts(model, key);
            return false;
        }
    }
    return true;
}

std::string SettingsListing(IDataModel& model) {
    std::vector<std::string> keys;
    for (const KeyTable::Entry& e : Keys().Entries())
        if (e.getter) keys.push_back(e.name);
    std::sort(keys.begin(), keys.end());
    std::string out;
    for (const std::string& key : keys) {
        std::u16string value;
        ReadKey(model, key, value);
        std::string line;
        if (!OneLineJson(value, line)) line = Utf8(value);
        const bool oneLine = line.find_first_of("\r\n") == std::string::npos;
        const SettingVocabulary::Kind kind = VocabularyOf(key).kind;
        // An unused page range reads empty, which its key does not take.
        const bool unusedRange = kind == SettingVocabulary::Kind::PageRange && line.find('#') == std::string::npos;
        const bool settable =
            Keys().HasSetter(key) && kind != SettingVocabulary::Kind::Any && kind != SettingVocabulary::Kind::Ignored &&
            oneLine && !unusedRange;
        if (!oneLine) line = Quoted(line);
        out += (settable ? "" : t::kCommentPrefix) + key + "=" + line + "\n";
    }
    return out;
}

bool DescribeSetting(IDataModel& model, const std::string& key, std::string& text, std::string& error) {
    const bool readable = Keys().HasGetter(key), settable = Keys().HasSetter(key);
    if (!readable && !settable) {
        error = t::kUnknownKey + Quoted(key) + t::kSeeListing;
        return false;
    }
    text.clear();
    if (readable) {
        std::u16string value;
        ReadKey(model, key, value);
        std::string line;
        if (!OneLineJson(value, line)) line = Utf8(value);
        text = key + "=" + line + "\n";
    }
    text += std::string(t::kCommentPrefix) + (settable ? Accepts(model, key) : std::string(t::kCannotBeSet)) + "\n";
    return true;
}

}  // namespace driverhost
