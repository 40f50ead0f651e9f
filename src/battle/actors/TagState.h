#pragma once

#include "battle/actors/BaseState.h"

// The hero swap moves the heroes in this state.
class TagState final : public BaseState
{
public:
    using BaseState::BaseState;

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;
};
