#pragma once

#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/OrthographicCamera.h"
#include "battle/presentation/eCameraFadeType.h"
#include "battle/presentation/eCameraType.h"
#include "core/TSingletonMono.h"
#include "engine/Ref.h"

#include <functional>
#include <map>

// Makes and keeps the two cameras (the world camera that follows the hero and the interface
// camera) and covers or uncovers the screen with them.
class CameraManager : public TSingletonMono<CameraManager>
{
public:
    // Makes a camera from its template "Camera/<type>" under the manager and registers it; null
    // (logged) when the template is missing.
    BaseCamera* CreateCamera(eCameraType type);
    // The camera of a type, made first when there is none yet.
    BaseCamera* GetCamera(eCameraType type);
    template <typename T>
    T* GetCamera(eCameraType type)
    {
        return dynamic_cast<T*>(GetCamera(type));
    }

    // The world camera is playing a transition.
    bool IsFading();
    // The world is covered with `type` over durationTime, then action runs; with useUI the
    // interface is covered too, else it stays visible.
    void FadeOn(bool useUI, eCameraFadeType type, float durationTime, std::function<void()> action);
    // The same for uncovering.
    void FadeOff(bool useUI, eCameraFadeType type, float durationTime, std::function<void()> action);
    // Uncovers the world with the transition it has; with useUI the interface takes the same.
    void FadeOff(bool useUI, std::function<void()> action);

    // The world camera's camera.
    OrthographicCamera* Camera() const { return _camera.Get(); }

    // Shakes the world camera when the vibration preference is on; nothing before the cameras
    // exist (a shake never makes them).
    static void ShakeMainCamera(float seconds, float strength);

protected:
    void OnInitialize() override;

private:
    engine::Ref<OrthographicCamera> _camera;
    eCameraType _currentCameraType = eCameraType::MainCamera;
    std::map<eCameraType, engine::Ref<BaseCamera>> _cameraDic;
};
