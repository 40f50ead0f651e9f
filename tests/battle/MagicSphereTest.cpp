/*
 * Counts live effects to show that an orb already in play holds its shot until its caster has a
 * target, then builds the same skill by hand to show that one cached partner flag decides whether
 * it can be used.
 */
#include "battle/skills/MagicSphere.h"

#include "SkillWorld.h"
#include "battle/actors/PartnerConditionCacher.h"
#include "battle/effects/EffectManager.h"
#include "data/SkillTable.h"
#include "data/TreasureBasedSkillConfig.h"
#include "data/loader/DataManager.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using MagicSphereTest = SkillWorld;

// Row 16: the orb lasts 6 s; its shot timer fills in 4 frames and then waits for a target.
TEST_F(MagicSphereTest, TheOrbFiresInTheFirstFrameWithATarget)
{
    Character* hero = Hero();
    Monster* enemy = Dummy(6.0f);
    Cast(Skill(16), *hero);
    const std::size_t orbOnly = EffectManager::Instance().LiveCount();
    // Eight frames are twice what the timer needs, so an unchanged count means the shot waits for
    // a target and not for time.
    Step(8);
    EXPECT_EQ(EffectManager::Instance().LiveCount(), orbOnly) << "no target, no shot";
    Aim(*hero, *enemy);
    Step(1);
    EXPECT_EQ(EffectManager::Instance().LiveCount(), orbOnly + 1);
    Step(30);
    EXPECT_FALSE(HitsOn(*enemy).empty());
}

TEST_F(MagicSphereTest, CastByItsTreasureItNeedsThreeBats)
{
    Character* hero = Hero();
    MagicSphere skill(16, DataManager::Find<SkillTable>()->GetSkillData(16));
    skill.ContentsSkillInitialize(std::make_unique<TreasureBasedSkillConfig>(ContentBasedSkillParameter()));
    skill.Reset(true, *hero);
    for (int i = 0; i < 3; ++i)
        skill.Update(0.1f);
    // Nothing but entry 1 changes between the two answers.
    PartnerConditionCacher::BooleanCachedData()[1] = false;
    EXPECT_FALSE(skill.IsPossibleUse());
    PartnerConditionCacher::BooleanCachedData()[1] = true;
    EXPECT_TRUE(skill.IsPossibleUse());
    // The cache is static and outlives the test, so the flag must not leak into the next one.
    PartnerConditionCacher::Reset();
}

} // namespace
} // namespace battle_test
