/*
 * Moves UI colours, positions, scales and rotations through time, one step a frame. The public
 * tween functions wrap their target in a Ref, pair it with a lambda that writes one value, and
 * hand both to Tween, which keeps the clock, tests that the target still lives and runs the
 * follow-up. Wait is a loop of its own with a choice of clock. No state is shared between calls:
 * each running tween holds its own elapsed time and end values, so two tweens on one element both
 * write to it and the later write in a frame wins.
 */
#include "core/CoroutineUtility.h"

#include "core/TimeManager.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace
{
// The share of the tween after `elapsed`: a tween of no length is at its end at once.
float Share(float elapsed, float time)
{
    // The last step usually overshoots, and the clamp lands it exactly on the end value: elapsed
    // 0.3 of 0.25 would give 1.2 and becomes 1.
    return time > 0.0f ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
}

// Blends component by component, then rescales to unit length. A quaternion and its negative are
// the same rotation, so negating b when the dot product is below zero changes the path, not the
// goal.
engine::Quaternion Nlerp(const engine::Quaternion& a, engine::Quaternion b, float t)
{
    // The shorter way round, as the engine's own blend goes.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f)
        b = {-b.x, -b.y, -b.z, -b.w};
    engine::Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                         a.w + (b.w - a.w) * t};
    // The straight blend cuts inside the unit sphere: halfway between two unit quaternions with
    // dot product 0 the length is about 0.71, which is no pure rotation until divided out.
    // Identity stands in when the length is 0.
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0.0f ? engine::Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : engine::Quaternion::identity();
}
// Every tween: each frame of unscaled time gives `apply` the share reached, until the end; a target
// gone stops it. Then the chained routine runs, or the completion is called.
template <typename T, typename Apply>
engine::Routine Tween(engine::Ref<T> target, float time, Apply apply, engine::Routine chain,
                      engine::Delegate<void()> onCompleted = {})
{
    float elapsed = 0.0f;
    // With time 0.25 and frames of 0.1 the steps reach 0.1, 0.2 and 0.3, giving shares 0.4, 0.8
    // and 1. The test is <= so that a time of 0 still gets one step, at share 1.
    while (elapsed <= time)
    {
        elapsed += engine::Time::unscaledDeltaTime();
        // Looked up again every frame, because the element may be destroyed during the wait.
        // Leaving here skips both the chained routine and the completion.
        T* live = target.Get();
        if (!live)
            co_return;
        apply(*live, Share(elapsed, time));
        // Waiting after the write leaves the final value in place for a frame before the follow-up
        // starts.
        co_await engine::WaitForNextFrame{};
    }
    if (chain.valid())
        co_await std::move(chain);
    if (onCompleted)
        onCompleted();
}

} // namespace

engine::Routine CoroutineUtility::Wait(float targetTime, bool usePreferenceDeltaTime)
{
    float elapsed = 0.0f;
    while (elapsed < targetTime)
    {
        // The wait comes first, so the time added belongs to the frame just entered: 0.5 seconds
        // at 0.2 a frame ends on the third.
        co_await engine::WaitForNextFrame{};
        elapsed += usePreferenceDeltaTime ? TimeManager::DeltaTime() : engine::Time::unscaledDeltaTime();
    }
}

engine::Routine CoroutineUtility::UIColorLerp(engine::ui::Graphic& graphic, engine::Color startColor,
                                              engine::Color endColor, float time,
                                              engine::Routine chainEnumerator)
{
    return Tween(
        engine::Ref<engine::ui::Graphic>(&graphic), time,
        [startColor, endColor](engine::ui::Graphic& g, float t)
        {
            g.SetColor({startColor.r + (endColor.r - startColor.r) * t,
                        startColor.g + (endColor.g - startColor.g) * t,
                        startColor.b + (endColor.b - startColor.b) * t,
                        startColor.a + (endColor.a - startColor.a) * t});
        },
        std::move(chainEnumerator));
}

engine::Routine CoroutineUtility::UIAnchoredPositionLerp(engine::RectTransform& rectTransform,
                                                         engine::Vector2 startPosition,
                                                         engine::Vector2 endPosition, float time,
                                                         engine::Routine chainEnumerator)
{
    return Tween(
        engine::Ref<engine::Transform>(&rectTransform), time,
        [startPosition, endPosition](engine::Transform& tr, float t)
        {
            // The cast back is valid because the Ref was made from a RectTransform.
            static_cast<engine::RectTransform&>(tr).SetAnchoredPosition(startPosition +
                                                                        (endPosition - startPosition) * t);
        },
        std::move(chainEnumerator));
}

engine::Routine CoroutineUtility::LocalPositionLerp(engine::Transform& transform,
                                                    engine::Vector2 startPosition,
                                                    engine::Vector2 endPosition, float time,
                                                    engine::Routine chainEnumerator)
{
    return Tween(
        engine::Ref<engine::Transform>(&transform), time,
        [startPosition, endPosition](engine::Transform& tr, float t)
        {
            const engine::Vector2 p = startPosition + (endPosition - startPosition) * t;
            tr.SetLocalPosition({p.x, p.y, 0.0f});
        },
        std::move(chainEnumerator));
}

engine::Routine CoroutineUtility::UIScaleLerp(engine::Transform& transform, engine::Vector3 startLocalScale,
                                              engine::Vector2 endLocalScale, float time,
                                              engine::Routine chainEnumerator)
{
    // The z of 0 makes depth shrink along with the tween: from (1, 1, 1) to (2, 2), half way gives
    // (1.5, 1.5, 0.5).
    const engine::Vector3 end{endLocalScale.x, endLocalScale.y, 0.0f};
    return Tween(
        engine::Ref<engine::Transform>(&transform), time,
        [start = startLocalScale, end](engine::Transform& tr, float t)
        {
            tr.SetLocalScale({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t,
                              start.z + (end.z - start.z) * t});
        },
        std::move(chainEnumerator));
}

namespace
{
// Local rotation from one set of Euler angles to another, the shorter way round.
auto RotationTween(engine::Vector3 startLocalRotation, engine::Vector3 endLocalRotation)
{
    // Both angles are converted once, when the tween is built. Only orientations survive that, so
    // 0 to 350 degrees turns 10 degrees backwards, and 0 to 360 shows no turn.
    return [from = engine::Quaternion::Euler(startLocalRotation),
            to = engine::Quaternion::Euler(endLocalRotation)](engine::Transform& tr, float t)
    { tr.SetLocalRotation(Nlerp(from, to, t)); };
}
} // namespace

engine::Routine CoroutineUtility::UIRotationLerp(engine::Transform& transform,
                                                 engine::Vector3 startLocalRotation,
                                                 engine::Vector3 endLocalRotation, float time,
                                                 engine::Routine chainEnumerator)
{
    return Tween(engine::Ref<engine::Transform>(&transform), time,
                 RotationTween(startLocalRotation, endLocalRotation), std::move(chainEnumerator));
}

engine::Routine CoroutineUtility::UIRotationLerp_Lamda(engine::Transform& transform,
                                                       engine::Vector3 startLocalRotation,
                                                       engine::Vector3 endLocalRotation, float time,
                                                       engine::Delegate<void()> OnCompleted)
{
    // The empty Routine fills the chain's place, so Tween goes straight to the completion.
    return Tween(engine::Ref<engine::Transform>(&transform), time,
                 RotationTween(startLocalRotation, endLocalRotation), engine::Routine{},
                 std::move(OnCompleted));
}
