#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/Ref.h"

#include <cstdint>
#include <type_traits>

// One spawn of a pooled effect, held across frames by a skill: it reads as empty once that spawn
// has ended, so a skill never moves or disables the effect's next life.
class SpawnedEffect
{
public:
    SpawnedEffect() = default;
    SpawnedEffect(BaseEffect* effect) : _effect(effect), _worldID(effect ? effect->WorldID() : 0) {} // NOLINT

    // The effect while this spawn is live, or null.
    BaseEffect* Get() const
    {
        BaseEffect* effect = _effect.Get();
        return effect && effect->IsActive() && effect->WorldID() == _worldID ? effect : nullptr;
    }
    BaseEffect* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Ends this spawn (back to its pool) when it is still live.
    void Disable() const
    {
        if (BaseEffect* effect = Get())
            effect->Disable(true);
    }

private:
    engine::Ref<BaseEffect> _effect;
    std::uint32_t _worldID = 0;
};

// Routines pass it by value into nested waits, which GCC 12 may destroy twice.
static_assert(std::is_trivially_destructible_v<SpawnedEffect>);
