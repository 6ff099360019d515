// JSON text of the fixed records that serialise themselves (items 49 and 65):
// a text is read into a scratch copy of the record and taken over only when
// the whole text was read, so a refused text leaves the value as it was.
#pragma once

#include <memory>
#include <string>

#include "DataTypeBase.h"
#include "SerializedObject.h"

template <class T>
bool ReadRecordJsonText(T& value, const std::string& text) {
    Json::Value root;
    if (!jsontext::ParseObject(text, root)) return false;
    // Large records: the scratch copy lives on the heap.
    auto scratch = std::make_unique<T>();
    CopyRecordBytes(*scratch, value);
    if (!jsontext::ReadFromValue(*scratch, root)) return false;
    CopyRecordBytes(value, *scratch);
    return true;
}
