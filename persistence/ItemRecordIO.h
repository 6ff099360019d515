// Moves one setting between the store and its record in a private DEVMODE
// record set. A record is the value's bytes as the value type lays them out;
// reading copies them into a scratch value and hands that to the store,
// whose assignment rule then cuts texts and replaces out-of-range numbers, so
// no stored byte reaches a setting unchecked. The slot words ahead of the
// headers of items 49 and 65 carry nothing and are never copied by that
// assignment.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "ChangeMode.h"
#include "DataStorage.h"
#include "PrivateDevmodeServices.h"

namespace privdm {

enum RecordMode {
    kRead = 0,                       // record -> store (CHANGEMODE_IMPORT)
    kWriteCurrent = 1,               // store's current value -> record
    kWriteDefaults = 2,              // store's default copy -> record
    kWriteDefaultsFromPrinter = 3,   // printer data first (item 89 only), else as 2
};

// The printer-data form of a value: only the printer configuration has one.
template <class T>
bool FillFromPrinterData(T& /*value*/) {
    return false;
}
inline bool FillFromPrinterData(CDataTypeCurrentPrinterConfiguration& value) {
    return ImportConfigurationFromPrinterData(value);
}

}  // namespace privdm

// Reading: a record the store already holds as it stands moves the cursor
// past it and answers true, with no value made and nothing told, as handing
// it to the store would; otherwise false with the cursor where it was.
template <class T>
bool SkipHeldRecord(unsigned char*& cursor, const unsigned char* end, int itemId) {
    constexpr std::size_t kSize = sizeof(T);
    if (cursor > end || static_cast<std::size_t>(end - cursor) < kSize) return false;
    if (!DataStorage::GetInstance(0)->HoldsRecord<T>(CHANGEMODE_IMPORT, itemId, cursor)) return false;
    cursor += kSize;
    return true;
}

// One record of type T at `cursor`, which never passes `end`. False when
// fewer than the record's bytes remain (nothing moves), for an unknown mode,
// when the store refuses the record (its type id is not the item id) or
// when the store's value cannot be read; the cursor has then moved only
// when the record was written or handed to the store.
template <class T>
bool ItemRecordIO(int mode, unsigned char*& cursor, const unsigned char* end, int itemId, T& value) {
    static_assert(std::is_trivially_destructible<T>::value, "only fixed records are stored raw");
    constexpr std::size_t kSize = sizeof(T);
    if (cursor > end || static_cast<std::size_t>(end - cursor) < kSize) return false;
    if (mode < privdm::kRead || mode > privdm::kWriteDefaultsFromPrinter) return false;

    DataStorage* store = DataStorage::GetInstance(0);
    if (mode == privdm::kRead) {
        std::memcpy(static_cast<void*>(&value), cursor, kSize);
        cursor += kSize;
        return store->SetData(CHANGEMODE_IMPORT, itemId, value);
    }

    bool read = false;
    if (mode == privdm::kWriteCurrent) {
        read = store->GetData(itemId, value);
    } else {
        read = mode == privdm::kWriteDefaultsFromPrinter && privdm::FillFromPrinterData(value);
        if (!read) {
            // What a refused printer-data read left in the value goes.
            if (mode == privdm::kWriteDefaultsFromPrinter) CopyRecordBytes(value, *std::make_unique<T>());
            read = store->GetDefault(itemId, value);
        }
    }
    // A value made in its record's place is already there.
    if (static_cast<const void*>(&value) != static_cast<const void*>(cursor))
        std::memcpy(cursor, static_cast<const void*>(&value), kSize);
    cursor += kSize;
    return read;
}
