/*
 * Drives the HUD's property bar the way a player and the game would: tests write the save, click
 * widgets by path, run frames and read back what is drawn. Most of the bar's state is picked up by
 * running a frame after a save change, so the order is write, run frames, check. Tests that need
 * an ad call StartAds before Open, which wires a simulated provider into the shared AdMobManager.
 * That manager, the preferences and the time scale are global, so the fixture sets them up and
 * puts them back around the tests.
 */
#include "ui/hud/UPlayerPropertyUI.h"

#include "core/DigitExtension.h"
#include "core/TimeManager.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "flow/AdMobManager.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"
#include "services/local/SimulatedAdProvider.h"
#include "support/TempDir.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace
{
class UPlayerPropertyUITest : public testing_support::HudFixture
{
protected:
    UPlayerPropertyUITest()
    {
        // Drops callbacks still queued on the shared dispatcher, so none left by an earlier test
        // runs in this one's frames.
        engine::MainThreadDispatcher::Shared().Clear();
        // The folder is a member and so exists before this body runs. Preferences start empty
        // here, which the once-per-device thresholds depend on.
        engine::PlayerPrefs::Open(prefsFolder.Path());
    }
    ~UPlayerPropertyUITest() override
    {
        engine::Time::SetTimeScale(1.0f);
        // The manager holds a reference to the provider and a callback capturing this fixture.
        // Destroying it in the destructor body ends it while both members are still alive.
        if (AdMobManager::HasInstance())
            engine::GameObject::DestroyImmediate(&AdMobManager::Instance().gameObject());
    }
    // The simulated ad SDK: loads at once, every show pays.
    void StartAds()
    {
        services::EngagementConfig::Ads settings;
        settings.sdkKey = std::string(86, 'k');
        settings.unitId = "0123456789abcdef";
        // With no load time an ad can be ready within the few frames run at the end of this
        // method.
        settings.loadSeconds = 0.0;
        ads = std::make_unique<services::SimulatedAdProvider>(settings, nullptr);
        AdMobManager::Settings wiring;
        wiring.SdkKey = settings.sdkKey;
        wiring.UnitId = settings.unitId;
        wiring.NoAdToast = [this] { ++noAdToasts; };
        wiring.CountWatched = [] {};
        AdMobManager::Instance().Start(*ads, std::move(wiring));
        // Lets the manager start and load its first ad, so a test can tap for one straight after
        // this returns.
        Frames(3);
    }
    bool Dot(const char* menuButton) { return driver.IsVisible(Menu(menuButton) + "/Img_Attention"); }

    testing_support::TempDir prefsFolder{"idlerpg-hud-prefs"};
    std::unique_ptr<services::SimulatedAdProvider> ads;
    int noAdToasts = 0;
};

TEST_F(UPlayerPropertyUITest, GoldAndGemsFollowTheSaveWithinAFrame)
{
    Open();
    Save().SetGold(1234567.0);
    Save().SetGem(4321);
    Frames(1);
    EXPECT_EQ(driver.Text(Bar("Gold")), DigitExtension::ToCurrencyString(1234567.0));
    EXPECT_EQ(driver.Text(Bar("Gem")), "4321");
}

TEST_F(UPlayerPropertyUITest, TheStoreDotsComeOnlyFromTheFifteenthQuest)
{
    // Declared before the connections and so destroyed after them, because the handlers write to
    // it by reference.
    std::vector<std::pair<UIManager::eAttentionEvent, bool>> raised;
    Open();
    UIManager& ui = UIManager::Instance();
    std::vector<engine::Connection> watch;
    // The event is captured by value as it changes with each pass; the log is shared by reference
    // and keeps the order in which dots were raised.
    for (auto ev : {UIManager::eAttentionEvent::Store, UIManager::eAttentionEvent::Store2,
                    UIManager::eAttentionEvent::Store3})
        watch.push_back(ui.OnAttention(ev).Connect(
            [&raised, ev](eAttentionType, bool on) {
                raised.push_back({ev, on});
            }));
    Save().SetIsGivedGem(false);
    // One below the limit, with 5000 gems that would otherwise be enough, so the quest alone holds
    // the dots back.
    Save().SetQuestOrder(14);
    Save().SetGem(5000);
    Frames(2);
    EXPECT_TRUE(raised.empty()) << "no store dot before the fifteenth quest";
    EXPECT_FALSE(Dot("Btn_Store"));

    // The gems stay at 5000, so passing the quest limit is what turns the dots on.
    Save().SetQuestOrder(15);
    Frames(1);
    EXPECT_TRUE(Dot("Btn_Store"));
    // Searches from the newest entry back and gives an empty optional if the event was never
    // raised. That keeps "never raised" apart from "raised off", which a plain bool could not do.
    const auto last = [&](UIManager::eAttentionEvent ev)
    {
        for (auto it = raised.rbegin(); it != raised.rend(); ++it)
            if (it->first == ev)
                return std::optional<bool>(it->second);
        return std::optional<bool>();
    };
    EXPECT_EQ(last(UIManager::eAttentionEvent::Store), true);
    EXPECT_EQ(last(UIManager::eAttentionEvent::Store3), true);
    EXPECT_EQ(last(UIManager::eAttentionEvent::Store2), std::nullopt);

    // Clears the log so the lookups below see only what the gem change raises. With 1499 gems both
    // dots go off, where 5000 had them on.
    raised.clear();
    Save().SetGem(1499);
    Frames(1);
    EXPECT_EQ(last(UIManager::eAttentionEvent::Store), false);
    EXPECT_EQ(last(UIManager::eAttentionEvent::Store3), false);
    EXPECT_EQ(last(UIManager::eAttentionEvent::Store2), std::nullopt)
        << "the free-gem dot is never raised off here";
    EXPECT_FALSE(Dot("Btn_Store"));
}

TEST_F(UPlayerPropertyUITest, TheAcceleratorWithoutTimeOffersTheAdAndItsRewardGivesHalfAnHour)
{
    StartAds();
    Open();
    // Double speed must start off with no time left, or the tap would toggle it and never reach
    // the offer.
    ASSERT_FALSE(Save().AccelMode());
    ASSERT_FALSE(driver.IsVisible(Bar("Btn_Accelerator/TimeView")));
    ASSERT_TRUE(driver.Click(Bar("Btn_Accelerator")));
    // The offer asks first; its play shows the ad.
    ASSERT_TRUE(driver.Click(Safe("UAdvertisementUI/PortraitRect/Btn_Play")));
    Frames(3);
    EXPECT_EQ(ads->Shows(), 1) << "the AD_2XSpeed ad was shown";
    EXPECT_TRUE(Save().AccelMode());
    // Half an hour is 30 * 60 = 1800 seconds, which the clock shows as 30:00.
    EXPECT_FLOAT_EQ(Save().AccelModeTime(), 1800.0f);
    EXPECT_TRUE(driver.IsVisible(Bar("Btn_Accelerator/TimeView")));
    EXPECT_EQ(driver.Text(Bar("Btn_Accelerator/TimeView/Text_Accelerator")), "30:00");

    // The time runs down by the frame time while connected and double speed is on.
    for (int i = 0; i < 90; ++i)
    {
        // Repeated before each frame because the countdown needs the connected state as well as
        // double speed.
        Connected();
        Frames(1);
    }
    // 90 frames at 60 a second are 1.5 s, so 1800 - 1.5 = 1798.5. The tolerance covers rounding
    // over many small float subtractions.
    EXPECT_NEAR(Save().AccelModeTime(), 1798.5f, 0.05f);
    // 1798.5 s is 29 minutes and 58.5 seconds; the half second is cut off, not rounded up.
    EXPECT_EQ(driver.Text(Bar("Btn_Accelerator/TimeView/Text_Accelerator")), "29:58");

    // Off keeps the rest for later, and a tap with time left needs no ad.
    ASSERT_TRUE(driver.Click(Bar("Btn_Accelerator")));
    EXPECT_FALSE(Save().AccelMode());
    EXPECT_FALSE(driver.IsVisible(Bar("Btn_Accelerator/TimeView")));
    const float kept = Save().AccelModeTime();
    // A full second of connected frames would take about 1.0 off the time if it still ran while
    // double speed is off.
    for (int i = 0; i < 60; ++i)
    {
        Connected();
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Save().AccelModeTime(), kept);
    ASSERT_TRUE(driver.Click(Bar("Btn_Accelerator")));
    EXPECT_TRUE(Save().AccelMode());
    // Still the one show from the first tap: the second was paid for by the time kept.
    EXPECT_EQ(ads->Shows(), 1);
}

TEST_F(UPlayerPropertyUITest, TheClockReadsWholeMinutesAndSecondsAndDoubleSpeedEndsAtZero)
{
    Open();
    // 61.5 s is one minute and 1.5 seconds, so the clock must read 01:01 and not 01:02.
    Save().SetAccelModeTime(61.5f);
    Save().SetAccelMode(true);
    // The save was written directly and not by a tap, so the redraw is asked for here.
    UPlayerPropertyUI::Current()->OnUpdateAcceleratorInfo();
    Frames(1);
    EXPECT_EQ(driver.Text(Bar("Btn_Accelerator/TimeView/Text_Accelerator")), "01:01");

    // Less than one frame of about 0.0167 s, so a single connected frame takes the time past zero
    // and must switch double speed off.
    Save().SetAccelModeTime(0.01f);
    Connected();
    Frames(1);
    EXPECT_FALSE(Save().AccelMode());
    EXPECT_FALSE(driver.IsVisible(Bar("Btn_Accelerator/TimeView")));
}

TEST_F(UPlayerPropertyUITest, WithTheAdPassDoubleSpeedIsFreeAndNeverRunsDown)
{
    StartAds();
    // Set before Open so that the bar is built with the pass already owned.
    Save().SetIsAdvertisementPass(true);
    Open();
    EXPECT_FALSE(driver.IsVisible(Bar("ButtonsRect/Btn_AdPop"))) << "nothing left to offer";
    ASSERT_TRUE(driver.Click(Bar("Btn_Accelerator")));
    EXPECT_TRUE(Save().AccelMode());
    // Double speed must outlast half a second of connected frames with zero time left, the same
    // state that ends it for a player without the pass.
    for (int i = 0; i < 30; ++i)
    {
        Connected();
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Save().AccelModeTime(), 0.0f);
    EXPECT_FALSE(driver.IsVisible(Bar("Btn_Accelerator/TimeView")));
    ASSERT_TRUE(driver.Click(Bar("Btn_Accelerator")));
    EXPECT_FALSE(Save().AccelMode());
    EXPECT_EQ(ads->Shows(), 0);
}

TEST_F(UPlayerPropertyUITest, WithoutAnAdReadyTheTapChangesNothing)
{
    // StartAds is left out on purpose, so no provider has an ad to show. The tap itself still
    // lands, and neither the mode nor the time may move.
    Open();
    ASSERT_TRUE(driver.Click(Bar("Btn_Accelerator")));
    Frames(2);
    EXPECT_FALSE(Save().AccelMode());
    EXPECT_FLOAT_EQ(Save().AccelModeTime(), 0.0f);
}

TEST_F(UPlayerPropertyUITest, TheAdRemovalOfferOpensAfterTheThirdAdThenAfterTenMoreOncePerDevice)
{
    StartAds();
    Open();
    UBaseSubUI* offer = UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::AdPopupUI);
    AdMobManager& manager = AdMobManager::Instance();
    // The count is written directly in place of playing ads; the bar reads it on its next frames.
    manager.adCount = 2;
    Frames(2);
    EXPECT_FALSE(offer->IsActive());
    manager.adCount = 3;
    Frames(1);
    ASSERT_TRUE(offer->IsActive()) << "the third ad of the run";
    // The used threshold is remembered in the preferences, so it outlives the run and cannot open
    // the offer again.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("광고제거1"));
    offer->Disable();
    Frames(1);
    EXPECT_EQ(manager.adCount, 0) << "closing the offer starts the count again";
    // Nine is well past the first threshold of three, so a closed offer here shows that the first
    // one is spent and the second needs the full ten.
    manager.adCount = 9;
    Frames(2);
    EXPECT_FALSE(offer->IsActive());
    manager.adCount = 10;
    Frames(1);
    ASSERT_TRUE(offer->IsActive());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("광고제거2"));
    offer->Disable();
    // Far above both limits, yet both keys are now stored, so the count can no longer open the
    // offer by itself.
    manager.adCount = 50;
    Frames(3);
    EXPECT_FALSE(offer->IsActive()) << "both thresholds used on this device";
    // The ad button still opens it.
    ASSERT_TRUE(driver.Click(Bar("ButtonsRect/Btn_AdPop")));
    EXPECT_TRUE(offer->IsActive());
}

TEST_F(UPlayerPropertyUITest, TheRouletteDotComesFiveMinutesAfterTheLastSpinWhileSpinsAreLeft)
{
    // The last spin is dated to the present, so the five-minute wait starts at zero and the dot
    // must be absent at first.
    const DateTime now = TimeManager::DeviceUtcNow();
    Save().SetRouletteLastReceivedDate(now);
    Save().SetDailyRouletteSpinRemainedCount(3);
    Open();
    EXPECT_FALSE(driver.IsVisible(Bar("ButtonsRect/Btn_Roulette/Img_Attention")));
    clock().Advance(std::chrono::minutes{5});
    Frames(2);
    EXPECT_TRUE(driver.IsVisible(Bar("ButtonsRect/Btn_Roulette/Img_Attention")));
    auto* dot = driver.Find(Bar("ButtonsRect/Btn_Roulette/Img_Attention"))->GetComponent<SwitchImage>();
    EXPECT_EQ(dot->CurrentState(), 1) << "spins were used today";

    // The dot is lowered by hand first. The five minutes are still over, so only the spin count of
    // zero keeps it from coming back.
    UIManager::Instance().RaiseAttention(eAttentionType::Roulette, false);
    Save().SetDailyRouletteSpinRemainedCount(0);
    Frames(2);
    EXPECT_FALSE(driver.IsVisible(Bar("ButtonsRect/Btn_Roulette/Img_Attention"))) << "no spins left today";
}

TEST_F(UPlayerPropertyUITest, TheAttendanceButtonHidesAfterTheSeventhReward)
{
    Open();
    EXPECT_TRUE(driver.IsVisible(Bar("ButtonsRect/Btn_Attendance")));
    Save().SetAttendanceReceivedIndex(7);
    // The refresh is called directly and the result read without running a frame, so the button
    // must hide within the call.
    UPlayerPropertyUI::Current()->RefreshAttendanceBtn();
    EXPECT_FALSE(driver.IsVisible(Bar("ButtonsRect/Btn_Attendance")));
}

TEST_F(UPlayerPropertyUITest, TheShortcutsOpenTheirScreens)
{
    Open();
    GameUI& game = *UIManager::Instance().GameUIRoot();
    const std::pair<const char*, GameUI::Row> shortcuts[] = {
        {"ButtonsRect/Btn_SeasonPass", GameUI::Row::SeasonPassUI},
        {"ButtonsRect/Btn_Roulette", GameUI::Row::RouletteUI},
        {"ButtonsRect/Btn_Attendance", GameUI::Row::AttendanceUI},
        {"ButtonsRect/BlessRect", GameUI::Row::BlessUI}};
    for (const auto& [button, row] : shortcuts)
    {
        ASSERT_TRUE(driver.Click(Bar(button))) << button;
        EXPECT_TRUE(game.Screen(row)->IsActive()) << button;
        // Closes the screen before the next shortcut, so each click starts from the bar with the
        // last screen gone.
        game.Screen(row)->Disable();
        Frames(1);
    }
}

TEST_F(UPlayerPropertyUITest, AGrantedAdPassRedrawsTheAcceleratorThroughThePurchaseCallback)
{
    // Double speed is on in the save but has no time behind it, and the button must then draw as
    // off.
    Save().SetAccelMode(true);
    Open();
    ASSERT_FALSE(driver.Find(Bar("Btn_Accelerator"))->GetComponent<SwitchButton>()->IsOn()) << "no time left";
    Save().SetIsAdvertisementPass(true);
    const auto& callback = Player::SnapshotDataProperty().Purchasing().OnPurchasingAccelMode;
    ASSERT_TRUE(callback);
    // No frame runs between granting the pass and the check, so the redraw must come from this
    // callback and not from the bar's own update.
    callback();
    EXPECT_TRUE(driver.Find(Bar("Btn_Accelerator"))->GetComponent<SwitchButton>()->IsOn());
    EXPECT_FALSE(driver.IsVisible(Bar("Btn_Accelerator/TimeView")));
}

} // namespace
