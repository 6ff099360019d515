#include "SerializedObject.h"

#include <exception>
#include <memory>

#include "JsonTexts.h"
#include "Log.h"
#include "TextEncoding.h"

namespace jsontext {

bool ParseObject(const std::string& text, Json::Value& root) {
    root = Json::Value();
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    std::string errors;
    bool parsed = false;
    try {
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception& e) {
        // The reader refuses nesting beyond its depth limit by throwing.
        errors = e.what();
        parsed = false;
    }
    if (!parsed) {
        root = Json::Value();
        Log(LOG_WARN, 0, CString(jsontexts::kLabelFromJsonText), CString(jsontexts::kNotParsed),
            CString(Utf8ToUtf16(errors).c_str()));
        return false;
    }
    if (!root.isObject()) {
        root = Json::Value();
        Log(LOG_WARN, 0, CString(jsontexts::kLabelFromJsonText), CString(jsontexts::kNotAnObject));
        return false;
    }
    return true;
}

void LogNotReadable(const char* what) {
    Log(LOG_WARN, 0, CString(jsontexts::kLabelFromJsonText), CString(jsontexts::kNotReadable),
        CString(Utf8ToUtf16(what ? what : "").c_str()));
}

}  // namespace jsontext

bool ISerializedObject::FromJsonText(const std::string& text) { return jsontext::ReadText(*this, text); }

std::string ISerializedObject::ToJsonText() { return jsontext::WriteText(*this); }
