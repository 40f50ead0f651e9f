/*
 * Ties a reference to the world id the actor had when it was taken.
 */
#include "battle/actors/ActorRef.h"

#include "battle/actors/Actor.h"

ActorRef::ActorRef(Actor* actor) : _actor(actor), _worldID(actor ? actor->WorldID() : 0) {}

Actor* ActorRef::Get() const
{
    Actor* actor = _actor.Get();
    return actor && actor->WorldID() == _worldID ? actor : nullptr;
}
