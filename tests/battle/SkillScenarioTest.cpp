#include "SkillWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace battle_test
{
namespace
{

using SkillScenarioTest = SkillWorld;

// Every shipped skill row, cast in turn by the hero on the monsters in front of it: each
// row builds its own class, the striking ones hurt the monsters, the others leave them be, and
// every one frees itself again after its active time and cooldown.
TEST_F(SkillScenarioTest, TheHeroCastsEveryShippedSkillOnAGroupOfMonsters)
{
    const std::set<std::string> harmless = {"TestSkill4", "TestSkill19", "TestSkill20", "TestSkill21",
                                            "WindStorm"};
    clock().SetFrameDelta(1.0 / 60.0);
    Character* hero = Hero();
    ASSERT_NE(hero, nullptr);
    const float front = hero->transform().position().x;
    // Two rows across the field, so that strikes at random places find someone.
    std::vector<Monster*> group;
    for (float offset = 2.0f; offset < 17.0f; offset += 1.5f)
    {
        for (const float height : {0.0f, 1.5f})
            group.push_back(Dummy(front + offset, height));
    }
    Aim(*hero, *group.front());
    hero->Controller().SpecialTarget = group.front();

    for (const auto& [index, object] : DataManager::Find<SkillTable>()->GetSkillDic())
    {
        auto* skill = dynamic_cast<BaseSkill*>(object.get());
        ASSERT_NE(skill, nullptr) << index << " is still a placeholder";
        const std::string name(skill->ClassName());
        hud.texts.clear();
        Cast(*skill, *hero);
        Step(60 * 10);
        if (harmless.contains(name))
            EXPECT_EQ(EnemyHitTexts(), 0u) << name;
        else
            EXPECT_GT(EnemyHitTexts(), 0u) << name;
        for (int step = 0; step < 100 && !skill->IsPossibleUse(); ++step)
            skill->Update(1.0f);
        EXPECT_TRUE(skill->IsPossibleUse()) << name;
        EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems.front());
        problems.clear();
    }
}

} // namespace
} // namespace battle_test
