#include "ui/screens/content/roulette/URouletteUI.h"

#include "data/LocalizingManager.h"
#include "data/RouletteTable.h"
#include "engine/Transform.h"
#include "player/NetworkLink.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RealFonts.h"
#include "ui/results/ResultFixture.h"
#include "ui/screens/content/ContentFixture.h"
#include "ui/screens/content/roulette/USpinElement.h"
#include "ui/screens/content/roulette/USpinWheelUI.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
using Screen = URouletteUI;

// What a write of the whole save would hold: the goods the wheel pays, read when the write is asked.
class SaveWrites final : public NetworkLink
{
public:
    struct Written
    {
        std::int64_t gem, bossRush, goldDungeon, sbd, townOffense, spinsLeft;
        DateTime spun;
    };
    void ForceCommitData(std::function<void(bool written)> onCompleted) override
    {
        const SnapshotData& d = Player::Data();
        writes.push_back({d.Gem(), d.BossRushKeyCount(), d.GoldDungeonKeyCount(), d.SBDKeyCount(),
                          d.TownOffenseKeyCount(), d.DailyRouletteSpinRemainedCount(),
                          d.RouletteLastReceivedDate()});
        if (onCompleted)
            onCompleted(true);
    }
    void RequestPublicMessage() override {}
    engine::Event<>& OnUpdatePlayerEvent() override { return updates; }
    void CommitPlayerData(float) override {}
    eSceneState SceneState() const override { return eSceneState::Game; }

    std::vector<Written> writes;
    engine::Event<> updates;
};

// The roulette opened from the top bar over a new player's save, its prizes written as the game
// writes them and its flying icons recorded.
class URouletteUITest : public testing_support::ContentFixture
{
protected:
    URouletteUITest()
    {
        PlayerContext context;
        context.ResultView = &results;
        context.Network = &saves;
        context.CoinEffect = &coins;
        NewPlayer(context);
        Open();
    }
    static std::string Roulette(const std::string& path = "") { return Safe("URouletteUI/" + path); }
    static std::string SlotPath(int i, const char* part)
    {
        return Roulette(std::string(Screen::kWheelPath) + "/" + USpinWheelUI::kItemsPath + "/Slot" +
                        std::to_string(i) + "/" + part);
    }
    Screen& Popup() const { return *driver.Find(Roulette())->GetComponent<Screen>(); }
    USpinWheelUI& Wheel() const { return Popup().Wheel(); }
    void OpenRoulette()
    {
        ASSERT_TRUE(driver.Click(Safe("UPlayerPropertyUI/ButtonsRect/Btn_Roulette")));
        ASSERT_TRUE(driver.IsVisible(Roulette(Screen::kSpinButtonPath)));
    }
    // Frames until the wheel rests (a spin lasts about three seconds).
    void SpinToTheEnd()
    {
        for (int i = 0; i < 600 && !Wheel().IsIdle(); ++i)
            Frames(1);
        ASSERT_TRUE(Wheel().IsIdle());
    }
    std::string Button() const { return driver.Text(Roulette(Screen::kSpinTextPath)); }
    // A seed whose first draw makes slot k win.
    static std::uint64_t SeedFor(int k)
    {
        std::array<float, USpinWheelUI::kSlotCount> chances{};
        const auto& table = DataManager::Get<RouletteTable>();
        for (int i = 0; i < USpinWheelUI::kSlotCount; ++i)
            chances[static_cast<std::size_t>(i)] = table.Item(i + 1)->Probability;
        for (std::uint64_t seed = 1;; ++seed)
        {
            engine::Random draw(seed);
            if (USpinWheelUI::WinnerOf(draw.Range(0.0, 100.0), chances) == k)
                return seed;
        }
    }
    static std::int64_t Held(eAssetType type)
    {
        const SnapshotData& d = Player::Data();
        switch (type)
        {
        case eAssetType::Gem:
            return d.Gem();
        case eAssetType::BossRushKey:
            return d.BossRushKeyCount();
        case eAssetType::GoldDungeonKey:
            return d.GoldDungeonKeyCount();
        case eAssetType::SBDKey:
            return d.SBDKeyCount();
        case eAssetType::TownOffenseKey:
            return d.TownOffenseKeyCount();
        default:
            return -1;
        }
    }

    SaveWrites saves;
    testing_support::CoinRecorder coins;
};

// With the game's fonts: every amount on the wheel reads whole and clear of every reward's icon.
TEST_F(URouletteUITest, TheAmountsReadClearOfTheRewardIcons)
{
    testing_support::RealFonts fonts;
    engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    Open();
    OpenRoulette();
    for (int i = 0; i < USpinWheelUI::kSlotCount; ++i)
    {
        const std::string amount = SlotPath(i, "rewardIcon/Text");
        ASSERT_TRUE(driver.DrawsWhole(amount)) << i;
        for (int j = 0; j < USpinWheelUI::kSlotCount; ++j)
        {
            const engine::Rect both =
                driver.DrawnTextRect(amount).Intersect(driver.ScreenRect(SlotPath(j, "rewardIcon")));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                << "the amount of slot " << i << " (" << driver.DrawnText(amount) << ") on the icon of slot "
                << j;
        }
    }
}

// The winner's chances: a draw at the very total of the chances (or past it) falls to slot 0.
TEST_F(URouletteUITest, TheDrawWalksTheChancesAndFallsToSlotZero)
{
    const std::array<float, 8> chances{10, 20, 30, 10, 10, 10, 5, 5};
    const std::pair<double, int> cases[] = {{0.0, 0}, {9.99, 0}, {10.0, 1}, {59.9, 2}, {99.9, 7}, {100.0, 0}};
    for (const auto& [r, winner] : cases)
        EXPECT_EQ(USpinWheelUI::WinnerOf(r, chances), winner) << r;
    EXPECT_EQ(USpinWheelUI::WinnerOf(50.0, {10, 10, 10, 10, 0, 0, 0, 0}), 0) << "a total under 100";
}

// Each winner k stops at -22.5 - 45k degrees, marked, paid once, shown, and written at once.
TEST_F(URouletteUITest, ASeededSpinStopsItsWinnerUnderThePointerAndPaysIt)
{
    OpenRoulette();
    for (int k = 0; k < USpinWheelUI::kSlotCount; ++k)
    {
        SCOPED_TRACE(k);
        Save().SetDailyRouletteSpinRemainedCount(Screen::kSpinsADay);
        Save().SetRouletteLastReceivedDate(DateTime{});
        Popup().Redraw();
        coins.spawned.clear();
        Wheel().Draws().Seed(SeedFor(k));
        const USpinElement& slot = *Wheel().Slots()[static_cast<std::size_t>(k)];
        const std::int64_t before = Held(slot.Type());
        ASSERT_TRUE(driver.Click(Roulette(Screen::kSpinButtonPath)));
        EXPECT_FALSE(driver.IsInteractable(Roulette(Screen::kSpinButtonPath)));
        Frames(20);
        EXPECT_LT(Wheel().Rotation(), 0.0f) << "turning";
        EXPECT_EQ(Held(slot.Type()), before + slot.Value()) << "paid with the spin";
        EXPECT_EQ(coins.spawned.size(), 0u) << "shown when the wheel stops";
        SpinToTheEnd();
        EXPECT_FLOAT_EQ(Wheel().Rotation(), -22.5f - 45.0f * static_cast<float>(k));
        // The winner's centre stands straight above the wheel's, under the pointer.
        const engine::Vector2 hub =
            driver.Center(Roulette(std::string(Screen::kWheelPath) + "/" + USpinWheelUI::kWheelPath));
        const engine::Vector2 won = driver.Center(SlotPath(k, USpinElement::kIconPath));
        EXPECT_NEAR(won.x, hub.x, 2.0f);
        EXPECT_GT(won.y, hub.y);
        EXPECT_EQ(Wheel().SelectedItemIndex(), k);
        EXPECT_EQ(Held(slot.Type()), before + slot.Value());
        ASSERT_FALSE(saves.writes.empty());
        EXPECT_EQ(saves.writes.back().gem, Save().Gem());
        EXPECT_TRUE(driver.Find(SlotPath(k, USpinElement::kCompletedPath))->activeSelf());
        EXPECT_EQ(coins.spawned.back().first, slot.Type());
        EXPECT_EQ(coins.spawned.back().second, slot.Type() == eAssetType::Gem ? 30 : slot.Value());
        EXPECT_TRUE(driver.IsVisible(Safe("UResultUI/RouletteResult")));
        driver.BackKey();
        Frames(2);
        OpenRoulette();
        EXPECT_EQ(Save().DailyRouletteSpinRemainedCount(), Screen::kSpinsADay - 1);
    }
}

// Day start: free; after the spin 4 left and a five-minute countdown in minutes, then seconds;
// then the ad mark, whose tap plays the roulette ad first.
TEST_F(URouletteUITest, TheButtonGoesFromFreeToWaitingToAdToNoneLeft)
{
    StartAds();
    OpenRoulette();
    EXPECT_EQ(Popup().ButtonState(), Screen::eButtonState::Free);
    EXPECT_EQ(Button(), "Spin");
    EXPECT_FALSE(driver.IsVisible(Roulette(Screen::kAdIconPath)));
    EXPECT_EQ(driver.Text(Roulette(Screen::kCountPath)), "Spins left today: 5");
    const auto spun = clock().UtcNow();
    ASSERT_TRUE(driver.Click(Roulette(Screen::kSpinButtonPath)));
    EXPECT_EQ(watched, 0) << "the first spin of the day is free";
    EXPECT_EQ(driver.Text(Roulette(Screen::kCountPath)), "Spins left today: 4");
    EXPECT_EQ(Popup().ButtonState(), Screen::eButtonState::Waiting);
    Frames(2);
    EXPECT_EQ(Button(), "4 min");
    SpinToTheEnd();
    // The back key closes the prize and the roulette under it.
    driver.BackKey();
    Frames(2);
    OpenRoulette();
    Frames(1);
    // Seconds after the spin's start, and the countdown then.
    const std::pair<std::chrono::seconds, const char*> countdown[] = {
        {61s, "3 min"}, {121s, "2 min"}, {181s, "1 min"}, {241s, "59 s"}, {271s, "29 s"}};
    for (const auto& [after, shown] : countdown)
    {
        clock().SetUtcNow(spun + after);
        Frames(1);
        EXPECT_EQ(Button(), shown) << after.count();
    }
    EXPECT_FALSE(driver.CanClick(Roulette(Screen::kSpinButtonPath)));
    clock().SetUtcNow(spun + 301s);
    Frames(1);
    EXPECT_EQ(Popup().ButtonState(), Screen::eButtonState::Ad);
    EXPECT_EQ(Button(), "Spin");
    EXPECT_TRUE(driver.IsVisible(Roulette(Screen::kAdIconPath)));
    ASSERT_TRUE(driver.Click(Roulette(Screen::kSpinButtonPath)));
    Frames(3);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(ads->Shows(), 1);
    EXPECT_EQ(Save().DailyRouletteSpinRemainedCount(), 3);
    SpinToTheEnd();
}

// The ad pass spins without ads; the day's last spin holds the close button and leaves no spin
// and no countdown.
TEST_F(URouletteUITest, TheAdPassSpinsWithoutAdsAndTheLastSpinHoldsTheClose)
{
    StartAds();
    Save().SetIsAdvertisementPass(true);
    Save().SetDailyRouletteSpinRemainedCount(1);
    OpenRoulette();
    EXPECT_EQ(Popup().ButtonState(), Screen::eButtonState::Free);
    ASSERT_TRUE(driver.Click(Roulette(Screen::kSpinButtonPath)));
    EXPECT_EQ(ads->Shows(), 0);
    EXPECT_EQ(Popup().ButtonState(), Screen::eButtonState::NoneLeft);
    EXPECT_EQ(Button(), "Spin");
    EXPECT_FALSE(driver.IsInteractable(Roulette(Screen::kClosePath)));
    SpinToTheEnd();
    EXPECT_TRUE(driver.IsInteractable(Roulette(Screen::kClosePath)));
    // No spin left: nothing counts down, the button stays off.
    Later(60s);
    EXPECT_EQ(Button(), "Spin");
    EXPECT_FALSE(driver.IsInteractable(Roulette(Screen::kSpinButtonPath)));
}

// Closed during the spin: the prize is paid and written when the wheel stops, and shown with the
// slot marked at the next opening; the save written then already holds it, so a quit keeps it.
// The spin, its date and its prize are written together as the spin starts, before the wheel
// turns: a quit or a crash while it turns (two to three seconds) keeps the spin with its prize.
TEST_F(URouletteUITest, TheSpinAndItsPrizeAreWrittenTogetherBeforeTheWheelTurns)
{
    Save().SetIsAdvertisementPass(true);
    OpenRoulette();
    for (const int k : {0, 5})
    {
        SCOPED_TRACE(k);
        Save().SetRouletteLastReceivedDate(DateTime{});
        Popup().Redraw();
        Wheel().Draws().Seed(SeedFor(k));
        const USpinElement& slot = *Wheel().Slots()[static_cast<std::size_t>(k)];
        const std::int64_t before = Held(slot.Type());
        const std::int64_t spins = Save().DailyRouletteSpinRemainedCount();
        saves.writes.clear();
        ASSERT_TRUE(driver.Click(Roulette(Screen::kSpinButtonPath)));
        ASSERT_EQ(saves.writes.size(), 1u) << "written in the frame of the tap";
        const SaveWrites::Written& written = saves.writes[0];
        EXPECT_EQ(written.spinsLeft, spins - 1);
        EXPECT_EQ(written.spun, Player::SnapshotDataProperty().UtcNow());
        const std::int64_t held = slot.Type() == eAssetType::Gem              ? written.gem
                                  : slot.Type() == eAssetType::BossRushKey    ? written.bossRush
                                  : slot.Type() == eAssetType::GoldDungeonKey ? written.goldDungeon
                                  : slot.Type() == eAssetType::SBDKey         ? written.sbd
                                                                              : written.townOffense;
        EXPECT_EQ(held, before + slot.Value());
        Frames(20);
        ASSERT_FALSE(Wheel().IsIdle()) << "the wheel still turns";
        SpinToTheEnd();
        EXPECT_EQ(Held(slot.Type()), before + slot.Value()) << "paid once";
        EXPECT_EQ(saves.writes.size(), 1u);
        driver.BackKey();
        Frames(2);
        OpenRoulette();
    }
}

TEST_F(URouletteUITest, ASpinEndingWhileClosedIsPaidAtOnceAndShownOnReopening)
{
    OpenRoulette();
    Wheel().Draws().Seed(SeedFor(0));
    const USpinElement& slot = *Wheel().Slots()[0];
    const std::int64_t before = Held(slot.Type());
    ASSERT_TRUE(driver.Click(Roulette(Screen::kSpinButtonPath)));
    driver.BackKey();
    Frames(2);
    ASSERT_FALSE(driver.Find(Roulette())->activeSelf());
    SpinToTheEnd();
    EXPECT_EQ(Held(slot.Type()), before + slot.Value()) << "paid though nobody watched";
    ASSERT_EQ(saves.writes.size(), 1u);
    EXPECT_EQ(saves.writes[0].gem, Save().Gem()) << "a quit now keeps the prize";
    EXPECT_FALSE(driver.IsVisible(Safe("UResultUI/RouletteResult")));
    EXPECT_TRUE(coins.spawned.empty());
    OpenRoulette();
    EXPECT_TRUE(driver.Find(SlotPath(0, USpinElement::kCompletedPath))->activeSelf());
    EXPECT_TRUE(driver.IsVisible(Safe("UResultUI/RouletteResult")));
    EXPECT_EQ(Held(slot.Type()), before + slot.Value()) << "paid once";
    EXPECT_EQ(saves.writes.size(), 1u);
}

} // namespace
