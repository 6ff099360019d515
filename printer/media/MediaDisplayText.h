// The one-line description of a medium that lists and dialogs show.
#pragma once

#include <string>

#include "MediaRecords.h"

// Name, paper name, tab, inserted sheet, cycle, weight, type, colour and
// pre-punched parts, each only when it applies, joined with ", "; a leading
// blank when the medium has no name. The weight is in g/m2 on a metric
// system and in lb bond or lb index otherwise. A part from a string resource
// that cannot be loaded is empty, its separator still written.
std::u16string MediaDisplayText(const MediaEntry& entry);

// The weight part alone.
std::u16string MediaWeightText(int weight, bool metric);
