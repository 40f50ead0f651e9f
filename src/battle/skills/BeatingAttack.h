#pragma once

#include "engine/Behaviour.h"

// Rides on the hero's special target and hits every monster it touches with the hero's attack
// damage. Object templates carry it.
class BeatingAttack : public engine::Behaviour
{
public:
    // Units per second; the follow step jumps to the target, so only templates read it.
    float speed = 5.0f;
    // Turns to face the target as it follows.
    bool UseLookAtDestination = false;

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
