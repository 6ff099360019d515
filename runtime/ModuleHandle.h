// The module handle of this library, as the loader hands it to the library's
// entry. Set once at load, before the first static object that needs it.
#pragma once

#include "WinTypes.h"

HINSTANCE GetThisModuleHandle();
void SetThisModuleHandle(HINSTANCE module);
