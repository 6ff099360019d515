// Objects stored as JSON text through the JSON archive.
//
// ISerializedObject is the interface of the serialisable objects that may
// carry a dispatch table (the view model's dynamic items). The setting
// values of items 49 and 65 are packed records without virtual functions;
// they offer the same three operations as plain members, built on the
// templates below, and SerializedValue<T> lends them the interface.
//
// Reading never half-succeeds silently: text that does not parse, a text
// whose top level is not an object, and a member the library cannot convert
// are logged and answered false.
#pragma once

#include <string>

#include <json/json.h>

#include "JsonArchive.h"
#include "JsonWriterSettings.h"

namespace jsontext {

// Parses UTF-8 JSON text into `root`. False, with a WARN line, when the text
// does not parse or its top level is not an object; `root` is then null.
bool ParseObject(const std::string& text, Json::Value& root);

// Reads `object` from a parsed root through a reading archive. False, with a
// WARN line, when the library refuses a member's conversion; the object may
// then be partly read (the records' text functions read into a scratch copy).
template <class T>
bool ReadFromValue(T& object, const Json::Value& root);

// Parses and reads. On false, when the text did not parse, `object` is
// unchanged.
template <class T>
bool ReadText(T& object, const std::string& text) {
    Json::Value root;
    if (!ParseObject(text, root)) return false;
    return ReadFromValue(object, root);
}

// The object's styled JSON text (see JsonWriterSettings.h).
template <class T>
std::string WriteText(T& object) {
    JsonArchive archive(true);
    object.Serialize(archive);
    return StyledText(archive.GetValue());
}

// Logs a member that could not be read.
void LogNotReadable(const char* what);

template <class T>
bool ReadFromValue(T& object, const Json::Value& root) {
    try {
        JsonArchive archive(false, root);
        object.Serialize(archive);
        return true;
    } catch (const Json::Exception& e) {
        LogNotReadable(e.what());
        return false;
    }
}

}  // namespace jsontext

class ISerializedObject {
public:
    virtual void Serialize(JsonArchive& archive) = 0;
    // Fills the object from UTF-8 JSON text; false (and the text logged as
    // refused) when it does not parse or cannot be read.
    virtual bool FromJsonText(const std::string& text);
    // The object as styled UTF-8 JSON text.
    virtual std::string ToJsonText();

protected:
    ISerializedObject() = default;
    ISerializedObject(const ISerializedObject&) = default;
    ISerializedObject& operator=(const ISerializedObject&) = default;
    ~ISerializedObject() = default;
};

// The interface over a value that serialises itself without virtual
// functions (T offers Serialize, FromJsonText and ToJsonText as members).
template <class T>
class SerializedValue final : public ISerializedObject {
public:
    explicit SerializedValue(T& value) : m_value(value) {}
    void Serialize(JsonArchive& archive) override { m_value.Serialize(archive); }
    bool FromJsonText(const std::string& text) override { return m_value.FromJsonText(text); }
    std::string ToJsonText() override { return m_value.ToJsonText(); }

private:
    T& m_value;
};
