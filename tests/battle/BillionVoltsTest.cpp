#include "battle/skills/BillionVolts.h"

#include "SkillWorld.h"
#include "battle/actors/MultipleBoolChecker.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using BillionVoltsTest = SkillWorld;

bool IsStunned(Actor& actor)
{
    return actor.MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Stun);
}

// Row 24: one strike 0.7 s after the cast (in frame 6, landing in frame 7), then 3 s of stun.
TEST_F(BillionVoltsTest, StrikesAndStunsTheEnemiesAliveAfterTheLeadIn)
{
    Character* hero = Hero();
    Monster* struck = Dummy(4.0f);
    Monster* dying = Dummy(6.0f);
    Monster* stunned = Dummy(8.0f);
    stunned->Faint(1.0f); // already stunned: keeps its own, shorter stun
    Cast(Skill(24), *hero);
    Kill(*dying);
    Step(5);
    EXPECT_FALSE(IsStunned(*struck));
    Step(2);
    EXPECT_EQ(HitFrames(*struck), (std::vector<int>{7}));
    EXPECT_EQ(HitFrames(*dying), (std::vector<int>{1})) << "only the kill";
    EXPECT_TRUE(IsStunned(*struck));
    Step(2);
    EXPECT_FALSE(IsStunned(*stunned)) << "its running stun was not extended";
    Step(8 * 3 - 5);
    EXPECT_TRUE(IsStunned(*struck));
    Step(4);
    EXPECT_FALSE(IsStunned(*struck));
}

} // namespace
} // namespace battle_test
