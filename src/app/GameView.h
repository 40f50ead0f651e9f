#pragma once

#include "engine/render/CanvasDrawSource.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/WorldDrawSource.h"
#include "engine/sdl/SdlFontChain.h"
#include "ui/framework/UIAttentionRelay.h"
#include "ui/hud/BattleViewDrawSource.h"
#include "ui/hud/GuideButtons.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/PlayerPropertyRelay.h"
#include "ui/hud/QuestPanelView.h"
#include "ui/hud/ScriptOverlays.h"

#include <memory>
#include <string>

namespace app
{

// What the player sees of the battle: the world through the battle's cameras, the UI canvases,
// the field layer (the screen canvas holds the HUD, the menu bar, the main panel and the popups over
// the battle), drawn by the back end it is given (the window's, the offscreen
// surface's, or none). Lives as long as the run.
class GameView
{
public:
    GameView() = default;
    ~GameView();
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // Opens the fonts and sets the back end; false with the reason.
    bool Open(std::unique_ptr<engine::render::RenderBackend> backend, std::string& error);
    // Hooks the field widgets to the battle and builds the interface over it (call once the
    // battle has started). With `tutorialOverlays` the tutorial's scripts drive the guide and the
    // dialogue box and wait for the player's taps; a run nobody can tap leaves them off, so its
    // scripts pass at once as in a headless run.
    void AttachToBattle(bool tutorialOverlays = true);
    // The tutorial's buttons and, with `tutorialOverlays`, its overlays (before the guide starts).
    void AttachTutorial(bool tutorialOverlays);
    // With `tutorialOverlays`, the overlays the opening's story steps drive.
    void AttachStory(bool tutorialOverlays);
    // Where the player model raises its red dots (set in the battle before it starts).
    AttentionLink& attention() { return attention_; }
    // The HUD the battle and the player model reach (set in the battle before it starts).
    HudLink& hud() { return hud_; }
    // Where the player model asks the top bar to redraw (set in the battle before it starts).
    PlayerPropertyLink& playerProperty() { return playerProperty_; }

    engine::render::FrameDrawer& drawer() { return *drawer_; }
    const engine::SdlFontChain& fonts() const { return fonts_; }

private:
    engine::SdlFontChain fonts_;
    std::unique_ptr<engine::render::FrameDrawer> drawer_;
    engine::render::WorldDrawSource world_;
    UIAttentionRelay attention_;
    HudLink hud_;
    BattleViewDrawSource battleView_;
    engine::render::CanvasDrawSource canvases_;
    // The field layer and the tutorial overlays.
    ScriptOverlays scriptOverlays_;
    GuideButtons guideButtons_;
    // The quest line's panels on screen (the top bar's and the status screen's).
    QuestPanelView quests_;
    PlayerPropertyRelay playerProperty_;
};

} // namespace app
