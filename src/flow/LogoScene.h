#pragma once

#include "flow/BaseScene.h"

// The logo: a short fade, half a second, then the title.
class LogoScene final : public BaseScene
{
public:
    // Called once "LogoScene" has loaded.
    void StartScene();

private:
    engine::Routine IEAsyncSceneChange();
};
