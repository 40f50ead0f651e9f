#include "app/GameView.h"
#include "core/DateTime.h"
#include "data/loader/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "support/BenchRun.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/UCoinEffectUI.h"
#include "ui/hud/USlideNotificationViewer.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace
{

// The game canvas over no battle, with the HUD busy: the race panel filling, forty coins and
// gems in flight toward their counters and the notices sliding in and out.
class HudScene
{
public:
    static HudScene& Get()
    {
        static HudScene scene;
        return scene;
    }

    // One frame of the interface with the flights kept topped up, and its draw list.
    void Frame()
    {
        UCoinEffectUI& coins = *HudLink::CoinEffect();
        if (coins.InFlight(eAssetType::Coin) < 20)
            hud.SpawnAsset(eAssetType::Coin, 4, 100, 50, engine::Vector3{0, 0, 0});
        if (coins.InFlight(eAssetType::Gem) < 20)
            hud.SpawnAsset(eAssetType::Gem, 5, 300, 150);
        USlideNotificationViewer& notices = *HudLink::SlideNotificationViewer();
        notices.NotifyLackOfAsset(eAssetType::Coin);
        notices.NotifyPlayerDefeated();
        engine_->RunFrames(1);
        benchmark::DoNotOptimize(
            view.drawer().Build(540, 960, engine::Time::realtimeSinceStartup(), 1.0f / 60.0f));
    }

    app::GameView view;
    HudLink hud;

private:
    HudScene()
    {
        bench::PrepareRun("idlerpg-bench-hud");
        engine::Input::SetScreenSize(540, 960);
        std::string error;
        view.Open(std::make_unique<engine::render::NullRenderBackend>(), error);
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        engine_->sceneManager().RegisterBuilder("GameScene", [](engine::Scene&) {});
        engine_->sceneManager().LoadScene("GameScene");
        engine::ComponentRegistry::RegisterEngineComponents();
        DataManager::LoadTables();
        Player::Reset();
        auto save = std::make_unique<SnapshotData>(DateTime{});
        save->SetCurrentStageIndex(1);
        save->SetIsStageClearUpdateReward(true);
        Player::Initialize(std::move(save));
        view.AttachToBattle();
        hud.SetStageUI(eStageType::Race);
        for (int i = 0; i < 120; ++i)
            Frame();
    }

    std::unique_ptr<engine::Engine> engine_;
};

// CPU time of one interface frame (update, routines, late pass) and its draw list.
void BM_BusyHudFrame(benchmark::State& state)
{
    HudScene& scene = HudScene::Get();
    for (auto _ : state)
        scene.Frame();
    state.counters["coins"] = static_cast<double>(HudLink::CoinEffect()->InFlight(eAssetType::Coin));
    state.counters["gems"] = static_cast<double>(HudLink::CoinEffect()->InFlight(eAssetType::Gem));
    state.counters["items"] = static_cast<double>(scene.view.drawer().list().items().size());
}
BENCHMARK(BM_BusyHudFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
