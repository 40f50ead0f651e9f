/*
 * Lets an actor's state copy the state the hero is in, as far as the actor's type may enter it.
 */
#include "battle/actors/BaseState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ControllerComponent.h"

BaseState::BaseState(ControllerComponent& controller) : _owner(&controller.Owner()), _controller(&controller)
{
}

bool BaseState::FollowHeroState()
{
    const Actor* hero = ActorManager::PlayerCharacter();
    if (!hero || hero == _owner || !hero->IsInitialized())
        return false;
    const eFSMState heroState = hero->FSMState();
    // Skipping an equal state keeps a follower from entering the same state again on every step.
    if (heroState == _controller->State() ||
        !ControllerComponent::ChangeableStateChecker(_owner->CharacterType(), heroState))
        return false;
    _controller->State(heroState);
    return true;
}
