/*
 * Tests the panels that show rewards: what they display, how their tiles are revealed and what
 * closing them does. A test opens a panel through the overlay, reads its labels and sprites, and
 * leaves through the exit button. For the two panels with a tile grid, Watch steps the game one
 * frame at a time and notes when tiles flash and when the final animator trigger fires, so timing
 * is checked in frames at 60 a second. Sounds are counted from the shared list of played ids,
 * which is cleared between cases where a test loops.
 */
#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "engine/Animator.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "ui/framework/GradeSprite.h"
#include "ui/results/ResultAssets.h"
#include "ui/results/ResultFixture.h"
#include "ui/results/UResultUI_IdleReward.h"
#include "ui/results/UResultUI_RewardBox.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace
{

using Sub = UResultUI::eSubUI;

class RewardResultsTest : public testing_support::ResultFixture
{
protected:
    UResultUI_RewardBox& Box() const { return *Result().PanelAs<UResultUI_RewardBox>(Sub::RewardBox); }
    UResultUI_IdleReward& Idle() const { return *Result().PanelAs<UResultUI_IdleReward>(Sub::IdleReward); }
    static std::vector<ItemRewardStruct> Equipment(int n)
    {
        // Ids run from 1 to n with a count of 2 each, so tile 0 holds id 1 and its count label
        // reads "2".
        std::vector<ItemRewardStruct> items;
        for (int i = 1; i <= n; ++i)
            items.push_back({eSummonType::Equip, i, 2});
        return items;
    }
    static bool Flashing(const GradeSprite& tile)
    {
        // The flash is the tile's FadeBG child, which is active while the flash shows.
        return tile.transform().Find("FadeBG")->gameObject().activeSelf();
    }
    // The frame each tile's flash first shows, and the frame of the final trigger.
    template <typename Grid>
    std::pair<std::vector<std::optional<int>>, std::optional<int>>
    Watch(const Grid& grid, std::size_t tiles, engine::Animator& animator, int limit)
    {
        // An entry left empty means that the tile never flashed within the limit, so callers test
        // it before relying on its frame.
        std::vector<std::optional<int>> starts(tiles);
        std::optional<int> change;
        const int id = engine::Animator::StringToHash("ChangeTrigger");
        // The trigger count carries over from earlier results on the same animator, so the final
        // trigger is seen as a rise above this starting value.
        const int before = animator.TriggerCount(id);
        // A frame is run before each look, so frame 1 means the state after one update. The loop
        // always runs to the limit, even when everything has been seen.
        for (int frame = 1; frame <= limit; ++frame)
        {
            Frames(1);
            // Keeps the first sighting: a flash lasting several frames does not move its start.
            for (std::size_t i = 0; i < tiles; ++i)
                if (!starts[i] && Flashing(grid.Tile(i)))
                    starts[i] = frame;
            if (!change && animator.TriggerCount(id) > before)
                change = frame;
        }
        return {starts, change};
    }
    long Played(std::int32_t sound) const
    {
        return std::count(sounds.played.begin(), sounds.played.end(), sound);
    }
};

TEST_F(RewardResultsTest, TheRewardBoxIsNamedOnTheFirstOpeningAndOnLaterOnes)
{
    const std::string box = ResultAssets::AssetName(eAssetType::RewardBox2);
    // Guards the comparisons below: with an empty name, a blank title would pass.
    ASSERT_FALSE(box.empty());
    Result().ViewRewardBoxResult(eAssetType::RewardBox2, Equipment(3));
    EXPECT_EQ(driver.Text(Panel("RewardBoxResult/Text_Title")), box) << "the first opening names the box";
    EXPECT_EQ(driver.Text(Panel("RewardBoxResult/Btn_Exit")), LocalizingManager::GetLocalizing(110));
    EXPECT_TRUE(Result().IsRewardBoxLayerEnabled());
    ASSERT_TRUE(driver.Click(Panel("RewardBoxResult/Btn_Exit")));
    EXPECT_FALSE(Result().IsRewardBoxLayerEnabled());
    EXPECT_FALSE(OverlayShown());

    // The panel has been used before, so a title left over from RewardBox2 would show up here.
    Result().ViewRewardBoxResult(eAssetType::RewardBox3, Equipment(1));
    EXPECT_EQ(driver.Text(Panel("RewardBoxResult/Text_Title")),
              ResultAssets::AssetName(eAssetType::RewardBox3));
    // The RewardBox3 result is still open, so the next call has to redraw a visible panel in the
    // new language.
    language = eLanguage::Korean;
    Result().ViewRewardBoxResult(eAssetType::RewardBox1, Equipment(1));
    EXPECT_EQ(driver.Text(Panel("RewardBoxResult/Text_Title")),
              ResultAssets::AssetName(eAssetType::RewardBox1))
        << "also after a change of language";
}

TEST_F(RewardResultsTest, ABoxRevealsATileAFrameAndASecondBoxRestartsAtOnce)
{
    Result().ViewRewardBoxResult(eAssetType::RewardBox1, Equipment(20));
    EXPECT_EQ(Played(10004), 1);
    EXPECT_EQ(driver.Text(Panel("RewardBoxResult/Contents/GradeSprite/Text_Count")), "2");
    auto& animator = *Box().gameObject().GetComponent<engine::Animator>();
    // 120 frames leave ample room. The first flash is due near (0.35 + 0.1) x 60 = frame 27, the
    // twentieth 19 frames later near 46, and the final trigger near 47.
    const auto [starts, change] = Watch(Box().Grid(), 20, animator, 120);
    for (std::size_t i = 0; i < 20; ++i)
        ASSERT_TRUE(starts[i]) << i;
    // The opening (0.35 s) and the first wait (0.1 s) come first.
    EXPECT_NEAR(*starts[0], 27, 2);
    for (std::size_t i = 1; i < 20; ++i)
        EXPECT_EQ(*starts[i] - *starts[i - 1], 1) << i;
    ASSERT_TRUE(change);
    EXPECT_EQ(*change - *starts[19], 1) << "the final trigger comes a frame after the last tile";

    // A second box while this one shows: kept open, redrawn, the reveal restarts without the opening.
    Result().ViewRewardBoxResult(eAssetType::RewardBox2, Equipment(2));
    EXPECT_TRUE(Box().gameObject().activeSelf());
    // Tiles count from 0, so a result of two entries fills tiles 0 and 1, and tile 2 is the first
    // that must go.
    EXPECT_FALSE(Box().Grid().Tile(2).gameObject().activeSelf()) << "tiles past the new result hide";
    // With no opening, the wait of 0.1 x 60 = 6 frames puts the first flash near frame 7. A flash
    // left on from the first box would be seen in frame 1 and fail the check, so this also proves
    // that the restart switches old flashes off.
    const auto again = Watch(Box().Grid(), 2, animator, 30);
    ASSERT_TRUE(again.first[0]);
    EXPECT_NEAR(*again.first[0], 7, 1) << "only the 0.1 s wait";
}

TEST_F(RewardResultsTest, IdleRewardTilesComeFourFramesApartAndEmptyRewardsOnlyShowGold)
{
    int redraws = 0;
    IdleRewardStruct reward;
    reward.Gold = 12345.0;
    reward.ItemRewardStructArr = Equipment(6);
    // Whatever its kind says, an entry is a piece of equipment.
    (*reward.ItemRewardStructArr)[0].Type = eSummonType::Skill;
    Result().ViewIdleRewardResult(reward, [&] { ++redraws; });
    EXPECT_EQ(driver.Text(Panel("IdleRewardResult/Text_Coin")), DigitExtension::ToCurrencyString(12345.0));
    EXPECT_EQ(Idle()
                  .Grid()
                  .Tile(0)
                  .transform()
                  .Find("Img_Icon")
                  ->gameObject()
                  .GetComponent<engine::ui::Image>()
                  ->sprite(),
              GradeTileGrid::Lookup(eSummonType::Equip, 1).icon);
    auto& animator = *Idle().gameObject().GetComponent<engine::Animator>();
    const auto [starts, change] = Watch(Idle().Grid(), 6, animator, 120);
    // A steady gap of 4 puts tile 5 at 20 frames after tile 0 and the final trigger at 24 frames
    // after it.
    for (std::size_t i = 1; i < 6; ++i)
        EXPECT_EQ(*starts[i] - *starts[i - 1], 4) << i;
    ASSERT_TRUE(change);
    EXPECT_EQ(*change - *starts[5], 4);
    ASSERT_TRUE(driver.Click(Panel("IdleRewardResult/Btn_Exit")));
    // The callback handed to the View call has run by the time the exit click returns, and just
    // once.
    EXPECT_EQ(redraws, 1);

    // Only the gold is set; the item list stays as the struct creates it.
    IdleRewardStruct gold;
    gold.Gold = 50;
    Result().ViewIdleRewardResult(gold, {});
    EXPECT_FALSE(Idle().Grid().Tile(0).gameObject().activeSelf());
    // No tiles to watch, so the list of starts is empty and just the trigger frame is read. An
    // empty reward must still fire it, or the panel would never reach its final state.
    const auto empty = Watch(Idle().Grid(), 0, animator, 60);
    ASSERT_TRUE(empty.second);
    EXPECT_NEAR(*empty.second, 27, 2) << "the opening and 0.1 s, then the final trigger";
}

TEST_F(RewardResultsTest, TheFloatingBoxPanelShowsWhatWasTakenAndItsCloseGrantsNothing)
{
    struct Case
    {
        eDailyBuff kind;
        double count;
        std::string value;
        std::string name;
    };
    // The three kinds are written differently: coins go through the currency formatter after an
    // "x", gems are a plain number after an "x", and the buff is a bare number named by a
    // localized text instead of an asset.
    const Case cases[] = {
        {eDailyBuff::Coin, 12345.0, "x" + DigitExtension::ToCurrencyString(12345.0),
         ResultAssets::AssetName(eAssetType::Coin)},
        {eDailyBuff::Gem, 500, "x500", ResultAssets::AssetName(eAssetType::Gem)},
        {eDailyBuff::CooltimeBuff, 600, "600", LocalizingManager::GetLocalizing(119)},
    };
    for (const Case& c : cases)
    {
        // Read anew for each case just before the panel opens, so the comparison after the click
        // covers both the opening and the close.
        const double gold = Player::Data().Gold();
        const std::int64_t gems = Player::Data().Gem();
        // Starts the count at zero, or the sound of the previous case would make it 2.
        sounds.played.clear();
        Result().ViewRewardCommonResult(c.kind, c.count);
        EXPECT_EQ(driver.Text(Panel("RewardCommonResult/ImageRect/valueText")), c.value);
        EXPECT_EQ(driver.Text(Panel("RewardCommonResult/ImageRect/itemNameText")), c.name);
        EXPECT_EQ(driver.Text(Panel("RewardCommonResult/ImageRect/titleText")),
                  LocalizingManager::GetLocalizing(147));
        EXPECT_EQ(Played(10004), 1);
        ASSERT_TRUE(driver.Click(Panel("RewardCommonResult/ImageRect/Btn_Exit")));
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(Player::Data().Gold(), gold);
        EXPECT_EQ(Player::Data().Gem(), gems) << "taken when the result was produced, not on close";
    }
}

TEST_F(RewardResultsTest, SingleRewardsShowTheirAssetCountAndTitle)
{
    struct Case
    {
        std::function<void()> open;
        eAssetType asset;
        std::string count;
        // A localizing key; the text is looked up when the case is checked.
        std::int32_t title;
    };
    // These three calls all show their result on the PassResult panel. Attendance and pass bring
    // their own titles, 358 and 248, while the custom-key call takes its title, 446, as an
    // argument.
    const Case cases[] = {
        {[this] { Result().ViewAttendanceResult(eAssetType::BossRushKey, 3); }, eAssetType::BossRushKey, "3",
         358},
        {[this] { Result().ViewRewardCustonKeyResult(eAssetType::Gem, 300, 446); }, eAssetType::Gem, "300",
         446},
        {[this] { Result().ViewPassResult(eAssetType::Coin, 20); }, eAssetType::Coin, "20", 248},
    };
    for (const Case& c : cases)
    {
        sounds.played.clear();
        c.open();
        EXPECT_TRUE(OverlayShown());
        EXPECT_EQ(driver.Text(Panel("PassResult/Text_Count")), c.count);
        EXPECT_EQ(driver.Text(Panel("PassResult/itemNameText")), ResultAssets::AssetName(c.asset));
        EXPECT_EQ(driver.Text(Panel("PassResult/Text_Title")), LocalizingManager::GetLocalizing(c.title));
        EXPECT_EQ(driver.Find(Panel("PassResult/Img_Asset"))->GetComponent<engine::ui::Image>()->sprite(),
                  ResultAssets::AssetIcon(c.asset));
        EXPECT_EQ(Played(20016), 1);
        ASSERT_TRUE(driver.Click(Panel("PassResult/Btn_Exit")));
        EXPECT_FALSE(OverlayShown());
    }
}

TEST_F(RewardResultsTest, ClosingTheLastSpinsPrizeTakesTheRouletteButtonOffTheTopBar)
{
    auto* bar = UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::PlayerProperty);
    engine::Transform* found = bar->transform().Find("ButtonsRect/Btn_Roulette");
    ASSERT_NE(found, nullptr) << "the top bar's roulette button";
    engine::GameObject& button = found->gameObject();
    // The pass with two spins left shows that a close alone does not remove the button; the pass
    // with none left shows that the last one does.
    for (const std::int64_t left : {2, 0})
    {
        Player::Data().SetDailyRouletteSpinRemainedCount(left);
        // Switched on by hand so that the outcome does not depend on the pass before or on how the
        // HUD opened.
        button.SetActive(true);
        Result().ViewRouletteResult(eAssetType::Gem, 50);
        EXPECT_EQ(driver.Text(Panel("RouletteResult/ImageRect/valueText")), "x50");
        ASSERT_TRUE(driver.Click(Panel("RouletteResult/ImageRect/Btn_Exit")));
        EXPECT_EQ(button.activeSelf(), left > 0) << left << " spins left";
    }
}

} // namespace
