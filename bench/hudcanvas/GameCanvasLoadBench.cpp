#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "support/BenchRun.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/hud/HudComponents.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// The game canvas from its templates, built under a hidden holder (no hooks run): read and checked
// from the files with the library empty (each screen and row it names read once), and built again
// from the templates already read.
class CanvasHolder
{
public:
    static CanvasHolder& Get()
    {
        static CanvasHolder holder;
        return holder;
    }

    void Build()
    {
        engine::GameObject* canvas = engine::TemplateLibrary::Instantiate("UI/GameUI", &root_->transform());
        benchmark::DoNotOptimize(canvas);
        engine::GameObject::DestroyImmediate(canvas);
    }
    // A frame, untimed, so that what the built canvas queued for layout does not pile up.
    void Settle(benchmark::State& state)
    {
        state.PauseTiming();
        engine_->RunFrames(1);
        state.ResumeTiming();
    }

private:
    CanvasHolder()
    {
        bench::PrepareRun("idlerpg-bench-canvas");
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        engine::ComponentRegistry::RegisterEngineComponents();
        FrameworkComponents::Register();
        HudComponents::Register();
        root_ = &engine::GameObject::Create("Holder");
        root_->SetActive(false);
        // A live canvas, whose late pass empties the queues of what was built.
        engine::GameObject::Create("Canvas", nullptr, true).AddComponent<engine::ui::Canvas>();
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* root_ = nullptr;
};

void BM_GameCanvasReadAndBuild(benchmark::State& state)
{
    CanvasHolder& holder = CanvasHolder::Get();
    for (auto _ : state)
    {
        engine::TemplateLibrary::Clear();
        holder.Build();
        holder.Settle(state);
    }
}
BENCHMARK(BM_GameCanvasReadAndBuild)->Unit(benchmark::kMillisecond);

void BM_GameCanvasBuild(benchmark::State& state)
{
    CanvasHolder& holder = CanvasHolder::Get();
    engine::TemplateLibrary::Clear();
    holder.Build();
    for (auto _ : state)
    {
        holder.Build();
        holder.Settle(state);
    }
}
BENCHMARK(BM_GameCanvasBuild)->Unit(benchmark::kMillisecond);

} // namespace
