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
    return time > 0.0f ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
}

engine::Quaternion Nlerp(const engine::Quaternion& a, engine::Quaternion b, float t)
{
    // The shorter way round, as the engine's own blend goes.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f)
        b = {-b.x, -b.y, -b.z, -b.w};
    engine::Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                         a.w + (b.w - a.w) * t};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0.0f ? engine::Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : engine::Quaternion::identity();
}
} // namespace

engine::Routine CoroutineUtility::Wait(float targetTime, bool usePreferenceDeltaTime)
{
    float elapsed = 0.0f;
    while (elapsed < targetTime)
    {
        co_await engine::WaitForNextFrame{};
        elapsed += usePreferenceDeltaTime ? TimeManager::DeltaTime() : engine::Time::unscaledDeltaTime();
    }
}

engine::Routine CoroutineUtility::UIColorLerp(engine::ui::Graphic& graphic, engine::Color startColor,
                                              engine::Color endColor, float time,
                                              engine::Routine chainEnumerator)
{
    engine::Ref<engine::ui::Graphic> target = &graphic;
    float elapsed = 0.0f;
    while (elapsed <= time)
    {
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = Share(elapsed, time);
        engine::ui::Graphic* g = target.Get();
        if (!g)
            co_return;
        g->SetColor(
            {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
             startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t});
        co_await engine::WaitForNextFrame{};
    }
    if (chainEnumerator.valid())
        co_await std::move(chainEnumerator);
}

engine::Routine CoroutineUtility::UIAnchoredPositionLerp(engine::RectTransform& rectTransform,
                                                         engine::Vector2 startPosition,
                                                         engine::Vector2 endPosition, float time,
                                                         engine::Routine chainEnumerator)
{
    engine::Ref<engine::Transform> target = &rectTransform;
    float elapsed = 0.0f;
    while (elapsed <= time)
    {
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = Share(elapsed, time);
        auto* rt = static_cast<engine::RectTransform*>(target.Get());
        if (!rt)
            co_return;
        rt->SetAnchoredPosition(startPosition + (endPosition - startPosition) * t);
        co_await engine::WaitForNextFrame{};
    }
    if (chainEnumerator.valid())
        co_await std::move(chainEnumerator);
}

engine::Routine CoroutineUtility::LocalPositionLerp(engine::Transform& transform,
                                                    engine::Vector2 startPosition,
                                                    engine::Vector2 endPosition, float time,
                                                    engine::Routine chainEnumerator)
{
    engine::Ref<engine::Transform> target = &transform;
    float elapsed = 0.0f;
    while (elapsed <= time)
    {
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = Share(elapsed, time);
        engine::Transform* tr = target.Get();
        if (!tr)
            co_return;
        const engine::Vector2 p = startPosition + (endPosition - startPosition) * t;
        tr->SetLocalPosition({p.x, p.y, 0.0f});
        co_await engine::WaitForNextFrame{};
    }
    if (chainEnumerator.valid())
        co_await std::move(chainEnumerator);
}

engine::Routine CoroutineUtility::UIScaleLerp(engine::Transform& transform, engine::Vector3 startLocalScale,
                                              engine::Vector2 endLocalScale, float time,
                                              engine::Routine chainEnumerator)
{
    engine::Ref<engine::Transform> target = &transform;
    const engine::Vector3 end{endLocalScale.x, endLocalScale.y, 0.0f};
    float elapsed = 0.0f;
    while (elapsed <= time)
    {
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = Share(elapsed, time);
        engine::Transform* tr = target.Get();
        if (!tr)
            co_return;
        tr->SetLocalScale({startLocalScale.x + (end.x - startLocalScale.x) * t,
                           startLocalScale.y + (end.y - startLocalScale.y) * t,
                           startLocalScale.z + (end.z - startLocalScale.z) * t});
        co_await engine::WaitForNextFrame{};
    }
    if (chainEnumerator.valid())
        co_await std::move(chainEnumerator);
}

engine::Routine CoroutineUtility::UIRotationLerp(engine::Transform& transform,
                                                 engine::Vector3 startLocalRotation,
                                                 engine::Vector3 endLocalRotation, float time,
                                                 engine::Routine chainEnumerator)
{
    engine::Ref<engine::Transform> target = &transform;
    const engine::Quaternion from = engine::Quaternion::Euler(startLocalRotation);
    const engine::Quaternion to = engine::Quaternion::Euler(endLocalRotation);
    float elapsed = 0.0f;
    while (elapsed <= time)
    {
        elapsed += engine::Time::unscaledDeltaTime();
        engine::Transform* tr = target.Get();
        if (!tr)
            co_return;
        tr->SetLocalRotation(Nlerp(from, to, Share(elapsed, time)));
        co_await engine::WaitForNextFrame{};
    }
    if (chainEnumerator.valid())
        co_await std::move(chainEnumerator);
}

engine::Routine CoroutineUtility::UIRotationLerp_Lamda(engine::Transform& transform,
                                                       engine::Vector3 startLocalRotation,
                                                       engine::Vector3 endLocalRotation, float time,
                                                       engine::Delegate<void()> OnCompleted)
{
    engine::Ref<engine::Transform> target = &transform;
    const engine::Quaternion from = engine::Quaternion::Euler(startLocalRotation);
    const engine::Quaternion to = engine::Quaternion::Euler(endLocalRotation);
    float elapsed = 0.0f;
    while (elapsed <= time)
    {
        elapsed += engine::Time::unscaledDeltaTime();
        engine::Transform* tr = target.Get();
        if (!tr)
            co_return;
        tr->SetLocalRotation(Nlerp(from, to, Share(elapsed, time)));
        co_await engine::WaitForNextFrame{};
    }
    if (OnCompleted)
        OnCompleted();
}
