#pragma once

#include "flow/SceneUiLink.h"

namespace app
{

class GameView;

// The interface the scene changes start: the UI manager with its screens, then the game UI over
// the battle, and the view's field widgets when a view draws the run.
class UiStart final : public SceneUiLink
{
public:
    explicit UiStart(GameView* view = nullptr) : view_(view) {}

    void InitializeUI() override;
    void EnableGameUI() override;
    // An event system for the boot scenes' taps (made once, kept across scenes).
    static void EnsureEventSystem();

private:
    GameView* view_;
};

} // namespace app
