#include "app/App.h"
#include "app/BattleRun.h"
#include "app/EngagementSession.h"
#include "app/GameView.h"
#include "app/OnlineSession.h"
#include "app/TitleServices.h"
#include "app/UiStart.h"
#include "app/headless/HeadlessClock.h"
#include "app/headless/HeadlessTapper.h"
#include "app/preview/PlayedSave.h"
#include "app/preview/ResultPreview.h"
#include "app/preview/ScreenPreview.h"
#include "app/window/WindowAdPresenter.h"
#include "app/window/WindowFrameStats.h"
#include "battle/presentation/OrthographicCamera.h"
#include "core/AddressablesSystem.h"
#include "data/loader/DataManager.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/SafeAreaInset.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "flow/TitleScene.h"
#include "ui/framework/UExitUI.h"
#include "ui/screens/store/SandboxPaymentDialog.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <string_view>

// The runs that draw: the desktop window, and the screenshot drawn offscreen.
namespace app
{

namespace
{
constexpr const char* kTitle = IDLERPG_EXE_NAME;
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr std::int64_t kScreenshotFrames = 600;
// How much later than planned a result may come and still show its panel in the picture.
constexpr std::int64_t kLateResultFrames = 30;
// The fixed frame of the headless runs.
constexpr double kFrameDelta = 1.0 / 60.0;
// Screenshots play from a fixed day, so the same seed and frames give the same picture.
constexpr auto kScreenshotDay = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};

// The screens and the world camera fit the game area's safe part (the camera shows the battle's
// width across it).
bool FitCameraTo(const engine::render::PixelRect& area, const AppOptions& options, std::string& error)
{
    engine::render::SafeAreaInset inset;
    if (!options.safeAreaInset.empty())
    {
        const auto parsed = engine::render::SafeAreaInset::Parse(options.safeAreaInset, error);
        if (!parsed)
            return false;
        inset = *parsed;
    }
    engine::Input::SetSafeAreaInset({inset.top, inset.right, inset.bottom, inset.left});
    const engine::render::PixelRect safe = inset.Apply(area);
    OrthographicCamera::SetSafeAreaSize({safe.w, safe.h});
    return true;
}

// The view drawn on a window or an offscreen surface, the camera fitted to its game area.
bool OpenView(const engine::SdlWindow& target, GameView& view, const AppOptions& options, std::string& error)
{
    return view.Open(target.MakeBackend(view.fonts()), error) &&
           FitCameraTo(target.gameArea(), options, error);
}

// The battle draws on the view's hud, its marks and its player panel, with the skill panel on.
void ShowBattleOn(GameView& view, BattleRun& battle)
{
    battle.SetCoinEffect(&view.hud());
    battle.SetStageScreen(&view.hud());
    battle.SetTooltip(&view.hud());
    battle.SetAttention(&view.attention());
    battle.SetSkillPanel(true);
    battle.SetPlayerProperty(&view.playerProperty());
}

void DrawTime(double& time, float& delta)
{
    time = engine::Time::realtimeSinceStartup();
    delta = engine::Time::unscaledDeltaTime();
}
} // namespace

int App::RunDesktop(const AppOptions& options)
{
    std::string error;
    auto window = engine::SdlWindow::Open(kTitle, kWindowWidth, kWindowHeight, error);
    if (!window)
        return Fail("cannot open the window: " + error);
    GameView view;
    if (!OpenView(*window, view, options, error))
        return Fail(error);
    engine::Engine engine(std::make_unique<engine::SystemClock>());
    // Music streams from its folder; no sound device is no reason not to play.
    std::string audioError;
    if (auto audio = engine::SdlAudioBackend::Open({"Sound/BGM/"}, audioError))
        engine.SetAudioBackend(std::move(audio));
    else
        engine::Log::Warning("playing without sound: {}", audioError);
    // Declared first, gone last: the payment provider asks through it until the end.
    SandboxPaymentDialog payments;
    OnlineSession online;
    online.SetPaymentConfirmation(&payments);
    // The simulated ads show over the window for their seconds.
    WindowAdPresenter ads;
    EngagementSession engagement;
    engagement.SetAdPresenter(&ads);
    // The start-up's and the climb's lines go to stdout as in the headless run.
    BattleRun battle(true);
    ShowBattleOn(view, battle);
    UiStart ui(&view);
    auto services = StartChain(options, engine, online, engagement, battle, ui, true, error);
    if (!services)
        return Fail(error);
    struct ChainOff
    {
        ~ChainOff() { StopChain(); }
    } chainOff;
    window->onFocus = [&engine](bool focus) { engine.SendApplicationFocus(focus); };
    bool drawn = false;
    engine.draw = [&]
    {
        if (!window->visible())
            return;
        double time = 0;
        float delta = 0;
        DrawTime(time, delta);
        drawn = window->DrawFrame(view.drawer(), time, delta);
    };
    // The exit popup ends the loop; the save is flushed below before the process ends.
    bool quit = false;
    UExitUI::SetQuitHandler([&quit] { quit = true; });
    WindowFrameStats stats;
    while (!quit && !services->QuitChosen() && !online.QuitAsked() && window->PumpEvents())
    {
        drawn = false;
        stats.FrameStarted();
        engine.Tick();
        stats.FrameEnded(drawn);
        window->PaceFrame();
    }
    UExitUI::SetQuitHandler(nullptr);
    engine.draw = nullptr;
    fmt::print("{}\n", stats.Text());
    const std::string unsaved = online.Quit(engine);
    return unsaved.empty() ? 0 : Fail(unsaved);
}

int App::RunScreenshot(const AppOptions& options)
{
    engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    std::string error;
    auto surface = engine::SdlWindow::OpenOffscreen(options.screenshotWidth, options.screenshotHeight, error);
    if (!surface)
        return Fail("cannot make the offscreen surface: " + error);
    GameView view;
    if (!OpenView(*surface, view, options, error))
        return Fail(error);
    const auto data = engine::DataFolder::Resolve(options.dataDir);
    if (!data.Ok())
        return Fail(data.Error());
    // A folder played since on the real clock starts the picture's day after its last write.
    engine::Engine engine(std::make_unique<engine::ManualClock>(
        kFrameDelta, HeadlessClock::AfterFolder(kScreenshotDay, data.Path())));
    engine::Input::SetScreenSize(options.screenshotWidth, options.screenshotHeight);
    SandboxPaymentDialog payments;
    OnlineSession online;
    online.SetPaymentConfirmation(&payments);
    online.CheckTimeAgainstTheRunsClock();
    // A preview shows a played game: a new player is given the played save, a saved one is shown
    // as saved and its save is left as it was.
    if (!options.screen.empty())
        online.PreviewAs(&PlayedSave::Give);
    EngagementSession engagement;
    BattleRun battle(false);
    ShowBattleOn(view, battle);
    // Nobody taps through the tutorial's scripts here: they pass at once.
    UiStart ui(&view, false);
    std::unique_ptr<TitleServices> services;
    if (options.battleOnly)
    {
        // The battle straight from a new record, on the engine's own frames: the same seed and
        // frames give the same picture (the boot chain waits on services that answer on wall time).
        RegisterGameComponents();
        RegisterScenes();
        engine.sceneManager().LoadScene("GameScene");
        if (!battle.Start(engine.clock(), error))
            return Fail(error);
        view.AttachToBattle(false);
    }
    else if (!(services = StartChain(options, engine, online, engagement, battle, ui, false, error)))
        return Fail(error);
    // A start-up that stops at a notice (a save dated later than the clock) opens nothing: the run
    // says so, in the notice's words.
    std::string notice;
    if (services)
        TitleScene::SetReporter(
            [&notice](const std::string& line)
            {
                constexpr std::string_view kNotice = "title: notice: ";
                if (line.starts_with(kNotice))
                    notice = line.substr(kNotice.size());
            });
    struct ChainOff
    {
        ~ChainOff() { StopChain(); }
    } chainOff;
    // The boot chain is tapped through as the headless run does.
    HeadlessTapper tapper = HeadlessTapper::BootChain(options.gameServicesSignIn);

    const std::int64_t frames = options.frames.value_or(kScreenshotFrames);
    const engine::render::PixelRect area = surface->gameArea();
    bool last = false;
    // Every frame builds its list (widgets age, trails grow); only the last reaches pixels.
    engine.draw = [&]
    {
        double time = 0;
        float delta = 0;
        DrawTime(time, delta);
        if (!last)
            view.drawer().Build(static_cast<int>(area.w), static_cast<int>(area.h), time, delta);
        else
            surface->DrawFrame(view.drawer(), time, delta);
    };
    // A result is produced its panel's time before the end, or once the battle runs (through the
    // boot chain that may be later).
    const std::int64_t shown = options.result.empty() ? 0 : ResultPreview::ShownFrames(options.result);
    const std::int64_t lead = options.result.empty() ? frames : std::max<std::int64_t>(1, frames - shown);
    bool produced = false;
    std::int64_t producedAt = 0;
    ScreenPreview screen(options.screen);
    for (std::int64_t i = 0; i < frames; ++i)
    {
        if (i >= lead && !produced && (produced = ResultPreview::Produce(options.result)))
            producedAt = i;
        last = i + 1 == frames;
        if (!options.screen.empty() && i >= frames - ScreenPreview::kLeadFrames && battle.InBattle())
            screen.Step();
        else
            tapper.Step();
        engine.Tick();
    }
    engine.draw = nullptr;
    const std::string unsaved = services ? online.Quit(engine) : std::string();
    if (!screen.Refusal().empty())
        return Fail(fmt::format("the {} screen was not opened: {}", options.screen, screen.Refusal()));
    if (!screen.Done() && !notice.empty())
        return Fail(fmt::format("the {} screen was not opened: the start-up stopped at its notice: {}",
                                options.screen, notice));
    if (!screen.Done())
        return Fail(
            fmt::format("the {} screen was not opened: the game was not ready for its taps by frame {}; "
                        "give it more --frames",
                        options.screen, frames));
    if (!options.result.empty() && !produced && !notice.empty())
        return Fail(fmt::format("the {} result was not produced: the start-up stopped at its notice: {}",
                                options.result, notice));
    if (!options.result.empty() && !produced)
        return Fail(fmt::format("the {} result was not produced: the boot chain had not reached the battle "
                                "by frame {}; give it more --frames",
                                options.result, frames));
    // A panel produced late is not up yet (the victory banner waits 1.4 s): no picture that misses it.
    if (!options.result.empty() && frames - producedAt < shown - kLateResultFrames)
        return Fail(fmt::format("the {} result came at frame {}, when the boot chain reached the battle: too "
                                "late for its panel to show by frame {}; give it more --frames",
                                options.result, producedAt, frames));
    if (!surface->SavePng(options.screenshot, error))
        return Fail(fmt::format("cannot write {}: {}", options.screenshot, error));
    fmt::print("screenshot: {} after {} frames ({} draw calls); {}\n", options.screenshot, frames,
               view.drawer().backend().drawCalls(), battle.Summary());
    return unsaved.empty() ? 0 : Fail(unsaved);
}

} // namespace app
