#pragma once

#include <array>
#include <cstdint>

// Treasure indexes that stat, skill and stage code test for their special effects.
class TreasureIndexesContainer
{
public:
    static constexpr std::int64_t StageGiantSkeletonSpawn = 9;
    static constexpr std::int64_t StageTimeEffect = 18;
    // A partner-table index, not a treasure: the giant skeleton that treasure 9 brings.
    static constexpr std::int64_t GiantSkeletonSpawnIndex = 101;
    static constexpr std::int64_t SkullPress = 2;
    static constexpr std::int64_t SuicideBomber = 20;
    static constexpr std::int64_t SkeletonRush = 22;
    static constexpr std::int64_t MagicSphere = 3;
    static constexpr std::int64_t WitchToken = 13;
    static constexpr std::int64_t PoisonCloud = 24;
    static constexpr std::int64_t SkillDamageByBirdCount = 1;
    static constexpr std::int64_t SkillDamageByFishCount = 10;
    static constexpr std::int64_t HPMinusButPlusSkillDamage = 5;
    static constexpr std::int64_t AttackSpeedMinusButPlusSkillDamage = 7;
    static constexpr std::int64_t InsectDamageByInsectCount = 11;
    static constexpr std::int64_t PartnerDamageByInsectCount = 23;
    // The treasures whose skills are made by class name, not from the skill table.
    static constexpr std::int64_t CurseTreasure = 17;
    static constexpr std::int64_t ThrowWeaponTreasure = 14;

    // Every treasure index the game names (the ones above and those whose equipped stat the treasure
    // module fixes: 4, 6, 8, 12, 16, 21), once each, for the data check.
    static constexpr std::array<std::int64_t, 22> AllNamedIndexes{9, 18, 2,  20, 22, 3, 13, 24, 1,  10, 5,
                                                                  7, 11, 23, 17, 14, 4, 6,  8,  12, 16, 21};
};
