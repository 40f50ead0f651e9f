#pragma once

#include "core/TSingletonMono.h"
#include "services/RewardedAdProvider.h"

#include <functional>
#include <memory>
#include <string>

// Rewarded ads: shows the one ad unit, stops the game while it is up, runs the caller's reward
// once when the ad pays out, and keeps an ad loaded (with back-off after failed loads). An ad that
// never reports its end is closed after a time-out and the game resumes without a reward.
class AdMobManager : public TSingletonMono<AdMobManager>
{
public:
    struct Settings
    {
        std::string SdkKey;
        std::string UnitId;
        double ShowTimeoutSeconds = 90.0;
        // The pseudonymous user id, empty until the player has consented.
        std::function<std::string()> UserId;
        // The "no ad ready" toast; the default shows the localised text 504.
        std::function<void()> NoAdToast;
        // Counts one watched ad in the save; the default is the player's advertisement module.
        std::function<void()> CountWatched;
    };

    // Wires the SDK and starts it (marks the loading step, reports ready at once).
    void Start(services::RewardedAdProvider& provider, Settings settings);
    // Gives the SDK the current pseudonymous id (after a consent, for one).
    void RefreshUserId();

    void LoadRewardedAd();
    // Shows an ad and runs `rewardAction` once when it pays. Dropped while an ad flow runs.
    void GenerateReward(std::function<void()> rewardAction, const std::string& adName);

    int adCount = 0;
    bool IsFlowRunning() const { return _flowRunning; }
    int RetryLoadAttemptCount() const { return _retryLoadAttemptCount; }

protected:
    void OnInitialize() override {}
    void Update() override;
    void OnApplicationFocus(bool focus) override { _hasFocus = focus; }

private:
    void Subscribe();
    void OnReward();
    void OnEnded(bool loadNext);
    void Pause();
    void Resume();

    services::RewardedAdProvider* _provider = nullptr;
    Settings _settings;
    std::function<void()> _onCompletedReward;
    bool _isWatched = false;
    bool _flowRunning = false;
    bool _paused = false;
    bool _hasFocus = true;
    // What the ad stopped, given back as it was when the ad ends.
    float _timeScaleBefore = 1.0f;
    bool _timeFlowBefore = true;
    double _showStarted = 0.0;
    int _retryLoadAttemptCount = 0;
    // Unscaled time of the next load after a failure; negative when none is due.
    double _retryAt = -1.0;
};
