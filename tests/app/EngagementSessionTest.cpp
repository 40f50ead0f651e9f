#include "app/EngagementSession.h"

#include "app/BattleRun.h"
#include "app/GameView.h"
#include "app/OnlineSession.h"
#include "app/window/WindowAdPresenter.h"
#include "core/ClientConst.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/sdl/SdlImage.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/EventSystem.h"
#include "flow/AdMobManager.h"
#include "flow/AnalyticsManager.h"
#include "flow/GuideManager.h"
#include "flow/NetworkManager.h"
#include "player/Player.h"
#include "player/PlayerContext.h"
#include "player/SnapshotDataProperty.h"
#include "services/local/RunConfig.h"
#include "services/local/SimulatedAdProvider.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/UrlOpener.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSecond = 60;

// Hears what the window tells the game about its focus.
class FocusRecorder : public engine::Behaviour
{
public:
    std::vector<bool> seen;

protected:
    void OnApplicationFocus(bool focus) override { seen.push_back(focus); }
};

// The run as the executable wires it, in this process: the online and engagement sessions of a
// fresh data folder, the battle of a new player, the window's ad presenter.
class EngagementSessionTest : public ::testing::Test
{
protected:
    EngagementSessionTest()
    {
        engine::Log::SetMinimumLevel(engine::Log::Level::Error);
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        engine::PlayerPrefs::Reset();
        engine::Random::Shared().Seed(7);
        std::string error;
        // The ads as they come out of the box, but for a shorter ad.
        config = *services::RunConfig::Parse(R"({"ads": {"adSeconds": 3},
                                                     "links": {"allowed": ["https://store.example/"],
                                                               "store_page": "https://store.example/idlerpg"}})",
                                             "config.json", error);
        engine.sceneManager().RegisterBuilder("GameScene", [](engine::Scene&) {});
        engine.sceneManager().LoadScene("GameScene");
        FrameworkComponents::Register();
        auto& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<engine::ui::EventSystem>();
        focus = &engine::GameObject::Create("Focus").AddComponent<FocusRecorder>();
        engagement.SetAdPresenter(&presenter);
        const auto folder = data.Path() / "game";
        std::filesystem::create_directories(folder);
        // The device's preferences (the consent among them) go to the run's own cache folder.
        ClientConst::Initialize(folder);
        EXPECT_TRUE(online.Open(folder, config, error)) << error;
        EXPECT_TRUE(engagement.Open(folder, config, error)) << error;
        // The title's start-up steps that these services need, in its order, on a new player.
        PlayerContext context;
        battle.FillContext(context, engine.clock());
        online.SetupNetwork(context);
        NetworkManager::Instance().GenerateAnnoymously();
        engagement.StartAnalytics();
        EXPECT_TRUE(battle.Start(engine.clock(), error)) << error;
        engagement.StartAds();
        engagement.StartNotifications();
    }
    ~EngagementSessionTest() override
    {
        engine::PlayerPrefs::Reset();
        engine::Log::SetMinimumLevel(engine::Log::Level::Info);
    }

    std::vector<nlohmann::json> Analytics() const
    {
        std::ifstream in(data.Path() / "game" / "analytics.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    testing_support::TempDir data;
    services::RunConfig config;
    engine::Engine engine{std::make_unique<engine::ManualClock>(kFrame)};
    FocusRecorder* focus = nullptr;
    app::WindowAdPresenter presenter;
    app::OnlineSession online;
    app::EngagementSession engagement;
    app::BattleRun battle{false};
};

// A race stage queues the four state events, sent one a second with the stage's full name; a
// consent given during play gives the analytics and ad stand-ins the pseudonymous id at once.
TEST_F(EngagementSessionTest, ARaceStageLogsItsEventsAndAConsentReachesTheServicesAtOnce)
{
    engine.RunFrames(6 * kSecond);
    std::vector<nlohmann::json> events;
    for (const auto& line : Analytics())
        if (line["event"] != "LoadingEntered")
            events.push_back(line);
    ASSERT_GE(events.size(), 4u) << "the first race stage began";
    const std::vector<std::pair<const char*, std::vector<std::string>>> expected = {
        {"AssetsEvent",
         {"Dday", "Stage", "Purchased", "Gold", "Gem", "AttackDamage", "AttackSpeed", "HP", "HPRecovery",
          "CriticalProbability", "CriticalDamage", "DoubleShot", "TripleShot", "CharactersCount"}},
        {"QuestsEvent", {"Dday", "Stage", "QuestOrder"}},
        {"IntentsEvent",
         {"Dday", "Stage", "EnhancedAttackDamage", "EnhancedAttackSpeed", "EnhancedHP", "EnhancedHPRecovery",
          "EnhancedCriticalProbability", "EnhancedCriticalDamage", "EnhancedDoubleShot", "EnhancedTripleShot",
          "EnteredLibrary", "EnteredTreasure", "EnteredResearch", "EnteredPlunder", "PlayedBossRush",
          "PlayedSBD", "PlayedGoldDungeon", "PlayedTownOffense"}},
        {"ItemsEvent",
         {"Dday", "Stage", "SummonedEquip", "SummonedPartner", "SummonedSkill", "ReinforcedEquip",
          "ReinforcedSkill", "ReinforcedPartner", "ReinforcedRelic", "ReinforcedCharacter"}}};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const auto& [name, parameters] = expected[i];
        EXPECT_EQ(events[i]["event"], name);
        std::vector<std::string> names;
        for (const auto& item : events[i]["params"].items())
            names.push_back(item.key());
        std::vector<std::string> sorted = parameters;
        std::sort(sorted.begin(), sorted.end());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, sorted) << name;
        EXPECT_EQ(events[i]["params"]["Stage"], "보통 1-1") << name;
        EXPECT_EQ(events[i]["params"]["Dday"], "1") << name;
        EXPECT_EQ(events[i]["user"], "") << "no id before consent";
    }
    EXPECT_EQ(engagement.Ads().UserId(), "");

    Player::SnapshotDataProperty().ConsentedPrivacyPolicy();
    const std::string id = engagement.Ads().UserId();
    EXPECT_FALSE(id.empty()) << "the ad stand-in has the id at once";
    EXPECT_NE(id, NetworkManager::Instance().UserID()) << "pseudonymous, not the account id";
    const std::size_t before = Analytics().size();
    engine.RunFrames(40 * kSecond); // the next race stages
    const auto after = Analytics();
    ASSERT_GT(after.size(), before);
    for (std::size_t i = before; i < after.size(); ++i)
        EXPECT_EQ(after[i]["user"], id) << after[i].dump();

    Player::SnapshotDataProperty().DeclinedPrivacyPolicy();
    EXPECT_EQ(engagement.Ads().UserId(), "") << "a withdrawn consent takes the id back";
}

// The analytics service may answer while the title still signs in, before any save is loaded:
// asking for the id then finds no consent and no record, and gives none (it crashed before).
TEST_F(EngagementSessionTest, AServiceAskingForTheIdBeforeTheSaveIsLoadedGetsNone)
{
    Player::Reset(PlayerContext{});
    ASSERT_FALSE(Player::SnapshotDataProperty().HasData());
    AnalyticsManager::Instance().RefreshUserId();
    AdMobManager::Instance().RefreshUserId();
    EXPECT_EQ(engagement.Ads().UserId(), "");
}

// The game drawn into an offscreen window, with its HUD over the battle.
class EngagementWindowTest : public EngagementSessionTest
{
protected:
    void OpenView()
    {
        std::string error;
        surface = engine::SdlWindow::OpenOffscreen(540, 960, error);
        ASSERT_TRUE(surface) << error;
        ASSERT_TRUE(view.Open(surface->MakeBackend(view.fonts()), error)) << error;
    }

    std::unique_ptr<engine::SdlWindow> surface;
    app::GameView view;
};

// The simulated ad covers the window for its seconds: the game loses the focus and stops, a touch
// reaches nothing under it, and once it closes the reward is paid once and the game runs on.
TEST_F(EngagementWindowTest, TheSimulatedAdCoversTheWindowThenPaysOnceAndGivesTheGameBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenView());
    view.AttachToBattle(false); // no tutorial over the menu bar
    testing_support::UiDriver ui(engine);
    const char* store = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_Store";
    engine.RunFrames(kSecond); // the first ad loads
    ASSERT_TRUE(ui.CanClick(store));
    int rewards = 0;
    const bool flowBefore = TimeManager::Instance().IsActiveTimeFlow;
    AdMobManager::Instance().GenerateReward([&rewards] { ++rewards; }, "AD_2XSpeed");
    engine.RunFrames(2);
    ASSERT_TRUE(presenter.Showing());
    EXPECT_TRUE(ui.IsVisible("SimulatedAd/Backdrop"));
    EXPECT_EQ(ui.Text("SimulatedAd/Panel/Title"), "Simulated ad");
    EXPECT_EQ(ui.Text("SimulatedAd/Panel/Placement"), "AD_2XSpeed");
    EXPECT_EQ(ui.Text("SimulatedAd/Panel/Countdown"), "closes in 3 s");
    EXPECT_EQ(focus->seen, std::vector<bool>{false});
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(TimeManager::Instance().IsActiveTimeFlow);
    EXPECT_FALSE(ui.CanClick(store)) << "the ad takes every touch";

    // In the window: the whole game area is the ad's backdrop, its panel in the middle.
    surface->DrawFrame(view.drawer(), engine::Time::realtimeSinceStartup(), 0.0f);
    const testing_support::TempDir shots;
    std::string error;
    const auto file = (shots.Path() / "ad.png").string();
    ASSERT_TRUE(surface->SavePng(file, error)) << error;
    if (const char* keep = std::getenv("IDLERPG_KEEP_AD_SHOT"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    engine::SdlImage shot;
    ASSERT_TRUE(shot.Load(file, error)) << error;
    const auto near = [](engine::SdlImage::Pixel p, int r, int g, int b)
    { return std::abs(p.r - r) + std::abs(p.g - g) + std::abs(p.b - b) < 24; };
    for (const auto& [x, y] :
         {std::pair{10, 10}, std::pair{530, 950}, std::pair{270, 100}, std::pair{20, 480}})
        EXPECT_TRUE(near(shot.At(x, y), 10, 11, 18)) << x << "," << y;
    EXPECT_TRUE(near(shot.At(60, 480), 44, 50, 73)) << "the panel";

    engine.RunFrames(kSecond);
    EXPECT_EQ(ui.Text("SimulatedAd/Panel/Countdown"), "closes in 2 s");
    EXPECT_EQ(rewards, 0);
    engine.RunFrames(2 * kSecond + 3);
    EXPECT_FALSE(presenter.Showing());
    EXPECT_EQ(ui.Find("SimulatedAd"), nullptr);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(focus->seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(TimeManager::Instance().IsActiveTimeFlow, flowBefore) << "given back as it was";
    EXPECT_FALSE(AdMobManager::Instance().IsFlowRunning());
    EXPECT_EQ(AdMobManager::Instance().adCount, 1);
    EXPECT_TRUE(ui.CanClick(store));
}

// The configured store page is what the review popup's yes opens in the browser.
TEST_F(EngagementWindowTest, TheReviewPopupsYesOpensTheConfiguredStorePage)
{
    ASSERT_NO_FATAL_FAILURE(OpenView());
    view.AttachToBattle(false);
    testing_support::UiDriver ui(engine);
    std::vector<std::string> opened;
    UrlOpener::SetLauncher([&opened](const std::vector<std::string>& argv)
                           { return opened.push_back(argv.back()), true; });
    view.hud().OpenReviewPopup();
    engine.RunFrames(2);
    EXPECT_TRUE(ui.Click("UIManager/GameUI/USafeArea/URequestReviewUI/ContentBox/Btn_Yes"));
    UrlOpener::SetLauncher(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/idlerpg"});
}

// A button the tutorial has not reached yet answers a tap with its guide's hint, sliding in.
TEST_F(EngagementWindowTest, ALockedButtonsHintSlidesInAsANotice)
{
    ASSERT_NO_FATAL_FAILURE(OpenView());
    view.AttachToBattle(false);
    // The game scene starts the tutorial once the view is attached: the fixture's battle started
    // it before, with no buttons to lock.
    engine::GameObject::DestroyImmediate(&GuideManager::Instance().gameObject());
    GuideManager::Instance();
    testing_support::UiDriver ui(engine);
    engine.RunFrames(2);
    const char* letter = "UIManager/GameUI/USafeArea/USlideNotificationViewer/UOnlyLetterSlideViewer";
    EXPECT_FALSE(ui.IsVisible(letter));
    const char* store = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_Store";
    ASSERT_FALSE(ui.IsInteractable(store));
    ui.Tap(ui.Center(store));
    engine.RunFrames(12);
    EXPECT_TRUE(ui.IsVisible(letter));
    EXPECT_EQ(ui.Text(std::string(letter) + "/Text_Information"), LocalizingManager::GetLocalizing(521203));
}

} // namespace
