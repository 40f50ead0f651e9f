/*
 * Checks a skill that strikes in timed waves. Damage lands on all enemies present at each wave,
 * while the slow is applied once per enemy and use, including to one that arrives late.
 */
#include "battle/skills/character/NillaSkill.h"

#include "CharacterSkillFixture.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using NillaSkillTest = CharacterSkillFixture;

TEST_F(NillaSkillTest, EveryWaveHitsEveryEnemyButEachIsSlowedOnlyOncePerUse)
{
    Character* hero = Hero(7); // waves at 0.5, 1.0, 1.5 and 2.0 s; a 40 % slow for 3 s
    ASSERT_NE(hero, nullptr);
    auto* skill = dynamic_cast<NillaSkill*>(hero->CharacterSkill());
    ASSERT_NE(skill, nullptr);
    Monster* first = Foe(1001, 60.0f);
    ASSERT_NE(first, nullptr);
    // Negative, because the slow is a modifier that takes away a share of the base speed.
    const float slow = -first->StatComponent().MoveSpeed() * skill->Parameter._decreaseMoveSpeed;

    skill->Use();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(first->StatComponent().MoveSpeedModifier(), slow);
    Monster* late = Foe(1001, 70.0f); // arrives between the waves
    ASSERT_NE(late, nullptr);
    hud.texts.clear();
    // This ends 2.2 s after the use, past the last wave at 2.0 s. The waves at 1.0, 1.5 and 2.0 s
    // hit two enemies each, giving 6 texts, and the first slow has not yet run out.
    Seconds(1.6);

    EXPECT_FLOAT_EQ(first->StatComponent().MoveSpeedModifier(), slow);
    EXPECT_FLOAT_EQ(late->StatComponent().MoveSpeedModifier(), slow);
    EXPECT_EQ(hud.texts.size(), 6u) << "three later waves on two enemies";
}

} // namespace
} // namespace battle_test
