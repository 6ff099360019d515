// The setter of the ten image-shift page-range keys ("Image Shift Individual
// Pages page range 1" to "... 10"): a text "pages#front h#front v#back h#back v"
// (the page text, then the four shifts in millimetres) into the key's entry
// of the image-shift setting.
#pragma once

#include <string>

#include "KeyConverter.h"

// The entry (0 to 9) a page-range key names; 0 for any other key.
int PageRangeIndexOfKey(const std::string& key);

// Refuses (false, nothing written, a warning logged) a text with fewer than
// five fields or with a shift that is not a number; otherwise writes the
// whole setting with `changeMode` and answers the store's result. Fields
// after the fifth are not used.
bool ImageShiftPageRangesFromText(const ConverterContext& context, const std::u16string& value, int changeMode);
