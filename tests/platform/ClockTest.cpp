#include <gtest/gtest.h>

#include <ctime>

#include "Clock.h"
#include "SimMachine.h"

namespace {

class Clock : public ::testing::Test {
protected:
    void SetUp() override { host::ResetMachine(); }
    void TearDown() override { host::ResetMachine(); }
};

constexpr time_t k20130302_231507 = 1362266107;  // a Saturday, UTC

uint64_t Value(const FILETIME& ft) { return (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime; }

TEST_F(Clock, ManualTimeIsSeenByEveryReader) {
    host::clock::SetManualTime(k20130302_231507, 700);
    host::clock::SetProcessMilliseconds(1000);
    EXPECT_EQ(host::clock::Now(), k20130302_231507);
    EXPECT_EQ(host::clock::ProcessMilliseconds(), 1000);

    SYSTEMTIME st{};
    GetSystemTime(&st);
    EXPECT_EQ(st.wYear, 2013);
    EXPECT_EQ(st.wMonth, 3);
    EXPECT_EQ(st.wDay, 2);
    EXPECT_EQ(st.wDayOfWeek, 6);
    EXPECT_EQ(st.wHour, 23);
    EXPECT_EQ(st.wMinute, 15);
    EXPECT_EQ(st.wSecond, 7);
    EXPECT_EQ(st.wMilliseconds, 700);

    host::clock::Advance(1500);
    EXPECT_EQ(host::clock::ProcessMilliseconds(), 2500);
    EXPECT_EQ(host::clock::Now(), k20130302_231507 + 2) << "milliseconds carry into seconds";
    struct tm local = host::clock::LocalTime();
    EXPECT_EQ(local.tm_year, 113);
    EXPECT_EQ(local.tm_mon, 2);
    EXPECT_EQ(local.tm_hour, 23);
    EXPECT_EQ(local.tm_sec, 9);
    EXPECT_EQ(local.tm_wday, 6);
    EXPECT_EQ(local.tm_yday, 60);
}

TEST_F(Clock, LocalTimeIsTheMachinesOffsetFromUtc) {
    host::clock::SetManualTime(k20130302_231507);
    host::clock::SetTimeZoneOffsetMinutes(120);
    SYSTEMTIME st{};
    GetLocalTime(&st);
    EXPECT_EQ(st.wDay, 3);
    EXPECT_EQ(st.wHour, 1);
    EXPECT_EQ(st.wDayOfWeek, 0);
    struct tm tm{};
    ASSERT_TRUE(host::clock::LocalTime(k20130302_231507, &tm));
    EXPECT_EQ(tm.tm_mday, 3);
    EXPECT_EQ(tm.tm_hour, 1);

    FILETIME utc{}, local{}, back{};
    GetSystemTime(&st);
    ASSERT_TRUE(SystemTimeToFileTime(&st, &utc));
    ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
    EXPECT_EQ(Value(local) - Value(utc), 120ull * 60 * 10000000);
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &back));
    EXPECT_EQ(Value(back), Value(utc));

    host::clock::SetTimeZoneOffsetMinutes(-300);
    ASSERT_TRUE(host::clock::LocalTime(k20130302_231507, &tm));
    EXPECT_EQ(tm.tm_hour, 18);

    host::FailCall("localtime", ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(host::clock::LocalTime(k20130302_231507, &tm));
}

TEST_F(Clock, SystemTimeAndFileTimeConversions) {
    struct Case {
        SYSTEMTIME st;
        bool valid;
        uint64_t value;
    } cases[] = {
        {{1601, 1, 1, 1, 0, 0, 0, 0}, true, 0},
        {{1970, 1, 4, 1, 0, 0, 0, 0}, true, 116444736000000000ull},
        {{2000, 2, 2, 29, 12, 0, 0, 0}, true, 125962992000000000ull},
        {{2001, 2, 0, 29, 0, 0, 0, 0}, false, 0},
        {{2001, 13, 0, 1, 0, 0, 0, 0}, false, 0},
        {{2001, 1, 0, 1, 24, 0, 0, 0}, false, 0},
        {{2001, 1, 0, 1, 0, 0, 0, 1000}, false, 0},
        {{1600, 12, 0, 31, 0, 0, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.st.wYear * 10000 + c.st.wMonth * 100 + c.st.wDay);
        FILETIME ft{};
        ASSERT_EQ(SystemTimeToFileTime(&c.st, &ft), c.valid ? TRUE : FALSE);
        if (!c.valid) continue;
        EXPECT_EQ(Value(ft), c.value);
        SYSTEMTIME back{};
        ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
        EXPECT_EQ(back.wYear, c.st.wYear);
        EXPECT_EQ(back.wMonth, c.st.wMonth);
        EXPECT_EQ(back.wDay, c.st.wDay);
        EXPECT_EQ(back.wHour, c.st.wHour);
        EXPECT_EQ(back.wDayOfWeek, c.st.wDayOfWeek);
    }
    FILETIME huge{0xFFFFFFFFu, 0xFFFFFFFFu};
    SYSTEMTIME st{};
    EXPECT_FALSE(FileTimeToSystemTime(&huge, &st));
    FILETIME zero{0, 0}, shifted{};
    host::clock::SetTimeZoneOffsetMinutes(-60);
    EXPECT_FALSE(FileTimeToLocalFileTime(&zero, &shifted)) << "no time before 1601";
}

TEST_F(Clock, RealTimeByDefaultAndAfterReset) {
    host::clock::SetManualTime(0);
    host::ResetMachine();
    EXPECT_FALSE(host::clock::IsManual());
    const time_t real = std::time(nullptr);
    EXPECT_LE(std::abs(static_cast<long>(host::clock::Now() - real)), 2L);
    const int64_t a = host::clock::ProcessMilliseconds();
    const int64_t b = host::clock::ProcessMilliseconds();
    EXPECT_GE(a, 0);
    EXPECT_GE(b, a);
}

}  // namespace
