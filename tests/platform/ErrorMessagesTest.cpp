#include <gtest/gtest.h>

#include "ErrorMessages.h"
#include "LastError.h"
#include "SimMachine.h"

namespace {

class ErrorMessages : public ::testing::Test {
protected:
    void SetUp() override { host::ResetMachine(); }
    // What the code base does: system text into a buffer the system allocates.
    static bool SystemText(DWORD code, std::u16string& text) {
        LPWSTR buffer = nullptr;
        DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0,
                                 reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
        if (!n) {
            EXPECT_EQ(buffer, nullptr);
            return false;
        }
        text.assign(buffer, n);
        EXPECT_EQ(buffer[n], u'\0');
        EXPECT_EQ(LocalFree(buffer), nullptr);
        return true;
    }
};

TEST_F(ErrorMessages, SystemTextsOfCommonCodes) {
    const std::pair<DWORD, std::u16string> cases[] = {
        {0, u"The operation completed successfully.\r\n"},
        {2, u"The system cannot find the file specified.\r\n"},
        {3, u"The system cannot find the path specified.\r\n"},
        {5, u"Access is denied.\r\n"},
        {6, u"The handle is invalid.\r\n"},
        {8, u"Not enough memory resources are available to process this command.\r\n"},
        {87, u"The parameter is incorrect.\r\n"},
        {122, u"The data area passed to a system call is too small.\r\n"},
        {1801, u"The printer name is invalid.\r\n"},
    };
    size_t before = host::memory::LiveLocalBlocks();
    for (const auto& [code, expected] : cases) {
        std::u16string text;
        EXPECT_TRUE(SystemText(code, text)) << code;
        EXPECT_EQ(text, expected) << code;
    }
    EXPECT_EQ(host::memory::LiveLocalBlocks(), before);
}

TEST_F(ErrorMessages, UnknownCodesAndFailuresGiveNoText) {
    std::u16string text;
    EXPECT_FALSE(SystemText(0x2468ACE, text));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
    // A text with an insert and no arguments cannot be formatted safely.
    EXPECT_FALSE(SystemText(ERROR_BAD_EXE_FORMAT, text));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    host::FailCall("LocalAlloc", ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_FALSE(SystemText(5, text));
    host::FailCall("FormatMessageW", ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(SystemText(5, text));
    host::messages::SetSystemMessage(0x2468ACE, u"Added.\r\n");
    EXPECT_TRUE(SystemText(0x2468ACE, text));
    host::ResetMachine();
    EXPECT_FALSE(SystemText(0x2468ACE, text));
}

TEST_F(ErrorMessages, CallerBuffersInsertsAndEscapes) {
    WCHAR buf[64];
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 5, 0, buf, 19, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 5, 0, buf, 20, nullptr), 19u);

    const DWORD_PTR args[] = {reinterpret_cast<DWORD_PTR>(u"x.dll"), static_cast<DWORD_PTR>(-7), 255};
    auto* list = reinterpret_cast<va_list*>(const_cast<DWORD_PTR*>(args));
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY, nullptr, ERROR_BAD_EXE_FORMAT,
                             0, buf, 64, list),
              41u);
    EXPECT_EQ(std::u16string(buf), u"x.dll is not a valid Win32 application.\r\n");
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_BAD_EXE_FORMAT,
                             0, buf, 64, nullptr),
              38u);
    EXPECT_EQ(std::u16string(buf), u"%1 is not a valid Win32 application.\r\n");
    EXPECT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                             u"[%1] %2!d! %3!X! 100%% %n%0ignored", 0, 0, buf, 64, list),
              0u);
    EXPECT_EQ(std::u16string(buf), u"[x.dll] -7 FF 100% \r\n");
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, u"%1!f!", 0, 0, buf, 64,
                             list),
              0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(ErrorMessages, LocalFreeRefusesWhatItDidNotAllocate) {
    int local = 0;
    EXPECT_EQ(LocalFree(nullptr), nullptr);
    EXPECT_EQ(LocalFree(&local), &local);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    HLOCAL block = LocalAlloc(LPTR, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(static_cast<const char*>(block)[15], 0);
    EXPECT_EQ(LocalFree(block), nullptr);
    EXPECT_EQ(LocalFree(block), block);  // a second free is caught, not done
}

}  // namespace
