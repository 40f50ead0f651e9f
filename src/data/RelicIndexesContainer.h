#pragma once

#include <array>
#include <cstdint>
#include <utility>

// Relic indexes that combat and stat code test for their special effects. In every pair the first
// number is the relic and the second a fixed percent that applies while it is equipped.
class RelicIndexesContainer
{
public:
    using KeyValue = std::pair<std::int64_t, double>;

    static constexpr KeyValue GhostPartnerAttackDamageKeyValue{4, 15.0};
    static constexpr KeyValue GhostPartnerAttackSpeedKeyValue{4, 50.0};
    static constexpr KeyValue EnemyAttackDamageDecreaseRateKeyValue{22, 30.0};
    static constexpr std::array<KeyValue, 2> EnemyMovementDecreaseKeyValue{{{6, 50.0}, {22, 10.0}}};
    static constexpr std::int64_t StageAttackSpeedEnhance = 14;
    static constexpr std::int64_t StageShieldCreate = 19;
    static constexpr std::int64_t AddDamageByWitchHP = 26;
    static constexpr std::int64_t PartnerCooltimeReduceAfterHit = 16;
    static constexpr std::int64_t SBDRewardRelic = 18;
    static constexpr std::int64_t OverlapDamageRelic = 15;
    static constexpr std::int64_t Skill_CooltimeReduction = 25;
    static constexpr std::int64_t Skill_AngerRelic = 8;
    static constexpr std::int64_t Skill_SkeletonMissileRelic = 13;
    static constexpr std::int64_t Skill_GhostBombRelic = 17;
    static constexpr std::int64_t Skill_SkulBomb = 20;
    static constexpr std::int64_t BatPartnerGoldObtain = 2;
    static constexpr std::int64_t ButterflyPartnerAttackDamageRateIndex = 3;
    static constexpr std::int64_t PartnerAttackDamageRateIndex = 9;
    static constexpr std::int64_t PlayerAttackDamageByBirdPartner = 21;
    static constexpr std::int64_t PlayerHPRateByCatPartner = 23;
    static constexpr std::array<std::int64_t, 1> PlayerSkillDamageRate{10};
    static constexpr std::array<std::int64_t, 3> PlayerAttackDamageRate{11, 24, 28};
    static constexpr std::array<std::int64_t, 2> PlayerHPRate{12, 24};
    // The relics whose skills are made by class name, not from the skill table.
    static constexpr std::int64_t InvincibleRelic = 7;
    static constexpr std::int64_t RandomMysticRelic = 27;

    // Every relic index above, once each, for the data check.
    static constexpr std::array<std::int64_t, 26> AllNamedIndexes{
        4, 22, 6, 14, 19, 26, 16, 18, 15, 25, 8, 13, 17, 20, 2, 3, 9, 21, 23, 10, 11, 24, 28, 12, 7, 27};
};
