#pragma once

class Actor;
class ControllerComponent;

// One state of an actor's state machine. The controller calls enter and exit on every change and
// the current state's stay on every fixed step.
class BaseState
{
public:
    explicit BaseState(ControllerComponent& controller);
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    virtual void OnStateEnter() = 0;
    virtual void OnStateStay(float delta) = 0;
    virtual void OnStateExit() = 0;
    // At the actor's restart.
    virtual void Reset() {}

protected:
    // Partners follow the hero into every state but Charge: true when this step changed the
    // partner's state (the step then ends).
    bool FollowHeroState();

    Actor* _owner; // owns the controller, which owns this state
    ControllerComponent* _controller;
};
