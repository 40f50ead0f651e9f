/*
 * Drives the skeleton animation of an effect. Initialize finds the skeleton and its renderer and
 * remembers the animation name and time scale; each Enable then applies them again, with the draw
 * order worked out from the spawn height. An effect without a skeleton still goes through the base
 * steps.
 */
#include "battle/effects/SpineEffect.h"

#include "core/Utility.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

BaseEffect& SpineEffect::Initialize(int index)
{
    _skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get())
    {
        _renderer = skeleton->GetComponent<engine::Renderer>();
        const engine::SkeletonAnimation::TrackEntry* current = skeleton->GetCurrent(0);
        _animationName = current ? current->animation : StartingAnimation;
        _defaultTimeScale = skeleton->timeScale;
    }
    return BaseEffect::Initialize(index);
}

void SpineEffect::Enable(std::uint32_t worldID, engine::Vector3 position, float durationTime)
{
    BaseEffect::Enable(worldID, position, durationTime);
    transform().SetLocalScale({1.0f, 1.0f, 0.0f});
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (!skeleton)
        return;
    // Worked out from the remembered scale, not the current one, so that reuse does not compound
    // it: a default of 1.0 gives 2.0 on each double-speed spawn, never 4.0.
    skeleton->timeScale = _defaultTimeScale * (IsAccelMode() ? 2.0f : 1.0f);
    if (engine::Renderer* renderer = _renderer.Get())
        renderer->sortingOrder = Utility::GetLayerOrder(position.y);
    if (!Loop)
    {
        // A one-shot animation is restarted on every spawn, even under the same name, because a
        // reused skeleton may still hold the finished one.
        skeleton->ClearTrack(0);
        skeleton->SetAnimation(0, _animationName, false);
    }
    else if (const auto* current = skeleton->GetCurrent(0); !current || current->animation != _animationName)
    {
        // The stand-in skeleton does not start its looped animation by itself.
        skeleton->SetAnimation(0, _animationName, true);
    }
}

int SpineEffect::OrderCoefficient() const
{
    const engine::Renderer* renderer = _renderer.Get();
    return renderer ? renderer->sortingOrder : 0;
}

void SpineEffect::SetOrderCoefficient(int value)
{
    // Added to the present order, so calls accumulate until the next Enable sets it afresh: 100
    // with 5 added twice gives 110.
    if (engine::Renderer* renderer = _renderer.Get())
        renderer->sortingOrder += value;
}
