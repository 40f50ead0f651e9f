/*
 * Casts the skill of row 13 with a near and a far enemy and checks that both are struck in the
 * same frames for the same damage.
 */
#include "battle/skills/WeatherChange.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using WeatherChangeTest = SkillWorld;

// Row 13: 5 s, 5 strikes, one roll for the whole use.
TEST_F(WeatherChangeTest, StrikesEveryEnemyOnceASecondWithTheSameRoll)
{
    Character* hero = Hero();
    Monster* near = Dummy(3.0f);
    Monster* far = Dummy(12.0f, 2.0f);
    Cast(Skill(13), *hero);
    // Eight frames make a second, so 48 frames are 6 s. That is past the 5 s of activity, and a
    // sixth strike, due in frame 41, would show up.
    Step(48);
    EXPECT_EQ(HitFrames(*near), (std::vector<int>{1, 9, 17, 25, 33}));
    EXPECT_EQ(HitFrames(*far), HitFrames(*near));
    for (const Hit& hit : HitsOn(*far))
        EXPECT_DOUBLE_EQ(hit.damage, HitsOn(*near).front().damage);
}

} // namespace
} // namespace battle_test
