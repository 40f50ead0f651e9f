#pragma once

#include "flow/BaseScene.h"

class OpeningManager;

// The opening's controller: hands the timelines to the opening manager, uncovers the screen,
// starts the first opening step, and changes to the game when the opening manager says so.
class OpeningScene final : public BaseScene
{
public:
    void StartScene();
    void InitReference();
    void SceneChange();

private:
    engine::Routine IEStartOpening();
    engine::Routine IESceneChange();

    OpeningManager* _openingManger = nullptr;
    bool _changing = false;
};
