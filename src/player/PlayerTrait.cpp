/*
 * Sums what the trait slots give to each stat and re-rolls the slots for trait points. Two caches
 * sit between the saved record and the readers: the synergy counts, filled by SynergyCache on
 * first use, and the trait sum of each stat, filled as stats are asked for. ResetTrait is where
 * both are dropped, so they stay valid as long as the slots change through it.
 */
#include "player/PlayerTrait.h"

#include "data/TraitSynergyTable.h"
#include "data/TraitTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/SnapshotData.h"
#include "player/StatRevision.h"

#include <algorithm>

PlayerTrait::PlayerTrait(SnapshotDataProperty& owner) : PlayerData(owner) {}

bool PlayerTrait::IsNonLockedTraitExist() const
{
    const auto& locks = Data().TraitLock();
    return std::ranges::any_of(locks, [](bool locked) { return !locked; });
}

double PlayerTrait::GetRequireTraitResetPoint() const
{
    const auto& locks = Data().TraitLock();
    const auto locked = std::ranges::count(locks, true);
    // The locks alone set the price: with two slots locked it is 5 + 5 * 2 = 15.
    return ResetPointPerStep + ResetPointPerStep * static_cast<double>(locked);
}

bool PlayerTrait::IsAffordableToResetTrait() const
{
    return Data().TraitPoint() >= GetRequireTraitResetPoint();
}

float PlayerTrait::GetTraitCoefficient(eStatusType type)
{
    if (const auto cached = _traitCoefficientCache.find(type); cached != _traitCoefficientCache.end())
        return cached->second;
    // Called for its side effect: the first count logs slots with an unknown trait, so the loop
    // below can pass over them silently.
    SynergyCache();
    const TraitTable& table = DataManager::Get<TraitTable>();
    float sum = 0.0f;
    for (const std::int64_t index : Record().TraitArray())
    {
        if (index == 0)
            continue;
        // A trait the table lacks was reported when the slots were counted.
        const Data::TraitData* trait = table.Item(index);
        if (trait != nullptr && trait->StatusType == type)
            sum += trait->Coefficient;
    }
    // A sum of 0 is stored too, so a stat without any trait is not searched for again.
    _traitCoefficientCache.emplace(type, sum);
    return sum;
}

float PlayerTrait::GetTraitSynergyCoefficient(eStatusType type)
{
    const SynergyCounts& counts = SynergyCache();
    if (counts.empty())
        return 0.0f;
    const TraitSynergyTable& table = DataManager::Get<TraitSynergyTable>();
    float sum = 0.0f;
    // SynergyCache counts only ids that have a table row, which is why Item(id) is used without a
    // null check. Gems 3, 3 and 5 ask synergy 3 for its value at count 2 and synergy 5 at count 1.
    for (const auto& [id, count] : counts)
        sum += table.Item(id)->GetCofficient(type, count);
    return sum;
}

const PlayerTrait::SynergyCounts& PlayerTrait::GetTraiySynergyDic()
{
    // The reference points into the cache, so it must not be held across ResetTrait, which
    // destroys that map.
    return SynergyCache();
}

bool PlayerTrait::ResetTrait()
{
    SnapshotData& data = Data();
    if (!IsNonLockedTraitExist() || !IsAffordableToResetTrait())
    {
        engine::Log::Warning("trait re-roll refused: {} trait points for a price of {}, {} slot(s) unlocked",
                             data.TraitPoint(), GetRequireTraitResetPoint(),
                             std::ranges::count(data.TraitLock(), false));
        return false;
    }
    // Paid only after both checks passed, and before the draws, so a refused re-roll leaves points
    // and slots untouched.
    data.SetTraitPoint(data.TraitPoint() - GetRequireTraitResetPoint());
    const TraitTable& traits = DataManager::Get<TraitTable>();
    const auto& locks = data.TraitLock();
    for (int slot = 0; slot < SlotCount; ++slot)
    {
        if (locks[slot])
            continue;
        data.TraitArray()[slot] = traits.CalculateRandomTrait(_random);
        // Ids are drawn from 1 because 0 marks a slot without a gem.
        data.TraitSynergy()[slot] = _random.Range(std::int64_t{1}, TraitSynergyTable::SynergyIdCount + 1);
    }
    // The old counts must go before SynergyCache runs, otherwise it would return them unchanged.
    _traitSynergyCache.reset();
    SynergyCache();
    _traitCoefficientCache.clear();
    StatRevision::Changed();
    return true;
}

PlayerTrait::SynergyCounts& PlayerTrait::SynergyCache()
{
    if (_traitSynergyCache)
        return *_traitSynergyCache;
    // The optional is filled before counting, so a record with no gems still leaves a valid empty
    // map and is not counted again.
    SynergyCounts& counts = _traitSynergyCache.emplace();
    const SnapshotData& data = Data();
    for (int slot = 0; slot < SlotCount; ++slot)
    {
        const std::int64_t trait = data.TraitArray()[slot];
        const std::int64_t synergy = data.TraitSynergy()[slot];
        if (trait == 0)
            continue;
        if (DataManager::Get<TraitTable>().Item(trait) == nullptr)
            engine::Log::Warning("TraitArray slot {}: there is no trait {}; the slot gives nothing", slot,
                                 trait);
        if (synergy == 0)
            continue;
        if (DataManager::Get<TraitSynergyTable>().Item(synergy) == nullptr)
        {
            engine::Log::Warning("TraitSynergy slot {}: there is no synergy {}; the slot counts for none",
                                 slot, synergy);
            continue;
        }
        ++counts[synergy];
    }
    return counts;
}
