/*
 * Runs the opening's scene from its first fade to the loaded game scene. StartScene connects the
 * opening manager with its timeline player and starts the first routine; the manager's end calls
 * SceneChange, which covers the screen, loads GameScene, sets it up and destroys this object.
 */
#include "flow/OpeningScene.h"

#include "battle/presentation/CameraManager.h"
#include "battle/presentation/SoundManager.h"
#include "battle/presentation/eCameraFadeType.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "flow/GameSceneSetup.h"
#include "flow/NetworkManager.h"
#include "flow/OpeningManager.h"
#include "flow/OpeningTimelinePlayer.h"
#include "flow/SceneChild.h"
#include "flow/SceneUiLink.h"
#include "flow/TitleScene.h"

void OpeningScene::StartScene()
{
    // The routine that loads GameScene runs on this object, so the object has to survive the load;
    // IESceneChange destroys it afterwards.
    engine::GameObject::DontDestroyOnLoad(gameObject());
    InitReference();
    StartCoroutine(IEStartOpening(), "IEStartOpening");
}

void OpeningScene::InitReference()
{
    if (auto* scaler = gameObject().GetComponent<engine::ui::CanvasScaler>())
        scaler->SetScaleFactor(CanvasScale());
    _openingManger = SceneChild::Get<OpeningManager>(gameObject(), "Parent/OpeningManager");
    if (!_openingManger)
        return;
    // Both components sit on the same object and need each other: the manager plays sequences
    // through the player, and the player is given the manager.
    auto* timelines = SceneChild::Get<OpeningTimelinePlayer>(gameObject(), "Parent/OpeningManager");
    _openingManger->Initialize([this] { SceneChange(); }, timelines);
    if (timelines)
        timelines->SetOpeningManager(_openingManger);
}

void OpeningScene::SceneChange()
{
    // Only the first request counts; a second one would start another fade and another load of the
    // same scene.
    if (_changing)
        return;
    _changing = true;
    StartCoroutine(IESceneChange(), "IESceneChange");
}

engine::Routine OpeningScene::IEStartOpening()
{
    // The story's lines show over the scene in the game UI's dialogue box.
    if (GameSceneSetup* setup = GameSceneSetup::Current(); setup && setup->Links().Ui)
        setup->Links().Ui->ShowStory();
    CameraManager::Instance().FadeOff(true, eCameraFadeType::Blur, 1.5f, {});
    // As long as the blur's fade-off, so the first script starts when the picture is clear.
    co_await DesignedWait(1.5);
    if (_openingManger)
        _openingManger->NextOpeningProcess();
    else
        SceneChange();
}

engine::Routine OpeningScene::IESceneChange()
{
    bool covered = false;
    CameraManager::Instance().FadeOn(true, eCameraFadeType::Blur, 1.0f, [&covered] { covered = true; });
    // The canvas may go only once the fade covers the screen, or its removal would be seen. The
    // callback writes to a local of this routine, which stays alive during the wait.
    co_await DesignedWaitUntil([&covered] { return covered; });
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>())
        canvas->SetEnabled(false);
    // The state changes before the guide, the music and the load, so whatever asks for it from
    // here on gets Game.
    NetworkManager::Instance().SetSceneState(eSceneState::Game);
    GameSceneSetup* setup = GameSceneSetup::Current();
    if (setup)
        setup->StartGuide();
    SoundManager::Instance().PlayMainMusicDependiongOnSceneState();
    auto load = LoadSceneAsync(eScene::GameScene);
    // A load that could not be created gives no handle; the loop is then skipped and the steps
    // below still run.
    while (load && !load->isDone())
        co_await engine::WaitForNextFrame{};
    TitleScene::Report("scene GameScene");
    if (setup)
        setup->Setup();
    // This stops the present routine as well, so nothing that waits may be added after it.
    StopAllCoroutines();
    engine::GameObject::Destroy(&gameObject());
}
