#include "ui/screens/account/SleepModeLayer.h"

#include "battle/stages/NormalStageFramework.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "player/SnapshotData.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/account/AccountFixture.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <map>

namespace
{

using namespace std::chrono;

class SleepModeLayerTest : public testing_support::AccountFixture
{
protected:
    SleepModeLayerTest()
    {
        setenv("TZ", "UTC", 1);
        tzset();
        layer = driver.Find(Option(UOptionUI::kSleepModeLayer))->GetComponent<SleepModeLayer>();
    }
    // Wherever the layer is now: in its panel, or lifted over the game canvas while shown.
    std::string Layer(const std::string& path = "") const
    {
        return driver.PathOf(layer->gameObject()) + (path.empty() ? "" : "/" + path);
    }
    SleepModeLayer& Sleep() const { return *layer; }
    void OpenLayer()
    {
        OpenOptions();
        ASSERT_TRUE(driver.Click(Option(UOptionUI::kSleepMode)));
        Step(1);
    }
    // A finger down at x, moved to x + dx in a few frames, and lifted; `during` sees it before the lift.
    template <typename During>
    void Swipe(float x, float dx, During during)
    {
        const float y = 480.0f;
        engine::Input::PointerDown(0, {x, y});
        Step(1);
        for (int i = 1; i <= 5; ++i)
        {
            engine::Input::PointerMove(0, {x + dx * static_cast<float>(i) / 5.0f, y});
            Step(1);
        }
        during();
        engine::Input::PointerUp(0, {x + dx, y});
        Step(2);
    }
    bool Shown() const { return layer->gameObject().activeSelf(); }

    SleepModeLayer* layer = nullptr;
};

// The swipe is measured in the canvas's units (the screen is 2400 of them across), so it is the
// same share of the screen in a 540-pixel window as on a large phone: 500 units close it, 499 do
// not, and a swipe to the left never fades it.
TEST_F(SleepModeLayerTest, ASwipeOf500CanvasUnitsToTheRightClosesIt499DoNotAndLeftNeverFades)
{
    struct Case
    {
        float from; // pixels
        float units;
        bool closes;
        // The overlay's opacity just before the finger lifts.
        float alphaBeforeLift;
    };
    const Case cases[] = {
        {20.0f, 499.0f, false, 1.0f - 499.0f / 500.0f},
        {20.0f, 500.0f, true, 0.0f},
        {520.0f, -500.0f, false, 1.0f},
        {20.0f, 250.0f, false, 0.5f},
    };
    OpenLayer();
    const auto* canvas = driver.Find(Layer())->GetComponentInParent<engine::ui::Canvas>(true);
    ASSERT_NE(canvas, nullptr);
    const float pixelsPerUnit = canvas->rootCanvas().scaleFactor();
    EXPECT_FLOAT_EQ(pixelsPerUnit * 2400.0f, 540.0f);
    for (const Case& c : cases)
    {
        if (!Shown())
        {
            ASSERT_TRUE(driver.Click(Option(UOptionUI::kSleepMode)));
        }
        Swipe(c.from, c.units * pixelsPerUnit,
              [&] { EXPECT_NEAR(Sleep().Alpha(), c.alphaBeforeLift, 1e-3f) << c.units; });
        EXPECT_EQ(Shown(), !c.closes) << c.units;
        if (!c.closes)
        {
            EXPECT_EQ(Sleep().Alpha(), 1.0f) << "full opacity after the lift";
        }
        else
        {
            EXPECT_EQ(OptionUI().SubUI(), UOptionUI::eSubUI::None);
        }
    }
}

TEST_F(SleepModeLayerTest, ItCountsOpeningsShowsTheClockBatteryAndStageAndFollowsStageChanges)
{
    clock().SetUtcNow(engine::Clock::TimePoint{sys_days{year{2025} / 6 / 1}} + hours(13) + minutes(7));
    battery = 0.42f;
    const std::uint32_t before = Player::Data().SleepModeCount();
    OpenLayer();
    EXPECT_EQ(driver.Text(Layer(SleepModeLayer::kTime)), "13:07");
    EXPECT_TRUE(driver.IsVisible(Layer(SleepModeLayer::kBattery)));
    EXPECT_FLOAT_EQ(
        driver.Find(Layer(SleepModeLayer::kBatteryFill))->GetComponent<engine::ui::Image>()->fillAmount(),
        0.42f);
    const Data::StageData& first = *DataManager::Get<StageTable>().Item(1);
    EXPECT_EQ(driver.Text(Layer(SleepModeLayer::kStage)),
              LocalizingManager::GetLocalizing(9609, StageTable::ShownName(first)));

    const Data::StageData& next = *DataManager::Get<StageTable>().Item(2);
    NormalStageFramework::OnUpdateStage().Raise(next);
    EXPECT_EQ(driver.Text(Layer(SleepModeLayer::kStage)),
              LocalizingManager::GetLocalizing(9609, StageTable::ShownName(next)));

    // A device without a battery shows none.
    battery = -1.0f;
    clock().Advance(minutes(2));
    Step(1);
    EXPECT_EQ(driver.Text(Layer(SleepModeLayer::kTime)), "13:09");
    EXPECT_FALSE(driver.Find(Layer(SleepModeLayer::kBattery))->activeSelf());

    Swipe(20.0f, 500.0f, [] {});
    ASSERT_TRUE(driver.Click(Option(UOptionUI::kSleepMode)));
    EXPECT_EQ(Player::Data().SleepModeCount(), before + 2);
}

// Shown, the overlay lies over everything of the game canvas: the stage HUD, the notices and the
// popups of the battle going on underneath draw under it; closed, it is back in its panel.
TEST_F(SleepModeLayerTest, ItCoversTheStageHudTheNoticesAndThePopupsAndGoesBackIntoItsPanel)
{
    engine::Transform* panel = layer->transform().parent();
    OpenLayer();
    GameUI& ui = *UIManager::Instance().GameUIRoot();
    const GameUI::Row under[] = {GameUI::Row::Stage, GameUI::Row::SlideNotificationViewer,
                                 GameUI::Row::Result, GameUI::Row::AdPopupUI, GameUI::Row::ExitUI};
    for (GameUI::Row row : under)
        ui.Screen(row)->gameObject().SetActive(true);
    Step(1);
    const engine::Transform& overlay = Sleep().transform();
    auto inside = [](const engine::ui::Graphic& g, const engine::Transform& root)
    {
        for (const engine::Transform* t = &g.transform(); t; t = t->parent())
            if (t == &root)
                return true;
        return false;
    };
    int at = 0, firstOfLayer = -1;
    std::map<GameUI::Row, int> lastOf;
    UIManager::Instance().Canvas()->ForEachGraphic(
        [&](const engine::ui::Graphic& g, const engine::ui::ClipRect&)
        {
            if (inside(g, overlay) && firstOfLayer < 0)
                firstOfLayer = at;
            for (GameUI::Row row : under)
                if (inside(g, ui.Screen(row)->transform()))
                    lastOf[row] = at;
            ++at;
        });
    ASSERT_GE(firstOfLayer, 0);
    for (GameUI::Row row : under)
        EXPECT_LT(lastOf[row], firstOfLayer) << static_cast<int>(row);

    Swipe(20.0f, 300.0f, [] {});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(layer->transform().parent(), panel) << "back in the options panel";
}

} // namespace
