#pragma once

#include "battle/actors/BaseState.h"

// A partner fighting the hero's target on its own attack timer.
class BattleState_Partner final : public BaseState
{
public:
    using BaseState::BaseState;

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;
};
