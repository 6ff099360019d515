// The media of a catalog as a user paper source counts them: in file order,
// each medium once however many sizes the catalog lists it in.
#pragma once

#include <cstdint>

#include "MCMedia.h"
#include "MediaCatalogDocument.h"
#include "MediaRecords.h"

// Walks the document from its current position and stops at the medium
// whose position among the distinct media (by EqualsIgnoringSize, counted
// from 0) is `position`: true with that medium (its first occurrence) in
// `chosen`. False when the document has fewer distinct media (or is no
// catalog, or `position` is negative); `distinctCount` then holds how many
// it has. The walk stops at the chosen medium, so the work is bounded by the
// position asked for and the catalog's size.
bool FindDistinctCatalogMedium(MediaCatalogDocument& document, int32_t position, CMCMedia& chosen,
                               int32_t& distinctCount);

// The medium as a media entry: name, type, colour (40 units each at most),
// width, height as length, weight, pre-punch count, cycle length, tab and
// insert flags.
MediaEntry CatalogMediaToMediaEntry(const CMCMedia& media);
