#pragma once

#include "battle/actors/BaseState.h"
#include "engine/Routine.h"

class ChargeComponent;

// The hero's charged attack: the slow-motion zoom, the flash, then back to fighting.
class ChargeAttackState final : public BaseState
{
public:
    explicit ChargeAttackState(ControllerComponent& controller);

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;

    // The effect shown when the charged attack goes off.
    static constexpr int ChargeEffectIndex = 94;

private:
    engine::Routine ChargeAttack();

    ChargeComponent* _chargeComponent = nullptr;
    int _chargingHash;
};
