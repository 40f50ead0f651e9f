/*
 * Plays the gold dungeon from entry to return on the Normal stage, once won and once lost on time.
 * The fixture enters the dungeon, the tests step the fight until the framework reports a result,
 * and the recorder and player data then show which screens appeared and what was paid.
 */
#include "battle/stages/GoldDungeonFramework.h"

#include "StageWorld.h"
#include "battle/actors/StatComponent.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class GoldDungeonFrameworkTest : public StageWorld
{
protected:
    // Normal is set up first and each change is finished before the next begins. The hero is made
    // invincible, yet the time-out test still expects the hero to die when the clock ends.
    GoldDungeonFrameworkTest()
    {
        Stages().SetupStage(eContentsType::Normal, 1);
        FinishChange();
        Stages().SetupStage(eContentsType::GoldDungeon, 1);
        FinishChange();
        Hero()->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    }
    GoldDungeonFramework& Gold()
    {
        return *Stages().GetFramework<GoldDungeonFramework>(eContentsType::GoldDungeon);
    }
    // FinishChange runs only if Normal comes up within 300 steps; otherwise the result is false at
    // once.
    bool BackOnNormal()
    {
        return StepFighting(
                   300, [&] { return Stages().ContentsType() == eContentsType::Normal; }, 0.0) &&
               FinishChange();
    }
};

TEST_F(GoldDungeonFrameworkTest, TheGoldMonsterFellWinsItsGoldAndTheHPTakenShows)
{
    SnapshotData& data = Player::Data();
    // Read after the dungeon has been entered, so the key missing later was taken after entry.
    const std::int64_t keys = data.GoldDungeonKeyCount();
    ASSERT_TRUE(StepFighting(
        60, [&] { return Gold().GoldMonster() != nullptr; }, 0.0));
    Actor* gold = Gold().GoldMonster();
    EXPECT_EQ(gold->Index(), 30001);
    EXPECT_FALSE(gold->Narration().IsUse());
    EXPECT_DOUBLE_EQ(Gold().RewardGoldAmount(), 500.0);
    // This is the share of HP taken, not left: 0 for an unhurt monster and 0.25 after a hit for a
    // quarter of its HP.
    EXPECT_DOUBLE_EQ(Gold().MonsterHPPer(), 0.0);
    Manager().PushAttackHandler({Hero()->WorldID(), gold->WorldID(), gold->StatComponent().HP() / 4, false});
    Frames(1);
    EXPECT_NEAR(Gold().MonsterHPPer(), 0.25, 1e-9);

    Kill(*gold);
    Frames(2);
    EXPECT_EQ(Gold().CurrentContentsResultState(), eContentResultState::Victory);
    EXPECT_EQ(recorder.Count("victory"), 1);
    EXPECT_EQ(data.GoldDungeonKeyCount(), keys - 1);
    EXPECT_EQ(data.GoldDungeonSelectLevel(), 2);
    ASSERT_TRUE(BackOnNormal());
    EXPECT_EQ(recorder.Count("dungeon clear " + std::to_string(static_cast<int>(eAssetType::Coin))), 1);
    EXPECT_EQ(recorder.clearValues, std::vector<double>{500.0});
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(GoldDungeonFrameworkTest, TheClockRunningOutFellsTheHeroAndTheDefeatShows)
{
    ASSERT_TRUE(StepFighting(
        30 * 60 + 120, [&] { return Gold().CurrentContentsResultState() != eContentResultState::InProgress; },
        0.0));
    EXPECT_EQ(Gold().CurrentContentsResultState(), eContentResultState::Defeat);
    EXPECT_EQ(Hero()->FSMState(), eFSMState::Death);
    ASSERT_TRUE(BackOnNormal());
    EXPECT_EQ(recorder.Count("defeat"), 1);
    // A defeat records no reward value and leaves the selected level at 1, where a victory moves
    // it to 2.
    EXPECT_TRUE(recorder.clearValues.empty());
    EXPECT_EQ(Player::Data().GoldDungeonSelectLevel(), 1);
}

} // namespace
} // namespace battle_test
