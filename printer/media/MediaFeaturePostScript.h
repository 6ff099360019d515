// The PostScript feature block of a catalog medium. A user paper source
// carries its medium to the printer as this block, kept in the used-media
// setting and written at the page set-up of the pages from that source.
#pragma once

#include <string>

#include "MediaRecords.h"
#include "MediaValueTypes.h"

// A text as the inside of a PostScript string: every backslash doubled,
// then every parenthesis preceded by a backslash. Nothing else changes.
std::u16string EscapePostScriptString(const std::u16string& text);

// The media dictionary of the entry: type, colour, weight, insert flag,
// name, pre-punch count, tab kind and cycle length (width and length do not
// enter it).
std::u16string MediaFeatureDictionary(const MediaEntry& entry);

// The three-line feature block (each line ends with CR LF): the dictionary
// goes to `setmedia` where the printer defines it, otherwise to
// `setpagedevice`.
std::u16string ToPostScript(const MediaEntry& entry);

// Puts `feature` into the used-media value when it fits its 512 units and
// answers true. A longer block is never cut (it would end inside a
// procedure): the value's text is emptied, a WARN line says why and the
// answer is false. The paper source field is not touched.
bool SetUsedMediaFeature(CDataTypeUsedMedia& usedMedia, const std::u16string& feature);
