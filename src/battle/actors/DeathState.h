#pragma once

#include "battle/actors/BaseState.h"

// Dead; the death itself happens in the actor.
class DeathState final : public BaseState
{
public:
    using BaseState::BaseState;

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;
};
