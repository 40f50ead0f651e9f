#pragma once

#include "player/PartnerSpawnLink.h"

class Actor;

// The battle's answer to the player model's partner slots: partner actors from the actor manager
// beside the hero on the field, their stats, and the partner conditions the battle caches. The
// start-up wiring registers one in the player's context.
class PartnerSpawner final : public PartnerSpawnLink
{
public:
    void SpawnPartner(std::int64_t partnerIndex, std::int32_t partnerNumber, Loaded onLoaded) override;
    void CleanPartner(engine::Ref<engine::Object> actor) override;
    std::int64_t PartnerIndexOf(engine::Ref<engine::Object> actor) const override;
    void ResetPartnerStat(engine::Ref<engine::Object> actor) override;
    double PartnerAttackDamage(engine::Ref<engine::Object> actor) const override;
    void OnPartnerSlotChanged(std::int64_t conditionIndex) override;

private:
    static Actor* AsActor(const engine::Ref<engine::Object>& actor);
};
