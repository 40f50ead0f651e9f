/*
 * Runs the season pass against the shipped tables: experience turns into levels, levels open
 * reward rows, and quests and bonus boxes feed or follow that experience. The fixture pins the
 * clock, loads a player from an edited snapshot and records the rows announced through
 * OnChangedContents. Tests then change the snapshot or call the module, and read the outcome back
 * from the snapshot and from the world's recorders for results, sounds, badges and warnings. The
 * last test uses a smaller world to cover a draw that finds no quest.
 */
#include "player/PlayerSeasonPass.h"

#include "PlayerWorld.h"
#include "SnapshotSamples.h"
#include "data/SeasonQuestTable.h"
#include "data/loader/DataManager.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace
{

using player_test::HubWorld;
using player_test::PlayerWorld;
using snapshot_samples::Utc;

// The shipped season: premium row 1 is hero 8; normal rows 1 to 3 pay 50 gems, 60 idle gold and a
// boss-rush key. Quests: 1 daily kill 500, 2 daily idle reward 1, 101 weekly attendance 1,
// 102 weekly kill 5000.
class SeasonPass : public ::testing::Test
{
protected:
    // The clock is pinned before a test loads its player, so daily and weekly rollovers do not
    // depend on the day the tests run.
    SeasonPass() : world(IDLERPG_SOURCE_ASSETS, TableRegistry::Game()) { world.SetNow(Utc(2025, 6, 3, 9)); }
    // A player loaded today, so no rollover draws other quests.
    void Load(std::int64_t exp, bool premium = false)
    {
        world.LoadPlayer(
            [&](SnapshotData& data)
            {
                // The values go into the snapshot before the module works on it, so experience set
                // here is the starting state and not a gain.
                data.SetSeasonExp(exp);
                data.SetIsPremiumPass(premium);
                // The position in this list is the slot used by the quest calls: slots 0 to 2 hold
                // daily quests, slots 3 and 4 weekly ones. Quest 101 is therefore slot 3 and quest
                // 102 slot 4.
                data.SetSeasonQuestDic({1, 2, 3, 101, 102});
            });
        // Subscribed after the load, so rows holds only what is announced from here on.
        Pass().OnChangedContents.Add([this](std::int64_t row) { rows.push_back(row); });
    }
    PlayerSeasonPass& Pass() { return Player::SnapshotDataProperty().SeasonPass(); }
    SnapshotData& Data() { return world.Data(); }

    PlayerWorld world;
    // Announced rows count from 0 while reward orders count from 1: claiming order 1 announces row
    // 0.
    std::vector<std::int64_t> rows;
};

TEST_F(SeasonPass, LevelAndRemainderFromExperience)
{
    struct Case
    {
        std::int64_t exp;
        int level;
        int remainder;
    };
    // A level costs 20 experience and the first level is 1, so 579 gives 28 full steps, level 29
    // and 19 over. Level 30 starts at 29 * 20 = 580; from there the remainder stays at a full 20.
    // Negative experience reads as level 1 with nothing over.
    const Case cases[] = {{0, 1, 0},     {19, 1, 19},    {20, 2, 0}, {579, 29, 19},
                          {580, 30, 20}, {5000, 30, 20}, {-7, 1, 0}};
    for (const Case& c : cases)
    {
        Load(c.exp);
        EXPECT_EQ(Pass().SeasonLevel(), c.level) << c.exp;
        EXPECT_EQ(Pass().RemainderExp(), c.remainder) << c.exp;
    }
}

TEST_F(SeasonPass, ALevelRiseAnnouncesItsRows)
{
    Load(15);
    int expChanges = 0;
    int bonusChanges = 0;
    Pass().OnChangedExp.Add([&] { ++expChanges; });
    Pass().OnChangedBonus.Add([&] { ++bonusChanges; });
    // The argument is added to the stored experience: 15 + 30 = 45, which is two full steps and 5
    // over. The rise from level 1 to 3 announces rows 0 to 2, the row of the old level included.
    Pass().SetSeasonExp(30);
    EXPECT_EQ(Data().SeasonExp(), 45);
    EXPECT_EQ(Pass().SeasonLevel(), 3);
    EXPECT_EQ(Pass().RemainderExp(), 5);
    EXPECT_EQ(rows, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(expChanges, 1);
    EXPECT_EQ(bonusChanges, 0);
    EXPECT_EQ(world.attention.Count(eAttentionType::SeasonPass_Reward), 1);

    rows.clear();
    // 45 + 1000 = 1045 is far past 580, so the level stops at 30. Starting again at the old
    // level's row, 2 to 29 makes 28 rows, and passing the last level fires the bonus event for the
    // first time.
    Pass().SetSeasonExp(1000);
    EXPECT_EQ(Pass().SeasonLevel(), 30);
    EXPECT_EQ(rows.size(), 28u) << "rows 2 to 29";
    EXPECT_EQ(bonusChanges, 1);
}

TEST_F(SeasonPass, ThePremiumPassGivesTwoHundredExperienceAndOpensItsTrack)
{
    Load(0);
    EXPECT_EQ(Pass().GetSeasonPassRewardState(eSeasonPassType::Premium, 1),
              eSeasonPassRewardState::ImpossibleTake);
    EXPECT_EQ(Pass().GetSeasonPassQuestState(3), eSeasonQuestState::NonePremiumPass);
    // The flag is set by the caller before StartSeasonPass, which then adds the 200 experience:
    // 200 / 20 = 10 steps, so level 11 and rows 0 to 10.
    Data().SetIsPremiumPass(true);
    Pass().StartSeasonPass();
    EXPECT_EQ(Data().SeasonExp(), 200);
    EXPECT_EQ(Pass().SeasonLevel(), 11);
    // A set, because the check is about which rows were announced and not how often.
    const std::set<std::int64_t> announced(rows.begin(), rows.end());
    EXPECT_EQ(announced.size(), 11u);
    EXPECT_EQ(*announced.rbegin(), 10);
    EXPECT_EQ(Pass().GetSeasonPassRewardState(eSeasonPassType::Premium, 11),
              eSeasonPassRewardState::PossibleTake);
    // The purchase counts as this week's attendance.
    EXPECT_EQ(Data().SeasonQuestStateDic()[3], 1);
    EXPECT_EQ(Pass().GetSeasonPassQuestState(3), eSeasonQuestState::PossibleComplete);
}

TEST_F(SeasonPass, RowsOpenWithTheLevelAndAreTakenOnce)
{
    Load(80); // level 5
    const auto state = [&](eSeasonPassType type, std::int64_t order)
    { return Pass().GetSeasonPassRewardState(type, order); };
    // Level 5 opens order 5 but not 6. Orders past the last row, zero, negative orders and a track
    // value outside the enum get the same closed answer instead of an error.
    EXPECT_EQ(state(eSeasonPassType::Normal, 5), eSeasonPassRewardState::PossibleTake);
    EXPECT_EQ(state(eSeasonPassType::Normal, 6), eSeasonPassRewardState::ImpossibleTake);
    EXPECT_EQ(state(eSeasonPassType::Normal, 31), eSeasonPassRewardState::ImpossibleTake);
    EXPECT_EQ(state(eSeasonPassType::Normal, 0), eSeasonPassRewardState::ImpossibleTake);
    EXPECT_EQ(state(eSeasonPassType::Normal, -3), eSeasonPassRewardState::ImpossibleTake);
    EXPECT_EQ(state(static_cast<eSeasonPassType>(2), 1), eSeasonPassRewardState::ImpossibleTake);

    const std::int64_t gems = Data().Gem();
    Pass().RequestReward(eSeasonPassType::Normal, 1);
    EXPECT_EQ(Data().Gem(), gems + 50);
    EXPECT_EQ(state(eSeasonPassType::Normal, 1), eSeasonPassRewardState::Taked);
    // The mask bit is the order itself, not the row, so order 1 sets bit 1 and the mask becomes 2.
    EXPECT_EQ(Data().SeasonNormalRewardTakeMask(), 1 << 1);
    EXPECT_EQ(world.results.pass, (std::vector<std::pair<eAssetType, std::int64_t>>{{eAssetType::Gem, 50}}));
    EXPECT_EQ(world.sound.played, std::vector<std::int32_t>{10004});
    EXPECT_EQ(rows, std::vector<std::int64_t>{0});

    // Three refusals for three reasons: already taken, above level 5, and premium without the
    // pass. None may pay gems or play the sound again.
    Pass().RequestReward(eSeasonPassType::Normal, 1);
    Pass().RequestReward(eSeasonPassType::Normal, 6);
    Pass().RequestReward(eSeasonPassType::Premium, 1);
    EXPECT_EQ(Data().Gem(), gems + 50);
    EXPECT_EQ(world.sound.played.size(), 1u);

    // The premium row 1 is the season's own hero.
    Data().SetIsPremiumPass(true);
    Pass().RequestReward(eSeasonPassType::Premium, 1);
    EXPECT_TRUE(Data().CharacterLevelDictionary().contains("8"));
    EXPECT_EQ(world.results.characters, std::vector<std::int64_t>{8});
    EXPECT_EQ(Data().SeasonPremiumRewardTakeMask(), 1 << 1);
}

TEST_F(SeasonPass, AClaimWithoutItsSeasonStaysOpen)
{
    world.LoadPlayer(
        [](SnapshotData& data)
        {
            data.SetSelectSeason(9);
            data.SetIsPremiumPass(true);
        });
    // Row 1 is open at level 1, so only the reward lookup for season 9 can stop this claim. It
    // must warn once and leave the mask bit clear, or the player would lose the reward.
    Pass().RequestReward(eSeasonPassType::Premium, 1);
    EXPECT_EQ(Pass().GetSeasonPassRewardState(eSeasonPassType::Premium, 1),
              eSeasonPassRewardState::PossibleTake);
    EXPECT_EQ(world.warnings.size(), 1u);
}

TEST_F(SeasonPass, BonusBoxesPastTheLastLevel)
{
    Load(600);
    // Experience beyond 580 buys boxes at 20 apiece: 600 - 580 = 20 pays for one. After the claim
    // the count of 1 accounts for that 20, so BonusExp is 0 and the next request does nothing.
    EXPECT_EQ(Pass().BonusExp(), 20);
    Pass().RequestBonusReward();
    EXPECT_EQ(Data().SeasonBonusCount(), 1);
    ASSERT_EQ(world.results.boxes.size(), 1u);
    EXPECT_EQ(world.results.boxes[0].first, eAssetType::RewardBox2);
    EXPECT_EQ(Pass().BonusExp(), 0);
    Pass().RequestBonusReward();
    EXPECT_EQ(Data().SeasonBonusCount(), 1);

    // Fifty is the most.
    Data().SetSeasonExp(5000);
    // Fifty boxes use 50 * 20 = 1000 of the 4420 experience past 580, so the refusal comes from
    // the cap and not from a lack of experience.
    Data().SetSeasonBonusCount(50);
    Pass().RequestBonusReward();
    EXPECT_EQ(Data().SeasonBonusCount(), 50);
    // Below level 30 there is nothing to buy.
    Load(570);
    // 570 is level 29. The new load starts with a count of 0, while the world's list of boxes
    // carries over and must still hold just the first one.
    Pass().RequestBonusReward();
    EXPECT_EQ(Data().SeasonBonusCount(), 0);
    EXPECT_EQ(world.results.boxes.size(), 1u);
}

TEST_F(SeasonPass, QuestProgressIsAddedWholeUntilTheGoal)
{
    Load(0);
    Data().SeasonQuestStateDic()[0] = 498;
    std::vector<std::int64_t> slots;
    Pass().OnChangedQuestState.Add([&](std::int64_t slot) { slots.push_back(slot); });

    // The weekly kill quest waits for the pass.
    Pass().OnBroadcastQuestEvent(eSeasonQuestMissionType::Kill, 5);
    // 498 + 5 passes the goal of 500 and is stored as 503, not cut to the goal. Once the goal is
    // reached, further kills are ignored.
    EXPECT_EQ(Data().SeasonQuestStateDic()[0], 503);
    EXPECT_EQ(Data().SeasonQuestStateDic()[4], 0);
    EXPECT_EQ(slots, std::vector<std::int64_t>{0});
    EXPECT_EQ(Pass().GetSeasonPassQuestState(0), eSeasonQuestState::PossibleComplete);
    EXPECT_EQ(world.attention.Count(eAttentionType::SeasonPass), 1);
    EXPECT_EQ(world.attention.Count(eAttentionType::SeasonPass_Quest), 1);

    Pass().OnBroadcastQuestEvent(eSeasonQuestMissionType::Kill, 5);
    EXPECT_EQ(Data().SeasonQuestStateDic()[0], 503);

    Pass().ClearQuest(1); // still running
    EXPECT_EQ(Data().SeasonExp(), 0);
    Pass().ClearQuest(0);
    // Clearing the daily kill quest pays 20 experience, exactly one level. A second clear pays
    // nothing because the slot is already completed.
    EXPECT_EQ(Data().SeasonExp(), 20);
    EXPECT_EQ(Pass().GetSeasonPassQuestState(0), eSeasonQuestState::Completed);
    EXPECT_EQ(world.sound.played, std::vector<std::int32_t>{10004});
    Pass().ClearQuest(0);
    EXPECT_EQ(Data().SeasonExp(), 20);

    // Slots outside 0 to 4 read as still running, which also makes clearing them a no-op.
    for (const std::int64_t outside : {-1, 5, 99})
    {
        EXPECT_EQ(Pass().GetSeasonPassQuestState(outside), eSeasonQuestState::Progressing);
        Pass().ClearQuest(outside);
    }
    EXPECT_EQ(Data().SeasonExp(), 20);
}

TEST_F(SeasonPass, EachDayDrawsThreeDifferentDailyQuestsAndTheWeekTwoWeeklyOnes)
{
    Load(0, true);
    const SeasonQuestTable& quests = DataManager::Get<SeasonQuestTable>();
    std::vector<std::int64_t> drawn;
    // The ten daily quests last three days; on the fourth the pool starts over.
    for (int day = 0; day < 5; ++day)
    {
        // Dirty values from the day before, so the zero and false checks below prove that the
        // daily change resets progress and claims.
        Data().SeasonQuestRewardStateDic()[0] = true;
        Data().SeasonQuestStateDic()[1] = 7;
        Pass().DailyChanged();
        const auto& slots = Data().SeasonQuestDic();
        const std::set<std::int64_t> today(slots.begin(), slots.begin() + 3);
        EXPECT_EQ(today.size(), 3u) << "day " << day;
        for (int slot = 0; slot < 3; ++slot)
        {
            ASSERT_NE(quests.Item(slots[slot]), nullptr);
            EXPECT_EQ(quests.Item(slots[slot])->Type, eSeasonQuestType::Daily);
            EXPECT_EQ(Data().SeasonQuestStateDic()[slot], 0);
            EXPECT_FALSE(Data().SeasonQuestRewardStateDic()[slot]);
            drawn.push_back(slots[slot]);
        }
    }
    // The list keeps draw order, so its first nine entries are days 0 to 2. One of the ten quests
    // is left for day 3, too few for three slots.
    const std::set<std::int64_t> firstNine(drawn.begin(), drawn.begin() + 9);
    EXPECT_EQ(firstNine.size(), 9u) << "nothing is drawn twice before the pool is empty";

    Pass().WeeklyChanged();
    const auto& slots = Data().SeasonQuestDic();
    for (int slot = 3; slot < 5; ++slot)
        EXPECT_EQ(quests.Item(slots[slot])->Type, eSeasonQuestType::Weekly);
    EXPECT_NE(slots[3], slots[4]);
    for (int slot = 3; slot < 5; ++slot)
    {
        // A weekly attendance quest starts at 1, since the draw itself counts as attendance;
        // another weekly quest starts at 0. Which two are drawn may vary, so the expected value
        // depends on the type.
        const bool attendance =
            quests.Item(slots[slot])->ConditionType == eSeasonQuestMissionType::WeeklyAttendance;
        EXPECT_EQ(Data().SeasonQuestStateDic()[slot], attendance ? 1 : 0);
    }
    EXPECT_TRUE(world.warnings.empty());
}

TEST_F(SeasonPass, TheRewardBadgeIgnoresThePremiumTrackWithoutThePass)
{
    world.LoadPlayer(
        [](SnapshotData& data)
        {
            data.SetSeasonExp(20);
            // 20 experience is level 2, and both normal rows are marked taken (bits 1 and 2, mask
            // 6). Only premium rows can still raise the badge.
            data.SetSeasonNormalRewardTakeMask((1 << 1) | (1 << 2));
        });
    // Drops the badge calls made while loading, so front() below is the first refresh of this
    // test.
    world.attention.raised.clear();
    EXPECT_FALSE(Pass().RefreshRewardBadgeAttentionState_returnAttentionOn());
    Data().SetIsPremiumPass(true);
    EXPECT_TRUE(Pass().RefreshRewardBadgeAttentionState_returnAttentionOn());
    Pass().RefreshSeasonPassAttentionState();
    EXPECT_EQ(world.attention.raised.back(), std::pair(eAttentionType::SeasonPass, true));
    EXPECT_EQ(world.attention.raised.front(), std::pair(eAttentionType::SeasonPass_Reward, false));
}

TEST(SeasonPassWithoutQuests, ADrawWithoutQuestsLeavesTheSlotEmpty)
{
    HubWorld world;
    world.NewPlayer();
    PlayerSeasonPass& pass = Player::SnapshotDataProperty().SeasonPass();
    // A leftover quest id that the failed draw must overwrite with 0, the mark of an empty slot.
    // The empty draw gives no warning; slot 5 lies past the last slot and does.
    world.Data().SeasonQuestDic()[0] = 4;
    pass.GenerateNewQuest(0, eSeasonQuestType::Daily);
    EXPECT_EQ(world.Data().SeasonQuestDic()[0], 0);
    EXPECT_EQ(pass.GetSeasonPassQuestState(0), eSeasonQuestState::Progressing);
    pass.GenerateNewQuest(5, eSeasonQuestType::Daily);
    EXPECT_EQ(world.warnings.size(), 1u) << "only the slot outside the five";
}

} // namespace
