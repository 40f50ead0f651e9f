#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "flow/SceneUiLink.h"

#include <vector>

namespace app
{

class GameView;

// The interface the scene changes start: the UI manager with its screens, then the game UI over
// the battle, and the view's field widgets when a view draws the run.
class UiStart final : public SceneUiLink
{
public:
    // With `tutorialOverlays` the tutorial's scripts wait for the player's taps on the view's
    // overlays; without a view, or without them, the scripts pass at once.
    explicit UiStart(GameView* view = nullptr, bool tutorialOverlays = true)
        : view_(view), tutorialOverlays_(tutorialOverlays)
    {
    }

    void InitializeUI() override;
    void AttachTutorial() override;
    void ShowStory() override;
    void EnableGameUI() override;
    // An event system for the boot scenes' taps (made once, kept across scenes).
    static void EnsureEventSystem();

private:
    GameView* view_;
    bool tutorialOverlays_;
    // The game UI's screens the story hid, shown again with the game.
    std::vector<engine::Ref<engine::GameObject>> hidden_;
};

} // namespace app
