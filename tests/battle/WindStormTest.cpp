/*
 * Casts the skills of four rows in turn and checks that they create no effect, hit nobody and
 * still pass from use to cooldown.
 */
#include "battle/skills/WindStorm.h"

#include "SkillWorld.h"
#include "battle/effects/EffectManager.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using WindStormTest = SkillWorld;

// WindStorm (row 4) and the other inert classes (rows 8, 12, 20): 1 s active, then the cooldown.
TEST_F(WindStormTest, InertSkillsRunTheirTimersAndDoNothingElse)
{
    Character* hero = Hero();
    Monster* enemy = Dummy(4.0f);
    for (const std::int64_t row : {4, 8, 12, 20})
    {
        BaseSkill& skill = Skill(row);
        // Counted anew for each row, so the comparison covers only what this cast adds.
        const std::size_t effects = EffectManager::Instance().LiveCount();
        Cast(skill, *hero);
        Step(2);
        EXPECT_EQ(EffectManager::Instance().LiveCount(), effects) << skill.ClassName();
        EXPECT_TRUE(HitsOn(*enemy).empty()) << skill.ClassName();
        EXPECT_EQ(skill.ProcessState(), eSkillState::Using) << skill.ClassName();
        // With the two frames above (0.25 s) these updates reach 0.75 s and then 1.35 s, past the
        // 1 s of activity.
        skill.Update(0.5f);
        skill.Update(0.6f);
        skill.Update(0.1f);
        EXPECT_EQ(skill.ProcessState(), eSkillState::Cooltime) << skill.ClassName();
    }
}

} // namespace
} // namespace battle_test
