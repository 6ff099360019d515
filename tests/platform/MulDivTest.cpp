#include <gtest/gtest.h>

#include "MulDiv.h"

namespace {

TEST(MulDiv, RoundsHalvesAwayFromZeroAndReportsOverflow) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {10, 300, 72, 42},   {12, 600, 72, 100}, {1, 1, 2, 1},         {-1, 1, 2, -1},
        {3, 1, 2, 2},        {-3, 1, 2, -2},     {3, -1, 2, -2},       {3, 1, -2, -2},
        {-3, -1, -2, -2},    {7, 0, 3, 0},       {5, 5, 0, -1},        {0x7FFFFFFF, 2, 1, -1},
        {0x7FFFFFFF, 2, 2, 0x7FFFFFFF},          {-0x7FFFFFFF - 1, 1, 1, -1}, {-0x7FFFFFFF, 1, 1, -0x7FFFFFFF},
        {100000, 100000, 3, -1},                 {46341, 46341, 1, -1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.expected) << k.a << " " << k.b << " " << k.c;
    }
}

}  // namespace
