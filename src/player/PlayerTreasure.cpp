/*
 * Keeps the bonuses of the treasures in step with the saved levels, the equipped slots and the
 * selected partners. Level changes travel through OnTreasureLevelChanged: its handler reads the
 * stored level back and adjusts EffectOwnValue, then the sums that depend on it. Equipping
 * rebuilds one stat from the slots, and partner changes recompute the damage factors. The giant
 * partner loads asynchronously, so a request counter decides whether an arriving actor is still
 * wanted.
 */
#include "player/PlayerTreasure.h"

#include "core/ClientConst.h"
#include "data/PartnerTable.h"
#include "data/TreasureIndexesContainer.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/PartnerSpawnLink.h"
#include "player/Player.h"
#include "player/PlayerContext.h"
#include "player/SnapshotData.h"
#include "player/StatRevision.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{

constexpr std::int32_t Bits(ePartnerType type)
{
    return static_cast<std::int32_t>(type);
}

double PercentFactor(float percent)
{
    // A bonus of 25 percent becomes the factor 1.25, and 0 becomes 1.0, which leaves the damage as
    // it is.
    return 1.0 + static_cast<double>(percent) / 100.0;
}

} // namespace

PlayerTreasure::PlayerTreasure(SnapshotDataProperty& owner) : PlayerData(owner)
{
    // Initialize and SetLevel do not add the owned effect themselves; they raise this event and
    // rely on the handler bound here.
    OnTreasureLevelChanged.Add(
        engine::Event<std::int64_t, bool>::Handler::Bind<&PlayerTreasure::OnTreasureLevelChangedMethod>(
            *this));
}

void PlayerTreasure::Initialize()
{
    EffectOwnValue = 0.0;
    PercentPlus_ValueContainer.clear();
    StatRevision::Changed();
    // Cleared together with EffectOwnValue. If an old level stayed, the handler would add its
    // effect and subtract it again, and the replayed sum would end at 0.
    _appliedOwnLevels.clear();
    const TreasureTable& table = DataManager::Get<TreasureTable>();
    // The indexes first: a handler may change the dictionary while the replay runs.
    std::vector<std::int64_t> saved;
    for (const auto& [key, level] : Data().TreasureLevelDictionary())
    {
        (void)level;
        if (const Data::TreasureData* row = table.Item(std::string_view(key)))
            saved.push_back(row->Index);
        else
            engine::Log::Warning("TreasureLevelDictionary: \"{}\" is no treasure; it gives nothing", key);
    }
    // With false the handler stops after the owned effect; the equipped bonuses are rebuilt once
    // per stat below.
    for (const std::int64_t index : saved)
        OnTreasureLevelChanged.Raise(index, false);
    // A set, because one rebuild covers all slots of a stat: with treasures 4 and 8 equipped,
    // CriticalDamage is rebuilt once.
    std::set<eStatusType> equippedStats;
    for (const std::int64_t index : Data().SelectTreasureArray())
    {
        if (const eStatusType stat = GetStatusTypeByTreasureIndex(index);
            index != 0 && stat != eStatusType::End)
            equippedStats.insert(stat);
    }
    for (const eStatusType stat : equippedStats)
        RebuildPercent(stat);
    Player::UpdateCombatPower();
}

eStatusType PlayerTreasure::GetStatusTypeByTreasureIndex(std::int64_t index)
{
    // Several treasures share a stat, so a change to one of them means summing its whole group
    // again. Callers take End as nothing to rebuild.
    switch (index)
    {
    case 4:
    case 8:
    case 12:
        return eStatusType::CriticalDamage;
    case 5:
    case 7:
        return eStatusType::SkillDamage;
    case 6:
    case 21:
        return eStatusType::AttackDamage;
    case 16:
        return eStatusType::HP;
    default:
        return eStatusType::End;
    }
}

void PlayerTreasure::SetLevel(const Data::TreasureData& data, std::int64_t level,
                              bool IsCollectionAlreadyExist)
{
    // Stored before the event, because the handler looks the level up in the dictionary and would
    // otherwise work with the old one.
    Data().TreasureLevelDictionary().insert_or_assign(data.IndexToString, level);
    OnTreasureLevelChanged.Raise(data.Index, IsCollectionAlreadyExist);
    Player::UpdateCombatPower();
}

bool PlayerTreasure::IsCertainTreasureEquipped(std::int64_t treasureIndex) const
{
    const auto& slots = Record().SelectTreasureArray();
    // 0 marks an empty slot, so without the first test asking for treasure 0 would find one.
    return treasureIndex != 0 && std::ranges::find(slots, treasureIndex) != slots.end();
}

void PlayerTreasure::OnTreasureEquipped(int targetArrayIndex)
{
    if (!IsSlot(targetArrayIndex))
        return;
    const eStatusType stat = GetStatusTypeByTreasureIndex(Data().SelectTreasureArray()[targetArrayIndex]);
    if (stat != eStatusType::End)
        RebuildPercent(stat);
}

void PlayerTreasure::OnTreasureUnEquipped(int targetArrayIndex)
{
    if (!IsSlot(targetArrayIndex))
        return;
    // The slot must still hold the treasure here, since its stat is read from it. With treasure 4
    // in slot 0 and 8 in slot 2, unequipping slot 2 leaves only the coefficient of treasure 4 in
    // CriticalDamage.
    const eStatusType stat = GetStatusTypeByTreasureIndex(Data().SelectTreasureArray()[targetArrayIndex]);
    if (stat != eStatusType::End)
        RebuildPercent(stat, targetArrayIndex);
}

// ---- partner counts -------------------------------------------------------------------------------

void PlayerTreasure::OnBirdCountsChangedMethod()
{
    StatRevision::Changed();
    const int birds = SelectedPartnersOf(ePartnerType::Bird);
    // The number of birds is passed where other lookups pass a level, so the treasure's own level
    // plays no part. The fish factor works the same way.
    BirdSlotsSkillDamagePercent =
        PercentFactor(CoefficientAt(TreasureIndexesContainer::SkillDamageByBirdCount, birds));
}

void PlayerTreasure::OnFishCountsChangedMethod()
{
    StatRevision::Changed();
    const int fish = SelectedPartnersOf(ePartnerType::Fish);
    FishSlotsSkillDamagePercent =
        PercentFactor(CoefficientAt(TreasureIndexesContainer::SkillDamageByFishCount, fish));
    IsAvailableCurseSkillByFishCount = fish > 2;
}

void PlayerTreasure::OnInsectsCountChangedMethod()
{
    StatRevision::Changed();
    const int insects = SelectedPartnersOf(ePartnerType::Insect);
    // Two steps: three insects raise only the insects' own damage, four or more raise the
    // partners' damage as well. Falling back to two must reset both factors, or the old bonus
    // would remain.
    if (insects <= 2)
    {
        InsectDamageByInsectCountDamagePercent = 1.0;
        PartnersDamageByInsectCountPercent = 1.0;
        return;
    }
    // A treasure not owned yet still shows its first level.
    constexpr std::int64_t insectTreasure = TreasureIndexesContainer::InsectDamageByInsectCount;
    constexpr std::int64_t partnerTreasure = TreasureIndexesContainer::PartnerDamageByInsectCount;
    // Unlike the bird and fish factors, these use the treasure's level. A coefficient of 30 gives
    // 1.3.
    InsectDamageByInsectCountDamagePercent =
        PercentFactor(CoefficientAt(insectTreasure, LevelOf(insectTreasure).value_or(1)));
    PartnersDamageByInsectCountPercent =
        insects >= 4 ? PercentFactor(CoefficientAt(partnerTreasure, LevelOf(partnerTreasure).value_or(1)))
                     : 1.0;
}

float PlayerTreasure::ExtraTimeByTreasureEquipped() const
{
    constexpr std::int64_t treasure = TreasureIndexesContainer::StageTimeEffect;
    const auto level = LevelOf(treasure);
    // An equipped treasure without a saved level adds no time either.
    if (!IsCertainTreasureEquipped(treasure) || !level)
        return 0.0f;
    return CoefficientAt(treasure, *level);
}

// ---- the giant skeleton partner -------------------------------------------------------------------

void PlayerTreasure::SpawnGiantPartner()
{
    // Done before the conditions are tested, so a giant from an earlier set-up also goes when the
    // new one does not qualify.
    RemoveGiantPartner();
    if (!IsCertainTreasureEquipped(TreasureIndexesContainer::StageGiantSkeletonSpawn) ||
        SelectedPartnersOf(ePartnerType::Skeleton) < SkeletonsForGiant)
        return;
    PartnerSpawnLink* spawner = Context().PartnerSpawn;
    if (spawner == nullptr)
        return;
    // Each request takes a new number. If the first spawn holds 2, a second one moves the counter
    // to 3 by the removal and to 4 here, so the first load finds 4 instead of 2 and is cleaned up.
    const std::uint64_t request = ++*_giantRequest;
    // The weak pointer lets the callback see that the module is gone before it touches a member.
    // The spawner is used even then, so it has to outlive the pending loads.
    std::weak_ptr<std::uint64_t> latest = _giantRequest;
    spawner->SpawnPartner(TreasureIndexesContainer::GiantSkeletonSpawnIndex, GiantPartnerNumber,
                          [this, spawner, latest, request](engine::Ref<engine::Object> actor)
                          {
                              // Superseded, removed meanwhile, or the module is gone: the actor has no
                              // place on this stage.
                              const auto current = latest.lock();
                              if (!current || *current != request)
                              {
                                  spawner->CleanPartner(actor);
                                  return;
                              }
                              GiantPartner = actor;
                          });
}

void PlayerTreasure::RemoveGiantPartner()
{
    // Raised even when no giant stands, because a load may still be under way and must not place
    // its actor afterwards.
    ++*_giantRequest;
    if (!GiantPartner)
        return;
    if (PartnerSpawnLink* spawner = Context().PartnerSpawn)
        spawner->CleanPartner(GiantPartner);
    GiantPartner.Reset();
}

// ---- helpers --------------------------------------------------------------------------------------

void PlayerTreasure::OnTreasureLevelChangedMethod(std::int64_t index, bool existed)
{
    const Data::TreasureData* row = DataManager::Get<TreasureTable>().Item(index);
    const auto level = LevelOf(index);
    if (row == nullptr || !level)
    {
        engine::Log::Warning("treasure {} is not in the treasure table or not owned; it gives nothing",
                             index);
        return;
    }
    // Against the level already in the sum, so a replay never counts a treasure twice.
    const auto applied = _appliedOwnLevels.find(index);
    StatRevision::Changed();
    // The new effect goes in and the one counted before comes out: with 10 at the old level and 15
    // at the new, the sum moves 10 + 15 - 10 = 15.
    EffectOwnValue += row->GetEffectOwn(*level);
    if (applied != _appliedOwnLevels.end())
        EffectOwnValue -= row->GetEffectOwn(applied->second);
    _appliedOwnLevels.insert_or_assign(index, *level);
    // A treasure reported as not owned before needs no percent rebuild here; Initialize passes
    // false too and does its own.
    if (!existed)
        return;
    if (const eStatusType stat = GetStatusTypeByTreasureIndex(index);
        stat != eStatusType::End && IsCertainTreasureEquipped(index))
        RebuildPercent(stat);
    // The insect factors read the levels of these two treasures, so a new level changes them even
    // when the number of insects stays the same.
    if (index == TreasureIndexesContainer::InsectDamageByInsectCount ||
        index == TreasureIndexesContainer::PartnerDamageByInsectCount)
        OnInsectsCountChangedMethod();
}

void PlayerTreasure::RebuildPercent(eStatusType stat, int skipSlot)
{
    const auto& slots = Data().SelectTreasureArray();
    double sum = 0.0;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
    {
        const std::int64_t index = slots[slot];
        // Slot numbers start at 0, so the default skipSlot of -1 leaves none out.
        if (slot == skipSlot || index == 0 || GetStatusTypeByTreasureIndex(index) != stat)
            continue;
        const Data::TreasureData* row = DataManager::Get<TreasureTable>().Item(index);
        const auto level = LevelOf(index);
        if (row == nullptr || !level)
        {
            engine::Log::Warning("SelectTreasureArray slot {}: treasure {} is not owned; it gives nothing",
                                 slot, index);
            continue;
        }
        sum += static_cast<double>(row->GetCoefficient(*level));
    }
    // The sum replaces the old value instead of being added to it, so repeated calls cannot pile
    // up. Coefficients 20 and 5 give 25; when the last treasure of a stat leaves, 0 is written
    // over its old bonus.
    PercentPlus_ValueContainer.insert_or_assign(stat, sum);
    StatRevision::Changed();
}

std::optional<std::int64_t> PlayerTreasure::LevelOf(std::int64_t index) const
{
    const auto& levels = Record().TreasureLevelDictionary();
    // The dictionary is keyed by the index as text. Both branches must yield the same text that
    // SetLevel stores under, or an owned treasure would look unowned.
    const auto found = levels.find(ClientConst::HasLongToString(index) ? ClientConst::LongToString(index)
                                                                       : std::to_string(index));
    if (found == levels.end())
        return std::nullopt;
    return found->second;
}

float PlayerTreasure::CoefficientAt(std::int64_t index, std::int64_t level)
{
    const Data::TreasureData* row = DataManager::Get<TreasureTable>().Item(index);
    // The 0 for a missing row turns into a neutral factor of 1.0 in PercentFactor.
    return row != nullptr ? row->GetCoefficient(level) : 0.0f;
}

int PlayerTreasure::SelectedPartnersOf(ePartnerType group) const
{
    int count = 0;
    for (const std::int64_t index : Data().SelectPartnerArray())
    {
        if (index == 0)
            continue;
        const Data::PartnerData* row = DataManager::Get<PartnerTable>().Item(index);
        // The kinds are compared as bit sets: a partner counts when it has no bit outside the
        // group. For a group of binary 0100, a kind of 0100 counts, while 0110 leaves 0010 over
        // and does not.
        if (row != nullptr && (Bits(row->PartnerType) & ~Bits(group)) == 0)
            ++count;
    }
    return count;
}

bool PlayerTreasure::IsSlot(int targetArrayIndex) const
{
    // Checked before the equip and unequip calls index the slot array; on false they return
    // without changing a bonus.
    if (targetArrayIndex >= 0 && targetArrayIndex < TreasureTable::SlotCount)
        return true;
    engine::Log::Warning("there is no treasure slot {}", targetArrayIndex);
    return false;
}
