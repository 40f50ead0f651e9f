/*
 * Checks a level range that excludes both of its bounds, and equality that compares the two
 * bounds.
 */
#include "core/SummonLevelRagneStruct.h"

#include <gtest/gtest.h>

namespace
{

TEST(SummonLevelRagneStruct, BothEndsAreExcluded)
{
    // With both ends left out, the bounds 0 and 101 accept the levels 1 to 100.
    const SummonLevelRagneStruct weapons(0, 101);
    EXPECT_FALSE(weapons.IsContainsLevelRange(0));
    EXPECT_TRUE(weapons.IsContainsLevelRange(1));
    EXPECT_TRUE(weapons.IsContainsLevelRange(100));
    EXPECT_FALSE(weapons.IsContainsLevelRange(101));
}

TEST(SummonLevelRagneStruct, EqualWhenBothBoundsAre)
{
    EXPECT_TRUE(SummonLevelRagneStruct(0, 0).Equals(SummonLevelRagneStruct::Null));
    EXPECT_EQ(SummonLevelRagneStruct{}, SummonLevelRagneStruct::Null);
    EXPECT_NE(SummonLevelRagneStruct(0, 1), SummonLevelRagneStruct::Null);
    // The lower bounds agree, so this pair is told apart by the upper one alone.
    EXPECT_NE(SummonLevelRagneStruct(100, 201), SummonLevelRagneStruct(100, 200));
}

} // namespace
