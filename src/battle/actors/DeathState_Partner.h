#pragma once

#include "battle/actors/BaseState.h"

// A dead partner, which rises with the hero.
class DeathState_Partner final : public BaseState
{
public:
    using BaseState::BaseState;

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;
};
