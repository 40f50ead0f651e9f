#pragma once

#include "battle/actors/ActorEnums.h"

#include <memory>
#include <utility>

class Actor;

// A plain-object part of an actor (its state machine, stats, buffs, skin, skills, charge gauge).
// The actor owns its components and steps them in the order they were registered.
class BaseComponent
{
public:
    virtual ~BaseComponent() = default;
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;

    // Makes a component of T for the owner and registers it there (Actor::AddComponent); a component
    // of the same kind is replaced in its place.
    template <typename T, typename... Args>
    static T& Create(Actor& owner, Args&&... args);

    bool Activate() const { return _isActivate; }
    void Activate(bool value) { _isActivate = value; }
    virtual void OnReset() {}
    virtual void OnDispose() {}
    virtual void OnUpdate(float /*delta*/) {}
    virtual void OnFixedUpdate(float /*fixedDelta*/) {}
    // False for a kind whose OnUpdate does nothing: the actor leaves it out of its frame step.
    virtual bool StepsOnFrame() const { return true; }

    // Re-initialises this component alone.
    void Reset() { OnReset(); }

    eComponent ComponentType() const { return _componentType; }
    Actor& Owner() const { return *_owner; }

protected:
    BaseComponent(Actor& owner, eComponent type) : _componentType(type), _owner(&owner) {}

    eComponent _componentType;
    bool _isActivate = true;
    Actor* _owner; // the owner owns this component
};
