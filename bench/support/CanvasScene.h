#pragma once

#include "app/GameView.h"
#include "battle/effects/EffectComponents.h"
#include "core/DateTime.h"
#include "data/loader/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "support/BenchRun.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace bench
{

// The game canvas over no battle, on a renderer that draws nothing, a 540 x 960 screen and a
// manual clock of 60 frames a second, with the shipped tables and a new record's save (which
// `fill` may change before it is loaded).
class CanvasScene
{
public:
    // One frame of the interface and its draw list.
    void Frame()
    {
        Update();
        Draw();
    }
    // The frame without its draw list: update, routines, late pass, layout.
    void Update() { engine_->RunFrames(1); }
    void Draw()
    {
        benchmark::DoNotOptimize(
            view.drawer().Build(540, 960, engine::Time::realtimeSinceStartup(), 1.0f / 60.0f));
    }

    app::GameView view;

protected:
    explicit CanvasScene(std::string_view folder, const std::function<void(SnapshotData&)>& fill = {})
    {
        PrepareRun(folder);
        engine::Input::SetScreenSize(540, 960);
        std::string error;
        view.Open(std::make_unique<engine::render::NullRenderBackend>(), error);
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        engine_->sceneManager().RegisterBuilder("GameScene", [](engine::Scene&) {});
        engine_->sceneManager().LoadScene("GameScene");
        engine::ComponentRegistry::RegisterEngineComponents();
        RegisterEffectComponents();
        DataManager::LoadTables();
        Player::Reset();
        auto save = std::make_unique<SnapshotData>(DateTime{});
        save->SetCurrentStageIndex(1);
        save->SetIsStageClearUpdateReward(true);
        if (fill)
            fill(*save);
        Player::Initialize(std::move(save));
        view.AttachToBattle(false);
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace bench
