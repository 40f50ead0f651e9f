#pragma once

#include "engine/Object.h"
#include "engine/Ref.h"
#include "player/PlayerData.h"

#include <array>

// The partners: slots, summons and level-ups.
class PlayerParnter : public PlayerData
{
public:
    explicit PlayerParnter(SnapshotDataProperty& owner);

    // The partner actor standing in each slot, or none. The battle spawns them and keeps them here.
    std::array<engine::Ref<engine::Object>, 5> PartnerArray;
};
