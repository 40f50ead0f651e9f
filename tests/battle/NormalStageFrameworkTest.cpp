/*
 * Plays the normal stages from start to finish: race stages with groups of monsters, the chapter
 * boss with its clock, and the loop stage a player falls back to. Tests set the saved stage index,
 * call SetupStage and step the fight until a condition holds. The outcome then shows in the
 * framework's result state, in the save's next stage index, and in the calls the recorder counted.
 * Rows of the stage table supply the expected next stages and enemy counts.
 */
#include "battle/stages/NormalStageFramework.h"

#include "StageWorld.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class NormalStageFrameworkTest : public StageWorld
{
protected:
    // The stage update signal is reached without a framework instance, so the fixture can
    // subscribe before any stage is set up.
    NormalStageFrameworkTest()
    {
        stageUpdates = NormalStageFramework::OnUpdateStage().Connect(
            engine::Delegate<void(const Data::StageData&)>::Bind<&NormalStageFrameworkTest::OnUpdateStage>(
                *this));
    }

    NormalStageFramework& Normal()
    {
        return *Stages().GetFramework<NormalStageFramework>(eContentsType::Normal);
    }
    // Keeps the row's address and not a copy, which lets a test compare it with the table's own
    // row.
    void OnUpdateStage(const Data::StageData& row) { nextRows.push_back(&row); }

    engine::Connection stageUpdates;
    std::vector<const Data::StageData*> nextRows;
};

// The result is dereferenced unchecked, so the index must exist in the stage table.
const Data::StageData& Row(std::int64_t index)
{
    return *DataManager::Find<StageTable>()->Item(index);
}

// A new player starts at stage 1, walks through the ten race stages of the first chapter and
// meets its boss.
TEST_F(NormalStageFrameworkTest, ANewPlayerClearsTheRaceStagesAndMeetsTheChapterBoss)
{
    SnapshotData& data = Player::Data();
    ASSERT_EQ(data.CurrentStageIndex(), 1);
    Stages().SetupStage(eContentsType::Normal, data.CurrentStageIndex());

    for (std::int64_t stage = 1; stage <= 10; ++stage)
    {
        const Data::StageData& row = Row(stage);
        // Both conditions matter: the index alone could already match while the change of stage is
        // still running.
        ASSERT_TRUE(
            StepFighting(3000, [&] { return Stages().ContentsIndex() == stage && !Stages().IsChanging(); }))
            << stage;
        EXPECT_EQ(Stages().ContentsIndex(), stage);
        EXPECT_EQ(data.LastRaceStageIndex(), stage);
        // Emptied once the stage has been entered, so that the later count covers this stage's
        // enemies alone.
        enemiesSeen.clear();
        // Four groups, then the victory and the next stage.
        ASSERT_TRUE(StepFighting(6000, [&] { return data.CurrentStageIndex() != stage; })) << stage;
        // Progress counts the four groups as 1 to 4 and the victory as 5.
        EXPECT_EQ(Normal().CurrentStageProgress(), 5);
        EXPECT_EQ(Normal().CurrentContentsResultState(), eContentResultState::Victory);
        EXPECT_EQ(data.CurrentStageIndex(), row.SuccessIndex);
        // Four groups of SpawnCount monsters each: a SpawnCount of 3 gives 12.
        EXPECT_EQ(enemiesSeen.size(), static_cast<std::size_t>(4 * row.SpawnCount)) << stage;
        ASSERT_FALSE(nextRows.empty());
        EXPECT_EQ(nextRows.back(), &Row(row.SuccessIndex));
    }
    EXPECT_EQ(recorder.Count("chapter banner"), 1); // the first stage of the chapter only
    EXPECT_EQ(recorder.Count("analytics"), 10);
    EXPECT_EQ(recorder.Count("defeat"), 0);

    // The boss stage: the banner plays while its clock holds still, then the boss comes.
    ASSERT_TRUE(StepFighting(600, [&] { return recorder.Count("boss banner") == 1; }));
    EXPECT_EQ(Stages().ContentsIndex(), 1010);
    // The 60 s limit is already set, but no time may be lost to the banner; the clock is seen
    // running only once the boss has come.
    EXPECT_FLOAT_EQ(Normal().ElapsedTime(), 0.0f);
    EXPECT_FLOAT_EQ(Normal().TargetTime(), 60.0f);
    const bool bossCame = StepFighting(
        600, [&] { return !Enemies(50001).empty(); }, 0.0);
    EXPECT_TRUE(bossCame);
    EXPECT_GT(Normal().ElapsedTime(), 0.0f);
    EXPECT_EQ(Normal().SpawnedActorCount(), 1u);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(NormalStageFrameworkTest, ABossWonFirstPaysTheChapterGemsOnceAndALostOneSendsToTheLoop)
{
    // One boss fight: the record held beforehand, whether the boss is killed, and the stage and
    // gems that should follow.
    struct Case
    {
        const char* name;
        std::int64_t lastBoss; // cleared before
        bool kill;
        std::int64_t next;
        std::int64_t gems;
    };
    const Case cases[] = {
        {"first clear", 0, true, 11, 100},
        {"cleared before", 1010, true, 11, 0},
        {"time out", 0, false, 10010, 0},
    };
    for (const Case& c : cases)
    {
        SnapshotData& data = Player::Data();
        data.SetLastBossStageIndex(c.lastBoss);
        data.SetCurrentStageIndex(1010);
        // Gems carry over from case to case, so the reward is measured as a difference.
        const std::int64_t gems = data.Gem();
        recorder.calls.clear();
        Stages().SetupStage(eContentsType::Normal, 1010);
        ASSERT_TRUE(StepFighting(
            600, [&] { return Normal().SpawnedActorCount() == 1; }, 0.0))
            << c.name;
        const std::vector<Actor*> bosses = Enemies(50001);
        ASSERT_EQ(bosses.size(), 1u) << c.name;
        if (c.kill)
            Kill(*bosses.front());
        ASSERT_TRUE(StepFighting(
            5000, [&] { return data.CurrentStageIndex() != 1010; }, 0.0))
            << c.name;
        EXPECT_EQ(data.CurrentStageIndex(), c.next) << c.name;
        EXPECT_EQ(data.Gem() - gems, c.gems) << c.name;
        // A win records stage 1010 as the last cleared boss, while a loss leaves the old record
        // alone. That record decides the gems: 0 beforehand pays 100, 1010 pays none.
        EXPECT_EQ(data.LastBossStageIndex(), c.kill ? 1010 : c.lastBoss) << c.name;
        EXPECT_EQ(recorder.Count("victory"), c.kill ? 1 : 0) << c.name;
        // The next stage waits 6 s of game time after a first clear, 1 s otherwise.
        ASSERT_TRUE(StepFighting(
            1000, [&] { return Stages().IsChanging(); }, 0.0))
            << c.name;
        // Lets the change of stage finish, so that the next case does not call SetupStage in the
        // middle of it.
        for (int i = 0; i < 600 && Stages().IsChanging(); ++i)
            Frames(1);
    }
}

TEST_F(NormalStageFrameworkTest, AFallenHeroSendsTheRaceBackAndTheLoopStaysUntilTheBossIsChallenged)
{
    SnapshotData& data = Player::Data();
    data.SetCurrentStageIndex(5);
    data.SetLastRaceStageIndex(5);
    Stages().SetupStage(eContentsType::Normal, 5);
    // The first group must be under way before the hero falls, so that the defeat belongs to a
    // running stage.
    ASSERT_TRUE(StepFighting(600, [&] { return Normal().CurrentStageProgress() > 0; }));
    Hero()->Death();
    ASSERT_TRUE(StepFighting(200, [&] { return data.CurrentStageIndex() != 5; }));
    // The failed index of row 5 leads to stage 4, which the wait below confirms is really entered.
    EXPECT_EQ(data.CurrentStageIndex(), Row(5).FailedIndex);
    EXPECT_EQ(Normal().CurrentContentsResultState(), eContentResultState::Defeat);
    ASSERT_TRUE(StepFighting(600, [&] { return Stages().ContentsIndex() == 4 && !Stages().IsChanging(); }));
    EXPECT_EQ(recorder.Count("defeat"), 1);
    EXPECT_EQ(recorder.Count("chapter banner"), 0);

    // A loop stage sends group after group; the boss button leaves the save on the loop.
    enemiesSeen.clear();
    data.SetCurrentStageIndex(10010);
    Stages().SetupStage(eContentsType::Normal, 10010);
    ASSERT_TRUE(StepFighting(6000, [&] { return enemiesSeen.size() >= 12; }));
    // A race stage is won after four groups; here the result stays open however many groups have
    // been sent.
    EXPECT_EQ(Normal().CurrentContentsResultState(), eContentResultState::InProgress);
    // Entering the boss stage goes through the loop row's success index without touching the save,
    // so losing or leaving still finds the player on the loop.
    Stages().SetupStage(eContentsType::Normal, Row(data.CurrentStageIndex()).SuccessIndex);
    ASSERT_TRUE(
        StepFighting(600, [&] { return Stages().ContentsIndex() == 1010 && !Stages().IsChanging(); }));
    EXPECT_EQ(data.CurrentStageIndex(), 10010);
}

// A boss row naming a monster the table lacks: the stage is lost, not won, and it says why.
TEST_F(NormalStageFrameworkTest, ABossThatCannotBeSpawnedLosesTheStage)
{
    // The shared table row is changed in place, so the edit would be visible to later tests as
    // well.
    auto& boss = const_cast<Data::StageData&>(Row(1010)).MonsterIndexArr[0];
    const std::int64_t shipped = boss;
    boss = 999999;
    SnapshotData& data = Player::Data();
    data.SetCurrentStageIndex(1010);
    Stages().SetupStage(eContentsType::Normal, 1010);
    const bool moved = StepFighting(
        900, [&] { return data.CurrentStageIndex() != 1010; }, 0.0);
    // Put back before the assertions, since a failing ASSERT leaves the test at once and would
    // skip the restore.
    boss = shipped;
    ASSERT_TRUE(moved);
    EXPECT_EQ(data.CurrentStageIndex(), 10010);
    EXPECT_EQ(recorder.Count("victory"), 0);
    EXPECT_EQ(data.LastBossStageIndex(), 0);
    ASSERT_FALSE(problems.empty());
}

TEST_F(NormalStageFrameworkTest, MonstersLeftFarBehindAreFelledSoTheGroupEnds)
{
    Stages().SetupStage(eContentsType::Normal, 1);
    ASSERT_TRUE(StepFighting(
        3000, [&] { return Enemies().size() == 3; }, 0.0));
    EXPECT_EQ(Normal().CurrentStageProgress(), 1);
    // The group is remembered before the jump, so the same monsters can be checked afterwards.
    const std::vector<Actor*> group = Enemies();
    // Moving the hero 80 units ahead leaves the group behind without a single hit, so only the
    // distance can fell it.
    Hero()->Teleport(Hero()->transform().position().x + 80.0f, 0.0f);
    Frames(2);
    for (const Actor* monster : group)
        EXPECT_EQ(monster->FSMState(), eFSMState::Death);
    ASSERT_TRUE(StepFighting(
        60, [&] { return Normal().CurrentStageProgress() == 2; }, 0.0));
}

} // namespace
} // namespace battle_test
