/*
 * Decides whether the device clock may drive the game's time flow by comparing it with a time from
 * outside. Begin queries daytime servers one after another, stepped by Update; BeginWithBackend
 * asks once and gets its answer in a callback. Both paths parse the reply to a UTC time, hand it
 * to Compare and end in Finish, which sets the outcome. Once _outcome has left Running, Update and
 * the callback do nothing. One wall-clock deadline, set in Start, bounds both paths.
 */
#include "flow/DeviceTimeCheck.h"

#include "core/TimeManager.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace
{

// Does not check the length: from + count must lie within the text.
bool Digits(std::string_view text, std::size_t from, std::size_t count)
{
    for (std::size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// Reads two characters that Digits has already checked: '3' and '4' give 3 * 10 + 4 = 34.
int Number(std::string_view text, std::size_t from)
{
    return (text[from] - '0') * 10 + (text[from + 1] - '0');
}

} // namespace

std::optional<DateTime> DeviceTimeCheck::ParseDaytimeReply(std::string_view reply)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Splits off at most three fields and leaves the rest unread: "0 24-01-15 12:34:56 x" gives
    // "0", "24-01-15" and "12:34:56". Two spaces in a row before the time give an empty field,
    // which the length checks refuse.
    while (fields.size() < 3 && start <= reply.size())
    {
        const std::size_t space = reply.find(' ', start);
        fields.push_back(
            reply.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    if (fields.size() < 3)
        return std::nullopt;
    const std::string_view date = fields[1];
    const std::string_view time = fields[2];
    // The lengths come first, because the tests after them read up to position 7.
    if (date.size() != 8 || time.size() != 8 || date[2] != '-' || date[5] != '-' || time[2] != ':' ||
        time[5] != ':' || !Digits(date, 0, 2) || !Digits(date, 3, 2) || !Digits(date, 6, 2) ||
        !Digits(time, 0, 2) || !Digits(time, 3, 2) || !Digits(time, 6, 2))
        return std::nullopt;
    // The two-digit year counts from 2000; ok() below refuses days such as 24-02-30.
    const std::chrono::year_month_day day{std::chrono::year{2000 + Number(date, 0)},
                                          std::chrono::month{static_cast<unsigned>(Number(date, 3))},
                                          std::chrono::day{static_cast<unsigned>(Number(date, 6))}};
    const int hours = Number(time, 0), minutes = Number(time, 3), seconds = Number(time, 6);
    if (!day.ok() || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return DateTime{std::chrono::sys_days{day}} + std::chrono::hours{hours} + std::chrono::minutes{minutes} +
           std::chrono::seconds{seconds};
}

std::optional<DateTime> DeviceTimeCheck::ParseBackendReply(const std::string& reply)
{
    const auto json = engine::JsonText::Parse(reply, "the backend's time reply").value;
    if (!json.is_object() || !json.contains("utcTime") || !json["utcTime"].is_string())
        return std::nullopt;
    const std::string text = json["utcTime"].get<std::string>();
    // "YYYY-MM-DD" then 'T' or a space then "HH:MM:SS", fractions and a zone letter ignored.
    if (text.size() < 19 || (text[10] != 'T' && text[10] != ' '))
        return std::nullopt;
    // Rebuilds the daytime form with "0" as the unread first field: "2024-01-15T12:34:56.789Z"
    // becomes "0 24-01-15 12:34:56".
    const std::string daytime = "0 " + text.substr(2, 8) + " " + text.substr(11, 8);
    // The century was cut off above, so without this test 1924 would read as 2024.
    if (text.substr(0, 2) != "20" || (text.size() > 19 && text[19] != '.' && text[19] != 'Z'))
        return std::nullopt;
    return ParseDaytimeReply(daytime);
}

void DeviceTimeCheck::Start(Settings settings)
{
    // Stored first, since Now() and the deadline below read the settings.
    _settings = std::move(settings);
    _outcome = Outcome::Running;
    _host = 0;
    _pass = 0;
    _pauseUntil = -1.0;
    _clockOff = false;
    _query.reset();
    _deadline = Now() + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(_settings.BudgetSeconds));
}

void DeviceTimeCheck::BeginWithBackend(services::BackendTimeService& backend, Settings settings)
{
    _client = nullptr;
    Start(std::move(settings));
    // The answer may come after this object is gone; expired() is tested first so that no member
    // is read then.
    auto alive = std::weak_ptr<bool>(_alive);
    backend.GetServerTime(
        [this, alive](bool ok, const std::string& reply)
        {
            if (alive.expired() || _outcome != Outcome::Running)
                return;
            const auto trusted = ok ? ParseBackendReply(reply) : std::nullopt;
            engine::Log::Info("backend time: {}", ok ? reply : std::string("no answer"));
            // There is no second attempt: a missing, unreadable or too distant time ends the check
            // here, the last of these as ClockOff.
            if (!trusted || !Compare(*trusted))
                Finish(false);
        });
}

bool DeviceTimeCheck::Compare(DateTime trusted)
{
    const double off = std::chrono::duration<double>(trusted - TimeManager::DeviceUtcNow()).count();
    // The limit itself fails: 29.9 s off passes, 30.0 s does not, in either direction.
    if (std::fabs(off) < kToleranceSeconds)
    {
        Finish(true);
        return true;
    }
    // Only remembered, since another server may still confirm the clock; if none does, Finish
    // reports ClockOff even when the other servers could not be reached.
    _clockOff = true;
    return false;
}

DeviceTimeCheck::Clock::time_point DeviceTimeCheck::Now() const
{
    return (_settings.Wall ? *_settings.Wall : engine::SteadyClock::System()).Now();
}

void DeviceTimeCheck::Begin(services::DaytimeClient& client, Settings settings)
{
    _client = &client;
    Start(std::move(settings));
    if (_settings.Hosts.empty() || _settings.Passes <= 0)
    {
        Finish(false);
        return;
    }
    StartNext();
}

void DeviceTimeCheck::Stop()
{
    // The query goes before the client. The outcome stays as it is, so a check still running then
    // only waits for its budget to end.
    _query.reset();
    _client = nullptr;
}

void DeviceTimeCheck::StartNext()
{
    _query = _client->Start(_settings.Hosts[_host], _settings.Port, Now());
}

void DeviceTimeCheck::Finish(bool passed)
{
    _query.reset();
    // A check that ends without a server's word on the clock reached no server.
    const Outcome outcome = passed                                     ? Outcome::Passed
                            : _clockOff                                ? Outcome::ClockOff
                            : _settings.TrustLocalClockWhenUnreachable ? Outcome::TrustedLocalClock
                                                                       : Outcome::NoServer;
    // Set before Ready() is called, which reads it.
    _outcome = outcome;
    IsLoad = Ready();
    switch (outcome)
    {
    case Outcome::Passed:
        engine::Log::Info("the device clock agrees with the time server");
        break;
    case Outcome::TrustedLocalClock:
        engine::Log::Info("no time server could be reached: the device clock is trusted");
        break;
    case Outcome::ClockOff:
        engine::Log::Warning("the device clock is off by 30 s or more");
        break;
    case Outcome::NoServer:
        engine::Log::Warning("no time server could be reached and the device clock is not trusted");
        break;
    case Outcome::Running:
        break;
    }
    // A failed check leaves the time flow flag as it was.
    if (IsLoad)
        TimeManager::Instance().IsActiveTimeFlow = true;
}

void DeviceTimeCheck::Judge(const services::DaytimeQuery& query)
{
    using State = services::DaytimeQuery::State;
    if (query.GetState() != State::Done)
    {
        const bool connect =
            query.GetState() == State::ConnectFailed || query.GetState() == State::ConnectTimedOut;
        engine::Log::Info("{}{}",
                          connect ? "Connection failed. " : "Exception during connection: ", query.Error());
        return;
    }
    const auto trusted = ParseDaytimeReply(query.Reply());
    if (!trusted)
    {
        engine::Log::Info("the time server's reply is not in the expected format");
        return;
    }
    // Nothing may touch the query after this call: a match runs Finish, which destroys it.
    Compare(*trusted);
}

services::DaytimeQuery::State DeviceTimeCheck::PollQuery()
{
    // Short enough to notice the budget between the network's events.
    constexpr std::chrono::milliseconds kAwaitSlice{20};
    services::DaytimeQuery::State state = _query->Poll(Now(), std::chrono::milliseconds{0});
    // When the budget runs out first, an unfinished state is returned and the next Update ends the
    // check.
    while (_settings.AwaitQueries && !services::DaytimeQuery::IsFinished(state) && Now() < _deadline)
        state = _query->Poll(Now(), kAwaitSlice);
    return state;
}

void DeviceTimeCheck::Update()
{
    if (_outcome != Outcome::Running)
        return;
    // Tested before the waits below, so the budget also ends a pause, an unfinished query or a
    // silent backend.
    if (Now() >= _deadline)
    {
        Finish(false);
        return;
    }
    if (_client == nullptr)
        return; // the backend's answer comes through the main thread's queue
    const double now = engine::Time::realtimeSinceStartup();
    if (_pauseUntil >= 0.0)
    {
        if (now < _pauseUntil)
            return;
        _pauseUntil = -1.0;
        StartNext();
        return;
    }
    if (!_query || !services::DaytimeQuery::IsFinished(PollQuery()))
        return;
    Judge(*_query);
    if (_outcome != Outcome::Running)
        return;
    _query.reset();
    if (++_host < _settings.Hosts.size())
    {
        StartNext();
        return;
    }
    _host = 0;
    // With Passes = 2, the first round leaves _pass at 1 and pauses; the second reaches 2 and ends
    // the check without another pause.
    if (++_pass >= _settings.Passes)
    {
        Finish(false);
        return;
    }
    _pauseUntil = now + _settings.PauseSeconds;
}
