#include "ui/screens/content/battle/UBattleContentsUI.h"

#include "core/TimeManager.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RealFonts.h"
#include "ui/framework/StoreShortcut.h"
#include "ui/hud/UGuideUI.h"
#include "ui/screens/content/ContentFixture.h"
#include "ui/screens/content/battle/UBattleContentsElement.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

// The side-mode tab opened from the menu bar's battle button over a new player's save.
class UBattleContentsUITest : public testing_support::ContentFixture
{
protected:
    static std::string Tab(const std::string& path) { return Safe("UMainUI/BattleContentsRect/" + path); }
    static std::string Row(const std::string& mode, const std::string& path)
    {
        return Tab("Scroll View/Viewport/Content/" + mode + "/" + path);
    }
    // The clock of game time exists, as in the game, so the store's highlight can hold it.
    UBattleContentsUITest() { TimeManager::Instance().IsActiveTimeFlow = true; }
    ~UBattleContentsUITest() override
    {
        UBattleContentsElement::SetLocalOffsetSource({});
        TimeManager::Instance().IsActiveTimeFlow = true;
    }
    void OpenTab()
    {
        Open();
        ASSERT_TRUE(driver.Click(Menu("Btn_BattleContents")));
        Frames(20);
        ASSERT_TRUE(driver.IsVisible(Tab("Img_NameTag/Text_Title")));
    }
    static SnapshotDataProperty& Owner() { return Player::SnapshotDataProperty(); }
};

// A new record shows level 1 and both entry keys of every mode.
TEST_F(UBattleContentsUITest, ANewRecordShowsLevelOneAndTwoKeys)
{
    OpenTab();
    for (const char* mode : {"BossRush", "GoldDungeon", "TownOffense"})
    {
        EXPECT_EQ(driver.Text(Row(mode, "LevelSelectRect/Text")), "Lv\n1") << mode;
        EXPECT_FALSE(driver.IsInteractable(Row(mode, "LevelSelectRect/Btn_Left"))) << mode;
        EXPECT_FALSE(driver.IsInteractable(Row(mode, "LevelSelectRect/Btn_Right"))) << mode;
    }
    for (const char* mode : {"BossRush", "GoldDungeon", "TownOffense", "SBD"})
    {
        EXPECT_EQ(driver.Text(Row(mode, "Btn_Join/Image_KeyCount/Text")), "2/2") << mode;
        EXPECT_TRUE(driver.IsVisible(Row(mode, "Btn_Join/Image_KeyCount/Image_Key"))) << mode;
    }
    EXPECT_EQ(driver.Text(Tab("Layout_Key/BossRush/Text")), "2/2");
}

// The info button beside the keys' refill line opens the keys' tooltip below it.
TEST_F(UBattleContentsUITest, TheKeysInfoButtonOpensTheKeysTooltip)
{
    OpenTab();
    ASSERT_TRUE(driver.Click(Tab(UBattleContentsUI::kKeysInfoPath)));
    const std::string tooltip = Safe("UToolTipUI/DescriptionDownward/");
    ASSERT_TRUE(driver.IsVisible(tooltip + "TitleTxt"));
    EXPECT_EQ(driver.Text(tooltip + "TitleTxt"), "Entry keys");
    EXPECT_EQ(
        driver.Text(tooltip + "DescriptionBG/DescriptionTxt"),
        "Each mode uses its own entry key. Keys refill daily at 00:00 UTC; the store's dungeon packs give "
        "more.");
    const engine::Rect box = driver.ScreenRect(Safe("UToolTipUI/DescriptionDownward"));
    const engine::Rect screen{0, 0, 540, 960};
    EXPECT_TRUE(screen.Contains(box.min()) && screen.Contains(box.max())) << "the tooltip stays on screen";
    ASSERT_TRUE(driver.Click(tooltip + "Btn_OK"));
    EXPECT_FALSE(driver.IsVisible(tooltip + "TitleTxt"));
}

// With no entry key and one bonus key the join plays the ad, turns the bonus key into an entry key
// and starts the stage at the chosen level.
TEST_F(UBattleContentsUITest, ABonusKeyIsTurnedIntoAnEntryKeyByTheAd)
{
    StartAds();
    Owner().SetContentsKeyCount(eContentsType::GoldDungeon, 0);
    Owner().SetContentsBonusKeyCount(eContentsType::GoldDungeon, 1);
    OpenTab();
    EXPECT_EQ(driver.Text(Row("GoldDungeon", "Btn_Join/Image_KeyCount/Text")), "Bonus Reward: 1/2");
    EXPECT_TRUE(driver.IsVisible(Row("GoldDungeon", "Btn_Join/Image_KeyCount/Image_Ad")));
    ASSERT_TRUE(driver.Click(Row("GoldDungeon", "Btn_Join")));
    Frames(5);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Owner().GetContentsBonusKeyCount(eContentsType::GoldDungeon), 0);
    EXPECT_EQ(Owner().GetContentsKeyCount(eContentsType::GoldDungeon), 1);
    EXPECT_EQ(Owner().GetContentsSelectLevel(eContentsType::GoldDungeon), 1);
    EXPECT_FALSE(driver.IsVisible(Tab("Img_NameTag/Text_Title")));
}

// With the game's fonts, in every language, a row's join button shows its bonus count whole.
TEST_F(UBattleContentsUITest, TheBonusCountReadsWholeInEveryLanguage)
{
    testing_support::RealFonts fonts;
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        language = lang;
        Owner().SetContentsKeyCount(eContentsType::GoldDungeon, 0);
        Owner().SetContentsBonusKeyCount(eContentsType::GoldDungeon, 2);
        OpenTab();
        const std::string count = Row("GoldDungeon", "Btn_Join/Image_KeyCount/Text");
        EXPECT_NE(driver.Text(count).find("2/2"), std::string::npos);
        EXPECT_TRUE(driver.DrawsWhole(count)) << static_cast<int>(lang);
        engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    }
}

// With no key at all the join is off, the label reads 0/2 and then counts down to local midnight.
TEST_F(UBattleContentsUITest, WithNoKeyTheRowCountsDownToLocalMidnight)
{
    // A device two hours ahead of UTC: local midnight is 22:00 UTC, 12 h after 10:00 UTC.
    UBattleContentsElement::SetLocalOffsetSource([] { return std::chrono::seconds{2h}; });
    Owner().SetContentsKeyCount(eContentsType::BossRush, 0);
    Owner().SetContentsBonusKeyCount(eContentsType::BossRush, 0);
    Open();
    ASSERT_TRUE(driver.Click(Menu("Btn_BattleContents")));
    EXPECT_EQ(driver.Text(Row("BossRush", "Btn_Join/Image_KeyCount/Text")), "0/2");
    Frames(2);
    EXPECT_EQ(driver.Text(Row("BossRush", "Btn_Join/Image_KeyCount/Text")), "11:59");
    EXPECT_FALSE(driver.CanClick(Row("BossRush", "Btn_Join")));
    Later(3h);
    EXPECT_EQ(driver.Text(Row("BossRush", "Btn_Join/Image_KeyCount/Text")), "08:59");
}

// From quest order 37 with no entry key the promotion shows (picture after 0.5 s, button after 1 s);
// its button opens the package tab with the highlight of mask row 78 while the game waits.
TEST_F(UBattleContentsUITest, ThePromotionOpensTheStoreOnTheDungeonPacks)
{
    Save().SetQuestOrder(37);
    for (auto type : {eContentsType::BossRush, eContentsType::GoldDungeon, eContentsType::TownOffense,
                      eContentsType::SBD})
        Owner().SetContentsKeyCount(type, 0);
    Owner().SetContentsBonusKeyCount(eContentsType::BossRush, 2);
    OpenTab();
    // A third of a second after the opening: nothing yet; the picture at 0.5 s, the button at 1 s.
    EXPECT_FALSE(driver.IsVisible(Tab("BattlePopup/Img_Character")));
    Frames(15);
    EXPECT_TRUE(driver.IsVisible(Tab("BattlePopup/Img_Character")));
    EXPECT_FALSE(driver.IsVisible(Tab("BattlePopup/Bubble")));
    Frames(30);
    ASSERT_TRUE(driver.Click(Tab("BattlePopup/Bubble/Btn_Store")));
    Frames(20);
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store);
    EXPECT_TRUE(driver.IsVisible(Safe("UMainUI/StoreRect/PackageContents")));
    EXPECT_TRUE(StoreShortcut::IsWaiting());
    EXPECT_FALSE(TimeManager::Instance().IsActiveTimeFlow);
    EXPECT_EQ(Save().PurchasingState().at("dailydungeonpack_01"), 0);
}

// With every pack bought the promotion's store opens with no highlight and the game keeps running;
// below quest order 37 none shows.
TEST_F(UBattleContentsUITest, ThePromotionFollowsThePurchasesAndTimeRunsWithoutAMask)
{
    Save().SetQuestOrder(36);
    for (auto type : {eContentsType::BossRush, eContentsType::GoldDungeon, eContentsType::TownOffense,
                      eContentsType::SBD})
        Owner().SetContentsKeyCount(type, 0);
    OpenTab();
    EXPECT_FALSE(driver.IsVisible(Tab("BattlePopup/Bubble")));
    ASSERT_TRUE(driver.Click(Tab("Btn_Exit")));
    Save().SetQuestOrder(40);
    Save().PurchasingState().insert_or_assign("periodic_tier1_package_01", 10);
    Save().PurchasingState().insert_or_assign("dailydungeonpack_01", 2);
    Save().PurchasingState().insert_or_assign("dailydungeonpack_02", 2);
    ASSERT_TRUE(driver.Click(Menu("Btn_BattleContents")));
    Frames(80);
    ASSERT_TRUE(driver.Click(Tab("BattlePopup/Bubble/Btn_Store")));
    Frames(20);
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store);
    EXPECT_FALSE(StoreShortcut::IsWaiting());
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
    EXPECT_EQ(Save().PurchasingState().at("dailydungeonpack_01"), 2);
}

// The promotion's later steps, once the package tab's pack is bought out (10): the daily tab with the
// highlight of mask 79 on the first daily dungeon pack while it has been bought fewer than 2 times,
// then of mask 80 on the second while that one has been bought at most once; the game waits for the
// highlight's tap, and the tap lets it go.
struct DailyPackStep
{
    std::int64_t firstBought;
    std::int64_t secondBought;
    const char* card;
};

class UBattleContentsPromotion : public UBattleContentsUITest,
                                 public testing::WithParamInterface<DailyPackStep>
{
};

TEST_P(UBattleContentsPromotion, TheDailyTabHighlightsTheNextDungeonPack)
{
    Save().SetQuestOrder(40);
    for (auto type : {eContentsType::BossRush, eContentsType::GoldDungeon, eContentsType::TownOffense,
                      eContentsType::SBD})
        Owner().SetContentsKeyCount(type, 0);
    Save().PurchasingState().insert_or_assign("periodic_tier1_package_01", 10);
    Save().PurchasingState().insert_or_assign("dailydungeonpack_01", GetParam().firstBought);
    Save().PurchasingState().insert_or_assign("dailydungeonpack_02", GetParam().secondBought);
    OpenTab();
    Frames(60);
    ASSERT_TRUE(driver.Click(Tab("BattlePopup/Bubble/Btn_Store")));
    Frames(20);
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store);
    EXPECT_TRUE(driver.IsVisible(Safe("UMainUI/StoreRect/DailyContents")));
    ASSERT_TRUE(StoreShortcut::IsWaiting());
    EXPECT_FALSE(TimeManager::Instance().IsActiveTimeFlow);
    const std::string card =
        Safe("UMainUI/StoreRect/DailyContents/" + std::string(GetParam().card) + "/Btn_Purchasing");
    const engine::RectTransform* target = UIManager::Instance().Guide()->HandTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(driver.PathOf(target->gameObject()), card);
    // The highlight's hole over the card takes the tap.
    ASSERT_TRUE(driver.Click(Safe("GuideUI/Mask/Unmask")));
    Frames(2);
    EXPECT_FALSE(StoreShortcut::IsWaiting());
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
}

INSTANTIATE_TEST_SUITE_P(Bought, UBattleContentsPromotion,
                         testing::Values(DailyPackStep{0, 0, "DailyDungeonPackage1"},
                                         DailyPackStep{1, 2, "DailyDungeonPackage1"},
                                         DailyPackStep{2, 0, "DailyDungeonPackage2"},
                                         DailyPackStep{2, 1, "DailyDungeonPackage2"}),
                         [](const testing::TestParamInfo<DailyPackStep>& info)
                         {
                             return "First" + std::to_string(info.param.firstBought) + "Second" +
                                    std::to_string(info.param.secondBought);
                         });

} // namespace
