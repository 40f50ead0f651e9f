/*
 * Keeps the partner slots of the save, the partner actors on the field and the partner collection
 * in step. SetPartnerSlot edits the selection and SpawnPartner compares it with the standing
 * actors, cleaning those that no longer match and requesting the missing ones. A requested actor
 * arrives later through a callback, and FinishSlot puts it in place if its request is still the
 * current one for the slot. Kinds that come or go are reported to the battle and the treasures
 * through RefreshPartnerCondition. Summons, grants and level-ups work on the level and copy
 * dictionaries of the save and leave the actors alone.
 */
#include "player/PlayerParnter.h"

#include "core/ClientConst.h"
#include "core/Utility.h"
#include "data/DrawSummonTable.h"
#include "data/PartnerTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "player/PartnerSpawnLink.h"
#include "player/Player.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotDataProperty.h"
#include "player/SoundLink.h"
#include "player/SummonItems.h"
#include "player/TooltipLink.h"

#include <algorithm>
#include <string>

namespace
{

// The partner conditions the battle caches, by kind.
constexpr std::int64_t kSkeletonCondition = 0;
constexpr std::int64_t kBatCondition = 1;
constexpr std::int64_t kInsectCondition = 2;

// The kinds are bit flags. True when at least one bit is set and none lies outside the group: for
// the group 0110, the type 0010 passes while 1010 and 0000 do not.
bool AllWithin(ePartnerType type, ePartnerType group)
{
    const auto bits = static_cast<std::int32_t>(type);
    return bits != 0 && (bits & ~static_cast<std::int32_t>(group)) == 0;
}

// One shared bit is enough here, whatever other kinds the partner also has.
bool Has(ePartnerType type, ePartnerType kind)
{
    return (static_cast<std::int32_t>(type) & static_cast<std::int32_t>(kind)) != 0;
}

} // namespace

PlayerParnter::PlayerParnter(SnapshotDataProperty& owner)
    : PlayerSlotContents(owner, SlotOpenStage, eAttentionType::Partner_Unlock)
{
}

// ---- slots ----------------------------------------------------------------------------------------

void PlayerParnter::ShowConditionForSlotActivation_Tooltip(int slot, const engine::Transform& anchor) const
{
    ShowSlotTooltip(slot, anchor, ClientConst::PartnerSlotToUnlockLocalizingKey(),
                    TooltipLink::eTooltipType::ImageDescriptionRightTop);
}

bool PlayerParnter::SetPartnerSlot(int slot, std::int64_t index)
{
    if (slot < 0 || slot >= SlotCount)
        return false;
    SnapshotData& data = Data();
    auto& selected = data.SelectPartnerArray();
    if (index == 0)
    {
        // With index 0 no new actor is requested for the slot, so FinishSlot will not run for it
        // and the combat power has to be updated here.
        selected[static_cast<std::size_t>(slot)] = 0;
        SpawnPartner();
        Player::UpdateCombatPower();
        return true;
    }
    // A partner is owned when it has an entry in the level dictionary, whatever its level.
    if (!data.PartnerLevelDictionary().contains(std::to_string(index)))
        return false;
    // A partner may stand in one slot at most. Choosing it again for the slot it already holds
    // comes through here as well, which takes its standing actor away before it is requested anew.
    const auto other = std::ranges::find(selected, index);
    if (other != selected.end())
    {
        *other = 0;
        RemovePartner(static_cast<int>(other - selected.begin()));
    }
    if (Context().Sound)
        Context().Sound->PlaySFXMusic(SlotSound);
    // The combat power is not updated on this path; FinishSlot does it once the actor has arrived.
    selected[static_cast<std::size_t>(slot)] = index;
    SpawnPartner();
    return true;
}

// ---- partner actors -------------------------------------------------------------------------------

void PlayerParnter::SpawnPartner()
{
    PartnerSpawnLink* spawner = Context().PartnerSpawn;
    const auto& selected = Data().SelectPartnerArray();
    for (int slot = 0; slot < SlotCount; ++slot)
    {
        const auto at = static_cast<std::size_t>(slot);
        const std::int64_t index = selected[at];
        // This partner is already being loaded, and a second request would bring a second actor.
        if (std::ranges::find(PartnerIndex, index) != PartnerIndex.end())
            continue;
        if (PartnerArray[at])
        {
            PartnerIndex.clear();
            // The actor standing here is already the selected partner, so it stays.
            if (spawner && spawner->PartnerIndexOf(PartnerArray[at]) == index)
                continue;
            // Read before the actor is cleaned, since the actor is the only source for which
            // partner is leaving.
            const ePartnerType previous =
                spawner ? TypeOf(spawner->PartnerIndexOf(PartnerArray[at])) : ePartnerType::End;
            if (spawner)
                spawner->CleanPartner(PartnerArray[at]);
            PartnerArray[at].Reset();
            partnerTypeArray[at] = ePartnerType::End;
            // Comes after the slot has been emptied, so that code reading PartnerArray in response
            // no longer finds the partner that left.
            RefreshPartnerCondition(previous);
        }
        if (index == 0 || spawner == nullptr)
            continue;
        // Entered before the request, so that a callback that runs at once finds its entry to
        // remove.
        PartnerIndex.push_back(index);
        // The callback compares this number with the slot's count. If request 4 is loading and
        // RemovePartner moves the count to 5, the actor that arrives for 4 is cleaned.
        const std::uint64_t request = ++(*_slotRequests)[at];
        // A weak reference, because the callback may outlive the module: it has to be locked
        // before anything reached through `this` is touched.
        std::weak_ptr<std::array<std::uint64_t, SlotCount>> requests = _slotRequests;
        spawner->SpawnPartner(
            index, slot,
            [this, spawner, requests, request, slot, index](engine::Ref<engine::Object> actor)
            {
                // A later request for the slot, or the module is gone: the actor has
                // no place here.
                const auto current = requests.lock();
                if (!current)
                {
                    spawner->CleanPartner(actor);
                    return;
                }
                // No longer pending, so a later selection of it spawns it again.
                const auto pending = std::ranges::find(PartnerIndex, index);
                // The entry may already be gone, as SpawnPartner empties the list when it handles
                // a slot with a standing actor.
                if (pending != PartnerIndex.end())
                    PartnerIndex.erase(pending);
                if ((*current)[static_cast<std::size_t>(slot)] != request)
                {
                    spawner->CleanPartner(actor);
                    return;
                }
                FinishSlot(slot, index, actor);
            });
    }
}

void PlayerParnter::RemovePartner(int slot)
{
    if (slot < 0 || slot >= SlotCount)
        return;
    const auto at = static_cast<std::size_t>(slot);
    // Moved on even when no actor stands here, so that a load still under way for the slot is
    // discarded on arrival.
    ++(*_slotRequests)[at];
    PartnerSpawnLink* spawner = Context().PartnerSpawn;
    if (!PartnerArray[at] || spawner == nullptr)
        return;
    // The kinds are taken while the actor can still be asked which partner it is.
    const ePartnerType type = TypeOf(spawner->PartnerIndexOf(PartnerArray[at]));
    spawner->CleanPartner(PartnerArray[at]);
    PartnerArray[at].Reset();
    RefreshPartnerCondition(type);
}

void PlayerParnter::ResetPartnersStat()
{
    PartnerSpawnLink* spawner = Context().PartnerSpawn;
    if (spawner == nullptr)
        return;
    for (std::size_t at = 0; at < SlotCount; ++at)
    {
        if (PartnerArray[at])
            spawner->ResetPartnerStat(PartnerArray[at]);
        // Taken out of the list before the test, so the list ends up empty whether or not the
        // partner needs a reset of its own.
        engine::Ref<engine::Object> boosted = AngerRelicAppliedPartners[at];
        AngerRelicAppliedPartners[at].Reset();
        // Skips a boosted partner that was reset just above. If slot 2 boosted partner 7 and now
        // holds 9, both get a reset; if it still holds 7, the first reset is enough.
        if (boosted && (!PartnerArray[at] ||
                        spawner->PartnerIndexOf(boosted) != spawner->PartnerIndexOf(PartnerArray[at])))
            spawner->ResetPartnerStat(boosted);
    }
}

void PlayerParnter::RefreshPartnerCondition(ePartnerType type)
{
    PartnerSpawnLink* spawner = Context().PartnerSpawn;
    PlayerTreasure& treasure = Owner().Treasure();
    // Insect, Bird and Fish count only when all kinds of the partner lie in that group, while Bat
    // and Skeleton below count as soon as they are among its kinds.
    if (AllWithin(type, ePartnerType::Insect))
    {
        if (spawner)
            spawner->OnPartnerSlotChanged(kInsectCondition);
        treasure.OnInsectsCountChangedMethod();
    }
    if (AllWithin(type, ePartnerType::Bird))
        treasure.OnBirdCountsChangedMethod();
    if (AllWithin(type, ePartnerType::Fish))
        treasure.OnFishCountsChangedMethod();
    // End stands for no kind and takes no part in the two tests on single bits below.
    if (type == ePartnerType::End)
        return;
    if (Has(type, ePartnerType::Bat) && spawner)
        spawner->OnPartnerSlotChanged(kBatCondition);
    if (Has(type, ePartnerType::Skeleton) && spawner)
        spawner->OnPartnerSlotChanged(kSkeletonCondition);
}

double PlayerParnter::TotalDamage() const
{
    PartnerSpawnLink* spawner = Context().PartnerSpawn;
    double total = 0.0;
    if (spawner == nullptr)
        return total;
    for (const auto& actor : PartnerArray)
        if (actor)
            total += spawner->PartnerAttackDamage(actor);
    return total;
}

void PlayerParnter::FinishSlot(int slot, std::int64_t index, engine::Ref<engine::Object> actor)
{
    const auto at = static_cast<std::size_t>(slot);
    // Stored before the kinds are reported, so that code reading PartnerArray in response finds
    // the new actor.
    PartnerArray[at] = actor;
    const ePartnerType type = TypeOf(index);
    // Reported only when it differs from the last kind noted for the slot. SpawnPartner sets that
    // to End when it cleans an actor, so the next arrival with a known kind is reported.
    if (type != partnerTypeArray[at])
    {
        partnerTypeArray[at] = type;
        RefreshPartnerCondition(type);
    }
    Player::UpdateCombatPower();
}

ePartnerType PlayerParnter::TypeOf(std::int64_t partnerIndex)
{
    // A missing table and an unknown partner both give End, which callers treat as nothing to
    // report.
    const PartnerTable* table = DataManager::Find<PartnerTable>();
    const Data::PartnerData* row = table ? table->Item(partnerIndex) : nullptr;
    return row ? row->PartnerType : ePartnerType::End;
}

// ---- summons --------------------------------------------------------------------------------------

std::vector<SummonResultStruct> PlayerParnter::DrawSummonPartner(int count, bool isExpValid)
{
    SnapshotData& data = Data();
    std::vector<SummonResultStruct> results;
    // The level is looked up once, from the experience before this summon, so the whole batch is
    // drawn at those odds even if its own count reaches the next level.
    const Data::DrawSummonData* odds =
        DataManager::Get<DrawSummonTable>().GetDataToExp(data.PartnerDrawEXP());
    if (odds == nullptr)
    {
        engine::Log::Warning("partner summon skipped: the summon table has no levels");
        return results;
    }
    // Partners count before they are drawn, and stop counting at the top summon level; skills and
    // equipment count after, always.
    if (isExpValid && odds->Level != TopDrawLevel)
        data.SetPartnerDrawEXP(data.PartnerDrawEXP() + count);
    PartnerTable& partners = DataManager::Get<PartnerTable>();
    bool levelUp = false;
    results.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int draw = 0; draw < count; ++draw)
    {
        // The grade is drawn first, at the odds of the level, and the partner is then drawn for
        // that grade.
        const std::int64_t index = partners.DrawIndex(odds->DrawGrade());
        const bool isNew =
            SummonItems::AddDrawnCopy(data.PartnerLevelDictionary(), data.PartnerExpDictionary(), index);
        if (!isNew)
        {
            // An empty slot holds 0, so any copy is worth a look then.
            const auto& selected = data.SelectPartnerArray();
            // Compares index numbers. With 4, 7, 9, 12 and 15 in the slots, a copy of 3 raises
            // nothing and a copy of 4 does.
            if (std::ranges::any_of(selected, [index](std::int64_t slot) { return index >= slot; }))
                SummonItems::Raise(Context(), eAttentionType::PartnerAuto);
            // Only remembered here, so that the badge is raised once for the whole batch; after
            // the first hit the check is not repeated.
            levelUp = levelUp || IsPossiblePartnerLevelUpper(index);
        }
        results.emplace_back(eSummonType::Partner, index, isNew);
    }
    if (levelUp)
        SummonItems::Raise(Context(), eAttentionType::Partner);
    SummonItems::RefreshQuest(Context(), eQuestType::SummonPartner);
    SummonItems::CountDailySummon(Owner(), isExpValid, count);
    return results;
}

std::vector<SummonResultStruct> PlayerParnter::DrawFreeSumonPartner()
{
    // Read before the draw and raised after it: a saved size of 12 draws 12 partners now and 13
    // the next time.
    const std::int64_t size = Data().DrawPartnerBonusLevel();
    std::vector<SummonResultStruct> results = DrawSummonPartner(static_cast<int>(size), true);
    Data().SetDrawPartnerBonusLevel(SummonItems::NextFreeDrawSize(size));
    return results;
}

void PlayerParnter::AddExp(std::int64_t index, std::int64_t exp)
{
    // Checked first, so that an unknown index leaves no entry in the level and copy dictionaries.
    if (DataManager::Get<PartnerTable>().Item(index) == nullptr)
    {
        engine::Log::Warning("grant of partner {} refused: there is no such partner", index);
        return;
    }
    SnapshotData& data = Data();
    if (SummonItems::AddExp(data.PartnerLevelDictionary(), data.PartnerExpDictionary(), index, exp) &&
        IsPossiblePartnerLevelUpper(index))
        SummonItems::Raise(Context(), eAttentionType::Partner);
}

// ---- level-ups ------------------------------------------------------------------------------------

bool PlayerParnter::IsPossiblePartnerLevelUpper(std::int64_t index) const
{
    // Works from the same dictionaries and key list as PartnerLevelUpper; the two have to stay
    // matched, or a level could be offered that cannot be taken.
    return Utility::IsPossibleSummonItemLevelUpper(Record().PartnerExpDictionary(),
                                                   Record().PartnerLevelDictionary(), index,
                                                   DataManager::Get<PartnerTable>().KeyArray());
}

bool PlayerParnter::PartnerLevelUpper(std::int64_t index)
{
    return Utility::SummonItemLevelUpper(Data().PartnerExpDictionary(), Data().PartnerLevelDictionary(),
                                         index, DataManager::Get<PartnerTable>().KeyArray());
}

std::vector<UpgradeResultStruct> PlayerParnter::AutoLevelUpperPartner()
{
    // Null stands in place of an index range, since the key list holds partners alone; equipment
    // has ranges because weapons and armors share one run of indexes.
    return Utility::AllLevelUpperSummonContents(
        eSummonType::Partner, DataManager::Get<PartnerTable>().KeyArray(), Data().PartnerExpDictionary(),
        Data().PartnerLevelDictionary(), SummonLevelRagneStruct::Null);
}
