#pragma once

#include "engine/Routine.h"

class Actor;

// The two effects that equipped relics give the hero when a stage starts.
class RelicUseEffectActionContainer
{
public:
    // Game time before the attack-speed relic takes hold.
    static constexpr float AttackSpeedRelicDelayTime = 7.0f;

    // After the delay, the relic's attack speed at the player's level of it is added to the
    // actor's; started on the actor, so it ends with the actor's life.
    static engine::Routine AttackSpeedEnhace(Actor& actor);
    // A shield of the relic's percent of the actor's full HP.
    static void StageShieldCreate(Actor& actor);
};
