// Elapsed-time timers of the log line stamp: milliseconds of the process's
// clock, and wall-clock hours, minutes and seconds of local time.
#pragma once

#include <atomic>
#include <ctime>

namespace util {

template <class T>
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual T Elapsed() = 0;
};

// Milliseconds since Start (or between Start and Stop).
class ClockTimer : public ITimer<long> {
public:
    void Start() override;
    void Stop() override;
    long Elapsed() override;

private:
    long m_lStart = 0;
    long m_lStop = 0;
    std::atomic<int> m_iRunning{0};
};

// Hours, minutes and seconds of local time since Start; the date is not
// compared, so the hours wrap every 24 hours. The other fields are 0.
class CalendarTimer : public ITimer<tm> {
public:
    CalendarTimer();
    void Start() override;
    void Stop() override;
    tm Elapsed() override;

    // The difference of the time-of-day fields of two local times.
    static tm Difference(const tm& start, const tm& end);

private:
    tm m_tStart;
    tm m_tStop;
    std::atomic<int> m_iRunning{0};
};

}  // namespace util
