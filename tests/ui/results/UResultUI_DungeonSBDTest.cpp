/*
 * Opens the dungeon clear panel and the damage dummy panel in the running interface and reads back
 * what a player would see: texts, alpha, flashes and whether the overlay is up. A test opens its
 * panel through Result(), lets time pass with Seconds or Frames, then mostly closes it by click or
 * back key. The dungeon tests compare the recorded coin flights with the amounts shown. The dummy
 * tests turn a reveal into one frame number per tile, so pace is checked between neighbours
 * whatever frame the reveal began on.
 */
#include "battle/stages/StageManager.h"
#include "core/DigitExtension.h"
#include "data/PartnerTable.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "ui/framework/GradeSprite.h"
#include "ui/results/ResultFixture.h"
#include "ui/results/UResultUI_DungeonClear.h"
#include "ui/results/UResultUI_SBD.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{

using Sub = UResultUI::eSubUI;

class DungeonClearTest : public testing_support::ResultFixture
{
protected:
    float Alpha(const char* path) const
    {
        return driver.Find(Panel(std::string("DungeonClearResult/") + path))
            ->GetComponent<engine::ui::Label>()
            ->color()
            .a;
    }
};

// The reward is in the save before the panel opens; the panel fades it in and flies it home once.
TEST_F(DungeonClearTest, ThePanelPresentsTheRewardAndGrantsNothingItself)
{
    const std::int64_t gems = Player::Data().Gem();
    Result().ViewDungeonClear(eAssetType::Gem, 1234.7);
    EXPECT_EQ(driver.Text(Panel("DungeonClearResult/RewardRect/value")),
              DigitExtension::ToCurrencyStringZeroPoint(1234.7));
    EXPECT_EQ(driver.Text(Panel("DungeonClearResult/Text_Title")), LocalizingManager::GetLocalizing(514));
    // The readings fall 0.5, 1.5 and 2.1 s after opening. They fit a fade that waits one second
    // and then runs for one: alpha 0, then 0.5 halfway, then 1.
    Seconds(0.5);
    EXPECT_EQ(Alpha("Text_Title"), 0.0f);
    Seconds(1.0);
    EXPECT_NEAR(Alpha("Text_Title"), 0.5f, 0.03f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Alpha("Btn_Exit/text"), 1.0f);
    ASSERT_TRUE(driver.Click(Panel("DungeonClearResult/Btn_Exit")));
    EXPECT_FALSE(OverlayShown());
    // The second number is not the reward: 1234.7 gems give 25 here, and 150 coins give 30 in the
    // next test. One entry means one flight.
    EXPECT_EQ(coins.spawned, (std::vector<std::pair<eAssetType, std::int64_t>>{{eAssetType::Gem, 25}}));
    Result().PanelAs<UResultUI_DungeonClear>(Sub::DungeonClear)->Disable();
    EXPECT_EQ(coins.spawned.size(), 1u) << "a second close on the closed panel presents nothing";
    EXPECT_EQ(Player::Data().Gem(), gems);
}

TEST_F(DungeonClearTest, ASecondClearOnTheOpenPanelAddsToWhatItShows)
{
    Result().ViewDungeonClear(eAssetType::Coin, 100);
    Result().ViewDungeonClear(eAssetType::Coin, 50);
    EXPECT_EQ(driver.Text(Panel("DungeonClearResult/RewardRect/value")),
              DigitExtension::ToCurrencyStringZeroPoint(150));
    driver.BackKey();
    Frames(1);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(coins.spawned, (std::vector<std::pair<eAssetType, std::int64_t>>{{eAssetType::Coin, 30}}));
}

class DamageDummyTest : public testing_support::ResultFixture
{
protected:
    UResultUI_SBD& Dummy() const { return *Result().PanelAs<UResultUI_SBD>(Sub::SBD); }
    std::string Countdown() const { return driver.Text(Panel("SBDResult/BeforeLayout")); }
    bool Flashing(std::size_t tile) const
    {
        return Dummy().Grid().Tile(tile).transform().Find("FadeBG")->gameObject().activeSelf();
    }
    void Show(int items)
    {
        // Every item is the first partner in the table, which must not be empty. The 3 is the
        // count a tile shows.
        const std::int64_t partner = DataManager::Get<PartnerTable>().GetPartnerDic().begin()->first;
        std::vector<ItemRewardStruct> rewards(static_cast<std::size_t>(items),
                                              {eSummonType::Partner, partner, 3});
        Result().ViewSBDResult(rewards, 4200, 123456);
    }
    // The frame at which each tile's flash first shows.
    std::vector<int> FlashStarts(std::size_t tiles, int limit, const std::function<void(int)>& each = {})
    {
        std::vector<int> starts(tiles, -1);
        for (int frame = 1; frame <= limit; ++frame)
        {
            // Runs before the frame is stepped, so the callback sees what the previous frame left,
            // and on its first call the state right after Show.
            if (each)
                each(frame);
            Frames(1);
            for (std::size_t i = 0; i < tiles; ++i)
                if (starts[i] < 0 && Flashing(i))
                    starts[i] = frame;
        }
        return starts;
    }
};

TEST_F(DamageDummyTest, TwelveItemsCountDownAndComeAPaceApartWithoutATouch)
{
    Show(12);
    // The countdown opens one above the item count and ends at 0, so twelve items give fourteen
    // readings.
    EXPECT_EQ(Countdown(), "13");
    EXPECT_EQ(driver.Text(Panel("SBDResult/AfterLayout/Text_Result")),
              LocalizingManager::GetLocalizing(516) + " : " +
                  DigitExtension::ToCurrencyStringZeroPoint(123456));
    EXPECT_EQ(Dummy()
                  .Grid()
                  .Tile(0)
                  .transform()
                  .Find("Text_Count")
                  ->gameObject()
                  .GetComponent<engine::ui::Label>()
                  ->text(),
              "3");
    std::vector<std::string> counts;
    const auto starts = FlashStarts(12, 3 * 60,
                                    [&](int)
                                    {
                                        if (counts.empty() || counts.back() != Countdown())
                                            counts.push_back(Countdown());
                                    });
    EXPECT_EQ(counts, (std::vector<std::string>{"13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3",
                                                "2", "1", "0"}));
    for (std::size_t i = 1; i < 12; ++i)
        EXPECT_EQ(starts[i] - starts[i - 1], 3) << "0.05 s and the frame, tile " << i;
    EXPECT_FALSE(Dummy().IsHurried());
    Seconds(1.5);
    EXPECT_FLOAT_EQ(Dummy().Grid().Tile(11).transform().localScale().x, 1.0f);
}

TEST_F(DamageDummyTest, ATouchHurriesTheRestOfTheReveal)
{
    Show(12);
    // The pointer goes down once tile 2 is seen flashing and stays down until the stepping ends;
    // the IsHurried check keeps the press from being repeated after it has taken effect.
    const auto starts = FlashStarts(12, 3 * 60,
                                    [&](int)
                                    {
                                        if (Flashing(2) && !Dummy().IsHurried())
                                            engine::Input::PointerDown(1, {10, 10});
                                    });
    engine::Input::PointerUp(1, {10, 10});
    EXPECT_TRUE(Dummy().IsHurried());
    // The gaps before tiles 3 and 4 are left out because the touch falls close to them. From tile
    // 5 on the wait is 0.025 s, or 1.5 frames at 60 per second, so it ends on the second frame.
    for (std::size_t i = 5; i < 12; ++i)
        EXPECT_EQ(starts[i] - starts[i - 1], 2) << "0.025 s and the frame, tile " << i;
}

TEST_F(DamageDummyTest, ClosingAlwaysStartsTheNormalStageAtTheSavedStage)
{
    StageManager& stages = StageManager::Instance();
    stages.LockStage = true;
    Player::Data().SetCurrentStageIndex(7);
    Show(2);
    Seconds(2.0);
    ASSERT_TRUE(driver.Click(Panel("SBDResult/Btn_Exit")));
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(stages.IsChanging());
    EXPECT_FALSE(driver.IsInteractable(Panel("SBDResult/Btn_Exit")));
    // The manager is shared and now holds a lock and a change under way; destroying it here keeps
    // both out of later tests.
    engine::GameObject::DestroyImmediate(&stages.gameObject());
}

} // namespace
