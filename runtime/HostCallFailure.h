// The line a failed platform call leaves when its failure changes what a job
// prints or which settings it uses: a WARN line under the caller's label
// that names the call, its error and what is used instead.
#pragma once

#include "CString.h"
#include "WinTypes.h"

// `usedInstead` completes "…; " (for example u"the computer name stays empty").
void LogHostCallFailure(const CString& label, const char16_t* call, DWORD error, const char16_t* usedInstead);
