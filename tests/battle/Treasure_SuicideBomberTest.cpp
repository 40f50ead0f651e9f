/*
 * Uses the skill of treasure 20 in a live battle and checks whom its bomber hits and how hard.
 * Both tests set the treasure's level, spawn the hero and enemies, reset the skill, update it
 * until it can be used, and then give the bomber 600 frames to run and explode.
 */
#include "battle/skills/treasure/Treasure_SuicideBomber.h"

#include "BattleWorld.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/EffectManager.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

class Treasure_SuicideBomberTest : public battle_test::BattleWorld
{
protected:
    Treasure_SuicideBomber* Bomber()
    {
        // The cast gives null if the treasure carries another kind of skill, which the tests
        // assert against.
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
    // Zero HP and then a hit make this enemy a dead one that lies between the hero and the living
    // enemy.
    dead->SetHP(0.0);
    dead->Hit({0u, dead->WorldID(), 1.0, false});
    Frames(2);
    // Taken after the two frames, so that the hit above is already in it and any later change
    // comes from the bomber.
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

// The blast is the hero's damage times the treasure's coefficient at its level, 150 + 6 x percent.
TEST_F(Treasure_SuicideBomberTest, TheBlastIsTheCoefficientOfTheTreasuresLevel)
{
    for (const std::int64_t level : {1, 10})
    {
        Player::Data().TreasureLevelDictionary()["20"] = level;
        Character* hero = SpawnHero();
        ASSERT_NE(hero, nullptr);
        // The large scale lets the slime outlast the blast, and zero attack keeps it from hurting
        // the hero.
        StatusScaler tough = Scaler(1.0e6);
        tough.AttackDamage = 0.0;
        Monster* enemy = SpawnEnemy(1001, {3.0f, 0.0f, 0.0f}, tough);
        ASSERT_NE(enemy, nullptr);
        Frames(2);
        const double before = enemy->CurrentHP();
        Treasure_SuicideBomber* bomber = Bomber();
        ASSERT_NE(bomber, nullptr);
        bomber->Reset(true, *hero);
        for (const float step : {1.1f, 0.1f, 0.1f})
            bomber->Update(step);
        ASSERT_TRUE(bomber->IsPossibleUse());
        // The hero's own missiles are kept out of the count: only the blast is queued as a skill's.
        const std::int64_t skillHits = Manager().LandedHits().Skill;
        const double attack = hero->StatComponent().AttackDamage();
        // Emptied so that the search below finds only damage texts from this pass.
        hud.texts.clear();
        bomber->Use();
        Frames(600);
        EXPECT_EQ(Manager().LandedHits().Skill, skillHits + 1) << level;
        // Level 1 gives 156 % of the hero's attack and level 10 gives 210 %.
        const double plain = attack * (150.0 + 6.0 * static_cast<double>(level)) / 100.0;
        bool found = false;
        // The blast may be critical, so the plain damage and its critical multiple both count. The
        // tolerance is relative because the amounts grow with the attack.
        for (const auto& text : hud.texts)
            found |= text.type == eCharacterType::Enemy &&
                     (std::abs(text.damage - plain) < 1e-6 * plain ||
                      std::abs(text.damage - plain * Player::GetCriticalDamage()) < 1e-6 * plain);
        EXPECT_TRUE(found) << level << ": no blast of " << plain;
        EXPECT_LT(enemy->CurrentHP(), before);
        // Both actors are cleaned away so that the next level starts with a fresh pair.
        hero->Clean(0.0f);
        enemy->Clean(0.0f);
        Frames(2);
    }
}

} // namespace
