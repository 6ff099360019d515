// Cutting, patching and comparing text.
#pragma once

#include <list>
#include <string>
#include <vector>

// Cuts `text` at every occurrence of `delimiter` (occurrences never overlap)
// and appends the pieces to `pieces`, which is never cleared; empty pieces
// only when `keepEmpty`. An empty text or delimiter appends nothing; a text
// without the delimiter is appended whole. Returns the number appended.
int SplitString(const std::string& text, const std::string& delimiter, std::list<std::string>& pieces,
                bool keepEmpty);
int SplitString(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces,
                bool keepEmpty);

// Lines of a text broken by CR LF, U+2028, CR or LF; empty lines are kept
// (an empty text is one empty line, a final break gives a final empty line).
std::vector<std::u16string> SplitLines(const std::u16string& text);

// Replaces every occurrence of `from`; inserted text is never searched
// again. An empty `from` leaves the text as it is.
std::u16string ReplaceAll(std::u16string text, const std::u16string& from, const std::u16string& to);

// Case-insensitive comparison up to the first NUL of each text: negative, 0
// or positive.
int CompareIgnoringCase(const std::u16string& a, const std::u16string& b);
// The name some callers use for the same comparison.
inline int CompareNoCase(const std::u16string& a, const std::u16string& b) { return CompareIgnoringCase(a, b); }
