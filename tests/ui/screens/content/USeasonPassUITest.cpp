#include "ui/screens/content/season/USeasonPassUI.h"

#include "data/SeasonQuestData.h"
#include "data/SeasonQuestTable.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RealFonts.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/screens/content/season/PremiumPassPurchaseLayer.h"
#include "ui/screens/content/season/SeasonQuestContents.h"
#include "ui/screens/content/season/USeasonQuestLayer.h"
#include "ui/screens/content/season/USeasonRewardLayer.h"
#include "ui/store/StoreFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

using Screen = USeasonPassUI;

// The season pass opened from the top bar over a new player's save; the premium pass is sold
// through the local payment provider and its sandbox dialog.
class USeasonPassUITest : public testing_support::StoreFixture
{
protected:
    static std::string Pass(const std::string& path = "") { return Safe("USeasonPassUI/" + path); }
    static std::string Quest(int slot, const std::string& path)
    {
        return Pass(std::string(Screen::kQuestLayerPath) + "/" + USeasonQuestLayer::kRowsPath + "/Quest" +
                    std::to_string(slot) + "/" + path);
    }
    static std::string Reward(const std::string& path)
    {
        return Pass(std::string(Screen::kRewardLayerPath) + "/" + path);
    }
    static std::string Row(int order, const std::string& path)
    {
        return Reward(std::string(USeasonRewardLayer::kContentPath) + "/Level" + std::to_string(order) + "/" +
                      path);
    }
    void OpenPass()
    {
        ASSERT_TRUE(driver.Click(Safe("UPlayerPropertyUI/ButtonsRect/Btn_SeasonPass")));
        ASSERT_TRUE(driver.IsVisible(Pass(Screen::kExpTextPath)));
    }
    void Reopen()
    {
        ASSERT_TRUE(driver.Click(Pass("Btn_Exit")));
        OpenPass();
    }
    static PlayerSeasonPass& Season() { return Player::SnapshotDataProperty().SeasonPass(); }
    USeasonQuestLayer& Quests() const
    {
        return *driver.Find(Pass(Screen::kQuestLayerPath))->GetComponent<USeasonQuestLayer>();
    }
    float Width(const std::string& path) const
    {
        return static_cast<engine::RectTransform&>(driver.Find(path)->transform()).sizeDelta().x;
    }
    // The slot's quest done, drawn at the next opening of the quest tab.
    static void Finish(int slot, std::int64_t extra = 0)
    {
        const auto& table = DataManager::Get<SeasonQuestTable>();
        Save().SeasonQuestStateDic()[static_cast<std::size_t>(slot)] =
            table.Item(Save().SeasonQuestDic()[static_cast<std::size_t>(slot)])->ConditionAmount + extra;
    }
    void ShowQuests()
    {
        ASSERT_TRUE(driver.Click(Pass(Screen::kRewardTabPath)));
        ASSERT_TRUE(driver.Click(Pass(Screen::kQuestTabPath)));
    }
    // Frames until every spark has landed.
    void LandSparks()
    {
        for (int i = 0; i < 600 && Quests().Flying() > 0; ++i)
            Frames(1);
        ASSERT_EQ(Quests().Flying(), 0u);
    }
};

// The level and the experience bar: level 1 at 0, "MAX" and a full bar from level 30.
TEST_F(USeasonPassUITest, TheBarShowsTheLevelAndTheExperienceInIt)
{
    struct Case
    {
        std::int64_t add;
        const char *level, *exp;
        float share;
    };
    const Case cases[] = {{0, "1", "0 / 20", 0.0f}, {25, "2", "5 / 20", 0.25f}, {565, "30", "MAX", 1.0f}};
    OpenPass();
    // The fill spans its bar when full.
    const float full = Width(Pass("MainContentBox/ExpProgress"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.add);
        if (c.add > 0)
            Season().SetSeasonExp(c.add);
        EXPECT_EQ(driver.Text(Pass(Screen::kLevelTextPath)), c.level);
        EXPECT_EQ(driver.Text(Pass(Screen::kExpTextPath)), c.exp);
        EXPECT_FLOAT_EQ(Width(Pass(Screen::kExpFillPath)), full * c.share);
    }
}

// The count reads where the fill has reached under it: the light count keeps the contrast of large
// text (3:1) with the fill.
TEST_F(USeasonPassUITest, TheExperienceCountReadsOnTheFill)
{
    const auto luminance = [](engine::Color c)
    {
        const auto linear = [](float v)
        { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    OpenPass();
    Season().SetSeasonExp(10);
    Frames(1);
    ASSERT_EQ(driver.DrawnText(Pass(Screen::kExpTextPath)), "10 / 20");
    const engine::Rect count = driver.DrawnTextRect(Pass(Screen::kExpTextPath));
    const engine::Rect fill = driver.ScreenRect(Pass(Screen::kExpFillPath));
    ASSERT_GT(count.Intersect(fill).width, 0.0f) << "the count's left half lies on the fill";
    const float text =
        luminance(driver.Find(Pass(Screen::kExpTextPath))->GetComponent<engine::ui::Label>()->color());
    const float face =
        luminance(driver.Find(Pass(Screen::kExpFillPath))->GetComponent<engine::ui::Image>()->color());
    EXPECT_GE((std::max(text, face) + 0.05f) / (std::min(text, face) + 0.05f), 3.0f);
}

// The open tab survives closing; the tab labels follow it.
// The season ends years after the test's day: like the events, it shows no count of days that far.
TEST_F(USeasonPassUITest, ASeasonYearsFromItsEndShowsNoDaysLeft)
{
    OpenPass();
    EXPECT_EQ(driver.Text(Pass("Text_Period")), "");
}

TEST_F(USeasonPassUITest, ReopeningShowsTheTabLastOpen)
{
    OpenPass();
    EXPECT_TRUE(driver.IsVisible(Reward("BottomContent/Btn_Bonus")));
    ASSERT_TRUE(driver.Click(Pass(Screen::kQuestTabPath)));
    EXPECT_TRUE(driver.IsVisible(Quest(0, SeasonQuestContents::kButtonPath)));
    Reopen();
    EXPECT_EQ(driver.Find(Pass(""))->GetComponent<Screen>()->LayerType(), Screen::eLayerType::Quest);
    EXPECT_TRUE(driver.IsVisible(Quest(0, SeasonQuestContents::kButtonPath)));
    EXPECT_FALSE(driver.IsVisible(Reward("BottomContent/Btn_Bonus")));
}

// The open tab's caption is dark on its lit face, the other's light on its dark one.
TEST_F(USeasonPassUITest, TabCaptionsReadOnTheirFaces)
{
    const auto luminance = [this](const char* tab)
    {
        const engine::Color c =
            driver.Find(Pass(std::string(tab) + "/Text"))->GetComponent<engine::ui::Label>()->color();
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    OpenPass();
    for (const char* open : {Screen::kQuestTabPath, Screen::kRewardTabPath})
    {
        ASSERT_TRUE(driver.Click(Pass(open)));
        for (const char* tab : {Screen::kQuestTabPath, Screen::kRewardTabPath})
        {
            if (std::string_view(tab) == open)
                EXPECT_LT(luminance(tab), 0.3f) << tab << " open";
            else
                EXPECT_GT(luminance(tab), 0.7f) << tab << " with " << open << " open";
        }
    }
}

// The four states of a quest row, and the claim's sparks: 7 for a daily quest, 21 for a weekly
// one, pooled; closing the tab mid-flight recycles them at once.
TEST_F(USeasonPassUITest, AQuestDoneOnceSaysOnce)
{
    // The daily quests of one clear or one collection.
    const std::pair<std::int64_t, const char*> cases[] = {{2, "Collect idle rewards once"},
                                                          {6, "Clear the Boss Rush once"},
                                                          {7, "Clear the Gold Vault once"},
                                                          {9, "Clear the Town Raid once"},
                                                          {10, "Clear the Training Ground once"}};
    OpenPass();
    for (const auto& [quest, title] : cases)
    {
        Save().SeasonQuestDic()[0] = quest;
        ShowQuests();
        EXPECT_EQ(driver.Text(Quest(0, "Text_Title")), title);
    }
}

TEST_F(USeasonPassUITest, QuestRowsShowTheirStatesAndAClaimSendsPooledSparks)
{
    OpenPass();
    ASSERT_TRUE(driver.Click(Pass(Screen::kQuestTabPath)));
    EXPECT_FALSE(driver.IsVisible(Pass(std::string(Screen::kQuestLayerPath) + "/Img_Exp")))
        << "the sparks' pattern shows no star of its own beside the tabs";
    // Without the pass the weekly rows are covered and locked.
    for (int slot : {3, 4})
    {
        EXPECT_TRUE(driver.IsVisible(Quest(slot, SeasonQuestContents::kLockedPath))) << slot;
        EXPECT_EQ(driver.Text(Quest(slot, SeasonQuestContents::kLockedPath)), "Premium pass required");
        EXPECT_EQ(driver.Text(Quest(slot, SeasonQuestContents::kButtonTextPath)), "In progress");
        EXPECT_FALSE(driver.CanClick(Quest(slot, SeasonQuestContents::kButtonPath)));
    }
    EXPECT_FALSE(driver.IsVisible(Quest(0, SeasonQuestContents::kMaskPath)));
    const auto& quests = DataManager::Get<SeasonQuestTable>();
    EXPECT_EQ(driver.Text(Quest(0, "Img_Reward/Text_Count")),
              std::to_string(quests.Item(Save().SeasonQuestDic()[0])->RewardExp));
    EXPECT_TRUE(driver.IsVisible(Quest(0, "Img_Reward/Text_Count")));
    EXPECT_EQ(driver.Text(Quest(0, SeasonQuestContents::kButtonTextPath)), "In progress");
    EXPECT_EQ(driver.Text(Quest(0, SeasonQuestContents::kCountPath)).substr(0, 2), "0/");

    Finish(0, 2);
    ShowQuests();
    EXPECT_EQ(driver.Text(Quest(0, SeasonQuestContents::kButtonTextPath)), "Claim");
    const std::string count = driver.Text(Quest(0, SeasonQuestContents::kCountPath));
    const std::int64_t goal = std::stoll(count.substr(count.find('/') + 1));
    EXPECT_EQ(count, std::to_string(goal + 2) + "/" + std::to_string(goal)) << "the true count";
    ASSERT_TRUE(driver.Click(Quest(0, SeasonQuestContents::kButtonPath)));
    EXPECT_EQ(driver.Text(Quest(0, SeasonQuestContents::kButtonTextPath)), "Done");
    EXPECT_TRUE(driver.IsVisible(Quest(0, SeasonQuestContents::kTakedPath)));
    EXPECT_EQ(Quests().Flying(), static_cast<std::size_t>(USeasonQuestLayer::kDailySparks));
    LandSparks();
    EXPECT_EQ(Quests().Pooled(), 7u);

    // With the pass, a weekly claim: 21 sparks, 7 of them reused; the tab closed mid-flight.
    Save().SetIsPremiumPass(true);
    Finish(3);
    ShowQuests();
    EXPECT_FALSE(driver.IsVisible(Quest(3, SeasonQuestContents::kMaskPath)));
    ASSERT_TRUE(driver.Click(Quest(3, SeasonQuestContents::kButtonPath)));
    EXPECT_EQ(Quests().Flying(), static_cast<std::size_t>(USeasonQuestLayer::kWeeklySparks));
    EXPECT_EQ(Quests().Made(), 21u);
    Frames(5);
    ASSERT_TRUE(driver.Click(Pass(Screen::kRewardTabPath)));
    EXPECT_EQ(Quests().Flying(), 0u);
    EXPECT_EQ(Quests().Pooled(), 21u);
}

// With the game's fonts, in every language: a locked weekly row's "Premium pass required" reads
// whole and clear of the quest's title, which stays in sight.
TEST_F(USeasonPassUITest, ALockedRowsReasonReadsWholeAndClearOfItsTitle)
{
    testing_support::RealFonts fonts;
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        language = lang;
        if (!UIManager::HasInstance())
            Open();
        OpenPass();
        ASSERT_TRUE(driver.Click(Pass(Screen::kQuestTabPath)));
        for (int slot : {3, 4})
        {
            const std::string reason = Quest(slot, std::string(SeasonQuestContents::kLockedPath) + "/Text");
            ASSERT_TRUE(driver.IsVisible(reason));
            EXPECT_TRUE(driver.DrawsWhole(reason)) << static_cast<int>(lang);
            const engine::Rect both =
                driver.DrawnTextRect(reason).Intersect(driver.DrawnTextRect(Quest(slot, "Text_Title")));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                << slot << " in language " << static_cast<int>(lang);
        }
        engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    }
}

// Past level 30 every 20 experience buys a bonus box: 45 -> 25 -> 5 over 20, then nothing.
TEST_F(USeasonPassUITest, TheBonusButtonTakesABoxPerTwentyExperience)
{
    Season().SetSeasonExp(PlayerSeasonPass::MaxLevelExp + 45);
    OpenPass();
    const std::string exp = Reward(USeasonRewardLayer::kBonusExpPath);
    const std::string boxes = Reward(USeasonRewardLayer::kBonusCountPath);
    const float full = Width(Reward(USeasonRewardLayer::kBonusFillPath));
    EXPECT_EQ(driver.Text(exp), "45/20");
    EXPECT_EQ(driver.Text(boxes), "0/50");
    const std::pair<const char*, const char*> taps[] = {
        {"25/20", "1/50"}, {"5/20", "2/50"}, {"5/20", "2/50"}};
    for (const auto& [left, taken] : taps)
    {
        ASSERT_TRUE(driver.Click(Reward(USeasonRewardLayer::kBonusPath)));
        driver.BackKey();
        Frames(2);
        OpenPass();
        EXPECT_EQ(driver.Text(exp), left);
        EXPECT_EQ(driver.Text(boxes), taken);
    }
    EXPECT_FLOAT_EQ(Width(Reward(USeasonRewardLayer::kBonusFillPath)), full * 0.25f);
    EXPECT_EQ(Save().SeasonBonusCount(), 2);
}

// A level's normal reward is taken by a tap; a locked premium slot only explains itself; a reward
// only the premium track offers does not light the reward dot while the pass is not owned.
TEST_F(USeasonPassUITest, RewardsAreTakenByATapAndLockedOnesExplainThemselves)
{
    OpenPass();
    const std::string dot = Pass(std::string(Screen::kRewardTabPath) + "/Img_Attention");
    EXPECT_TRUE(driver.IsVisible(dot));
    const std::int64_t gems = Save().Gem();
    ASSERT_TRUE(driver.Click(Row(1, "Btn_SeasonPassContents_Normal")));
    EXPECT_EQ(Season().GetSeasonPassRewardState(eSeasonPassType::Normal, 1), eSeasonPassRewardState::Taked);
    EXPECT_GT(Save().Gem(), gems);
    EXPECT_TRUE(driver.IsVisible(Row(1, "Btn_SeasonPassContents_Normal/Img_Pannel")));
    EXPECT_FALSE(driver.IsVisible(dot)) << "the premium reward of level 1 needs the pass";
    ASSERT_TRUE(driver.Click(Row(2, "Btn_SeasonPassContents_Premium")));
    auto* tooltip =
        dynamic_cast<UTooltipUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Tooltip));
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->IsEnabled);
    // The next new touch closes it.
    driver.Tap(driver.Center(Pass(Screen::kLevelTextPath)));
    Frames(1);
    EXPECT_FALSE(tooltip->IsEnabled);
    EXPECT_EQ(Season().GetSeasonPassRewardState(eSeasonPassType::Premium, 2),
              eSeasonPassRewardState::ImpossibleTake);
}

// A taken reward's stamp is neither a reward's icon nor the star the season's points are shown as:
// a stamp like them does not read as taken.
TEST_F(USeasonPassUITest, ATakenRewardsStampIsNoRewardsIcon)
{
    const auto sprite = [this](const std::string& path)
    { return driver.Find(path)->GetComponent<engine::ui::Image>()->sprite(); };
    OpenPass();
    ASSERT_TRUE(driver.Click(Row(1, "Btn_SeasonPassContents_Normal")));
    const std::string stamp = Row(1, "Btn_SeasonPassContents_Normal/Img_Pannel/Check");
    ASSERT_TRUE(driver.IsVisible(stamp));
    EXPECT_NE(sprite(stamp), sprite(Quest(0, "Img_Reward"))) << "the points' star";
    for (int order = 1; order <= 30; ++order)
        for (const char* pass : {"Btn_SeasonPassContents_Normal", "Btn_SeasonPassContents_Premium"})
            EXPECT_NE(sprite(Row(order, std::string(pass) + "/Img_Item")), sprite(stamp))
                << pass << " " << order;
}

// The premium pass is bought through the payment provider: a cancelled payment leaves it locked;
// a paid one opens it, closes the layer and greys its buy button.
// The popup lists what the pass gives; the locked rows' "Premium pass required" is none of it.
TEST_F(USeasonPassUITest, ThePremiumPassListsItsThreeBenefits)
{
    OpenPass();
    ASSERT_TRUE(driver.Click(Pass(Screen::kPassButtonPath)));
    const std::string layer = Pass(std::string(Screen::kPremiumPath) + "/");
    EXPECT_EQ(driver.Text(layer + "Img_Info1/Text"), "30 premium rewards");
    EXPECT_EQ(driver.Text(layer + "Img_Info2/Text"), "Weekly season quests");
    EXPECT_EQ(driver.Text(layer + "Img_Info3/Text"), "200 season EXP at once");
}

TEST_F(USeasonPassUITest, ThePremiumPassIsSoldOnlyThroughAConfirmedPayment)
{
    OpenPass();
    const std::string layer = Pass(std::string(Screen::kPremiumPath) + "/");
    const std::string buy = layer + PremiumPassPurchaseLayer::kBuyPath;
    ASSERT_TRUE(driver.Click(Pass(Screen::kPassButtonPath)));
    ASSERT_TRUE(driver.Click(buy));
    ASSERT_TRUE(dialog.Showing());
    EXPECT_FALSE(Save().IsPremiumPass()) << "nothing before the answer";
    Frames(1);
    ASSERT_TRUE(driver.Click("SandboxPayment/Panel/Btn_Cancel"));
    Frames(2);
    EXPECT_FALSE(Save().IsPremiumPass());
    EXPECT_EQ(Season().GetSeasonPassQuestState(3), eSeasonQuestState::NonePremiumPass);
    EXPECT_TRUE(driver.IsInteractable(buy));

    ASSERT_TRUE(driver.Click(buy));
    Frames(1);
    ASSERT_TRUE(driver.Click("SandboxPayment/Panel/Btn_Buy"));
    Frames(2);
    EXPECT_TRUE(Save().IsPremiumPass());
    EXPECT_EQ(Save().SeasonExp(), PlayerSeasonPass::PremiumPassExp);
    EXPECT_FALSE(driver.Find(layer + PremiumPassPurchaseLayer::kBuyPath)->activeInHierarchy());
    EXPECT_TRUE(provider->Unacknowledged("me").empty());
    ASSERT_TRUE(driver.Click(Pass(Screen::kPassButtonPath)));
    EXPECT_FALSE(driver.IsInteractable(buy));
}

} // namespace
