#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace engine
{
class Collider2D;
}

// The hit box of the hero's charged attack: once shown it slides right at a constant speed and
// strikes every monster it touches with the hero's attack damage, for as long as it is shown.
class ChargingAttack : public engine::Behaviour
{
public:
    // Units per second; the template may set another.
    float speed = 30.0f;

protected:
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Slide();
};
