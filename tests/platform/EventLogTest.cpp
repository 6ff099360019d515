#include <gtest/gtest.h>

#include <vector>

#include "EventLog.h"
#include "LastError.h"
#include "SimMachine.h"
#include "SystemInfo.h"

namespace {

class EventLog : public ::testing::Test {
protected:
    void SetUp() override { host::ResetMachine(); }
    void TearDown() override { host::ResetMachine(); }
};

// The reporting sequence of a driver: source, the user's SID through the
// two-call lookup, one string, no data.
TEST_F(EventLog, ReportedEventIsKeptWithItsSid) {
    HANDLE source = RegisterEventSourceW(nullptr, u"Xyl Printer Driver");
    ASSERT_NE(source, nullptr);

    WCHAR user[260];
    DWORD userSize = 260;
    ASSERT_TRUE(GetUserNameW(user, &userSize));
    DWORD sidSize = 0, domainSize = 0;
    SID_NAME_USE use;
    EXPECT_FALSE(LookupAccountNameW(nullptr, user, nullptr, &sidSize, nullptr, &domainSize, &use));
    ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    std::vector<BYTE> sid(sidSize);
    std::vector<WCHAR> domain(domainSize);
    ASSERT_TRUE(LookupAccountNameW(nullptr, user, sid.data(), &sidSize, domain.data(), &domainSize, &use));

    const WCHAR* strings[] = {u"\r\n\r\nSomething failed"};
    ASSERT_TRUE(ReportEventW(source, EVENTLOG_ERROR_TYPE, 0, 0xC0020100u, sid.data(), 1, 0, strings, nullptr));
    ASSERT_TRUE(ReportEventW(source, EVENTLOG_WARNING_TYPE, 3, 7, nullptr, 0, 2, nullptr, const_cast<char*>("ab")));
    EXPECT_TRUE(DeregisterEventSource(source));
    EXPECT_FALSE(DeregisterEventSource(source));

    auto entries = host::eventlog::Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].source, u"Xyl Printer Driver");
    EXPECT_EQ(entries[0].type, EVENTLOG_ERROR_TYPE);
    EXPECT_EQ(entries[0].category, 0);
    EXPECT_EQ(entries[0].eventId, 0xC0020100u);
    EXPECT_EQ(entries[0].sid, u"S-1-5-21-1004336348-1177238915-682003330-1001");
    EXPECT_EQ(entries[0].strings, std::vector<std::u16string>{u"\r\n\r\nSomething failed"});
    EXPECT_TRUE(entries[0].data.empty());
    EXPECT_EQ(entries[1].sid, u"");
    EXPECT_EQ(entries[1].category, 3);
    EXPECT_EQ(entries[1].data, std::vector<BYTE>({'a', 'b'}));
    host::eventlog::Clear();
    EXPECT_TRUE(host::eventlog::Entries().empty());
}

TEST_F(EventLog, FailuresReportNothing) {
    host::FailCall("RegisterEventSourceW", ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegisterEventSourceW(nullptr, u"Xyl Printer Driver"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(RegisterEventSourceW(nullptr, u""), nullptr);
    EXPECT_EQ(RegisterEventSourceW(u"\\\\far", u"S"), nullptr);

    HANDLE source = RegisterEventSourceW(u"\\\\SIMPC", u"S");
    ASSERT_NE(source, nullptr);
    const WCHAR* strings[] = {u"a", nullptr};
    EXPECT_FALSE(ReportEventW(source, EVENTLOG_ERROR_TYPE, 0, 1, nullptr, 2, 0, strings, nullptr));
    BYTE badSid[8] = {2, 1};
    EXPECT_FALSE(ReportEventW(source, EVENTLOG_ERROR_TYPE, 0, 1, badSid, 1, 0, strings, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_SID));
    host::FailCall("ReportEventW", ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(ReportEventW(source, EVENTLOG_ERROR_TYPE, 0, 1, nullptr, 1, 0, strings, nullptr));
    EXPECT_FALSE(ReportEventW(nullptr, EVENTLOG_ERROR_TYPE, 0, 1, nullptr, 1, 0, strings, nullptr));
    EXPECT_TRUE(host::eventlog::Entries().empty());
    EXPECT_EQ(host::eventlog::OpenSourceCount(), 1);
    DeregisterEventSource(source);
    EXPECT_EQ(host::eventlog::OpenSourceCount(), 0);
}

}  // namespace
