// Code mappers that are not members of a value type.
#pragma once

// A code 0..13 with its lowest bit set (0 and 1 give 1, ..., 12 and 13 give
// 13), marking a code derived from a setting that the open transaction
// reports as pending; any other code gives 0.
int MarkStatusChanged(int code);
