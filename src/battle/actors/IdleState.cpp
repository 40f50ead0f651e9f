#include "battle/actors/IdleState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ControllerComponent.h"

void IdleState::OnStateEnter() {}

void IdleState::OnStateStay(float /*delta*/)
{
    if (!_owner->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Stun))
        _controller->State(eFSMState::Move);
}

void IdleState::OnStateExit()
{
    // Leaving Idle in any way (death, swap) ends a stun.
    if (_owner->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Stun))
        _owner->OnFaintFinished();
}
