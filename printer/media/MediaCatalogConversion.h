// A medium of the collection as a media catalog entry, the form the media
// selection, the covers and the job ticket carry.
#pragma once

#include <cstdint>
#include <string>

#include "MediaRecords.h"

// The paper name of a size in tenths of a millimetre, named in millimetres
// on a metric system and in inches otherwise ("Custom ..." when no paper
// has that size).
std::u16string MediaSizeName(int32_t width, int32_t length);

// Fills `catalog` from the medium: the id, every text (zero-filled first;
// the four carried texts become empty), the size name, the tab kind (3 for a
// tab medium, else 0), the imagable side (0 for an inserted sheet, else 2)
// and the five numbers; the carried numbers 2 and 3 become 0, the carried
// numbers 1, 4, 5 and 6 keep their values.
void MediaEntryToCatalogEntry(int32_t mediaId, const MediaEntry& entry, MediaCatalogEntry& catalog);

// The medium of `mediaId` (FindMediaEntry over the store) converted into
// `catalog`; false, with `catalog` unchanged, when the id names no medium.
bool MediaIdToCatalogEntry(int32_t mediaId, MediaCatalogEntry& catalog);
