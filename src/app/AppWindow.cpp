/*
 * Draws the battle, either live in a window or as a single picture written to a PNG. Both runs
 * open a surface, give its backend to a GameView, fit the camera, load the game scene and start a
 * BattleRun wired to the view's widgets. They differ in what drives them: the window runs on the
 * system clock until the player leaves, while the picture runs a set number of fixed steps from a
 * fixed day. In both, engine.draw is a callback that captures locals by reference, so it is
 * cleared once the frames are over.
 */
#include "app/App.h"
#include "app/BattleRun.h"
#include "app/EngagementSession.h"
#include "app/GameView.h"
#include "app/OnlineSession.h"
#include "app/WindowAdPresenter.h"
#include "battle/presentation/OrthographicCamera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/SafeAreaInset.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "ui/framework/UExitUI.h"

#include <chrono>
#include <fmt/format.h>

// The runs that draw: the desktop window, and the screenshot drawn offscreen.
namespace app
{

namespace
{
constexpr const char* kTitle = IDLERPG_EXE_NAME;
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
// Used when --frames is not given: 600 frames of 1/60 s, or ten seconds of battle before the
// picture.
constexpr std::int64_t kScreenshotFrames = 600;
// The fixed frame of the headless runs.
constexpr double kFrameDelta = 1.0 / 60.0;
// Screenshots play from a fixed day, so the same seed and frames give the same picture.
constexpr auto kScreenshotDay = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};

// The world camera shows the battle's width across the game area's safe part.
bool FitCameraTo(const engine::render::PixelRect& area, const AppOptions& options, std::string& error)
{
    // Without the option the default inset is applied, so both cases go through the same fit. A
    // text that does not parse returns false with the reason, which ends the run before an engine
    // exists.
    engine::render::SafeAreaInset inset;
    if (!options.safeAreaInset.empty())
    {
        const auto parsed = engine::render::SafeAreaInset::Parse(options.safeAreaInset, error);
        if (!parsed)
            return false;
        inset = *parsed;
    }
    const engine::render::PixelRect safe = inset.Apply(area);
    OrthographicCamera::SetSafeAreaSize({safe.w, safe.h});
    return true;
}

void DrawTime(double& time, float& delta)
{
    time = engine::Time::realtimeSinceStartup();
    delta = engine::Time::unscaledDeltaTime();
}
} // namespace

// The locals are declared in order of dependence, since C++ destroys them in reverse: the view
// outlives the battle that points into it, and the ads outlive the engagement session that
// presents through them.
int App::RunDesktop(const AppOptions& options)
{
    std::string error;
    auto window = engine::SdlWindow::Open(kTitle, kWindowWidth, kWindowHeight, error);
    if (!window)
        return Fail("cannot open the window: " + error);
    GameView view;
    if (!view.Open(window->MakeBackend(view.fonts()), error))
        return Fail(error);
    if (!FitCameraTo(window->gameArea(), options, error))
        return Fail(error);
    engine::Engine engine(std::make_unique<engine::SystemClock>());
    // Music streams from its folder; no sound device is no reason not to play.
    std::string audioError;
    // The backend is moved into the engine, which owns it from then on. A failure keeps its text
    // in a separate string, so error stays free for failures that end the run.
    if (auto audio = engine::SdlAudioBackend::Open({"Sound/BGM/"}, audioError))
        engine.SetAudioBackend(std::move(audio));
    else
        engine::Log::Warning("playing without sound: {}", audioError);
    RegisterScenes();
    engine.sceneManager().LoadScene("GameScene");
    OnlineSession online;
    // The simulated ads show over the window for their seconds.
    WindowAdPresenter ads;
    EngagementSession engagement;
    engagement.SetAdPresenter(&ads);
    BattleRun battle(false);
    battle.SetCoinEffect(&view.widgets());
    battle.SetAttention(&view.attention());
    battle.SetSkillPanel(true);
    battle.SetPlayerProperty(&view.playerProperty());
    // The short circuit starts the battle only after the services have opened; either failure
    // leaves its reason in error.
    if (!OpenOnline(options, engine, online, engagement, battle, error) ||
        !battle.Start(engine.clock(), error))
        return Fail(error);
    view.AttachToBattle();
    window->onFocus = [&engine](bool focus) { engine.SendApplicationFocus(focus); };
    engine.draw = [&]
    {
        // Only the drawing is skipped for a window that cannot be seen; the loop goes on ticking
        // the engine.
        if (!window->visible())
            return;
        double time = 0;
        float delta = 0;
        DrawTime(time, delta);
        window->DrawFrame(view.drawer(), time, delta);
    };
    // The exit popup ends the loop; the save is flushed below before the process ends.
    bool quit = false;
    // The handler only sets a flag, so the current tick finishes before the loop ends. It refers
    // to a local and is removed right after the loop.
    UExitUI::SetQuitHandler([&quit] { quit = true; });
    // Ends on the popup's flag or when PumpEvents returns false. The flag is tested first, so no
    // further events are handled after the player has quit.
    while (!quit && window->PumpEvents())
    {
        engine.Tick();
        window->PaceFrame();
    }
    UExitUI::SetQuitHandler(nullptr);
    engine.draw = nullptr;
    // Both ways out of the loop arrive here, so the save is flushed whichever one the player took.
    online.Quit(engine);
    return 0;
}

// Starts the battle directly, with no online or engagement session, so the picture does not depend
// on what services answer.
int App::RunScreenshot(const AppOptions& options)
{
    engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    std::string error;
    auto surface = engine::SdlWindow::OpenOffscreen(kWindowWidth, kWindowHeight, error);
    if (!surface)
        return Fail("cannot make the offscreen surface: " + error);
    GameView view;
    if (!view.Open(surface->MakeBackend(view.fonts()), error))
        return Fail(error);
    if (!FitCameraTo(surface->gameArea(), options, error))
        return Fail(error);
    // Each frame advances the clock by the same step however long it takes to compute, so a slow
    // machine reaches the same moment of the battle.
    engine::Engine engine(std::make_unique<engine::ManualClock>(kFrameDelta, kScreenshotDay));
    RegisterScenes();
    engine.sceneManager().LoadScene("GameScene");
    BattleRun battle(false);
    battle.SetCoinEffect(&view.widgets());
    battle.SetAttention(&view.attention());
    battle.SetSkillPanel(true);
    battle.SetPlayerProperty(&view.playerProperty());
    if (!battle.Start(engine.clock(), error))
        return Fail(error);
    view.AttachToBattle(false);

    const std::int64_t frames = options.frames.value_or(kScreenshotFrames);
    std::int64_t frame = 0;
    const engine::render::PixelRect area = surface->gameArea();
    // Every frame builds its list (widgets age, trails grow); only the last reaches pixels.
    engine.draw = [&]
    {
        double time = 0;
        float delta = 0;
        DrawTime(time, delta);
        // The counter rises before the comparison: with 600 frames, calls 1 to 599 only build and
        // call 600 draws. A length of 1 draws at once.
        if (++frame < frames)
            view.drawer().Build(static_cast<int>(area.w), static_cast<int>(area.h), time, delta);
        else
            surface->DrawFrame(view.drawer(), time, delta);
    };
    engine.RunFrames(frames);
    engine.draw = nullptr;
    // Runs after the last frame has been drawn, as that is the only one the surface holds. A
    // failed write returns 1 and prints no summary.
    if (!surface->SavePng(options.screenshot, error))
        return Fail(fmt::format("cannot write {}: {}", options.screenshot, error));
    fmt::print("screenshot: {} after {} frames ({} draw calls); {}\n", options.screenshot, frames,
               view.drawer().backend().drawCalls(), battle.Summary());
    return 0;
}

} // namespace app
