#include "services/local/LocalContentDelivery.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace
{

// What the start-up pays for the shipped content: reading the catalogue and checking the hash of
// every icon and sprite it preloads and of every template.
void BM_LoadShippedContentThroughTheCatalogue(benchmark::State& state)
{
    const std::filesystem::path assets = IDLERPG_SOURCE_ASSETS;
    std::size_t checked = 0;
    for (auto _ : state)
    {
        std::string error;
        auto delivery = services::LocalContentDelivery::Open(assets, "/nonexistent-cache", {}, error);
        if (!delivery)
        {
            state.SkipWithError(error.c_str());
            return;
        }
        checked = 0;
        for (const char* label : {"Icons", "Sprites"})
            for (const auto& location : delivery->LocateNow(label))
                if (delivery->ResolveNow(location.address).result.ok)
                    ++checked;
        // Every template is checked at the start too (the figures and the battle's templates), so
        // the start can say what a stale catalogue leaves out.
        for (const auto& location : delivery->LocateNow("default"))
            if (location.type == "template" && delivery->ResolveNow(location.address).result.ok)
                ++checked;
        benchmark::DoNotOptimize(checked);
    }
    state.counters["assets"] = static_cast<double>(checked);
}
BENCHMARK(BM_LoadShippedContentThroughTheCatalogue)->Unit(benchmark::kMillisecond);

// The catalogue alone: read and validated.
void BM_ReadTheShippedCatalogue(benchmark::State& state)
{
    const auto file =
        (std::filesystem::path(IDLERPG_SOURCE_ASSETS) / services::LocalContentDelivery::kCatalogFile)
            .string();
    for (auto _ : state)
    {
        std::string error;
        auto catalog = services::ContentCatalog::Load(file, error);
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(BM_ReadTheShippedCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
