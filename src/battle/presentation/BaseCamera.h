#pragma once

#include "battle/presentation/OrthographicCamera.h"
#include "battle/presentation/ScreenTransitionEffect.h"
#include "battle/presentation/ScreenTransitionProcess.h"
#include "battle/presentation/eCameraFadeType.h"
#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

#include <functional>
#include <map>

// One of the game's cameras: it owns a screen transition of every kind and plays them to cover
// or uncover the screen, and it can shake (the world camera applies the shake as it follows).
class BaseCamera : public engine::Behaviour
{
public:
    // Finds the camera and its transition player, loads the transitions, and places the camera
    // at the view offset with the size that fits the safe area's width.
    virtual void Initialize();

    // ---- transitions ----
    // Covers the screen with `type` over durationTime, then calls action.
    void FadeOn(eCameraFadeType type, float durationTime, std::function<void()> action);
    // Uncovers the screen with `type` over durationTime, then calls action.
    void FadeOff(eCameraFadeType type, float durationTime, std::function<void()> action);
    // Uncovers with the transition and duration already set.
    void FadeOff(std::function<void()> action);
    // Sets the transition without restarting what plays.
    void AssignEffect(eCameraFadeType type);
    // No transition: nothing is drawn over this camera.
    void SetNullFade();

    bool IsFading() const;
    eCameraFadeType CurrentFadeType() const { return _currentType; }
    ScreenTransitionProcess* FadeProcess() const { return _fadeEffectProcess.Get(); }

    // ---- shake ----
    // Shakes for `seconds` with amplitude `strength`; a shorter one during a longer one only
    // restarts the running one's clock.
    void Shake(float seconds, float strength);
    // One step of the shake by the game delta.
    void OnUpdateShake();
    engine::Vector3 ShakeOffset() const { return _shakeCurrentPosition; }
    bool IsShaking() const { return _shakeDurationTime > _shakeElapsedTime; }

    OrthographicCamera* Camera() const { return _camera.Get(); }
    // The camera object shown or hidden.
    bool Enabled() const;
    void SetCameraEnabled(bool enabled);

    // Orthographic size that shows 6.4 / 0.45 world units per unit of height-to-width ratio,
    // about 28.4 units across the safe area's width on any screen.
    static float OrthographicSizeFor(engine::Vector2 safeArea);

protected:
    // A point within the amplitude in x and y, for the next leg of the shake.
    engine::Vector3 NextShakeTarget();

    std::map<eCameraFadeType, engine::Ref<ScreenTransitionEffect>> _fadeEffectDic;
    eCameraFadeType _currentType = eCameraFadeType::BandWipe;
    engine::Ref<ScreenTransitionProcess> _fadeEffectProcess;
    engine::Ref<OrthographicCamera> _camera;
    float _shakeDurationTime = 0.0f;
    float _shakeElapsedTime = 0.0f;
    float _shakeStrength = 0.0f;
    float _elapsedTime = 0.0f;
    engine::Vector3 _shakeTargetPosition;
    engine::Vector3 _shakeStartPosition;
    engine::Vector3 _shakeCurrentPosition;

private:
    ScreenTransitionEffect* EffectOf(eCameraFadeType type) const;
    void Play(bool cover, std::function<void()> action);

    engine::Random _random;
};
