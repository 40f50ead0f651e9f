#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <string>

// A figure of a cut scene: the scene's timeline pulls its animator's triggers through it.
class TimelineActor : public engine::Behaviour
{
public:
    // Sets the trigger on the object's animator; nothing when it has none.
    void SetAnimatorTrigger(const std::string& trigger);

protected:
    void Start() override;

private:
    engine::Animator* BoundAnimator();

    engine::Ref<engine::Animator> _animator;
};
