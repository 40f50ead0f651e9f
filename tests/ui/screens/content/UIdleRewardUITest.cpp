/*
 * Drives the idle reward popup through simulated taps and a hand-advanced clock, then reads the
 * result from the labels and the save. The fixture builds a new player, puts the idle date and the
 * bonus date at known distances from now, and wires the ad manager to a provider whose ad stays up
 * until released. A test normally calls StartAds first if it needs the bonus, then StartAway, then
 * taps, then runs frames so that animations and ad callbacks can finish. The idle date and the
 * bonus date are separate timers, and much of the checking is that one moves while the other stays
 * put.
 */
#include "ui/screens/content/events/UIdleRewardUI.h"

#include "core/DigitExtension.h"
#include "core/TimeManager.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Time.h"
#include "flow/AdMobManager.h"
#include "player/Player.h"
#include "player/PlayerContext.h"
#include "player/SnapshotTimeFields.h"
#include "services/AdPresenter.h"
#include "services/local/SimulatedAdProvider.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/framework/GradeSprite.h"
#include "ui/results/ResultFixture.h"
#include "ui/screens/content/events/BonusRect.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

using std::chrono::minutes;
using std::chrono::seconds;

// The simulated ad as the window shows it: up until the test lets it close.
class HeldAd final : public services::AdPresenter
{
public:
    // Stores the callback instead of calling it, so the time between asking for an ad and its end
    // is under the test's control. The duration argument is ignored.
    void Present(const std::string& placement, double, std::function<void()> closed) override
    {
        placements.push_back(placement);
        pending = std::move(closed);
    }
    void Close()
    {
        // The callback is taken out of pending before it runs, so an ad presented from inside it
        // is kept rather than wiped. With nothing pending this does nothing, so Close may be
        // called even when no ad came up.
        if (auto closed = std::exchange(pending, nullptr))
            closed();
    }
    // Grows with each presented ad and is not emptied by Close, so an empty list means that no ad
    // was shown in the whole test.
    std::vector<std::string> placements;
    std::function<void()> pending;
};

// The game canvas over a new player at stage 1 whose clock reads the save's idle dates; the goods'
// flights are recorded, and the simulated ad is held up until the test closes it.
class UIdleRewardUITest : public testing_support::GameUIFixture
{
protected:
    static constexpr const char* kIdleButton = "UPlayerPropertyUI/ButtonsRect/Btn_IdleReward";
    static constexpr double kGoldPerMinute = 80.0; // stage 1's idle row
    static constexpr std::size_t kIdleMission = 4;
    // The daily "claim an idle reward" season mission in its slot, not yet done.
    static void DrawTheIdleMission()
    {
        // The slot's state goes from 0 to 1 when a claim is noticed. Tests set it after the game
        // has opened and then read the state back.
        Save().SeasonQuestDic()[kIdleMission] = 2;
        Save().SeasonQuestStateDic()[kIdleMission] = 0;
    }

    UIdleRewardUITest()
    {
        // The dispatcher is shared by the whole process, so callbacks queued by an earlier test
        // are dropped before they can run against this one.
        engine::MainThreadDispatcher::Shared().Clear();
        PlayerContext context;
        context.CoinEffect = &coins;
        // The player has to exist before the time fields below are built from its snapshot data,
        // and before any date is written to the save.
        NewPlayer(context);
        timeFields = std::make_unique<SnapshotTimeFields>(Player::SnapshotDataProperty());
        // The lambda captures this fixture, which is why the destructor replaces it with an empty
        // one before timeFields goes away.
        TimeManager::Instance().SetSaveFields([this] { return timeFields->WhileLoaded(); });
        // A day into the game, the last bonus an hour and a half ago unless a test says otherwise.
        clock().Advance(std::chrono::hours{24});
        Save().SetIdleRewardDate(Now());
        // Ninety minutes is past the one-hour wait, so the bonus is on offer by default. The idle
        // date starts at zero minutes and is moved by StartAway.
        Save().SetIdleBonusRewardDate(Now() - minutes{90});
    }
    ~UIdleRewardUITest() override
    {
        // Time scale, save fields and the ad manager are global state that would otherwise carry
        // over into the next test.
        engine::Time::SetTimeScale(1.0f);
        TimeManager::Instance().SetSaveFields({});
        // The manager was handed the provider and a toast callback that captures this fixture, so
        // it is destroyed here, while the members it refers to are still alive. Tests that never
        // called StartAds may have no manager at all.
        if (AdMobManager::HasInstance())
            engine::GameObject::DestroyImmediate(&AdMobManager::Instance().gameObject());
    }

    static SnapshotData& Save() { return Player::Data(); }
    static DateTime Now() { return TimeManager::DeviceUtcNow(); }
    static std::string Popup(const std::string& path) { return Safe("UIdleRewardUI/" + path); }
    static std::string Bonus(const std::string& path) { return Popup("BonusLayer/Background/" + path); }
    static std::string BonusResult(const std::string& path)
    {
        return Safe("UResultUI/IdleRewardResult/" + path);
    }
    static std::string Time() { return LocalizingManager::GetLocalizing(144, 100); }
    static std::string PerMinute() { return DigitExtension::ToCurrencyString(kGoldPerMinute) + "/m"; }
    // Expected gold for whole minutes: 100 minutes make 80 * 100 = 8000 before the two
    // multipliers. The multipliers are read at the time of the call, so a blessing set earlier in
    // the test is already included.
    static double Gold(int minutes)
    {
        return kGoldPerMinute * minutes * Player::GetGoldObtain() * Player::GetIdleReward();
    }

    // The simulated ad SDK (every show pays once it closes), or one whose shows end as `outcomes` say.
    void StartAds(std::vector<services::EngagementConfig::Ads::Outcome> outcomes = {}, bool fill = true)
    {
        services::EngagementConfig::Ads settings;
        settings.sdkKey = std::string(86, 'k');
        settings.unitId = "0123456789abcdef";
        // A load time of zero, together with the frames run after Start, lets an ad become ready
        // before the test asks for one.
        settings.loadSeconds = 0.0;
        settings.fill = fill;
        settings.showOutcomes = std::move(outcomes);
        ads = std::make_unique<services::SimulatedAdProvider>(settings, &ad);
        AdMobManager::Settings wiring;
        // The manager gets the same key and unit id as the provider, so the two sides agree.
        wiring.SdkKey = settings.sdkKey;
        wiring.UnitId = settings.unitId;
        wiring.NoAdToast = [this] { ++noAdToasts; };
        AdMobManager::Instance().Start(*ads, std::move(wiring));
        Frames(3);
    }
    // Away for `away`, then the game starts (the popup opens by itself after an hour).
    void StartAway(std::chrono::duration<double> away)
    {
        // The idle date is moved back rather than the clock forward, so the bonus date keeps the
        // distance that the constructor or the test gave it. A test that wants its own bonus date
        // sets it before this call.
        Save().SetIdleRewardDate(Now() - std::chrono::duration_cast<TimeSpan>(away));
        Open();
    }
    // The top bar's idle button, as a player taps it.
    void OpenFromTheBar()
    {
        // The frame lets the top bar react to a clock that has just been advanced. The assertions
        // here only leave this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
        // well.
        Frames(1);
        ASSERT_TRUE(driver.Click(Safe(kIdleButton)));
        ASSERT_TRUE(Shown());
    }
    // Through the bonus button to the panel's claim, and the ad it starts.
    void AskForTheBonus()
    {
        ASSERT_TRUE(driver.Click(Popup("RewardLayer/Btn_Bonus")));
        ASSERT_TRUE(driver.IsVisible(Popup("BonusLayer")));
        ASSERT_TRUE(driver.Click(Bonus("Btn_Get")));
        // The ad is presented within these frames, not necessarily inside the click. On return it
        // is still up, and nothing is paid until CloseTheAd.
        Frames(2);
    }
    void CloseTheAd()
    {
        ad.Close();
        // The end of the ad has to travel back through the provider and the manager, so the frames
        // are run before a test looks at the save.
        Frames(3);
    }
    bool Shown() const { return driver.IsVisible(Popup("RewardLayer")); }
    const UIdleRewardUI& Screen() const
    {
        // The cast result is dereferenced unchecked, so the game UI must be open: call this after
        // StartAway or Open, and not once the UI manager has been destroyed.
        return *dynamic_cast<UIdleRewardUI*>(
            UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::IdleRewardUI));
    }
    // The item tiles shown, in the grid's order (the trait tile is not one of them).
    std::vector<const GradeSprite*> ItemTiles(const IdleRewardView& view) const
    {
        // The grid also holds tiles that are switched off, hence the filter. The pointers belong
        // to the grid and are valid only while the screen lives.
        std::vector<const GradeSprite*> shown;
        for (std::size_t i = 0; i < view.Grid().TileCount(); ++i)
            if (view.Grid().Tile(i).gameObject().activeSelf())
                shown.push_back(&view.Grid().Tile(i));
        return shown;
    }

    testing_support::CoinRecorder coins;
    // Declared before the provider, which keeps a pointer to it: members are destroyed in reverse
    // order, so the provider goes first.
    HeldAd ad;
    std::unique_ptr<services::SimulatedAdProvider> ads;
    std::unique_ptr<SnapshotTimeFields> timeFields;
    int noAdToasts = 0;
};

TEST_F(UIdleRewardUITest, OpensByItselfAfterAnHourAwayAndFromTheTopBarAfterTenMinutes)
{
    StartAway(minutes{59} + seconds{59});
    EXPECT_FALSE(Shown()) << "59 whole minutes do not open it at the start";
    ASSERT_NO_FATAL_FAILURE(OpenFromTheBar());
    EXPECT_EQ(sounds.played.front(), UISound::Open);
    EXPECT_EQ(driver.Text(Popup("RewardLayer/Text_Time")), LocalizingManager::GetLocalizing(144, 59));

    ASSERT_TRUE(driver.Click(Popup("RewardLayer/Btn_Get")));
    EXPECT_FALSE(Shown());
    Frames(2);
    EXPECT_FALSE(driver.IsVisible(Safe(kIdleButton))) << "59 s left over, short of the ten minutes";
    // The claim took 59 whole minutes and left 59 s; 59 + 541 = 600 s, exactly the ten minutes at
    // which the button returns.
    clock().Advance(seconds{541});
    Frames(2);
    EXPECT_TRUE(driver.IsVisible(Safe(kIdleButton)));
}

TEST_F(UIdleRewardUITest, AnHourAwayOpensThePopupWhenTheGameStarts)
{
    // Exactly sixty minutes is enough, so the limit is inclusive. The test before this one covers
    // the second just below it.
    StartAway(minutes{60});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(driver.Text(Popup("RewardLayer/NameTag/Text_Subject")), "Idle Rewards");
    EXPECT_EQ(driver.Text(Popup("RewardLayer/Btn_Get")), "OK");
    EXPECT_EQ(driver.Text(Popup("RewardLayer/Btn_Bonus")), "Bonus");
}

// The claim pays the whole minutes shown and moves the idle date by them; beyond 720 minutes the
// rest is dropped and the date is now.
struct ClaimCase
{
    // Time away before the start, against the whole minutes the popup should show: 100 min 30 s
    // shows 100, and 800 min is cut to 720.
    std::chrono::seconds away;
    int shown;
};

class UIdleRewardUIClaimTest : public UIdleRewardUITest, public ::testing::WithParamInterface<ClaimCase>
{
};

TEST_P(UIdleRewardUIClaimTest, TheClaimPaysTheMinutesShownAndMovesTheDateByThem)
{
    const ClaimCase c = GetParam();
    StartAway(c.away);
    DrawTheIdleMission();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(driver.Text(Popup("RewardLayer/Text_Time")), LocalizingManager::GetLocalizing(144, c.shown));
    // The gold label counts up in thirty steps, so it is read only after 31 frames, when it holds
    // the final total.
    Frames(31);
    EXPECT_EQ(driver.Text(Popup("RewardLayer/RewardGoldLayer/Text_Reward")),
              DigitExtension::ToCurrencyString(Gold(c.shown)));
    EXPECT_EQ(driver.Text(Popup("RewardLayer/RewardGoldLayer/Text_RewardPerMinute")), PerMinute());

    const DateTime before = Save().IdleRewardDate();
    const double gold = Save().Gold();
    ASSERT_TRUE(driver.Click(Popup("RewardLayer/Btn_Get")));
    EXPECT_FALSE(Shown());
    EXPECT_DOUBLE_EQ(Save().Gold(), gold + Gold(c.shown));
    // For 100 min 30 s the date moves by 100 minutes and 30 s stay on the timer. At the cap the
    // timer is expected to restart from now, which for exactly 720 minutes is the same moment as
    // moving the date by 720.
    if (c.shown < 720)
    {
        EXPECT_EQ(Save().IdleRewardDate(), before + minutes{c.shown}) << "the seconds past it keep counting";
    }
    else
    {
        EXPECT_LT(TimeManager::Instance().IdleTime(), 0.05) << "the rest is dropped";
    }
    EXPECT_EQ(Save().SeasonQuestStateDic()[kIdleMission], 1) << "the season pass hears of the claim";
    ASSERT_EQ(coins.spawned.size(), 1u);
    // The flight is 40 coins for 100 minutes and for 720 alike, so it does not follow the amount
    // of gold paid.
    EXPECT_EQ(coins.spawned[0], std::make_pair(eAssetType::Coin, std::int64_t{40}));
    // The whole list is compared, so it also states that a popup opening by itself makes no open
    // sound, unlike one opened from the bar.
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{10004, UISound::Close}));
}

INSTANTIATE_TEST_SUITE_P(Minutes, UIdleRewardUIClaimTest,
                         ::testing::Values(ClaimCase{minutes{100} + seconds{30}, 100},
                                           ClaimCase{minutes{800}, 720}, ClaimCase{minutes{720}, 720}));

TEST_F(UIdleRewardUITest, TheGoldCountsUpOverThirtyOneFramesAndTheTilesPopInOneAFrame)
{
    Save().SetGuideBitMask((1 << 1) | (1 << 2) | (1 << 3)); // trait points and equipment unlocked
    // Five minutes is too short for the popup to open at the start. The clock then brings the
    // total to 100 minutes, and the tap below fixes the frame from which the count-up is measured.
    StartAway(minutes{5});
    clock().Advance(minutes{95});
    Frames(1);
    ASSERT_TRUE(driver.Click(Safe(kIdleButton)));
    const std::string gold = Popup("RewardLayer/RewardGoldLayer/Text_Reward");
    EXPECT_EQ(driver.Text(gold), DigitExtension::ToCurrencyString(0.0));
    Frames(15);
    // Fifteen of thirty steps is half the total: 4000 of 8000 before the multipliers.
    EXPECT_EQ(driver.Text(gold), DigitExtension::ToCurrencyString(Gold(100) * (15.0f / 30.0f)));
    Frames(15);
    EXPECT_EQ(driver.Text(gold), DigitExtension::ToCurrencyString(Gold(100)));

    const IdleRewardView& view = Screen().View();
    EXPECT_TRUE(view.TraitTile().gameObject().activeSelf());
    // At 0.1 points a minute, 100 minutes make 10 trait points.
    EXPECT_EQ(driver.Text(Popup("RewardLayer/RewardItemLayer/Viewport/Content/TraitSprite/Text_Count")),
              DigitExtension::ToCurrencyStringZeroPoint(10.0));
    // Ten draws, one every ten minutes, counted per distinct equipment row.
    const auto tiles = ItemTiles(view);
    ASSERT_FALSE(tiles.empty());
    // Repeated draws of one equipment row share a tile and raise its count, so there may be fewer
    // than ten tiles. The counts are summed instead: 100 minutes / 10 = 10 draws.
    int drawn = 0;
    for (const GradeSprite* tile : tiles)
    {
        EXPECT_FLOAT_EQ(tile->transform().localScale().x, 1.0f) << "every pop has ended";
        drawn += std::stoi(tile->transform()
                               .Find("Text_Count")
                               ->gameObject()
                               .GetComponent<engine::ui::Label>()
                               ->plainText());
    }
    EXPECT_EQ(drawn, 10);
}

TEST_F(UIdleRewardUITest, ThePopsStartAFrameApartAndEachTakesElevenSteps)
{
    Save().SetGuideBitMask((1 << 1) | (1 << 2) | (1 << 3));
    StartAway(minutes{5});
    // 5 + 715 minutes reach the 720-minute cap, which gives 72 draws and so a longer row of tiles
    // to time.
    clock().Advance(minutes{715});
    Frames(1);
    ASSERT_TRUE(driver.Click(Safe(kIdleButton)));
    const IdleRewardView& view = Screen().View();
    const auto tiles = ItemTiles(view);
    ASSERT_GE(tiles.size(), 2u);
    // The trait tile pops first and the item tiles follow in grid order, so the gaps between
    // neighbours can be checked over one list.
    std::vector<const GradeSprite*> order{&view.TraitTile()};
    order.insert(order.end(), tiles.begin(), tiles.end());
    // The frame each tile first shows, and the frame it is whole.
    std::vector<int> first(order.size(), -1), whole(order.size(), -1);
    // Scales are sampled before the frame is run, so frame 0 is the state right after the tap. A
    // tile that starts at frame 70 is whole at 79, the last frame sampled.
    for (int frame = 0; frame < 80; ++frame)
    {
        for (std::size_t i = 0; i < order.size(); ++i)
        {
            const float s = order[i]->transform().localScale().x;
            // The -1 marks a tile not seen yet, so only the first matching frame is recorded. A
            // scale of zero does not count as shown.
            if (first[i] < 0 && s > 0.0f)
                first[i] = frame;
            if (whole[i] < 0 && s >= 1.0f)
                whole[i] = frame;
        }
        Frames(1);
    }
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        ASSERT_GE(first[i], 0) << i;
        // A tile seen at 0.1 in frame 5 is whole in frame 14, a difference of nine. The eleventh
        // step of the pop is the scale of zero, which is not seen here.
        EXPECT_EQ(whole[i] - first[i], 9) << "scales 0.1 to 1 in ten frames, tile " << i;
        if (i > 0)
        {
            EXPECT_EQ(first[i] - first[i - 1], 1) << i;
        }
    }
}

struct TraitCase
{
    // Guide bits written to the save. Zero leaves trait points locked, and bit 1 unlocks them.
    std::int64_t guides;
    bool popupTile;
};

class UIdleRewardUITraitTest : public UIdleRewardUITest, public ::testing::WithParamInterface<TraitCase>
{
};

TEST_P(UIdleRewardUITraitTest, TheTraitTileShowsFromOnePointInThePopupAndFromAnyInTheBonus)
{
    StartAds();
    // One minute past the hour, so the bonus button can be clicked. It is set before StartAway
    // because opening the popup already uses up the offer.
    Save().SetIdleBonusRewardDate(Now() - minutes{61});
    Save().SetGuideBitMask(GetParam().guides);
    StartAway(minutes{10});
    ASSERT_NO_FATAL_FAILURE(OpenFromTheBar());
    Frames(40);
    EXPECT_EQ(Screen().View().TraitTile().gameObject().activeSelf(), GetParam().popupTile);
    ASSERT_TRUE(driver.Click(Popup("RewardLayer/Btn_Bonus")));
    Frames(40);
    // The bonus covers 360 minutes, or 36 points, so its tile depends only on whether trait points
    // are unlocked and not on the time away.
    EXPECT_EQ(Screen().BonusRect().View().TraitTile().gameObject().activeSelf(), GetParam().guides != 0);
}

// Stage 1 earns 0.1 trait points a minute: ten minutes make exactly one.
INSTANTIATE_TEST_SUITE_P(Guides, UIdleRewardUITraitTest,
                         ::testing::Values(TraitCase{0, false}, TraitCase{1 << 1, true}));

TEST_F(UIdleRewardUITest, TheGoldPerMinuteIsTheTablesWhileTheTotalFollowsTheMultipliers)
{
    StartAway(minutes{60});
    Frames(31);
    const std::string plain = driver.Text(Popup("RewardLayer/RewardGoldLayer/Text_Reward"));
    ASSERT_TRUE(driver.Click(Popup("RewardLayer/Btn_Get")));

    Save().SetGoldObtainBlessLevel(1);
    Save().SetGoldObtainBlessTime(600.0);
    ASSERT_GT(Player::GetGoldObtain(), 1.0f);
    // The second stay is sixty minutes like the first, so a different total can only come from the
    // blessing.
    clock().Advance(minutes{60});
    ASSERT_NO_FATAL_FAILURE(OpenFromTheBar());
    Frames(31);
    EXPECT_EQ(driver.Text(Popup("RewardLayer/RewardGoldLayer/Text_Reward")),
              DigitExtension::ToCurrencyString(Gold(60)));
    // Gold(60) moves with the multiplier by itself, so this comparison with the first total is
    // what shows that the blessing had an effect.
    EXPECT_NE(driver.Text(Popup("RewardLayer/RewardGoldLayer/Text_Reward")), plain);
    EXPECT_EQ(driver.Text(Popup("RewardLayer/RewardGoldLayer/Text_RewardPerMinute")), PerMinute());
}

TEST_F(UIdleRewardUITest, TheBonusPaysSixHoursOnceAnHourThroughTheSimulatedAd)
{
    StartAds();
    StartAway(minutes{20});
    DrawTheIdleMission();
    ASSERT_NO_FATAL_FAILURE(OpenFromTheBar());
    EXPECT_TRUE(driver.IsInteractable(Popup("RewardLayer/Btn_Bonus")));
    EXPECT_EQ(Save().IdleBonusRewardDate(), Now()) << "showing the offer starts its next hour";
    // Remembered because the result overlay may change its place among its siblings while it is
    // shown. It is compared again after the result is closed.
    const int overlayPlace = driver.Find(Safe("UResultUI"))->transform().GetSiblingIndex();

    ASSERT_TRUE(driver.Click(Popup("RewardLayer/Btn_Bonus")));
    EXPECT_EQ(driver.Text(Bonus("NameTag/Text_Subject")), "Bonus Reward");
    EXPECT_EQ(driver.Text(Bonus("Btn_Get")), "Watch Ad to Claim");
    Frames(31);
    EXPECT_EQ(driver.Text(Bonus("RewardGoldLayer/Text_Reward")), DigitExtension::ToCurrencyString(Gold(360)));

    const double gold = Save().Gold();
    const DateTime idleDate = Save().IdleRewardDate();
    ASSERT_TRUE(driver.Click(Bonus("Btn_Get")));
    Frames(2);
    EXPECT_EQ(ad.placements, std::vector<std::string>{"AD_IdleRewardBonus"});
    EXPECT_DOUBLE_EQ(Save().Gold(), gold) << "nothing before the ad has paid";
    // Time passes under the ad, so a bonus date left at the moment of the offer can be told from
    // one set at the pay-out.
    clock().Advance(seconds{30});
    CloseTheAd();
    EXPECT_DOUBLE_EQ(Save().Gold(), gold + Gold(360));
    EXPECT_NEAR(TimeManager::Instance().IdleBonusTime(), 0.0, 0.1) << "the pay-out starts the next hour";
    EXPECT_EQ(Save().IdleRewardDate(), idleDate);
    EXPECT_EQ(Save().SeasonQuestStateDic()[kIdleMission], 0) << "the bonus is no claim of the idle reward";
    EXPECT_FALSE(driver.IsInteractable(Popup("RewardLayer/Btn_Bonus")));
    EXPECT_TRUE(driver.IsVisible(BonusResult("Btn_Exit")));
    ASSERT_EQ(coins.spawned.size(), 1u);
    EXPECT_EQ(coins.spawned[0], std::make_pair(eAssetType::Coin, std::int64_t{25}));

    ASSERT_TRUE(driver.Click(BonusResult("Btn_Exit")));
    EXPECT_FALSE(driver.IsVisible(Popup("BonusLayer"))) << "closing the result closes the panel";
    EXPECT_EQ(driver.Find(Safe("UResultUI"))->transform().GetSiblingIndex(), overlayPlace)
        << "the overlay is back in its place among the screens";
    ASSERT_TRUE(driver.Click(Popup("RewardLayer/Btn_Get")));
    // With the 30 s under the ad, 20 min 30 s have passed. The claim takes the 20 whole minutes
    // and ignores the bonus hours.
    EXPECT_EQ(Save().IdleRewardDate(), idleDate + minutes{20});

    // The next hour: off until it has passed.
    clock().Advance(minutes{59});
    ASSERT_NO_FATAL_FAILURE(OpenFromTheBar());
    EXPECT_FALSE(driver.IsInteractable(Popup("RewardLayer/Btn_Bonus")));
    // Closed by the back key and not by a claim, so the idle minutes stay and the bar's button is
    // still there for the second look. Opening at 59 minutes must not restart the hour, or the
    // bonus would still be off at 61.
    driver.BackKey();
    Frames(2);
    clock().Advance(minutes{2});
    ASSERT_NO_FATAL_FAILURE(OpenFromTheBar());
    EXPECT_TRUE(driver.IsInteractable(Popup("RewardLayer/Btn_Bonus")));
}

TEST_F(UIdleRewardUITest, WithTheAdPassTheBonusPaysAtOnceAndCountsOneWatchedAd)
{
    StartAds();
    Save().SetIsAdvertisementPass(true);
    StartAway(minutes{60});
    const std::int64_t watched = Save().AdvertisementCount();
    const double gold = Save().Gold();
    ASSERT_TRUE(driver.Click(Popup("RewardLayer/Btn_Bonus")));
    ASSERT_TRUE(driver.Click(Bonus("Btn_Get")));
    // No frames are run and no ad is closed between the click and these checks: with the pass the
    // pay-out happens within the click itself.
    EXPECT_TRUE(ad.placements.empty());
    EXPECT_DOUBLE_EQ(Save().Gold(), gold + Gold(360));
    EXPECT_EQ(Save().AdvertisementCount(), watched + 1);
}

TEST_F(UIdleRewardUITest, ClosingWithoutTheBonusLosesTheOfferForTheHour)
{
    StartAds();
    StartAway(minutes{60});
    const DateTime idleDate = Save().IdleRewardDate();
    ASSERT_TRUE(driver.IsInteractable(Popup("RewardLayer/Btn_Bonus")));
    driver.BackKey();
    Frames(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Save().IdleRewardDate(), idleDate) << "closed without a claim";
    // The offer was used up when the popup opened, so only 30 of the 60 minutes have passed,
    // although the bonus was never taken.
    clock().Advance(minutes{30});
    ASSERT_NO_FATAL_FAILURE(OpenFromTheBar());
    EXPECT_FALSE(driver.IsInteractable(Popup("RewardLayer/Btn_Bonus")));
    EXPECT_FALSE(driver.CanClick(Popup("RewardLayer/Btn_Bonus")));
}

struct NoPayCase
{
    // Becomes part of the generated test name, so it may hold letters and digits only.
    const char* name;
    bool fill;
    std::vector<services::EngagementConfig::Ads::Outcome> outcomes;
    int toasts;
};

class UIdleRewardUINoPayTest : public UIdleRewardUITest, public ::testing::WithParamInterface<NoPayCase>
{
};

TEST_P(UIdleRewardUINoPayTest, AnAdThatDoesNotPayGrantsNothingAndThePanelStaysOpen)
{
    StartAds(GetParam().outcomes, GetParam().fill);
    StartAway(minutes{60});
    const double gold = Save().Gold();
    // Read after the popup has opened, so it is the date already moved by the offer. An ad that
    // fails must neither restart the hour nor give the old date back.
    const DateTime bonusDate = Save().IdleBonusRewardDate();
    ASSERT_NO_FATAL_FAILURE(AskForTheBonus());
    // If no ad was presented there is nothing pending and only the frames run, so both cases can
    // share this step.
    CloseTheAd();
    Frames(5);
    EXPECT_DOUBLE_EQ(Save().Gold(), gold);
    EXPECT_EQ(Save().IdleBonusRewardDate(), bonusDate);
    EXPECT_TRUE(driver.IsVisible(Popup("BonusLayer")));
    EXPECT_EQ(noAdToasts, GetParam().toasts);
    EXPECT_TRUE(driver.CanClick(Bonus("Btn_Get"))) << "it may be tried again";
}

INSTANTIATE_TEST_SUITE_P(Ads, UIdleRewardUINoPayTest,
                         ::testing::Values(NoPayCase{"NoAdReady", false, {}, 1},
                                           NoPayCase{"NotCompleted",
                                                     true,
                                                     {services::EngagementConfig::Ads::Outcome::HiddenOnly},
                                                     0}),
                         [](const auto& info) { return std::string(info.param.name); });

class UIdleRewardUIClosedDuringTheAdTest : public UIdleRewardUITest,
                                           public ::testing::WithParamInterface<bool>
{
};

TEST_P(UIdleRewardUIClosedDuringTheAdTest, ThePanelClosesWithThePopupAndTheDateMovesOnlyByTheClaim)
{
    const bool pays = GetParam();
    // With no outcomes listed the simulated ad pays once it closes. The other run ends hidden
    // without a reward.
    StartAds(pays ? std::vector<services::EngagementConfig::Ads::Outcome>{}
                  : std::vector{services::EngagementConfig::Ads::Outcome::HiddenOnly});
    StartAway(minutes{60});
    const double gold = Save().Gold();
    const DateTime idleDate = Save().IdleRewardDate();
    ASSERT_NO_FATAL_FAILURE(AskForTheBonus());
    // The popup is closed while the ad is still up, so the ad's callback arrives with its panel
    // already gone.
    driver.BackKey();
    Frames(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Save().IdleRewardDate(), idleDate) << "a close is no claim";

    CloseTheAd();
    EXPECT_DOUBLE_EQ(Save().Gold(), gold + (pays ? Gold(360) : 0.0))
        << "a watched ad pays after its popup closed";
    EXPECT_EQ(driver.IsVisible(BonusResult("Btn_Exit")), pays);
    // Only the run that pays has a result to close before going back to the bar.
    if (pays)
    {
        ASSERT_TRUE(driver.Click(BonusResult("Btn_Exit")));
    }

    ASSERT_NO_FATAL_FAILURE(OpenFromTheBar());
    EXPECT_FALSE(driver.IsVisible(Popup("BonusLayer"))) << "the panel closed with its popup";
    EXPECT_FALSE(driver.IsInteractable(Popup("RewardLayer/Btn_Bonus"))) << "the offer was made this hour";
    ASSERT_TRUE(driver.Click(Popup("RewardLayer/Btn_Get")));
    EXPECT_EQ(Save().IdleRewardDate(), idleDate + minutes{60});
    // The two payments add up: 360 + 60 minutes of gold when the ad paid, and 60 when it did not.
    EXPECT_DOUBLE_EQ(Save().Gold(), gold + (pays ? Gold(360) : 0.0) + Gold(60));
}

INSTANTIATE_TEST_SUITE_P(Ad, UIdleRewardUIClosedDuringTheAdTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Pays" : "DoesNotPay"; });

TEST_F(UIdleRewardUITest, ABonusThatPaysAfterTheScreensAreGoneStillReachesTheSave)
{
    StartAds();
    StartAway(minutes{60});
    const double gold = Save().Gold();
    ASSERT_NO_FATAL_FAILURE(AskForTheBonus());
    // The whole UI goes while the ad's callback is still pending. Paying must therefore not depend
    // on any screen object, and only the coin flight, which needs one, is left out.
    engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    CloseTheAd();
    EXPECT_DOUBLE_EQ(Save().Gold(), gold + Gold(360));
    EXPECT_TRUE(coins.spawned.empty()) << "no screen to fly from";
}

} // namespace
