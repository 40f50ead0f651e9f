#pragma once

#include "core/DateTime.h"
#include "core/TSingletonMono.h"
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
// the device's UTC time. Queries are stepped once a frame, so nothing ever blocks; the whole check
// has a budget, and when no server can be reached at all the configured policy decides.
class DeviceTimeCheck : public TSingletonMono<DeviceTimeCheck>
{
public:
    static constexpr double kToleranceSeconds = 30.0;

    struct Settings
    {
        std::vector<std::string> Hosts;
        unsigned short Port = 13;
        // Passes over the host list, with a pause between them.
        int Passes = 2;
        double PauseSeconds = 2.0;
        // No server answered usably: trust the device clock (true), or fail the check.
        bool TrustLocalClockWhenUnreachable = true;
        double BudgetSeconds = 60.0;
        // How long a frame's poll may wait for the network (0 in the game; tests let loopback traffic in).
        std::chrono::milliseconds PollWait{0};
    };

    enum class Outcome
    {
        Running,
        // A server confirmed the device clock.
        Passed,
        // No server was usable and the policy trusts the device clock.
        TrustedLocalClock,
        // A server said the clock is off, or none was usable and the policy refuses.
        Failed,
    };

    // Starts the check over the daytime servers; called once by the start-up.
    void Begin(services::DaytimeClient& client, Settings settings);
    // Starts the check against the backend's server time instead: one attempt, no daytime queries.
    void BeginWithBackend(services::BackendTimeService& backend, Settings settings);
    Outcome GetOutcome() const { return _outcome; }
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
    Clock::time_point Now() const;
    void StartNext();
    void Finish(Outcome outcome);
    // False when the query gave no usable time (the next server is tried).
    void Judge(const services::DaytimeQuery& query);
    // Passes when the trusted time lies within the tolerance of the device clock.
    bool Compare(DateTime trusted);

    services::DaytimeClient* _client = nullptr;
    Settings _settings;
    Outcome _outcome = Outcome::Running;
    std::unique_ptr<services::DaytimeQuery> _query;
    std::size_t _host = 0;
    int _pass = 0;
    double _pauseUntil = -1.0;
    double _deadline = 0.0;
    // A server answered with a time, and it was too far off.
    bool _clockOff = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
