#include "platform/Rand.h"

#include <gtest/gtest.h>

// The layout formulas assume the original runtime's sequence: 15-bit values
// from a fixed start.
TEST(CrtRand, ReproducesTheRuntimeSequenceFromItsFixedStart)
{
    CrtSrand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int value : expected)
        EXPECT_EQ(CrtRand(), value);
}

TEST(CrtRand, StaysWithinFifteenBits)
{
    CrtSrand(12345);
    for (int i = 0; i < 100000; ++i) {
        const int v = CrtRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, RAND_MAX15);
    }
}
