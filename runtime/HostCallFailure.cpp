#include "HostCallFailure.h"

#include "Log.h"
#include "LogTexts.h"

void LogHostCallFailure(const CString& label, const char16_t* call, DWORD error, const char16_t* usedInstead) {
    Log(LOG_WARN, 0, label, logtext::kHostCallFailed, CString(call), static_cast<int>(error), CString(usedInstead));
}
