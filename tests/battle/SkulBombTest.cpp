/*
 * Casts skill 10 at a monster 5 units away and compares one hit's damage without and with relic
 * 20. Both hits are divided by the hero's damage figures taken just before their cast, so a change
 * in those cannot pass for the relic's bonus.
 */
#include "battle/skills/SkulBomb.h"

#include "SkillWorld.h"
#include "battle/actors/StatComponent.h"
#include "player/Player.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using SkulBombTest = SkillWorld;

// Row 10: the bomb blows 0.3 s (3 frames) after the cast, radius 6.
TEST_F(SkulBombTest, TheBombBlowsAfterItsFuseAndItsRelicAddsItsCoefficient)
{
    Character* hero = Hero();
    Monster* target = Dummy(5.0f);
    Aim(*hero, *target);
    const double plainScale = hero->StatComponent().AttackDamage() * Player::GetSkillDamage();
    Cast(Skill(10), *hero);
    Step(8);
    ASSERT_EQ(HitFrames(*target), (std::vector<int>{4}));
    const double plain = HitsOn(*target)[0].damage / plainScale;

    EquipRelic(20, 5, 10); // 10 + 0.4 x: 14 % at level 10
    const double relicScale = hero->StatComponent().AttackDamage() * Player::GetSkillDamage();
    // The first cast's hit must go, or the size check below would count two.
    hits.clear();
    Cast(Skill(10), *hero);
    Step(8);
    ASSERT_EQ(HitsOn(*target).size(), 1u);
    EXPECT_NEAR(HitsOn(*target)[0].damage / relicScale / plain, 1.14, 1e-5);
}

} // namespace
} // namespace battle_test
