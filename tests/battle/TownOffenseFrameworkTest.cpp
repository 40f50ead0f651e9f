/*
 * Plays the town offense through the stage manager, entered from the normal stage: one run is won
 * over all its waves, the other is left during the first. After each SetupStage, FinishChange must
 * run the change to its end before the framework is examined. StepFighting is given zero damage
 * here, so it only waits, and the test decides when enemies die.
 */
#include "battle/stages/TownOffenseFramework.h"

#include "StageWorld.h"
#include "core/TimeManager.h"
#include "data/DungeonData.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class TownOffenseFrameworkTest : public StageWorld
{
protected:
    TownOffenseFramework& Town()
    {
        return *Stages().GetFramework<TownOffenseFramework>(eContentsType::TownOffense);
    }
};

// Five waves, each led by the row's next monster with six of the two followers.
TEST_F(TownOffenseFrameworkTest, FiveWavesClearedWinTheRunAndItsSchoolCredits)
{
    Stages().SetupStage(eContentsType::Normal, 1);
    ASSERT_TRUE(FinishChange());
    Stages().SetupStage(eContentsType::TownOffense, 1);
    ASSERT_TRUE(FinishChange());
    // Keeps the hero from dying, which could end the run while the test waits for a wave.
    Hero()->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    const Data::DungeonData& row = *Town().Data();

    for (int wave = 0; wave < TownOffenseFramework::WaveCount; ++wave)
    {
        // Seven are the leader and its six followers. Enemies leaves out the dead, so the previous
        // wave does not count.
        ASSERT_TRUE(StepFighting(
            300, [&] { return Enemies().size() == 7; }, 0.0))
            << wave;
        EXPECT_EQ(Town().CurrentSpawnCount(), wave);
        int leaders = 0;
        for (Actor* enemy : Enemies())
        {
            if (enemy->Index() == row.MonsterIndexArr[static_cast<std::size_t>(wave)])
                ++leaders;
            else
                EXPECT_TRUE(enemy->Index() == 20001 || enemy->Index() == 20002) << enemy->Index();
        }
        EXPECT_EQ(leaders, 1) << wave;
        // Enemies returns a list of its own, and Kill only queues a hit; the hits land in the
        // frames that follow.
        for (Actor* enemy : Enemies())
            Kill(*enemy);
        Frames(2);
    }
    EXPECT_EQ(Town().CurrentContentsResultState(), eContentResultState::Victory);
    EXPECT_EQ(Player::Data().TownOffenseSelectLevel(), 2);
    // The test requests no stage here: the won run must lead back to the normal stage by itself.
    ASSERT_TRUE(StepFighting(
        300, [&] { return Stages().ContentsType() == eContentsType::Normal; }, 0.0));
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(recorder.Count("dungeon clear " + std::to_string(static_cast<int>(eAssetType::SchoolCredit))),
              1);
    EXPECT_EQ(recorder.clearValues, std::vector<double>{14.0});
    EXPECT_EQ(Town().SpawnedActorCount(), 0u);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The run-away button: game time stops and the normal stage is requested; nothing is won.
TEST_F(TownOffenseFrameworkTest, ARunLeftHalfwayUsesNoKeyAndShowsNoPanel)
{
    Stages().SetupStage(eContentsType::Normal, 1);
    ASSERT_TRUE(FinishChange());
    // Read before entering, so that a key used on entry would show as well as one used on leaving.
    const std::int64_t keys = Player::Data().TownOffenseKeyCount();
    Stages().SetupStage(eContentsType::TownOffense, 1);
    ASSERT_TRUE(FinishChange());
    ASSERT_TRUE(StepFighting(
        300, [&] { return Enemies().size() == 7; }, 0.0));
    TimeManager::Instance().IsActiveTimeFlow = false;
    Stages().SetupStage(eContentsType::Normal, Player::Data().CurrentStageIndex());
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(Town().CurrentContentsResultState(), eContentResultState::InProgress);
    EXPECT_EQ(Player::Data().TownOffenseKeyCount(), keys);
    EXPECT_TRUE(recorder.clearValues.empty());
    EXPECT_TRUE(Enemies().empty());
}

} // namespace
} // namespace battle_test
