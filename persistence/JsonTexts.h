// Log labels and messages of the JSON archive and the JSON text functions.
#pragma once

namespace jsontexts {

constexpr const char16_t* kLabelFromJsonText = u"ISerializedObject::FromJsonText";
constexpr const char16_t* kNotParsed = u"JSON text does not parse, nothing read: %s";
constexpr const char16_t* kNotAnObject = u"JSON text is not an object, nothing read";
constexpr const char16_t* kNotReadable = u"JSON text could not be read, nothing read: %s";

}  // namespace jsontexts
