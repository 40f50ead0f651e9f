/*
 * Checks the result panel for plunder income, level-ups and quests, and what its closing sets off.
 * Each test prepares the player's data, opens the panel through one of the View calls, reads it by
 * path and closes it with the exit button or the back key. Closing clears the income lines and
 * frees the panel, and it may open a reward box or the adventure offer. The offer depends on a
 * count of closes and on saved keys, both of which carry over between closes, so the order and
 * number of closes in a test matter.
 */
#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/PlunderLevelTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/results/ResultAssets.h"
#include "ui/results/ResultFixture.h"
#include "ui/results/UResultUI_Plunder.h"
#include "ui/results/UResultUI_RewardBox.h"

#include <gtest/gtest.h>

namespace
{

using Sub = UResultUI::eSubUI;

class PlunderResultTest : public testing_support::ResultFixture
{
protected:
    // 40 is past the 37 that the offers require, so they can come by default. Tests about
    // something else lower it to 1.
    PlunderResultTest() { Player::Data().SetQuestOrder(40); }
    UResultUI_Plunder& Plunder() const { return *Result().PanelAs<UResultUI_Plunder>(Sub::Plunder); }
    bool Shown(const std::string& path) const
    {
        return driver.Find(Panel("PlunderResult/ImageRect/" + path))->activeSelf();
    }
    std::string Text(const std::string& path) const
    {
        return driver.Text(Panel("PlunderResult/ImageRect/" + path));
    }
    bool OfferShown() const { return ScreenShown(GameUI::Row::AdventurePopupUI); }
    // A failed assertion here ends only this helper and the calling test goes on. ASSERT_TRUE
    // needs a function that returns void, which is why ShowAndClose calls this helper for the
    // click.
    void Close() { ASSERT_TRUE(driver.Click(Panel("PlunderResult/ImageRect/Btn_Exit"))); }
    // One quest result shown and closed; whether the offer came with this close.
    bool ShowAndClose()
    {
        // Hidden first, so that a true result can only come from this close and not from an
        // earlier offer still on screen.
        UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::AdventurePopupUI)->Disable();
        Result().ViewPlunderQuestResult(eAssetType::Gem, 10);
        Close();
        return OfferShown();
    }
};

TEST_F(PlunderResultTest, IncomeLevelAndQuestEachShowTheirOwnLayoutAndKeepThePanelBusy)
{
    Player::Data().SetQuestOrder(1); // no offer in the way
    Player::Data().SetPlunderPlayerLevel(3);
    Player::Data().SetPlunderExpPoint(47);
    const std::int64_t required = DataManager::Get<PlunderLevelTable>().Item(3)->RequiredEXP;
    // Kinds and amounts are paired by position: bronze 1200, gold 3, bronze 2500. Bronze occurs
    // twice and has one line, which must end up showing 2500; silver is absent, so its line stays
    // hidden.
    Result().ViewPlunderRewardResult(
        {eAssetType::TreasureBronze, eAssetType::TreasureGold, eAssetType::TreasureBronze},
        {1200.0, 3.0, 2500.0}, 40);
    EXPECT_TRUE(Result().IsPlunderLayerEnabled());
    EXPECT_TRUE(Shown("AssetsRect"));
    EXPECT_FALSE(Shown("LevelUpRect"));
    EXPECT_FALSE(Shown("QuestRect"));
    EXPECT_TRUE(Shown("AssetsRect/rewardsRect/BronzeRect"));
    EXPECT_FALSE(Shown("AssetsRect/rewardsRect/SilverRect"));
    EXPECT_EQ(Text("AssetsRect/rewardsRect/BronzeRect/valueText"),
              DigitExtension::ToCurrencyStringZeroPoint(2500.0))
        << "the later entry of a treasure wins";
    EXPECT_EQ(Text("AssetsRect/ReceivedEXPText"), "+ 40");
    // The bar's text shows the stored 47 and not 87: the 40 received is only displayed, and
    // opening the panel does not add it again.
    EXPECT_EQ(Text("Header/Text_PlayerEXP"), "47/" + std::to_string(required));
    EXPECT_EQ(Text("Header/LevelBadge/Text_PlunderLevel"), "3");
    Close();
    EXPECT_FALSE(Result().IsPlunderLayerEnabled());
    EXPECT_FALSE(Shown("AssetsRect/rewardsRect/BronzeRect")) << "the lines go with the close";

    // Read before the panel opens, so that a grant on opening or on closing would both show up.
    const std::int64_t gems = Player::Data().Gem();
    Result().ViewPlunderLevelUpResult({4, ePlunderRewardType::Gem, 100});
    EXPECT_TRUE(Shown("LevelUpRect"));
    EXPECT_FALSE(Shown("AssetsRect"));
    EXPECT_EQ(Text("LevelUpRect/valueText"), "x100");
    EXPECT_EQ(Text("LevelUpRect/LevelImage/text"), "4");
    // Only the new level, 4, is passed in; the old one shown beside it is 4 - 1 = 3.
    EXPECT_EQ(Text("LevelUpRect/LevelImage2/text"), "3");
    EXPECT_EQ(Text("Text_IconName"), ResultAssets::AssetName(eAssetType::Gem));
    Close();
    EXPECT_EQ(Player::Data().Gem(), gems) << "the level's reward was granted when the level was reached";

    Result().ViewPlunderQuestResult(eAssetType::TreasureSilver, 7);
    EXPECT_TRUE(Shown("QuestRect"));
    EXPECT_EQ(Text("QuestRect/titleText"), LocalizingManager::GetLocalizing(1125));
    EXPECT_EQ(Text("QuestRect/valueText"), "x7");
    Close();
}

TEST_F(PlunderResultTest, ALevelsRewardBoxIsShownWhenTheLevelPanelCloses)
{
    // Below the offers' quest order, so the reward box is the only thing that can follow the
    // close.
    Player::Data().SetQuestOrder(1);
    PlunderLevelUpResultStruct level{5, ePlunderRewardType::RewardBox2, 1};
    level.BoxContents = {{eSummonType::Equip, 1, 3}, {eSummonType::Equip, 2, 1}};
    Result().ViewPlunderLevelUpResult(level);
    // The box has to wait while the level panel is open, or the two would compete for the same
    // overlay.
    EXPECT_FALSE(Result().IsRewardBoxLayerEnabled());
    Close();
    EXPECT_FALSE(Result().IsPlunderLayerEnabled());
    EXPECT_TRUE(Result().IsRewardBoxLayerEnabled());
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Result().CurrentMenu(), Sub::RewardBox);
    // One tile for each of the two entries in BoxContents.
    EXPECT_EQ(Result().PanelAs<UResultUI_RewardBox>(Sub::RewardBox)->Grid().TileCount(), 2u);

    // The same through the back key: the box still shows, the plunder panel is no longer busy.
    Result().ViewPlunderLevelUpResult(level);
    driver.BackKey();
    Frames(1);
    EXPECT_FALSE(Result().IsPlunderLayerEnabled());
    EXPECT_EQ(Result().CurrentMenu(), Sub::RewardBox);
    EXPECT_TRUE(OverlayShown());
}

TEST_F(PlunderResultTest, ALevelNeedingNoExperienceFillsTheBar)
{
    // The row is edited in the shared table, so its old value is kept and put back straight after
    // the view. No assertion stands in between that could leave the test early with the row
    // changed. The fill is set while the panel opens, so it can be checked after the row is
    // restored.
    auto& row = const_cast<Data::PlunderLevelData&>(*DataManager::Get<PlunderLevelTable>().Item(2));
    const std::int64_t kept = row.RequiredEXP;
    // With 0 required, the ratio 5 / 0 has no usable value, so this case needs an answer of its
    // own: a full bar.
    row.RequiredEXP = 0;
    Player::Data().SetPlunderPlayerLevel(2);
    Player::Data().SetPlunderExpPoint(5);
    Result().ViewPlunderQuestResult(eAssetType::Gem, 1);
    row.RequiredEXP = kept;
    const auto* fill = driver.Find(Panel("PlunderResult/ImageRect/Header/Img_PlayerEXPFill"))
                           ->GetComponent<engine::ui::Image>();
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    Close();
    Player::Data().SetPlunderPlayerLevel(500);
    Result().ViewPlunderQuestResult(eAssetType::Gem, 1);
    EXPECT_EQ(fill->fillAmount(), 1.0f) << "a level the table lacks reads full too";
}

TEST_F(PlunderResultTest, TheFirstCloseOfARunBringsTheAdventureOffer)
{
    EXPECT_TRUE(ShowAndClose());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(UResultUI_Plunder::kFirstOfferKey));
    // The first close counts toward the ten, so only eight quiet ones lie between the two offers.
    for (int close = 2; close <= 9; ++close)
        EXPECT_FALSE(ShowAndClose()) << close;
    EXPECT_TRUE(ShowAndClose()) << "the 10th close";
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(UResultUI_Plunder::kSecondOfferKey));
    // Twelve closes go past another full round of ten, which shows that the stored keys stop the
    // offers for good and not just until the next tenth close.
    for (int close = 1; close <= 12; ++close)
        EXPECT_FALSE(ShowAndClose()) << "both offers shown: " << close;
}

TEST_F(PlunderResultTest, WithTheFirstOfferSeenTheTenthCloseBringsTheSecond)
{
    // With this key already saved, the first close of the run stays quiet and only the tenth can
    // bring an offer.
    engine::PlayerPrefs::SetInt(UResultUI_Plunder::kFirstOfferKey, 1);
    for (int close = 1; close <= 9; ++close)
        EXPECT_FALSE(ShowAndClose()) << close;
    EXPECT_TRUE(ShowAndClose());
    EXPECT_EQ(Plunder().UiCount(), 0) << "the count starts over";
}

TEST_F(PlunderResultTest, BeforeQuestOrderThirtySevenOrWithTheStorageBoughtNoOfferComes)
{
    // 30 is below the required 37, so even the first close, which would otherwise bring the offer,
    // stays quiet.
    Player::Data().SetQuestOrder(30);
    EXPECT_FALSE(ShowAndClose());
    for (int close = 2; close <= 5; ++close)
        EXPECT_FALSE(ShowAndClose());
    // Closes are counted all along: reaching order 37 in the same run, the 10th close offers.
    Player::Data().SetQuestOrder(37);
    // The order now suffices and the first offer was never shown, yet closes 6 to 9 bring nothing:
    // that offer belongs to the first close of a run alone.
    for (int close = 6; close <= 9; ++close)
        EXPECT_FALSE(ShowAndClose()) << close;
    EXPECT_TRUE(ShowAndClose()) << "the 10th close";
    // The offer on the tenth close is the second one, so it must not mark the first as shown.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(UResultUI_Plunder::kFirstOfferKey));

    Player::Data().SetIsPlunderMaxStoragePurchased(true);
    // Clearing the saved keys leaves the purchase as the only reason for silence. The count
    // started over with the last offer, so these ten closes cover both the first and the tenth.
    engine::PlayerPrefs::Reset();
    for (int close = 1; close <= 10; ++close)
        EXPECT_FALSE(ShowAndClose()) << close;
}

} // namespace
