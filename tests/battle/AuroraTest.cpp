#include "battle/skills/Aurora.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using AuroraTest = SkillWorld;

// Row 9: 4 s, 4 strikes. Hail (row 1) strikes every second too, from the cast on.
TEST_F(AuroraTest, StrikesLikeHailOneFrameLater)
{
    Character* hero = Hero();
    Monster* struckByAurora = Dummy(4.0f);
    Cast(Skill(9), *hero);
    Step(40);
    EXPECT_EQ(HitFrames(*struckByAurora), (std::vector<int>{2, 10, 18, 26}));
}

} // namespace
} // namespace battle_test
