#include "ui/screens/content/daily/UDailyQuestUI.h"

#include "data/DailyQuestData.h"
#include "data/DailyQuestTable.h"
#include "engine/ui/Label.h"
#include "player/PlayerDailyQuest.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RealFonts.h"
#include "ui/screens/content/ContentFixture.h"
#include "ui/screens/content/daily/UDailyQuestElementUI.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// The daily quest tab opened from the menu bar's quest button over a new player's save.
class UDailyQuestUITest : public testing_support::ContentFixture
{
protected:
    static std::string Tab(const std::string& path) { return Safe("UMainUI/DailyQuestRect/" + path); }
    static std::string Row(const std::string& index, const std::string& path = "")
    {
        return Tab("Scroll View/Viewport/Content/DailyQuestElement" + index +
                   (path.empty() ? "" : "/" + path));
    }
    static PlayerDailyQuest& Module() { return Player::SnapshotDataProperty().DailyQuest(); }
    static const Data::DailyQuestData& Quest(const std::string& index)
    {
        return *DataManager::Get<DailyQuestTable>().Item(index);
    }
    void OpenTab()
    {
        Open();
        ASSERT_TRUE(driver.Click(Menu("Btn_Quest")));
        ASSERT_TRUE(driver.IsVisible(Tab("Text_Title")));
    }
    // Today's drawn quest of the table block starting at `block`.
    static std::string Drawn(std::int64_t block)
    {
        for (const auto& [index, progress] : Save().DailyQuestsDictionary())
            if (std::stoll(index) / 10 == block / 10)
                return index;
        return {};
    }
    void Finish(const std::string& index)
    {
        const auto& quest = Quest(index);
        Module().TriggerQuestProgress(quest.ConditionType, quest.ConditionAmount);
        Frames(1);
    }
    int Sibling(const std::string& index) { return driver.Find(Row(index))->transform().GetSiblingIndex(); }
    int RowCount() { return driver.Find(Tab("Scroll View/Viewport/Content"))->transform().childCount(); }
};

// The set is drawn when the game's interface is set up: one quest of each block of the table, a row
// each, and the countdown runs to the next UTC midnight.
TEST_F(UDailyQuestUITest, TheSetIsDrawnAtSetUpWithARowPerQuestAndACountdownToMidnight)
{
    OpenTab();
    ASSERT_EQ(Save().DailyQuestsDictionary().size(), 5u);
    for (const auto& [index, progress] : Save().DailyQuestsDictionary())
    {
        EXPECT_TRUE(driver.IsVisible(Row(index))) << index;
        EXPECT_FALSE(driver.IsVisible(Row(index, "Img_Attention"))) << index;
        EXPECT_FALSE(driver.IsInteractable(Row(index, "Btn_Reward"))) << index;
    }
    const std::string kill = Drawn(0);
    EXPECT_EQ(driver.Text(Row(kill, "Text_Title")),
              fmt::format("Defeat monsters (0/{})", Quest(kill).ConditionAmount));
    // The clock stands a few frames past 10:00 UTC.
    Frames(1);
    EXPECT_EQ(driver.Text(Tab("TimeRect/TimeImg/leftTimeTxt")), "13:59:59");
    Later(61s);
    EXPECT_EQ(driver.Text(Tab("TimeRect/TimeImg/leftTimeTxt")), "13:58:58");
}

// With the game's fonts, in every language: each quest's title with its finished count reads whole,
// clear of its reward box.
TEST_F(UDailyQuestUITest, TitlesReadWholeClearOfTheirRewardBoxes)
{
    testing_support::RealFonts fonts;
    // The set is drawn with the interface: each quest one step short of its goal (the longest count
    // before the claim), the kill quest claimed.
    OpenTab();
    std::vector<std::string> drawn;
    for (const auto& [index, progress] : Save().DailyQuestsDictionary())
        drawn.push_back(index);
    ASSERT_EQ(drawn.size(), 5u);
    for (const std::string& index : drawn)
        if (Quest(index).ConditionAmount > 1)
            Module().TriggerQuestProgress(Quest(index).ConditionType, Quest(index).ConditionAmount - 1);
    const std::string kill = Drawn(0);
    Finish(kill);
    ASSERT_TRUE(driver.Click(Row(kill, "Btn_Reward")));
    Frames(5);
    engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        language = lang;
        OpenTab();
        for (const auto& [index, progress] : Save().DailyQuestsDictionary())
        {
            EXPECT_TRUE(driver.DrawsWhole(Row(index, "Text_Title"))) << static_cast<int>(lang);
            const engine::Rect both = driver.DrawnTextRect(Row(index, "Text_Title"))
                                          .Intersect(driver.ScreenRect(Row(index, "Btn_Asset")));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                << index << " in language " << static_cast<int>(lang);
        }
        EXPECT_TRUE(driver.DrawsWhole(Row(kill, "CompletedRect/Text"))) << static_cast<int>(lang);
        engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    }
}

// With the game's fonts, in every language: a claim button's caption and a claimed quest's mark
// read whole on one line at the size of the other captions.
TEST_F(UDailyQuestUITest, ClaimCaptionsReadOnOneLine)
{
    testing_support::RealFonts fonts;
    OpenTab();
    const std::string stage = Drawn(10);
    Finish(stage);
    const std::string kill = Drawn(0);
    Finish(kill);
    ASSERT_TRUE(driver.Click(Row(kill, "Btn_Reward")));
    Frames(5);
    engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        language = lang;
        OpenTab();
        const std::string caption = Row(stage, "Btn_Reward/Text");
        const std::string claimed = Row(kill, "CompletedRect/Text");
        for (const std::string& path : {caption, claimed})
        {
            ASSERT_TRUE(driver.IsVisible(path)) << path;
            EXPECT_TRUE(driver.DrawsWhole(path)) << path << " in language " << static_cast<int>(lang);
            EXPECT_EQ(driver.DrawnText(path).find('\n'), std::string::npos)
                << driver.DrawnText(path) << " in language " << static_cast<int>(lang);
            EXPECT_GE(driver.Find(path)->GetComponent<engine::ui::Label>()->fontSize(),
                      driver.Find(Row(stage, "GaugeBar/CompletedText"))
                          ->GetComponent<engine::ui::Label>()
                          ->fontSize())
                << path;
        }
        engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    }
}

// A finished quest moves to the top with its red dot; its claim pays, sends it to the bottom in the
// claimed look, counts a claimed daily quest, and a second tap pays nothing.
TEST_F(UDailyQuestUITest, AFinishedQuestRisesAndItsClaimSinksItAndPaysOnce)
{
    OpenTab();
    const std::string stage = Drawn(10);
    Finish(stage);
    EXPECT_EQ(Sibling(stage), 0);
    EXPECT_TRUE(driver.IsVisible(Row(stage, "Img_Attention")));
    const auto& quest = Quest(stage);
    const double gemsBefore = static_cast<double>(Save().Gem());
    const double creditBefore = Save().SchoolCredit();
    ASSERT_TRUE(driver.Click(Row(stage, "Btn_Reward")));
    EXPECT_EQ(sounds.played.back(), 10004);
    if (quest.RewardType == eAssetType::Gem)
        EXPECT_EQ(static_cast<double>(Save().Gem()), gemsBefore + static_cast<double>(quest.RewardAmount));
    else
        EXPECT_EQ(Save().SchoolCredit(), creditBefore + static_cast<double>(quest.RewardAmount));
    EXPECT_EQ(Sibling(stage), RowCount() - 1);
    EXPECT_TRUE(driver.IsVisible(Row(stage, "CompletedRect")));
    EXPECT_FALSE(driver.IsVisible(Row(stage, "Img_Attention")));
    EXPECT_EQ(driver.Text(Row(stage, "CompletedRect/Text")), "Claimed");
    // The claim counted toward today's "claim daily quests" quest.
    EXPECT_EQ(Save().DailyQuestsDictionary().at(Drawn(40)), Drawn(40) == "40" ? 1 : 0);
    const auto received = Save().DailyQuestsReceivedList().size();
    const auto gems = Save().Gem();
    EXPECT_FALSE(driver.Click(Row(stage, "Btn_Reward")));
    Module().OnReceivedQuestReward(quest.ConditionType, quest.IndexToString);
    EXPECT_EQ(Save().DailyQuestsReceivedList().size(), received);
    EXPECT_EQ(Save().Gem(), gems);
}

// What a row says in each of its states: nothing over the gauge while in progress, "Done" over the
// full gauge of a finished quest waiting for its claim, and one "Claimed" over the claim button once
// claimed (the finished mark gone).
TEST_F(UDailyQuestUITest, EachRowStateSaysWhereTheQuestStands)
{
    OpenTab();
    const std::string stage = Drawn(10);
    const auto gauge = [&] { return Row(stage, "GaugeBar/CompletedText"); };
    EXPECT_FALSE(driver.IsVisible(gauge()));
    EXPECT_EQ(driver.Text(Row(stage, "Btn_Reward/Text")), "Get reward");
    EXPECT_FALSE(driver.IsInteractable(Row(stage, "Btn_Reward")));

    Finish(stage);
    ASSERT_TRUE(driver.IsVisible(gauge()));
    EXPECT_EQ(driver.DrawnText(gauge()), "Done");
    EXPECT_EQ(driver.Text(Row(stage, "Btn_Reward/Text")), "Get reward");
    EXPECT_TRUE(driver.IsInteractable(Row(stage, "Btn_Reward")));

    ASSERT_TRUE(driver.Click(Row(stage, "Btn_Reward")));
    EXPECT_FALSE(driver.IsVisible(gauge()));
    ASSERT_TRUE(driver.IsVisible(Row(stage, "CompletedRect/Text")));
    EXPECT_EQ(driver.DrawnText(Row(stage, "CompletedRect/Text")), "Claimed");
    // The claimed mark lies over the button on a plate of its own: nothing of the button shows.
    const engine::Rect plate = driver.ScreenRect(Row(stage, "CompletedRect/Plate"));
    const engine::Rect button = driver.ScreenRect(Row(stage, "Btn_Reward"));
    EXPECT_LE(plate.x, button.x);
    EXPECT_LE(plate.y, button.y);
    EXPECT_GE(plate.x + plate.width, button.x + button.width);
    EXPECT_GE(plate.y + plate.height, button.y + button.height);
}

// A finished bonus quest shows the ad button, not the claim; the ad opens the claim. Unlocking is
// the day's: the table row is left alone, so the next day's draw of the quest asks again.
TEST_F(UDailyQuestUITest, ABonusQuestNeedsItsAdForTheDay)
{
    StartAds();
    OpenTab();
    const std::string bonus = Drawn(40);
    ASSERT_TRUE(Quest(bonus).IsBonus);
    EXPECT_FALSE(driver.IsInteractable(Row(bonus, "Btn_Advertisement")));
    Finish(bonus);
    EXPECT_FALSE(driver.IsVisible(Row(bonus, "Btn_Reward")));
    ASSERT_TRUE(driver.IsInteractable(Row(bonus, "Btn_Advertisement")));
    // Before the ad the module refuses the claim too.
    const auto gems = Save().Gem();
    Module().OnReceivedQuestReward(Quest(bonus).ConditionType, bonus);
    EXPECT_EQ(Save().Gem(), gems);
    ASSERT_TRUE(driver.Click(Row(bonus, "Btn_Advertisement")));
    Frames(5);
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(driver.IsVisible(Row(bonus, "Btn_Advertisement")));
    ASSERT_TRUE(driver.Click(Row(bonus, "Btn_Reward")));
    EXPECT_TRUE(Quest(bonus).IsBonus);
    // Next UTC day: a fresh set; a bonus quest drawn again waits for its ad again.
    Later(14h);
    Frames(1);
    EXPECT_TRUE(Save().DailyQuestsReceivedList().empty());
    const std::string again = Drawn(40);
    EXPECT_TRUE(Module().NeedsAdvertisement(Quest(again)));
    EXPECT_FALSE(driver.IsVisible(Row(again, "CompletedRect")));
}

// With no ad ready nothing unlocks; with the ad pass the unlock is at once.
TEST_F(UDailyQuestUITest, WithoutAnAdNothingUnlocksAndTheAdPassSkipsIt)
{
    StartAds(false);
    OpenTab();
    const std::string bonus = Drawn(40);
    Finish(bonus);
    ASSERT_TRUE(driver.Click(Row(bonus, "Btn_Advertisement")));
    Frames(5);
    EXPECT_TRUE(Module().NeedsAdvertisement(Quest(bonus)));
    EXPECT_TRUE(driver.IsVisible(Row(bonus, "Btn_Advertisement")));
    Save().SetIsAdvertisementPass(true);
    ASSERT_TRUE(driver.Click(Row(bonus, "Btn_Advertisement")));
    EXPECT_TRUE(driver.IsInteractable(Row(bonus, "Btn_Reward")));
}

// The list is drawn anew after UTC midnight: progress and claims of yesterday are gone and the rows
// show today's quests.
TEST_F(UDailyQuestUITest, TheListRedrawsAfterUtcMidnight)
{
    OpenTab();
    const std::string stage = Drawn(10);
    Finish(stage);
    ASSERT_TRUE(driver.Click(Row(stage, "Btn_Reward")));
    Later(14h);
    Frames(1);
    EXPECT_EQ(DateOf(Save().DailyQuestRefreshedDate()), DateOf(Player::SnapshotDataProperty().UtcNow()));
    EXPECT_TRUE(Save().DailyQuestsReceivedList().empty());
    for (const auto& [index, progress] : Save().DailyQuestsDictionary())
    {
        EXPECT_EQ(progress, 0);
        ASSERT_TRUE(driver.IsVisible(Row(index))) << index;
        EXPECT_FALSE(driver.IsVisible(Row(index, "CompletedRect"))) << index;
    }
    EXPECT_EQ(driver.Text(Tab("TimeRect/TimeImg/leftTimeTxt")), "23:59:59");
}

} // namespace
