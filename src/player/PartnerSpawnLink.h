#pragma once

#include "engine/Object.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>

// The battle's partner actors, as the player model asks for them.
class PartnerSpawnLink
{
public:
    using Loaded = std::function<void(engine::Ref<engine::Object>)>;

    virtual ~PartnerSpawnLink() = default;

    // Spawns partner `partnerIndex` beside the hero at partner offset `partnerNumber`, marks it as a
    // partner whose controller has that number, and then calls `onLoaded` with the actor: at once
    // when it is already there, or when its load completes.
    virtual void SpawnPartner(std::int64_t partnerIndex, std::int32_t partnerNumber, Loaded onLoaded) = 0;
    // Takes a partner actor off the field without its leaving effect.
    virtual void CleanPartner(engine::Ref<engine::Object> actor) = 0;
    // The partner-table index of a partner actor; 0 when the actor is gone.
    virtual std::int64_t PartnerIndexOf(engine::Ref<engine::Object> actor) const = 0;
    // Resets the actor's stats to its row and the player's bonuses (a new stage).
    virtual void ResetPartnerStat(engine::Ref<engine::Object> actor) = 0;
    // The actor's current attack damage; 0 when the actor is gone.
    virtual double PartnerAttackDamage(engine::Ref<engine::Object> actor) const = 0;
    // The partner slots changed in a way that moves the cached partner condition `conditionIndex`
    // (0 the skeletons, 1 the bats, 2 the insects).
    virtual void OnPartnerSlotChanged(std::int64_t conditionIndex) = 0;
};
