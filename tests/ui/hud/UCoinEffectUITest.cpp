#include "ui/hud/UCoinEffectUI.h"

#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/HudRect.h"
#include "ui/hud/HudScreenFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace
{

class UCoinEffectUITest : public testing_support::HudScreenFixture
{
protected:
    UCoinEffectUI& coins() { return *HudLink::CoinEffect(); }
    // The icons of the layer that are in flight (active), with their screen points.
    std::vector<engine::Vector2> Flying() const
    {
        std::vector<engine::Vector2> out;
        const engine::Transform& layer = HudLink::CoinEffect()->transform();
        for (int i = 0; i < layer.childCount(); ++i)
        {
            const engine::GameObject& icon = layer.GetChild(i).gameObject();
            if (icon.name().find("Pivot") == std::string::npos && icon.activeSelf())
                out.push_back({icon.transform().position().x, icon.transform().position().y});
        }
        return out;
    }
};

TEST_F(UCoinEffectUITest, BurstsArePooledPerGoodAndTheNextBurstCreatesNone)
{
    hud.SpawnAsset(eAssetType::Gem, 25, 300, 150);
    hud.SpawnAsset(eAssetType::Gem, 25, 300, 150);
    EXPECT_EQ(coins().InFlight(eAssetType::Gem), 50u);
    Frames(240);
    EXPECT_EQ(coins().InFlight(eAssetType::Gem), 0u);
    EXPECT_EQ(coins().Idle(eAssetType::Gem), 50u);
    const int children = coins().transform().childCount();
    hud.SpawnAsset(eAssetType::Gem, 25, 300, 150);
    EXPECT_EQ(coins().transform().childCount(), children) << "taken from the pool";
    EXPECT_EQ(coins().Idle(eAssetType::Gem), 25u);

    for (eAssetType none : {eAssetType::TraitPoint, eAssetType::RewardBox1})
    {
        hud.SpawnAsset(none, 5, 10, 10);
        EXPECT_EQ(coins().InFlight(none), 0u);
    }
    hud.SpawnAsset(eAssetType::Coin, 0, 10, 10);
    hud.SpawnAsset(eAssetType::Coin, -3, 10, 10);
    EXPECT_EQ(coins().InFlight(eAssetType::Coin), 0u);
}

// A start on the destination has no distance to divide by: it arrives at once, even with a
// tuning whose speed starts at 0 (which used to make the flight's progress not a number).
TEST_F(UCoinEffectUITest, AFlightStartingOnItsDestinationArrivesInItsFirstFrame)
{
    for (float speed : {0.9f, 0.0f})
    {
        coins()._speed = speed;
        coins()._accelerationAddToSec = speed;
        coins()._accelerationMulToSec = speed;
        const engine::Vector2 target = coins().DestinationOf(eAssetType::Coin);
        coins().SpawnAssetAtScreen(eAssetType::Coin, 1, 0, 0, target);
        ASSERT_EQ(Flying().size(), 1u);
        EXPECT_NEAR(Flying()[0].x, target.x, 0.01f);
        EXPECT_NEAR(Flying()[0].y, target.y, 0.01f);
        Frames(1);
        EXPECT_EQ(coins().InFlight(eAssetType::Coin), 0u) << "speed " << speed;
        EXPECT_TRUE(Flying().empty());
    }
}

TEST_F(UCoinEffectUITest, IconsSpeedUpAndFollowACounterThatMoves)
{
    coins()._limitSpeed = 0.0f;
    auto& pivot = HudRect::Of(*driver.Find(Safe("UCoinEffectUI/GemPivot")));
    coins().SpawnAssetAtScreen(eAssetType::Gem, 1, 0, 0, {270, 300});
    std::vector<float> steps;
    engine::Vector2 last = Flying().at(0);
    int frames = 0;
    while (coins().InFlight(eAssetType::Gem) > 0 && frames < 600)
    {
        // The counter slides right as the icon flies.
        pivot.SetAnchoredPosition(pivot.anchoredPosition() + engine::Vector2{4, 0});
        Frames(1);
        ++frames;
        if (!Flying().empty())
        {
            steps.push_back((Flying()[0] - last).magnitude());
            last = Flying()[0];
        }
    }
    ASSERT_GT(steps.size(), 3u);
    EXPECT_GT(steps[steps.size() - 2], steps[0]) << "faster as it goes";
    const engine::Vector2 end = coins().DestinationOf(eAssetType::Gem);
    EXPECT_NEAR(last.x, end.x, 6.0f) << "reached the counter where it had moved to";
    EXPECT_NEAR(last.y, end.y, 6.0f);

    // With a limit the speed stops growing there: the same flight takes longer.
    coins()._limitSpeed = 2.0f;
    coins().SpawnAssetAtScreen(eAssetType::Gem, 1, 0, 0, {270, 300});
    int limited = 0;
    while (coins().InFlight(eAssetType::Gem) > 0 && limited < 2000)
        Frames(1), ++limited;
    EXPECT_GT(limited, frames);
}

TEST_F(UCoinEffectUITest, CoinsFlyToTheTopBarsGoldWhenTheBarShowsIt)
{
    // The top bar's gold and gem counters while the bar shows; else the layer's own pivots.
    for (const auto& [type, counter, pivot] :
         {std::tuple{eAssetType::Coin, "Gold", "CoinPivot"}, std::tuple{eAssetType::Gem, "Gem", "GemPivot"}})
    {
        const engine::Vector2 onBar = driver.Center(Bar(counter));
        EXPECT_NEAR(coins().DestinationOf(type).x, onBar.x, 0.5f) << counter;
        EXPECT_NEAR(coins().DestinationOf(type).y, onBar.y, 0.5f) << counter;
        driver.Find(Safe("UPlayerPropertyUI"))->SetActive(false);
        const engine::Vector2 own = driver.Center(Safe(std::string("UCoinEffectUI/") + pivot));
        EXPECT_NEAR(coins().DestinationOf(type).x, own.x, 0.5f) << "a hidden bar is no target";
        EXPECT_NEAR(coins().DestinationOf(type).y, own.y, 0.5f);
        driver.Find(Safe("UPlayerPropertyUI"))->SetActive(true);
    }
}

// Goods fly over the battle's HUD (the top bar they fly to) but under every panel, popup and
// result, and under the tutorial's mask: in the game canvas's drawing order, every icon in flight
// comes after the top bar and before each of those.
TEST_F(UCoinEffectUITest, FlyingGoodsDrawOverTheHudAndUnderPanelsPopupsResultsAndTheTutorial)
{
    hud.SpawnAsset(eAssetType::Coin, 10, 300, 150);
    Frames(2);
    GameUI& ui = *UIManager::Instance().GameUIRoot();
    const GameUI::Row over[] = {GameUI::Row::Result,     GameUI::Row::ExitUI,       GameUI::Row::GuidUI,
                                GameUI::Row::DialogueUI, GameUI::Row::AttendanceUI, GameUI::Row::AdPopupUI};
    for (GameUI::Row row : over)
        ui.Screen(row)->gameObject().SetActive(true);
    Frames(1);
    auto under = [](const engine::ui::Graphic& g, const engine::Transform& root)
    {
        for (const engine::Transform* t = &g.transform(); t; t = t->parent())
            if (t == &root)
                return true;
        return false;
    };
    int at = 0, lastCoin = -1, lastTopBar = -1;
    std::map<GameUI::Row, int> firstOf;
    UIManager::Instance().Canvas()->ForEachGraphic(
        [&](const engine::ui::Graphic& g, const engine::ui::ClipRect&)
        {
            if (under(g, coins().transform()))
                lastCoin = at;
            if (under(g, ui.Screen(GameUI::Row::PlayerProperty)->transform()))
                lastTopBar = at;
            for (GameUI::Row row : over)
                if (under(g, ui.Screen(row)->transform()) && !firstOf.contains(row))
                    firstOf[row] = at;
            ++at;
        });
    ASSERT_GE(lastCoin, 0) << "goods in flight";
    EXPECT_GT(lastCoin, lastTopBar);
    for (GameUI::Row row : over)
    {
        ASSERT_TRUE(firstOf.contains(row)) << static_cast<int>(row);
        EXPECT_LT(lastCoin, firstOf[row]) << static_cast<int>(row);
    }
}

} // namespace
