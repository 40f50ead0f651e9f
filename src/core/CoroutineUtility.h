#pragma once

#include "engine/Color.h"
#include "engine/Delegate.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine
{
class RectTransform;
class Transform;
} // namespace engine
namespace engine::ui
{
class Graphic;
}

// The game's own frame-stepped timing: waits, and linear tweens of a UI element on unscaled time.
// Each tween step adds the frame's unscaled time, applies the value at elapsed / time (clamped)
// and waits a frame, while the elapsed time is at most `time`; then it runs its follow-up, if
// any, to its end. A tween whose element is gone stops.
class CoroutineUtility
{
public:
    // Ends after `targetTime` seconds: of game time (TimeManager::DeltaTime, which stands still
    // while game time is stopped and runs fast in double speed) when `usePreferenceDeltaTime`,
    // else of the engine's unscaled frame time. Ends at once for 0 or less.
    static engine::Routine Wait(float targetTime, bool usePreferenceDeltaTime = true);

    static engine::Routine UIColorLerp(engine::ui::Graphic& graphic, engine::Color startColor,
                                       engine::Color endColor, float time,
                                       engine::Routine chainEnumerator = {});
    static engine::Routine UIAnchoredPositionLerp(engine::RectTransform& rectTransform,
                                                  engine::Vector2 startPosition, engine::Vector2 endPosition,
                                                  float time, engine::Routine chainEnumerator = {});
    // x and y interpolated; z is set to 0.
    static engine::Routine LocalPositionLerp(engine::Transform& transform, engine::Vector2 startPosition,
                                             engine::Vector2 endPosition, float time,
                                             engine::Routine chainEnumerator = {});
    // x and y from start to end, z from the start's z to 0.
    static engine::Routine UIScaleLerp(engine::Transform& transform, engine::Vector3 startLocalScale,
                                       engine::Vector2 endLocalScale, float time,
                                       engine::Routine chainEnumerator = {});
    // Euler angles in degrees; the orientation is the normalised blend of the two quaternions.
    static engine::Routine UIRotationLerp(engine::Transform& transform, engine::Vector3 startLocalRotation,
                                          engine::Vector3 endLocalRotation, float time,
                                          engine::Routine chainEnumerator = {});
    // The same, calling `OnCompleted` once, in the step that finds the time passed.
    static engine::Routine UIRotationLerp_Lamda(engine::Transform& transform,
                                                engine::Vector3 startLocalRotation,
                                                engine::Vector3 endLocalRotation, float time,
                                                engine::Delegate<void()> OnCompleted = {});
};
