// The size of the sheet a job is printed on, in tenths of a millimetre, as
// the output media size, the media size policy, the media selection, the
// document paper size, the pages per sheet and the folding settings of the
// calling thread's store decide it.
#pragma once

#include <cstdint>
#include <string>

// Status bits: 2 when the Z-fold of large sheets only takes the largest
// sheet although the sheet found is shorter; the lowest bit set when the
// deciding setting is pending in the store's open transaction.
//
// With `ignoreFolding` the folding rule is left out.
int32_t EffectiveMediaWidth(bool ignoreFolding, int& width);
int32_t EffectiveMediaHeight(bool ignoreFolding, int& height);

// The forms the view model and the job ticket call: the flag is
// `ignoreFolding`; the media name is not used.
int32_t EffectiveMediaWidth(int& width, int ignoreFolding, const std::u16string& mediaName);
int32_t EffectiveMediaHeight(int& height, int ignoreFolding, const std::u16string& mediaName);

// Both dimensions at once.
int32_t EffectiveMediaSize(bool ignoreFolding, int& width, int& height);
