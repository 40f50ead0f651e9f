/*
 * Follows the daily quests from the draw through progress to the claim and into the next UTC day.
 * Initialize has to come first: until then no quest is selected and progress is ignored. It draws
 * one quest from every block of the table or, if the saved refresh date is today, rebuilds the
 * lists from the save. Progress stays in the save's dictionary and claimed quests in its received
 * list, while CurrentSelectedQuests holds, by kind, just what is left to claim. A claim therefore
 * shortens that list and leaves the dictionary alone.
 */
#include "player/PlayerDailyQuest.h"

#include "DailyWorld.h"
#include "data/DailyQuestData.h"
#include "data/DailyQuestTable.h"
#include "data/loader/DataManager.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using player_test::DailyWorld;
using player_test::PlayerWorld;
using Quests = std::map<eDailyQuestType, std::vector<std::string>>;

// A saved day whose quests are 2 (Kill, 10 to go), 11 (AnySummon, 10) and 20 (AdCount, 2, behind an ad).
class DailyQuests : public ::testing::Test
{
protected:
    PlayerDailyQuest& Quest() { return Player::SnapshotDataProperty().DailyQuest(); }
    SnapshotData& Data() { return world.Data(); }
    // The quest must be among those in the save; there is no default for one that is not.
    std::int64_t Progress(const char* index) { return Data().DailyQuestsDictionary().at(index); }
    void LoadToday(std::int64_t kills, std::int64_t summons, std::vector<std::string> received = {})
    {
        world.LoadPlayer(
            [&](SnapshotData& d)
            {
                // Today's date makes Initialize take over these quests; with an earlier date it
                // would draw a new set and the fixed indexes of the tests would be lost.
                d.SetDailyQuestRefreshedDate(DateOf(world.Now()));
                d.SetDailyQuestsDictionary({{"2", kills}, {"11", summons}, {"20", 0}});
                d.SetDailyQuestsReceivedList(received);
            });
    }

    DailyWorld world;
};

TEST_F(DailyQuests, ANewPlayerGetsOneQuestFromEveryBlock)
{
    world.NewPlayer();
    EXPECT_TRUE(Quest().CurrentSelectedQuests().empty()) << "nothing before the screen prepares the module";
    Quest().TriggerQuestProgress(eDailyQuestType::Kill);
    // Without a prepared module the trigger must not leave a stray entry in the save.
    EXPECT_TRUE(Data().DailyQuestsDictionary().empty());

    // Making the player may already have asked for commits; clearing them leaves only those of the
    // draw.
    world.network.commits.clear();
    Quest().Initialize();
    const Quests& quests = Quest().CurrentSelectedQuests();
    ASSERT_EQ(quests.size(), 3u);
    const std::string kill = quests.at(eDailyQuestType::Kill).at(0);
    // The draw within a block is random, so any quest of the block is right: 1 to 3 for kills, 10
    // or 11 for summons. The last block has only quest 20.
    EXPECT_TRUE(kill == "1" || kill == "2" || kill == "3") << kill;
    const std::string summon = quests.at(eDailyQuestType::AnySummon).at(0);
    EXPECT_TRUE(summon == "10" || summon == "11") << summon;
    EXPECT_EQ(quests.at(eDailyQuestType::AdCount), (std::vector<std::string>{"20"}));

    // The save holds them in draw order, each at 0.
    std::vector<std::string> saved;
    for (const auto& [index, progress] : Data().DailyQuestsDictionary())
    {
        saved.push_back(index);
        EXPECT_EQ(progress, 0);
    }
    // The dictionary keeps the order of insertion. One sorted by text would put "11" ahead of "2"
    // and lose the order of the blocks.
    EXPECT_EQ(saved, (std::vector<std::string>{kill, summon, "20"}));
    EXPECT_EQ(Data().DailyQuestRefreshedDate(), DateOf(world.Now()));
    // The whole draw asks for one commit, not one for each quest.
    EXPECT_EQ(world.network.commits, (std::vector<float>{1.5f}));
}

// The summon itself counts, not the screen that shows it; a reward box's draw does not.
TEST_F(DailyQuests, APlayersSummonCountsTowardTheSummonQuestWhenItIsDrawn)
{
    LoadToday(0, 0);
    Quest().Initialize();
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    owner.Skill().DrawSummonSkill(3, true);
    EXPECT_EQ(Progress("11"), 3);
    owner.Partner().DrawSummonPartner(2, true);
    owner.Equipment().DrawSummonEquipment(4, true);
    // Skills, partners and equipment feed the same quest: 3 + 2 + 4 = 9.
    EXPECT_EQ(Progress("11"), 9);
    // The quest stands one short of its goal of 10, so if these five counted it would show as 10.
    owner.Skill().DrawSummonSkill(5, false);
    EXPECT_EQ(Progress("11"), 9);
}

TEST_F(DailyQuests, ProgressIsCappedAtTheGoal)
{
    LoadToday(0, 5);
    Quest().Initialize();
    std::vector<eDailyQuestType> redraws;
    Quest().OnChangedQuestProgressUI.Add([&](eDailyQuestType type) { redraws.push_back(type); });

    Quest().TriggerQuestProgress(eDailyQuestType::AnySummon, 11);
    EXPECT_EQ(Progress("11"), 10) << "a summon of 11 finishes a quest at 5 of 10, no more";
    // Without an amount a trigger counts as 1, so two of them make 2.
    Quest().TriggerQuestProgress(eDailyQuestType::Kill);
    Quest().TriggerQuestProgress(eDailyQuestType::Kill);
    EXPECT_EQ(Progress("2"), 2);
    // Each trigger redraws its kind once, including the one that was cut off at the goal.
    EXPECT_EQ(redraws, (std::vector<eDailyQuestType>{eDailyQuestType::AnySummon, eDailyQuestType::Kill,
                                                     eDailyQuestType::Kill}));
}

TEST_F(DailyQuests, AKindWithoutAQuestTodayIsIgnored)
{
    LoadToday(0, 0);
    Quest().Initialize();
    int redraws = 0;
    Quest().OnChangedQuestProgressUI.Add([&](eDailyQuestType) { ++redraws; });
    // No quest of this kind was drawn, so there is nothing to redraw and no entry may be added to
    // the save.
    Quest().TriggerQuestProgress(eDailyQuestType::AnyStageClear, 3);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(Data().DailyQuestsDictionary().size(), 3u);
}

TEST_F(DailyQuests, ASecondSetUpCountsProgressOnce)
{
    LoadToday(0, 0);
    Quest().Initialize();
    // Setting up again must replace the lists. A quest listed twice would count these 3 kills as
    // 6.
    Quest().Initialize();
    Quest().TriggerQuestProgress(eDailyQuestType::Kill, 3);
    EXPECT_EQ(Progress("2"), 3);
}

TEST_F(DailyQuests, AClaimPaysOnceAndLeavesTheQuestCounted)
{
    // The summon quest is loaded at its goal of 10, so it can be claimed without any trigger.
    LoadToday(0, 10);
    Quest().Initialize();
    world.network.commits.clear();
    std::vector<std::int64_t> claimed;
    Quest().OnReceivedElementEvent_DeleteFromScannedArray.Add([&](std::int64_t index)
                                                              { claimed.push_back(index); });
    const std::int64_t keys = Data().BossRushKeyCount();

    Quest().OnReceivedQuestReward(eDailyQuestType::AnySummon, "11");
    // The reward goes into the save during the claim itself; the flying icons checked next only
    // show it.
    EXPECT_EQ(Data().BossRushKeyCount(), keys + 2);
    ASSERT_EQ(world.coins.spawned.size(), 1u);
    EXPECT_EQ(world.coins.spawned[0].type, eAssetType::BossRushKey);
    EXPECT_EQ(world.coins.spawned[0].count, 2);
    EXPECT_EQ(world.coins.spawned[0].spreadX, 150.0f);
    EXPECT_EQ(world.coins.spawned[0].spreadY, 50.0f);
    EXPECT_EQ(claimed, (std::vector<std::int64_t>{11}));
    EXPECT_EQ(Data().DailyQuestsReceivedList(), (std::vector<std::string>{"11"}));
    EXPECT_EQ(world.network.commits, (std::vector<float>{1.5f}));
    // The kind keeps its key with an empty list, so looking it up after the last claim still
    // works.
    EXPECT_TRUE(Quest().CurrentSelectedQuests().at(eDailyQuestType::AnySummon).empty());
    EXPECT_EQ(Progress("11"), 10) << "the save still counts it";

    // A second tap on the claimed row pays nothing.
    Quest().OnReceivedQuestReward(eDailyQuestType::AnySummon, "11");
    // The claim looks for the quest among those left to claim. It is no longer there, so there is
    // no payment, no second entry in the received list and no event.
    EXPECT_EQ(Data().BossRushKeyCount(), keys + 2);
    EXPECT_EQ(Data().DailyQuestsReceivedList().size(), 1u);
    EXPECT_EQ(claimed.size(), 1u);
}

TEST_F(DailyQuests, AnUnfinishedQuestPaysNothing)
{
    // Nine of ten kills, one short of the goal. The claim is refused with a warning and the quest
    // is not marked as received.
    LoadToday(9, 0);
    Quest().Initialize();
    const std::int64_t gems = Data().Gem();
    Quest().OnReceivedQuestReward(eDailyQuestType::Kill, "2");
    EXPECT_EQ(Data().Gem(), gems);
    EXPECT_TRUE(Data().DailyQuestsReceivedList().empty());
    EXPECT_FALSE(world.warnings.empty());
}

TEST_F(DailyQuests, GoldIsPaidAsItStandsAndGemsFly)
{
    LoadToday(10, 0);
    Quest().Initialize();
    // The progress is written straight into the save, so the quest reaches its goal of 2 without a
    // trigger.
    Data().DailyQuestsDictionary().at("20") = 2;
    // Quest 20 sits behind an ad, so without this unlock the claim below would pay no gold.
    Quest().UnlockBonus("20");
    const double gold = Data().Gold();
    const std::int64_t gems = Data().Gem();
    Quest().OnReceivedQuestReward(eDailyQuestType::AdCount, "20");
    EXPECT_DOUBLE_EQ(Data().Gold(), gold + 1000.0) << "not in units of the stage's idle gold";
    Quest().OnReceivedQuestReward(eDailyQuestType::Kill, "2");
    EXPECT_EQ(Data().Gem(), gems + 30);
    ASSERT_EQ(world.coins.spawned.size(), 2u);
    EXPECT_EQ(world.coins.spawned[0].type, eAssetType::Coin);
    // The number of icons is not the amount: 1000 gold and 30 gems both fly as 25, while a reward
    // of two keys flies as two.
    EXPECT_EQ(world.coins.spawned[0].count, 25);
    EXPECT_EQ(world.coins.spawned[1].type, eAssetType::Gem);
    EXPECT_EQ(world.coins.spawned[1].count, 25);
    EXPECT_EQ(world.coins.spawned[1].spreadX, 300.0f);
    EXPECT_EQ(world.coins.spawned[1].spreadY, 150.0f);
}

TEST_F(DailyQuests, TheSameDayReloadsWhatIsLeftToClaim)
{
    // Quest 11 is both finished and claimed, so it stays in the save but must not be offered again
    // after the load.
    LoadToday(4, 10, {"11"});
    world.network.commits.clear();
    Quest().Initialize();
    const Quests& quests = Quest().CurrentSelectedQuests();
    EXPECT_EQ(quests.at(eDailyQuestType::Kill), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(quests.at(eDailyQuestType::AnySummon).empty());
    EXPECT_EQ(Progress("2"), 4);
    EXPECT_TRUE(world.network.commits.empty()) << "nothing new to save";
    // Reloading again gives the same lists, not doubled ones.
    Quest().Redraw();
    // A rebuild has to empty the lists before filling them, or quest 2 would now be in there
    // twice.
    EXPECT_EQ(Quest().CurrentSelectedQuests().at(eDailyQuestType::Kill).size(), 1u);
}

TEST_F(DailyQuests, ANewUtcDayDrawsAFreshSet)
{
    // Both quests are finished and one is claimed, so anything carried over into the next day
    // would show.
    LoadToday(10, 10, {"2"});
    Quest().Initialize();
    // A full day forward always lands on the next date, whatever the hour on the clock.
    world.clock.Advance(std::chrono::hours(24));
    Quest().Redraw();
    EXPECT_TRUE(Data().DailyQuestsReceivedList().empty());
    EXPECT_EQ(Data().DailyQuestsDictionary().size(), 3u);
    // The same quest may be drawn again, and even then it has to start from 0.
    for (const auto& [index, progress] : Data().DailyQuestsDictionary())
        EXPECT_EQ(progress, 0) << index;
    EXPECT_EQ(Data().DailyQuestRefreshedDate(), DateOf(world.Now()));
    EXPECT_EQ(Quest().CurrentSelectedQuests().at(eDailyQuestType::Kill).size(), 1u);
}

TEST_F(DailyQuests, ASavedQuestTheTableLacksIsSkippedButKept)
{
    world.LoadPlayer(
        [&](SnapshotData& d)
        {
            d.SetDailyQuestRefreshedDate(DateOf(world.Now()));
            // The table has no quest 77. It gets a warning and no place in the lists, while quest
            // 2 beside it is still loaded.
            d.SetDailyQuestsDictionary({{"2", 1}, {"77", 5}});
        });
    Quest().Initialize();
    EXPECT_EQ(Quest().CurrentSelectedQuests().size(), 1u);
    EXPECT_EQ(Progress("77"), 5);
    EXPECT_FALSE(world.warnings.empty());
}

TEST_F(DailyQuests, TheBadgeIgnoresQuestsBehindAnAd)
{
    LoadToday(0, 0);
    Quest().Initialize();
    std::vector<bool> badge;
    Quest().OnChangedRemainedQuestsEvent_ForBadgeChange.Add([&](bool only) { badge.push_back(only); });
    Quest().RefreshAttentionIconState();
    Quest().TriggerQuestProgress(eDailyQuestType::AdCount, 2);
    Quest().RefreshAttentionIconState();
    Quest().TriggerQuestProgress(eDailyQuestType::Kill, 10);
    Quest().RefreshAttentionIconState();
    Quest().OnReceivedQuestReward(eDailyQuestType::Kill, "2");
    Quest().RefreshAttentionIconState();
    // The event carries true when no finished quest can be claimed without an ad. Nothing finished
    // gives true, and so does the finished ad quest; the finished kill quest turns it to false,
    // and claiming that one brings back true.
    EXPECT_EQ(badge, (std::vector<bool>{true, true, false, true}));
}

// A bonus quest pays only after its ad; the unlock is kept per day, beside the table row and not on
// it, so the next day's draw asks for the ad again.
TEST_F(DailyQuests, ABonusQuestPaysOnlyAfterItsAdOfTheDay)
{
    LoadToday(0, 0);
    Quest().Initialize();
    Data().DailyQuestsDictionary().at("20") = 2;
    const double gold = Data().Gold();
    // The goal is reached but the ad has not been watched, so the claim must leave the gold as it
    // is.
    Quest().OnReceivedQuestReward(eDailyQuestType::AdCount, "20");
    EXPECT_DOUBLE_EQ(Data().Gold(), gold);
    EXPECT_TRUE(Quest().ThereAreOnlyAdvertisementQuests());
    Quest().UnlockBonus("20");
    // The unlock turns the finished quest into one that can be claimed at once, so the answer
    // flips without any new progress.
    EXPECT_FALSE(Quest().ThereAreOnlyAdvertisementQuests());
    const auto& row = *DataManager::Get<DailyQuestTable>().Item("20");
    // The table row still says bonus after the unlock. Whether an ad is needed follows from the
    // row together with the day's unlocks, so the row alone must not decide a claim.
    EXPECT_TRUE(row.IsBonus);
    EXPECT_FALSE(Quest().NeedsAdvertisement(row));
    // Moving the saved date back makes the next redraw see a new day without touching the clock.
    Data().SetDailyQuestRefreshedDate(Data().DailyQuestRefreshedDate() - std::chrono::days{1});
    Quest().Redraw();
    EXPECT_TRUE(Quest().NeedsAdvertisement(row));
}

TEST(DailyQuestsShipped, OneQuestFromEveryBlockOfTheShippedTable)
{
    // Uses the shipped tables in place of the small test ones, so a block without a quest in the
    // real data shows up here.
    PlayerWorld world(IDLERPG_SOURCE_ASSETS, TableRegistry::Game());
    world.NewPlayer();
    Player::SnapshotDataProperty().DailyQuest().Initialize();
    std::vector<std::int64_t> blocks;
    for (const auto& [index, progress] : world.Data().DailyQuestsDictionary())
    {
        ASSERT_NE(DataManager::Get<DailyQuestTable>().Item(index), nullptr) << index;
        // Indexes are grouped in tens, so integer division gives the block: 2 is in block 0, 11 in
        // block 1 and 20 in block 2. The expected list then proves one quest per block, in block
        // order.
        blocks.push_back(std::stoll(index) / 10);
    }
    EXPECT_EQ(blocks, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
}

} // namespace
