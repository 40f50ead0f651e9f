#include "battle/skills/treasure/Treasure_SuicideBomber.h"

#include "BattleWorld.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/EffectManager.h"
#include "data/loader/DataManager.h"
#include "data/TreasureTable.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace
{

class Treasure_SuicideBomberTest : public battle_test::BattleWorld
{
protected:
    Treasure_SuicideBomber* Bomber()
    {
        return dynamic_cast<Treasure_SuicideBomber*>(DataManager::Get<TreasureTable>().GetSkillData(20));
    }
};

TEST_F(Treasure_SuicideBomberTest, TheBomberRunsPastTheDeadAndExplodesOnTheFirstLivingEnemy)
{
    Player::Data().TreasureLevelDictionary()["20"] = 3;
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    Monster* dead = SpawnEnemy(1001, {1.0f, 0.0f, 0.0f});
    Monster* living = SpawnEnemy(1001, {3.0f, 0.0f, 0.0f});
    ASSERT_NE(dead, nullptr);
    ASSERT_NE(living, nullptr);
    dead->SetHP(0.0);
    dead->Hit({0u, dead->WorldID(), 1.0, false});
    Frames(2);
    const double deadHP = dead->CurrentHP();
    const double livingHP = living->CurrentHP();
    SetTimeFlow(true);

    Treasure_SuicideBomber* bomber = Bomber();
    ASSERT_NE(bomber, nullptr) << "treasure 20 carries the bomber";
    bomber->Reset(true, *hero);
    // A second of the active phase, then past the four seconds of cooldown the reset set.
    for (const float step : {1.1f, 0.1f, 0.1f})
        bomber->Update(step);
    ASSERT_TRUE(bomber->IsPossibleUse());
    bomber->Use();
    Frames(600);

    EXPECT_EQ(dead->CurrentHP(), deadHP);
    EXPECT_LT(living->CurrentHP(), livingHP) << "the first living enemy on its way takes the blast";
    EXPECT_EQ(problems.size(), 0u);
}

} // namespace
