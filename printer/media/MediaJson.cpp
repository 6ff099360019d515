#include "MediaJson.h"

#include "SerializedObject.h"

std::string MediaToJsonText(const MediaEntry& entry) {
    MediaEntry copy(entry);
    return jsontext::WriteText(copy);
}

void MediaToJsonText(const MediaEntry& entry, std::string& text) { text = MediaToJsonText(entry); }

bool MediaFromJsonText(MediaEntry& entry, const std::string& text) {
    // Read into a fresh entry, so that nothing of the previous medium and
    // nothing half-read is left behind.
    MediaEntry read;
    Json::Value root;
    const bool ok = jsontext::ParseObject(text, root) && jsontext::ReadFromValue(read, root);
    entry = ok ? read : MediaEntry();
    return ok;
}
