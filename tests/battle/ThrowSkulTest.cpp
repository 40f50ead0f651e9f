/*
 * Counts live effects around a cast of skill 3, once with a living target and once with a killed
 * one.
 */
#include "battle/skills/ThrowSkul.h"

#include "SkillWorld.h"
#include "battle/effects/EffectManager.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using ThrowSkulTest = SkillWorld;

// Row 3: 2 s, 3 skulls, one every 6 frames from the first interval on.
TEST_F(ThrowSkulTest, SkullsGoOnlyAtALiveTarget)
{
    for (const bool targetDies : {false, true})
    {
        Character* hero = Hero();
        Monster* target = Dummy(6.0f);
        Aim(*hero, *target);
        if (targetDies)
            Kill(*target);
        // The kill takes effect in this frame, before the cast.
        Step(1);
        const std::size_t before = EffectManager::Instance().LiveCount();
        Cast(Skill(3), *hero);
        // Five frames are one short of the interval; the sixth brings the first skull.
        Step(5);
        EXPECT_EQ(EffectManager::Instance().LiveCount(), before) << targetDies;
        Step(1);
        EXPECT_EQ(EffectManager::Instance().LiveCount(), before + (targetDies ? 0 : 1)) << targetDies;
        EffectManager::Instance().Clear();
    }
}

} // namespace
} // namespace battle_test
