// Helpers shared by the writer and the reader of XMLMarkup.
#pragma once

#include <string>
#include <string_view>

#include <libxml/tree.h>

namespace xmlmarkup {

// Prints one failure line (with its line end) on standard output and
// flushes it, in one write so that lines of several threads do not mix.
void ReportFailure(const std::string& line);

// Whether every character of the text may appear in an XML 1.0 document:
// no control character but tab, line feed and carriage return, and neither
// U+FFFE nor U+FFFF.
bool IsXmlText(std::u16string_view text);

// Whether the UTF-8 text is an XML name (a prefix with a colon included).
bool IsXmlName(const std::string& utf8Name);

// Byte-for-byte comparison of a node's name with a UTF-8 name, without
// namespace handling (a prefixed name matches only with its prefix).
bool NameEquals(const xmlNode* node, const std::string& utf8Name);

// A parser's message made fit for one output line: control characters
// become blanks and trailing blanks are dropped.
std::string OneLine(const std::string& message);

}  // namespace xmlmarkup
