/*
 * Drives the hero's walk one frame at a time: refresh the search ranges, keep a special target,
 * then look after the main target and, if nothing ended the frame earlier, step right. The targets
 * live in the controller, so they outlast this state and are shared with whatever else uses the
 * controller. A target passes through separate frames: one finds it, a later one sees it within
 * reach and switches to Battle.
 */
#include "battle/actors/MoveState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ChargeInputLink.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StatComponent.h"
#include "engine/Transform.h"
#include "player/Player.h"

#include <cmath>

MoveState::MoveState(ControllerComponent& controller) : BaseState(controller)
{
    for (ActorSearchingTool* tool : {&controller.SearchingTool(), &controller.SpecialSearchingTool()})
    {
        tool->AddConditionCharacterType(eCharacterType::Enemy)
            .AddConditionFSMState(AllFSMStates & ~eFSMState::Death);
        tool->PossibleAttackable = true;
    }
}

void MoveState::OnStateEnter() {}

void MoveState::OnStateStay(float delta)
{
    // The filter is rewritten only when the player's range has changed, and takes the distance
    // squared: a range of 3 is passed as 9.
    if (const float range = Player::GetAttackRange(); _currentRange != range)
    {
        _currentRange = range;
        _controller->SearchingTool().AddConditionDistance(*_owner, range * range);
    }
    if (const float range = Player::GetSpeciaAttackRange(); _currentSpecialRange != range)
    {
        _currentSpecialRange = range;
        _controller->SpecialSearchingTool().AddConditionDistance(*_owner, range * range);
    }

    ActorManager& manager = ActorManager::Instance();
    // A dead special target is dropped and replaced within the same frame, and this does not hold
    // up the walk.
    if (const Actor* special = _controller->SpecialTarget.Get();
        special && special->FSMState() == eFSMState::Death)
        _controller->SpecialTarget.Reset();
    if (!_controller->SpecialTarget)
        _controller->SpecialTarget = manager.FindActor(_controller->SpecialSearchingTool());

    if (const Actor* target = _controller->Target.Get())
    {
        if (target->FSMState() == eFSMState::Death)
        {
            _controller->Target.Reset();
            return;
        }
        // Reach is measured along x alone and against the hero's own Range stat, not the search
        // range above. A target found at 5 with a Range of 2 is therefore walked towards until the
        // gap is 2 or less.
        const float dx = std::fabs(_owner->transform().position().x - target->transform().position().x);
        if (dx <= _owner->StatComponent().Range())
        {
            _controller->State(eFSMState::Battle);
            return;
        }
    }
    else if (Actor* found = manager.FindActor(_controller->SearchingTool()))
    {
        _controller->Target = found;
        return;
    }

    const ChargeInputLink* input = ActorManager::Links().ChargeInput;
    // Charging stops the step but not the search, so a charging hero can still pick a target or
    // enter Battle.
    if (input && input->IsCharging())
        return;
    _owner->transform().Translate({_owner->StatComponent().MoveSpeed() * delta, 0.0f, 0.0f});
}

void MoveState::OnStateExit() {}
