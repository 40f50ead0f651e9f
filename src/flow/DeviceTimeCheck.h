#pragma once

#include "core/DateTime.h"
#include "core/TSingletonMono.h"
#include "engine/SteadyClock.h"
#include "services/BackendTimeService.h"
#include "services/DaytimeClient.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Before idle rewards and daily resets start, the start-up makes sure the device clock is right: it
// asks public time servers (daytime protocol) and passes when one of them lies less than 30 s from
// the device's UTC time. Queries are stepped once a frame, so a live frame never blocks; their
// time-outs and the whole check's budget run on the wall clock, since a server answers in real
// seconds however the frames are stepped. When no server can be reached the policy decides.
class DeviceTimeCheck : public TSingletonMono<DeviceTimeCheck>
{
public:
    static constexpr double kToleranceSeconds = 30.0;

    struct Settings
    {
        std::vector<std::string> Hosts;
        unsigned short Port = 13;
        // Passes over the host list, with a pause of engine time between them.
        int Passes = 2;
        double PauseSeconds = 2.0;
        // No server answered usably: trust the device clock (true), or fail the check.
        bool TrustLocalClockWhenUnreachable = true;
        // Wall seconds the whole check may take.
        double BudgetSeconds = 60.0;
        // The wall clock of the time-outs; none: the machine's.
        const engine::SteadyClock* Wall = nullptr;
        // Fixed-step runs wait for each query within the frame that polls it, so its outcome lands
        // on a set frame however busy the machine or slow the network.
        bool AwaitQueries = false;
    };

    enum class Outcome
    {
        Running,
        // A server confirmed the device clock.
        Passed,
        // No server was usable and the policy trusts the device clock.
        TrustedLocalClock,
        // A server said the device clock is off.
        ClockOff,
        // No server was usable and the policy refuses to trust the device clock.
        NoServer,
    };

    // Starts the check over the daytime servers; called once by the start-up.
    void Begin(services::DaytimeClient& client, Settings settings);
    // Starts the check against the backend's server time instead: one attempt, no daytime queries.
    void BeginWithBackend(services::BackendTimeService& backend, Settings settings);
    Outcome GetOutcome() const { return _outcome; }
    // The start-up may go on: the clock was confirmed, or is trusted.
    bool Ready() const { return _outcome == Outcome::Passed || _outcome == Outcome::TrustedLocalClock; }
    // Drops the query under way and lets go of the client (before the client goes away).
    void Stop();

    // The UTC time of a daytime reply in the time-standard servers' format: space-separated fields
    // 2 and 3 are YY-MM-DD and HH:MM:SS. Nothing for any other text.
    static std::optional<DateTime> ParseDaytimeReply(std::string_view reply);
    // The time of a backend reply {"utcTime": "2024-01-15T12:34:56.789Z"}: its date and its whole
    // seconds. Nothing for any other text.
    static std::optional<DateTime> ParseBackendReply(const std::string& reply);

protected:
    void OnInitialize() override {}
    void Update() override;

private:
    using Clock = services::DaytimeQuery::Clock;
    // Wall time.
    Clock::time_point Now() const;
    void Start(Settings settings);
    void StartNext();
    // Polls the query under way; awaited, until it ends or the budget is spent.
    services::DaytimeQuery::State PollQuery();
    void Finish(bool passed);
    // A query without a usable time leaves the check running (the next server is tried).
    void Judge(const services::DaytimeQuery& query);
    // Passes when the trusted time lies within the tolerance of the device clock.
    bool Compare(DateTime trusted);

    services::DaytimeClient* _client = nullptr;
    Settings _settings;
    Outcome _outcome = Outcome::Running;
    std::unique_ptr<services::DaytimeQuery> _query;
    std::size_t _host = 0;
    int _pass = 0;
    // Engine time the pause between passes ends; below 0: no pause.
    double _pauseUntil = -1.0;
    Clock::time_point _deadline;
    // A server answered with a time, and it was too far off.
    bool _clockOff = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
