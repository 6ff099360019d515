// The user's media in the media collection setting (item 95): the key of a
// medium, finding and adding media, the temporary medium and the two named
// media. Every operation that takes no collection value works on the calling
// thread's store.
#pragma once

#include <cstdint>

#include "MediaListValueTypes.h"
#include "MediaRecords.h"

// The media key that names no medium.
constexpr int32_t kNoMediaKey = -1;

// The sum over the 272 bytes of the record (the two alignment gaps counted as
// zero) of each byte, read as a signed 8-bit value, times its position from
// 1; 32-bit arithmetic that wraps.
int32_t MediaEntryHash(const MediaEntry& entry);

// Puts the entry into the collection's map under its hash key; when another
// medium holds that key, under the next key after it that is free or holds
// an equal medium (-1, which names no medium, is never used). Answers the key
// under which the entry now is; an equal medium already stored along the way
// is not stored twice.
int32_t AddMediaToCollection(const MediaEntry& entry, CDataTypeMediaCollection& collection);

// The smallest key of the given collection's map holding an equal medium, or
// -1.
int32_t FindMediaInCollectionValue(const MediaEntry& entry, const CDataTypeMediaCollection& collection);
// The same over the store's collection (an unreadable collection is empty).
int32_t FindMediaInCollection(const MediaEntry& entry);

// The key of an equal medium of the store's collection, or of the entry added
// to it (and to its list of media); item 95 is written back with `changeMode`
// in either case.
int32_t FindOrAddMediaInCollection(const MediaEntry& entry, int changeMode);

// Makes the entry the collection's temporary medium, adds it under its key
// and writes item 95 with `changeMode`; references to the previous temporary
// medium's key (when it was in the collection) are moved to the new key. The
// previous medium stays in the collection. Answers the new key.
int32_t SetTempMedia(MediaEntry entry, int changeMode);

// Copies of the store's temporary, first and second named medium; true when
// the copy is not the empty entry.
bool GetTempMedia(MediaEntry& out);
bool GetFirstCollectionMedia(MediaEntry& out);
bool GetSecondCollectionMedia(MediaEntry& out);

bool HasMediaName(const MediaEntry& entry);
// Equal to the all-zero entry.
bool IsEmptyMediaEntry(const MediaEntry& entry);
// Equal to what a default media catalog entry converts to.
bool IsDefaultMediaEntry(const MediaEntry& entry);
