// Moving the references to a medium from one media key to another.
#pragma once

#include <cstdint>

// Re-points, in this order, the front and back cover media (item 14), the
// steps of the page programme (item 49) with the twelve listed media of the
// media selection (item 36), and the selected and printer default medium of
// the media selection from `oldKey` to `newKey`, writing the items back with
// `changeMode`. A catalog entry is replaced only when `newKey` names a
// medium; a step takes the new key in any case. Key -1 names no medium, so
// nothing refers to it: an `oldKey` of -1 changes and writes nothing. True
// when a cover, a step or a selected or default medium was re-pointed.
bool ReplaceMediaReferences(int32_t oldKey, int32_t newKey, int changeMode);
