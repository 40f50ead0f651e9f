/*
 * Opens the window of summon chances from a card in the store and checks the level it starts at,
 * how far the arrows go and how a chance is written. The starting level comes from the experience
 * in the save, and the levels and chances from the draw table, so tests change either one before
 * opening the store.
 */
#include "ui/screens/store/UStorePercentInfoUI.h"

#include "data/DrawSummonTable.h"
#include "ui/store/StoreFixture.h"

#include <gtest/gtest.h>

namespace
{

using Odds = UStorePercentInfoUI;

class UStorePercentInfoUITest : public testing_support::StoreFixture
{
protected:
    static std::string Window(const std::string& path) { return Store("Info_SummonPercent/" + path); }
    static std::string OddsButton(const char* card)
    {
        return Store(std::string("SummonContents/Viewport/Content/") + card + "/Icon_Highlight");
    }
    // Grade 0 reads the table's Common chance and grade 6 its Exotic one, as the last test shows.
    static std::string Percent(int grade)
    {
        return Window("InfoRect/Grade" + std::to_string(grade) + "/PercentTxt");
    }
    // The row is used without a null check, so the level must be one the table holds.
    static std::int64_t ExpOfLevel(std::int64_t level)
    {
        return DataManager::Get<DrawSummonTable>().Item(level)->RequireEXP;
    }
};

TEST_F(UStorePercentInfoUITest, ACardOpensItsLevelAndTheArrowsStopAtBothEnds)
{
    OpenStore();
    // Opening the store may play sounds of its own. Clearing here leaves just those of the click,
    // which are compared in number and order.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(OddsButton("SkillSummon")));
    EXPECT_TRUE(driver.IsVisible(Window("")));
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{10009, 20003}));
    EXPECT_EQ(LabelAt(Window(Odds::kLevel)).text(), "Lv\n1");
    EXPECT_EQ(driver.Text(Percent(0)), "60%");
    EXPECT_EQ(driver.Text(Window(Odds::kOkText)), "OK");
    EXPECT_FALSE(driver.IsInteractable(Window(Odds::kLeft)));
    // The number of rows serves as the top level, which holds while levels run from 1 without
    // gaps.
    const int top = static_cast<int>(DataManager::Get<DrawSummonTable>().GetDataDic().size());
    // Starts at 2 because the window already shows level 1: ten levels take nine clicks.
    for (int level = 2; level <= top; ++level)
        ASSERT_TRUE(driver.Click(Window(Odds::kRight))) << level;
    EXPECT_EQ(LabelAt(Window(Odds::kLevel)).text(), "Lv\n" + std::to_string(top));
    EXPECT_FALSE(driver.CanClick(Window(Odds::kRight)));
    EXPECT_EQ(driver.Text(Percent(6)), "1.2%");
    ASSERT_TRUE(driver.Click(Window(Odds::kLeft)));
    EXPECT_EQ(LabelAt(Window(Odds::kLevel)).text(), "Lv\n" + std::to_string(top - 1));
    ASSERT_TRUE(driver.Click(Window(Odds::kOk)));
    EXPECT_FALSE(driver.Find(Window(""))->activeSelf());
}

// Each opening starts at the card's own level, whatever the window showed last.
TEST_F(UStorePercentInfoUITest, EveryOpeningStartsAtTheCardsLevel)
{
    // Exactly the experience level 4 requires, so the test also shows that reaching the number is
    // enough.
    Save().SetPartnerDrawEXP(ExpOfLevel(4));
    OpenStore();
    ASSERT_TRUE(driver.Click(OddsButton("PartnerSummon")));
    EXPECT_EQ(LabelAt(Window(Odds::kLevel)).text(), "Lv\n4");
    EXPECT_TRUE(driver.IsInteractable(Window(Odds::kLeft)));
    // Leaves the window on a level other than the card's before closing, so a level kept from the
    // last opening would show in the next check.
    ASSERT_TRUE(driver.Click(Window(Odds::kRight)));
    ASSERT_TRUE(driver.Click(Window(Odds::kOk)));
    ASSERT_TRUE(driver.Click(OddsButton("SkillSummon")));
    EXPECT_EQ(LabelAt(Window(Odds::kLevel)).text(), "Lv\n1");
}

TEST_F(UStorePercentInfoUITest, AChanceShowsAsAPercentageWithFourDecimals)
{
    // Chances the packaged table does not hold.
    auto& row = const_cast<Data::DrawSummonData&>(*DataManager::Get<DrawSummonTable>().Item(1));
    // As a percentage this is 0.123, and the chance of 1 below is 100. Neither text is padded with
    // zeros up to four decimals.
    row.Exotic = 0.00123f;
    row.Common = 1.0f;
    OpenStore();
    ASSERT_TRUE(driver.Click(OddsButton("SkillSummon")));
    EXPECT_EQ(driver.Text(Percent(6)), "0.123%");
    EXPECT_EQ(driver.Text(Percent(0)), "100%");
}

} // namespace
