#include "ExecutableGame.h"
#include "core/TimeManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/FieldUI.h"
#include "ui/hud/FieldUI_HPBar.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace
{

constexpr std::int64_t kFramesPerMinute = 60 * 60;
constexpr std::int64_t kMinutes = 3000;
// The run is read every half hour of play.
constexpr std::int64_t kWindow = 30;

// CPU seconds of the whole process (the store's thread included), as the executable is timed.
double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The resident set in MB, from the kernel's own account.
double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// The HP bars showing in the field layer.
double HPBarsShown()
{
    if (!UIManager::HasInstance() || !UIManager::Instance().FieldUI())
        return 0.0;
    const auto bars =
        UIManager::Instance().FieldUI()->gameObject().GetComponentsInChildren<FieldUI_HPBar>(false);
    return static_cast<double>(bars.size());
}

// What a frame walks and what play could pile up, read at the end of each half hour.
struct Window
{
    double cpuSeconds = 0.0;
    double residentMegabytes = 0.0;
    double hpBars = 0.0;
    double objects = 0.0;
    double components = 0.0;
    double routines = 0.0;
    double timers = 0.0;
};

// The executable's game played 3,000 game minutes from a new record, half an hour at a time: the
// CPU a game minute takes in the first and in the last hour and over the run up to 150, 600 and
// 3,000 minutes (as runs of those lengths would take, start-up aside), and how the resident set
// and what the frames walk (HP bars, objects, components, routines, timers) change over the run.
// Work that grows with play shows as a last hour dearer than the first. A figure for a person to
// read, not a timed test.
void BM_LongRun(benchmark::State& state)
{
    std::vector<Window> windows;
    for (auto _ : state)
    {
        bench::ExecutableGame game("idlerpg-bench-long-run");
        for (std::int64_t minute = 0; minute < kMinutes; minute += kWindow)
        {
            const double before = ProcessCpuSeconds();
            game.Frames(kWindow * kFramesPerMinute);
            Window w;
            w.cpuSeconds = ProcessCpuSeconds() - before;
            w.residentMegabytes = ResidentMegabytes();
            w.hpBars = HPBarsShown();
            w.objects = static_cast<double>(engine::Object::LiveCount());
            w.components = static_cast<double>(game.engine().TrackedComponents());
            w.routines = static_cast<double>(game.engine().RoutineCount());
            w.timers =
                TimeManager::HasInstance() ? static_cast<double>(TimeManager::Instance().TimerCount()) : 0.0;
            windows.push_back(w);
        }
        state.SetLabel(game.Summary());
    }
    const std::size_t count = windows.size();
    if (count < 4)
        return;
    // CPU seconds per game minute over the windows [from, to).
    const auto perMinute = [&](std::size_t from, std::size_t to)
    {
        double cpu = 0.0;
        for (std::size_t i = from; i < to; ++i)
            cpu += windows[i].cpuSeconds;
        return cpu / static_cast<double>((to - from) * kWindow);
    };
    const double firstHour = perMinute(0, 2);
    const double lastHour = perMinute(count - 2, count);
    state.counters["cpu_s_per_game_min_first_hour"] = firstHour;
    state.counters["cpu_s_per_game_min_last_hour"] = lastHour;
    state.counters["last_hour_over_first"] = lastHour / firstHour;
    // The curve between: the CPU a game minute takes in the hour that ends at each of these hours.
    // With the objects and the resident set at the end of those hours: a cache filling as play
    // meets new things levels off, a leak keeps climbing.
    for (const std::size_t hour : {2, 3, 5, 10, 25, 40})
        if (2 * hour <= count)
        {
            const std::string at = std::to_string(hour);
            state.counters["cpu_s_per_game_min_hour_" + at] = perMinute(2 * hour - 2, 2 * hour);
            state.counters["objects_at_hour_" + at] = windows[2 * hour - 1].objects;
            state.counters["rss_mb_at_hour_" + at] = windows[2 * hour - 1].residentMegabytes;
        }
    for (const std::int64_t minutes : {150, 600, 3000})
        if (const auto upTo = static_cast<std::size_t>(minutes / kWindow); upTo <= count)
        {
            const std::string at = std::to_string(minutes);
            state.counters["cpu_s_per_game_min_to_" + at] = perMinute(0, upTo);
            state.counters["hp_bars_at_" + at] = windows[upTo - 1].hpBars;
        }
    const Window& first = windows.front();
    const Window& last = windows.back();
    state.counters["rss_mb_first"] = first.residentMegabytes;
    state.counters["rss_mb_last"] = last.residentMegabytes;
    state.counters["objects_first"] = first.objects;
    state.counters["objects_last"] = last.objects;
    state.counters["components_first"] = first.components;
    state.counters["components_last"] = last.components;
    state.counters["routines_first"] = first.routines;
    state.counters["routines_last"] = last.routines;
    state.counters["timers_first"] = first.timers;
    state.counters["timers_last"] = last.timers;
}
// One run of 50 game hours; repeating it would say nothing more.
BENCHMARK(BM_LongRun)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

} // namespace
