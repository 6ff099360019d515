#include "JsonWriterSettings.h"

namespace jsontext {

Json::StreamWriterBuilder StyledWriterSettings() {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    builder["emitUTF8"] = true;
    builder["commentStyle"] = "None";
    builder["enableYAMLCompatibility"] = false;
    builder["dropNullPlaceholders"] = false;
    builder["useSpecialFloats"] = false;
    builder["precision"] = 17;
    builder["precisionType"] = "significant";
    return builder;
}

std::string StyledText(const Json::Value& value) {
    static const Json::StreamWriterBuilder builder = StyledWriterSettings();
    std::string text = Json::writeString(builder, value);
    text += '\n';
    return text;
}

}  // namespace jsontext
