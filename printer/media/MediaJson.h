// A medium as JSON text (UTF-8): the members of MediaEntry::Serialize,
// written with the styled writer.
#pragma once

#include <string>

#include "MediaRecords.h"

std::string MediaToJsonText(const MediaEntry& entry);
void MediaToJsonText(const MediaEntry& entry, std::string& text);

// Reads a medium from JSON text; members that are missing read as zero or
// empty. Text that does not parse as a JSON object, or whose members cannot
// be read, is logged and gives the empty entry (what an empty document
// gives); the answer then is false. Callers may ignore it.
bool MediaFromJsonText(MediaEntry& entry, const std::string& text);
