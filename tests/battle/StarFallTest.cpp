#include "battle/skills/StarFall.h"

#include "SkillWorld.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using StarFallTest = SkillWorld;

// Row 15: 4 s, 4 stars, one a second from the first interval on, each falling 1.2 s (10 frames).
TEST_F(StarFallTest, AStarLandsWhereItsTargetStoodAtTheLaunch)
{
    Character* hero = Hero();
    Monster* target = Dummy(6.0f);
    Aim(*hero, *target);
    Cast(Skill(15), *hero);
    Step(10); // the first star is on its way
    target->transform().SetPosition({30.0f, 0.0f, 0.0f});
    Monster* standIn = Dummy(6.0f);
    Step(40);
    EXPECT_EQ(HitFrames(*standIn), (std::vector<int>{19}));
    EXPECT_EQ(HitFrames(*target), (std::vector<int>{27, 35, 43}));
}

} // namespace
} // namespace battle_test
