/*
 * Drives one relic's skill by hand on a spawned hero: the test sets the hero's HP, asks the skill
 * whether it may be used, and reads the effect from the hero's state flags after stepping frames.
 * The skill object belongs to the relic table, so Reset first ties it to this test's hero.
 */
#include "battle/skills/relic/Relic_Invincible.h"

#include "BattleWorld.h"
#include "battle/actors/StatComponent.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace
{

class Relic_InvincibleTest : public battle_test::BattleWorld
{
protected:
    Relic_Invincible* Relic()
    {
        // The cast gives null when row 7 holds another class, so a test asserts the pointer before
        // using it.
        return dynamic_cast<Relic_Invincible*>(DataManager::Get<RelicTable>().GetSkillData(7));
    }
    bool Invincible(Actor& hero)
    {
        return hero.MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Invinicibility);
    }
};

TEST_F(Relic_InvincibleTest, TheHeroBelowHalfHPIsSavedOncePerStageForASecond)
{
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    Relic_Invincible* relic = Relic();
    ASSERT_NE(relic, nullptr) << "relic 7 carries the invincibility skill";
    relic->Reset(true, *hero);
    const double full = hero->StatComponent().HP();

    hero->SetHP(full * 0.5);
    EXPECT_FALSE(relic->IsPossibleUse()) << "exactly half is not below half";
    hero->SetHP(full * 0.5 - 1.0);
    ASSERT_TRUE(relic->IsPossibleUse());
    relic->Use();
    Frames(1);
    EXPECT_TRUE(Invincible(*hero));
    // At 60 frames a second, 1 + 55 frames are about 0.93 s, still protected, and ten more make
    // 1.1 s.
    Frames(55);
    EXPECT_TRUE(Invincible(*hero));
    Frames(10);
    EXPECT_FALSE(Invincible(*hero)) << "one second of game time";

    // The hero's regeneration ran meanwhile.
    hero->SetHP(full * 0.5 - 1.0);
    // The HP is below half again, so only the use already made on this stage can refuse it.
    EXPECT_FALSE(relic->IsPossibleUse()) << "once per stage";
    Player::Data().SetCurrentStageIndex(Player::Data().CurrentStageIndex() + 1);
    EXPECT_TRUE(relic->IsPossibleUse()) << "the next stage arms it again";
    relic->Reset(true, *hero);
    EXPECT_TRUE(relic->IsPossibleUse()) << "and so does a reset of the hero on the same stage";
}

} // namespace
