/*
 * Creates the world and UI cameras from templates, keeps them by type and fades them together.
 * Each fade starts the UI camera first, without a callback, and gives the caller's callback to the
 * world camera alone, so it is not called twice; with no world camera it is called at once.
 * GetCamera creates a camera that is missing, so even a query such as IsFading can load a
 * template.
 */
#include "battle/presentation/CameraManager.h"

#include "core/RuntimePreference.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"

#include <string>

void CameraManager::OnInitialize()
{
    CreateCamera(eCameraType::MainCamera);
    CreateCamera(eCameraType::UICamera);
    // This searches the children just created, so it has to follow both CreateCamera calls.
    _camera = gameObject().GetComponentInChildren<OrthographicCamera>(true);
    IsLoad = true;
}

BaseCamera* CameraManager::CreateCamera(eCameraType type)
{
    const std::string path = "Camera/" + std::string(CameraTypeName(type));
    engine::GameObject* object = engine::TemplateLibrary::Instantiate(path, &transform());
    if (!object)
        return nullptr; // the library has logged what is wrong with the template
    BaseCamera* camera = object->GetComponent<BaseCamera>();
    if (!camera)
    {
        engine::Log::Error("CameraManager: {} has no camera component", path);
        // Without this the unusable object would stay under the manager, and each later GetCamera
        // would add another.
        engine::GameObject::DestroyImmediate(object);
        return nullptr;
    }
    // Initialized before it enters the table, so a camera found there has its transitions loaded.
    camera->Initialize();
    _cameraDic[type] = camera;
    return camera;
}

BaseCamera* CameraManager::GetCamera(eCameraType type)
{
    // An entry whose reference has become null falls through, and the newly created camera
    // replaces it.
    if (const auto found = _cameraDic.find(type); found != _cameraDic.end())
        if (BaseCamera* camera = found->second.Get())
            return camera;
    return CreateCamera(type);
}

bool CameraManager::IsFading()
{
    const BaseCamera* world = GetCamera(eCameraType::MainCamera);
    return world && world->IsFading();
}

void CameraManager::FadeOn(bool useUI, eCameraFadeType type, float durationTime, std::function<void()> action)
{
    if (BaseCamera* ui = GetCamera(eCameraType::UICamera))
    {
        if (useUI)
            ui->FadeOn(type, durationTime, nullptr);
        else
            ui->SetNullFade();
    }
    if (BaseCamera* world = GetCamera(eCameraType::MainCamera))
        world->FadeOn(type, durationTime, std::move(action));
    else if (action)
        action();
}

void CameraManager::FadeOff(bool useUI, eCameraFadeType type, float durationTime,
                            std::function<void()> action)
{
    if (BaseCamera* ui = GetCamera(eCameraType::UICamera))
    {
        if (useUI)
            ui->FadeOff(type, durationTime, nullptr);
        else
            ui->SetNullFade();
    }
    if (BaseCamera* world = GetCamera(eCameraType::MainCamera))
        world->FadeOff(type, durationTime, std::move(action));
    else if (action)
        action();
}

void CameraManager::FadeOff(bool useUI, std::function<void()> action)
{
    BaseCamera* world = GetCamera(eCameraType::MainCamera);
    if (BaseCamera* ui = GetCamera(eCameraType::UICamera))
    {
        if (useUI && world)
        {
            // The UI camera may have no effect set, for instance after a fade without the UI, so
            // it takes the type and duration of the world camera and both uncover in step.
            const ScreenTransitionProcess* process = world->FadeProcess();
            ui->FadeOff(world->CurrentFadeType(), process ? process->Duration() : 0.0f, nullptr);
        }
        else
        {
            ui->SetNullFade();
        }
    }
    if (world)
        world->FadeOff(std::move(action));
    else if (action)
        action();
}

void CameraManager::ShakeMainCamera(float seconds, float strength)
{
    // HasInstance is tested before Instance() is used, so a shake requested while there is no
    // manager is dropped.
    if (!RuntimePreference::Preference().Vibration || !HasInstance())
        return;
    if (BaseCamera* camera = Instance().GetCamera(eCameraType::MainCamera))
        camera->Shake(seconds, strength);
}
