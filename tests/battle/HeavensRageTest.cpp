#include "battle/skills/HeavensRage.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using HeavensRageTest = SkillWorld;

// Row 21: 4 s, 5 bolts, one every 0.8 s (7 frames); each lands 0.1 s after it is called.
TEST_F(HeavensRageTest, BoltsVisitEveryEnemyOnceBeforeStrikingAnyAgain)
{
    Character* hero = Hero();
    Monster* a = Dummy(5.0f);
    Monster* b = Dummy(12.0f);
    Cast(Skill(21), *hero);
    Step(40);
    EXPECT_EQ(HitFrames(*a), (std::vector<int>{2, 16, 30}));
    EXPECT_EQ(HitFrames(*b), (std::vector<int>{9, 23}));

    // A new use starts a new round with the first enemy.
    hits.clear();
    frame = 0;
    Cast(Skill(21), *hero);
    Step(3);
    EXPECT_EQ(HitFrames(*a), (std::vector<int>{2}));
}

} // namespace
} // namespace battle_test
