/*
 * Keeps the research levels, the bonuses they give and the one running research. The constructor
 * sums the saved levels into ResearchStatusCache; later gains go through ResearchLevelup, whose
 * event brings OnChangedResearchStatus to adjust that sum. StartResearch takes the points and
 * stores the index and end date in the save, and CompleteResearch, called directly or by
 * CompleteNow and SkipResearchTime, clears them and raises the level. Nothing counts down: the
 * time left is worked out from the stored end date.
 */
#include "player/PlayerResearch.h"

#include "core/ClientConst.h"
#include "data/ResearchTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"
#include "player/StatRevision.h"

#include <chrono>
#include <cmath>

namespace
{

constexpr float CommitDelay = 1.5f;

// Keeps fractions of a second as far as TimeSpan can hold them; the cast cuts the rest toward
// zero.
TimeSpan Seconds(double seconds)
{
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

} // namespace

PlayerResearch::PlayerResearch(SnapshotDataProperty& owner) : PlayerData(owner)
{
    // ResearchLevelup does not touch the cache itself; without this binding a gained level would
    // bring no bonus until the next construction.
    OnChangedResearch +=
        engine::Event<std::int64_t, std::int64_t>::Handler::Bind<&PlayerResearch::OnChangedResearchStatus>(
            *this);
    for (const auto& [key, level] : Data().ResearchLevelDictionary())
    {
        const std::optional<std::int64_t> index = ClientConst::TryStringToLong(key);
        const Data::ResearchData* row = index ? Row(*index) : nullptr;
        if (row == nullptr)
        {
            // A damaged save keeps its level; only the bonus of a research we do not know is left out.
            engine::Log::Warning(
                "research \"{}\" of the save has no row in the research table; its bonus is left out", key);
            continue;
        }
        // GetStatusValue gives the whole bonus at a level, not the step to it, so one addition per
        // research is enough. Researches sharing a status type add up.
        ResearchStatusCache[row->StatusType] += row->GetStatusValue(level);
        ApplyToolRule(row->StatusType);
    }
    StatRevision::Changed();
}

// ---- levels and bonuses ---------------------------------------------------------------------------

float PlayerResearch::GetStatus(eStatusType type) const
{
    // Uses find, so asking for a type without any research gives 0 and adds no entry.
    const auto found = ResearchStatusCache.find(type);
    return found == ResearchStatusCache.end() ? 0.0f : found->second;
}

std::int64_t PlayerResearch::GetLevel(std::int64_t researchIndex) const
{
    // LongToString is asked only for indexes it is known to hold; any other index counts as level
    // 0.
    if (!ClientConst::HasLongToString(researchIndex))
        return 0;
    const auto& levels = Data().ResearchLevelDictionary();
    const auto found = levels.find(ClientConst::LongToString(researchIndex));
    return found == levels.end() ? 0 : found->second;
}

std::int64_t PlayerResearch::GetNextLevel(std::int64_t researchIndex) const
{
    return GetLevel(researchIndex) + 1;
}

bool PlayerResearch::IsValidResearchPoint(std::int64_t researchIndex) const
{
    const Data::ResearchData* row = Row(researchIndex);
    return row != nullptr && Data().ResearchPoint() >= row->GetRequiredPoint(GetNextLevel(researchIndex));
}

bool PlayerResearch::IsRequirementMet(std::int64_t researchIndex) const
{
    const Data::ResearchData* row = Row(researchIndex);
    if (row == nullptr)
        return false;
    // Each required research must be at its maximum level, not merely begun. An empty list is met.
    for (const std::int64_t required : row->RequireIndexes)
    {
        // A 0 ends the list: for {12, 0, 15} only 12 is checked.
        if (required == 0)
            return true;
        const Data::ResearchData* requiredRow = Row(required);
        if (requiredRow == nullptr || GetLevel(required) < requiredRow->MaxLevel)
            return false;
    }
    return true;
}

// Checks neither points, requirements nor the maximum level; StartResearch has done so before a
// research runs.
void PlayerResearch::ResearchLevelup(std::int64_t researchIndex)
{
    if (researchIndex == 0)
        return;
    if (Row(researchIndex) == nullptr || !ClientConst::HasLongToString(researchIndex))
    {
        engine::Log::Warning("research {} does not exist; no level gained", researchIndex);
        return;
    }
    auto& levels = Data().ResearchLevelDictionary();
    const std::string& key = ClientConst::LongToString(researchIndex);
    std::int64_t level = 1;
    // A saved level 3 is stored and announced as 4; a research without an entry starts at 1.
    if (const auto found = levels.find(key); found != levels.end())
        level = ++found->second;
    else
        levels.insert_or_assign(key, level);
    // Raised after the new level is stored, so handlers that call GetLevel read the same level
    // they are given.
    OnChangedResearch.Raise(researchIndex, level);
    CommitPlayerData(CommitDelay);
}

// ---- the running research -------------------------------------------------------------------------

double PlayerResearch::GetResearchDuration(std::int64_t researchIndex) const
{
    const Data::ResearchData* row = Row(researchIndex);
    if (row == nullptr)
        return 0.0;
    // A gauge of 600 with a reduction factor of 1.5 takes 400 seconds.
    return row->GetResearchGauge(GetNextLevel(researchIndex)) / Player::GetResearchTimeReduce();
}

bool PlayerResearch::StartResearch(std::int64_t researchIndex)
{
    const Data::ResearchData* row = Row(researchIndex);
    if (IsResearching() || row == nullptr || !IsRequirementMet(researchIndex) ||
        GetLevel(researchIndex) >= row->MaxLevel || !IsValidResearchPoint(researchIndex))
        return false;
    SnapshotData& data = Data();
    // IsValidResearchPoint has just compared the same price, so the points cannot fall below 0.
    data.SetResearchPoint(data.ResearchPoint() - row->GetRequiredPoint(GetNextLevel(researchIndex)));
    // The end is fixed here, so a time reduction gained later does not shorten a research already
    // running.
    data.SetResearchExpectedEndDate(Owner().UtcNow() + Seconds(GetResearchDuration(researchIndex)));
    data.SetResearchingIndex(researchIndex);
    CommitPlayerData(CommitDelay);
    return true;
}

bool PlayerResearch::IsResearching() const
{
    return Data().ResearchingIndex() > 0;
}

double PlayerResearch::GetRemainedSeconds() const
{
    if (!IsResearching())
        return 0.0;
    // Turns negative once the end date has passed.
    return std::chrono::duration<double>(Data().ResearchExpectedEndDate() - Owner().UtcNow()).count();
}

// Does not look at the end date: the caller decides that the research is due, paid for or skipped.
std::optional<std::int64_t> PlayerResearch::CompleteResearch()
{
    if (!IsResearching())
        return std::nullopt;
    SnapshotData& data = Data();
    const std::int64_t index = data.ResearchingIndex();
    // Cleared first, so a research the table no longer knows cannot stay stuck as running.
    data.SetResearchingIndex(0);
    data.SetResearchExpectedEndDate(Owner().UtcNow());
    ResearchLevelup(index);
    data.SetResearchCount(data.ResearchCount() + 1);
    return index;
}

// A negative rest also gets the flat price. Beyond the flat range each begun minute is charged, so
// 3601 seconds count as 61 minutes.
std::int64_t PlayerResearch::GetCompletePrice(double remainedSeconds)
{
    if (remainedSeconds < FlatPriceSeconds)
        return FlatCompletePrice;
    return CompletePricePerMinute *
           static_cast<std::int64_t>(std::ceil(static_cast<float>(remainedSeconds) / 60.0f));
}

bool PlayerResearch::CompleteNow()
{
    if (!IsResearching())
        return false;
    const std::int64_t price = GetCompletePrice(GetRemainedSeconds());
    SnapshotData& data = Data();
    if (data.Gem() < price)
        return false;
    data.SetGem(data.Gem() - price);
    CompleteResearch();
    return true;
}

bool PlayerResearch::SkipResearchTime(std::int64_t researchIndex)
{
    SnapshotData& data = Data();
    const std::int64_t chances = data.ResearchDailySkipChance();
    // The index must be that of the running research, so a request for another one spends no
    // chance.
    if (!IsResearching() || data.ResearchingIndex() != researchIndex || chances < 1)
        return false;
    data.SetResearchDailySkipChance(chances - 1);
    // With less than SkipSeconds left the research finishes and the chance is still spent. With
    // exactly that much left, the end date moves to the present and the research waits for
    // CompleteResearch.
    if (GetRemainedSeconds() < SkipSeconds)
    {
        CompleteResearch();
        return true;
    }
    data.SetResearchExpectedEndDate(data.ResearchExpectedEndDate() - Seconds(SkipSeconds));
    CommitPlayerData(CommitDelay);
    return true;
}

// ---- helpers --------------------------------------------------------------------------------------

void PlayerResearch::OnChangedResearchStatus(std::int64_t researchIndex, std::int64_t level)
{
    const Data::ResearchData* row = Row(researchIndex);
    if (row == nullptr || row->StatusType == eStatusType::End)
        return;
    // Single precision and in this order, as the bonuses have always been summed.
    float& cache = ResearchStatusCache[row->StatusType];
    // Swaps the old level's bonus for the new one: with 10 at level 2 and 15 at level 3, reaching
    // 3 adds 15 and takes off 10. Level 0 has no level before it.
    cache += row->GetStatusValue(level);
    if (level != 0)
        cache -= row->GetStatusValue(level - 1);
    // Reads the cache through GetStatus, so it has to follow the change above.
    ApplyToolRule(row->StatusType);
    StatRevision::Changed();
    Player::UpdateCombatPower();
}

void PlayerResearch::ApplyToolRule(eStatusType type)
{
    // Both bonuses are percentages of the default: a refill bonus of 20 leaves 80% of the time,
    // and a count bonus of 50 gives one and a half times the count, with any fraction cut off.
    if (type == eStatusType::ResearchToolRefilTime)
        _voidnessRefillTime = static_cast<double>(GetStatus(type)) * DefaultVoidnessRefillTime * -0.01 +
                              DefaultVoidnessRefillTime;
    else if (type == eStatusType::MaxResearchTool)
        _maxVoidnessCount = static_cast<std::int64_t>((GetStatus(type) * 0.01f + 1.0f) *
                                                      static_cast<float>(DefaultMaxVoidnessCount));
}

// Null both for an unknown index and while the table is not loaded, so callers test the result
// before using it.
const Data::ResearchData* PlayerResearch::Row(std::int64_t researchIndex) const
{
    const ResearchTable* table = DataManager::Find<ResearchTable>();
    return table == nullptr ? nullptr : table->Item(researchIndex);
}
