// The names of the driver core's PostScript injection points, as the
// dispatcher logs them.
#pragma once

#include "WinTypes.h"

// The point's name ("PSINJECT_BEGINPROLOG", ...), or null for an index the
// core does not define.
const char16_t* InjectionPointName(DWORD dwIndex);
