/*
 * Plays the bless popup through a UI driver: a test writes values into the save, opens the popup
 * by its top bar button, taps, runs frames, and then reads labels, visibility and the save back.
 * Paths are built from the screen's own constants, so a moved object is followed by changing the
 * screen alone. The save, the time flow flag and the data tables are reached through global
 * access, so a test's changes are seen by the popup without being passed to it. What the popup
 * needs at opening, such as levels, quest order and ads, is set up first; ad counts and blessing
 * time are moved while it is open.
 */
#include "ui/screens/content/bless/UBlessUI.h"

#include "core/TimeManager.h"
#include "data/BlessTable.h"
#include "data/UIMaskTable.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/PlayerAdvertisement.h"
#include "player/PlayerBless.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/StoreShortcut.h"
#include "ui/hud/UGuideUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/CharacterPanelFixture.h"
#include "ui/screens/content/ContentFixture.h"
#include "ui/screens/content/bless/UBlessUI_VIPTipLayer.h"

#include <gtest/gtest.h>

namespace
{

using Screen = UBlessUI;

// The bless popup opened from the top bar over a new player's save, its ads counted in the save as
// the game counts them.
class UBlessUITest : public testing_support::ContentFixture
{
protected:
    // The flag sits in a singleton that outlives a test, and the promotion test ends with it
    // false. Setting it at both ends keeps a test from depending on which one ran before.
    UBlessUITest() { TimeManager::Instance().IsActiveTimeFlow = true; }
    ~UBlessUITest() override { TimeManager::Instance().IsActiveTimeFlow = true; }
    static std::string Bless(const std::string& path = "") { return Safe("UBlessUI/" + path); }
    // The enum's value is the index into the name array, so the array has to stay in the enum's
    // order.
    static std::string Element(eBlessType type, const std::string& path)
    {
        return Bless(std::string(Screen::kElements[static_cast<std::size_t>(type)]) + "/" + path);
    }
    // An empty path adds no slash, so the result names the button object itself, as taps and
    // interactable checks need.
    static std::string ButtonOf(eBlessType type, const std::string& path = "")
    {
        return Bless(std::string(Screen::kButtons[static_cast<std::size_t>(type)]) +
                     (path.empty() ? "" : "/") + path);
    }
    // An ASSERT that fails in here leaves only this helper, and the calling test runs on. Call it
    // once per test: a later opening taps BlessRect directly, because this also runs Open().
    void OpenBless()
    {
        Open();
        ASSERT_TRUE(driver.Click(Safe("UPlayerPropertyUI/ButtonsRect/BlessRect")));
        ASSERT_TRUE(driver.IsVisible(Bless("NameTagLayer/Text_Subject")));
        Frames(1);
    }
    // Goes through the advertisement module, not the save's setter, so whatever follows a watched
    // ad happens as well. Zero runs no ad.
    static void WatchAds(int n)
    {
        for (int i = 0; i < n; ++i)
            Player::SnapshotDataProperty().Advertisement().WatchedAdvertisement();
    }
    static double TimeLeft(eBlessType type)
    {
        switch (type)
        {
        case eBlessType::GoldObtain:
            return Save().GoldObtainBlessTime();
        case eBlessType::AttackDamage:
            return Save().AttackDamageBlessTime();
        case eBlessType::Cooltime:
            return Save().CooltimeReduceBlessTime();
        }
        return 0;
    }
};

// Each blessing starts through its rewarded ad (or at once with the ad pass); either way the one
// ad counts once. The button turns into the minutes left and is off while the blessing runs.
TEST_F(UBlessUITest, ABlessingStartsThroughItsAdAndCountsOneWatchedAd)
{
    StartAds(true, true);
    // The last case holds the ad pass, so the running totals part: ads shown go 1, 2, 2 while ads
    // counted go 1, 2, 3.
    const std::pair<eBlessType, bool> cases[] = {
        {eBlessType::GoldObtain, false}, {eBlessType::AttackDamage, false}, {eBlessType::Cooltime, true}};
    OpenBless();
    std::int64_t counted = 0;
    int shows = 0;
    for (const auto& [type, pass] : cases)
    {
        SCOPED_TRACE(static_cast<int>(type));
        // Set while the popup is already open, so the tap must go by the pass as it stands at that
        // moment.
        Save().SetIsAdvertisementPass(pass);
        EXPECT_EQ(driver.Text(ButtonOf(type, Screen::kTimePath)), "Claim");
        ASSERT_TRUE(driver.Click(ButtonOf(type)));
        Frames(3);
        EXPECT_EQ(ads->Shows(), shows + (pass ? 0 : 1));
        shows = ads->Shows();
        // Exact equality also shows that the three frames took nothing off the blessing's clock;
        // the countdown test therefore moves it by hand.
        EXPECT_DOUBLE_EQ(TimeLeft(type), PlayerBless::BlessDuration);
        EXPECT_EQ(Save().AdvertisementCount(), ++counted) << "one watched ad, counted once";
        EXPECT_EQ(driver.Text(ButtonOf(type, Screen::kTimePath)), "30 min left");
        EXPECT_FALSE(driver.IsInteractable(ButtonOf(type)));
        EXPECT_EQ(driver.Text(Element(type, Screen::kLevelPath)), "1");
        // Only the gained experience is compared, which leaves the total needed for the next level
        // free to change in the data.
        EXPECT_EQ(driver.Text(Element(type, Screen::kExpPath)).substr(0, 2), "1/");
    }
}

// The minutes left follow the blessing's clock; the end brings the start button back.
TEST_F(UBlessUITest, TheMinutesLeftCountDownAndTheEndBringsTheButtonBack)
{
    StartAds(true, true);
    OpenBless();
    ASSERT_TRUE(driver.Click(ButtonOf(eBlessType::GoldObtain)));
    Frames(3);
    auto& bless = Player::SnapshotDataProperty().Bless();
    // Seconds add up and minutes are rounded down: from 1800 s, 1 s leaves 1799 (29 min), 1738
    // more leave 61 (1 min), and 2 more leave 59 (0 min). The blessing still runs at "0 min left".
    const std::pair<float, const char*> steps[] = {
        {1.0f, "29 min left"}, {1738.0f, "1 min left"}, {2.0f, "0 min left"}};
    for (const auto& [seconds, shown] : steps)
    {
        bless.OnConnectedUpdate(seconds);
        Frames(1);
        EXPECT_EQ(driver.Text(ButtonOf(eBlessType::GoldObtain, Screen::kTimePath)), shown) << seconds;
    }
    // 59 s are left, so this step overshoots the end; the button must come back rather than show a
    // negative time.
    bless.OnConnectedUpdate(60.0f);
    Frames(1);
    EXPECT_EQ(driver.Text(ButtonOf(eBlessType::GoldObtain, Screen::kTimePath)), "Claim");
    EXPECT_TRUE(driver.IsInteractable(ButtonOf(eBlessType::GoldObtain)));
}

// The bonus is the level's table value, the cooldown's times 100.
TEST_F(UBlessUITest, TheBonusIsTheTableValueAndTheCooldownsTimesAHundred)
{
    Save().SetGoldObtainBlessLevel(3);
    Save().SetCooltimeReduceBlessLevel(3);
    OpenBless();
    const auto& table = DataManager::Get<BlessTable>();
    // The saved level is a zero-based index into the type's rows, so level 3 is read at [3] and
    // shown to the player as 4.
    const auto value = [&](eBlessType type) { return (*table.Item(type))[3]->Value; };
    EXPECT_EQ(driver.Text(Element(eBlessType::GoldObtain, Screen::kAmountPath)),
              ResultAssets::FillValue("{0}%", value(eBlessType::GoldObtain)));
    // The cooldown's table value is a fraction: 0.05 would be filled in as 5.
    EXPECT_EQ(driver.Text(Element(eBlessType::Cooltime, Screen::kAmountPath)),
              ResultAssets::FillValue("{0}%", value(eBlessType::Cooltime) * 100.0f));
    EXPECT_EQ(driver.Text(Element(eBlessType::GoldObtain, Screen::kLevelPath)), "4");
}

// The VIP level of the watched ads and its bonuses; the tip's progress to the next level.
TEST_F(UBlessUITest, TheVIPLevelAndTheTipProgressFollowTheWatchedAds)
{
    struct Case
    {
        int ads;
        const char *level, *attack, *hp, *exp;
        float fill;
    };
    // The fill is the progress inside the current level, not the count over its goal: 149 ads lie
    // 49 of 50 steps between 100 and 150, giving 0.98, and 150 has just begun a level, giving 0.
    // Attack grows by 10 and HP by 1 per level. 149 follows 150 so that the count also goes down
    // once.
    const Case cases[] = {{150, "VIP 3", "Attack +30%", "HP +3%", "150/200", 0.0f},
                          {149, "VIP 2", "Attack +20%", "HP +2%", "149/150", 0.98f},
                          {500, "VIP 10", "Attack +100%", "HP +10%", "Max", 1.0f}};
    OpenBless();
    const std::string tip = Bless(Screen::kTipPath) + "/";
    int watchedSoFar = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ads);
        // Ads can only be added by watching, so a smaller target starts again from zero: for 149
        // the count is set to 0, one ad makes it 1, and 148 more follow below.
        if (c.ads < watchedSoFar)
        {
            Save().SetAdvertisementCount(0);
            watchedSoFar = 0;
            Player::SnapshotDataProperty().Advertisement().WatchedAdvertisement();
            watchedSoFar = 1;
        }
        // The test runs no frame before reading the labels, so they have to follow the count while
        // the popup stays open.
        WatchAds(c.ads - watchedSoFar);
        watchedSoFar = c.ads;
        EXPECT_EQ(driver.Text(Bless(Screen::kVIPLevelPath)), c.level);
        EXPECT_EQ(driver.Text(Bless(Screen::kVIPAttackPath)), c.attack);
        EXPECT_EQ(driver.Text(Bless(Screen::kVIPHPPath)), c.hp);
        ASSERT_TRUE(driver.Click(Bless(Screen::kVIPInfoPath)));
        EXPECT_EQ(driver.Text(tip + UBlessUI_VIPTipLayer::kExpPath), c.exp);
        EXPECT_EQ(driver.Text(tip + UBlessUI_VIPTipLayer::kLevelPath), c.level);
        const auto& fill = static_cast<engine::RectTransform&>(
            driver.Find(tip + UBlessUI_VIPTipLayer::kFillPath)->transform());
        // The full bar is 1400 wide, so 0.98 means 1372. One ad is 28 units in a 50-ad level, far
        // above the tolerance of 1.
        EXPECT_NEAR(fill.sizeDelta().x, 1400.0f * c.fill, 1.0f);
        // Closing the tip makes the next case open it anew and show its own count.
        ASSERT_TRUE(driver.Click(tip + "Btn_Exit"));
    }
}

// The tip is about the watched ads' count: its gauge's count is no smaller than the tip's own text.
TEST_F(UBlessUITest, TheTipsCountReadsAtTheSizeOfItsText)
{
    const auto size = [this](const std::string& path)
    { return driver.Find(path)->GetComponent<engine::ui::Label>()->fontSize(); };
    OpenBless();
    ASSERT_TRUE(driver.Click(Bless(Screen::kVIPInfoPath)));
    const std::string tip = Bless(Screen::kTipPath) + "/";
    ASSERT_TRUE(driver.IsVisible(tip + UBlessUI_VIPTipLayer::kExpPath));
    // The size alone would not do: a larger text must still fit its place.
    EXPECT_TRUE(driver.DrawsWhole(tip + UBlessUI_VIPTipLayer::kExpPath));
    EXPECT_GE(size(tip + UBlessUI_VIPTipLayer::kExpPath), size(tip + "Text_Descripbe"));
}

// Past quest order 15 without the automatic blessing the promotion shows (picture at 0.5 s, button
// at 1 s); its button opens the package tab with mask 74 while the game waits.
TEST_F(UBlessUITest, ThePromotionLeadsToTheAutoBlessCardUnderMask74)
{
    // 15 is the last quest order without the promotion and 16 the first with it, so both sides of
    // the limit are tried.
    Save().SetQuestOrder(15);
    OpenBless();
    Frames(80);
    EXPECT_FALSE(driver.IsVisible(Bless(Screen::kStorePath)));
    ASSERT_TRUE(driver.Click(Bless("Btn_Exit")));
    Save().SetQuestOrder(16);
    ASSERT_TRUE(driver.Click(Safe("UPlayerPropertyUI/ButtonsRect/BlessRect")));
    // At 60 frames a second, 20 frames are 0.33 s, 32 are 0.53 s and 62 are 1.03 s, which puts the
    // checks just around the picture's and the button's delays.
    Frames(20);
    EXPECT_FALSE(driver.IsVisible(Bless(Screen::kPromoImagePath)));
    Frames(12);
    EXPECT_TRUE(driver.IsVisible(Bless(Screen::kPromoImagePath)));
    EXPECT_FALSE(driver.IsVisible(Bless(Screen::kStorePath)));
    Frames(30);
    ASSERT_TRUE(driver.Click(Bless(Screen::kStorePath)));
    Frames(20);
    // The popup is still found after the shortcut, so it is switched off, not destroyed.
    EXPECT_FALSE(driver.Find(Bless())->activeSelf());
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store);
    EXPECT_TRUE(driver.IsVisible(Safe("UMainUI/StoreRect/PackageContents")));
    EXPECT_TRUE(StoreShortcut::IsWaiting());
    // Mask row 74 holes the card's buy button.
    ASSERT_NE(UIManager::Instance().Guide()->HandTarget(), nullptr);
    // The whole path is compared, so a hand on another package's button fails.
    EXPECT_EQ(driver.PathOf(UIManager::Instance().Guide()->HandTarget()->gameObject()),
              Safe("UMainUI/StoreRect/PackageContents/Viewport/Content/Packages/AutoBlessPackageLayer/"
                   "Btn_Purchasing"));
    EXPECT_FALSE(TimeManager::Instance().IsActiveTimeFlow);
}

// With the automatic blessing owned no promotion shows; with its card gone from the store (bought
// out) the shortcut arms no mask and the game keeps running.
TEST_F(UBlessUITest, WithoutTheCardTheShortcutLeavesTimeRunning)
{
    Save().SetQuestOrder(40);
    Save().SetAutoBless(true);
    OpenBless();
    // 80 frames pass both delays, so the absence is not just a promotion still to come.
    Frames(80);
    EXPECT_FALSE(driver.IsVisible(Bless(Screen::kPromoPath)));
    ASSERT_TRUE(driver.Click(Bless("Btn_Exit")));
    // Taking the blessing back lets the promotion show again, while the purchase record keeps the
    // card out of the store. Both are needed to reach the shortcut without its target.
    Save().SetAutoBless(false);
    Save().PurchasingState().insert_or_assign("autoblesspackage_01", 1);
    ASSERT_TRUE(driver.Click(Safe("UPlayerPropertyUI/ButtonsRect/BlessRect")));
    Frames(80);
    ASSERT_TRUE(driver.Click(Bless(Screen::kStorePath)));
    Frames(20);
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store);
    EXPECT_FALSE(StoreShortcut::IsWaiting());
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
}

// Without mask row 74 in the data the shortcut still opens the store, but nothing holds the game.
TEST_F(UBlessUITest, WithoutMaskRow74TheShortcutLeavesTimeRunning)
{
    // The filter keeps the rows whose key passes, so the table is whole except for 74. The object
    // stays alive to the end of the test, as its folder is the resource root.
    testing_support::FixtureAssets assets(
        {{"UIMaskTable", testing_support::FixtureAssets::Rows("UIMaskTable", [](const std::string& key)
                                                              { return key != "74"; })}});
    // The root must change before LoadTables, or the tables would be read from the old folder with
    // row 74 still in them.
    DataManager::UnloadTables();
    engine::Resources::SetRoot(assets.Path());
    engine::TemplateLibrary::Clear();
    DataManager::LoadTables();
    // Makes sure the row is really gone before the shortcut is judged by its absence.
    ASSERT_EQ(DataManager::Get<UIMaskTable>().Item(Screen::kAutoBlessMask), nullptr);
    // The player is started over on the reloaded tables. This replaces the earlier save, so the
    // stage and quest order are set on the new data before it is moved into Initialize.
    Player::Reset(PlayerContext{});
    auto data = std::make_unique<SnapshotData>(DateTime{});
    data->SetCurrentStageIndex(1);
    data->SetIsStageClearUpdateReward(true);
    data->SetQuestOrder(40);
    Player::Initialize(std::move(data));
    OpenBless();
    Frames(80);
    ASSERT_TRUE(driver.Click(Bless(Screen::kStorePath)));
    Frames(20);
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store);
    EXPECT_FALSE(StoreShortcut::IsWaiting());
    EXPECT_FALSE(driver.IsVisible(Safe("GuideUI/Mask")));
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
}

} // namespace
