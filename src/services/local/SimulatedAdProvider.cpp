/*
 * Plays the part of a rewarded-ad SDK from settings alone, posting its answers through After so
 * that they arrive later, as a real SDK's would. Initialize decides whether loads can succeed,
 * Load sets the ready flag when its answer arrives, and Show spends that flag and reports the
 * outcome of its turn. Event callbacks are looked up in events_ when an answer runs, so a later
 * Subscribe also takes effect for answers already on the way.
 */
#include "services/local/SimulatedAdProvider.h"

#include "services/local/Delivery.h"

namespace services
{

SimulatedAdProvider::SimulatedAdProvider(EngagementConfig::Ads settings, AdPresenter* presenter)
    : settings_(std::move(settings)), presenter_(presenter),
      self_(std::make_shared<SimulatedAdProvider*>(this))
{
}

SimulatedAdProvider::~SimulatedAdProvider() = default;

void SimulatedAdProvider::After(double seconds, std::function<void(SimulatedAdProvider&)> job)
{
    // The provider is the lasting owner of self_, so its destruction expires this weak reference
    // and a job still waiting does nothing.
    std::weak_ptr<SimulatedAdProvider*> self = self_;
    Delivery::Post(ServiceConfig::Injection{ServiceConfig::Injection::Fail::None, seconds},
                   [self, job = std::move(job)]
                   {
                       if (auto provider = self.lock())
                           job(**provider);
                   });
}

void SimulatedAdProvider::Initialize(const std::string& sdkKey, const std::string& userId,
                                     std::function<void(bool ok, const std::string& error)> initialized)
{
    userId_ = userId;
    const bool ok =
        settings_.enabled && !sdkKey.empty() && sdkKey == settings_.sdkKey && !settings_.unitId.empty();
    initialized_ = ok;
    const char* why = !settings_.enabled
                          ? "ads are off in the configuration (ads.enabled)"
                          : "no SDK key and unit id in the configuration (ads.sdkKey, ads.unitId)";
    After(0.0, [ok, why, initialized = std::move(initialized)](SimulatedAdProvider&)
          { initialized(ok, ok ? std::string{} : why); });
}

void SimulatedAdProvider::Load(const std::string& unitId)
{
    const int attempt = ++loads_;
    // Decided at the call, not at delivery. With loadFailures at 2, attempts 1 and 2 fail and
    // attempt 3 is the first that can load.
    const bool fails =
        !initialized_ || unitId != settings_.unitId || !settings_.fill || attempt <= settings_.loadFailures;
    After(settings_.loadSeconds,
          [fails](SimulatedAdProvider& me)
          {
              me.ready_ = !fails;
              if (fails && me.events_.loadFailed)
                  me.events_.loadFailed(me.settings_.fill ? "load failed" : "no fill");
              else if (!fails && me.events_.loaded)
                  me.events_.loaded();
          });
}

void SimulatedAdProvider::Show(const std::string& unitId, const std::string& placement)
{
    using Outcome = EngagementConfig::Ads::Outcome;
    const auto& outcomes = settings_.showOutcomes;
    // Refused shows use up a turn too. With two outcomes configured, turns 0, 1 and 2 pick entries
    // 0, 1 and 1: the last one repeats.
    const std::size_t turn = static_cast<std::size_t>(shows_++);
    const Outcome outcome =
        outcomes.empty() ? Outcome::RewardThenHidden : outcomes[std::min(turn, outcomes.size() - 1)];
    if (!IsReady(unitId) || outcome == Outcome::DisplayFailed)
    {
        After(0.0,
              [](SimulatedAdProvider& me)
              {
                  if (me.events_.displayFailed)
                      me.events_.displayFailed("the ad could not be displayed");
              });
        return;
    }
    // One load pays for one show: showing again before another load succeeds ends in
    // displayFailed.
    ready_ = false;
    After(0.0,
          [](SimulatedAdProvider& me)
          {
              if (me.events_.displayed)
                  me.events_.displayed();
          });
    if (outcome == Outcome::NoAnswer)
        return;
    std::weak_ptr<SimulatedAdProvider*> self = self_;
    // The presenter calls this outside After, so it needs its own check that the provider still
    // exists.
    auto closed = [self, outcome]
    {
        auto provider = self.lock();
        if (!provider)
            return;
        SimulatedAdProvider& me = **provider;
        if (outcome == Outcome::RewardThenHidden && me.events_.rewardReceived)
            me.events_.rewardReceived();
        if (me.events_.hidden)
            me.events_.hidden();
    };
    if (presenter_)
        presenter_->Present(placement, settings_.adSeconds, std::move(closed));
    else
        After(0.0, [closed](SimulatedAdProvider&) { closed(); });
}

} // namespace services
