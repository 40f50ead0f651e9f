#pragma once

#include "core/TSingletonMono.h"
#include "player/AnalyticsEnums.h"
#include "player/PlayerAnalytics.h"
#include "services/AnalyticsService.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Reports the player's progress as analytics events: the four state events queued at every race
// stage and sent one per second, and the two start-up events. Without a working analytics service
// nothing is queued and the game runs on.
class AnalyticsManager : public TSingletonMono<AnalyticsManager>
{
public:
    static constexpr float FlushReservedTime = 1.0f;

    // Starts the dependency check; reports ready at once. `userId` is the pseudonymous id, empty
    // until the player has consented.
    void Start(services::AnalyticsService& service, std::function<std::string()> userId);
    void RefreshUserId();
    bool IsReady() const { return _ready; }

    void WriteAllDataAndFlush();
    void WriteData(eAnalyticsEventType eventType);
    // The parameters of the event, in a list kept between events: valid until the next call.
    const std::vector<services::AnalyticsService::Parameter>& GetEventParameters(eAnalyticsEventType eventType);
    static std::string GetCustomEventName(eAnalyticsEventType eventType);
    void BroadcastEnteredLoading();
    void BroadcastEnteredNarration();

    std::size_t Queued() const { return _logEventTrigger.size(); }

protected:
    void OnInitialize() override {}
    void Update() override;

private:
    // The common "Dday" parameter.
    static services::AnalyticsService::Parameter Dday();
    // Sends an event; without internet it logs that `caller` dropped it.
    void Broadcast(const char* name, const char* caller,
                   std::vector<services::AnalyticsService::Parameter> params);

    services::AnalyticsService* _service = nullptr;
    std::function<std::string()> _userId;
    bool _ready = false;
    std::deque<eAnalyticsEventType> _logEventTrigger;
    float _elapsedTimeForFlush = 0.0f;
    // Filled again for each event, so that sending one allocates nothing once they have all gone.
    std::vector<services::AnalyticsService::Parameter> _params;
    PlayerAnalytics::Flags _flags;
};
