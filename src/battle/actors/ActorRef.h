#pragma once

#include "engine/Ref.h"

#include <cstdint>

class Actor;

// A reference to one life of a pooled actor. It reads as empty once the actor object is destroyed
// or has been spawned again under a new world id, so a target kept from an earlier life never acts
// on the next one.
class ActorRef
{
public:
    ActorRef() = default;
    ActorRef(std::nullptr_t) {}
    ActorRef(Actor* actor); // NOLINT: implicit on purpose, `Target = found`
    ActorRef(Actor& actor) : ActorRef(&actor) {}

    Actor* Get() const;
    Actor* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Actor* actor) const { return Get() == actor; }
    void Reset() { *this = ActorRef(); }
    std::uint32_t WorldID() const { return _worldID; }

private:
    engine::Ref<Actor> _actor;
    std::uint32_t _worldID = 0;
};
