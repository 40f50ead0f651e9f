#pragma once

#include "battle/actors/BaseState.h"

#include <cstdint>

// An enemy walking left until the hero is in reach.
class MoveState_Enemy final : public BaseState
{
public:
    // The filter takes the hero when it is neither dead nor being swapped out.
    explicit MoveState_Enemy(ControllerComponent& controller);

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;

    // The rivals that look for the hero with the hero's own reach.
    static bool IsHeroLikeEnemy(std::int64_t monsterIndex);

private:
    float _currentRange = 0.0f;
};
