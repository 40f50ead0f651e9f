/*
 * Starts scene loads without blocking and counts the designed waits that are running. The
 * LoadSceneAsync with callbacks calls the plain one and starts a routine that watches the
 * operation it returns. The three wait routines share one static counter, raised while any of them
 * lives, which InDesignedWait reads.
 */
#include "flow/BaseScene.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

#include <algorithm>

std::shared_ptr<engine::AsyncOperation> BaseScene::LoadSceneAsync(eScene scene)
{
    return engine::Engine::Current().sceneManager().LoadSceneAsync(SceneName(scene));
}

std::shared_ptr<engine::AsyncOperation>
BaseScene::LoadSceneAsync(eScene scene, std::function<void(float)> progress, std::function<void()> after)
{
    auto operation = LoadSceneAsync(scene);
    // Without an operation no routine starts, so neither callback runs and the caller gets the
    // null back.
    if (operation)
        StartCoroutine(IELoadStatusCheck(operation, std::move(progress), std::move(after)),
                       "IELoadStatusCheck");
    return operation;
}

engine::Routine BaseScene::IELoadStatusCheck(std::shared_ptr<engine::AsyncOperation> operation,
                                             std::function<void(float)> progress, std::function<void()> after)
{
    if (progress)
        progress(operation->progress());
    // An operation that is already done skips the loop, so both callbacks run in the same step.
    while (!operation->isDone())
        co_await engine::WaitForNextFrame{};
    if (after)
        after();
    co_await engine::WaitForNextFrame{};
}

namespace
{
// Counts a wait for as long as its routine lives, stopped or not.
struct WaitCount
{
    explicit WaitCount(int& count) : count(count) { ++count; }
    ~WaitCount() { --count; }
    // A copy would lower the counter once more than it was raised.
    WaitCount(const WaitCount&) = delete;
    WaitCount& operator=(const WaitCount&) = delete;
    int& count;
};
} // namespace

engine::Routine BaseScene::DesignedWait(double unscaledSeconds)
{
    WaitCount counted(_designedWaits);
    co_await engine::WaitForSecondsRealtime{unscaledSeconds};
}

engine::Routine BaseScene::DesignedWaitUntil(std::function<bool()> done)
{
    WaitCount counted(_designedWaits);
    co_await engine::WaitUntil{done};
}

engine::Routine BaseScene::Designed(engine::Routine routine)
{
    WaitCount counted(_designedWaits);
    co_await std::move(routine);
}

// A safe area 1200 wide gives 0.5; the floor of 1 keeps the scale above zero when the width is 0.
float BaseScene::CanvasScale()
{
    // As the game's screens: the layouts fit the part of the screen the device leaves free.
    return std::max(1.0f, engine::Input::safeArea().width) / 2400.0f;
}
