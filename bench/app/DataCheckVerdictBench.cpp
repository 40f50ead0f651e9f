#include "app/DataCheckVerdict.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace
{

// What a returning start pays to know that its earlier data check still holds: every file of the
// shipped assets listed, the bytes of all but the pictures and clips hashed, the verdict compared.
void BM_DataCheckVerdictOfTheShippedAssets(benchmark::State& state)
{
    const auto file = std::filesystem::temp_directory_path() / "idlerpg-bench-verdict";
    const std::string build = app::DataCheckVerdict::ProgramBuild();
    std::string error;
    if (!app::DataCheckVerdict(file, IDLERPG_SOURCE_ASSETS, build).Store(error))
        state.SkipWithError(error.c_str());
    for (auto _ : state)
    {
        const app::DataCheckVerdict verdict(file, IDLERPG_SOURCE_ASSETS, build);
        if (!verdict.Holds())
            state.SkipWithError("the stored verdict does not hold");
        benchmark::DoNotOptimize(verdict);
    }
    app::DataCheckVerdict(file, IDLERPG_SOURCE_ASSETS, build).Forget();
}
BENCHMARK(BM_DataCheckVerdictOfTheShippedAssets)->Unit(benchmark::kMillisecond);

} // namespace
