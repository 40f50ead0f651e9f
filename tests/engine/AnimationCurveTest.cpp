/*
 * Checks a curve's values at its keys, between them and beyond both ends.
 */
#include "engine/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

TEST(AnimationCurve, InterpolatesBetweenKeysAndHoldsOutside)
{
    // The keys are out of time order on purpose; halfway from 1 to 0.8 must still give 0.9.
    const AnimationCurve squash({{1.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.8f}});
    struct Case
    {
        float t, expected;
    };
    for (const Case c :
         {Case{-1, 1}, Case{0, 1}, Case{0.25f, 0.9f}, Case{0.5f, 0.8f}, Case{0.75f, 0.9f}, Case{2, 1}})
        EXPECT_FLOAT_EQ(squash.Evaluate(c.t), c.expected) << "at " << c.t;
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

} // namespace
} // namespace engine
