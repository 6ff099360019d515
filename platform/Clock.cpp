#include "Clock.h"

#include <atomic>
#include <chrono>

#include "LastError.h"
#include "SimMachine.h"

// The clock's state is read with relaxed atomics and no lock, and the reads
// do not go through host::EnterCall: every logging thread reads the clock,
// and a shared lock here would order those threads' other memory accesses
// and hide their races from ThreadSanitizer.

namespace host {
namespace clock {
namespace {

const auto g_processStart = std::chrono::steady_clock::now();

std::atomic<bool> g_manual{false};
std::atomic<int64_t> g_manualUtcMs{0};
std::atomic<int64_t> g_manualProcessMs{0};
std::atomic<int> g_offsetMinutes{0};

constexpr int64_t kMsPerDay = 86400000;
// 100-ns intervals between 1601-01-01 and 1970-01-01.
constexpr int64_t kFileTimeEpoch = 116444736000000000LL;
constexpr uint64_t kMaxFileTime = 0x7FFFFFFFFFFFFFFFull;

int64_t RealProcessMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_processStart)
        .count();
}

int64_t UtcMs() {
    if (g_manual.load(std::memory_order_relaxed)) return g_manualUtcMs.load(std::memory_order_relaxed);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t* y, unsigned* m, unsigned* d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = static_cast<int64_t>(yoe) + era * 400 + (*m <= 2);
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(int64_t y, unsigned m) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Milliseconds since 1970 to a SYSTEMTIME; false outside years 1601-30827.
bool ToSystemTime(int64_t ms, SYSTEMTIME* st) {
    const int64_t days = FloorDiv(ms, kMsPerDay);
    const int64_t rest = ms - days * kMsPerDay;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, &y, &m, &d);
    if (y < 1601 || y > 30827) return false;
    st->wYear = static_cast<WORD>(y);
    st->wMonth = static_cast<WORD>(m);
    st->wDay = static_cast<WORD>(d);
    st->wDayOfWeek = static_cast<WORD>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    st->wHour = static_cast<WORD>(rest / 3600000);
    st->wMinute = static_cast<WORD>(rest / 60000 % 60);
    st->wSecond = static_cast<WORD>(rest / 1000 % 60);
    st->wMilliseconds = static_cast<WORD>(rest % 1000);
    return true;
}

void ToTm(int64_t seconds, struct tm* out) {
    const int64_t days = FloorDiv(seconds, 86400);
    const int64_t rest = seconds - days * 86400;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, &y, &m, &d);
    *out = tm();
    out->tm_year = static_cast<int>(y - 1900);
    out->tm_mon = static_cast<int>(m - 1);
    out->tm_mday = static_cast<int>(d);
    out->tm_hour = static_cast<int>(rest / 3600);
    out->tm_min = static_cast<int>(rest / 60 % 60);
    out->tm_sec = static_cast<int>(rest % 60);
    out->tm_wday = static_cast<int>(((days % 7) + 11) % 7);
    out->tm_yday = static_cast<int>(days - DaysFromCivil(y, 1, 1));
    out->tm_isdst = 0;
}

int64_t OffsetSeconds() { return static_cast<int64_t>(g_offsetMinutes.load(std::memory_order_relaxed)) * 60; }

// Times whose year still fits struct tm's int year with a wide margin.
bool InTmRange(int64_t seconds) {
    constexpr int64_t kLimit = 1000000000000000LL;  // about 31 million years either side of 1970
    return seconds > -kLimit && seconds < kLimit;
}

void Reset() {
    UseRealTime();
    SetTimeZoneOffsetMinutes(0);
}

const bool g_registered = (RegisterReset(&Reset), true);

}  // namespace

int64_t ProcessMilliseconds() {
    if (g_manual.load(std::memory_order_relaxed)) return g_manualProcessMs.load(std::memory_order_relaxed);
    return RealProcessMs();
}

time_t Now() { return static_cast<time_t>(FloorDiv(UtcMs(), 1000)); }

struct tm LocalTime() {
    struct tm out;
    ToTm(FloorDiv(UtcMs(), 1000) + OffsetSeconds(), &out);
    return out;
}

bool LocalTime(time_t time, struct tm* out) {
    if (EnterCall("localtime")) return false;
    if (!out || !InTmRange(static_cast<int64_t>(time))) return false;
    ToTm(static_cast<int64_t>(time) + OffsetSeconds(), out);
    return true;
}

bool UtcTime(time_t time, struct tm* out) {
    if (EnterCall("gmtime")) return false;
    if (!out || !InTmRange(static_cast<int64_t>(time))) return false;
    ToTm(static_cast<int64_t>(time), out);
    return true;
}

void SetManualTime(time_t utcSeconds, int milliseconds) {
    if (!g_manual.load(std::memory_order_relaxed)) {
        g_manualProcessMs.store(RealProcessMs(), std::memory_order_relaxed);
    }
    g_manualUtcMs.store(static_cast<int64_t>(utcSeconds) * 1000 + milliseconds, std::memory_order_relaxed);
    g_manual.store(true, std::memory_order_relaxed);
}

void SetProcessMilliseconds(int64_t milliseconds) {
    g_manualProcessMs.store(milliseconds, std::memory_order_relaxed);
}

void Advance(int64_t milliseconds) {
    g_manualUtcMs.fetch_add(milliseconds, std::memory_order_relaxed);
    g_manualProcessMs.fetch_add(milliseconds, std::memory_order_relaxed);
}

void UseRealTime() { g_manual.store(false, std::memory_order_relaxed); }

bool IsManual() { return g_manual.load(std::memory_order_relaxed); }

void SetTimeZoneOffsetMinutes(int minutes) { g_offsetMinutes.store(minutes, std::memory_order_relaxed); }

int TimeZoneOffsetMinutes() { return g_offsetMinutes.load(std::memory_order_relaxed); }

}  // namespace clock
}  // namespace host

namespace hc = host::clock;

void GetSystemTime(LPSYSTEMTIME time) {
    if (!time) return;
    hc::ToSystemTime(hc::UtcMs(), time);
}

void GetLocalTime(LPSYSTEMTIME time) {
    if (!time) return;
    hc::ToSystemTime(hc::UtcMs() + hc::OffsetSeconds() * 1000, time);
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* st, FILETIME* ft) {
    if (host::EnterCall("SystemTimeToFileTime")) return FALSE;
    if (!st || !ft || st->wYear < 1601 || st->wYear > 30827 || st->wMonth < 1 || st->wMonth > 12 ||
        st->wDay < 1 || st->wDay > hc::DaysInMonth(st->wYear, st->wMonth) || st->wHour > 23 ||
        st->wMinute > 59 || st->wSecond > 59 || st->wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t days = hc::DaysFromCivil(st->wYear, st->wMonth, st->wDay);
    const int64_t ms = days * hc::kMsPerDay + st->wHour * 3600000LL + st->wMinute * 60000LL +
                       st->wSecond * 1000LL + st->wMilliseconds;
    const uint64_t value = static_cast<uint64_t>(ms * 10000 + hc::kFileTimeEpoch);
    ft->dwLowDateTime = static_cast<DWORD>(value);
    ft->dwHighDateTime = static_cast<DWORD>(value >> 32);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* ft, LPSYSTEMTIME st) {
    if (host::EnterCall("FileTimeToSystemTime")) return FALSE;
    if (!ft || !st) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const uint64_t value = (static_cast<uint64_t>(ft->dwHighDateTime) << 32) | ft->dwLowDateTime;
    if (value > hc::kMaxFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t ms = hc::FloorDiv(static_cast<int64_t>(value) - hc::kFileTimeEpoch, 10000);
    if (!hc::ToSystemTime(ms, st)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

namespace {
BOOL ShiftFileTime(const FILETIME* in, FILETIME* out, int64_t shift) {
    if (!in || !out) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t value = static_cast<int64_t>((static_cast<uint64_t>(in->dwHighDateTime) << 32) | in->dwLowDateTime);
    if (value < 0 || (shift < 0 && value < -shift) || (shift > 0 && value > INT64_MAX - shift)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const uint64_t result = static_cast<uint64_t>(value + shift);
    out->dwLowDateTime = static_cast<DWORD>(result);
    out->dwHighDateTime = static_cast<DWORD>(result >> 32);
    return TRUE;
}
}  // namespace

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, FILETIME* localFileTime) {
    if (host::EnterCall("FileTimeToLocalFileTime")) return FALSE;
    return ShiftFileTime(fileTime, localFileTime, hc::OffsetSeconds() * 10000000LL);
}

BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, FILETIME* fileTime) {
    if (host::EnterCall("LocalFileTimeToFileTime")) return FALSE;
    return ShiftFileTime(localFileTime, fileTime, -hc::OffsetSeconds() * 10000000LL);
}
