// MFC's current resource module: where CString::LoadString and the library's
// other resource lookups go. One for the process here (the library has one
// module state). It starts as host::module::MainResourceModule() (or null)
// and returns to it on reset.
#pragma once

#include "WinTypes.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resourceHandle);
