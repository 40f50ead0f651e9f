#include "battle/skills/GroundHeat.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using GroundHeatTest = SkillWorld;

// Row 5: 3 s, 3 strikes in a box 6 wide and 4 high centred a unit above the target's feet.
TEST_F(GroundHeatTest, StrikesTheBoxAboveTheTargetEverySecondAndEndsWithTheLastStrike)
{
    Character* hero = Hero();
    Monster* target = Dummy(6.0f);
    Monster* beside = Dummy(8.5f);
    Monster* beyond = Dummy(9.5f);
    Aim(*hero, *target);
    Cast(Skill(5), *hero);
    Step(40);
    EXPECT_EQ(HitFrames(*target), (std::vector<int>{1, 9, 17}));
    EXPECT_EQ(HitFrames(*beside), HitFrames(*target));
    EXPECT_TRUE(HitsOn(*beyond).empty());
    EXPECT_DOUBLE_EQ(HitsOn(*beside)[2].damage, HitsOn(*target)[0].damage) << "one roll for the use";
}

} // namespace
} // namespace battle_test
