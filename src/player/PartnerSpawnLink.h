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
};
