#include <gtest/gtest.h>

#include <cstring>

#include "GlobalMemory.h"
#include "LastError.h"
#include "SimMachine.h"

namespace {

TEST(GlobalMemory, SizesAreExactAndGrowingKeepsTheContents) {
    const size_t live = host::memory::LiveGlobalBlocks();
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 48);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalLock(block), block);
    EXPECT_EQ(GlobalSize(block), 48u);
    std::memset(block, 0x5A, 48);
    EXPECT_EQ(GlobalReAlloc(block, 100, 0), nullptr);  // a fixed block may not move
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    HGLOBAL grown = GlobalReAlloc(block, 1000, GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(GlobalSize(grown), 1000u);
    const auto* p = static_cast<const unsigned char*>(grown);
    EXPECT_EQ(p[47], 0x5A);
    EXPECT_EQ(p[48], 0);
    EXPECT_EQ(p[999], 0);
    HGLOBAL shrunk = GlobalReAlloc(grown, 10, 0);
    EXPECT_EQ(shrunk, grown);
    EXPECT_EQ(GlobalSize(shrunk), 10u);
    EXPECT_EQ(GlobalFree(shrunk), nullptr);
    EXPECT_EQ(host::memory::LiveGlobalBlocks(), live);
}

TEST(GlobalMemory, UnknownBlocksAndRefusedFlags) {
    int local = 0;
    EXPECT_EQ(GlobalFree(&local), &local);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GlobalSize(&local), 0u);
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 8), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    host::FailCall("GlobalAlloc", ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 8), nullptr);
    host::ResetMachine();
}

}  // namespace
