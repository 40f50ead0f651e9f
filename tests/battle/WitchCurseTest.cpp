#include "battle/skills/WitchCurse.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using WitchCurseTest = SkillWorld;

// Row 14: 3 s, 3 curses, one a second, each landing 0.3 s (3 frames) after it is cast.
TEST_F(WitchCurseTest, ACurseOnATargetThatDiedMeanwhileIsLostAndTheNextOnePicksALiveEnemy)
{
    Character* hero = Hero();
    Monster* first = Dummy(5.0f);
    Monster* next = Dummy(9.0f);
    Aim(*hero, *first);
    Cast(Skill(14), *hero);
    Kill(*first);
    Step(30);
    EXPECT_EQ(HitFrames(*first), (std::vector<int>{1})) << "only the kill";
    EXPECT_EQ(HitFrames(*next), (std::vector<int>{12, 20}));
}

} // namespace
} // namespace battle_test
