#include <gtest/gtest.h>

#include "DebugInfo.h"
#include "HostRegistry.h"
#include "SimMachine.h"
#include "SystemInfo.h"

namespace {

struct OsCase {
    DWORD major, minor, build;
    DWORD platform;
    BYTE productType;
    WORD architecture;
    int serverR2;
    const char16_t* productOption;  // null: no "ProductType" value
    const char* text;
};

const OsCase kCases[] = {
    {6, 1, 7601, VER_PLATFORM_WIN32_NT, VER_NT_WORKSTATION, PROCESSOR_ARCHITECTURE_AMD64, 0, nullptr,
     "OS version info: Microsoft Windows 7 x64 Edition  Service Pack 1 (Build 7601)"},
    {6, 1, 7601, VER_PLATFORM_WIN32_NT, VER_NT_WORKSTATION, PROCESSOR_ARCHITECTURE_AMD64, 0, u"WinNT",
     "OS version info: Microsoft Windows 7 x64 Edition Professional  Service Pack 1 (Build 7601)"},
    {6, 1, 7601, VER_PLATFORM_WIN32_NT, VER_NT_SERVER, PROCESSOR_ARCHITECTURE_AMD64, 0, u"LANMANNT",
     "OS version info: Microsoft Windows Server 2008 R2 x64 Edition Server  Service Pack 1 (Build 7601)"},
    {6, 0, 6002, VER_PLATFORM_WIN32_NT, VER_NT_WORKSTATION, PROCESSOR_ARCHITECTURE_INTEL, 0, u"ServerNT",
     "OS version info: Microsoft Windows Vista Advanced Server  Service Pack 1 (Build 6002)"},
    {6, 0, 6002, VER_PLATFORM_WIN32_NT, VER_NT_SERVER, PROCESSOR_ARCHITECTURE_INTEL, 0, u"Other",
     "OS version info: Microsoft Windows Server 2008  Service Pack 1 (Build 6002)"},
    {5, 2, 3790, VER_PLATFORM_WIN32_NT, VER_NT_SERVER, PROCESSOR_ARCHITECTURE_INTEL, 1, nullptr,
     "OS version info: Microsoft Windows 2003 \"R2\"  Service Pack 1 (Build 3790)"},
    {5, 2, 3790, VER_PLATFORM_WIN32_NT, VER_NT_WORKSTATION, PROCESSOR_ARCHITECTURE_AMD64, 0, nullptr,
     "OS version info: Microsoft Windows XP Professional x64 Edition  Service Pack 1 (Build 3790)"},
    {5, 2, 3790, VER_PLATFORM_WIN32_NT, VER_NT_SERVER, PROCESSOR_ARCHITECTURE_INTEL, 0, nullptr,
     "OS version info: Microsoft Windows 2003  Service Pack 1 (Build 3790)"},
    {5, 1, 2600, VER_PLATFORM_WIN32_NT, VER_NT_WORKSTATION, PROCESSOR_ARCHITECTURE_INTEL, 0, nullptr,
     "OS version info: Microsoft Windows XP  Service Pack 1 (Build 2600)"},
    {5, 0, 2195, VER_PLATFORM_WIN32_NT, VER_NT_WORKSTATION, PROCESSOR_ARCHITECTURE_INTEL, 0, nullptr,
     "OS version info: Microsoft Windows 2000  Service Pack 1 (Build 2195)"},
    {4, 0, 1381, VER_PLATFORM_WIN32_NT, VER_NT_WORKSTATION, PROCESSOR_ARCHITECTURE_INTEL, 0, nullptr,
     "OS version info: Microsoft Windows NT  version 4.0 Service Pack 1 (Build 1381)"},
    // Later versions: no blank before the edition words; the build keeps its low 16 bits.
    {10, 0, 0x12344A64, VER_PLATFORM_WIN32_NT, VER_NT_SERVER, PROCESSOR_ARCHITECTURE_AMD64, 0, nullptr,
     "OS version info: Microsoft Windows version 10.0 Serverx64 Edition  Service Pack 1 (Build 19044)"},
    {4, 10, 1998, VER_PLATFORM_WIN32_WINDOWS, VER_NT_WORKSTATION, PROCESSOR_ARCHITECTURE_INTEL, 0, nullptr,
     "OS version info: Unsupported OS type."},
};

class OSVersionTextTest : public ::testing::TestWithParam<OsCase> {
protected:
    void SetUp() override { host::ResetMachine(); }
};

TEST_P(OSVersionTextTest, DescribesTheRunningSystem) {
    const OsCase& c = GetParam();
    host::system::OsVersion v;
    v.major = c.major;
    v.minor = c.minor;
    v.build = c.build;
    v.platformId = c.platform;
    v.productType = c.productType;
    v.nativeArchitecture = c.architecture;
    v.processArchitecture = c.architecture;
    v.serverR2 = c.serverR2;
    host::system::SetOsVersion(v);
    if (c.productOption)
        host::registry::SetString(host::registry::Hive::LocalMachine,
                                  u"SYSTEM\\CurrentControlSet\\Control\\ProductOptions", u"ProductType",
                                  c.productOption);
    CDebugInfo logger;
    EXPECT_EQ(logger.GetOSVersionText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Versions, OSVersionTextTest, ::testing::ValuesIn(kCases));

TEST(OSVersionText, SystemProcessorDecidesTheX64Edition) {
    host::ResetMachine();
    host::system::OsVersion v;
    v.processArchitecture = PROCESSOR_ARCHITECTURE_INTEL;  // a 32-bit process on a 64-bit system
    v.nativeArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
    host::system::SetOsVersion(v);
    CDebugInfo logger;
    EXPECT_EQ(logger.GetOSVersionText(), "OS version info: Microsoft Windows 7 x64 Edition  Service Pack 1 (Build 7601)");
    host::system::SetNativeSystemInfoAvailable(false);
    EXPECT_EQ(logger.GetOSVersionText(), "OS version info: Microsoft Windows 7  Service Pack 1 (Build 7601)");
}

TEST(OSVersionText, BasicVersionQueryGivesNoEdition) {
    host::ResetMachine();
    host::registry::SetString(host::registry::Hive::LocalMachine,
                              u"SYSTEM\\CurrentControlSet\\Control\\ProductOptions", u"ProductType", u"WinNT");
    host::FailCall("GetVersionExW", ERROR_INSUFFICIENT_BUFFER);  // the extended query
    CDebugInfo logger;
    // Without the extended fields the product type counts as 0 (not a workstation).
    EXPECT_EQ(logger.GetOSVersionText(),
              "OS version info: Microsoft Windows Server 2008 R2 x64 Edition  Service Pack 1 (Build 7601)");
}

}  // namespace
