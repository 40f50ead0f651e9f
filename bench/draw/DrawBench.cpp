#include "app/BattleRun.h"
#include "app/GameView.h"
#include "battle/presentation/OrthographicCamera.h"
#include "core/ClientConst.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>

namespace
{

// The battle of a new player, 600 fixed frames in, its draw list built by the view each frame as
// the screenshot run builds it.
class BattleScene
{
public:
    static BattleScene& Get()
    {
        static BattleScene scene;
        return scene;
    }

    app::GameView view;

private:
    BattleScene()
    {
        engine::Log::SetMinimumLevel(engine::Log::Level::Error);
        const auto data = std::filesystem::temp_directory_path() / "idlerpg-bench-draw";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::PlayerPrefs::Open(data);
        ClientConst::Initialize(data);
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        engine::Random::Shared().Seed(7);
        std::string error;
        view.Open(std::make_unique<engine::render::NullRenderBackend>(), error);
        OrthographicCamera::SetSafeAreaSize({540, 960});
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        engine_->sceneManager().RegisterBuilder("GameScene", [](engine::Scene&) {});
        engine_->sceneManager().LoadScene("GameScene");
        battle_ = std::make_unique<app::BattleRun>(false);
        battle_->SetCoinEffect(&view.widgets());
        battle_->Start(engine_->clock(), error);
        view.AttachToBattle();
        engine_->draw = [this] {
            view.drawer().Build(540, 960, engine::Time::realtimeSinceStartup(),
                                engine::Time::unscaledDeltaTime());
        };
        engine_->RunFrames(600);
        engine_->draw = nullptr;
    }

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
    BattleScene& scene = BattleScene::Get();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.view.drawer().Build(540, 960, 10.0, 0.0f).items().size());
    const auto& list = scene.view.drawer().list();
    state.counters["items"] = static_cast<double>(list.items().size());
    state.counters["draw_calls"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_BattleDrawList)->Unit(benchmark::kMicrosecond);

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
    BattleScene& scene = BattleScene::Get();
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
}
BENCHMARK(BM_SoftwareRender)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The floor for the same target: as many pixels as the battle's frame covers, drawn as native-size
// blended blits of one texture.
void BM_BlitFloor(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    BattleScene& scene = BattleScene::Get();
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
BENCHMARK(BM_BlitFloor)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

} // namespace
