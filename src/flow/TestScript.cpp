/*
 * Boots the program from its first scene: Awake makes the process-wide settings, then Start runs a
 * coroutine that loads the logo scene, starts its LogoScene component and destroys this object.
 */
#include "flow/TestScript.h"

#include "engine/GameObject.h"
#include "flow/LogoScene.h"
#include "flow/TitleScene.h"

#include <clocale>

void TestScript::Awake()
{
    // Numbers and dates read and print the same on every machine.
    std::setlocale(LC_NUMERIC, "C");
    // The coroutine belongs to this object and still has work to do after the scene change.
    engine::GameObject::DontDestroyOnLoad(gameObject());
    SetTargetFrameRate(60);
}

void TestScript::Start()
{
    StartCoroutine(IEAsyncSceneChange(), "IEAsyncSceneChange");
}

engine::Routine TestScript::IEAsyncSceneChange()
{
    auto load = LoadSceneAsync(eScene::LogoScene);
    while (load && !load->isDone())
        co_await engine::WaitForNextFrame{};
    TitleScene::Report("scene LogoScene");
    engine::GameObject* next = engine::GameObject::Find("LogoScene");
    if (auto* logo = next ? next->GetComponent<LogoScene>() : nullptr)
        logo->StartScene();
    engine::GameObject::Destroy(&gameObject());
}
