// The one place where the JSON text of every serialisable object is shaped.
//
// The styled text is indented over several lines with three blanks per level
// and ends with a line break; non-ASCII characters are written as their
// UTF-8 bytes, not as \u escapes (jsoncpp 1.9.5 escapes them unless told
// otherwise, in every writer); no comments are written. Objects list their
// members in name order, as the library keeps them.
#pragma once

#include <string>

#include <json/json.h>

namespace jsontext {

// The writer with the settings above.
Json::StreamWriterBuilder StyledWriterSettings();

// The styled text of `value`, ending with a line break.
std::string StyledText(const Json::Value& value);

}  // namespace jsontext
