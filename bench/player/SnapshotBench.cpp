/*
 * Times the work done on a large save record: collecting its changes, writing it to a document and
 * reading it back, with and without the text form, and cloning it. FullRecord builds the same
 * content for each benchmark ahead of the timed loop. The change benchmarks hand the record to a
 * SnapshotDataProperty and edit it through Data() between calls, while the others use the record
 * or its document directly.
 */
#include "core/Culture.h"
#include "player/CloudMessage.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "player/SnapshotDocument.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace
{

const DateTime Now{std::chrono::sys_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours(16)};

// Writes count entries under the decimal keys first to first + count - 1. Levels stay within 1 to
// 100 and experience within 0 to 14, so key 150 gets level 51 and experience 0. A null exp fills
// the levels alone.
void FillLevels(SnapshotData::LongMap& levels, SnapshotData::LongMap* exp, int first, int count)
{
    for (int i = first; i < first + count; ++i)
    {
        levels.insert_or_assign(std::to_string(i), 1 + i % 100);
        if (exp != nullptr)
            exp->insert_or_assign(std::to_string(i), i % 15);
    }
}

// A record of a player far into the game: every item owned, a full mailbox, long lists.
std::unique_ptr<SnapshotData> FullRecord()
{
    auto data = std::make_unique<SnapshotData>(Now);
    SnapshotData& d = *data;
    FillLevels(d.EquipmentLevelDictionary(), &d.EquipmentExpDictionary(), 1, 200);
    FillLevels(d.SkillLevelDictionary(), &d.SkillExpDictionary(), 1, 100);
    FillLevels(d.PartnerLevelDictionary(), &d.PartnerExpDictionary(), 1, 100);
    FillLevels(d.CharacterLevelDictionary(), &d.CharacterExpDictionary(), 1, 20);
    FillLevels(d.MasteryLevelDictionary(), nullptr, 1, 60);
    FillLevels(d.ResearchLevelDictionary(), nullptr, 1, 50);
    FillLevels(d.RelicLevelDictionary(), nullptr, 1, 40);
    FillLevels(d.TreasureLevelDictionary(), nullptr, 1, 40);
    FillLevels(d.EncyclopediaLevelDictionary(), nullptr, 1, 100);
    FillLevels(d.DailyQuestsDictionary(), nullptr, 1, 10);
    FillLevels(d.PlunderBuildingLevelDictionary(), &d.PlunderBuildingAccumulatedExp(), 1, 8);
    for (int i = 1; i <= 8; ++i)
    {
        d.PlunderBuildingAccumulatedAssets().insert_or_assign(std::to_string(i), 1234.5 * i);
        d.PlunderBuildingLastReceivedDate().insert_or_assign(std::to_string(i), Culture::FormatDateTime(Now));
    }
    for (int i = 1; i <= 50; ++i)
        d.PurchasingState().insert_or_assign("product_" + std::to_string(i), i % 3);
    for (int i = 1; i <= 30; ++i)
    {
        CloudMessage mail;
        mail.Index = i;
        mail.RegistDate = Now;
        mail.ValidDate = Now + std::chrono::days(30);
        mail.Title = 136;
        mail.RewardIndex = std::vector<std::int64_t>{1, 0};
        mail.RewardAmount = std::vector<std::int64_t>{3500, 100000};
        // The map holds each mail as the string made by ParseString, not as a CloudMessage, so the
        // fields have to be set before this call.
        d.PrivateMessageDic().insert_or_assign(std::to_string(i), mail.ParseString());
    }
    for (int i = 1; i <= 20; ++i)
        d.UsedCoupon().push_back(i);
    for (int i = 1; i <= 10; ++i)
        d.DailyQuestsReceivedList().push_back(std::to_string(i));
    d.SetGold(1.5e18);
    d.SetGem(123456);
    return data;
}

void ChangeSetNoChange(benchmark::State& state)
{
    SnapshotDataProperty owner;
    // Nothing edits the record after SetData, so the loop shows what GetChangeParameters costs
    // when there is no edit to find.
    owner.SetData(FullRecord());
    for (auto _ : state)
        benchmark::DoNotOptimize(owner.GetChangeParameters());
}
BENCHMARK(ChangeSetNoChange)->Unit(benchmark::kMicrosecond);

void ChangeSetOneChange(benchmark::State& state)
{
    SnapshotDataProperty owner;
    owner.SetData(FullRecord());
    double gold = 0;
    for (auto _ : state)
    {
        // Each pass stores a new value, 1, 2, 3 and so on, so every call meets one changed field.
        // The first pass replaces the 1.5e18 set by FullRecord.
        owner.Data().SetGold(++gold);
        benchmark::DoNotOptimize(owner.GetChangeParameters());
    }
}
BENCHMARK(ChangeSetOneChange)->Unit(benchmark::kMicrosecond);

// One entry of the largest map: the whole map goes out and is copied into the shadow.
void ChangeSetOneMapEntry(benchmark::State& state)
{
    SnapshotDataProperty owner;
    owner.SetData(FullRecord());
    std::int64_t level = 0;
    for (auto _ : state)
    {
        // at() throws for an absent key, so this relies on FullRecord filling equipment keys 1 to
        // 200. The entry starts at level 51 and then takes 1, 2, 3 and so on, so each write
        // differs from the value before it.
        owner.Data().EquipmentLevelDictionary().at("150") = ++level;
        benchmark::DoNotOptimize(owner.GetChangeParameters());
    }
}
BENCHMARK(ChangeSetOneMapEntry)->Unit(benchmark::kMicrosecond);

void DocumentEncode(benchmark::State& state)
{
    auto data = FullRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(SnapshotDocument::Write(*data));
}
BENCHMARK(DocumentEncode)->Unit(benchmark::kMicrosecond);

void DocumentDecode(benchmark::State& state)
{
    // Written once ahead of the loop, which keeps the encoding out of the decode time.
    const auto document = SnapshotDocument::Write(*FullRecord());
    for (auto _ : state)
    {
        auto result = SnapshotDocument::Read(document, Now);
        benchmark::DoNotOptimize(result);
        // Freeing the record is not part of reading it.
        state.PauseTiming();
        result.Data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DocumentDecode)->Unit(benchmark::kMicrosecond);

// The same through the document's text, as the cloud store keeps it.
void DocumentEncodeText(benchmark::State& state)
{
    auto data = FullRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(SnapshotDocument::Write(*data).dump());
}
BENCHMARK(DocumentEncodeText)->Unit(benchmark::kMicrosecond);

void DocumentDecodeText(benchmark::State& state)
{
    const std::string text = SnapshotDocument::Write(*FullRecord()).dump();
    state.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : state)
    {
        // Parsing is inside the timed part here, so the gap to DocumentDecode shows the cost of
        // turning text into Json.
        auto result = SnapshotDocument::Read(SnapshotDocument::Json::parse(text), Now);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        result.Data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DocumentDecodeText)->Unit(benchmark::kMicrosecond);

// The clone is a temporary that ends with its statement, so its destruction is timed too, unlike
// that of the records in the decode benchmarks.
void RecordClone(benchmark::State& state)
{
    auto data = FullRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(data->Clone());
}
BENCHMARK(RecordClone)->Unit(benchmark::kMicrosecond);

} // namespace
