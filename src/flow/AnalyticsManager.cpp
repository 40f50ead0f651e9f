/*
 * Sends analytics in two ways: queued reports on the player's state, and broadcasts that go out at
 * once. WriteAllDataAndFlush only queues the four report types; Update later takes one per
 * interval and passes it to WriteData, which collects the parameters and logs them. Both ways stay
 * closed until Start's dependency check has succeeded and set _ready. A report or broadcast that
 * finds no connection is dropped.
 */
#include "flow/AnalyticsManager.h"

#include "core/AddressablesSystem.h"
#include "core/ClientConst.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <chrono>
#include <stdexcept>

using Parameter = services::AnalyticsService::Parameter;

namespace
{
const char* ReachabilityText(bool reachable)
{
    return reachable ? "Reachable" : "NotReachable";
}
} // namespace

void AnalyticsManager::Start(services::AnalyticsService& service, std::function<std::string()> userId)
{
    _service = &service;
    _userId = std::move(userId);
    engine::Ref<AnalyticsManager> self = this;
    service.CheckAndFixDependencies(
        [self](const std::string& status)
        {
            AnalyticsManager* me = self.Get();
            if (!me)
                return;
            if (status != "Available")
            {
                engine::Log::Error("Could not resolve all analytics dependencies: {}", status);
                return;
            }
            me->_service->SetCollectionEnabled(true);
            me->RefreshUserId();
            // Set last, so no event is sent before collection is on and the user id is known. If
            // the check fails it stays false, and later requests are ignored instead of piling up.
            me->_ready = true;
        });
    IsLoad = true;
}

void AnalyticsManager::RefreshUserId()
{
    if (_service)
        _service->SetUserId(_userId ? _userId() : std::string{});
}

void AnalyticsManager::WriteAllDataAndFlush()
{
    if (!_ready)
        return;
    // Entries are not merged: two calls in a row queue eight reports, which take eight intervals
    // to send.
    for (auto type : {eAnalyticsEventType::Assets, eAnalyticsEventType::Quests, eAnalyticsEventType::Intents,
                      eAnalyticsEventType::Items})
        _logEventTrigger.push_back(type);
}

void AnalyticsManager::Update()
{
    if (_logEventTrigger.empty())
        return;
    // Time is counted only while something is queued and restarts at each send, so the first
    // report also waits a full interval.
    _elapsedTimeForFlush += engine::Time::deltaTime();
    if (_elapsedTimeForFlush < FlushReservedTime)
        return;
    _elapsedTimeForFlush = 0.0f;
    const eAnalyticsEventType type = _logEventTrigger.front();
    // Removed before sending, so a report that fails is not tried again on the next interval.
    _logEventTrigger.pop_front();
    WriteData(type);
}

std::string AnalyticsManager::GetCustomEventName(eAnalyticsEventType eventType)
{
    switch (eventType)
    {
    case eAnalyticsEventType::Assets:
        return "AssetsEvent";
    case eAnalyticsEventType::Quests:
        return "QuestsEvent";
    case eAnalyticsEventType::Items:
        return "ItemsEvent";
    case eAnalyticsEventType::Intents:
        return "IntentsEvent";
    }
    // An empty name marks a value outside the enumeration; GetEventParameters relies on it to
    // return no parameters.
    return {};
}

Parameter AnalyticsManager::Dday()
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // Counts 24-hour periods since the account was created, not calendar dates, starting at 1:
    // after 30 hours the floor is 1 and the result "2". Rounding down also keeps a clock slightly
    // behind the creation time at "0" instead of "1".
    const auto days =
        std::chrono::floor<std::chrono::days>(owner.UtcNow() - Player::Data().CreateAccountDate()).count();
    return {"Dday", std::to_string(days + 1)};
}

const std::vector<Parameter>& AnalyticsManager::GetEventParameters(eAnalyticsEventType eventType)
{
    // The list is a member reused between calls, so the returned reference holds this event's data
    // only until the next call.
    std::vector<Parameter>& params = _params;
    params.clear();
    if (GetCustomEventName(eventType).empty())
        return params;
    const SnapshotData& data = Player::Data();
    // Room for the longest event's parameters at once.
    params.reserve(24);
    params.push_back(Dday());
    params.push_back({"Stage", ClientConst::GetCurrentStageToFullNameString()});
    switch (eventType)
    {
    case eAnalyticsEventType::Assets:
    {
        params.push_back({"Purchased", std::int64_t{0}});
        params.push_back({"Gold", data.Gold()});
        params.push_back({"Gem", data.Gem()});
        // The pair type gives every level the same 64-bit integer form, whatever its getter
        // returns.
        const std::pair<const char*, std::int64_t> stats[] = {
            {"AttackDamage", data.AttackDamage()},
            {"AttackSpeed", data.AttackSpeed()},
            {"HP", data.HP()},
            {"HPRecovery", data.HPRecovery()},
            {"CriticalProbability", data.CriticalProbability()},
            {"CriticalDamage", data.CriticalDamage()},
            {"DoubleShot", data.DoubleShot()},
            {"TripleShot", data.TripleShot()}};
        for (const auto& [name, level] : stats)
            params.push_back({name, level});
        params.push_back(
            {"CharactersCount", static_cast<std::int64_t>(data.CharacterLevelDictionary().size())});
        break;
    }
    case eAnalyticsEventType::Quests:
        params.push_back({"QuestOrder", data.QuestOrder()});
        break;
    default:
        // Items and Intents end up here; their names and flags come from the player's analytics
        // module, which WriteData resets afterwards.
        Player::SnapshotDataProperty().Analytics().GetCustomData(eventType, _flags);
        for (const auto& [name, flag] : _flags)
            params.push_back({name, flag});
        break;
    }
    return params;
}

void AnalyticsManager::WriteData(eAnalyticsEventType eventType)
{
    // The service is used without a null check: reports are queued only once _ready is set, and
    // that happens after Start has stored the service.
    if (!_service->IsReachable())
    {
        // Dropped, not queued again; the flags wait for the next send of this event.
        engine::Log::Warning("Analytics Manager WriteData :: no internet connection");
        return;
    }
    try
    {
        // The parameters are gathered inside the try as well, so an exception while reading player
        // data is logged like a failed send.
        _service->LogEvent(GetCustomEventName(eventType), GetEventParameters(eventType));
    }
    catch (const std::exception&)
    {
        // Indexed by the enumerator's value, so the names must follow the order of the
        // enumeration; the mask keeps the index within the four entries.
        static constexpr const char* kTypeNames[] = {"Assets", "Quests", "Items", "Intents"};
        engine::Log::Error(" Failed To Log '{}' Event. InternetState = {}",
                           kTypeNames[static_cast<int>(eventType) & 3],
                           ReachabilityText(_service->IsReachable()));
    }
    // Also runs after a caught exception; only the offline return above leaves the flags in place.
    Player::SnapshotDataProperty().Analytics().ResetEventParameters(eventType);
}

// Bypasses the queue and its interval. The caller's name appears only in the offline warning, the
// event's name in the failure message.
void AnalyticsManager::Broadcast(const char* name, const char* caller, std::vector<Parameter> params)
{
    if (!_ready)
        return;
    if (!_service->IsReachable())
    {
        engine::Log::Warning("{} :: no internet connection", caller);
        return;
    }
    try
    {
        _service->LogEvent(name, params);
    }
    catch (const std::exception&)
    {
        engine::Log::Error(" Failed To Log '{}' Event. InternetState = {}", name,
                           ReachabilityText(_service->IsReachable()));
    }
}

void AnalyticsManager::BroadcastEnteredLoading()
{
    // Carries no parameters, so it reads no player data.
    Broadcast("LoadingEntered", "BroadcastEnteredLoading", {});
}

void AnalyticsManager::BroadcastEnteredNarration()
{
    // Dday is evaluated before Broadcast checks _ready, so the player's data must already be
    // available when this is called.
    Broadcast("NarrationEntered", "BroadcastEnteredNarration", {Dday()});
}
