/*
 * Checks that HashInt reads back what it was given, limits included, and that equality depends on
 * the held form rather than the number.
 */
#include "player/HashInt.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{

TEST(HashInt, StoresAndReadsBack)
{
    EXPECT_EQ(static_cast<std::int32_t>(HashInt{}), 0);
    const std::int32_t values[] = {
        0, 1, -1, 77, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    for (int round = 0; round < 8; ++round)
        for (std::int32_t v : values)
        {
            HashInt h = v;
            EXPECT_EQ(static_cast<std::int32_t>(h), v);
        }
}

TEST(HashInt, EqualOnlyToItself)
{
    HashInt a = 9;
    HashInt b = 9;
    EXPECT_TRUE(a.Equals(a));
    // Each conversion from 9 is held separately, yet both hash alike.
    EXPECT_FALSE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.ToString(), "9");
}

} // namespace
