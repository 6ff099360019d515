// The clock of the simulated machine. Every time-dependent piece reads the
// time through here, so tests can fix it. The machine's local time is UTC
// plus a configurable offset (default 0); the real machine's time zone is
// never consulted.
#pragma once

#include <cstdint>
#include <ctime>

#include "WinStructs.h"
#include "WinTypes.h"

// UTC now.
void GetSystemTime(LPSYSTEMTIME time);
// The machine's local time now.
void GetLocalTime(LPSYSTEMTIME time);
// FILETIME counts 100 ns since 1601-01-01 (UTC or local as the call says).
// Invalid fields or out-of-range times: FALSE and ERROR_INVALID_PARAMETER.
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime);
BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, FILETIME* localFileTime);
BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, FILETIME* fileTime);

namespace host {
namespace clock {

// What the C runtime's clock() gives on the platform: wall-clock
// milliseconds since the process started.
int64_t ProcessMilliseconds();
// Now, as seconds since 1970 (UTC).
time_t Now();
// Now in the machine's local time.
struct tm LocalTime();
// A given time in the machine's local time; false (calls counted as
// "localtime", so failures can be forced) when it cannot be converted.
bool LocalTime(time_t time, struct tm* out);
// A given time in UTC.
bool UtcTime(time_t time, struct tm* out);

// Freezes the clock at a UTC time (seconds since 1970 plus milliseconds);
// ProcessMilliseconds then stands still too until advanced.
void SetManualTime(time_t utcSeconds, int milliseconds = 0);
// In manual mode, sets what ProcessMilliseconds gives.
void SetProcessMilliseconds(int64_t milliseconds);
// In manual mode, moves both the time and ProcessMilliseconds on.
void Advance(int64_t milliseconds);
// Back to real time (the default).
void UseRealTime();
bool IsManual();

// Local time = UTC + offset (minutes east of UTC). Default 0.
void SetTimeZoneOffsetMinutes(int minutes);
int TimeZoneOffsetMinutes();

}  // namespace clock
}  // namespace host
