#include "AllocationCounter.h"
#include "app/BattleRun.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

constexpr double kFrame = 1.0 / 60.0;
constexpr std::int64_t kFramesPerIteration = 60;

// The headless normal stage as the executable plays it: a new record's lone hero, or a record strong
// enough to hold its ground with the hero, five partners and six striking slot skills.
class WholeGame
{
public:
    explicit WholeGame(bool party) : _engine(std::make_unique<engine::ManualClock>(kFrame)), _run(false)
    {
        std::string error;
        if (!_run.Start(_engine.clock(), error))
            throw std::runtime_error(error);
        if (party)
            GatherParty();
    }

    void Frames(std::int64_t n) { _engine.RunFrames(n); }
    std::string Summary() const { return _run.Summary(); }

private:
    static void GatherParty()
    {
        SnapshotData& data = Player::Data();
        data.SetAttackDamage(300);
        data.SetHP(300);
        data.SetHPRecovery(200);
        constexpr std::array<std::int64_t, 5> partners{1, 2, 3, 4, 5};
        constexpr std::array<std::int64_t, 6> skills{1, 2, 3, 7, 16, 23};
        for (std::size_t slot = 0; slot < partners.size(); ++slot)
        {
            const std::string key = std::to_string(partners[slot]);
            data.PartnerLevelDictionary().insert_or_assign(key, 20);
            data.PartnerExpDictionary().insert_or_assign(key, 0);
            data.SelectPartnerArray()[slot] = partners[slot];
        }
        for (std::size_t slot = 0; slot < skills.size(); ++slot)
        {
            const std::string key = std::to_string(skills[slot]);
            data.SkillLevelDictionary().insert_or_assign(key, 20);
            data.SkillExpDictionary().insert_or_assign(key, 0);
            data.SelectSkillArray()[slot] = skills[slot];
        }
        Player::UpdateCombatPower();
    }

    engine::Engine _engine;
    app::BattleRun _run;
};

// Game seconds per CPU second (one thread, so one core) and heap allocations per frame, both over
// the frames after a minute of warm-up.
void PlayWholeGame(benchmark::State& state, bool party)
{
    engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
    engine::PlayerPrefs::Reset();
    engine::Random::Shared().Seed(1);
    WholeGame game(party);
    // Warm-up: the pools, the scenery and the first stages are in place.
    game.Frames(60 * 60);

    std::int64_t frames = 0;
    const std::int64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
    {
        game.Frames(kFramesPerIteration);
        frames += kFramesPerIteration;
    }
    const std::int64_t allocations = AllocationCounter::Count() - allocationsBefore;
    state.counters["game_s_per_cpu_s"] =
        benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.SetLabel(game.Summary());
}
void BM_WholeGame(benchmark::State& state)
{
    PlayWholeGame(state, true);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->MinTime(5.0);

void BM_LoneHero(benchmark::State& state)
{
    PlayWholeGame(state, false);
}
BENCHMARK(BM_LoneHero)->Unit(benchmark::kMillisecond)->MinTime(5.0);

// The party over a fixed 2,000 game seconds: its label (stage, gold, hits) must read the same
// before and after a change meant only for speed.
void BM_WholeGameFixed(benchmark::State& state)
{
    PlayWholeGame(state, true);
}
BENCHMARK(BM_WholeGameFixed)->Unit(benchmark::kMillisecond)->Iterations(2000);

} // namespace
