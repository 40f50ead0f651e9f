/*
 * Sells, opens and refunds the levels of a node tree kept in the save, and keeps a running sum of
 * the bonuses those levels give. The level dictionary of the save is the source, and
 * MasteryStatusCache is derived from it: built in full by the constructor and by a reset, and
 * moved by a difference after a level-up. A purchase runs from the checks through the level, the
 * price and the newly opened nodes to OnChangedMastery, whose handler here adjusts the cache. Code
 * that changes a level by another path has to bring the cache in line itself and mark
 * StatRevision.
 */
#include "player/PlayerMastery.h"

#include "core/ClientConst.h"
#include "data/MasteryTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/Player.h"
#include "player/PlayerContext.h"
#include "player/SnapshotData.h"
#include "player/SoundLink.h"
#include "player/StatRevision.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

std::string KeyOf(std::int64_t index)
{
    // LongToString is asked only for an index that HasLongToString confirms; plain formatting
    // covers the rest, so every index has a key.
    return ClientConst::HasLongToString(index) ? ClientConst::LongToString(index) : std::to_string(index);
}

bool Requires(const Data::MasteryData& node, std::int64_t masteryIndex)
{
    return std::ranges::find(node.RequireIndexes, masteryIndex) != node.RequireIndexes.end();
}

std::int64_t NodeCount()
{
    return static_cast<std::int64_t>(DataManager::Get<MasteryTable>().GetDataDic().size());
}

} // namespace

PlayerMastery::PlayerMastery(SnapshotDataProperty& owner) : PlayerData(owner)
{
    InitMasteryCache();
    // Bound after the cache is built, because the handler adds only the difference of one level to
    // what is already there.
    OnChangedMastery.Add(
        engine::Event<std::int64_t, std::int64_t>::Handler::Bind<&PlayerMastery::OnChangedMasteryStatus>(
            *this));
}

float PlayerMastery::GetStatus(eStatusType type) const
{
    const auto found = MasteryStatusCache.find(type);
    return found == MasteryStatusCache.end() ? 0.0f : found->second;
}

// ---- points ---------------------------------------------------------------------------------------

void PlayerMastery::SetMasteryPoint(std::int64_t value)
{
    Data().SetMasteryPoint(value);
    OnChangedMasteryPoint.Raise(value);
}

bool PlayerMastery::IsValidMasteryPoint(std::int64_t masteryIndex) const
{
    const Data::MasteryData* node = Node(masteryIndex);
    return node != nullptr && Data().MasteryPoint() >= node->RequiredPoint;
}

// ---- levels ---------------------------------------------------------------------------------------

bool PlayerMastery::MasteryMaxLevelCheck(std::int64_t masteryIndex) const
{
    // A missing node and a closed one pass too, so true does not mean that a level can be bought.
    const Data::MasteryData* node = Node(masteryIndex);
    const auto level = LevelOf(masteryIndex);
    return node == nullptr || !level || node->MaxLevel == 0 || *level <= node->MaxLevel;
}

bool PlayerMastery::MasteryRequireLevelCheck(std::int64_t masteryIndex) const
{
    const Data::MasteryData* node = Node(masteryIndex);
    // An empty list fails. A node that needs nothing says so with a leading 0, and whatever
    // follows that 0 is not looked at.
    if (node == nullptr || node->RequireIndexes.empty())
        return false;
    if (node->RequireIndexes.front() == 0)
        return true;
    return std::ranges::all_of(node->RequireIndexes,
                               [this](std::int64_t required)
                               {
                                   // A required node with MaxLevel 0, which has no upper limit,
                                   // counts as finished as soon as it is open.
                                   const Data::MasteryData* before = Node(required);
                                   const auto level = LevelOf(required);
                                   return before != nullptr && level && *level >= before->MaxLevel;
                               });
}

bool PlayerMastery::IsPossibleMasteryLevelup(std::int64_t masteryIndex) const
{
    const Data::MasteryData* node = Node(masteryIndex);
    const auto level = LevelOf(masteryIndex);
    return node != nullptr && level && IsValidMasteryPoint(masteryIndex) &&
           (node->MaxLevel == 0 || *level < node->MaxLevel);
}

bool PlayerMastery::MasteryLevelup(std::int64_t masteryIndex)
{
    // The screen only offers open nodes below their maximum; anything else would corrupt the tree.
    if (!IsPossibleMasteryLevelup(masteryIndex))
    {
        engine::Log::Warning("mastery node {} cannot take a level now; nothing bought", masteryIndex);
        return false;
    }
    if (SoundLink* sound = Context().Sound)
        sound->PlaySFXMusic(LevelupSound);
    // The check above has proved that the node and its level exist, so both can be dereferenced
    // from here on.
    const Data::MasteryData* node = Node(masteryIndex);
    const std::int64_t reached = *LevelOf(masteryIndex) + 1;
    // Stored before SetMasteryPoint raises its event, so point listeners already find the new
    // level; MasteryStatusCache lacks it until OnChangedMastery is raised below.
    SetLevel(masteryIndex, reached);
    SetMasteryPoint(Data().MasteryPoint() - node->RequiredPoint);
    // This holds after each purchase that passed the check, so the scan also runs on levels short
    // of the maximum; MasteryRequireLevelCheck is what keeps the next nodes closed until then.
    if (MasteryMaxLevelCheck(masteryIndex))
    {
        for (const auto& [index, next] : DataManager::Get<MasteryTable>().GetDataDic())
        {
            // The test for a missing level keeps a node that is already open, and perhaps bought,
            // from being set back to 0.
            if (Requires(next, masteryIndex) && !LevelOf(index) && MasteryRequireLevelCheck(index))
                SetLevel(index, 0);
        }
    }
    OnChangedMastery.Raise(masteryIndex, reached);
    return true;
}

// ---- reset ----------------------------------------------------------------------------------------

bool PlayerMastery::IsPossibleReset() const
{
    if (Data().Gem() < ResetGemPrice)
        return false;
    // A finished gate discards what was found before it. With gate 3 finished and levels only on
    // nodes 1 and 2 the answer is false; one level on node 4 makes it true.
    bool refund = false;
    // Relies on node indexes running from 1 up to the number of rows.
    for (std::int64_t index = 1; index <= NodeCount(); ++index)
    {
        const Data::MasteryData* node = Node(index);
        const auto level = LevelOf(index);
        if (node == nullptr || !level)
            continue;
        if (IsFinishedGate(*node))
            refund = false;
        else
            refund = refund || *level > 0;
    }
    return refund;
}

bool PlayerMastery::Reset()
{
    if (!IsPossibleReset())
        return false;
    SnapshotData& data = Data();
    data.SetGem(data.Gem() - ResetGemPrice);

    std::vector<std::int64_t> queued;
    std::int64_t gate = 1;
    for (std::int64_t index = 1; index <= NodeCount(); ++index)
    {
        const Data::MasteryData* node = Node(index);
        if (node == nullptr || !LevelOf(index))
            continue;
        queued.push_back(index);
        if (IsFinishedGate(*node))
        {
            // Drops the gate itself together with everything before it, so those nodes keep their
            // levels.
            queued.clear();
            gate = index;
        }
    }
    std::int64_t refund = 0;
    for (const std::int64_t index : queued)
    {
        const Data::MasteryData& node = *Node(index);
        // Each level of a node costs the same, so level 3 of a node priced at 2 points returns 6.
        refund += *LevelOf(index) * node.RequiredPoint;
        // Node 1 is still queued only when no gate is finished, since any finished gate empties
        // the queue up to itself.
        if (Requires(node, gate) || index == 1)
            SetLevel(index, 0);
        else
            data.MasteryLevelDictionary().erase(KeyOf(index));
    }
    // Written directly instead of through SetMasteryPoint, so that point listeners are told only
    // after the cache has been rebuilt.
    data.SetMasteryPoint(data.MasteryPoint() + refund);

    // InitMasteryCache adds to the sums it finds, so the old ones have to go first.
    MasteryStatusCache.clear();
    StatRevision::Changed();
    InitMasteryCache();
    OnChangedMasteryPoint.Raise(data.MasteryPoint());
    Player::UpdateCombatPower();
    return true;
}

// ---- helpers --------------------------------------------------------------------------------------

void PlayerMastery::InitMasteryCache()
{
    // Without the mastery table (tools and tests of the save alone) there is nothing to sum.
    if (DataManager::Find<MasteryTable>() == nullptr)
        return;
    for (const auto& [key, level] : Data().MasteryLevelDictionary())
    {
        const auto index = ClientConst::TryStringToLong(key);
        const Data::MasteryData* node = index ? Node(*index) : nullptr;
        if (node == nullptr)
        {
            engine::Log::Warning("MasteryLevelDictionary: \"{}\" is no mastery node; it gives nothing", key);
            continue;
        }
        if (node->StatusType == eStatusType::End)
            continue;
        MasteryStatusCache[node->StatusType] += node->GetStatusValue(level);
    }
    StatRevision::Changed();
}

void PlayerMastery::OnChangedMasteryStatus(std::int64_t masteryIndex, std::int64_t level)
{
    const Data::MasteryData* node = Node(masteryIndex);
    if (node == nullptr || node->StatusType == eStatusType::End)
        return;
    // GetStatusValue is the total for a level, not one step. If level 2 gives 4 and level 3 gives
    // 6, reaching level 3 adds 6 and takes away 4.
    float& bonus = MasteryStatusCache[node->StatusType];
    bonus += node->GetStatusValue(level);
    if (level != 0)
        bonus -= node->GetStatusValue(level - 1);
    StatRevision::Changed();
    Player::UpdateCombatPower();
}

std::optional<std::int64_t> PlayerMastery::LevelOf(std::int64_t masteryIndex) const
{
    const auto& levels = Data().MasteryLevelDictionary();
    const auto found = levels.find(KeyOf(masteryIndex));
    if (found == levels.end())
        return std::nullopt;
    return found->second;
}

void PlayerMastery::SetLevel(std::int64_t masteryIndex, std::int64_t level)
{
    // Writing a level to a closed node also opens it, because the key then exists.
    Data().MasteryLevelDictionary().insert_or_assign(KeyOf(masteryIndex), level);
}

const Data::MasteryData* PlayerMastery::Node(std::int64_t masteryIndex)
{
    return DataManager::Get<MasteryTable>().Item(masteryIndex);
}

bool PlayerMastery::IsFinishedGate(const Data::MasteryData& node) const
{
    const auto level = LevelOf(node.Index);
    return node.IsGateNode() && level && *level == node.MaxLevel;
}
