#pragma once

#include "app/headless/HeadlessGame.h"
#include "engine/Random.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "support/BenchRun.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#if defined(__x86_64__)
#include <x86intrin.h>
#else
#include <chrono>
#endif

namespace bench
{

// The executable's own headless game from a new record: the boot chain from the first scene tapped
// through to the game scene, then its frames (battle, HUD, quest flow) as `--headless` plays them.
// It keeps apart the share of the frames' time the headless player's moves take.
class ExecutableGame
{
public:
    explicit ExecutableGame(std::string_view folder = "idlerpg-bench-headless") : _game(false)
    {
        app::AppOptions options;
        options.dataDir = PrepareRun(folder).string();
        options.seed = 7;
        engine::Random::Shared().Seed(*options.seed);
        std::string error;
        if (!_game.Boot(options, error))
            throw std::runtime_error(error);
    }
    ~ExecutableGame() { _game.Exit(); }
    ExecutableGame(const ExecutableGame&) = delete;
    ExecutableGame& operator=(const ExecutableGame&) = delete;

    // The frames as RunFrames plays them, the moves' part timed by the cycle counter (cheap enough
    // not to weigh on the frames it times).
    void Frames(std::int64_t n)
    {
        for (std::int64_t i = 0; i < n; ++i)
        {
            const std::uint64_t start = Ticks();
            _game.StepMoves();
            const std::uint64_t moved = Ticks();
            _game.engine().Tick();
            _moveTicks += moved - start;
            _frameTicks += Ticks() - start;
        }
    }
    // The moves' share of the frames' time so far.
    double MovesShare() const
    {
        return _frameTicks > 0 ? static_cast<double>(_moveTicks) / static_cast<double>(_frameTicks) : 0.0;
    }
    std::string Summary() const { return _game.Summary(); }
    std::int64_t Stage() const { return Player::Data().CurrentStageIndex(); }
    std::int64_t StageChanges() const { return _game.battle().StageChanges(); }
    engine::Engine& engine() { return _game.engine(); }

private:
    static std::uint64_t Ticks()
    {
#if defined(__x86_64__)
        return __rdtsc();
#else
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
    }

    app::HeadlessGame _game;
    std::uint64_t _moveTicks = 0;
    std::uint64_t _frameTicks = 0;
};

} // namespace bench
