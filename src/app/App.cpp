/*
 * Turns the command line into an AppOptions, prepares the process and hands it to one kind of run;
 * the int that run returns becomes the exit code. The order is fixed: the options are parsed and
 * refused first, then Prepare locks the data folder and sets the asset root, then CheckGameData
 * loads the tables, and only then does a run start. The data check alone skips the last two and
 * works on the assets without a data folder. StartChain and StopChain are the pair a caller puts
 * around a boot through the title: the first hands the title raw pointers and callbacks, the
 * second takes them back. The folder lock and the process start time are function-local statics,
 * so they outlast the calls that set them.
 */
#include "app/App.h"

#include "app/AssetsLocator.h"
#include "app/BattleRun.h"
#include "app/DataCheckVerdict.h"
#include "app/EngagementSession.h"
#include "app/OnlineSession.h"
#include "app/TitleServices.h"
#include "app/UiStart.h"
#include "app/headless/HeadlessGame.h"
#include "app/headless/HeadlessSchedule.h"
#include "app/preview/ResultPreview.h"
#include "app/preview/ScreenPreview.h"
#include "battle/BattleComponents.h"
#include "core/ClientConst.h"
#include "core/Platform.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataChecker.h"
#include "data/loader/DataManager.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataFolder.h"
#include "engine/DataFolderLock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/OptionNumber.h"
#include "engine/PlayerPrefs.h"
#include "engine/QuotedText.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlFontChain.h"
#include "engine/ui/Label.h"
#include "flow/BootScenes.h"
#include "flow/TitleScene.h"
#include "player/PlayerContext.h"
#include "services/local/RunConfig.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/ScreenBindingCheck.h"
#include "ui/hud/HudComponents.h"
#include "ui/hud/TitleLoadingPanel.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <limits>
#include <sstream>

namespace app
{

namespace
{

// "WIDTHxHEIGHT" in pixels, from 90x160 to 4096x4096.
bool ReadSize(const std::string& text, int& width, int& height)
{
    // Stays 0 when the width cannot be read, so the comparison with 'x' never sees an
    // uninitialized value.
    char x = 0;
    std::istringstream in(text);
    // The eof test refuses anything after the height: "540x960" reads to the end of the text and
    // passes, while "540x960px" stops at the 'p' and fails. The outputs may already be overwritten
    // when this returns false, so callers must use them only on true.
    return in >> width >> x >> height && x == 'x' && in.eof() && width >= 90 && height >= 160 &&
           width <= 4096 && height <= 4096;
}
constexpr const char* kExeName = IDLERPG_EXE_NAME;
// The longest headless run the command line accepts: a week of game time.
constexpr std::int64_t kMaxMinutes = 7 * 24 * 60;
// Sixty seconds of sixty frames for each minute: 10080 minutes give 36288000 frames, so --frames
// and --minutes share one upper bound at 60 frames a second.
constexpr std::int64_t kMaxFrames = kMaxMinutes * 60 * 60;

// The run's hold on its data folder, kept until the process ends.
std::unique_ptr<engine::DataFolderLock>& FolderLock()
{
    // A static local rather than a member, because Prepare returns long before the run ends and
    // the folder must stay locked behind it.
    static std::unique_ptr<engine::DataFolderLock> lock;
    return lock;
}
} // namespace

// Gives exit code 1 for a run that failed; a command line that is refused returns 2 from Main
// instead, so a calling script can tell the two apart.
int App::Fail(const std::string& reason)
{
    fmt::print(stderr, "{}: {}\n", kExeName, engine::QuotedText::Escape(reason, true));
    return 1;
}

namespace
{
// When the process began its own work: the boot timing counts from here.
std::chrono::steady_clock::time_point ProcessStart()
{
    // Initialized by the first call and the same from then on, which is why Main calls this before
    // anything else; a later first call would shorten each time measured from it.
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

// One line of the boot timing: the wall time since the process started, then what was reached.
void PrintStamp(std::string_view what)
{
    fmt::print(
        "{:7.1f} ms {}\n",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - ProcessStart()).count(),
        what);
    // Flushed line by line, so a stamp shows when its step is reached even if the output goes to a
    // pipe or a file.
    std::fflush(stdout);
}
} // namespace

// Numbers are taken as text and converted after the parse, so that a bad one gets a message naming
// its range. The options write through references into locals declared here, which therefore have
// to live until cli.parse has returned.
int App::Main(int argc, char** argv)
{
    ProcessStart();
    // A file grown past the size limit then fails its write, as on a full disk, which the save
    // reports, instead of the signal ending the process mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    // The option pointers kept below serve two purposes: they express which options exclude or
    // need each other, and their count() later tells an option that was not given from one with a
    // bad value.
    CLI::App cli{"Idle battle RPG", kExeName};
    AppOptions options;
    std::string framesText;
    std::string minutesText;
    std::string seedText;
    cli.add_flag("--headless", options.headless, "Play without a window at full speed");
    auto* frames =
        cli.add_option("--frames", framesText, fmt::format("Stop after N frames (1 to {})", kMaxFrames));
    auto* minutes = cli.add_option("--minutes", minutesText,
                                   fmt::format("Stop after M minutes of game time (up to {})", kMaxMinutes))
                        ->excludes(frames);
    std::string daysText;
    auto* days =
        cli.add_option("--days", daysText,
                       fmt::format("Play D days of sessions and absences on the run's own clock, each "
                                   "session a new start of the game (1 to {})",
                                   HeadlessSchedule::kMostDays))
            ->excludes(frames)
            ->excludes(minutes);
    // Set before the option is bound, so the default stands unless --sessions overwrites it.
    options.sessions = HeadlessSchedule::kDefaultSessions;
    cli.add_option("--sessions", options.sessions,
                   fmt::format("With --days: each day's sessions of play, HH:MM-HH:MM,... in UTC ({} unless "
                               "given); the rest of the day the player is away",
                               HeadlessSchedule::kDefaultSessions))
        ->needs(days);
    cli.add_option("--data-dir", options.dataDir, "Folder for saves, caches and preferences");
    cli.add_option("--assets", options.assetsDir, "Folder of the packaged assets");
    auto* seed = cli.add_option("--seed", seedText, "Seed of the random sources (0 to 2^64-1)");
    cli.add_option("--config", options.configFile, "Settings of the local online services (JSON)")
        ->check(CLI::ExistingFile);
    cli.add_flag("--check-data", options.checkData,
                 "Load every data table, check every picture and clip it names, report each defect and exit");
    cli.add_option("--safe-area-inset", options.safeAreaInset,
                   "Pixels of the game area the device keeps at its edges: TOP,RIGHT,BOTTOM,LEFT");
    cli.add_option("--screenshot", options.screenshot,
                   "Play the frames headless, draw the last one offscreen and write it as a PNG");
    cli.add_flag(
        "--boot-timing", options.bootTiming,
        "Print the wall time from start to the first battle frame, without the designed fades and waits");
    std::string size;
    // The check runs during the parse and throws its numbers away; it only decides whether the
    // text is acceptable. The size is read into the options once the whole command line has
    // passed.
    cli.add_option("--size", size,
                   "With --screenshot: its size in pixels, WIDTHxHEIGHT (540x960 unless given)")
        ->check(
            [](const std::string& text)
            {
                int w = 0, h = 0;
                return ReadSize(text, w, h) ? std::string()
                                            : std::string("a size is WIDTHxHEIGHT, 90x160 to 4096x4096");
            });
    auto* battleOnly = cli.add_flag(
        "--battle-only", options.battleOnly,
        "With --screenshot: draw the battle started straight from a new record, without the boot chain");
    cli.add_option("--language", options.language,
                   "Language of the texts for this run (the saved settings keep theirs)")
        ->check(CLI::IsMember({"ko", "en", "ja", "zh-Hant", "zh-Hans"}));
    cli.add_option("--result", options.result, "Produce a result shortly before the run ends")
        ->check(CLI::IsMember(ResultPreview::Names()));
    cli.add_option("--screen", options.screen,
                   "With --screenshot: open a screen from the menu shortly before the run ends, on a played "
                   "save (a new data folder's player is given one; a saved player is shown as saved and its "
                   "save is not written)")
        ->check(CLI::IsMember(ScreenPreview::Names()))
        ->excludes(battleOnly);
    std::string signIn = "guest";
    cli.add_option("--sign-in", signIn, "The sign-in the headless player picks at the title's choice")
        ->check(CLI::IsMember({"guest", "game-services"}));
    cli.add_option("--link-account", options.linkAccount,
                   "Headless: tie the guest to the game-services account ten seconds in and answer a save "
                   "choice so")
        ->check(CLI::IsMember({"keep", "load", "cancel", "leave"}));
    try
    {
        cli.parse(argc, argv);
        // An empty text means --size was not given and the defaults in AppOptions stay. The result
        // can be ignored because the option's own check has already accepted this text.
        if (!size.empty())
            ReadSize(size, options.screenshotWidth, options.screenshotHeight);
    }
    catch (const CLI::CallForHelp& e)
    {
        // CallForHelp derives from ParseError, so it has to be caught first; otherwise asking for
        // help would be reported as a mistake and return 2.
        return cli.exit(e);
    }
    catch (const CLI::ParseError& e)
    {
        fmt::print(stderr, "{}: {} (see --help)\n", kExeName, engine::QuotedText::Escape(e.what()));
        return 2;
    }
    const auto refuse = [](std::string_view what)
    {
        fmt::print(stderr, "{}: {} (see --help)\n", kExeName, what);
        return 2;
    };
    options.gameServicesSignIn = signIn == "game-services";
    if (frames->count() > 0)
    {
        // The lower bound of 1 matters further on: RunHeadless takes a count of 0 as "no length
        // given" and would play its default length.
        options.frames = engine::OptionNumber::Whole(framesText, 1, kMaxFrames);
        if (!options.frames)
            return refuse(fmt::format("--frames must be a whole number from 1 to {}", kMaxFrames));
    }
    if (minutes->count() > 0)
    {
        options.minutes = engine::OptionNumber::Real(minutesText, 0.0, static_cast<double>(kMaxMinutes));
        if (!options.minutes)
            return refuse(
                fmt::format("--minutes must be a number of minutes above 0 and at most {}", kMaxMinutes));
    }
    if (days->count() > 0)
    {
        // Range-checked as a wide integer before the cast to int. Since at least 1 is required, a
        // days value above 0 is what later selects the schedule.
        const auto parsed = engine::OptionNumber::Whole(daysText, 1, HeadlessSchedule::kMostDays);
        if (!parsed)
            return refuse(
                fmt::format("--days must be a whole number from 1 to {}", HeadlessSchedule::kMostDays));
        options.days = static_cast<int>(*parsed);
        if (!options.screenshot.empty() || !options.result.empty())
            return refuse("--days plays whole sessions; it takes no --screenshot or --result");
        // The parsed sessions are dropped here; this is only the check. RunSchedule parses the
        // same text again and dereferences the result without a test, so it relies on this
        // refusal.
        if (std::string why; !HeadlessSchedule::Parse(options.sessions, why))
            return refuse("--sessions: " + why);
    }
    if (seed->count() > 0)
    {
        // Kept optional rather than defaulted, so that a seed of 0 is a real seed and differs from
        // no seed at all.
        options.seed = engine::OptionNumber::Unsigned(seedText, std::numeric_limits<std::uint64_t>::max());
        if (!options.seed)
            return refuse(fmt::format("--seed must be a whole number from 0 to {}",
                                      std::numeric_limits<std::uint64_t>::max()));
    }

    // An error that escapes a run ends it with its reason instead of an abort.
    try
    {
        // Comes before Prepare, so checking the data neither creates nor locks a data folder and
        // can run beside a game that holds one.
        if (options.checkData)
            return CheckData(options);
        std::string error;
        // Must precede CheckGameData, which reads the asset root and the cache folder that this
        // call sets.
        if (!Prepare(options, error))
            return Fail(error);
        if (!CheckGameData(options, error))
            return Fail(error);
        // The order decides between options given together: with --screenshot, --frames sets the
        // length of the screenshot run instead of choosing a headless one.
        if (!options.screenshot.empty())
            return RunScreenshot(options);
        if (options.days > 0)
            return RunSchedule(options);
        // A length alone is enough to run headless: --frames 600 without --headless opens no
        // window.
        if (options.headless || options.frames || options.minutes)
            return RunHeadless(options);
        return RunDesktop(options);
    }
    catch (const std::exception& e)
    {
        return Fail(fmt::format("stopped by an unexpected error: {}", e.what()));
    }
}

// The app's version and the device's clipboard and battery as the screens see them.
void App::SetDeviceServices()
{
    Platform::SetAppVersion(IDLERPG_VERSION);
    Platform::SetClipboardWriter(&engine::SdlDevice::SetClipboardText);
    Platform::SetBatteryReader(&engine::SdlDevice::BatteryLevel);
}

// Every component type a template may name: the engine's, the battle's and the screens'.
void App::RegisterGameComponents()
{
    engine::ComponentRegistry::RegisterEngineComponents();
    RegisterBattleComponents();
    FrameworkComponents::Register();
    HudComponents::Register();
    BootScenes::RegisterComponents();
}

// A stored verdict saves the full check but not the loading: the tables are loaded on both paths,
// and either path can find defects. The registration comes first because the check looks at
// templates, which name component types.
bool App::CheckGameData(const AppOptions& options, std::string& error)
{
    // The checks of --check-data but the picture and clip decoding, once per build and content:
    // they tell a game that cannot play before it starts.
    RegisterGameComponents();
    const auto root = engine::Resources::Root();
    const DataCheckVerdict verdict(std::filesystem::path(ClientConst::CacheDirectoryPath()) /
                                       DataCheckVerdict::kFileName,
                                   root, DataCheckVerdict::ProgramBuild());
    // Read once and kept, because the answer is needed again after loading, both to decide whether
    // to store a verdict and to word the timing line.
    const bool checkedBefore = verdict.Holds();
    // The checked tables stay loaded for the game (the title loads them only when they are not).
    const DataLoadReport report = checkedBefore
                                      ? DataManager::LoadTables(TableRegistry::Game())
                                      : DataChecker::Run(root, TableRegistry::Game(), true, false, true);
    if (report.Ok())
    {
        // The short circuit stores a verdict only after a full check. Failing to store it is only
        // a warning: the game can still play, and the cost is a repeated check.
        if (std::string why; !checkedBefore && !verdict.Store(why))
            engine::Log::Warning("the data check runs again at the next start: {}", why);
        if (options.bootTiming)
            PrintStamp(checkedBefore ? "data as checked before (same build and assets)" : "data checked");
        return true;
    }
    // Dropped even when the verdict held and plain loading then failed, so the next start does the
    // full check rather than relying on a verdict just shown to be wrong.
    verdict.Forget();
    fmt::print(stderr, "{}", engine::QuotedText::Escape(report.DefectText(), true));
    error = fmt::format("the game cannot play: {} defects in the data of {} (listed above)",
                        report.DefectCount(), root.string());
    return false;
}

// Each step depends on those before it: the folder is resolved, locked, and only then opened for
// preferences and cache. On false the error holds the reason. A lock already taken is not given
// back on a later failure; it lasts until the process ends, which follows at once in Main.
bool App::Prepare(const AppOptions& options, std::string& error)
{
    const auto data = engine::DataFolder::Resolve(options.dataDir);
    if (!data.Ok())
    {
        error = data.Error();
        return false;
    }
    // Before anything in the folder is read or written.
    FolderLock() = engine::DataFolderLock::Acquire(data.Path(), error);
    // Acquire has filled in the error when there is no lock, so the reason goes back to Main
    // unchanged.
    if (!FolderLock())
        return false;
    engine::PlayerPrefs::Open(data.Path());
    if (!ClientConst::Initialize(data.Path()))
    {
        error = "cannot create the cache folder in " + data.Path().string();
        return false;
    }
    const auto assets = AssetsLocator::Find(options.assetsDir, error);
    if (!assets)
        return false;
    engine::Resources::SetRoot(*assets);
    SetDeviceServices();
    // Without --seed the shared source is left as it is, so only a seeded run can be repeated.
    if (options.seed)
        engine::Random::Shared().Seed(*options.seed);
    if (!options.language.empty())
    {
        // The last branch covers "en" alone, since the option's check admits just the five codes.
        // A language added to that list needs a branch here too, or it would silently show
        // English.
        const eLanguage language = options.language == "ko"        ? eLanguage::Korean
                                   : options.language == "ja"      ? eLanguage::Japan
                                   : options.language == "zh-Hant" ? eLanguage::China1
                                   : options.language == "zh-Hans" ? eLanguage::China2
                                                                   : eLanguage::English;
        LocalizingManager::SetRunLanguage(language);
    }
    return true;
}

// Works on the current engine rather than a parameter, so a run has to construct its engine before
// calling this.
void App::RegisterScenes()
{
    BootScenes::RegisterScenes(engine::Engine::Current().sceneManager());
}

// Returns null with the reason in error when a service cannot be opened. On success the caller
// owns the returned services and must keep them, with online, engagement, battle and ui, until
// StopChain, because the title holds plain pointers to some of them. The first scene is only
// requested here; the boot advances as the caller steps frames.
std::unique_ptr<TitleServices> App::StartChain(const AppOptions& options, engine::Engine& engine,
                                               OnlineSession& online, EngagementSession& engagement,
                                               BattleRun& battle, UiStart& ui, bool print, std::string& error)
{
    const auto data = engine::DataFolder::Resolve(options.dataDir);
    if (!data.Ok())
    {
        error = data.Error();
        return nullptr;
    }
    // Without --config the services run on the defaults of a RunConfig; a file that was named but
    // cannot be loaded stops the start instead of falling back to them.
    services::RunConfig config;
    if (!options.configFile.empty())
    {
        auto loaded = services::RunConfig::Load(options.configFile, error);
        if (!loaded)
            return nullptr;
        config = std::move(*loaded);
    }
    // The short circuit leaves engagement unopened when online fails, so error keeps the reason of
    // the first failure.
    if (!online.Open(data.Path(), config, error) || !engagement.Open(data.Path(), config, error))
        return nullptr;
    if (options.bootTiming)
        PrintStamp("services open");
    RegisterGameComponents();
    RegisterScenes();
    auto services = std::make_unique<TitleServices>(online, engagement, battle, engine.clock(), data.Path());
    battle.AttachToChain(&ui);
    // Built at the first call and shared by later chains in the same process, so it outlives each
    // StopChain. The constructor argument is evaluated that one time only.
    static TitleLoadingPanel loadingPanel(DataManager::Addressables());
    TitleScene::SetLinks(services.get(), &loadingPanel, &ui);
    // The time check and the save load end by themselves within their own bounds; the title's
    // guard only catches a step that never answers at all.
    const auto& settings = online.Config();
    // Takes the longer of the two bounds and adds 15 seconds, so the guard cannot fire before a
    // step has had its own full time. With a budget of 5 s and a load limit of 20 s it is 35 s.
    TitleScene::SetStepTimeout(std::max(settings.time.budgetSeconds, settings.commit.loadTimeoutSeconds) +
                               15.0);
    // The reporter holds online by reference, so it must be cleared through StopChain before
    // online is destroyed. The timing flag is copied and does not depend on the options staying
    // alive.
    if (print)
        TitleScene::SetReporter(
            [&online, timing = options.bootTiming](const std::string& line)
            {
                // The start-up's lines, and where the player starts once it is in; with the boot
                // timing every step, stamped with the wall time since the process started.
                if (timing)
                    PrintStamp(line);
                else if (line.starts_with("scene ") || line.starts_with("start-up: waiting") ||
                         line.starts_with("title: ") || line.starts_with("opening: "))
                    fmt::print("{}\n", line);
                // Outside the branches above, so the start text follows this step with or without
                // the boot timing, even though the step's own line is printed only with it.
                if (line == "start-up: AdMobManager")
                    fmt::print("{}\n", online.StartText());
                std::fflush(stdout);
            });
    UiStart::EnsureEventSystem();
    engine.sceneManager().LoadScene("FirstScene");
    return services;
}

// To be called while the services are still alive: it clears the raw pointers and the callback
// that StartChain installed, which would otherwise dangle once their owners are gone.
void App::StopChain()
{
    TitleScene::SetLinks(nullptr, nullptr, nullptr);
    TitleScene::SetReporter({});
}

// Boots to the first battle frame, then plays a counted number of frames. The boot is measured
// separately and is not part of the requested length or of the speed printed at the end.
int App::RunHeadless(const AppOptions& options)
{
    engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    const auto start = ProcessStart();
    HeadlessGame game(true);
    std::string error;
    if (!game.Boot(options, error))
        return Fail(error);
    const double toBattle = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The designed waits are subtracted from the measured time rather than skipped: 4.0 s measured
    // with 3.2 s of waits prints 800.0 ms without them and 4000.0 ms with them.
    if (options.bootTiming)
        fmt::print("boot: first battle frame after {:.1f} ms without the designed fades and waits ({:.1f} ms "
                   "with them, {} frames)\n",
                   (toBattle - game.DesignedWaitSeconds()) * 1000.0, toBattle * 1000.0, game.BootFrames());

    std::int64_t frames = options.frames.value_or(0);
    // Rounded up, so part of a frame counts as a whole one and the shortest time still plays
    // something: at 1/60 s a frame, 0.0001 minutes are 0.36 frames and become 1.
    if (options.minutes)
        frames = static_cast<std::int64_t>(std::ceil(*options.minutes * 60.0 / HeadlessGame::kFrameDelta));
    // Reached with 0 when neither length was given; the run then lasts one minute of game time.
    if (frames <= 0)
        frames = static_cast<std::int64_t>(std::ceil(60.0 / HeadlessGame::kFrameDelta));

    // Both clocks are read after the boot, so the ratio printed below compares game time and wall
    // time over the same frames.
    const double gameStart = engine::Time::realtimeSinceStartup();
    const auto played = std::chrono::steady_clock::now();
    std::int64_t lead = 0;
    // The run is split around the result so that its total stays the same: with a lead of 3300 in
    // 3600 frames, 300 are left to play the result out. Without a result the lead is 0 and the
    // second call plays everything.
    if (!options.result.empty())
    {
        lead = ResultPreview::LeadFrames(options.result, frames);
        game.RunFrames(lead);
        ResultPreview::Produce(options.result);
    }
    game.RunFrames(frames - lead);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - played).count();
    const double gameTime = engine::Time::realtimeSinceStartup() - gameStart;
    // The player's way out: the back key opens the exit popup, its exit quits; the save is flushed
    // before the process ends.
    const std::string unsaved = game.Exit();
    // Asked after Exit, which is what makes the player leave; the answer only words the summary
    // and does not change the exit code.
    const bool quit = game.QuitThroughThePopup();
    fmt::print("headless: scene {}, {} frames, {:.1f} s of game time in {:.3f} s ({:.0f}x real time); {}{}\n",
               game.engine().activeScene().name(), frames, gameTime, wall, wall > 0 ? gameTime / wall : 0.0,
               game.Summary(),
               quit                       ? "; quit through the exit popup"
               : game.EndedByTheAccount() ? "; ended for the account change, the next start plays on"
                                          : "");
    // The summary is printed first, so a save that could not be written still leaves the run's
    // figures on stdout before the reason goes to stderr and the code becomes 1.
    return unsaved.empty() ? 0 : Fail(unsaved);
}

int App::RunSchedule(const AppOptions& options)
{
    engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    std::string error;
    // Dereferenced without a test because Main refuses --days with sessions that do not parse; a
    // new caller would have to check them first.
    HeadlessSchedule schedule(*HeadlessSchedule::Parse(options.sessions, error), options.days);
    const auto played = std::chrono::steady_clock::now();
    const bool ok = schedule.Run(
        options,
        [](int day, const HeadlessSchedule::Day& line)
        {
            fmt::print("{}\n", HeadlessSchedule::DayLine(day, line));
            std::fflush(stdout);
        },
        error);
    if (!ok)
        return Fail(error);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - played).count();
    // Above 0 it is the day the content ended; any other value is reported as not reached.
    const int end = schedule.ContentEndDay();
    fmt::print("headless: {} days of the sessions {}, {} starts, {:.0f} s of game time in {:.3f} s; {}\n",
               options.days, options.sessions, schedule.Sessions(), schedule.GameSeconds(), wall,
               end > 0
                   ? fmt::format("the end of the content (the last chapter beaten, the main quest line done) "
                                 "on day {}",
                                 end)
                   : std::string("the end of the content not reached"));
    return 0;
}

// Needs only the assets, and unlike CheckGameData it also binds the screens, stores no verdict and
// prints its report even when nothing is wrong. Defects make the exit code 1.
int App::CheckData(const AppOptions& options)
{
    std::string error;
    const auto assets = AssetsLocator::Find(options.assetsDir, error);
    if (!assets)
        return Fail(error);
    RegisterGameComponents();
    // The screens are built and bound headless, on an engine of their own, and their labels are
    // measured with the game's fonts.
    engine::Engine engine(std::make_unique<engine::ManualClock>(HeadlessGame::kFrameDelta));
    engine::SdlFontChain fonts;
    if (!fonts.Open(error))
        return Fail("the labels cannot be measured: " + error);
    engine::ui::Label::SetFontMetrics(&fonts);
    const DataLoadReport report =
        DataChecker::Run(*assets, TableRegistry::Game(), true, true, false, &ScreenBindingCheck::Run);
    // The metrics are a plain pointer to the local fonts, so they are withdrawn before the fonts
    // go out of scope.
    engine::ui::Label::SetFontMetrics(nullptr);
    fmt::print("{}", report.ToText());
    if (!report.Ok())
        return Fail(
            fmt::format("{} defects in the data tables of {}", report.DefectCount(), assets->string()));
    return 0;
}

} // namespace app
