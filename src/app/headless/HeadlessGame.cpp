/*
 * Runs the whole game without a window: the constructor wires clock, fonts and screen size, Boot
 * taps through the start-up until a battle runs, RunFrames plays, and Exit leaves by the popup and
 * stops the online session. Boot has to succeed before frames are played. In each of these loops
 * the taps come before the engine's tick. The online session can end the run early, which
 * RunFrames and Exit both check.
 */
#include "app/headless/HeadlessGame.h"

#include "app/App.h"
#include "app/headless/AccountLinkMove.h"
#include "app/headless/HeadlessClock.h"
#include "app/headless/HeadlessTapper.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "flow/BaseScene.h"
#include "ui/framework/UExitUI.h"

#include <chrono>
#include <cmath>

namespace app
{

namespace
{
// The headless run's screen, for the boot scenes' taps.
constexpr int kHeadlessWidth = 540;
constexpr int kHeadlessHeight = 960;
} // namespace

namespace
{
std::unique_ptr<engine::Clock> ClockFrom(std::optional<engine::Clock::TimePoint> start)
{
    if (start)
        return std::make_unique<HeadlessClock>(HeadlessGame::kFrameDelta, *start);
    return std::make_unique<HeadlessClock>(HeadlessGame::kFrameDelta);
}
} // namespace

HeadlessGame::HeadlessGame(bool print, std::optional<engine::Clock::TimePoint> start)
    : engine_(ClockFrom(start)), print_(print), battle_(print)
{
    // A run on its own date would otherwise be measured against the real time by the device-time
    // check.
    if (start)
        online_.CheckTimeAgainstTheRunsClock();
    std::string fontError;
    // Labels share one metrics pointer, which here points into this object. A failed open is only
    // a warning, and text is then measured roughly.
    if (fonts_.Open(fontError))
        engine::ui::Label::SetFontMetrics(&fonts_);
    else
        engine::Log::Warning("text measured roughly: {}", fontError);
    engine::Input::SetScreenSize(kHeadlessWidth, kHeadlessHeight);
    battle_.SetStageScreen(&stageScreen_);
}

HeadlessGame::~HeadlessGame()
{
    // Cleared while the fonts still exist, since the shared pointer would otherwise outlive them.
    engine::ui::Label::SetFontMetrics(nullptr);
    App::StopChain();
}

bool HeadlessGame::Boot(const AppOptions& options, std::string& error)
{
    services_ = App::StartChain(options, engine_, online_, engagement_, battle_, ui_, print_, error);
    if (!services_)
        return false;
    // The move joins the player only when the option parses to an answer.
    if (AccountLinkMove::Answer answer; AccountLinkMove::Parse(options.linkAccount, answer))
        player_.Add(std::make_unique<AccountLinkMove>(answer));
    // The boot chain, tapped through; its designed fades and waits are timed apart.
    HeadlessTapper tapper = HeadlessTapper::BootChain(options.gameServicesSignIn);
    // Ten minutes of game time, about 36000 frames, so that a start-up which never reaches a
    // battle still ends.
    const std::int64_t bootLimit = static_cast<std::int64_t>(std::ceil(600.0 / kFrameDelta));
    while (!battle_.InBattle() && !services_->QuitChosen() && bootFrames_ < bootLimit)
    {
        tapper.Step();
        const bool waiting = BaseScene::InDesignedWait();
        const auto before = std::chrono::steady_clock::now();
        engine_.Tick();
        ++bootFrames_;
        // Asked before and after the tick, so the frame in which a wait begins and the one in
        // which it ends both count as designed time.
        if (waiting || BaseScene::InDesignedWait())
            designed_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    }
    if (services_->QuitChosen())
    {
        // The session is closed on this way out too, and whatever it could not save is added to
        // the reason.
        const std::string unsaved = online_.Quit(engine_);
        error = "the start-up stopped at a notice (see above)" + (unsaved.empty() ? "" : "; " + unsaved);
        return false;
    }
    if (!battle_.InBattle())
    {
        error = "the start-up did not reach the game (see the lines above)";
        return false;
    }
    return true;
}

void HeadlessGame::RunFrames(std::int64_t frames)
{
    // Stops short of `frames` as soon as the account ends the run; the frame under way is finished
    // first.
    for (std::int64_t i = 0; i < frames && !online_.QuitAsked(); ++i)
    {
        player_.Step();
        engine_.Tick();
    }
}

std::string HeadlessGame::Exit()
{
    constexpr const char* kExitButton = "UIManager/GameUI/USafeArea/UExitUI/ExitBox/Btn_Exit";
    quit_ = false;
    // The account changed and ended the run: no exit popup.
    if (online_.QuitAsked())
        return online_.Quit(engine_);
    UExitUI::SetQuitHandler([this] { quit_ = true; });
    HeadlessTapper exit({kExitButton});
    // As a player would: the back key again while a popup that it closes first is in the way.
    for (int i = 0; i < 120 && !quit_; ++i)
    {
        if (i % 10 == 0 && !HeadlessTapper::CanTap(kExitButton))
            engine::Input::BackKey();
        exit.Step();
        engine_.Tick();
    }
    // The handler holds `this`, so it is taken back before the object can go away.
    UExitUI::SetQuitHandler(nullptr);
    // Reached whether or not the popup was answered, so progress is flushed either way; `quit_`
    // alone tells which it was.
    return online_.Quit(engine_);
}

std::string HeadlessGame::Summary() const
{
    const std::string moves = player_.Summary();
    // With no text from the moves their separator is dropped too, which avoids an empty part
    // between two semicolons.
    return battle_.Summary() + "; " + (moves.empty() ? "" : moves + "; ") + engagement_.ContentText();
}

} // namespace app
