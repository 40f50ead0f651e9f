#pragma once

#include "core/Enums.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <map>
#include <optional>

// The five trait slots and their re-rolls. Each slot holds a trait and a synergy gem (1 to 5) and can
// be locked; a re-roll costs trait points and redraws every unlocked slot. The stat formulas ask for
// the summed trait and synergy bonuses of a stat on every computation, so both are kept ready here.
class PlayerTrait : public PlayerData
{
public:
    static constexpr int SlotCount = 5;
    // A re-roll costs this, and this again for every locked slot.
    static constexpr double ResetPointPerStep = 5.0;
    // Synergy id to the number of slots carrying it.
    using SynergyCounts = std::map<std::int64_t, std::int32_t>;

    explicit PlayerTrait(SnapshotDataProperty& owner);

    // Some slot is unlocked.
    bool IsNonLockedTraitExist() const;
    // 5, and 5 more for each locked slot.
    double GetRequireTraitResetPoint() const;
    bool IsAffordableToResetTrait() const;

    // The summed bonus of a stat from the traits in the slots, 0 when none gives it; kept until the
    // next re-roll.
    float GetTraitCoefficient(eStatusType type);
    // The summed bonus of a stat from the synergies of the slots, 0 when none gives it.
    float GetTraitSynergyCoefficient(eStatusType type);
    // The synergy counts of the slots.
    const SynergyCounts& GetTraiySynergyDic();

    // Pays the price and gives every unlocked slot a new random trait and gem. Refused (false, nothing
    // paid) when the points do not cover the price or every slot is locked. The caller recomputes the
    // combat power and redraws.
    bool ResetTrait();

private:
    // Counts the gems of the slots that hold a trait; a gem without a synergy row counts nothing.
    SynergyCounts& SynergyCache();

    std::map<eStatusType, float> _traitCoefficientCache;
    std::optional<SynergyCounts> _traitSynergyCache;
};
