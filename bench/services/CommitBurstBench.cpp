#include "engine/Clock.h"
#include "engine/Engine.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDocument.h"
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace
{

using services::DocumentStore;

constexpr int kBurstFrames = 60;

// Frames of the game while it commits the save every frame: each frame sends a field upload, as
// the commit countdown does, and then runs, draining the answers that came back. The longest
// frame is what a player would see as a hitch; the store's own thread keeps the disk out of it.
// TMPDIR picks the disk.
void BM_LongestFrameInACommitBurst(benchmark::State& state)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("idlerpg-burst-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        engine::Engine engine(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        std::string error;
        auto db = services::SqliteDatabase::Open(folder / "cloud.db", error);
        if (!db)
        {
            state.SkipWithError(error.c_str());
            return;
        }
        services::SqliteDocumentStore store(std::move(db), [] { return std::string("player"); });
        const SnapshotData record(DateTimeMinValue + std::chrono::days(739000));
        store.AdminSet("User", "player", SnapshotDocument::Write(record), error);
        double longest = 0.0;
        double total = 0.0;
        std::int64_t frames = 0;
        int answered = 0;
        double gold = 0.0;
        for (auto _ : state)
        {
            for (int frame = 0; frame < kBurstFrames; ++frame)
            {
                const auto start = std::chrono::steady_clock::now();
                gold += 1.0;
                store.Update(
                    "User", "player",
                    {{"Gold", gold}, {"CurrentStageIndex", 12}, {"CommitDate", "2026-12-27T21:00:00Z"}},
                    [&answered](DocumentStore::Status, const std::string&) { ++answered; });
                engine.Tick();
                const double took =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                longest = std::max(longest, took);
                total += took;
                ++frames;
            }
            // The burst's writes reach the disk between bursts, outside the frames.
            store.Flush();
            engine.Tick();
        }
        state.counters["longest frame ms"] = longest * 1000.0;
        state.counters["mean frame ms"] = frames > 0 ? total / static_cast<double>(frames) * 1000.0 : 0.0;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LongestFrameInACommitBurst)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
