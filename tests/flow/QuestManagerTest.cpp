/*
 * Follows the quest chain through GuideWorld, whose recording view, sound and network show what
 * QuestManager did. A frame lets the manager show the current quest and compare its progress with
 * the condition; ClearQuest then pays the reward and moves the order on, but only once the quest
 * is clearable. The last test checks the progress numbers directly, without a world.
 */
#include "GuideWorld.h"
#include "core/AddressablesSystem.h"
#include "data/QuestData.h"

namespace
{

using flow_test::GuideWorld;

class QuestManagerTest : public GuideWorld
{
};

TEST_F(QuestManagerTest, TheChainClearsPaysSkipsAbsoluteRingQuestsAndResetsTheKillCount)
{
    QuestManager& quests = Quests();
    EXPECT_TRUE(quests.IsLoad);
    EXPECT_EQ(DataManager::Addressables().State(), AddressablesSystem::eState::Quest);
    // Kills made before the kill quest begins, so the later check for 0 proves a reset and not
    // just an untouched counter.
    Data().SetKillCount(12);
    Frames(1);
    EXPECT_EQ(questView.calls, (std::vector<std::string>{"show 1", "guide 0 false"}));
    EXPECT_FALSE(quests.IsClearable());
    quests.ClearQuest();
    EXPECT_EQ(Data().QuestOrder(), 1) << "not clearable: nothing happens";

    // Order 1 wants attack damage 5 and pays 50 gems; order 2 counts kills from 0.
    const std::int64_t gems = Data().Gem();
    Data().SetAttackDamage(5);
    Frames(1);
    EXPECT_TRUE(quests.IsClearable());
    EXPECT_EQ(questView.calls.back(), "clearable 1");
    // Drops the damage below the required 5 after the quest has become clearable. The state must
    // hold, so a player cannot lose a quest already met.
    Data().SetAttackDamage(1);
    Frames(2);
    EXPECT_TRUE(quests.IsClearable()) << "checks stop while clearable";
    quests.ClearQuest();
    EXPECT_EQ(Data().Gem(), gems + 50);
    EXPECT_EQ(Data().QuestOrder(), 2);
    EXPECT_EQ(Data().KillCount(), 0);
    EXPECT_EQ(sound.played, (std::vector<std::int32_t>{20018}));
    EXPECT_EQ(network.commits, (std::vector<float>{1.0f}));
    EXPECT_FALSE(quests.IsClearable());
    // ClearQuest moves the order at once, but the new quest is shown on the next frame, so
    // emptying the list here does not lose "show 2".
    questView.calls.clear();
    Frames(1);
    EXPECT_EQ(questView.calls, (std::vector<std::string>{"show 2"})) << "order 2 raises no quest guide";
    EXPECT_EQ(quests.CurrentQuestCondition(), eQuestType::Kill);

    // Order 26 (attack speed 100) is followed by the absolute-ring quest 27, which is skipped.
    Data().SetQuestOrder(26);
    Data().SetAttackSpeed(100);
    // One frame is enough to take up the new order and find it met. Without it the quest would not
    // be clearable and ClearQuest would leave the order at 26.
    Frames(1);
    quests.ClearQuest();
    EXPECT_EQ(Data().QuestOrder(), 28);

    // Order 30 (boss rush level 4) pays three boss-rush keys; quest 31 counts kills afresh.
    Data().SetQuestOrder(30);
    Data().SetBossRushChallengeLevel(4);
    Data().SetKillCount(40);
    const std::int64_t keys = Data().BossRushKeyCount();
    Frames(1);
    quests.ClearQuest();
    EXPECT_EQ(Data().BossRushKeyCount(), keys + 3);
    EXPECT_EQ(Data().KillCount(), 0);
    questView.calls.clear();
    Frames(1);
    EXPECT_EQ(questView.calls, (std::vector<std::string>{"show 31"})) << "no quest guide past order 14";
}

TEST_F(QuestManagerTest, ClearingTheLastQuestHidesThePanels)
{
    QuestManager& quests = Quests();
    std::int64_t last = 1;
    // Walks up from order 1 until the table has no next item, so it relies on orders without gaps.
    while (DataManager::Get<QuestTable>().Item(last + 1))
        ++last;
    Data().SetQuestOrder(last);
    const Data::QuestData& quest = *QuestManager::GetQuestData();
    // None of the setters below is aimed at charging kills, so a last quest of that type could not
    // be met this way and the test stops here.
    ASSERT_NE(quest.ConditionType, eQuestType::ChargingKill);
    // Far past any amount the last quest asks.
    Data().SetKillCount(quest.ConditionAmount);
    // One more than the amount, because being at a stage does not count as clearing it: stage 1000
    // means 999 cleared.
    Data().SetCurrentStageIndex(quest.ConditionAmount + 1);
    for (const auto level :
         {&SnapshotData::SetBossRushChallengeLevel, &SnapshotData::SetGoldDungeonChallengeLevel,
          &SnapshotData::SetTownOffenseChallengeLevel, &SnapshotData::SetAttackDamage, &SnapshotData::SetHP,
          &SnapshotData::SetHPRecovery, &SnapshotData::SetAttackSpeed, &SnapshotData::SetCriticalProbability,
          &SnapshotData::SetCriticalDamage, &SnapshotData::SetDoubleShot, &SnapshotData::SetTripleShot})
        (Data().*level)(quest.ConditionAmount + 1);
    Frames(1);
    ASSERT_TRUE(quests.IsClearable()) << static_cast<int>(quest.ConditionType);
    quests.ClearQuest();
    EXPECT_EQ(questView.calls.back(), "hide");
    EXPECT_EQ(QuestManager::GetQuestData(), nullptr);
    // With no quest left, further frames must neither fail on the null quest data nor show a panel
    // again.
    Frames(2);
    EXPECT_EQ(questView.calls.back(), "hide");
}

TEST(QuestProgress, StageCountsAreInTheNormalLinesNumbering)
{
    SnapshotData data(DateTimeMinValue);
    struct Case
    {
        std::int64_t stage;
        std::int64_t cleared;
        std::int64_t reached;
    };
    // Numbering restarts after stages 1000 and 10000, so 1001 and 10001 both count as stage 1.
    // Stage 10000 is 10000 - 1000 = 9000 reached, and cleared is one less, 8999.
    for (const Case c :
         {Case{1, 0, 1}, Case{1000, 999, 1000}, Case{1001, 0, 1}, Case{10000, 8999, 9000}, Case{10001, 0, 1}})
    {
        data.SetCurrentStageIndex(c.stage);
        EXPECT_EQ(QuestManager::Progress(data, eQuestType::StageClear), c.cleared) << c.stage;
        EXPECT_EQ(QuestManager::Progress(data, eQuestType::StageReach), c.reached) << c.stage;
    }
    data.SetAbsoluteRingChallengeLevel(3);
    // The challenge level is the one being tried, so level 3 means two cleared.
    EXPECT_EQ(QuestManager::Progress(data, eQuestType::AbsoluteRing), 2);
    // A condition type outside the known ones counts as no progress.
    EXPECT_EQ(QuestManager::Progress(data, static_cast<eQuestType>(99)), 0);
}

} // namespace
