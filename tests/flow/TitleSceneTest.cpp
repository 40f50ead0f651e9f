#include "flow/TitleScene.h"

#include "FlowWorld.h"
#include "GuideWorld.h"
#include "battle/BattleComponents.h"
#include "core/AddressablesSystem.h"
#include "data/LocalizingManager.h"
#include "flow/NotifyGuestLogin.h"
#include "engine/AudioBackend.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "flow/BootScenes.h"
#include "flow/DeviceTimeCheck.h"
#include "flow/GameSceneSetup.h"
#include "flow/OpeningScene.h"
#include "flow/SceneUiLink.h"
#include "flow/ScriptRunner.h"
#include "flow/TestScript.h"
#include "flow/TitleStartupLink.h"
#include "services/BackendTimeService.h"
#include "services/local/AsioDaytimeClient.h"
#include "support/RunLanguage.h"
#include "support/UiDriver.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

using flow_test::FlowRun;

// A backend clock that answers at once with a fixed time.
class FixedBackendTime final : public services::BackendTimeService
{
public:
    explicit FixedBackendTime(std::string utc) : utc_(std::move(utc)) {}
    void GetServerTime(std::function<void(bool, const std::string&)> done) override
    {
        done(true, "{\"utcTime\": \"" + utc_ + "\"}");
    }

private:
    std::string utc_;
};

// The title's services as a test sets them: each call recorded; the remote configuration, the
// time check and the catalogue answer as the test says.
class FakeStartup final : public TitleStartupLink
{
public:
    std::string AppVersion() const override { return "1.5.0"; }
    void SetupNetwork() override { calls.push_back("SetupNetwork"); }
    void StartAnalytics() override { calls.push_back("StartAnalytics"); }
    void FetchRemoteConfig(std::function<void(bool, const std::string&)> done) override
    {
        calls.push_back("FetchRemoteConfig");
        const bool ok = configFailures-- <= 0;
        engine::MainThreadDispatcher::Shared().Post([done, ok] { done(ok, ok ? "" : "offline"); });
    }
    std::string RemoteString(const std::string&) const override { return requiredVersion; }
    void StartTimeCheck() override
    {
        calls.push_back("StartTimeCheck");
        if (backend)
            DeviceTimeCheck::Instance().BeginWithBackend(*backend, {});
        else if (noTimeServer)
        {
            // No server to ask, and the device clock is not trusted.
            static services::AsioDaytimeClient unasked{{}};
            DeviceTimeCheck::Settings settings;
            settings.TrustLocalClockWhenUnreachable = false;
            DeviceTimeCheck::Instance().Begin(unasked, settings);
        }
    }
    void StartContent(engine::Behaviour& host) override
    {
        calls.push_back("StartContent");
        // The chain with no content service behind it.
        if (catalogueAnswers)
            DataManager::Addressables().Initialize(host, {}, {});
    }
    void StartAds() override { calls.push_back("StartAds"); }
    void StartNotifications() override { calls.push_back("StartNotifications"); }
    void PlayerReady(bool resumed) override
    {
        calls.push_back(resumed ? "PlayerReady resumed" : "PlayerReady new");
    }
    void OpenStorePage() override { calls.push_back("OpenStorePage"); }
    void Quit() override
    {
        calls.push_back("Quit");
        ++quits;
    }

    std::vector<std::string> calls;
    int configFailures = 0;
    std::string requiredVersion = "1.4.0";
    services::BackendTimeService* backend = nullptr;
    bool noTimeServer = false;
    bool catalogueAnswers = true;
    int quits = 0;
};

class TitleSceneTest : public ::testing::Test
{
protected:
    void Start(const std::string& folder = {}, services::ServiceConfig config = {})
    {
        DataManager::Addressables().Clear();
        const auto where = folder.empty() ? data.Path() : data.Path() / folder;
        std::filesystem::create_directories(where);
        run.emplace(where, std::move(config));
        engine::ComponentRegistry::RegisterEngineComponents();
        RegisterBattleComponents();
        BootScenes::RegisterComponents();
        BootScenes::RegisterScenes(run->engine().sceneManager());
        engine::Input::SetScreenSize(540, 960);
        auto& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<engine::ui::EventSystem>();
        engine::GameObject::DontDestroyOnLoad(events);
        TitleScene::SetLinks(&startup, nullptr, nullptr);
        TitleScene::SetStepTimeout(5.0);
        TitleScene::SetReporter([this](const std::string& line) { lines.push_back(line); });
        driver.emplace(run->engine());
        run->engine().sceneManager().LoadScene("TitleScene");
        engine::GameObject::Find("TitleScene")->GetComponent<TitleScene>()->StartScene();
    }
    ~TitleSceneTest() override
    {
        TitleScene::SetLinks(nullptr, nullptr, nullptr);
        TitleScene::SetReporter({});
        DataManager::Addressables().IsLoad = false;
        if (DeviceTimeCheck::HasInstance())
            DeviceTimeCheck::Instance().Stop();
    }

    bool FramesUntilVisible(const std::string& path, int limit = 1200)
    {
        return run->FramesUntil([&] { return driver->IsVisible(path); }, limit);
    }
    // Whether the start-up's notice shows within its wait and says `words`.
    ::testing::AssertionResult NoticeSays(const std::string& words)
    {
        if (!FramesUntilVisible("TitleScene/NotifyStartupRect/Btn_Retry", 2400))
            return ::testing::AssertionFailure() << "no notice after " << ::testing::PrintToString(lines);
        const std::string text = driver->Text("TitleScene/NotifyStartupRect/Text_WarningText");
        if (text.find(words) == std::string::npos)
            return ::testing::AssertionFailure() << "the notice says: " << text;
        return ::testing::AssertionSuccess();
    }
    // Consent and, without a remembered user, the guest sign-in, by taps.
    void ConsentAndSignIn(bool signIn)
    {
        ASSERT_TRUE(FramesUntilVisible("TitleScene/ConsentPreference/Dialog/Btn_Accept"));
        EXPECT_FALSE(driver->CanClick("TitleScene/ConsentPreference/Dialog/Btn_Accept"))
            << "nothing ticked yet";
        ASSERT_TRUE(driver->Click("TitleScene/ConsentPreference/Dialog/Toggle_All"));
        ASSERT_TRUE(driver->Click("TitleScene/ConsentPreference/Dialog/Btn_Accept"));
        if (!signIn)
            return;
        ASSERT_TRUE(FramesUntilVisible("TitleScene/LoginRect/GoogleRect/Btn_GuestLogin"));
        ASSERT_TRUE(driver->Click("TitleScene/LoginRect/GoogleRect/Btn_GuestLogin"));
        // The confirmation is headed by its question, not by a button's word.
        EXPECT_EQ(driver->Text("TitleScene/LoginRect/NotifyGuestLogin/TitleImg/Text_Title"),
                  LocalizingManager::GetLocalizing(NotifyGuestLogin::kTitleKey));
        ASSERT_TRUE(driver->Click("TitleScene/LoginRect/NotifyGuestLogin/Btn_Confirm"));
    }
    std::vector<std::string> Steps() const
    {
        std::vector<std::string> steps;
        for (const std::string& line : lines)
            if (line.starts_with("start-up: ") && !line.starts_with("start-up: waiting"))
                steps.push_back(line.substr(10));
        return steps;
    }
    bool Reported(const std::string& line) const { return std::ranges::find(lines, line) != lines.end(); }

    testing_support::TempDir data;
    std::optional<FlowRun> run;
    std::optional<testing_support::UiDriver> driver;
    FakeStartup startup;
    std::vector<std::string> lines;
};

// A first start: consent, the guest sign-in, then every manager in its order, and the tap to start.
TEST_F(TitleSceneTest, TheStartUpInitialisesTheManagersInTheirOrder)
{
    Start();
    ConsentAndSignIn(true);
    ASSERT_TRUE(FramesUntilVisible("TitleScene/Btn_SceneChangeRect")) << ::testing::PrintToString(lines);
    const std::vector<std::string> order = {"DataManager",  "RuntimePreference",    "AnalyticsManager",
                                            "RemoteConfig", "CameraManager",        "BackendManager",
                                            "TimeManager",  "AddressablesSystem",   "EffectManager",
                                            "QuestManager", "BackgroundManager",    "NetworkManager",
                                            "AdMobManager", "NotificationsManager", "AppsFlyer"};
    EXPECT_EQ(Steps(), order);
    const std::vector<std::string> calls = {"SetupNetwork",   "StartAnalytics",    "FetchRemoteConfig",
                                            "StartTimeCheck", "StartContent",      "PlayerReady new",
                                            "StartAds",       "StartNotifications"};
    EXPECT_EQ(startup.calls, calls);
    EXPECT_TRUE(Reported("title: waiting for the consent"));
    EXPECT_TRUE(Reported("title: waiting for the sign-in choice"));
    EXPECT_EQ(DataManager::Addressables().State(), AddressablesSystem::eState::Complete);
    EXPECT_EQ(Player::Data().ConnectAmount(), 1u);
    EXPECT_TRUE(Player::Data().Consented());
}

// An app older than the remote's required version stops at the update notice.
TEST_F(TitleSceneTest, AnOldAppStopsAtTheUpdateNotice)
{
    startup.requiredVersion = "1.5.1";
    Start();
    ConsentAndSignIn(true);
    ASSERT_TRUE(FramesUntilVisible("TitleScene/NotifyNewVersionRect/Btn_Market"));
    run->Frames(300);
    EXPECT_FALSE(driver->IsVisible("TitleScene/Btn_SceneChangeRect"));
    EXPECT_EQ(std::ranges::count(startup.calls, "StartTimeCheck"), 0);
    EXPECT_EQ(driver->Text("TitleScene/NotifyNewVersionRect/Btn_Market"),
              LocalizingManager::GetLocalizing(9611));
    const auto& played = dynamic_cast<const engine::NullAudioBackend&>(run->engine().audio()).played();
    EXPECT_EQ(std::ranges::count_if(played, [](const auto& p) { return p.clip == "Sound/UI/Popup_Open"; }), 1)
        << "the notice opens with its sound";
    ASSERT_TRUE(driver->Click("TitleScene/NotifyNewVersionRect/Btn_Market"));
    EXPECT_EQ(startup.quits, 1);
    const std::vector<std::string> last(startup.calls.end() - 2, startup.calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"OpenStorePage", "Quit"})) << "the store page, then the quit";
}

// Each box shows a tick exactly while it is on and an empty frame otherwise; "Agree to all" ticks or
// clears all three; Accept lights exactly when both the privacy policy and the terms are ticked.
TEST_F(TitleSceneTest, EachConsentBoxShowsItsTickAndAcceptLightsExactlyWithBoth)
{
    Start();
    const std::string dialog = "TitleScene/ConsentPreference/Dialog/";
    ASSERT_TRUE(FramesUntilVisible(dialog + "Btn_Accept"));
    struct Step
    {
        const char* tap;
        std::array<bool, 3> ticked; // all, privacy, terms
        bool accept;
    };
    const Step steps[] = {
        {nullptr, {false, false, false}, false},      {"Toggle_All", {true, true, true}, true},
        {"Toggle_All", {false, false, false}, false}, {"Toggle_Privacy", {false, true, false}, false},
        {"Toggle_Terms", {true, true, true}, true},   {"Toggle_Privacy", {false, false, true}, false},
    };
    const char* const boxes[] = {"Toggle_All", "Toggle_Privacy", "Toggle_Terms"};
    for (const Step& step : steps)
    {
        if (step.tap)
        {
            ASSERT_TRUE(driver->Click(dialog + step.tap));
        }
        run->Frames(1);
        const std::string after = step.tap ? step.tap : "nothing";
        for (std::size_t i = 0; i < 3; ++i)
        {
            EXPECT_TRUE(driver->IsVisible(dialog + boxes[i] + "/Box")) << boxes[i] << " after " << after;
            EXPECT_EQ(driver->IsVisible(dialog + boxes[i] + "/Box/Check"), step.ticked[i])
                << boxes[i] << " after " << after;
        }
        EXPECT_EQ(static_cast<bool>(driver->CanClick(dialog + "Btn_Accept")), step.accept)
            << "after " << after;
    }
}

// Once the logo is in, a sweep of light crosses both its graphics in half a second, then rests for
// a second and a quarter before the next.
TEST_F(TitleSceneTest, TheLogoShineSweepsBothGraphicsAndRests)
{
    Start();
    ASSERT_TRUE(FramesUntilVisible("TitleScene/ConsentPreference/Dialog/Btn_Accept"));
    const auto shine = [this](const char* path)
    {
        const auto* graphic = driver->Find(path)->GetComponent<engine::ui::Graphic>();
        return graphic->material().GetFloat("_ShineLocation", -1.0f);
    };
    std::vector<float> sweep;
    for (int frame = 0; frame < 240; ++frame)
    {
        run->Frames(1);
        const float logo = shine("TitleScene/Img_Logo");
        ASSERT_EQ(logo, shine("TitleScene/Img_Logo/TitleLogo")) << frame;
        sweep.push_back(logo);
    }
    ASSERT_GE(*std::ranges::min_element(sweep), 0.0f) << "written every frame";
    // Runs of frames in turn: sweeping (the value rising) and resting (held at 0).
    std::vector<std::pair<bool, int>> runs;
    for (std::size_t i = 1; i < sweep.size(); ++i)
    {
        const bool rising = sweep[i] > sweep[i - 1];
        if (rising)
            EXPECT_NEAR(sweep[i] - sweep[i - 1], 2.0f / 60.0f, 1e-4f) << i;
        else
            EXPECT_EQ(sweep[i], 0.0f) << i;
        if (runs.empty() || runs.back().first != rising)
            runs.push_back({rising, 0});
        ++runs.back().second;
    }
    EXPECT_GT(*std::ranges::max_element(sweep), 0.95f);
    // Whole runs only: the first and the last may be cut by the sampling window.
    ASSERT_GE(runs.size(), 4u) << ::testing::PrintToString(runs);
    for (std::size_t i = 1; i + 1 < runs.size(); ++i)
        EXPECT_NEAR(runs[i].second, runs[i].first ? 29 : 76, 1)
            << (runs[i].first ? "half a second of sweep" : "a second and a quarter of rest");
}

// The boot scenes' canvases scale to the part of the screen the device leaves free, as the
// game's screens do.
TEST_F(TitleSceneTest, TheTitleCanvasScalesToTheSafeAreasWidth)
{
    engine::Input::SetSafeAreaInset({.top = 80, .right = 30, .bottom = 0, .left = 60});
    Start();
    const auto* scaler = engine::GameObject::Find("TitleScene")->GetComponent<engine::ui::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_FLOAT_EQ(scaler->scaleFactor(), 450.0f / 2400.0f);
    engine::Input::SetSafeAreaInset({});
}

// Every wait has an exit: a step that fails or never answers shows its notice; retry runs the step
// again, quit ends the app.
TEST_F(TitleSceneTest, AStepThatFailsShowsItsNoticeWithRetryOrQuit)
{
    FixedBackendTime offClock("2026-06-03T12:00:00.000Z"); // three hours off
    struct Case
    {
        const char* name;
        std::function<void(FakeStartup&)> set;
        const char* notice;
        bool retry;
    };
    const std::vector<Case> cases = {
        {"remote configuration", [](FakeStartup& s) { s.configFailures = 1; },
         "settings could not be fetched: offline", true},
        {"time check", [&](FakeStartup& s) { s.backend = &offClock; }, "clock is not right", false},
        {"no time server", [](FakeStartup& s) { s.noTimeServer = true; }, "No time server could be reached",
         false},
        {"catalogue", [](FakeStartup& s) { s.catalogueAnswers = false; }, "content catalogue did not answer",
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        startup = FakeStartup{};
        lines.clear();
        c.set(startup);
        Start(c.name);
        ConsentAndSignIn(true);
        ASSERT_TRUE(NoticeSays(c.notice));
        if (c.retry)
        {
            ASSERT_TRUE(driver->Click("TitleScene/NotifyStartupRect/Btn_Retry"));
            EXPECT_TRUE(FramesUntilVisible("TitleScene/Btn_SceneChangeRect"))
                << ::testing::PrintToString(lines);
            EXPECT_EQ(std::ranges::count(startup.calls, "FetchRemoteConfig"), 2);
            EXPECT_EQ(startup.quits, 0);
        }
        else
        {
            ASSERT_TRUE(driver->Click("TitleScene/NotifyStartupRect/Btn_Quit"));
            EXPECT_EQ(startup.quits, 1);
            run->Frames(60);
            EXPECT_FALSE(driver->IsVisible("TitleScene/Btn_SceneChangeRect"));
        }
        driver.reset();
        run.reset();
        if (DeviceTimeCheck::HasInstance())
            DeviceTimeCheck::Instance().Stop();
    }
}

// A sign-in that fails or never answers shows its notice; retry offers the choice again.
TEST_F(TitleSceneTest, ASignInThatFailsOrDoesNotAnswerShowsItsNotice)
{
    services::ServiceConfig guestFails;
    guestFails.auth.anonymous.fail = services::ServiceConfig::Injection::Fail::Faulted;
    services::ServiceConfig servicesSilent;
    servicesSilent.gameServices.outcome = services::ServiceConfig::GameServices::Outcome::NoAnswer;
    servicesSilent.gameServices.timeoutSeconds = 2.0;
    const std::vector<std::pair<std::string, services::ServiceConfig>> cases = {{"guest", guestFails},
                                                                                {"services", servicesSilent}};
    for (const auto& [name, config] : cases)
    {
        SCOPED_TRACE(name);
        startup = FakeStartup{};
        lines.clear();
        Start(name, config);
        ConsentAndSignIn(false);
        ASSERT_TRUE(FramesUntilVisible("TitleScene/LoginRect/GoogleRect/Btn_GuestLogin"));
        if (name == "guest")
        {
            ASSERT_TRUE(driver->Click("TitleScene/LoginRect/GoogleRect/Btn_GuestLogin"));
            ASSERT_TRUE(driver->Click("TitleScene/LoginRect/NotifyGuestLogin/Btn_Confirm"));
        }
        else
            ASSERT_TRUE(driver->Click("TitleScene/LoginRect/GoogleRect/Btn_GoogleLogin"));
        ASSERT_TRUE(NoticeSays("sign-in"));
        ASSERT_TRUE(driver->Click("TitleScene/NotifyStartupRect/Btn_Retry"));
        EXPECT_TRUE(FramesUntilVisible("TitleScene/LoginRect/GoogleRect/Btn_GuestLogin"));
        EXPECT_EQ(std::ranges::count(startup.calls, "StartAnalytics"), 0)
            << "the start-up waits for a sign-in";
        driver.reset();
        run.reset();
    }
}

// A save dated after the device clock ("OverTime") stops the start-up at its notice instead of
// waiting for a connection that never comes.
TEST_F(TitleSceneTest, ASaveFromTheFutureShowsItsNotice)
{
    {
        FlowRun later(data.Path(), {}, FlowRun::DefaultStart() + std::chrono::hours(48));
        later.NewGuest();
    }
    Start();
    ConsentAndSignIn(false);
    ASSERT_TRUE(NoticeSays("OverTime"));
    ASSERT_TRUE(driver->Click("TitleScene/NotifyStartupRect/Btn_Quit"));
    EXPECT_EQ(startup.quits, 1);
}

// A save that is gone stops the start-up at its notice; retry offers the sign-in again, and either
// sign-in makes a new save and takes the start-up on to the tap, its content loaded once.
TEST_F(TitleSceneTest, AfterAMissingSaveEitherSignInMakesANewSaveAndGoesOn)
{
    const std::pair<const char*, const char*> cases[] = {{"guest", "Btn_GuestLogin"},
                                                         {"game services", "Btn_GoogleLogin"}};
    for (const auto& [name, button] : cases)
    {
        SCOPED_TRACE(name);
        std::string uid;
        std::filesystem::create_directories(data.Path() / name);
        {
            FlowRun before(data.Path() / name);
            before.NewGuest();
            uid = before.Network().UserID();
            std::string error;
            ASSERT_EQ(before.store->AdminDelete("User", uid, error), services::DocumentStore::Status::Ok)
                << error;
        }
        startup = FakeStartup{};
        lines.clear();
        Start(name);
        ConsentAndSignIn(false);
        ASSERT_TRUE(NoticeSays("missing"));
        ASSERT_TRUE(driver->Click("TitleScene/NotifyStartupRect/Btn_Retry"));
        const std::string path = std::string("TitleScene/LoginRect/GoogleRect/") + button;
        ASSERT_TRUE(FramesUntilVisible(path));
        ASSERT_TRUE(driver->Click(path));
        if (driver->IsVisible("TitleScene/LoginRect/NotifyGuestLogin/Btn_Confirm"))
        {
            ASSERT_TRUE(driver->Click("TitleScene/LoginRect/NotifyGuestLogin/Btn_Confirm"));
        }
        EXPECT_TRUE(FramesUntilVisible("TitleScene/Btn_SceneChangeRect")) << ::testing::PrintToString(lines);
        EXPECT_NE(run->Network().UserID(), uid);
        EXPECT_FALSE(run->Stored(run->Network().UserID()).is_null()) << "the new save is written";
        EXPECT_EQ(std::ranges::count(startup.calls, "StartContent"), 1);
        driver.reset();
        run.reset();
    }
}

// The opening plays its rows and timelines in turn (a tap ends a timeline) until key 0, then the
// game scene's set-up runs once.
TEST_F(TitleSceneTest, TheOpeningAlternatesRowsAndTimelinesUntilTheGame)
{
    Start();
    ConsentAndSignIn(true);
    ASSERT_TRUE(FramesUntilVisible("TitleScene/Btn_SceneChangeRect"));
    GameSceneSetup setup;
    TestScript::SetTargetFrameRate(60);
    ASSERT_TRUE(driver->Click("TitleScene/Btn_SceneChangeRect"));
    ASSERT_TRUE(FramesUntilVisible("TitleScene/OpeningUI/Btn_Skip"));
    EXPECT_EQ(TestScript::TargetFrameRate(), 60) << "60 until the scene change";
    EXPECT_FALSE(Player::Data().JoinDate()->empty()) << "a first login records its join date";
    ASSERT_TRUE(driver->Click("TitleScene/OpeningUI/Btn_Skip"));
    run->Frames(1);
    EXPECT_EQ(TestScript::TargetFrameRate(), 30);
    EXPECT_FALSE(Player::Data().IsFirstLogin()) << "the next start goes straight to the game";
    // The title's own change would load the opening; here the test loads it.
    engine::GameObject::Destroy(engine::GameObject::Find("TitleScene"));
    run->Frames(1);
    lines.clear();
    run->engine().sceneManager().LoadScene("OpeningScene");
    engine::GameObject::Find("OpeningScene")->GetComponent<OpeningScene>()->StartScene();
    int taps = 0;
    for (int frame = 0; frame < 3000 && !setup.IsSetUp(); ++frame)
    {
        if (driver->CanClick("OpeningScene/Btn_Timeline"))
        {
            ASSERT_TRUE(driver->Click("OpeningScene/Btn_Timeline"));
            ++taps;
        }
        run->Frames(1);
    }
    EXPECT_TRUE(setup.IsSetUp());
    EXPECT_EQ(taps, 2);
    const std::vector<std::string> expected = {"opening: timeline 1", "opening: timeline 2",
                                               "scene GameScene"};
    EXPECT_EQ(lines, expected);
}

// The narration tells its cuts, each a picture under its caption in the player's language; after the
// last one it stays up under the title's cover, so the title is not seen again between it and the
// opening.
TEST_F(TitleSceneTest, TheNarrationShowsItsPicturesAndCaptionsAndStaysUpUnderTheCover)
{
    const testing_support::RunLanguage language(eLanguage::Japan);
    Start();
    ConsentAndSignIn(true);
    ASSERT_TRUE(FramesUntilVisible("TitleScene/Btn_SceneChangeRect"));
    GameSceneSetup setup;
    ASSERT_TRUE(driver->Click("TitleScene/Btn_SceneChangeRect"));
    const std::string narration = "TitleScene/OpeningUI/";
    EXPECT_EQ(driver->Text(narration + "Text_Hint"), LocalizingManager::GetLocalizing(521011));
    EXPECT_EQ(driver->Text(narration + "Btn_Skip/Text"), LocalizingManager::GetLocalizing(521012));
    for (const auto& [cut, key] : {std::pair{1, 521001}, std::pair{2, 521002}, std::pair{3, 521010}})
    {
        const std::string at = narration + "Cut_" + std::to_string(cut) + "/";
        ASSERT_TRUE(FramesUntilVisible(at + "Caption/Text", 60)) << cut << ": fades in";
        EXPECT_TRUE(driver->IsVisible(at + "Picture")) << cut;
        EXPECT_EQ(driver->Text(at + "Caption/Text"), LocalizingManager::GetLocalizing(key)) << cut;
        ASSERT_TRUE(driver->Click(narration + "Btn_Next"));
    }
    // The last tap ended it: the cover comes down over the last picture, which stays until then.
    EXPECT_FALSE(driver->IsVisible(narration + "Btn_Skip"));
    for (int frame = 0; frame < 50; ++frame)
    {
        ASSERT_TRUE(driver->IsVisible(narration + "Cut_3/Picture")) << "frame " << frame;
        run->Frames(1);
    }
}

// The opening tells its story in the game UI's dialogue box over its scene: the scene asks for it
// before the first row, whose line (the hero's, after the narration's storyteller) then comes
// before the first sequence.
TEST_F(TitleSceneTest, TheOpeningsLinesAreToldInTheDialogueBoxBeforeItsFirstSequence)
{
    class StoryUi final : public SceneUiLink
    {
    public:
        explicit StoryUi(flow_test::RecordingOverlay& overlay) : overlay_(overlay) {}
        void InitializeUI() override {}
        void AttachTutorial() override {}
        void ShowStory() override
        {
            overlay_.calls.push_back("story");
            ScriptRunner::SetOverlay(&overlay_);
        }
        void EnableGameUI() override {}

    private:
        flow_test::RecordingOverlay& overlay_;
    };
    Start();
    flow_test::RecordingOverlay overlay;
    StoryUi ui(overlay);
    GameSceneSetup setup;
    setup.Links().Ui = &ui;
    engine::GameObject::Destroy(engine::GameObject::Find("TitleScene"));
    run->Frames(1);
    lines.clear();
    run->engine().sceneManager().LoadScene("OpeningScene");
    engine::GameObject::Find("OpeningScene")->GetComponent<OpeningScene>()->StartScene();
    ASSERT_TRUE(run->FramesUntil([&] { return static_cast<bool>(overlay.finishLine); }, 600));
    flow_test::RecordingOverlay::Run(overlay.finishLine);
    run->Frames(2);
    EXPECT_EQ(overlay.calls, (std::vector<std::string>{"story", "dialogue 3", "close dialogue"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"opening: timeline 1"}))
        << "the first sequence after its lines";
    ScriptRunner::SetOverlay(nullptr);
}

} // namespace
