#include "player/SnapshotData.h"
#include "player/SnapshotDocument.h"
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace
{

using services::DocumentStore;

// A database in a fresh folder under the system temp folder (set TMPDIR to measure another disk),
// holding a new player's whole save.
struct StoreBench
{
    StoreBench()
        : folder(std::filesystem::temp_directory_path() / ("idlerpg-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(folder);
        std::string error;
        store = std::make_unique<services::SqliteDocumentStore>(
            services::SqliteDatabase::Open(folder / "cloud.db", error), [] { return std::string("player"); });
        const SnapshotData record(DateTimeMinValue + std::chrono::days(739000));
        body = SnapshotDocument::Write(record);
        store->AdminSet("User", "player", body, error);
    }
    ~StoreBench()
    {
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<services::SqliteDocumentStore> store;
    DocumentStore::Json body;
};

// A field upload: a few changed fields and the commit date, read-modify-write in one durable
// transaction (full synchronous commit to the write-ahead log).
void BM_DurableFieldCommit(benchmark::State& state)
{
    StoreBench bench;
    std::string error;
    double gold = 0;
    for (auto _ : state)
    {
        gold += 1;
        const DocumentStore::Json fields = {
            {"Gold", gold}, {"CurrentStageIndex", 12}, {"CommitDate", "2026-12-27T21:00:00.0000000Z"}};
        if (bench.store->AdminUpdate("User", "player", fields, error) != DocumentStore::Status::Ok)
            state.SkipWithError(error.c_str());
    }
    state.counters["document bytes"] = static_cast<double>(bench.body.dump().size());
}
BENCHMARK(BM_DurableFieldCommit)->Unit(benchmark::kMicrosecond)->Repetitions(7)->DisplayAggregatesOnly(true);

// A whole-record write: the new player's full save replaces the document.
void BM_WholeDocumentWrite(benchmark::State& state)
{
    StoreBench bench;
    std::string error;
    double gold = 0;
    for (auto _ : state)
    {
        // A changed record each time, as a real write carries.
        bench.body["Gold"] = ++gold;
        if (bench.store->AdminSet("User", "player", bench.body, error) != DocumentStore::Status::Ok)
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_WholeDocumentWrite)->Unit(benchmark::kMicrosecond)->Repetitions(7)->DisplayAggregatesOnly(true);

} // namespace
