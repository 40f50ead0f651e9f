#include "AllocationCounter.h"
#include "ExecutableGame.h"
#include "app/BattleRun.h"
#include "app/headless/HeadlessGame.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ui/LayoutRebuilder.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "support/BenchRun.h"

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
    std::int64_t Stage() const { return Player::Data().CurrentStageIndex(); }
    std::int64_t StageChanges() const { return _run.StageChanges(); }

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

// Watches the party's climb: it has stopped climbing once its best stage has not risen over a number
// of stage changes. From then on it fights over stages whose monsters and scenery it has met, so
// an allocation there is one of the steady fight, not a first load.
class ClimbWatch
{
public:
    static constexpr std::int64_t kStageChangesAtBest = 20;

    // Seen once a second of play, so a stage held for less than that may go unseen.
    void Observe(std::int64_t stage, std::int64_t stageChanges)
    {
        if (stage > _best)
        {
            _best = stage;
            _stageChangesAtBest = stageChanges;
        }
        _settled = _settled || stageChanges - _stageChangesAtBest >= kStageChangesAtBest;
    }
    bool Settled() const { return _settled; }

private:
    std::int64_t _best = -1;
    std::int64_t _stageChangesAtBest = 0;
    bool _settled = false;
};

// Frames played, heap allocations made and UI layout passes run over a stretch of play.
class AllocationSpan
{
public:
    void Begin()
    {
        _before = AllocationCounter::Count();
        _layoutsBefore = engine::ui::LayoutRebuilder::rebuildCount();
        _began = true;
    }
    void Add(std::int64_t frames) { _frames += _began ? frames : 0; }
    bool Began() const { return _began; }
    std::int64_t Frames() const { return _frames; }
    double PerFrame() const { return Rate(AllocationCounter::Count() - _before); }
    double LayoutsPerFrame() const
    {
        return Rate(engine::ui::LayoutRebuilder::rebuildCount() - _layoutsBefore);
    }

private:
    double Rate(std::int64_t count) const
    {
        return _frames > 0 ? static_cast<double>(count) / static_cast<double>(_frames) : 0.0;
    }

    std::int64_t _before = 0;
    long _layoutsBefore = 0;
    std::int64_t _frames = 0;
    bool _began = false;
};

// The steady figure counts at least this many frames once the party has stopped climbing; the
// timed frames count too, and untimed play makes up the rest. A party still climbing after the
// cap fails the benchmark, for it has no steady figure to give.
constexpr std::int64_t kSteadyFrames = 60 * 60 * 10;
constexpr std::int64_t kSettleCapFrames = 60 * 60 * 60 * 4;

// Game seconds per CPU second (one thread, so one core) and heap allocations per frame, both over
// the frames after a minute of warm-up; with `steady`, also the allocations per frame once the
// party has stopped climbing.
template <typename Game>
void Play(benchmark::State& state, Game& game, bool steady)
{
    // Warm-up: the pools, the scenery and the first stages are in place.
    game.Frames(60 * 60);

    ClimbWatch climb;
    AllocationSpan afterWarmUp;
    AllocationSpan settled;
    const auto play = [&](std::int64_t frames)
    {
        game.Frames(frames);
        afterWarmUp.Add(frames);
        settled.Add(frames);
        if (!steady || settled.Began())
            return;
        climb.Observe(game.Stage(), game.StageChanges());
        if (climb.Settled())
            settled.Begin();
    };
    afterWarmUp.Begin();
    for (auto _ : state)
        play(kFramesPerIteration);
    const std::int64_t timedFrames = afterWarmUp.Frames();
    state.counters["game_s_per_cpu_s"] =
        benchmark::Counter(static_cast<double>(timedFrames) * kFrame, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = afterWarmUp.PerFrame();
    state.counters["layouts_per_frame"] = afterWarmUp.LayoutsPerFrame();
    state.SetLabel(game.Summary());
    if (!steady)
        return;

    for (std::int64_t extra = 0; settled.Frames() < kSteadyFrames; extra += kFramesPerIteration)
    {
        if (!settled.Began() && extra >= kSettleCapFrames)
        {
            state.SkipWithError("the party was still climbing after four hours of play");
            return;
        }
        play(kFramesPerIteration);
    }
    state.counters["steady_allocs_per_frame"] = settled.PerFrame();
    state.counters["steady_layouts_per_frame"] = settled.LayoutsPerFrame();
    state.counters["steady_frames"] = static_cast<double>(settled.Frames());
}
void PlayWholeGame(benchmark::State& state, bool party, bool steady)
{
    engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
    engine::PlayerPrefs::Reset();
    engine::Random::Shared().Seed(1);
    WholeGame game(party);
    Play(state, game, steady);
}

void BM_WholeGame(benchmark::State& state)
{
    PlayWholeGame(state, true, true);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->MinTime(5.0);

void BM_LoneHero(benchmark::State& state)
{
    PlayWholeGame(state, false, true);
}
BENCHMARK(BM_LoneHero)->Unit(benchmark::kMillisecond)->MinTime(5.0);

// The party over a fixed 2,000 game seconds: its label (stage, gold, hits) must read the same
// before and after a change meant only for speed.
void BM_WholeGameFixed(benchmark::State& state)
{
    PlayWholeGame(state, true, false);
}
BENCHMARK(BM_WholeGameFixed)->Unit(benchmark::kMillisecond)->Iterations(2000);

// The executable's headless game, its whole frame: the lone hero of a new record with the HUD and
// every move of the headless player, whose own share of the frames' time is given apart.
void BM_ExecutableGame(benchmark::State& state)
{
    bench::ExecutableGame game;
    Play(state, game, true);
    state.counters["moves_share"] = game.MovesShare();
}
BENCHMARK(BM_ExecutableGame)->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace
