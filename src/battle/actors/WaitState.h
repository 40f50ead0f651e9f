#pragma once

#include "battle/actors/BaseState.h"

// A short pause before walking, at the start of a normal stage.
class WaitState final : public BaseState
{
public:
    using BaseState::BaseState;

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;

    float waitMaxTime = 1.0f;
    float waitCoolTime = 0.0f;
};
