/*
 * Sets up a camera from its template, runs screen transitions through one player and computes a
 * shake offset. Initialize must run first, as it finds the camera and the player and fills the
 * table that EffectOf reads. The fades end in Play, which hands the callback to the player. The
 * shake is independent of them: Shake prepares a leg, and OnUpdateShake, called once per frame,
 * moves the offset along random legs and then back to zero. Nothing here adds that offset to the
 * camera's position; a caller has to read it.
 */
#include "battle/presentation/BaseCamera.h"

#include "core/ClientConst.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"

#include <algorithm>
#include <string>

namespace
{

// Legs of the shake last 1 / (5 x amplitude) seconds.
constexpr float kShakeLegSpeed = 5.0f;
// The speed the offset returns to rest with, over its distance from rest.
constexpr float kShakeReturnSpeed = 10.0f;

} // namespace

void BaseCamera::Initialize()
{
    _camera = gameObject().GetComponentInChildren<OrthographicCamera>(true);
    _fadeEffectProcess = gameObject().GetComponentInChildren<ScreenTransitionProcess>(true);
    if (!_camera || !_fadeEffectProcess)
        engine::Log::Error("{}: the camera template lacks its camera or its transition player",
                           gameObject().name());
    // Each kind is created up front and kept hidden. For one that fails to load or lacks its
    // component, EffectOf returns null.
    for (int i = 0; i < kCameraFadeTypeCount; ++i)
    {
        const auto type = static_cast<eCameraFadeType>(i);
        const std::string path = "FadeEffect/" + std::string(CameraFadeTypeName(type));
        engine::GameObject* effect = engine::TemplateLibrary::Instantiate(path, &transform());
        if (!effect)
            continue; // the library has logged what is wrong with the template
        effect->SetActive(false);
        _fadeEffectDic[type] = effect->GetComponent<ScreenTransitionEffect>();
        if (!_fadeEffectDic[type])
            engine::Log::Error("{}: {} has no ScreenTransitionEffect", gameObject().name(), path);
    }
    _currentType = eCameraFadeType::BandWipe;
    // This is a reference, so setting x here changes the shared view offset for every other reader
    // too.
    engine::Vector3& viewOffset = ClientConst::ViewOffset();
    viewOffset.x = 8.0f;
    transform().SetPosition(viewOffset);
    if (OrthographicCamera* camera = _camera.Get())
        camera->orthographicSize = OrthographicSizeFor(OrthographicCamera::SafeAreaSize());
}

// ---- transitions -----------------------------------------------------------------------------

void BaseCamera::FadeOn(eCameraFadeType type, float durationTime, std::function<void()> action)
{
    _currentType = type;
    if (ScreenTransitionProcess* process = _fadeEffectProcess.Get())
    {
        // The effect and the duration have to be in place before Play starts the player.
        process->SetEffect(EffectOf(type));
        process->SetDuration(durationTime);
    }
    Play(true, std::move(action));
}

void BaseCamera::FadeOff(eCameraFadeType type, float durationTime, std::function<void()> action)
{
    _currentType = type;
    if (ScreenTransitionProcess* process = _fadeEffectProcess.Get())
    {
        process->SetEffect(EffectOf(type));
        process->SetDuration(durationTime);
    }
    Play(false, std::move(action));
}

void BaseCamera::FadeOff(std::function<void()> action)
{
    Play(false, std::move(action));
}

void BaseCamera::AssignEffect(eCameraFadeType type)
{
    _currentType = type;
    if (ScreenTransitionProcess* process = _fadeEffectProcess.Get())
        process->SetEffect(EffectOf(type));
}

void BaseCamera::SetNullFade()
{
    _currentType = eCameraFadeType::End;
    if (ScreenTransitionProcess* process = _fadeEffectProcess.Get())
        process->SetEffect(nullptr);
}

bool BaseCamera::IsFading() const
{
    const ScreenTransitionProcess* process = _fadeEffectProcess.Get();
    return process && process->IsPlaying();
}

// The flag picks the direction: TransitionDown covers the screen and TransitionUp uncovers it.
void BaseCamera::Play(bool cover, std::function<void()> action)
{
    ScreenTransitionProcess* process = _fadeEffectProcess.Get();
    if (!process)
    {
        // Without a transition player the caller still gets its callback, or a stage change
        // waiting on it would never go on.
        if (action)
            action();
        return;
    }
    if (cover)
        process->TransitionDown(std::move(action));
    else
        process->TransitionUp(std::move(action));
}

ScreenTransitionEffect* BaseCamera::EffectOf(eCameraFadeType type) const
{
    const auto found = _fadeEffectDic.find(type);
    return found == _fadeEffectDic.end() ? nullptr : found->second.Get();
}

// ---- shake -----------------------------------------------------------------------------------

void BaseCamera::Shake(float seconds, float strength)
{
    // The new shake is compared with the time left, not with the full length. At 1.5 s into a 2 s
    // shake 0.5 s are left: a new one of 1 s takes over, even if weaker, while one of 0.3 s leaves
    // the old strength and runs the 2 s again.
    const bool running = _shakeDurationTime > _shakeElapsedTime;
    if (!running || _shakeDurationTime - _shakeElapsedTime < seconds)
    {
        _shakeDurationTime = seconds;
        _shakeStrength = strength;
    }
    _shakeElapsedTime = 0.0f;
    _elapsedTime = 0.0f;
    // Starting from the present offset keeps the picture from jumping when a shake interrupts
    // another.
    _shakeStartPosition = _shakeCurrentPosition;
    _shakeTargetPosition = NextShakeTarget();
}

void BaseCamera::OnUpdateShake()
{
    const float dt = TimeManager::DeltaTime();
    if (_shakeDurationTime > _shakeElapsedTime)
    {
        _shakeElapsedTime += dt;
        // This is the progress of the leg from 0 to 1, not seconds. At strength 0.5 it grows by
        // 2.5 per second, so a leg lasts 0.4 s; a stronger shake is both wider and faster.
        _elapsedTime += dt * _shakeStrength * kShakeLegSpeed;
        _shakeCurrentPosition = _shakeStartPosition + (_shakeTargetPosition - _shakeStartPosition) *
                                                          std::clamp(_elapsedTime, 0.0f, 1.0f);
        if (_shakeElapsedTime >= _shakeDurationTime)
        {
            _elapsedTime = 0.0f;
            // From here _shakeStrength holds a return speed and no longer an amplitude. An offset
            // 0.5 from rest gives 10 / 0.5 = 20, so progress grows by 20 x 5 = 100 per second and
            // the return takes 0.01 s.
            const float distance = _shakeCurrentPosition.magnitude();
            // Already at rest (a shake of strength 0): nothing to return, and no division by 0,
            // whose infinite speed would turn the offset into NaN on a frame without game time.
            if (distance > 0.0f)
                _shakeStrength = kShakeReturnSpeed / distance;
            else
                _elapsedTime = 1.0f;
        }
        else if (_elapsedTime >= 1.0f)
        {
            // The clamp has put the offset exactly on the old target, so the next leg starts
            // there; surplus progress is dropped.
            _shakeStartPosition = _shakeCurrentPosition;
            _shakeTargetPosition = NextShakeTarget();
            _elapsedTime = 0.0f;
        }
    }
    else if (_elapsedTime < 1.0f)
    {
        // IsShaking is already false in this phase, though the offset may not be back at zero yet.
        _elapsedTime += dt * _shakeStrength * kShakeLegSpeed;
        // From the start of the last leg, as the shake has always returned.
        _shakeCurrentPosition = _shakeStartPosition + (engine::Vector3::zero() - _shakeStartPosition) *
                                                          std::clamp(_elapsedTime, 0.0f, 1.0f);
    }
}

engine::Vector3 BaseCamera::NextShakeTarget()
{
    // The two axes are drawn independently, so a target can lie farther out than the strength:
    // (0.5, 0.5) is about 0.71 from rest. The zero keeps the depth unchanged.
    return {_random.Range(-_shakeStrength, _shakeStrength), _random.Range(-_shakeStrength, _shakeStrength),
            0.0f};
}

bool BaseCamera::Enabled() const
{
    const OrthographicCamera* camera = _camera.Get();
    return camera && camera->gameObject().activeSelf();
}

void BaseCamera::SetCameraEnabled(bool enabled)
{
    if (OrthographicCamera* camera = _camera.Get())
        camera->gameObject().SetActive(enabled);
}

float BaseCamera::OrthographicSizeFor(engine::Vector2 safeArea)
{
    // The width must not be zero. A safe area of 1920 x 1080 gives 0.5625 x 14.22 = 8, and one of
    // 1080 x 1920 about 25.3.
    return safeArea.y / safeArea.x * 6.4f / 0.45f;
}
