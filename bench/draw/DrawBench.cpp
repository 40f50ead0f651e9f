#include "app/BattleRun.h"
#include "app/GameView.h"
#include "battle/presentation/OrthographicCamera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/BenchRun.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>

namespace
{

// The battle of a new player, 600 fixed frames in, its draw list built by the view each frame as
// the screenshot run builds it. Each benchmark builds its own, so what one adds to its scene never
// reaches another's.
class BattleScene
{
public:
    app::GameView view;

    BattleScene()
    {
        bench::PrepareRun("idlerpg-bench-draw");
        engine::Random::Shared().Seed(7);
        std::string error;
        view.Open(std::make_unique<engine::render::NullRenderBackend>(), error);
        OrthographicCamera::SetSafeAreaSize({540, 960});
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        engine_->sceneManager().RegisterBuilder("GameScene", [](engine::Scene&) {});
        engine_->sceneManager().LoadScene("GameScene");
        battle_ = std::make_unique<app::BattleRun>(false);
        battle_->SetCoinEffect(&view.hud());
        battle_->SetStageScreen(&view.hud());
        battle_->Start(engine_->clock(), error);
        view.AttachToBattle();
        engine_->draw = [this] {
            view.drawer().Build(540, 960, engine::Time::realtimeSinceStartup(),
                                engine::Time::unscaledDeltaTime());
        };
        engine_->RunFrames(600);
        engine_->draw = nullptr;
    }
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::BattleRun> battle_;
};

// Pixels the list covers on its target (each item's box clipped to the target).
double CoveredPixels(const engine::render::DrawList& list)
{
    double pixels = 0;
    const engine::render::PixelRect bounds = list.bounds();
    for (const auto& item : list.items())
    {
        engine::render::PixelRect box;
        if (item.text)
        {
            const auto& run = list.text(item);
            box = {run.origin.x, run.origin.y - run.fontSize, run.fontSize * 0.6f * run.text.size(),
                   run.fontSize};
        }
        else
            box = list.Bounds(item);
        const auto on = box.Intersect(bounds);
        pixels += static_cast<double>(on.w) * on.h;
    }
    return pixels;
}

// CPU time to build and sort the battle's draw list.
void BM_BattleDrawList(benchmark::State& state)
{
    BattleScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.view.drawer().Build(540, 960, 10.0, 0.0f).items().size());
    const auto& list = scene.view.drawer().list();
    state.counters["items"] = static_cast<double>(list.items().size());
    state.counters["draw_calls"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_BattleDrawList)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// CPU time to tell the battle's frame from the one on screen (what a window pays for a frame in
// which nothing moved, on top of the list's build).
void BM_BattleDrawListFingerprint(benchmark::State& state)
{
    BattleScene scene;
    const auto& list = scene.view.drawer().Build(540, 960, 10.0, 0.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Fingerprint());
    state.counters["vertices"] = static_cast<double>(list.vertices().size());
}
BENCHMARK(BM_BattleDrawListFingerprint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A screen of 1,000 UI nodes over the battle: a header and rows of a button with an icon, a name,
// a level and a badge with a count, in a masked list.
int AddThousandNodeScreen()
{
    using engine::GameObject;
    int nodes = 0;
    const auto node = [&](const char* name, GameObject* parent) -> GameObject&
    {
        ++nodes;
        return GameObject::Create(name, parent ? &parent->transform() : nullptr, true);
    };
    const auto rect = [](GameObject& go) -> engine::RectTransform&
    { return static_cast<engine::RectTransform&>(go.transform()); };
    GameObject& root = node("BenchScreen", nullptr);
    root.AddComponent<engine::ui::Canvas>();
    node("Header", &root).AddComponent<engine::ui::Image>();
    GameObject& list = node("List", &root);
    rect(list).SetSizeDelta({500, 800});
    list.AddComponent<engine::ui::Image>();
    list.AddComponent<engine::ui::RectMask2D>();
    GameObject& content = node("Content", &list);
    content.AddComponent<engine::ui::VerticalLayoutGroup>().SetSpacing(4);
    while (nodes + 6 <= 1000)
    {
        GameObject& row = node("Row", &content);
        row.AddComponent<engine::ui::Image>();
        row.AddComponent<engine::ui::Button>();
        row.AddComponent<engine::ui::LayoutElement>().SetPreferredHeight(60);
        node("Icon", &row).AddComponent<engine::ui::Image>();
        node("Name", &row).AddComponent<engine::ui::Label>().SetText("Sword of the Dawn");
        node("Level", &row).AddComponent<engine::ui::Label>().SetText("Lv.1");
        GameObject& badge = node("Badge", &row);
        badge.AddComponent<engine::ui::Image>();
        node("Count", &badge).AddComponent<engine::ui::Label>().SetText("x3");
    }
    while (nodes < 1000)
        node("Spacer", &root);
    return nodes;
}

// CPU time to build and sort the draw list of the battle with a 1,000-node screen over it.
void BM_BattleAndScreenDrawList(benchmark::State& state)
{
    BattleScene scene;
    const int nodes = AddThousandNodeScreen();
    scene.view.drawer().Build(540, 960, 10.0, 0.0f); // lays the screen out once
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.view.drawer().Build(540, 960, 10.0, 0.0f).items().size());
    const auto& list = scene.view.drawer().list();
    state.counters["nodes"] = nodes;
    state.counters["items"] = static_cast<double>(list.items().size());
    state.counters["draw_calls"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_BattleAndScreenDrawList)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

struct Target
{
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target(int w, int h)
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target()
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The battle's frame drawn by SDL's software renderer at a size (the list built once for it).
void BM_SoftwareRender(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    BattleScene scene;
    Target target(w, h);
    engine::SdlRenderBackend backend(target.renderer, scene.view.fonts());
    auto& drawer = scene.view.drawer();
    const auto& list = drawer.Build(w, h, 10.0, 0.0f);
    backend.Render(list, drawer.textures()); // textures and glyphs loaded outside the timing
    for (auto _ : state)
    {
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        backend.Render(list, drawer.textures());
        SDL_RenderFlush(target.renderer);
    }
    state.counters["draw_calls"] = backend.drawCalls();
    state.counters["Mpixels"] = CoveredPixels(list) / 1e6;
    state.counters["stretched_copies"] = backend.keptStretchedCopies();
    state.counters["stretched_Mpixels"] = static_cast<double>(backend.keptStretchedPixels()) / 1e6;
}
BENCHMARK(BM_SoftwareRender)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor for the same target: as many pixels as the battle's frame covers, drawn as native-size
// blended blits of one texture.
void BM_BlitFloor(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    BattleScene scene;
    const double pixels = CoveredPixels(scene.view.drawer().Build(w, h, 10.0, 0.0f));
    Target target(w, h);
    constexpr int kSide = 128;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 200, 120, 60, 200));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, image);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const int blits = static_cast<int>(pixels / (kSide * kSide));
    for (auto _ : state)
    {
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        for (int i = 0; i < blits; ++i)
        {
            const SDL_Rect at{(i * 37) % (w - kSide), (i * 53) % (h - kSide), kSide, kSide};
            SDL_RenderCopy(target.renderer, texture, nullptr, &at);
        }
        SDL_RenderFlush(target.renderer);
    }
    state.counters["Mpixels"] = blits * double(kSide * kSide) / 1e6;
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(image);
}
BENCHMARK(BM_BlitFloor)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
