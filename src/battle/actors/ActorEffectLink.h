#pragma once

#include "engine/Vector3.h"

#include <functional>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

// The pooled effects as the actors use them (the stun stars and the charge flash); registered by
// the effect manager. Without it no effect shows and a stun ends only by its timer.
class ActorEffectLink
{
public:
    virtual ~ActorEffectLink() = default;

    // The effect of an effect-table index at a position for a lifetime (0: its default), or null.
    virtual engine::GameObject* SpawnEffect(int index, engine::Vector3 position, float durationTime) = 0;
    // Runs `action` once when that effect is disabled.
    virtual void AddDisableEvent(engine::GameObject& effect, std::function<void()> action) = 0;
    // Puts the effect back under the effect manager's object.
    virtual void ReturnToManager(engine::GameObject& effect) = 0;
    // Disables the first effect found among the children of `point`; false when there is none.
    virtual bool DisableFirstEffectUnder(engine::Transform& point) = 0;
};
