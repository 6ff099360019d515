// The event log of the simulated machine. Reported events are kept in memory
// so tests can read them back.
#pragma once

#include <string>
#include <vector>

#include "WinTypes.h"

#define EVENTLOG_SUCCESS 0x0000u
#define EVENTLOG_ERROR_TYPE 0x0001u
#define EVENTLOG_WARNING_TYPE 0x0002u
#define EVENTLOG_INFORMATION_TYPE 0x0004u
#define EVENTLOG_AUDIT_SUCCESS 0x0008u
#define EVENTLOG_AUDIT_FAILURE 0x0010u

// Only the local machine (null or empty server name); a null or empty source
// gives ERROR_INVALID_PARAMETER. Returns null on failure.
HANDLE RegisterEventSourceW(LPCWSTR serverName, LPCWSTR sourceName);
// `userSid` is null or a SID blob (see SystemInfo.h); an invalid SID gives
// ERROR_INVALID_SID. `strings` may be null only when `numStrings` is 0, a null
// string is an error (ERROR_INVALID_PARAMETER).
BOOL ReportEventW(HANDLE eventLog, WORD type, WORD category, DWORD eventId, PSID userSid,
                  WORD numStrings, DWORD dataSize, LPCWSTR* strings, LPVOID rawData);
BOOL DeregisterEventSource(HANDLE eventLog);

namespace host {
namespace eventlog {

struct Entry {
    std::u16string source;
    WORD type = 0;
    WORD category = 0;
    DWORD eventId = 0;
    std::u16string sid;  // "S-1-5-..." or empty when no SID was given
    std::vector<std::u16string> strings;
    std::vector<BYTE> data;
};

// Every event reported since the last reset, oldest first.
std::vector<Entry> Entries();
void Clear();
// Number of event-source handles currently registered.
int OpenSourceCount();

}  // namespace eventlog
}  // namespace host
