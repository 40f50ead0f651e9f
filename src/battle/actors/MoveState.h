#pragma once

#include "battle/actors/BaseState.h"

// The hero walking right until an enemy is in reach.
class MoveState final : public BaseState
{
public:
    // Both search filters take attackable enemies that are not dead.
    explicit MoveState(ControllerComponent& controller);

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;

private:
    // The ranges last written into the search filters.
    float _currentRange = 0.0f;
    float _currentSpecialRange = 0.0f;
};
