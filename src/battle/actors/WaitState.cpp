/*
 * Adds up frame time and switches the controller to Move once waitMaxTime is reached; entry
 * restarts the count.
 */
#include "battle/actors/WaitState.h"

#include "battle/actors/ControllerComponent.h"

void WaitState::OnStateEnter()
{
    waitCoolTime = 0.0f;
}

void WaitState::OnStateStay(float delta)
{
    if (waitMaxTime <= waitCoolTime)
        _controller->State(eFSMState::Move);
    else
        waitCoolTime += delta;
}

void WaitState::OnStateExit()
{
    waitCoolTime = 0.0f;
}
