#include "battle/skills/Meteor.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using MeteorTest = SkillWorld;

// Row 7: 4 s, 2 meteors: one starts every 2 s from the first interval on and lands a second later.
TEST_F(MeteorTest, MeteorsStartAfterEachIntervalAndLandASecondLater)
{
    Character* hero = Hero();
    Monster* field = Giant();
    Cast(Skill(7), *hero);
    Step(48);
    EXPECT_EQ(HitFrames(*field), (std::vector<int>{25, 41}));
}

} // namespace
} // namespace battle_test
