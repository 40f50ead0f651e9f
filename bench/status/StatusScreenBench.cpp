#include "app/AllocationCounter.h"
#include "app/headless/HeadlessTapper.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "player/Player.h"
#include "support/CanvasScene.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/character/UStatusButtonElement.h"
#include "ui/screens/character/UStatusUI.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{

using eSubUI = UMainUI::eSubUI;

// The game canvas over no battle with a hero standing in the field, gold for every level and the
// status screen a menu tap away.
class StatusScene : public bench::CanvasScene
{
public:
    static StatusScene& Get()
    {
        static StatusScene scene;
        return scene;
    }

    // Opens the screen as the menu does, with the frame it opens on; or closes it and lets it slide
    // out.
    void Open()
    {
        Main().SetSubUI(eSubUI::Status);
        Frame();
    }
    void Close()
    {
        Main().SetSubUI(eSubUI::None);
        for (int i = 0; i < 10; ++i)
            Frame();
    }
    // Frames enough for a slide in to end and what it started to settle.
    void Settle()
    {
        for (int i = 0; i < 15; ++i)
            Frame();
    }
    static UMainUI& Main() { return *UIManager::Instance().Main(); }
    static UStatusUI& Status() { return *dynamic_cast<UStatusUI*>(Main().GetSubUI(eSubUI::Status)); }
    static void Rich() { Player::Data().SetGold(1e300); }

private:
    StatusScene() : CanvasScene("idlerpg-bench-status")
    {
        hero_ = &engine::GameObject::Create("Hero");
        Player::SetPlayerCharacter(&hero_->transform());
        Rich();
        // Opened and closed once: what a first opening builds is built.
        Open();
        Settle();
        Close();
    }

    engine::GameObject* hero_ = nullptr;
};

// A whole frame with the screen open and nothing changing, its draw list included, and the same
// frame with the screen closed.
void BM_StatusOpenIdleFrame(benchmark::State& state)
{
    StatusScene& scene = StatusScene::Get();
    scene.Open();
    scene.Settle();
    for (auto _ : state)
        scene.Frame();
    scene.Close();
}
BENCHMARK(BM_StatusOpenIdleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ClosedIdleFrame(benchmark::State& state)
{
    StatusScene& scene = StatusScene::Get();
    scene.Settle();
    const std::int64_t allocations = AllocationCounter::Count();
    for (auto _ : state)
        scene.Frame();
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCounter::Count() - allocations) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_ClosedIdleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Opening the screen: its enabling, the layout of the frame it opens on and that frame's draw list.
void BM_StatusOpen(benchmark::State& state)
{
    StatusScene& scene = StatusScene::Get();
    for (auto _ : state)
    {
        scene.Open();
        state.PauseTiming();
        scene.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StatusOpen)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A frame with the screen open and nothing changing: the interface's update, late pass and layout,
// timed without the draw list that follows it; the heap allocations (draw list included) and the
// layout passes per frame are counted.
void BM_StatusOpenIdleUpdate(benchmark::State& state)
{
    StatusScene& scene = StatusScene::Get();
    scene.Open();
    scene.Settle();
    const std::int64_t allocations = AllocationCounter::Count();
    const long layouts = engine::ui::LayoutRebuilder::rebuildCount();
    for (auto _ : state)
    {
        // The interface's own work timed apart from the draw list built for it.
        scene.Update();
        state.PauseTiming();
        scene.Draw();
        state.ResumeTiming();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Count() - allocations) / frames;
    state.counters["layouts_per_frame"] =
        static_cast<double>(engine::ui::LayoutRebuilder::rebuildCount() - layouts) / frames;
    scene.Close();
}
BENCHMARK(BM_StatusOpenIdleUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A frame of a long hold on the attack row on which a step of eight levels is bought (every third
// frame of the hold), with its feedback and the row's redraw.
void BM_StatusHeldPurchaseFrame(benchmark::State& state)
{
    StatusScene& scene = StatusScene::Get();
    Player::Data().SetAttackDamage(1);
    scene.Open();
    scene.Settle();
    UStatusButtonElement& row = *StatusScene::Status().GetStatusButtonElement(eStatusType::AttackDamage);
    const engine::Vector2 at = app::HeadlessTapper::CenterOf(row.ButtonRect()->gameObject());
    engine::Input::PointerDown(0, at);
    // Past 4.5 s held the steps buy eight levels; the timed frame is the one a step falls on.
    for (int i = 0; i < 300; ++i)
        scene.Frame();
    for (std::int64_t level = UStatusButtonElement::Level(eStatusType::AttackDamage);
         level == UStatusButtonElement::Level(eStatusType::AttackDamage);)
        scene.Frame();
    std::int64_t bought = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const std::int64_t before = UStatusButtonElement::Level(eStatusType::AttackDamage);
        if (before > 1800)
            Player::Data().SetAttackDamage(1);
        StatusScene::Rich();
        scene.Frame();
        scene.Frame();
        const std::int64_t level = UStatusButtonElement::Level(eStatusType::AttackDamage);
        state.ResumeTiming();
        scene.Frame();
        bought += UStatusButtonElement::Level(eStatusType::AttackDamage) - level;
    }
    state.counters["levels_per_step"] = static_cast<double>(bought) / static_cast<double>(state.iterations());
    engine::Input::PointerUp(0, at);
    scene.Close();
}
BENCHMARK(BM_StatusHeldPurchaseFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
