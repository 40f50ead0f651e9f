/*
 * Times two table loads over generated text. One benchmark parses a string held in memory; the
 * other writes a file into a temporary asset folder, makes that the resource root and loads from
 * it. Both build their input before the timed loop, use a new table each pass and throw on a wrong
 * row count.
 */
#include "data/LocalizingTable.h"
#include "data/loader/RawTable.h"
#include "data/loader/TableDefect.h"
#include "engine/Resources.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// A table of 10,000 rows shaped like our data: numbers, names, a formula and a '|' list, with
// some quoted cells.
std::string StatTableText(int rows)
{
    std::string text = "Index,Name,Grade,Value,Rate,Formula,Targets,IsBoss,Icon,Note";
    // Each row begins with the line break, so the text ends without an empty line. Row 3 reads
    // 3,Monster_3,3,39,0.003,f(x - 1|3) * 1.05,1|2|3,True,Icons/M_3.png,plain.
    for (int i = 1; i <= rows; ++i)
        text += fmt::format("\r\n{},Monster_{},{},{},{:.3f},f(x - 1|{}) * 1.05,1|2|{},{},Icons/M_{}.png,{}",
                            i, i, i % 7, i * 13, i * 0.001, i, i % 9, i % 3 == 0 ? "True" : "False", i,
                            i % 10 == 0 ? "\"a note, with commas\"" : "plain");
    return text;
}

// A localisation table of 10,000 keys in the five languages.
std::string LocalizingText(int rows)
{
    std::string text = "Index,KR,EN,JP,CN1,CN2";
    for (int i = 1; i <= rows; ++i)
        text += fmt::format("\r\n{},텍스트 {} 입니다,Text number {}\\nsecond line,テキスト{},文字{},文字{}",
                            i, i, i, i, i, i);
    return text;
}

class BenchAssets
{
public:
    BenchAssets()
    {
        // The process id keeps simultaneous runs out of each other's folder.
        _root = std::filesystem::temp_directory_path() / fmt::format("idlerpg-bench-{}", ::getpid());
        std::filesystem::create_directories(_root / "Database");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a load reads it.
        std::ofstream(_root / "Database" / "LocalizingTable", std::ios::binary) << LocalizingText(10000);
        engine::Resources::SetRoot(_root);
    }
    ~BenchAssets() { std::filesystem::remove_all(_root); }

private:
    std::filesystem::path _root;
};

void BM_ParseRawTable10000Rows(benchmark::State& state)
{
    const std::string text = StatTableText(10000);
    for (auto _ : state)
    {
        RawTable table;
        std::vector<TableDefect> defects;
        table.Parse(text, "StatTable", defects);
        if (!defects.empty() || table.RowCount() != 10000)
            throw std::runtime_error("the benchmark table did not parse");
        benchmark::DoNotOptimize(table.RowCount());
    }
}
BENCHMARK(BM_ParseRawTable10000Rows)->Unit(benchmark::kMillisecond);

// The whole load of a real table: the resource read, the raw rows and the language maps.
void BM_LoadLocalizingTable10000Rows(benchmark::State& state)
{
    // Must outlive the loop, since its destructor deletes the folder the loads read.
    BenchAssets assets;
    for (auto _ : state)
    {
        LocalizingTable table;
        table.SetTableName("LocalizingTable");
        if (!table.Load() || table.RowCount() != 10000)
            throw std::runtime_error("the benchmark table did not load");
        benchmark::DoNotOptimize(table.Item(5000, eLanguage::English));
    }
}
BENCHMARK(BM_LoadLocalizingTable10000Rows)->Unit(benchmark::kMillisecond);

} // namespace
