#include "app/AllocationCounter.h"
#include "app/BattleRun.h"
#include "app/GameView.h"
#include "battle/presentation/OrthographicCamera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/ScrollRect.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "support/BenchRun.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/character/SkillSlotModel.h"
#include "ui/screens/character/UCharacterUI.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace
{

// The battle of a new player who owns every skill of the table, with the game's interface: the
// character panel opens on the skill tab.
class SkillTabRun
{
public:
    static SkillTabRun& Get()
    {
        static SkillTabRun run;
        return run;
    }

    UMainUI& Main() const { return *UIManager::Instance().Main(); }
    UCharacterUI& Panel() const
    {
        return *dynamic_cast<UCharacterUI*>(Main().GetSubUI(UMainUI::eSubUI::Character));
    }
    engine::ui::ScrollRect& Inventory() const
    {
        return *Panel()
                    .transform()
                    .Find("SkillRect/InventoryRect")
                    ->gameObject()
                    .GetComponent<engine::ui::ScrollRect>();
    }
    void Frames(int n) { _engine->RunFrames(n); }

private:
    SkillTabRun()
    {
        bench::PrepareRun("idlerpg-bench-skilltab");
        std::string error;
        _view.Open(std::make_unique<engine::render::NullRenderBackend>(), error);
        OrthographicCamera::SetSafeAreaSize({540, 960});
        _engine = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        _engine->sceneManager().RegisterBuilder("GameScene", [](engine::Scene&) {});
        _engine->sceneManager().LoadScene("GameScene");
        _battle = std::make_unique<app::BattleRun>(false);
        _battle->Start(_engine->clock(), error);
        _view.AttachToBattle(false);
        _engine->RunFrames(120);
        for (const SlotInventoryModel::Row& row : SkillSlotModel{}.Rows())
        {
            Player::Data().SkillLevelDictionary().insert_or_assign(std::to_string(row.index), 1);
            Player::Data().SkillExpDictionary().insert_or_assign(std::to_string(row.index), 0);
        }
        UIManager::Instance().GameUIRoot()->Enable();
        // The panel binds on its first opening; the benchmarks time the later ones.
        Main().SetSubUI(UMainUI::eSubUI::Character);
        _engine->RunFrames(2);
        Main().SetSubUI(UMainUI::eSubUI::None);
        _engine->RunFrames(2);
    }

    app::GameView _view;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<app::BattleRun> _battle;
};

// The menu's tap on the character panel and the tap on its skill tab (every skill owned), and the
// frame that follows.
void BM_SkillTabOpenEverySkillOwned(benchmark::State& state)
{
    SkillTabRun& run = SkillTabRun::Get();
    for (auto _ : state)
    {
        run.Main().SetSubUI(UMainUI::eSubUI::Character);
        run.Panel().SetSubUI(UCharacterUI::eSubUI::Skill);
        run.Frames(1);
        state.PauseTiming();
        if (!run.Panel().IsActive() || run.Panel().SubUI() != UCharacterUI::eSubUI::Skill)
            state.SkipWithError("the skill tab did not open");
        run.Main().SetSubUI(UMainUI::eSubUI::None);
        run.Frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SkillTabOpenEverySkillOwned)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A frame of the open skill tab while its inventory scrolls (argument 1) or stands (0, the battle's
// own share); the rows are reused, so scrolling allocates nothing.
void BM_SkillInventoryScrollFrame(benchmark::State& state)
{
    SkillTabRun& run = SkillTabRun::Get();
    run.Main().SetSubUI(UMainUI::eSubUI::Character);
    run.Panel().SetSubUI(UCharacterUI::eSubUI::Skill);
    run.Frames(40);
    engine::ui::ScrollRect& inventory = run.Inventory();
    const engine::Transform& content = *inventory.transform().Find("Viewport/Content");
    inventory.SetNormalizedPosition({0.0f, 1.0f});
    run.Frames(2);
    const float top = content.localPosition().y;
    inventory.SetNormalizedPosition({0.0f, 0.0f});
    run.Frames(2);
    if (content.localPosition().y == top)
        state.SkipWithError("the inventory does not scroll");
    const bool scroll = state.range(0) != 0;
    std::int64_t frames = 0;
    const std::int64_t before = AllocationCounter::Count();
    for (auto _ : state)
    {
        // Down the list and back up, a little each frame.
        const float at = static_cast<float>(frames % 120) / 60.0f;
        if (scroll)
            inventory.SetNormalizedPosition({0.0f, at <= 1.0f ? 1.0f - at : at - 1.0f});
        run.Frames(1);
        ++frames;
    }
    state.counters["allocations/frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(frames);
    run.Main().SetSubUI(UMainUI::eSubUI::None);
    run.Frames(1);
}
BENCHMARK(BM_SkillInventoryScrollFrame)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

} // namespace
