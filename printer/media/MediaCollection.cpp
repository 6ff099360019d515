#include "MediaCollection.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "DataStorage.h"
#include "MediaReferences.h"

namespace {

// The alignment gaps of the record: counted as zero whatever they hold, so
// that equal media always hash alike.
constexpr std::size_t kGap1 = offsetof(MediaEntry, m_uPadding1);
constexpr std::size_t kGap2 = offsetof(MediaEntry, m_uPadding2);

CDataTypeMediaCollection ReadCollection() {
    CDataTypeMediaCollection collection;
    DataStorage::GetInstance(0)->GetData(ItemId::MediaCollection, collection);
    return collection;
}

bool ReadSlot(MediaEntry CDataTypeMediaCollection::*slot, MediaEntry& out) {
    const CDataTypeMediaCollection collection = ReadCollection();
    out = collection.*slot;
    return !out.IsEmpty();
}

}  // namespace

int32_t MediaEntryHash(const MediaEntry& entry) {
    unsigned char bytes[sizeof(MediaEntry)];
    std::memcpy(bytes, &entry, sizeof(bytes));
    std::memset(bytes + kGap1, 0, sizeof(entry.m_uPadding1));
    std::memset(bytes + kGap2, 0, sizeof(entry.m_uPadding2));
    uint32_t sum = 0;
    for (std::size_t i = 0; i < sizeof(bytes); ++i) {
        const int32_t value = static_cast<int8_t>(bytes[i]);
        sum += static_cast<uint32_t>(value) * static_cast<uint32_t>(i + 1);
    }
    return static_cast<int32_t>(sum);
}

int32_t AddMediaToCollection(const MediaEntry& entry, CDataTypeMediaCollection& collection) {
    int32_t key = MediaEntryHash(entry);
    // The map cannot hold every key, so the probe ends.
    for (;;) {
        if (key != kNoMediaKey) {
            auto it = collection.m_mapMedia.find(key);
            if (it == collection.m_mapMedia.end()) {
                collection.m_mapMedia.emplace(key, entry);
                return key;
            }
            // An equal medium further along the chain is the same medium:
            // storing it again would grow the collection at every call.
            if (it->second == entry) return key;
        }
        key = static_cast<int32_t>(static_cast<uint32_t>(key) + 1u);
    }
}

int32_t FindMediaInCollectionValue(const MediaEntry& entry, const CDataTypeMediaCollection& collection) {
    for (const auto& stored : collection.m_mapMedia) {
        if (stored.second == entry) return stored.first;
    }
    return kNoMediaKey;
}

int32_t FindMediaInCollection(const MediaEntry& entry) {
    return FindMediaInCollectionValue(entry, ReadCollection());
}

int32_t FindOrAddMediaInCollection(const MediaEntry& entry, int changeMode) {
    CDataTypeMediaCollection collection = ReadCollection();
    int32_t key = kNoMediaKey;
    const auto& listed = collection.m_vecMedia;
    if (std::find(listed.begin(), listed.end(), entry) != listed.end()) {
        key = FindMediaInCollectionValue(entry, collection);
        // Listed but not under a key: give it one rather than answer "none".
        if (key == kNoMediaKey) key = AddMediaToCollection(entry, collection);
    } else {
        collection.m_vecMedia.push_back(entry);
        key = AddMediaToCollection(entry, collection);
    }
    DataStorage::GetInstance(0)->SetData(changeMode, ItemId::MediaCollection, collection);
    return key;
}

int32_t SetTempMedia(MediaEntry entry, int changeMode) {
    CDataTypeMediaCollection collection = ReadCollection();
    const int32_t oldKey = FindMediaInCollectionValue(collection.m_TempMedia, collection);
    collection.m_TempMedia = entry;
    const int32_t newKey = AddMediaToCollection(entry, collection);
    DataStorage::GetInstance(0)->SetData(changeMode, ItemId::MediaCollection, collection);
    if (oldKey != kNoMediaKey) ReplaceMediaReferences(oldKey, newKey, changeMode);
    return newKey;
}

bool GetTempMedia(MediaEntry& out) { return ReadSlot(&CDataTypeMediaCollection::m_TempMedia, out); }

bool GetFirstCollectionMedia(MediaEntry& out) { return ReadSlot(&CDataTypeMediaCollection::m_FirstNamedMedia, out); }

bool GetSecondCollectionMedia(MediaEntry& out) {
    return ReadSlot(&CDataTypeMediaCollection::m_SecondNamedMedia, out);
}

bool HasMediaName(const MediaEntry& entry) { return !entry.m_strName.IsEmpty(); }

bool IsEmptyMediaEntry(const MediaEntry& entry) { return entry.IsEmpty(); }

bool IsDefaultMediaEntry(const MediaEntry& entry) {
    MediaEntry converted;
    CatalogEntryToMediaEntry(converted, MediaCatalogEntry());
    return entry == converted;
}
