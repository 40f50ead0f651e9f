#include "battle/actors/TimelineActor.h"

void TimelineActor::SetAnimatorTrigger(const std::string& trigger)
{
    if (engine::Animator* animator = BoundAnimator())
        animator->SetTrigger(trigger);
}

void TimelineActor::Start()
{
    BoundAnimator();
}

engine::Animator* TimelineActor::BoundAnimator()
{
    // A timeline may pull a trigger before the object's first frame.
    if (!_animator.Get())
        _animator = GetComponent<engine::Animator>();
    return _animator.Get();
}
