/*
 * Runs a rewarded ad from request to payout on top of the provider's events. Start initialises the
 * SDK, and its success callback subscribes to the events and loads the first ad. GenerateReward
 * stores the reward, pauses the game and shows the ad; the events then pay or discard that reward
 * and resume the game. Update does the timed work: due reloads, the time-out, and releasing the
 * flow so that another ad can be requested.
 */
#include "flow/AdMobManager.h"

#include "core/AddressablesSystem.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "flow/ToastMessageManager.h"
#include "player/Player.h"
#include "player/PlayerAdvertisement.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kNoAdTextKey = 504;
constexpr int kLongestBackOffExponent = 6;

// Real time keeps running while Pause holds the time scale at zero, so the time-out and the reload
// delay still advance behind an ad.
double Now()
{
    return engine::Time::realtimeSinceStartup();
}
} // namespace

void AdMobManager::Start(services::RewardedAdProvider& provider, Settings settings)
{
    DataManager::Addressables().State(AddressablesSystem::eState::AdMob);
    _provider = &provider;
    _settings = std::move(settings);
    if (!_settings.NoAdToast)
        _settings.NoAdToast = []
        {
            ToastMessageManager::Instance().ShowToastMessage(LocalizingManager::GetLocalizing(kNoAdTextKey),
                                                             eToastLength::Short);
        };
    if (!_settings.CountWatched)
        _settings.CountWatched = []
        { Player::SnapshotDataProperty().Advertisement().WatchedAdvertisement(); };
    const std::string userId = _settings.UserId ? _settings.UserId() : std::string{};
    // The callbacks hold this reference instead of a bare pointer, so an answer that arrives after
    // the manager is gone is ignored.
    engine::Ref<AdMobManager> self = this;
    provider.Initialize(_settings.SdkKey, userId,
                        [self](bool ok, const std::string& error)
                        {
                            AdMobManager* me = self.Get();
                            if (!me)
                                return;
                            if (!ok)
                            {
                                // No key is how a build without ads is configured; a wrong one is a fault.
                                if (me->_settings.SdkKey.empty())
                                    engine::Log::Info("ads: no SDK key configured; rewarded ads are off");
                                else
                                    engine::Log::Warning(
                                        "ads: the ad SDK did not start: {}; rewarded ads are off", error);
                                return;
                            }
                            // Subscribing comes first so that the result of this first load is
                            // heard.
                            me->Subscribe();
                            me->LoadRewardedAd();
                        });
    // Set without waiting for the SDK's answer, so a slow or failed start does not hold up
    // loading.
    IsLoad = true;
}

void AdMobManager::RefreshUserId()
{
    if (_provider)
        _provider->SetUserId(_settings.UserId ? _settings.UserId() : std::string{});
}

void AdMobManager::Subscribe()
{
    engine::Ref<AdMobManager> self = this;
    // Wraps a handler so that it ignores the event's arguments and runs only while the manager
    // exists; one wrapper thus fits events of different signatures.
    auto with = [self](auto handler)
    {
        return [self, handler](auto&&...)
        {
            if (AdMobManager* me = self.Get())
                handler(*me);
        };
    };
    services::RewardedAdProvider::Events events;
    events.loaded = with([](AdMobManager& me) { me._retryLoadAttemptCount = 0; });
    events.loadFailed = with(
        [](AdMobManager& me)
        {
            ++me._retryLoadAttemptCount;
            // The count is raised first, so the waits are 2, 4, 8 seconds and so on, staying at 64
            // from the sixth failure in a row until a load succeeds.
            const int exponent = std::min(kLongestBackOffExponent, me._retryLoadAttemptCount);
            me._retryAt = Now() + std::ldexp(1.0, exponent);
        });
    events.rewardReceived = with([](AdMobManager& me) { me.OnReward(); });
    events.hidden = with(
        [](AdMobManager& me)
        {
            // Not watched means the ad was closed before it paid. OnEnded gets false because the
            // load below follows in either case.
            if (!me._isWatched)
                me.OnEnded(false);
            me.LoadRewardedAd();
        });
    events.displayFailed = with([](AdMobManager& me) { me.OnEnded(true); });
    _provider->Subscribe(std::move(events));
}

void AdMobManager::LoadRewardedAd()
{
    // Clears the due time, or Update would start another load every frame.
    _retryAt = -1.0;
    if (_provider)
        _provider->Load(_settings.UnitId);
}

void AdMobManager::GenerateReward(std::function<void()> rewardAction, const std::string& adName)
{
    if (_flowRunning)
        return;
    _isWatched = false;
    _onCompletedReward = [this, rewardAction = std::move(rewardAction), adName]
    {
        if (rewardAction)
            rewardAction();
        // The attribution step would get adName with its placement parameters; it sends nothing.
        (void)adName;
        if (_settings.CountWatched)
            _settings.CountWatched();
    };
    if (!_provider || !_provider->IsReady(_settings.UnitId))
    {
        // The flow has not been marked as running yet, so the player can ask again as soon as an
        // ad has loaded.
        _onCompletedReward = nullptr;
        if (_settings.NoAdToast)
            _settings.NoAdToast();
        LoadRewardedAd();
        return;
    }
    // Flow state and pause are set before Show, so an event raised from inside that call already
    // finds them in place.
    _flowRunning = true;
    _showStarted = Now();
    Pause();
    _provider->Show(_settings.UnitId, adName);
}

void AdMobManager::OnReward()
{
    // Only the first reward of a running ad pays; a late or repeated event finds nothing to run.
    if (!_onCompletedReward)
        return;
    ++adCount;
    // Moved out and cleared before it runs, so a reward event raised during the callback cannot
    // pay twice. The explicit null is needed because a moved-from std::function has an unspecified
    // state.
    auto reward = std::move(_onCompletedReward);
    _onCompletedReward = nullptr;
    reward();
    _isWatched = true;
    Resume();
}

void AdMobManager::OnEnded(bool loadNext)
{
    _onCompletedReward = nullptr;
    // Here the flag means that the flow is over, not that the ad paid; Update waits for it before
    // releasing the flow.
    _isWatched = true;
    Resume();
    if (loadNext)
        LoadRewardedAd();
}

void AdMobManager::Pause()
{
    // Reached only past the _flowRunning check in GenerateReward, so a second request cannot save
    // the paused zero as the scale to restore.
    _timeScaleBefore = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    if (TimeManager::HasInstance())
    {
        _timeFlowBefore = TimeManager::Instance().IsActiveTimeFlow;
        TimeManager::Instance().IsActiveTimeFlow = false;
    }
    _paused = true;
}

void AdMobManager::Resume()
{
    // A display failure after the reward gets here a second time; the check keeps it from
    // overwriting a time scale changed since.
    if (!_paused)
        return;
    _paused = false;
    engine::Time::SetTimeScale(_timeScaleBefore);
    if (TimeManager::HasInstance())
        TimeManager::Instance().IsActiveTimeFlow = _timeFlowBefore;
}

void AdMobManager::Update()
{
    if (_retryAt >= 0.0 && Now() >= _retryAt)
        LoadRewardedAd();
    if (!_flowRunning)
        return;
    // The flow stays busy until the application has focus again, so no new ad can be requested
    // before the player is back in the game.
    if (_isWatched && _hasFocus)
    {
        _flowRunning = false;
        return;
    }
    if (!_isWatched && Now() - _showStarted > _settings.ShowTimeoutSeconds)
    {
        engine::Log::Warning("ads: the ad gave no answer in {} s; closed without a reward",
                             _settings.ShowTimeoutSeconds);
        // Loads the next ad here, since the hidden event that normally does so may not come.
        OnEnded(true);
        _flowRunning = false;
    }
}
