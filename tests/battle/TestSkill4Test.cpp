/*
 * Casts skill 26 and follows the attack speed modifier of the hero and of slotted partners, then
 * compares its cooldown with another skill's after a hero swap. The expected bonus is read from
 * the skill table, so the tests fix who gets it and for how long, not its size.
 */
#include "battle/skills/TestSkill4.h"

#include "SkillWorld.h"
#include "battle/actors/BattleComponent.h"
#include "battle/actors/StatComponent.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/PlayerParnter.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using TestSkill4Test = SkillWorld;

constexpr std::int64_t AngerSkill = 26; // 8 s, 0.3 + 0.005 x

float Amount()
{
    return DataManager::Find<SkillTable>()->GetSkillData(AngerSkill)->GetCoefficient(1);
}

TEST_F(TestSkill4Test, TheOwnerAttacksFasterForTheActiveTimeOnly)
{
    Character* hero = Hero();
    const float before = hero->StatComponent().AttackSpeedModifier();
    Cast(Skill(AngerSkill), *hero);
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeedModifier(), before + Amount());
    // At eight frames a second the 8 s are 64 frames: after 63 the bonus still stands, after 65 it
    // is gone.
    Step(8 * 8 - 1);
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeedModifier(), before + Amount());
    Step(2);
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeedModifier(), before);
}

TEST_F(TestSkill4Test, WithTheAngerRelicThePartnersSlottedAtTheUseShareTheBonus)
{
    Character* hero = Hero();
    Monster* slotted = Dummy(3.0f); // any actor stands in for a partner here
    Monster* later = Dummy(5.0f);
    Player::Data().RelicLevelDictionary()["8"] = 1;
    Player::Data().SelectRelicArray()[1] = 8; // the relic's kind is 2
    PlayerParnter& partners = Player::SnapshotDataProperty().Partner();
    partners.PartnerArray[0] = slotted;
    const float slottedBefore = slotted->StatComponent().AttackSpeedModifier();
    const float laterBefore = later->StatComponent().AttackSpeedModifier();

    Cast(Skill(AngerSkill), *hero);
    // Slotted only after the cast, so it gets no bonus. The check at the end also shows that none
    // is taken from it, which would leave its modifier below the start value.
    partners.PartnerArray[1] = later;
    EXPECT_FLOAT_EQ(slotted->StatComponent().AttackSpeedModifier(), slottedBefore + Amount());
    EXPECT_FLOAT_EQ(later->StatComponent().AttackSpeedModifier(), laterBefore);
    Step(8 * 8 + 1);
    EXPECT_FLOAT_EQ(slotted->StatComponent().AttackSpeedModifier(), slottedBefore);
    EXPECT_FLOAT_EQ(later->StatComponent().AttackSpeedModifier(), laterBefore);
    for (const auto& entry : partners.AngerRelicAppliedPartners)
        EXPECT_FALSE(entry);
}

TEST_F(TestSkill4Test, AHeroSwapRestartsItsCooldownWhileOtherSkillsKeepTheirs)
{
    Character* hero = Hero();
    for (BaseSkill* skill : {&Skill(AngerSkill), &Skill(1)})
    {
        Cast(*skill, *hero);
        for (int i = 0; i < 12; ++i)
            skill->Update(1.0f); // past the active time, into the cooldown
        ASSERT_GT(skill->ElapsedCoolTime(), 0.0f);
        // The flag is static and marks the reset as part of a swap; it is lowered at once so that
        // it does not reach later resets.
        BattleComponent::IsBeingTagged = true;
        skill->Reset(false, *hero);
        BattleComponent::IsBeingTagged = false;
        // Compares two truths: the elapsed cooldown must be zero for skill 26 and must not be zero
        // for skill 1.
        EXPECT_EQ(skill->ElapsedCoolTime() == 0.0f, skill == &Skill(AngerSkill)) << skill->ClassName();
    }
}

} // namespace
} // namespace battle_test
