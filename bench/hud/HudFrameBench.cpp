#include "app/BattleRun.h"
#include "app/GameView.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Monster.h"
#include "battle/actors/StatComponent.h"
#include "battle/presentation/OrthographicCamera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "support/BenchRun.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/FieldUI.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{

// A busy fight: the battle of a new player with twenty monsters that do not die on the field,
// so twenty HP bars follow them, and twenty damage numbers kept in flight. One frame is the
// engine's frame (the field layer's late pass among everything else) and the draw list the view
// builds from it; the same fight with the field layer off tells the field layer's own share.
class BusyFight
{
public:
    static constexpr int kBars = 20;
    static constexpr int kNumbers = 20;

    static BusyFight& Get()
    {
        static BusyFight fight;
        return fight;
    }

    void SetHud(bool on)
    {
        FieldUI* field = UIManager::Instance().FieldUI();
        field->gameObject().SetActive(on);
        if (on)
            field->Attach();
        else
            field->Detach();
        _hud = on;
    }

    void Frame()
    {
        FieldUI& field = *UIManager::Instance().FieldUI();
        if (_hud)
        {
            const int showing = field.MadeCount(EFieldUIType::DamageText) -
                                static_cast<int>(field.PoolCount(EFieldUIType::DamageText));
            for (int i = showing; i < kNumbers; ++i)
            {
                const auto at = static_cast<float>(i % 10);
                field.SetDamageText2(at, 1.0f + 0.2f * static_cast<float>(i / 10), 0.0f, 1000.0 + i,
                                     i % 3 == 0, eCharacterType::Enemy);
            }
        }
        _engine->RunFrames(1);
        benchmark::DoNotOptimize(view.drawer().Build(540, 960, engine::Time::realtimeSinceStartup(),
                                                     engine::Time::unscaledDeltaTime()));
    }

    int Bars() const
    {
        const FieldUI& field = *UIManager::Instance().FieldUI();
        return field.MadeCount(EFieldUIType::HPBar) - static_cast<int>(field.PoolCount(EFieldUIType::HPBar));
    }

    app::GameView view;

private:
    BusyFight()
    {
        bench::PrepareRun("idlerpg-bench-hud");
        engine::Random::Shared().Seed(7);
        std::string error;
        view.Open(std::make_unique<engine::render::NullRenderBackend>(), error);
        OrthographicCamera::SetSafeAreaSize({540, 960});
        _engine = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        _engine->sceneManager().RegisterBuilder("GameScene", [](engine::Scene&) {});
        _engine->sceneManager().LoadScene("GameScene");
        _battle = std::make_unique<app::BattleRun>(false);
        _battle->SetCoinEffect(&view.hud());
        _battle->Start(_engine->clock(), error);
        view.AttachToBattle(false);
        _engine->RunFrames(300);
        // Monsters that stand their ground: the bars stay up for the whole measurement.
        std::vector<std::shared_ptr<StreamingLoadConstructure<Monster>>> spawns;
        for (int i = 0; i < kBars; ++i)
            spawns.push_back(ActorManager::Instance().SpawnMonster<Monster>(
                1001, {3.0f + 0.5f * static_cast<float>(i), 0.3f * static_cast<float>(i % 4), 0.0f}));
        _engine->RunFrames(5);
        for (const auto& spawn : spawns)
            if (Monster* monster = spawn->GetInstance())
            {
                monster->StatComponent().MonsterStatusScaler = {1.0, 1.0f, 1e12, 0.0f, 1.0};
                monster->Restart();
            }
        _engine->RunFrames(60);
    }

    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<app::BattleRun> _battle;
    bool _hud = true;
};

void BM_BusyFightFrame(benchmark::State& state)
{
    BusyFight& fight = BusyFight::Get();
    fight.SetHud(state.range(0) != 0);
    for (auto _ : state)
        fight.Frame();
    state.counters["hp_bars"] = fight.Bars();
    fight.SetHud(true);
}
// Arg 1: with the field layer; arg 0: the same fight without it. The difference of the medians is
// the field layer's cost per frame.
BENCHMARK(BM_BusyFightFrame)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
