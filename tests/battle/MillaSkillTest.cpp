/*
 * Sets the hero's HP directly around the skill's threshold to test when it may start, then follows
 * the invincibility flag from its use until just after its duration.
 */
#include "battle/skills/character/MillaSkill.h"

#include "CharacterSkillFixture.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using MillaSkillTest = CharacterSkillFixture;

TEST_F(MillaSkillTest, ItStartsAtTheHPShareAndNotAHairAboveAndShieldsForItsDuration)
{
    Character* hero = Hero(2); // last stand at 30 % HP for 3 s
    ASSERT_NE(hero, nullptr);
    auto* skill = dynamic_cast<MillaSkill*>(hero->CharacterSkill());
    ASSERT_NE(skill, nullptr);
    const double maximum = hero->StatComponent().HP();
    const double share = skill->Parameter._conditionHPConefficient;

    // At a share of 0.3 this is 30.003 % of maximum HP, still too much; the exact share on the
    // next try is enough.
    hero->SetHP(maximum * share * 1.0001);
    EXPECT_FALSE(skill->IsPossibleUse());
    hero->SetHP(maximum * share);
    ASSERT_TRUE(skill->IsPossibleUse());

    skill->Use();
    EXPECT_TRUE(hero->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Invinicibility));
    // The flag is sampled 0.2 s before and 0.2 s after the end, at 2.8 s and 3.2 s for a 3 s
    // duration.
    Seconds(skill->Parameter._durationTime - 0.2);
    EXPECT_TRUE(hero->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Invinicibility));
    Seconds(0.4);
    EXPECT_FALSE(hero->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Invinicibility));
}

} // namespace
} // namespace battle_test
