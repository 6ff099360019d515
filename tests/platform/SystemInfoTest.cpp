#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "LastError.h"
#include "SimMachine.h"
#include "SystemInfo.h"

namespace {

class SystemInfo : public ::testing::Test {
protected:
    void SetUp() override { host::ResetMachine(); }
    void TearDown() override { host::ResetMachine(); }
};

TEST_F(SystemInfo, VersionFillsTheStructureItsSizeNames) {
    OSVERSIONINFOEXW ex{};
    ex.dwOSVersionInfoSize = sizeof ex;
    ASSERT_TRUE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&ex)));
    EXPECT_EQ(ex.dwMajorVersion, 6u);
    EXPECT_EQ(ex.dwMinorVersion, 1u);
    EXPECT_EQ(ex.dwBuildNumber, 7601u);
    EXPECT_EQ(ex.dwPlatformId, VER_PLATFORM_WIN32_NT);
    EXPECT_EQ(std::u16string(ex.szCSDVersion), u"Service Pack 1");
    EXPECT_EQ(ex.wProductType, VER_NT_WORKSTATION);
    EXPECT_EQ(ex.wServicePackMajor, 1);

    // The basic structure inside a larger buffer: nothing past it is written.
    host::system::OsVersion server;
    server.major = 5;
    server.minor = 2;
    server.build = 3790;
    server.productType = VER_NT_SERVER;
    server.servicePack = u"";
    server.serverR2 = 1;
    host::system::SetOsVersion(server);
    OSVERSIONINFOEXW basic{};
    basic.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
    basic.wProductType = 0x55;
    ASSERT_TRUE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&basic)));
    EXPECT_EQ(basic.dwMajorVersion, 5u);
    EXPECT_EQ(basic.szCSDVersion[0], u'\0');
    EXPECT_EQ(basic.wProductType, 0x55);
    EXPECT_EQ(GetSystemMetrics(SM_SERVERR2), 1);

    basic.dwOSVersionInfoSize = 100;
    EXPECT_FALSE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&basic)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST_F(SystemInfo, ProcessorOfTheProcessAndOfTheSystem) {
    SYSTEM_INFO info;
    GetNativeSystemInfo(&info);
    EXPECT_EQ(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
    EXPECT_TRUE(host::system::NativeSystemInfoAvailable());

    host::system::OsVersion wow = host::system::GetOsVersion();
    wow.processArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
    host::system::SetOsVersion(wow);
    host::system::SetNativeSystemInfoAvailable(false);
    GetSystemInfo(&info);
    EXPECT_EQ(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_INTEL);
    GetNativeSystemInfo(&info);
    EXPECT_EQ(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
    EXPECT_FALSE(host::system::NativeSystemInfoAvailable());
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    host::system::SetSystemMetric(SM_CXSCREEN, 800);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(12345), 0);
}

TEST_F(SystemInfo, NameSizeProtocols) {
    host::system::SetUserName(u"Operator");   // 9 with its NUL
    host::system::SetComputerName(u"PRINTHOST");  // 10 with its NUL
    struct Case {
        DWORD size;
        bool buffer;
        BOOL user;
        DWORD userSizeAfter;
        BOOL computer;
        DWORD computerSizeAfter;
    } cases[] = {
        {0, false, FALSE, 9, FALSE, 10},
        {8, true, FALSE, 9, FALSE, 10},
        {9, true, TRUE, 9, FALSE, 10},
        {10, true, TRUE, 9, TRUE, 9},
        {100, true, TRUE, 9, TRUE, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        WCHAR buffer[100] = {u'#'};
        DWORD size = c.size;
        EXPECT_EQ(GetUserNameW(c.buffer ? buffer : nullptr, &size), c.user);
        EXPECT_EQ(size, c.userSizeAfter);
        if (c.user) {
            EXPECT_EQ(std::u16string(buffer), u"Operator");
        } else {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
        }
        size = c.size;
        EXPECT_EQ(GetComputerNameW(c.buffer ? buffer : nullptr, &size), c.computer);
        EXPECT_EQ(size, c.computerSizeAfter);
        if (!c.computer) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BUFFER_OVERFLOW));
        }
    }

    // An impersonated client is the user of its own thread only.
    std::u16string seen;
    std::thread([&] {
        host::system::SetThreadUserName(u"Client");
        seen = host::system::UserName();
    }).join();
    EXPECT_EQ(seen, u"Client");
    EXPECT_EQ(host::system::UserName(), u"Operator");
}

TEST_F(SystemInfo, AccountLookupTwoCallProtocol) {
    DWORD sidSize = 0, domainSize = 0;
    SID_NAME_USE use = SidTypeInvalid;
    EXPECT_FALSE(LookupAccountNameW(nullptr, u"USER", nullptr, &sidSize, nullptr, &domainSize, &use));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(sidSize, 28u);
    EXPECT_EQ(domainSize, 6u);  // "SIMPC" and its NUL

    std::vector<BYTE> sid(sidSize);
    std::vector<WCHAR> domain(domainSize);
    DWORD smallDomain = 5;
    EXPECT_FALSE(LookupAccountNameW(nullptr, u"User", sid.data(), &sidSize, domain.data(), &smallDomain, &use));
    EXPECT_EQ(smallDomain, 6u);
    ASSERT_TRUE(LookupAccountNameW(nullptr, u"simpc\\user", sid.data(), &sidSize, domain.data(), &domainSize, &use));
    EXPECT_EQ(domainSize, 5u);
    EXPECT_EQ(std::u16string(domain.data()), u"SIMPC");
    EXPECT_EQ(use, SidTypeUser);
    EXPECT_TRUE(IsValidSid(sid.data()));
    EXPECT_EQ(GetLengthSid(sid.data()), 28u);
    EXPECT_EQ(host::system::SidToText(sid.data()), u"S-1-5-21-1004336348-1177238915-682003330-1001");

    EXPECT_FALSE(LookupAccountNameW(nullptr, u"Nobody", nullptr, &sidSize, nullptr, &domainSize, &use));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NONE_MAPPED));
    host::system::AddAccount(u"Nobody", u"S-1-5-21-1-2-3-1500");
    EXPECT_FALSE(LookupAccountNameW(nullptr, u"nobody", nullptr, &sidSize, nullptr, &domainSize, &use));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    host::system::RemoveAccount(u"User");
    EXPECT_FALSE(LookupAccountNameW(nullptr, u"User", nullptr, &sidSize, nullptr, &domainSize, &use));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NONE_MAPPED));
}

TEST_F(SystemInfo, SidTextRoundTrip) {
    for (const char16_t* text : {u"S-1-5-18", u"S-1-5-21-1-2-3-1001", u"S-1-0", u"S-1-5-32-544"}) {
        auto sid = host::system::SidFromText(text);
        ASSERT_FALSE(sid.empty()) << std::string(text, text + std::u16string(text).size());
        EXPECT_EQ(host::system::SidToText(sid.data(), sid.size()), text);
    }
    for (const char16_t* bad : {u"", u"S-2-5", u"S-1", u"S-1-5-", u"S-1-x", u"X-1-5",
                                u"S-1-5-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16", u"S-1-5-4294967296"}) {
        EXPECT_TRUE(host::system::SidFromText(bad).empty());
    }
    BYTE truncated[] = {1, 2, 0, 0, 0, 0, 0, 5, 1, 0, 0, 0};
    EXPECT_EQ(host::system::SidToText(truncated, sizeof truncated), u"");
}

TEST_F(SystemInfo, MeasurementSystemFromTheLocale) {
    struct Case {
        int configured;  // -1: the locale's own
        LCID lcid;
        const char16_t* expected;
    } cases[] = {{-1, 0x0409, u"1"}, {-1, 0x0407, u"0"}, {0, 0x0409, u"0"}, {1, 0x0407, u"1"}};
    for (const Case& c : cases) {
        host::ResetMachine();
        host::system::SetUserDefaultLCID(c.lcid);
        if (c.configured >= 0) host::system::SetMeasurementSystem(c.configured);
        const int needed = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, nullptr, 0);
        ASSERT_EQ(needed, 2);
        WCHAR text[2];
        ASSERT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, text, needed), 2);
        EXPECT_EQ(std::u16string(text), c.expected) << c.lcid;
        EXPECT_EQ(GetUserDefaultLCID(), c.lcid);
    }
    WCHAR one[1];
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, one, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, 0x7777, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
    EXPECT_EQ(GetLocaleInfoW(0x0411, LOCALE_IMEASURE, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    host::FailCall("GetLocaleInfoW", ERROR_INVALID_PARAMETER);
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, nullptr, 0), 0);
}

}  // namespace
