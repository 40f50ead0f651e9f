#pragma once

#include "battle/actors/BaseState.h"

// A partner beside the hero, at its slot's place; partners do not walk on their own.
class MoveState_Partner final : public BaseState
{
public:
    using BaseState::BaseState;

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;
};
