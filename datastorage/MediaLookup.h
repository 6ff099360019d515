// Finding a medium by its media id across the media settings.
#pragma once

#include <cstdint>

#include "MediaListValueTypes.h"
#include "MediaRecords.h"
#include "MediaValueTypes.h"

// The lookup over given values: id -1 finds nothing; then the collection's
// map; then the first catalog entry with that id among the selected medium,
// the printer default medium and the twelve list entries of the media
// selection, then the front and the back cover. On success `out` receives the
// medium (a catalog entry converted); otherwise `out` is unchanged.
bool FindMediaEntryIn(int32_t mediaId, MediaEntry& out, const CDataTypeMediaCollection& collection,
                      const CDataTypeMediaCatalog& catalog, const CDataTypeCovers& covers);

// The same lookup over the calling thread's store: the collection (item 95)
// read from the store and the given media selection and covers.
bool FindMediaEntryInValues(int32_t mediaId, MediaEntry& out, const CDataTypeMediaCatalog& catalog,
                            const CDataTypeCovers& covers);
// The lookup over the store's media selection (item 36) and covers (item 14).
bool FindMediaEntry(int32_t mediaId, MediaEntry& out);
// Whether FindMediaEntry finds the id.
bool MediaIdExists(int32_t mediaId);
