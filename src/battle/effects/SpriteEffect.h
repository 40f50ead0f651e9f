#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/Animator.h"
#include "engine/Ref.h"

// An effect drawn by a sprite animator, which runs twice as fast in double speed.
class SpriteEffect : public BaseEffect
{
public:
    BaseEffect& Initialize(int index) override;

    engine::Animator* SpriteAnimator() const { return _animator.Get(); }

protected:
    void Tick() override;

private:
    engine::Ref<engine::Animator> _animator;
    bool _isAccelMode = false;
};
