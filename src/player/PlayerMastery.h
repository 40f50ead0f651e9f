#pragma once

#include "core/Enums.h"
#include "engine/Event.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Data
{
class MasteryData;
}

// The mastery tree: node levels bought with mastery points. Each node raises one stat; a node opens
// once every node it requires is at its maximum. A reset for gems hands back the points spent after
// the last finished gate node. A saved key present means the node is open, level 0 that nothing is
// bought yet.
class PlayerMastery : public PlayerData
{
public:
    static constexpr std::int64_t ResetGemPrice = 20;
    static constexpr std::int32_t LevelupSound = 20001;

    explicit PlayerMastery(SnapshotDataProperty& owner);

    // The summed bonus of a stat from the bought nodes, 0 when none gives it.
    float GetStatus(eStatusType type) const;

    // ---- points ----
    // Stores the unspent points and tells the point listeners.
    void SetMasteryPoint(std::int64_t value);
    // The points pay for one level of the node.
    bool IsValidMasteryPoint(std::int64_t masteryIndex) const;

    // ---- levels ----
    // False only for an open node with a maximum whose level is above it; at exactly the maximum it
    // holds, which is what lets the level-up that reaches the maximum open the next nodes.
    bool MasteryMaxLevelCheck(std::int64_t masteryIndex) const;
    // The node needs nothing, or every node it requires is open at its own maximum or above.
    bool MasteryRequireLevelCheck(std::int64_t masteryIndex) const;
    // The node is open and below its maximum, and the points pay: exactly when MasteryLevelup buys.
    bool IsPossibleMasteryLevelup(std::int64_t masteryIndex) const;
    // Buys one level: sound, level + 1, the price, the nodes it finishes open, then OnChangedMastery.
    // Refused (false, nothing changes) for a node that is missing, not open, already at its maximum,
    // or that the points do not pay for.
    bool MasteryLevelup(std::int64_t masteryIndex);

    // ---- reset ----
    // Gems pay for it and some node after the last finished gate node has a level.
    bool IsPossibleReset() const;
    // Pays the gems and hands back every level bought after the last finished gate node; those nodes
    // close, except that the ones requiring that gate (node 1 when none is finished) stay open at 0.
    // Refused (false, nothing changes) when IsPossibleReset does not hold.
    bool Reset();

    // (node, new level) after a level-up; the module's own stat handler runs first.
    engine::Event<std::int64_t, std::int64_t> OnChangedMastery;
    // The new point total, when the points change through this module.
    engine::Event<std::int64_t> OnChangedMasteryPoint;
    // Summed bonus of each stat, in percent, from the bought nodes.
    std::map<eStatusType, float> MasteryStatusCache;

private:
    void InitMasteryCache();
    void OnChangedMasteryStatus(std::int64_t masteryIndex, std::int64_t level);
    // The saved level of an open node; none when it is closed.
    std::optional<std::int64_t> LevelOf(std::int64_t masteryIndex) const;
    void SetLevel(std::int64_t masteryIndex, std::int64_t level);
    static const Data::MasteryData* Node(std::int64_t masteryIndex);
    // An open gate node at its maximum.
    bool IsFinishedGate(const Data::MasteryData& node) const;
};
