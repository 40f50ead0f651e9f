/*
 * Follows a timed melee buff through its whole life by comparing the hero's damage before the use,
 * just after it, shortly before the end and after it.
 */
#include "battle/skills/character/RaySkill.h"

#include "CharacterSkillFixture.h"
#include "battle/actors/StatComponent.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using RaySkillTest = CharacterSkillFixture;

// The sharpened blade raises the hero's melee damage by its coefficient for its duration, then the
// damage falls back.
TEST_F(RaySkillTest, TheBladeRaisesTheMeleeDamageForItsDuration)
{
    Character* hero = Hero(6);
    ASSERT_NE(hero, nullptr);
    auto* skill = dynamic_cast<RaySkill*>(hero->CharacterSkill());
    ASSERT_NE(skill, nullptr);
    ASSERT_GT(skill->Parameter._meleeAttackDamageCoefficient, 0.0f);
    // The wait below is the duration less 0.25 s, so a very short buff would leave no time to
    // observe it.
    ASSERT_GT(skill->Parameter._durationTime, 0.5f);
    const double plain = hero->StatComponent().MeleeAttackDamage();
    const double attack = hero->StatComponent().AttackDamage();
    ASSERT_TRUE(skill->IsPossibleUse());

    skill->Use();
    Frames(2);
    // The bonus is the attack damage times the coefficient and the player's melee multiplier,
    // added to the plain value.
    EXPECT_NEAR(hero->StatComponent().MeleeAttackDamage(),
                plain +
                    attack * skill->Parameter._meleeAttackDamageCoefficient * Player::GetMeleeAttackDamage(),
                1e-6 * plain);
    Seconds(skill->Parameter._durationTime - 0.25);
    EXPECT_GT(hero->StatComponent().MeleeAttackDamage(), plain);
    // Moves from 0.25 s before the end to 0.25 s after it.
    Seconds(0.5);
    EXPECT_DOUBLE_EQ(hero->StatComponent().MeleeAttackDamage(), plain);
}

} // namespace
} // namespace battle_test
