/*
 * Drives a training dummy that gains levels instead of dying. Damage is queued through the
 * manager, scaled by the player's boss factor, and eats through one level's HP after another, with
 * the remainder taken from the level it stops at. The expected HP of a level comes from the
 * dungeon row's scale times the monster's base HP, and a respawn has to start over from level 1.
 */
#include "battle/actors/Muscleman.h"

#include "BattleWorld.h"
#include "data/DungeonTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

// The smallest type the test can hand to AddLockOnEffect: a hit event carrying the missile and an
// amount.
struct Missile
{
    engine::Event<Missile&, double> HitEvent;
};

class MusclemanTest : public BattleWorld
{
protected:
    Muscleman* Dummy()
    {
        Muscleman* dummy = Await(Manager().SpawnMonster<Muscleman>(40001, {60.0f, 0.0f, 0.0f}));
        if (dummy)
            dummy->Restart();
        return dummy;
    }
    // The dummy's maximum HP at a level, from the training ground's row.
    static double LevelHP(const Muscleman& dummy, std::int32_t level)
    {
        const Data::DungeonData* row = DataManager::Get<DungeonTable>().Item(eContentsType::SBD, 1);
        return row->GetHPScale(level) * dummy.StatComponent().GetMonsterStatus().HP;
    }
    // The attack is only queued here; the frame that follows lets the manager deliver it, so
    // callers can check the dummy right away.
    void Push(Actor& target, double damage)
    {
        Manager().PushAttackHandler({1, target.WorldID(), damage, false});
        Frames(1);
    }
};

TEST_F(MusclemanTest, AHitWorthThreeLevelsRaisesTheDummyThreeLevelsAndCarriesTheRestOver)
{
    Muscleman* dummy = Dummy();
    ASSERT_NE(dummy, nullptr);
    ASSERT_EQ(dummy->CurrentLevel, 1);
    ASSERT_DOUBLE_EQ(dummy->CurrentHP(), LevelHP(*dummy, 1));
    const double rest = LevelHP(*dummy, 4) * 0.25;
    const double taken = LevelHP(*dummy, 1) + LevelHP(*dummy, 2) + LevelHP(*dummy, 3) + rest;
    // The manager multiplies queued damage by this factor, so dividing by it first makes the dummy
    // lose exactly the amount in taken: all of levels 1 to 3 and a quarter of level 4.
    const double factor = Player::GetAttackDamageToBoss();

    Push(*dummy, taken / factor);

    EXPECT_EQ(dummy->CurrentLevel, 4);
    // The tolerance grows with the total damage, because the remainder is left over from
    // subtracting large sums.
    EXPECT_NEAR(dummy->CurrentHP(), LevelHP(*dummy, 4) - rest, 1e-6 * taken);
    EXPECT_NEAR(dummy->AccumulateDamage, taken, 1e-9 * taken);
    EXPECT_NE(dummy->FSMState(), eFSMState::Death);
    ASSERT_FALSE(hud.texts.empty());
    EXPECT_DOUBLE_EQ(hud.texts.back().damage, taken / factor) << "the text shows the queued damage";
}

TEST_F(MusclemanTest, InvincibilityShieldsAndMissilesInFlightChangeNothing)
{
    Muscleman* dummy = Dummy();
    ASSERT_NE(dummy, nullptr);
    dummy->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    dummy->StatComponent().Shield(1e9);
    const double hp = dummy->CurrentHP();

    Push(*dummy, 10.0);

    EXPECT_DOUBLE_EQ(dummy->CurrentHP(), hp - 10.0 * Player::GetAttackDamageToBoss());
    Missile missile;
    dummy->AddLockOnEffect(missile, 1e12);
    // A pending hit of 1e12 far exceeds the dummy's HP, yet it must remain a valid target.
    EXPECT_TRUE(dummy->IsPossibleAttack());
    missile.HitEvent.Raise(missile, 1e12);
}

TEST_F(MusclemanTest, ASpawnStartsAgainAtLevelOneWithNothingTaken)
{
    Muscleman* dummy = Dummy();
    ASSERT_NE(dummy, nullptr);
    Push(*dummy, LevelHP(*dummy, 1) * 2.0);
    ASSERT_GT(dummy->CurrentLevel, 1);
    dummy->Clean(0.0f);

    Muscleman* again = Dummy();
    // The pool returns the same object, so the checks below prove that old state was cleared and
    // not that a new dummy was built.
    ASSERT_EQ(again, dummy);
    EXPECT_EQ(again->CurrentLevel, 1);
    EXPECT_DOUBLE_EQ(again->AccumulateDamage, 0.0);
    EXPECT_DOUBLE_EQ(again->CurrentHP(), LevelHP(*again, 1));
}

} // namespace
} // namespace battle_test
