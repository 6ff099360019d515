// The calling thread's last error code, as every host call sets it.
#pragma once

#include "WinTypes.h"

DWORD GetLastError();
void SetLastError(DWORD code);
