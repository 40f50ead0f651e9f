#pragma once

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "flow/FlowEnums.h"

#include <functional>
#include <memory>

// The boot controllers' shared scene loading: each hands over to the next scene's controller by
// loading it asynchronously.
class BaseScene : public engine::Behaviour
{
public:
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(eScene scene);
    // Also runs IELoadStatusCheck over the load: `progress` once on its first step, `after` when
    // the load is done; either may be empty.
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(eScene scene, std::function<void(float)> progress,
                                                           std::function<void()> after);
    virtual void Enter() {}
    virtual void Exit() {}

    // Set while a controller plays a designed fade or wait (the boot timing leaves them out).
    static bool InDesignedWait() { return _designedWaits > 0; }

protected:
    // A designed fade or wait: counted while it lasts.
    static engine::Routine DesignedWait(double unscaledSeconds);
    static engine::Routine DesignedWaitUntil(std::function<bool()> done);
    // Runs a designed tween to its end, counted as a designed wait.
    static engine::Routine Designed(engine::Routine routine);
    // The canvas scale of the boot scenes: the safe area's width over the layouts' 2400.
    static float CanvasScale();

private:
    static engine::Routine IELoadStatusCheck(std::shared_ptr<engine::AsyncOperation> operation,
                                             std::function<void(float)> progress,
                                             std::function<void()> after);
    static inline int _designedWaits = 0;
};
