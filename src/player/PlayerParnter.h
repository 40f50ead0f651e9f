#pragma once

#include "core/UpgradeResultStruct.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "player/PlayerData.h"
#include "player/SummonResultStruct.h"

#include <array>
#include <cstdint>
#include <vector>

// The partners: summons, level-ups and the partner actors beside the hero. Every further copy of an
// owned partner is experience toward its next level.
class PlayerParnter : public PlayerData
{
public:
    // The summon level from which partner summons no longer count toward the next one.
    static constexpr std::int64_t TopDrawLevel = 10;

    explicit PlayerParnter(SnapshotDataProperty& owner);

    // ---- summons ----
    // Draws `count` partners at the odds of the partner summon level; `isExpValid` counts them
    // toward the next level, until the top one. The results are in draw order.
    std::vector<SummonResultStruct> DrawSummonPartner(int count, bool isExpValid);
    // The free summon: as many partners as its size, which then grows by one up to 35.
    std::vector<SummonResultStruct> DrawFreeSumonPartner();
    // Grants copies of a partner; the first copy of one not owned becomes the partner.
    void AddExp(std::int64_t index, std::int64_t exp);

    // ---- level-ups ----
    bool IsPossiblePartnerLevelUpper(std::int64_t index) const;
    // One level step; false when the copies do not pay for it.
    bool PartnerLevelUpper(std::int64_t index);
    // Every owned partner as far as its copies go; ends with the combat power update.
    std::vector<UpgradeResultStruct> AutoLevelUpperPartner();

    // The partner actor standing in each slot, or none. The battle spawns them and keeps them here.
    std::array<engine::Ref<engine::Object>, 5> PartnerArray;
    // The partners that the anger skill sped up with the anger relic; the skill slows them again
    // at its end. Emptied with the partners' stats when a stage is set up.
    std::array<engine::Ref<engine::Object>, 5> AngerRelicAppliedPartners;
};
