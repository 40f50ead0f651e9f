/*
 * Casts the skill of row 25 with and without treasure 13 and checks who is struck and stunned. The
 * treasure changes the choice from the aimed target, at whatever distance, to the enemies within
 * the owner's range.
 */
#include "battle/skills/WitchsToken.h"

#include "SkillWorld.h"
#include "battle/actors/MultipleBoolChecker.h"
#include "battle/actors/StatComponent.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using WitchsTokenTest = SkillWorld;

bool IsStunned(Actor& actor)
{
    return actor.MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Stun);
}

// Row 25: the token strikes after its 2 s (16 frames).
TEST_F(WitchsTokenTest, WithoutItsTreasureOnlyTheTargetIsStruck)
{
    Character* hero = Hero();
    const float range = hero->StatComponent().Range();
    // The target stands outside the hero's range and the other enemy well inside it, so a choice
    // by range would strike the wrong one.
    Monster* target = Dummy(range + 3.0f);
    Monster* other = Dummy(range * 0.5f);
    Aim(*hero, *target);
    Cast(Skill(25), *hero);
    Step(20);
    EXPECT_EQ(HitFrames(*target), (std::vector<int>{17}));
    EXPECT_TRUE(HitsOn(*other).empty());
    EXPECT_FALSE(IsStunned(*target));
}

TEST_F(WitchsTokenTest, WithItsTreasureEveryEnemyInTheOwnersRangeIsStruckAndStunned)
{
    Character* hero = Hero();
    const float reach = hero->transform().position().x + hero->StatComponent().Range();
    // Exactly at the limit: the range includes its end.
    Monster* atRange = Dummy(reach);
    Monster* beyond = Dummy(reach + 1.0f);
    Aim(*hero, *beyond);
    EquipTreasure(13, 4);
    Cast(Skill(25), *hero);
    // Stops in the frame of the strike, so the stun is checked as soon as it is applied.
    Step(17);
    EXPECT_EQ(HitFrames(*atRange), (std::vector<int>{17}));
    EXPECT_TRUE(IsStunned(*atRange));
    EXPECT_TRUE(HitsOn(*beyond).empty()) << "the target itself is beyond the range";
    EXPECT_FALSE(IsStunned(*beyond));
}

} // namespace
} // namespace battle_test
