/*
 * Finds the animator once at set-up and then writes its speed only on a tick where double speed
 * has changed, not on each one.
 */
#include "battle/effects/SpriteEffect.h"

#include "engine/GameObject.h"

BaseEffect& SpriteEffect::Initialize(int index)
{
    _animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    return BaseEffect::Initialize(index);
}

void SpriteEffect::Tick()
{
    BaseEffect::Tick();
    const bool accel = IsAccelMode();
    if (accel == _isAccelMode)
        return;
    _isAccelMode = accel;
    if (engine::Animator* animator = _animator.Get())
        animator->speed = accel ? 2.0f : 1.0f;
}
