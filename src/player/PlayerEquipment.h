#pragma once

#include "core/SummonLevelRagneStruct.h"
#include "core/UpgradeResultStruct.h"
#include "player/PlayerData.h"
#include "player/SummonResultStruct.h"

#include <cstdint>
#include <vector>

// Weapons (indexes 1 to 100) and armors (101 to 200): summons and level-ups. Every further copy of
// an owned item is experience toward its next level.
class PlayerEquipment : public PlayerData
{
public:
    static constexpr std::int64_t LastWeaponIndex = 100;
    // Open ranges of item indexes: weapons 1 to 100, armors 101 to 200.
    static constexpr SummonLevelRagneStruct WeaponRange{0, 101};
    static constexpr SummonLevelRagneStruct ArmorRange{100, 201};

    explicit PlayerEquipment(SnapshotDataProperty& owner);

    // ---- summons ----
    // Draws `count` items at the odds of the equipment summon level; `isExpValid` counts them toward
    // that level. The results are in draw order.
    std::vector<SummonResultStruct> DrawSummonEquipment(int count, bool isExpValid);
    // One item of a given grade.
    SummonResultStruct DrawSummonEquipment(eGradeType grade, bool isExpValid);
    // The free summon: as many items as its size, which then grows by one up to 35.
    std::vector<SummonResultStruct> DrawFreeSumonEquipment();
    // Grants copies of an item; the first copy of one not owned becomes the item.
    void AddExp(std::int64_t index, std::int64_t exp);

    // ---- level-ups ----
    bool IsPossibleWeaponLevelUpper(std::int64_t index) const;
    bool IsPossibleArmorLevelUpper(std::int64_t index) const;
    // One level step; false when the copies do not pay for it.
    bool EquipmentLevelUpper(std::int64_t index);
    // Every owned weapon, or armor, as far as its copies go; ends with the combat power update.
    std::vector<UpgradeResultStruct> AutoLevelUpperWeapon();
    std::vector<UpgradeResultStruct> AutoLevelUpperArmor();

    static bool IsWeapon(std::int64_t index) { return index <= LastWeaponIndex; }

private:
    bool IsPossibleLevelUpper(std::int64_t index) const;
    // The level-up red dot of the item's kind, when its copies now pay for a level.
    void RaiseLevelUpBadge(std::int64_t index) const;
};
