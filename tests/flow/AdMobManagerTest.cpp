/*
 * Runs the ad manager against a simulated provider and checks when it loads ads, how it stops and
 * restores game time, and what it pays out. The manager's calls pass through a recording wrapper
 * to the simulation, while provider events go straight to the manager's callbacks. Start has to
 * come before Watch, because it builds both providers and wires the manager to the fixture.
 * Rewards and counts land in one shared list, so their order can be checked too.
 */
#include "flow/AdMobManager.h"

#include "core/TimeManager.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Time.h"
#include "services/local/SimulatedAdProvider.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

using Outcome = services::EngagementConfig::Ads::Outcome;

// Records when the manager asked for a load, on the fixture's clock.
class RecordingProvider final : public services::RewardedAdProvider
{
public:
    explicit RecordingProvider(services::RewardedAdProvider& inner) : inner_(inner) {}
    void Initialize(const std::string& key, const std::string& user,
                    std::function<void(bool, const std::string&)> done) override
    {
        inner_.Initialize(key, user, std::move(done));
    }
    void SetUserId(const std::string& user) override { inner_.SetUserId(user); }
    void Subscribe(Events events) override
    {
        // A copy is kept before the move, so a test can raise a provider event itself, even after
        // the ad has ended.
        captured = events;
        inner_.Subscribe(std::move(events));
    }
    void Load(const std::string& unit) override
    {
        // Noted before forwarding, so a load that fails is recorded as well.
        loadTimes.push_back(engine::Time::realtimeSinceStartup());
        inner_.Load(unit);
    }
    bool IsReady(const std::string& unit) const override { return inner_.IsReady(unit); }
    void Show(const std::string& unit, const std::string& placement) override
    {
        inner_.Show(unit, placement);
    }

    std::vector<double> loadTimes;
    Events captured;

private:
    // Not owned: the provider passed in must outlive this wrapper.
    services::RewardedAdProvider& inner_;
};

class AdMobManagerTest : public testing_support::EngineFixture
{
protected:
    // The dispatcher is shared by the whole process, so callbacks left by an earlier test are
    // dropped here.
    AdMobManagerTest() { engine::MainThreadDispatcher::Shared().Clear(); }
    // The time scale is global and one test ends with it at 0.5; resetting it keeps that from
    // reaching the next test.
    ~AdMobManagerTest() override { engine::Time::SetTimeScale(1.0f); }

    // Overwrites the key, unit, load time and timeout, so a test only chooses the remaining
    // settings, such as outcomes, fill or load failures.
    void Start(services::EngagementConfig::Ads settings)
    {
        settings.sdkKey = std::string(86, 'k');
        settings.unitId = "0123456789abcdef";
        settings.loadSeconds = 0.0;
        settings.showTimeoutSeconds = 30.0;
        simulated = std::make_unique<services::SimulatedAdProvider>(settings, nullptr);
        recording = std::make_unique<RecordingProvider>(*simulated);
        AdMobManager::Settings wiring;
        wiring.SdkKey = settings.sdkKey;
        wiring.UnitId = settings.unitId;
        wiring.ShowTimeoutSeconds = settings.showTimeoutSeconds;
        // Read through a callback, so a test can change the id after Start.
        wiring.UserId = [this] { return userId; };
        wiring.NoAdToast = [this] { ++toasts; };
        wiring.CountWatched = [this] { events.push_back("counted"); };
        AdMobManager::Instance().Start(*recording, std::move(wiring));
    }
    void Watch()
    {
        AdMobManager::Instance().GenerateReward([this] { events.push_back("reward"); }, "AD_2XSpeed");
    }

    // Declared before the wrapper that refers to it, so it is destroyed after it.
    std::unique_ptr<services::SimulatedAdProvider> simulated;
    std::unique_ptr<RecordingProvider> recording;
    std::string userId;
    std::vector<std::string> events;
    int toasts = 0;
};

TEST_F(AdMobManagerTest, FailedLoadsBackOffTwoFourEightSixteenThirtyTwoSixtyFourThenSixtyFour)
{
    services::EngagementConfig::Ads settings;
    settings.fill = false;
    Start(settings);
    // The seven expected gaps add up to 190 seconds; 60 * 300 frames, 300 seconds at 60 frames a
    // second, leave room for them while still ending the loop if loads stop coming.
    for (int i = 0; i < 60 * 300 && recording->loadTimes.size() < 8; ++i)
        Frames(1);
    ASSERT_EQ(recording->loadTimes.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    // Eight loads give seven gaps. The tolerance of 2.5 frames, about 0.04 seconds, allows for
    // retries that can only start on a frame.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(recording->loadTimes[i + 1] - recording->loadTimes[i], expected[i], 2.5 / 60.0) << i;
}

TEST_F(AdMobManagerTest, AWatchedAdStopsTheGameAndPaysOnceEvenWhenTheRewardEventRepeats)
{
    Start({});
    Frames(3);
    // Set to true first, so that both its fall during the ad and its return afterwards can be
    // seen.
    TimeManager::Instance().IsActiveTimeFlow = true;
    Watch();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(TimeManager::Instance().IsActiveTimeFlow);
    Watch(); // dropped while the ad is up
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "counted"})) << "the action runs before the count";
    EXPECT_EQ(AdMobManager::Instance().adCount, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
    EXPECT_FALSE(AdMobManager::Instance().IsFlowRunning());
    recording->captured.rewardReceived(); // late or repeated: nothing left to grant
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(AdMobManager::Instance().adCount, 1);
}

TEST_F(AdMobManagerTest, AnAdThatNeverAnswersEndsAfterTheTimeOutWithTheTimeGivenBack)
{
    services::EngagementConfig::Ads settings;
    // One outcome for each show, in this order: the first Watch gets no answer and the two in the
    // loop below get the others.
    settings.showOutcomes = {Outcome::NoAnswer, Outcome::HiddenOnly, Outcome::DisplayFailed};
    Start(settings);
    Frames(3);
    // A scale other than 1 shows that the earlier value is put back, not a fixed default.
    engine::Time::SetTimeScale(0.5f);
    Watch();
    // 10 seconds is short of the 30-second timeout, and the 21 more below bring it to 31. The wait
    // has to be measured in unscaled time, since the time scale is 0 while the ad is up.
    Frames(60 * 10);
    EXPECT_TRUE(AdMobManager::Instance().IsFlowRunning());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Frames(60 * 21);
    EXPECT_FALSE(AdMobManager::Instance().IsFlowRunning());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the time scale from before the ad";
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
    // Closed without reward, and failing to display: neither pays.
    for (int i = 0; i < 2; ++i)
    {
        // Gives the next ad frames to load; with none ready, Watch would not start a show.
        Frames(3);
        Watch();
        Frames(3);
        EXPECT_FALSE(AdMobManager::Instance().IsFlowRunning()) << i;
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(AdMobManager::Instance().adCount, 0);
}

TEST_F(AdMobManagerTest, NoAdReadyShowsTheToastAndAsksForALoad)
{
    services::EngagementConfig::Ads settings;
    settings.loadFailures = 1;
    Start(settings);
    // The first load has failed by now, and its retry is due only after about two seconds. The one
    // extra load counted below therefore comes from Watch itself and not from the retry timer.
    Frames(2);
    const auto loads = recording->loadTimes.size();
    Watch();
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(recording->loadTimes.size(), loads + 1);
    EXPECT_FALSE(AdMobManager::Instance().IsFlowRunning());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Ads switched off in the settings: the SDK never starts, no ad loads, and every request meets the
// "no ad is ready" notice and pays nothing.
TEST_F(AdMobManagerTest, AdsSwitchedOffNeverPlayAndEveryRequestMeetsNoAdReady)
{
    services::EngagementConfig::Ads settings;
    settings.enabled = false;
    Start(settings);
    Frames(60);
    for (int i = 0; i < 2; ++i)
    {
        Watch();
        Frames(30);
    }
    EXPECT_EQ(toasts, 2);
    EXPECT_EQ(simulated->Shows(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(AdMobManager::Instance().adCount, 0);
    EXPECT_FALSE(AdMobManager::Instance().IsFlowRunning());
}

TEST_F(AdMobManagerTest, TheSdkSeesThePseudonymousIdOnlyAfterConsent)
{
    Start({});
    EXPECT_EQ(simulated->UserId(), "");
    userId = "pseudonym";
    // The manager fetches the id again through the UserId callback and passes it on to the
    // provider.
    AdMobManager::Instance().RefreshUserId();
    EXPECT_EQ(simulated->UserId(), "pseudonym");
}

} // namespace
