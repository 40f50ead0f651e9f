/*
 * Checks the plunder map: the figures it shows, claiming a quest, zooming onto a building,
 * receiving all income at once, and what closing writes. Tests put the state into the saved data
 * first and open the screen afterwards, since it is drawn and absences are settled on opening.
 * They then click and compare the scene with the data, the tables and the recorded uploads.
 * Elements count from 0 while rows and save entries use building numbers from 1, so Element(3) is
 * building 4.
 */
#include "ui/screens/content/plunder/UPlunderRectUI.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/PlunderLevelData.h"
#include "data/PlunderLevelTable.h"
#include "data/PlunderQuestData.h"
#include "data/PlunderQuestTable.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "ui/results/UResultUI_Plunder.h"
#include "ui/screens/content/plunder/UPlunderDetailUI.h"
#include "ui/screens/plunder/PlunderFixture.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

class UPlunderRectUITest : public testing_support::PlunderFixture
{
protected:
    // The flag goes to the shared fixture; the tutorial variant below passes false to start with
    // the tutorial unfinished.
    explicit UPlunderRectUITest(bool tutorialDone = true) : PlunderFixture(tutorialDone) {}

    // Reads the x scale alone, which stands for the whole zoom.
    float MapScale() const
    {
        return driver.Find(Screen("ElementsItemsRect"))->transform().AsRectTransform()->localScale().x;
    }
    // The background is an object of its own beside the buildings, so its zoom has to be checked
    // separately.
    float BackgroundScale() const
    {
        return driver.Find(Screen("ElementsBackground"))->transform().AsRectTransform()->localScale().x;
    }
    // Buildings 1 (bronze) and 4 (silver) at work for an hour; building 2 (bronze) with less than
    // one coin held.
    void BronzeAndSilverAtWork()
    {
        Data().SetPlunderPlayerLevel(20);
        Build(2, 1);
        Build(4, 1);
        Data().CharacterLevelDictionary().insert_or_assign("2", 50);
        Data().CharacterLevelDictionary().insert_or_assign("3", 50);
        Assign(1, 1);
        Assign(4, 2);
        // Building 2 gets no character, so its half coin and its experience of 4 do not grow
        // during the hour.
        Data().PlunderBuildingAccumulatedAssets().insert_or_assign("2", 0.5);
        Data().PlunderBuildingAccumulatedExp().insert_or_assign("2", 4);
        // The hour passes before the screen opens, because opening settles the absence into the
        // piles that the tests then read.
        Away(1h);
        OpenPlunder();
    }
    std::string Shown(double amount) const { return DigitExtension::ToCurrencyStringZeroPoint(amount); }
};

// With the tutorial unfinished, a large collection is granted without the income result.
class UPlunderRectUITutorialTest : public UPlunderRectUITest
{
protected:
    UPlunderRectUITutorialTest() : UPlunderRectUITest(false) {}
};

TEST_F(UPlunderRectUITest, TheMapShowsTheTreasureThePlunderLevelAndTheQuest)
{
    // Three different amounts, so a label showing the wrong metal would be noticed.
    Data().SetTreasureGold(12);
    Data().SetTreasureSilver(3400);
    Data().SetTreasureBronze(560);
    Data().SetPlunderPlayerLevel(3);
    Data().SetPlunderExpPoint(47);
    Data().SetPlunderQuestIndex(2);
    OpenPlunder();
    EXPECT_EQ(driver.Text(Screen("OwnedAssetsRect/GoldRect/Text_Value")), Shown(12));
    EXPECT_EQ(driver.Text(Screen("OwnedAssetsRect/SilverRect/Text_Value")), Shown(3400));
    EXPECT_EQ(driver.Text(Screen("OwnedAssetsRect/BronzeRect/Text_Value")), Shown(560));
    // The bar measures against the table row of the current level, here level 3, not the next one.
    const std::int64_t required = DataManager::Get<PlunderLevelTable>().Item(3)->RequiredEXP;
    EXPECT_EQ(driver.Text(Screen("EXPRect/fillImage")), "47/" + std::to_string(required));
    EXPECT_FLOAT_EQ(driver.Find(Screen("EXPRect/fillImage"))->GetComponent<engine::ui::Image>()->fillAmount(),
                    47.0f / static_cast<float>(required));
    EXPECT_EQ(driver.Text(Screen("EXPRect/LevelRect/text")), "3");
    const Data::PlunderQuestData& quest = *DataManager::Get<PlunderQuestTable>().Item(2);
    // The quest's name is localized first and then placed, with the target number, into the
    // general quest sentence.
    EXPECT_EQ(driver.Text(Screen("QuestRect/Text_QuestExplanation")),
              LocalizingManager::GetLocalizing(UPlunderRectUI::kQuestTextKey,
                                               LocalizingManager::GetLocalizing(quest.NameKey),
                                               std::to_string(quest.QuestConditionValue)));
    EXPECT_EQ(driver.Text(Screen("QuestRect/RewardLayout/Text_RewardText")),
              Shown(static_cast<double>(quest.RewardValue)));
    EXPECT_EQ(driver.Text(Screen("InfoText")), LocalizingManager::GetLocalizing(UPlunderRectUI::kMapHintKey));
    EXPECT_FALSE(driver.IsVisible(Screen("PurchasedRect"))) << "no boost bought";
}

TEST_F(UPlunderRectUITest, ACompletableQuestLightsUpAndATapClaimsItAndShowsTheNext)
{
    Data().SetPlunderPlayerLevel(3);
    Data().SetPlunderQuestIndex(2);
    const Data::PlunderQuestData& quest = *DataManager::Get<PlunderQuestTable>().Item(2);
    // Guards the premise that plunder level 3 already fulfils quest 2; otherwise the tap would
    // have nothing to claim.
    ASSERT_LE(quest.QuestConditionValue, 3);
    OpenPlunder();
    EXPECT_TRUE(driver.IsVisible(Screen("QuestRect/Highlight_Reward")));
    ASSERT_TRUE(driver.Click(Screen("QuestRect")));
    // The quest moves on with the tap itself, before the result is closed.
    EXPECT_EQ(Data().PlunderQuestIndex(), 3);
    EXPECT_TRUE(ResultShown());
    CloseResults();
    // Quest 3 is not yet fulfilled in this state, so the highlight goes and the quest no longer
    // takes taps.
    EXPECT_FALSE(driver.IsVisible(Screen("QuestRect/Highlight_Reward")));
    EXPECT_FALSE(driver.IsInteractable(Screen("QuestRect")));
}

// Levels and numbers outside the cached number texts (1 to 200) are written as they are.
TEST_F(UPlunderRectUITest, ALevelBeyondTheCachedNumberTextsIsShownAsItIs)
{
    Data().SetPlunderPlayerLevel(250);
    OpenPlunder();
    EXPECT_EQ(driver.Text(Screen("EXPRect/LevelRect/text")), "250");
    // The reward list writes the level in a badge of its own, so the large number is checked there
    // too.
    ASSERT_TRUE(driver.Click(Screen("EXPRect/InfoButton")));
    EXPECT_EQ(driver.Text(Screen("LevelRewardInfoRect/InfoRect/LevelBadge/Text_Level")), "250");
}

TEST_F(UPlunderRectUITest, ZoomingScalesTheMapOverAFifthOfASecondAndLocksTheExitUntilItZoomsOut)
{
    OpenPlunder();
    ASSERT_FLOAT_EQ(MapScale(), 1.0f);
    ASSERT_TRUE(driver.Click(Row(1, "BGButton")));
    EXPECT_TRUE(Plunder().IsZoomingIn());
    // The click has already moved the zoom a little, so the scale lies between its two ends.
    EXPECT_GT(MapScale(), 1.0f);
    EXPECT_LT(MapScale(), 2.0f) << "still on its way";
    // A fifth of a second is 12 frames at 60 per second, which completes the zoom together with
    // the frames of the click.
    Frames(12);
    EXPECT_FLOAT_EQ(MapScale(), 2.0f);
    EXPECT_FLOAT_EQ(BackgroundScale(), 2.0f);
    EXPECT_TRUE(driver.IsVisible(Row(1, "SelectedLine")));
    EXPECT_TRUE(driver.IsVisible(Screen("ExitLock")));
    EXPECT_FALSE(driver.CanClick(Screen("Btn_Exit")));
    EXPECT_EQ(driver.Text(Screen("InfoText")),
              LocalizingManager::GetLocalizing(UPlunderRectUI::kZoomedHintKey));
    // Calls the screen directly with index 1, which is building 2, so the refusal is checked in
    // ZoomIn itself and not just in what can be clicked.
    EXPECT_FALSE(Plunder().ZoomIn(1, *driver.Find(Row(2, ""))->transform().AsRectTransform()))
        << "a second building waits for the zoom out";

    ASSERT_TRUE(driver.Click(Detail("Btn_Exit")));
    // The flag drops as soon as the zoom out starts, while the map is still shrinking, as the
    // scale between 1 and 2 shows.
    EXPECT_FALSE(Plunder().IsZoomingIn());
    EXPECT_LT(MapScale(), 2.0f);
    EXPECT_GT(MapScale(), 1.0f);
    Frames(12);
    EXPECT_FLOAT_EQ(MapScale(), 1.0f);
    const auto* items = driver.Find(Screen("ElementsItemsRect"))->transform().AsRectTransform();
    // Zooming also shifts the map to bring the building into place, so the offset must return to
    // zero along with the scale.
    EXPECT_FLOAT_EQ(items->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(items->anchoredPosition().y, 0.0f);
    EXPECT_FALSE(driver.IsVisible(Row(1, "SelectedLine")));
    EXPECT_TRUE(driver.CanClick(Screen("Btn_Exit")));
}

// The map zooms so that the building stands where the detail leaves room for it.
TEST_F(UPlunderRectUITest, TheZoomedBuildingStandsAboveTheDetail)
{
    OpenPlunder();
    // The first and the last building, checked one after the other on the same open screen.
    for (int building : {1, 8})
    {
        Data().SetPlunderPlayerLevel(100);
        // The level was raised with the screen already open and building 8 was never built, so the
        // row is made clickable by hand.
        Plunder().Element(building - 1).SetIsClickable(true);
        ASSERT_TRUE(driver.Click(Row(building, "BGButton"))) << building;
        // Three frames more than the zoom needs, so the rectangles are measured at rest.
        Frames(15);
        const engine::Rect row = driver.ScreenRect(Row(building, "BGButton"));
        const engine::Rect detail = driver.ScreenRect(Detail(""));
        const engine::Rect screen = driver.ScreenRect(Screen(""));
        // y grows upwards: the row's lower edge must lie above the detail's upper edge, give or
        // take one unit for rounding.
        EXPECT_GT(row.y, detail.y + detail.height - 1.0f) << building << ": not under the detail";
        EXPECT_LE(row.y + row.height, screen.y + screen.height + 1.0f) << building << ": on the screen";
        ASSERT_TRUE(driver.Click(Detail("Btn_Exit")));
        Frames(15);
    }
}

TEST_F(UPlunderRectUITest, ReceiveAllShowsOneResultWithBronzeBeforeSilverAndKeepsPilesBelowOne)
{
    BronzeAndSilverAtWork();
    // The piles are read before the click, which empties them.
    const double bronze = Plunder().Element(0).StackedAssets();
    const double silver = Plunder().Element(3).StackedAssets();
    // The experience of both paid buildings is summed; the 4 held by building 2 stay out, as its
    // pile is below one coin.
    const std::int64_t exp = Plunder().Element(0).StackedExp() + Plunder().Element(3).StackedExp();
    ASSERT_GE(bronze, 1.0);
    ASSERT_GE(silver, 1.0);
    ASSERT_TRUE(driver.Click(Screen("ReceiveButtonRect/Btn_ReceiveAll")));
    EXPECT_DOUBLE_EQ(Data().TreasureBronze(), bronze);
    EXPECT_DOUBLE_EQ(Data().TreasureSilver(), silver);
    ASSERT_TRUE(ResultShown());
    EXPECT_EQ(Result().CurrentMenu(), UResultUI::eSubUI::Plunder);
    const std::string rewards = ResultPanel("PlunderResult/ImageRect/AssetsRect/rewardsRect/");
    EXPECT_TRUE(driver.IsVisible(rewards + "BronzeRect"));
    EXPECT_TRUE(driver.IsVisible(rewards + "SilverRect"));
    EXPECT_FALSE(driver.IsVisible(rewards + "GoldRect"));
    EXPECT_EQ(driver.Text(rewards + "BronzeRect/valueText"), Shown(bronze));
    EXPECT_EQ(driver.Text(rewards + "SilverRect/valueText"), Shown(silver));
    EXPECT_EQ(driver.Text(ResultPanel("PlunderResult/ImageRect/AssetsRect/ReceivedEXPText")),
              "+ " + std::to_string(exp));
    // A pile below one coin is left whole, and its experience stays with it, so nothing is lost to
    // a later collection.
    EXPECT_DOUBLE_EQ(Plunder().Element(1).StackedAssets(), 0.5) << "less than one stays";
    EXPECT_EQ(Plunder().Element(1).StackedExp(), 4);
    EXPECT_DOUBLE_EQ(Data().PlunderBuildingAccumulatedAssets().at("1"), 0);
    EXPECT_DOUBLE_EQ(Data().PlunderBuildingAccumulatedAssets().at("4"), 0);
}

TEST_F(UPlunderRectUITest, ReceiveAllWithNothingOfOneOrMoreDoesNothing)
{
    OpenPlunder();
    ASSERT_TRUE(driver.Click(Screen("ReceiveButtonRect/Btn_ReceiveAll")));
    EXPECT_FALSE(ResultShown());
    // Nothing was collected, so the red dot must not have been reported as changed either.
    EXPECT_TRUE(raised.empty());
}

// The tutorial's silent receive-all grants the silver of the same press too.
TEST_F(UPlunderRectUITutorialTest, TheTutorialReceiveAllGrantsEverySum)
{
    BronzeAndSilverAtWork();
    const double bronze = Plunder().Element(0).StackedAssets();
    const double silver = Plunder().Element(3).StackedAssets();
    // Makes sure the bronze is large enough for the tutorial's silent collection; with less, the
    // test would miss that case.
    ASSERT_GE(bronze, 200.0);
    ASSERT_TRUE(driver.Click(Screen("ReceiveButtonRect/Btn_ReceiveAll")));
    EXPECT_DOUBLE_EQ(Data().TreasureBronze(), bronze);
    EXPECT_DOUBLE_EQ(Data().TreasureSilver(), silver);
    // The kind of result is checked rather than whether one is shown, because the experience
    // gained may still bring up a level result.
    EXPECT_NE(Result().CurrentMenu(), UResultUI::eSubUI::Plunder) << "no income result in the tutorial";
}

TEST_F(UPlunderRectUITest, ClosingWritesTheBuildingsAndSchedulesAnUploadInOneAndAHalfSeconds)
{
    Assign(1, 1);
    OpenPlunder();
    // 2400 frames are 40 seconds, which hold one full cycle of 30 and a third of the next, so one
    // cycle's income is expected in the save.
    Frames(40 * 60);
    // Uploads asked for earlier are dropped, so the list compared below holds just what closing
    // scheduled.
    network.commits.clear();
    ASSERT_TRUE(driver.Click(Screen("Btn_Exit")));
    EXPECT_EQ(network.commits, (std::vector<float>{1.5f}));
    EXPECT_DOUBLE_EQ(Data().PlunderBuildingAccumulatedAssets().at("1"), Model().GetRewardCycle(1));
    EXPECT_FALSE(Plunder().IsActive());
    EXPECT_TRUE(driver.IsVisible(Hub("Plunder/Btn_RectOpen"))) << "back in the hub";
}

TEST_F(UPlunderRectUITest, ABuildingUnlockedByALevelRewardWhileOpenIsUsableAtOnce)
{
    OpenPlunder();
    ASSERT_FALSE(Plunder().Element(1).IsClickable());
    // The last value is the number of the building to unlock. The screen stays open throughout, so
    // the row has to react without being drawn anew on opening.
    Model().OnReceivedLevelUpReward({5, ePlunderRewardType::Plunder, 2});
    EXPECT_TRUE(Plunder().Element(1).IsClickable());
    EXPECT_TRUE(driver.CanClick(Row(2, "BGButton")));
}

TEST_F(UPlunderRectUITest, BoughtBoostsShowTheirBadges)
{
    Data().SetIsPlunderRewardPurchased(true);
    OpenPlunder();
    EXPECT_TRUE(driver.IsVisible(Screen("PurchasedRect")));
    // The frame around the badges is visible, so the storage badge must be hidden by itself: just
    // the income boost was bought.
    EXPECT_FALSE(driver.IsVisible(Screen("PurchasedRect/StorageBadge")));
    EXPECT_EQ(driver.Text(Screen("PurchasedRect/IncomeBadge")),
              LocalizingManager::GetLocalizing(UPlunderRectUI::kIncomeBoostKey));
}

} // namespace
