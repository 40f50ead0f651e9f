/*
 * Raises the hero's melee attack event by hand, in place of a real fight, to show that the skill
 * heals a share of maximum HP per attack while it runs and nothing once its time is over.
 */
#include "battle/skills/character/MerrySkill.h"

#include "CharacterSkillFixture.h"
#include "battle/actors/BattleState.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using MerrySkillTest = CharacterSkillFixture;

TEST_F(MerrySkillTest, EveryBasicAttackHealsDuringThePeriodAndNoneAfter)
{
    Character* hero = Hero(8);
    ASSERT_NE(hero, nullptr);
    auto* skill = dynamic_cast<MerrySkill*>(hero->CharacterSkill());
    ASSERT_NE(skill, nullptr);
    auto* battle = hero->Controller().GetFSMState<BattleState>(eFSMState::Battle);
    ASSERT_NE(battle, nullptr);
    const double maximum = hero->StatComponent().HP();
    const double heal = maximum * skill->Parameter._recoveryHpCoefficient;
    // Half HP leaves room for both heals below the maximum.
    hero->SetHP(maximum * 0.5);
    const double hp = hero->CurrentHP();

    skill->Use();
    battle->OnMeleeAttackEvent.Raise();
    battle->OnMeleeAttackEvent.Raise();
    Frames(1);
    EXPECT_NEAR(hero->CurrentHP(), hp + 2.0 * heal, 1e-9 * maximum);

    Seconds(skill->Parameter._durationTime + 0.2);
    // HP is read afresh after the wait, so the last check sees just the late attack.
    const double after = hero->CurrentHP();
    battle->OnMeleeAttackEvent.Raise();
    Frames(1);
    EXPECT_DOUBLE_EQ(hero->CurrentHP(), after);
}

} // namespace
} // namespace battle_test
