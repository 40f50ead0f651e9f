#include "ui/screens/content/reward/UDailyRewardUI.h"

#include "core/DigitExtension.h"
#include "core/TimeManager.h"
#include "data/DailyQuestTable.h"
#include "data/loader/DataManager.h"
#include "player/PlayerDailyQuest.h"
#include "player/PlayerDailyReward.h"
#include "player/SnapshotDataProperty.h"
#include "ui/screens/content/ContentFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{

// The floating reward box over the battle screen and its popup.
class UDailyRewardUITest : public testing_support::ContentFixture
{
protected:
    static constexpr int kFramesPerSecond = 60;
    static std::string Box() { return Safe("UDailyRewardUI/RewardImage"); }
    static std::string Popup(const std::string& path) { return Safe("UDailyRewardADUI/Panel/" + path); }
    static PlayerDailyReward& Module() { return Player::SnapshotDataProperty().DailyReward(); }
    ~UDailyRewardUITest() override { TimeManager::Instance().IsActiveTimeFlow = true; }
    void Spawn()
    {
        Module().OnSpawnReward();
        Frames(1);
        ASSERT_TRUE(driver.IsVisible(Box()));
    }
    void Seconds(int s) { Frames(static_cast<std::int64_t>(s) * kFramesPerSecond); }
};

// A box left alone crosses for 40 s of flowing time, stopped time not counted, then leaves and the
// module counts down to the next one.
TEST_F(UDailyRewardUITest, ABoxCrossesForFortySecondsOfFlowingTime)
{
    Open();
    Spawn();
    const float startX = driver.Center(Box()).x;
    Seconds(20);
    EXPECT_LT(driver.Center(Box()).x, startX);
    TimeManager::Instance().IsActiveTimeFlow = false;
    Frames(1);
    const float heldX = driver.Center(Box()).x;
    Seconds(30);
    EXPECT_TRUE(driver.IsVisible(Box()));
    EXPECT_FLOAT_EQ(driver.Center(Box()).x, heldX);
    TimeManager::Instance().IsActiveTimeFlow = true;
    Seconds(19);
    EXPECT_TRUE(driver.IsVisible(Box()));
    Seconds(2);
    EXPECT_FALSE(driver.IsVisible(Box()));
    EXPECT_TRUE(Module().IsCountingDown());
}

// A tap opens the popup with the box's content; cancel pays nothing and a later box leaves normally.
TEST_F(UDailyRewardUITest, ATapOpensThePopupAndCancelPaysNothing)
{
    Open();
    Spawn();
    const eDailyBuff kind = Module().CurrentDailiyBuffType();
    const auto gems = Save().Gem();
    ASSERT_TRUE(driver.Click(Box()));
    EXPECT_FALSE(driver.IsVisible(Box()));
    ASSERT_TRUE(driver.IsVisible(Popup("Text_Value")));
    const std::string expected = kind == eDailyBuff::Gem ? "x500"
                                 : kind == eDailyBuff::CooltimeBuff
                                     ? "10MIN"
                                     : "x" + DigitExtension::ToCurrencyString(Module().CoinAmount());
    EXPECT_EQ(driver.Text(Popup("Text_Value")), expected);
    ASSERT_TRUE(driver.Click(Popup("Btn_Cancel")));
    EXPECT_FALSE(driver.IsVisible(Popup("Text_Value")));
    EXPECT_EQ(Save().Gem(), gems);
    Spawn();
    Seconds(41);
    EXPECT_FALSE(driver.IsVisible(Box()));
}

// The play button pays out through the ad (at once with the ad pass), for each kind of box: the
// box's gold (priced at the stage), gems or cooldown buff is paid, the day's allowance goes down by
// one, the common reward panel shows and an ad watched is counted for the daily quests; the flag
// is cleared, so the next box still leaves.
TEST_F(UDailyRewardUITest, ThePayOutShowsTheRewardAndClearsTheFlag)
{
    Save().SetIsAdvertisementPass(true);
    Open();
    for (const eDailyBuff kind : {eDailyBuff::Coin, eDailyBuff::Gem, eDailyBuff::CooltimeBuff})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        // Boxes come in the kind the draw gives: the next of the wanted kind.
        for (int draw = 0; draw < 50 && Module().CurrentDailiyBuffType() != kind; ++draw)
            Module().OnSpawnReward();
        ASSERT_EQ(Module().CurrentDailiyBuffType(), kind);
        Frames(1);
        Save().SetDailyBuffTime(0.0f);
        const double gold = Save().Gold();
        const std::int64_t gems = Save().Gem();
        const std::int64_t boxes = Save().DailyRewardCount();
        const double coin = Module().CoinAmount();
        ASSERT_GT(coin, 0.0);
        ASSERT_GT(boxes, 0);
        // Today's "watch ads" quests (when one was drawn) with their progress.
        const auto adQuests = []
        {
            std::map<std::string, std::int64_t> ads;
            for (const auto& [index, progress] : Save().DailyQuestsDictionary())
                if (index == "32" || index == "41")
                    ads.emplace(index, progress);
            return ads;
        };
        const auto adsBefore = adQuests();

        ASSERT_TRUE(driver.Click(Box()));
        ASSERT_TRUE(driver.Click(Popup("Btn_Play")));
        Frames(2);
        EXPECT_EQ(Save().DailyRewardCount(), boxes - 1);
        EXPECT_DOUBLE_EQ(Save().Gold(), kind == eDailyBuff::Coin ? gold + coin : gold);
        EXPECT_EQ(Save().Gem(), kind == eDailyBuff::Gem ? gems + PlayerDailyReward::GemAmount : gems);
        if (kind == eDailyBuff::CooltimeBuff)
            EXPECT_GT(Save().DailyBuffTime(), PlayerDailyReward::BuffDuration - 1.0f);
        else
            EXPECT_EQ(Save().DailyBuffTime(), 0.0f);
        EXPECT_TRUE(driver.IsVisible(Safe("UResultUI/RewardCommonResult")));
        auto* box = driver.Find(Safe("UDailyRewardUI"))->GetComponent<UDailyRewardUI>();
        EXPECT_FALSE(box->IsActiveAdvertisement());
        // Each counted the ad, up to its goal.
        for (const auto& [index, progress] : adQuests())
        {
            const std::int64_t goal = DataManager::Get<DailyQuestTable>().Item(index)->ConditionAmount;
            EXPECT_EQ(progress, std::min(adsBefore.at(index) + 1, goal)) << "quest " << index;
        }
        engine::Input::BackKey();
        Frames(10);
    }
    Spawn();
    Seconds(41);
    EXPECT_FALSE(driver.IsVisible(Box()));
}

// An ad that never pays leaves nothing paid and nothing stuck: the next box still leaves without a
// back key to clear it.
TEST_F(UDailyRewardUITest, AnUnpaidAdLeavesNothingStuck)
{
    StartAds(false);
    Open();
    Spawn();
    ASSERT_TRUE(driver.Click(Box()));
    const auto gems = Save().Gem();
    ASSERT_TRUE(driver.Click(Popup("Btn_Play")));
    Frames(5);
    EXPECT_EQ(noAdToasts, 1);
    EXPECT_EQ(Save().Gem(), gems);
    Spawn();
    Seconds(41);
    EXPECT_FALSE(driver.IsVisible(Box()));
}

} // namespace
