#include "battle/skills/Ignite.h"

#include "SkillWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using IgniteTest = SkillWorld;

// Row 2: 2 s, 3 blasts of radius 2 within a unit of the target, a blast every 6 frames.
TEST_F(IgniteTest, BlastsKeepToTheLastTargetsPlaceWhenTheOwnerLosesItsTarget)
{
    Character* hero = Hero();
    Monster* first = Dummy(6.0f);
    Aim(*hero, *first);
    Cast(Skill(2), *hero);
    Step(1);
    hero->Controller().Target.Reset();
    first->transform().SetPosition({20.0f, 0.0f, 0.0f});
    Monster* standIn = Dummy(6.0f);
    Step(20);
    EXPECT_EQ(HitFrames(*first), (std::vector<int>{1}));
    EXPECT_EQ(HitFrames(*standIn), (std::vector<int>{7, 13}));
}

} // namespace
} // namespace battle_test
