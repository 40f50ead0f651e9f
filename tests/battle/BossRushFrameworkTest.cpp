/*
 * Plays whole boss rush runs from the normal stage and back, one won by kills and one lost to the
 * clock. A run ends in two stages: the result state changes at once, while key, level and gems are
 * settled after a pause, and the reward panel appears after the return to the normal stage. The
 * tests therefore check the player's data at each of these points. Each stage change has to be
 * finished before the next step, and the hero is made invincible so that its death cannot decide
 * the run.
 */
#include "battle/stages/BossRushFramework.h"

#include "StageWorld.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class BossRushFrameworkTest : public StageWorld
{
protected:
    BossRushFrameworkTest()
    {
        // A finished normal stage is the starting point, since a run leads back to it.
        Stages().SetupStage(eContentsType::Normal, 1);
        FinishChange();
    }
    BossRushFramework& Rush() { return *Stages().GetFramework<BossRushFramework>(eContentsType::BossRush); }
};

TEST_F(BossRushFrameworkTest, TenBossesKilledWinTheRunItsKeyALevelAndTheGemsOfTheClearedLevel)
{
    SnapshotData& data = Player::Data();
    const std::int64_t keys = data.BossRushKeyCount();
    const std::int64_t gems = data.Gem();
    Stages().SetupStage(eContentsType::BossRush, 1);
    ASSERT_TRUE(FinishChange());
    Hero()->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    EXPECT_EQ(recorder.Count("content ui 3"), 1);
    EXPECT_FLOAT_EQ(Rush().TargetTime(), 90.0f);
    EXPECT_EQ(BackgroundManager::Instance().CurrentBackground(), eBackground::Boss_Dungeon);

    for (int boss = 0; boss < BossRushFramework::BossCount; ++boss)
    {
        // The previous boss can still be the current one while its body lies there, so the wait
        // asks for a boss that is not dead as well as not null.
        ASSERT_TRUE(StepFighting(
            300,
            [&] { return Rush().SpawnMonster() && Rush().SpawnMonster()->FSMState() != eFSMState::Death; },
            0.0))
            << boss;
        // The count rises with kills, not spawns: it is 0 while the first boss lives and 9 while
        // the tenth does.
        EXPECT_EQ(Rush().CurrentSpawnCount(), boss);
        const float ahead =
            Rush().SpawnMonster()->transform().position().x - Hero()->transform().position().x;
        EXPECT_NEAR(ahead, 30.0f, 1.0f) << boss;
        Kill(*Rush().SpawnMonster());
        Frames(2);
    }
    // The tenth kill wins at once; the bookkeeping follows the pause.
    EXPECT_EQ(Rush().CurrentContentsResultState(), eContentResultState::Victory);
    EXPECT_EQ(Rush().CurrentSpawnCount(), 10);
    // The key is still there at the moment of victory and is taken after the pause.
    EXPECT_EQ(data.BossRushKeyCount(), keys);
    ASSERT_TRUE(StepFighting(
        120, [&] { return recorder.Count("victory") == 1; }, 0.0));
    EXPECT_EQ(data.BossRushKeyCount(), keys - 1);
    EXPECT_EQ(data.BossRushSelectLevel(), 2);
    EXPECT_EQ(data.BossRushChallengeLevel(), 2);
    // The gems are the player's with the victory, before any panel shows them.
    EXPECT_EQ(recorder.clearValues.size(), 0u);
    // The selected level has already moved on to 2, yet the 25 gems are those of level 1, the
    // level just cleared.
    EXPECT_EQ(data.Gem(), gems + 25);

    // Back on the normal stage, the panel shows the level that was cleared.
    ASSERT_TRUE(StepFighting(
        200, [&] { return Stages().ContentsType() == eContentsType::Normal; }, 0.0));
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(recorder.Count("dungeon clear " + std::to_string(static_cast<int>(eAssetType::Gem))), 1);
    // The panel must show the same 25, although level 2 is selected by now.
    EXPECT_EQ(recorder.clearValues, std::vector<double>{25.0});
    EXPECT_EQ(data.Gem(), gems + 25) << "showing the reward grants nothing more";
    EXPECT_EQ(recorder.Count("menus on"), 1);
    EXPECT_EQ(recorder.Count("defeat"), 0);
    EXPECT_EQ(Rush().SpawnedActorCount(), 0u);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(BossRushFrameworkTest, TheClockRunningOutLosesTheRunWithoutKeyOrPanel)
{
    SnapshotData& data = Player::Data();
    const std::int64_t keys = data.BossRushKeyCount();
    Stages().SetupStage(eContentsType::BossRush, 1);
    ASSERT_TRUE(FinishChange());
    Hero()->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    // The limit is 5520 steps: 90 s at 60 frames a second, plus 120 to spare. No boss is killed by
    // hand here, so the time runs out first.
    ASSERT_TRUE(StepFighting(
        90 * 60 + 120, [&] { return Rush().CurrentContentsResultState() != eContentResultState::InProgress; },
        0.0));
    EXPECT_EQ(Rush().CurrentContentsResultState(), eContentResultState::Defeat);
    // A living hero shows that the clock, not a death, caused the defeat.
    EXPECT_NE(Hero()->FSMState(), eFSMState::Death);
    ASSERT_TRUE(StepFighting(
        200, [&] { return Stages().ContentsType() == eContentsType::Normal; }, 0.0));
    ASSERT_TRUE(FinishChange());
    // A lost run costs nothing: the key count is unchanged and the selected level stays at 1.
    EXPECT_EQ(data.BossRushKeyCount(), keys);
    EXPECT_EQ(data.BossRushSelectLevel(), 1);
    EXPECT_TRUE(recorder.clearValues.empty());
    EXPECT_EQ(recorder.Count("defeat"), 0); // the hero lives
}

} // namespace
} // namespace battle_test
