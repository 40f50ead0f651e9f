/*
 * Checks the timing of DoomsDay: one cast hits a lone enemy four times, eight frames apart,
 * beginning with frame 1.
 */
#include "battle/skills/DoomsDay.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using DoomsDayTest = SkillWorld;

// Row 17: 4 s, 4 strikes.
TEST_F(DoomsDayTest, StrikesEverySecondFromTheCast)
{
    Character* hero = Hero();
    Monster* enemy = Dummy(4.0f);
    Cast(Skill(17), *hero);
    Step(40);
    EXPECT_EQ(HitFrames(*enemy), (std::vector<int>{1, 9, 17, 25}));
}

} // namespace
} // namespace battle_test
