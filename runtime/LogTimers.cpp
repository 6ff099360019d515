#include "LogTimers.h"

#include "Clock.h"

namespace util {

// The timers are started once by the logger's constructor, before any other
// thread reads them; Stop is not used while other threads read. The running
// flag is atomic so a reader on another thread sees the start fields set.

void ClockTimer::Start() {
    if (m_iRunning.load()) return;
    m_lStart = host::clock::ProcessMilliseconds();
    m_iRunning.store(1);
}

void ClockTimer::Stop() {
    if (!m_iRunning.load()) return;
    m_lStop = host::clock::ProcessMilliseconds();
    m_iRunning.store(0);
}

long ClockTimer::Elapsed() {
    if (m_iRunning.load()) return host::clock::ProcessMilliseconds() - m_lStart;
    return m_lStop - m_lStart;
}

CalendarTimer::CalendarTimer() : m_tStart(), m_tStop() {}

void CalendarTimer::Start() {
    if (m_iRunning.load()) return;
    m_tStart = host::clock::LocalTime();
    m_iRunning.store(1);
}

void CalendarTimer::Stop() {
    if (!m_iRunning.load()) return;
    m_tStop = host::clock::LocalTime();
    m_iRunning.store(0);
}

tm CalendarTimer::Elapsed() {
    const tm end = m_iRunning.load() ? host::clock::LocalTime() : m_tStop;
    return Difference(m_tStart, end);
}

tm CalendarTimer::Difference(const tm& start, const tm& end) {
    tm d{};
    int borrowMinute = 0;
    d.tm_sec = end.tm_sec - start.tm_sec;
    if (d.tm_sec < 0) {
        d.tm_sec += 60;
        borrowMinute = 1;
    }
    int borrowHour = 0;
    d.tm_min = end.tm_min - start.tm_min - borrowMinute;
    if (d.tm_min < 0) {
        d.tm_min += 60;
        borrowHour = 1;
    }
    d.tm_hour = (end.tm_hour - start.tm_hour - borrowHour + 24) % 24;
    return d;
}

}  // namespace util
