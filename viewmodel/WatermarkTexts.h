// The value words of the watermark keys, each with the stored code it
// stands for.
#pragma once

#include "ConverterWords.h"

namespace watermarktext {

// The enabled field counts 0 as enabled.
inline const WordMap kEnabledWords{{u"Enabled", 0}, {u"Disabled", 1}};
inline const WordMap kTypeWords{{u"Single", 0}, {u"Multiple", 1}};
inline const WordMap kColorWords{{u"Very light gray", 0}, {u"Light gray", 1}, {u"Gray", 2}, {u"Black", 3}};
inline const WordMap kFirstPageOnlyWords{{u"No", 0}, {u"Yes", 1}};
inline const WordMap kPositionWords{{u"Print on background", 0}, {u"Print on foreground", 1}};

}  // namespace watermarktext
