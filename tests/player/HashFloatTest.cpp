/*
 * Checks that HashFloat returns the very bits it was given, including the sign of zero and a NaN
 * payload, and that a default one reads zero.
 */
#include "player/HashFloat.h"

#include <bit>
#include <gtest/gtest.h>
#include <limits>

namespace
{

TEST(HashFloat, ReadsBackTheExactBitPattern)
{
    EXPECT_EQ(static_cast<float>(HashFloat{}), 0.0f);
    const float values[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -7.5f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7FC00042u)};
    for (int round = 0; round < 8; ++round)
        for (float v : values)
        {
            HashFloat h = v;
            // Comparing floats directly would miss -0.0 turning into 0.0 and would reject the NaN.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(h)), std::bit_cast<std::uint32_t>(v));
        }
}

} // namespace
