/*
 * Times two store actions in a running game whose renderer draws nothing: opening the store, and a
 * large summon up to its result overlay. Both benchmarks share one StoreRun, built on the first
 * Get(), whose accessors look up the live screens through UIManager. Since its state carries over
 * between iterations, each loop closes the screen it opened while the timer is paused. Frames
 * advances the game in fixed steps of 1/60 second.
 */
#include "app/BattleRun.h"
#include "app/GameView.h"
#include "battle/presentation/OrthographicCamera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/NullRenderBackend.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "support/BenchRun.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/store/UStoreSummonElement.h"
#include "ui/screens/store/UStoreUI.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// The battle of a new player who finished the summon tutorials, with the game's interface: the
// store as the menu opens it, and a card's summon as its tap runs it.
class StoreRun
{
public:
    static StoreRun& Get()
    {
        static StoreRun run;
        return run;
    }

    UMainUI& Main() const { return *UIManager::Instance().Main(); }
    UStoreUI& Store() const { return *dynamic_cast<UStoreUI*>(Main().GetSubUI(UMainUI::eSubUI::Store)); }
    // Finds the card by its path below the store, so the path must match the names of the nodes
    // there.
    UStoreSummonElement& Card() const
    {
        return *Store()
                    .transform()
                    .Find("SummonContents/Viewport/Content/SkillSummon")
                    ->gameObject()
                    .GetComponent<UStoreSummonElement>();
    }
    UResultUI& Result() const
    {
        return *dynamic_cast<UResultUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Result));
    }
    void Frames(int n) { _engine->RunFrames(n); }

    app::GameView view;

private:
    StoreRun()
    {
        bench::PrepareRun("idlerpg-bench-store");
        std::string error;
        view.Open(std::make_unique<engine::render::NullRenderBackend>(), error);
        OrthographicCamera::SetSafeAreaSize({540, 960});
        _engine = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        _engine->sceneManager().RegisterBuilder("GameScene", [](engine::Scene&) {});
        _engine->sceneManager().LoadScene("GameScene");
        _battle = std::make_unique<app::BattleRun>(false);
        _battle->Start(_engine->clock(), error);
        view.AttachToBattle(false);
        // At 1/60 second a frame this gives the battle two seconds of game time before the guide
        // bits are set and the interface root is enabled.
        _engine->RunFrames(120);
        Player::Data().SetGuideBitMask(0x700);
        UIManager::Instance().GameUIRoot()->Enable();
        _engine->RunFrames(2);
    }

    // Members are destroyed in reverse order: the battle first, then the engine, then the view.
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<app::BattleRun> _battle;
};

// The menu's tap on the store (its summon tab open) and the frame that follows.
void BM_StoreOpenOnSummonTab(benchmark::State& state)
{
    StoreRun& run = StoreRun::Get();
    for (auto _ : state)
    {
        run.Main().SetSubUI(UMainUI::eSubUI::Store);
        run.Frames(1);
        state.PauseTiming();
        if (!run.Store().IsActive())
            state.SkipWithError("the store did not open");
        // Closes without the animation, so the next pass does not start from a store still on its
        // way out.
        run.Store().DisableWithoutAnimation();
        run.Main().SetSubUI(UMainUI::eSubUI::None);
        run.Frames(1);
        state.ResumeTiming();
    }
}
// Process CPU time counts work on other threads too, not just the benchmark's own.
BENCHMARK(BM_StoreOpenOnSummonTab)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A 35-item summon from its tap: the draw, the card's redraw and the result overlay with its tiles,
// up to the first tile shown.
void BM_LargeSummonToFirstTile(benchmark::State& state)
{
    StoreRun& run = StoreRun::Get();
    run.Main().SetSubUI(UMainUI::eSubUI::Store);
    // The store is opened and run for two thirds of a second here, which keeps its opening out of
    // the summon's time.
    run.Frames(40);
    for (auto _ : state)
    {
        state.PauseTiming();
        // Exactly the price of one summon, so a paid one leaves 0 gems, which the check below
        // relies on. It is set again on each pass because the summon before it spent the gems.
        Player::Data().SetGem(UStoreSummonElement::kLargeCost);
        state.ResumeTiming();
        run.Card().OnClickSummon(UStoreSummonElement::kLargeCost, UStoreSummonElement::kLargeCount);
        run.Frames(1);
        state.PauseTiming();
        if (Player::Data().Gem() != 0 || !run.Result().IsActive())
            state.SkipWithError("the summon did not run");
        run.Result().Disable();
        run.Frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LargeSummonToFirstTile)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
