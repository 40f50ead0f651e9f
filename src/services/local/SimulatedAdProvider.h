#pragma once

#include "services/AdPresenter.h"
#include "services/RewardedAdProvider.h"
#include "services/local/EngagementConfig.h"

#include <memory>
#include <string>

namespace services
{

// An ad SDK driven by the configuration: fill or no fill, a run of failed loads, and the outcome
// of each show in turn (reward then hidden, hidden only, display failed, or no answer at all).
class SimulatedAdProvider final : public RewardedAdProvider
{
public:
    // `presenter` null: every ad closes at once (headless).
    SimulatedAdProvider(EngagementConfig::Ads settings, AdPresenter* presenter);
    ~SimulatedAdProvider() override;

    void Initialize(const std::string& sdkKey, const std::string& userId,
                    std::function<void(bool ok, const std::string& error)> initialized) override;
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void Subscribe(Events events) override { events_ = std::move(events); }
    void Load(const std::string& unitId) override;
    bool IsReady(const std::string& unitId) const override { return ready_ && unitId == settings_.unitId; }
    void Show(const std::string& unitId, const std::string& placement) override;

    const std::string& UserId() const { return userId_; }
    int Loads() const { return loads_; }
    int Shows() const { return shows_; }

private:
    // Runs `job` on the main thread after `seconds` of engine time, unless this provider is gone.
    void After(double seconds, std::function<void(SimulatedAdProvider&)> job);

    EngagementConfig::Ads settings_;
    AdPresenter* presenter_;
    Events events_;
    std::string userId_;
    bool initialized_ = false;
    bool ready_ = false;
    int loads_ = 0;
    int shows_ = 0;
    std::shared_ptr<SimulatedAdProvider*> self_;
};

} // namespace services
