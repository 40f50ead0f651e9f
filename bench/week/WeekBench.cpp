#include "app/AppOptions.h"
#include "app/headless/HeadlessSchedule.h"
#include "engine/Random.h"
#include "support/BenchRun.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace
{

// A week as a player lives it, from a new record: two sessions of an hour a day on the run's own
// clock, each a new start of the game on the same data folder, the rest of the day away. Its wall
// time, the game time it played, and the day the content ended; each day's line is printed as it
// ends. One run: a week takes minutes.
void BM_HeadlessWeek(benchmark::State& state)
{
    constexpr int kDays = 7;
    for (auto _ : state)
    {
        app::AppOptions options;
        options.dataDir = bench::PrepareRun("idlerpg-bench-week").string();
        options.seed = 7;
        engine::Random::Shared().Seed(*options.seed);
        std::string error;
        app::HeadlessSchedule schedule(
            *app::HeadlessSchedule::Parse(app::HeadlessSchedule::kDefaultSessions, error), kDays);
        const bool played = schedule.Run(
            options,
            [](int day, const app::HeadlessSchedule::Day& line)
            {
                std::printf("%s\n", app::HeadlessSchedule::DayLine(day, line).c_str());
                std::fflush(stdout);
            },
            error);
        if (!played)
        {
            state.SkipWithError(error.c_str());
            return;
        }
        state.counters["game_s"] = schedule.GameSeconds();
        state.counters["starts"] = schedule.Sessions();
        state.counters["content_end_day"] = schedule.ContentEndDay();
    }
}
BENCHMARK(BM_HeadlessWeek)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1)->UseRealTime();

} // namespace
