// This file replaces the global operator new and delete with malloc and free to count the heap;
// GCC then takes every inlined delete in the file for a mismatch with the new it sees.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "data/loader/DataChecker.h"
#include "data/loader/DataLoadReport.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <stdexcept>
#include <sys/resource.h>

// Heap accounting for the database benchmarks: while tracking is on, every allocation and release
// of this executable moves a live-byte count, and the highest value is kept.
namespace
{

std::atomic<bool> g_tracking{false};
std::atomic<std::int64_t> g_liveBytes{0};
std::atomic<std::int64_t> g_peakBytes{0};

void Track(void* pointer, bool allocated)
{
    if (!pointer || !g_tracking.load(std::memory_order_relaxed))
        return;
    const auto bytes = static_cast<std::int64_t>(malloc_usable_size(pointer));
    const std::int64_t live =
        g_liveBytes.fetch_add(allocated ? bytes : -bytes) + (allocated ? bytes : -bytes);
    std::int64_t peak = g_peakBytes.load();
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live))
    {
    }
}

} // namespace

void* operator new(std::size_t size)
{
    void* pointer = std::malloc(size == 0 ? 1 : size);
    if (!pointer)
        throw std::bad_alloc();
    Track(pointer, true);
    return pointer;
}

void operator delete(void* pointer) noexcept
{
    Track(pointer, false);
    std::free(pointer);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

namespace
{

std::int64_t MaxResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Loads all 41 tables of the shipped database, as start-up does.
DataLoadReport LoadShippedDatabase()
{
    DataLoadReport report = DataManager::LoadTables();
    if (!report.Ok() || report.LoadedCount() != DataManager::TableCount)
        throw std::runtime_error("the shipped database did not load whole:\n" + report.ToText());
    return report;
}

// The start-up load of the whole shipped database. Counters: the heap at its highest during one
// load, what stays allocated afterwards, and the process's peak resident memory.
void BM_LoadWholeDatabase(benchmark::State& state)
{
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
    DataManager::UnloadTables();
    g_liveBytes = 0;
    g_peakBytes = 0;
    g_tracking = true;
    LoadShippedDatabase();
    g_tracking = false;
    const std::int64_t retained = g_liveBytes.load();
    const std::int64_t peak = g_peakBytes.load();
    for (auto _ : state)
    {
        state.PauseTiming();
        DataManager::UnloadTables();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LoadShippedDatabase());
    }
    DataManager::UnloadTables();
    engine::Resources::SetRoot(previousRoot);
    state.counters["heap_peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["heap_retained_MB"] = static_cast<double>(retained) / (1024.0 * 1024.0);
    state.counters["max_rss_MB"] = static_cast<double>(MaxResidentKilobytes()) / 1024.0;
}
BENCHMARK(BM_LoadWholeDatabase)->Unit(benchmark::kMillisecond);

// The data check of the shipped database: the load and every table's reference check.
void BM_CheckWholeDatabase(benchmark::State& state)
{
    for (auto _ : state)
    {
        const DataLoadReport report = DataChecker::Run(IDLERPG_SOURCE_ASSETS);
        if (!report.Ok())
            state.SkipWithError("the shipped database has defects");
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_CheckWholeDatabase)->Unit(benchmark::kMillisecond);

} // namespace
