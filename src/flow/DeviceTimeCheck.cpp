#include "flow/DeviceTimeCheck.h"

#include "core/TimeManager.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace
{

bool Digits(std::string_view text, std::size_t from, std::size_t count)
{
    for (std::size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

int Number(std::string_view text, std::size_t from)
{
    return (text[from] - '0') * 10 + (text[from + 1] - '0');
}

} // namespace

std::optional<DateTime> DeviceTimeCheck::ParseDaytimeReply(std::string_view reply)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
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
    if (date.size() != 8 || time.size() != 8 || date[2] != '-' || date[5] != '-' || time[2] != ':' ||
        time[5] != ':' || !Digits(date, 0, 2) || !Digits(date, 3, 2) || !Digits(date, 6, 2) ||
        !Digits(time, 0, 2) || !Digits(time, 3, 2) || !Digits(time, 6, 2))
        return std::nullopt;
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
    const std::string daytime = "0 " + text.substr(2, 8) + " " + text.substr(11, 8);
    if (text.substr(0, 2) != "20" || (text.size() > 19 && text[19] != '.' && text[19] != 'Z'))
        return std::nullopt;
    return ParseDaytimeReply(daytime);
}

void DeviceTimeCheck::BeginWithBackend(services::BackendTimeService& backend, Settings settings)
{
    _client = nullptr;
    _settings = std::move(settings);
    _outcome = Outcome::Running;
    _clockOff = false;
    _deadline = engine::Time::realtimeSinceStartup() + _settings.BudgetSeconds;
    auto alive = std::weak_ptr<bool>(_alive);
    backend.GetServerTime(
        [this, alive](bool ok, const std::string& reply)
        {
            if (alive.expired() || _outcome != Outcome::Running)
                return;
            const auto trusted = ok ? ParseBackendReply(reply) : std::nullopt;
            engine::Log::Info("backend time: {}", ok ? reply : std::string("no answer"));
            if (!trusted || !Compare(*trusted))
                Finish(Outcome::Failed);
        });
}

bool DeviceTimeCheck::Compare(DateTime trusted)
{
    const double off = std::chrono::duration<double>(trusted - TimeManager::DeviceUtcNow()).count();
    if (std::fabs(off) < kToleranceSeconds)
    {
        Finish(Outcome::Passed);
        return true;
    }
    _clockOff = true;
    return false;
}

DeviceTimeCheck::Clock::time_point DeviceTimeCheck::Now() const
{
    // Engine time, so the time-outs follow the game's clock (and a test's).
    return Clock::time_point{} + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(engine::Time::realtimeSinceStartup()));
}

void DeviceTimeCheck::Begin(services::DaytimeClient& client, Settings settings)
{
    _client = &client;
    _settings = std::move(settings);
    _outcome = Outcome::Running;
    _host = 0;
    _pass = 0;
    _clockOff = false;
    _deadline = engine::Time::realtimeSinceStartup() + _settings.BudgetSeconds;
    if (_settings.Hosts.empty() || _settings.Passes <= 0)
    {
        Finish(Outcome::Failed);
        return;
    }
    StartNext();
}

void DeviceTimeCheck::Stop()
{
    _query.reset();
    _client = nullptr;
}

void DeviceTimeCheck::StartNext()
{
    _query = _client->Start(_settings.Hosts[_host], _settings.Port, Now());
}

void DeviceTimeCheck::Finish(Outcome outcome)
{
    _query.reset();
    if (outcome == Outcome::Failed && !_clockOff && _settings.TrustLocalClockWhenUnreachable)
        outcome = Outcome::TrustedLocalClock;
    _outcome = outcome;
    IsLoad = outcome != Outcome::Failed;
    switch (outcome)
    {
    case Outcome::Passed:
        engine::Log::Info("the device clock agrees with the time server");
        break;
    case Outcome::TrustedLocalClock:
        engine::Log::Info("no time server could be reached: the device clock is trusted");
        break;
    case Outcome::Failed:
        engine::Log::Warning(
            "{}", _clockOff ? "the device clock is off by 30 s or more"
                            : "no time server could be reached and the device clock is not trusted");
        break;
    case Outcome::Running:
        break;
    }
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
    Compare(*trusted);
}

void DeviceTimeCheck::Update()
{
    if (_outcome != Outcome::Running)
        return;
    const double now = engine::Time::realtimeSinceStartup();
    if (now >= _deadline)
    {
        Finish(Outcome::Failed);
        return;
    }
    if (_client == nullptr)
        return; // the backend's answer comes through the main thread's queue
    if (_pauseUntil >= 0.0)
    {
        if (now < _pauseUntil)
            return;
        _pauseUntil = -1.0;
        StartNext();
        return;
    }
    if (!_query || !services::DaytimeQuery::IsFinished(_query->Poll(Now(), _settings.PollWait)))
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
    if (++_pass >= _settings.Passes)
    {
        Finish(Outcome::Failed);
        return;
    }
    _pauseUntil = now + _settings.PauseSeconds;
}
