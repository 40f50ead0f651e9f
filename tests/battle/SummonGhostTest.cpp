/*
 * Casts skill 6 once at an aimed target and checks which of three enemies are hit, and on which
 * frame.
 */
#include "battle/skills/SummonGhost.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using SummonGhostTest = SkillWorld;

// Row 6: one blast of radius 6 around the target.
TEST_F(SummonGhostTest, OneBlastHitsTheEnemiesAroundTheTarget)
{
    Character* hero = Hero();
    Monster* target = Dummy(5.0f);
    // Seen from the target at 5, this one is 5 away and inside the radius; the next is 7 away and
    // outside.
    Monster* near = Dummy(10.0f);
    Monster* far = Dummy(12.0f);
    Aim(*hero, *target);
    Cast(Skill(6), *hero);
    Step(10);
    EXPECT_EQ(HitFrames(*target), (std::vector<int>{1}));
    EXPECT_EQ(HitFrames(*near), (std::vector<int>{1}));
    EXPECT_TRUE(HitsOn(*far).empty());
}

} // namespace
} // namespace battle_test
