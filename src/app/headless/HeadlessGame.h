#pragma once

#include "app/AppOptions.h"
#include "app/BattleRun.h"
#include "app/EngagementSession.h"
#include "app/OnlineSession.h"
#include "app/TitleServices.h"
#include "app/UiStart.h"
#include "app/headless/HeadlessPlayer.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlFontChain.h"
#include "ui/hud/HudLink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace app
{

// The game as `--headless` plays it: fixed frames on the real date (or a clock of its own), text
// measured with the real fonts, the boot chain from the first scene tapped through to the game scene, the
// game's frames with the headless player's moves, then the player's way out through the exit popup.
class HeadlessGame
{
public:
    static constexpr double kFrameDelta = 1.0 / 60.0;

    // With `print` the start-up's lines and each move to another stage are printed as they come.
    // With `start` the game plays on a clock of its own from then (days and absences of a schedule)
    // instead of the real date; the device-time check sees that clock as the real time.
    explicit HeadlessGame(bool print, std::optional<engine::Clock::TimePoint> start = std::nullopt);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Opens the services and steps the boot chain until the first battle frame; false with the
    // reason when it stops at a notice or does not reach the game.
    bool Boot(const AppOptions& options, std::string& error);
    // Wall seconds of the boot frames spent in the designed fades and waits, and the boot frames.
    double DesignedWaitSeconds() const { return designed_; }
    std::int64_t BootFrames() const { return bootFrames_; }

    // Game frames, each after the player's moves.
    void RunFrames(std::int64_t frames);
    // One frame's moves alone, to be followed by engine().Tick(): RunFrames in two halves, for a
    // benchmark that times the moves apart.
    void StepMoves() { player_.Step(); }
    // Plays with these moves instead of every screen's (a test of some of them).
    void SetPlayer(HeadlessPlayer player) { player_ = std::move(player); }
    // The back key opens the exit popup and its exit is tapped; the services stop and the save is
    // flushed. Empty when the save holds the progress, else what of it is not saved.
    std::string Exit();
    bool QuitThroughThePopup() const { return quit_; }
    // The account changed (another save chosen at a link, or the account deleted) and ended the run.
    bool EndedByTheAccount() const { return online_.QuitAsked(); }

    engine::Engine& engine() { return engine_; }
    const BattleRun& battle() const { return battle_; }
    const HeadlessPlayer& player() const { return player_; }
    // The boot chain made a new player (no save was found to resume).
    bool NewPlayer() const { return !online_.Resumed(); }
    // The battle's, the moves' and the content's summary.
    std::string Summary() const;

private:
    // Text measures headless as in the window, so layouts do not depend on the back end.
    engine::SdlFontChain fonts_;
    engine::Engine engine_;
    OnlineSession online_;
    EngagementSession engagement_;
    bool print_;
    // The stage panels show as in the window (the loop stage's boss challenge is tapped there).
    HudLink stageScreen_;
    BattleRun battle_;
    UiStart ui_;
    std::unique_ptr<TitleServices> services_;
    HeadlessPlayer player_ = HeadlessPlayer::Standard();
    bool quit_ = false;
    double designed_ = 0.0;
    std::int64_t bootFrames_ = 0;
};

} // namespace app
