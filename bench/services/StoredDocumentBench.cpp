// Loading a stored save with a very large object: the store's read and the record built from it.
#include "player/SnapshotData.h"
#include "player/SnapshotDocument.h"
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

const DateTime Now{std::chrono::sys_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours(16)};

// The text of a new player's save with `keys` more keys: unknown ones at the top level, or entries
// of one of its maps.
std::string DocumentText(int keys, bool inMap)
{
    std::string text = SnapshotDocument::Write(SnapshotData(Now)).dump();
    std::string more;
    more.reserve(static_cast<std::size_t>(keys) * 16);
    // Map entries open their object, so the first has no leading comma: three keys give
    // "0":0,"1":1,"2":2. Top-level keys follow existing fields, so each begins with a comma, as in
    // ,"Unknown0":0.
    for (int i = 0; i < keys; ++i)
        more += (inMap && i == 0 ? "\"" : ",\"") + std::string(inMap ? "" : "Unknown") + std::to_string(i) +
                "\":" + std::to_string(i % 100);
    if (inMap)
    {
        // The match needs the compact form of dump(), with no space after the colon. The map must
        // also be empty in a new record, since no comma follows the last added entry.
        const std::string field = "\"ResearchLevelDictionary\":{";
        text.insert(text.find(field) + field.size(), more);
    }
    else
        text.insert(text.size() - 1, more);
    return text;
}

void BM_LoadStoredSave(benchmark::State& state)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("idlerpg-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    {
        // The store takes over the database and is destroyed at the end of this block, before
        // remove_all deletes the folder.
        auto db = services::SqliteDatabase::Open(folder / "cloud.db", error);
        if (!db)
        {
            state.SkipWithError(error.c_str());
            return;
        }
        {
            // The text goes in through plain SQL, bound as it is. The statement has its own block,
            // so it is gone before db moves into the store.
            auto insert = db->Prepare("INSERT INTO documents(collection, id, body) VALUES ('User', 'u', ?1)");
            insert.Bind(1, DocumentText(static_cast<int>(state.range(0)), state.range(1) != 0));
            insert.Step();
        }
        services::SqliteDocumentStore store(std::move(db), [] { return std::string("u"); }, {});
        for (auto _ : state)
        {
            auto read = store.AdminGet("User", "u");
            auto record = SnapshotDocument::Read(read.body, Now);
            benchmark::DoNotOptimize(record.Data);
        }
    }
    std::filesystem::remove_all(folder);
}
// Runs four cases, 40,000 and 300,000 keys, each at the top level and inside the map, with a
// single pass apiece.
BENCHMARK(BM_LoadStoredSave)
    ->ArgNames({"keys", "inMap"})
    ->ArgsProduct({{40'000, 300'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
