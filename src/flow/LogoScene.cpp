/*
 * Fades the camera, waits, loads the title scene and hands control to its TitleScene component
 * before this object destroys itself.
 */
#include "flow/LogoScene.h"

#include "battle/presentation/CameraManager.h"
#include "battle/presentation/eCameraFadeType.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "flow/TitleScene.h"

void LogoScene::StartScene()
{
    // The coroutine runs on this object, which must outlive the scene change to start the title.
    engine::GameObject::DontDestroyOnLoad(gameObject());
    CameraManager::Instance().Initialize();
    if (auto* scaler = gameObject().GetComponent<engine::ui::CanvasScaler>())
        scaler->SetScaleFactor(CanvasScale());
    CameraManager::Instance().FadeOn(true, eCameraFadeType::Fade, 0.1f,
                                     [this] { StartCoroutine(IEAsyncSceneChange(), "IEAsyncSceneChange"); });
}

engine::Routine LogoScene::IEAsyncSceneChange()
{
    co_await DesignedWait(0.5);
    auto load = LoadSceneAsync(eScene::TitleScene);
    while (load && !load->isDone())
        co_await engine::WaitForNextFrame{};
    engine::GameObject* next = engine::GameObject::Find("TitleScene");
    if (auto* title = next ? next->GetComponent<TitleScene>() : nullptr)
        title->StartScene();
    // Comes last, because it destroys the object the routine runs on.
    engine::GameObject::DestroyImmediate(&gameObject());
}
