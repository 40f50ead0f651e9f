#include "battle/skills/SkeletonMissile.h"

#include "SkillWorld.h"
#include "battle/effects/EffectManager.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using SkeletonMissileTest = SkillWorld;

// Row 23: 6 s, 3 missiles, a launch every 2 s with the first timer starting at 1 s.
TEST_F(SkeletonMissileTest, MissilesLeaveOnTheSpawnTimerAndBlockTheSkillWhileTheyFly)
{
    Character* hero = Hero();
    auto& skill = dynamic_cast<SkeletonMissile&>(Skill(23));
    Cast(skill, *hero);
    std::vector<int> launches;
    for (std::size_t flying = 0; frame < 50;)
    {
        Step(1);
        if (skill.MissilesInFlight() > flying)
            launches.push_back(frame);
        flying = skill.MissilesInFlight();
    }
    EXPECT_EQ(launches, (std::vector<int>{9, 26, 43}));
    for (int i = 0; i < 40; ++i)
        skill.Update(1.0f); // long past the cooldown
    EXPECT_FALSE(skill.IsPossibleUse()) << "no enemy: the missiles still circle";
    skill.Reset(false, *hero);
    EXPECT_EQ(skill.MissilesInFlight(), 0u);
}

TEST_F(SkeletonMissileTest, MissilesFindAnEnemyAndHitIt)
{
    clock().SetFrameDelta(1.0 / 60.0); // they steer frame by frame
    Character* hero = Hero();
    Monster* enemy = Dummy(4.5f); // within the hero's own search range
    auto& skill = dynamic_cast<SkeletonMissile&>(Skill(23));
    Cast(skill, *hero);
    Step(60 * 12);
    EXPECT_EQ(EnemyHitTexts(), 3u);
    EXPECT_EQ(HitsOn(*enemy).size(), 3u);
    EXPECT_EQ(skill.MissilesInFlight(), 0u);
}

// The owner switched off mid-flight: nothing steers its missiles any more, so they end and the
// skill is free once its cooldown has run.
TEST_F(SkeletonMissileTest, AFlightStoppedWithItsOwnerEndsItsMissile)
{
    Character* hero = Hero();
    auto& skill = dynamic_cast<SkeletonMissile&>(Skill(23));
    Cast(skill, *hero);
    while (skill.MissilesInFlight() == 0 && frame < 20)
        Step(1);
    ASSERT_EQ(skill.MissilesInFlight(), 1u);
    const std::size_t live = EffectManager::Instance().LiveCount();

    hero->gameObject().SetActive(false);
    Step(2);
    hero->gameObject().SetActive(true);
    for (int i = 0; i < 40; ++i)
        skill.Update(1.0f);
    EXPECT_TRUE(skill.IsPossibleUse());
    EXPECT_EQ(skill.MissilesInFlight(), 0u);
    EXPECT_LT(EffectManager::Instance().LiveCount(), live);
}

} // namespace
} // namespace battle_test
