#include <gtest/gtest.h>

#include "Clock.h"
#include "LogTimers.h"
#include "LoggerMachine.h"
#include "SimMachine.h"

namespace {

using loggertest::At;

class LogTimersTest : public ::testing::Test {
protected:
    void SetUp() override { host::ResetMachine(); }
    void TearDown() override { host::clock::UseRealTime(); }
};

struct WrapCase {
    time_t start;
    time_t end;
    int hours, minutes, seconds;
};

TEST_F(LogTimersTest, CalendarTimerBorrowsAndWrapsAtMidnight) {
    const WrapCase cases[] = {
        {At(2013, 3, 2, 10, 59, 50), At(2013, 3, 2, 11, 0, 10), 0, 0, 20},
        {At(2013, 3, 2, 10, 5, 30), At(2013, 3, 2, 11, 5, 10), 0, 59, 40},
        {At(2013, 3, 2, 23, 30, 0), At(2013, 3, 3, 0, 10, 0), 0, 40, 0},
        {At(2013, 3, 2, 0, 0, 0), At(2013, 3, 2, 23, 59, 59), 23, 59, 59},
        // The date is not compared: a day and an hour read as one hour.
        {At(2013, 3, 2, 10, 0, 0), At(2013, 3, 3, 11, 0, 5), 1, 0, 5},
    };
    for (const auto& c : cases) {
        host::clock::SetManualTime(c.start);
        util::CalendarTimer timer;
        timer.Start();
        host::clock::SetManualTime(c.end);
        const tm d = timer.Elapsed();
        EXPECT_EQ(d.tm_hour, c.hours);
        EXPECT_EQ(d.tm_min, c.minutes);
        EXPECT_EQ(d.tm_sec, c.seconds);
        EXPECT_EQ(d.tm_mday, 0);
        EXPECT_EQ(d.tm_year, 0);
    }
}

TEST_F(LogTimersTest, StopFreezesAndStartIsIgnoredWhileRunning) {
    host::clock::SetManualTime(At(2013, 3, 2, 10, 0, 0));
    host::clock::SetProcessMilliseconds(1000);
    util::ClockTimer clock;
    util::CalendarTimer calendar;
    EXPECT_EQ(clock.Elapsed(), 0);  // never started: every field 0
    clock.Start();
    calendar.Start();
    host::clock::Advance(2500);
    clock.Start();  // ignored: the start stays at 1000 ms
    calendar.Start();
    EXPECT_EQ(clock.Elapsed(), 2500);
    host::clock::Advance(61500);
    EXPECT_EQ(clock.Elapsed(), 64000);
    EXPECT_EQ(calendar.Elapsed().tm_min, 1);
    EXPECT_EQ(calendar.Elapsed().tm_sec, 4);
    clock.Stop();
    calendar.Stop();
    host::clock::Advance(10000);
    EXPECT_EQ(clock.Elapsed(), 64000);
    EXPECT_EQ(calendar.Elapsed().tm_sec, 4);
}

}  // namespace
