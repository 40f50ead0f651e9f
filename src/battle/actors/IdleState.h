#pragma once

#include "battle/actors/BaseState.h"

// Standing still: a stunned actor waits here until its stun ends.
class IdleState final : public BaseState
{
public:
    using BaseState::BaseState;

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;
};
