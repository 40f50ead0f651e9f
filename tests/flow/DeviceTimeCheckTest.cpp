#include "flow/DeviceTimeCheck.h"

#include "core/TimeManager.h"
#include "engine/Log.h"
#include "services/local/AsioDaytimeClient.h"
#include "services/local/LocalBackendTimeService.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

#include <fmt/chrono.h>

namespace
{

using Outcome = DeviceTimeCheck::Outcome;
using testing_support::LoopbackServer;
using namespace std::chrono_literals;

TEST(DaytimeReply, OnlyTheTimeStandardFormatIsRead)
{
    const auto read =
        DeviceTimeCheck::ParseDaytimeReply("60324 24-01-15 12:34:56 00 0 0 150.5 UTC(NIST) *\r\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, DateTime{std::chrono::sys_days{std::chrono::year{2024} / 1 / 15}} + 12h + 34min + 56s);
    for (const char* bad :
         {"", "garbage", "60324 24-01-15", "60324 24-01-15 12:34", "60324 24/01/15 12:34:56 0",
          "Mon Jan 15 12:34:56 2024", "60324 24-13-15 12:34:56 0", "60324 24-02-30 12:34:56 0",
          "60324 24-01-15 24:00:00 0", "60324 24-01-15 12:34:5x 0", "60324  24-01-15 12:34:56"})
        EXPECT_FALSE(DeviceTimeCheck::ParseDaytimeReply(bad)) << bad;
}

TEST(BackendReply, TheDateAndWholeSecondsOfUtcTimeAreCompared)
{
    const DateTime expected =
        DateTime{std::chrono::sys_days{std::chrono::year{2024} / 1 / 15}} + 12h + 34min + 56s;
    for (const char* good :
         {R"({"utcTime":"2024-01-15T12:34:56.789Z"})", R"({"utcTime":"2024-01-15 12:34:56.000"})",
          R"({"utcTime":"2024-01-15T12:34:56"})"})
        EXPECT_EQ(DeviceTimeCheck::ParseBackendReply(good), expected) << good;
    for (const char* bad : {"", "{}", R"({"utcTime":5})", R"({"utcTime":"2024-01-15"})",
                            R"({"utcTime":"2024-01-15X12:34:56"})", R"({"utcTime":"2024-13-15T12:34:56"})"})
        EXPECT_FALSE(DeviceTimeCheck::ParseBackendReply(bad)) << bad;
}

class DeviceTimeCheckTest : public testing_support::EngineFixture
{
protected:
    DeviceTimeCheckTest()
    {
        clock().SetUtcNow(engine::Clock::TimePoint{std::chrono::sys_days{std::chrono::year{2026} / 12 / 27}} +
                          21h);
        settings.Port = 0;
        settings.Passes = 1;
        // Loopback traffic is let in within the frame that polls it.
        settings.AwaitQueries = true;
        settings.BudgetSeconds = 30.0;
    }
    // A reply of the time-standard servers for the device time moved by `offset`.
    std::string Reply(std::chrono::seconds offset)
    {
        const auto at = std::chrono::floor<std::chrono::seconds>(clock().UtcNow()) + offset;
        return fmt::format("61021 {:%y-%m-%d %H:%M:%S} 00 0 0 150.5 UTC(NIST) *\n", at);
    }
    Outcome Run(unsigned short port, int frames = 600)
    {
        settings.Hosts = {"127.0.0.1"};
        settings.Port = port;
        DeviceTimeCheck& check = DeviceTimeCheck::Instance();
        check.Begin(client, settings);
        for (int i = 0; i < frames && check.GetOutcome() == Outcome::Running; ++i)
            Frames(1);
        return check.GetOutcome();
    }

    services::AsioDaytimeClient client{{1000ms, 1000ms, 256}};
    DeviceTimeCheck::Settings settings;
};

TEST_F(DeviceTimeCheckTest, AClock29SecondsOffPassesAnd30SecondsOffFails)
{
    // The device clock stands still while the reply travels, so the offsets are exact.
    clock().SetFrameDelta(0.0);
    const std::pair<int, Outcome> cases[] = {
        {29, Outcome::Passed}, {-29, Outcome::Passed}, {30, Outcome::ClockOff}, {-30, Outcome::ClockOff}};
    for (const auto& [offset, expected] : cases)
    {
        LoopbackServer server(Reply(std::chrono::seconds(offset)));
        EXPECT_EQ(Run(server.Port()), expected) << offset << " s";
        EXPECT_EQ(DeviceTimeCheck::Instance().IsLoad, expected == Outcome::Passed) << offset << " s";
    }
}

// Nothing usable from any server: the policy decides, and the check ends within its time-outs.
TEST_F(DeviceTimeCheckTest, AnUnusableServerEndsWithThePolicy)
{
    struct Case
    {
        const char* name;
        std::string reply;
        bool holdOpen;
        bool refused;
    };
    const Case cases[] = {
        {"garbage", "\x01\x02 not a time at all\n", false, false},
        {"short reply", "61021 26-12-27", false, false},
        {"never closing", Reply(0s), true, false},
        {"refused", "", false, true},
    };
    for (const bool trust : {true, false})
        for (const Case& c : cases)
        {
            settings.TrustLocalClockWhenUnreachable = trust;
            std::optional<LoopbackServer> server;
            if (!c.refused)
                server.emplace(c.reply, c.holdOpen);
            const Outcome outcome = Run(c.refused ? LoopbackServer::ClosedPort() : server->Port());
            EXPECT_EQ(outcome, trust ? Outcome::TrustedLocalClock : Outcome::NoServer) << c.name;
        }
}

// 10 s off passes at once without a daytime query, 40 s off fails with no second attempt.
TEST_F(DeviceTimeCheckTest, TheBackendTimeDecidesInOneAttempt)
{
    for (const auto& [offset, expected] :
         {std::pair{10s, Outcome::Passed}, std::pair{40s, Outcome::ClockOff}})
    {
        services::LocalBackendTimeService backend(offset, [this] { return clock().UtcNow(); });
        DeviceTimeCheck::Instance().BeginWithBackend(backend, settings);
        Frames(3);
        EXPECT_EQ(DeviceTimeCheck::Instance().GetOutcome(), expected) << offset.count();
    }
}

// A wall clock moved by hand, and daytime servers that answer at set wall times: the check's
// time-outs are seen against the wall, however many frames pass meanwhile.
class ManualSteadyClock final : public engine::SteadyClock
{
public:
    TimePoint Now() const override { return now_; }
    void Advance(std::chrono::milliseconds by) { now_ += by; }

private:
    TimePoint now_{};
};

class ScriptedDaytimeClient final : public services::DaytimeClient
{
public:
    using Clock = services::DaytimeQuery::Clock;
    ScriptedDaytimeClient(ManualSteadyClock& wall, std::chrono::milliseconds timeout)
        : wall_(wall), timeout_(timeout)
    {
    }
    // The next servers asked answer `reply` this long after they are asked; none: never.
    void Answer(std::optional<std::chrono::milliseconds> after, std::string reply)
    {
        after_ = after;
        reply_ = std::move(reply);
    }
    std::unique_ptr<services::DaytimeQuery> Start(const std::string&, unsigned short,
                                                  Clock::time_point now) override
    {
        ++started;
        return std::make_unique<Query>(*this, now);
    }
    int started = 0;

private:
    class Query final : public services::DaytimeQuery
    {
    public:
        Query(ScriptedDaytimeClient& client, Clock::time_point now)
            : client_(client), timesOut_(now + client.timeout_), reply_(client.reply_)
        {
            if (client.after_)
                answers_ = now + *client.after_;
        }
        State Poll(Clock::time_point now, std::chrono::milliseconds maxWait) override
        {
            if (state_ != State::Running)
                return state_;
            // A wait within the poll spends wall time, up to the answer.
            if (maxWait.count() > 0)
            {
                const auto until = std::min(now + maxWait, answers_ ? *answers_ : now + maxWait);
                client_.wall_.Advance(std::chrono::duration_cast<std::chrono::milliseconds>(until - now));
                now = until;
            }
            if (answers_ && now >= *answers_)
                state_ = State::Done;
            else if (now >= timesOut_)
                state_ = State::ConnectTimedOut;
            return state_;
        }
        State GetState() const override { return state_; }
        const std::string& Reply() const override { return reply_; }
        const std::string& Error() const override { return error_; }

    private:
        ScriptedDaytimeClient& client_;
        Clock::time_point timesOut_;
        std::optional<Clock::time_point> answers_;
        std::string reply_;
        std::string error_ = "no answer";
        State state_ = State::Running;
    };

    ManualSteadyClock& wall_;
    std::chrono::milliseconds timeout_;
    std::optional<std::chrono::milliseconds> after_;
    std::string reply_;
};

class DeviceTimeCheckWallTest : public DeviceTimeCheckTest
{
protected:
    DeviceTimeCheckWallTest()
    {
        settings.Hosts = {"a.example", "b.example"};
        settings.Wall = &wall;
        settings.AwaitQueries = false;
    }
    // Frames of 1/60 s of engine time, each `wallPerFrame` of wall time, until the check ends.
    int FramesUntilDone(std::chrono::milliseconds wallPerFrame, int limit = 100000)
    {
        DeviceTimeCheck& check = DeviceTimeCheck::Instance();
        int frames = 0;
        while (check.GetOutcome() == Outcome::Running && frames < limit)
        {
            wall.Advance(wallPerFrame);
            Frames(1);
            ++frames;
        }
        return frames;
    }

    ManualSteadyClock wall;
    ScriptedDaytimeClient scripted{wall, 4000ms};
};

// A headless run steps many frames per wall second: a server that answers in half a second is
// reached, though its answer comes 500 frames (8 s of game time) later.
TEST_F(DeviceTimeCheckWallTest, AServerAnsweringWithinItsWallTimeOutIsReachedHoweverFastTheFrames)
{
    scripted.Answer(500ms, Reply(0s));
    DeviceTimeCheck::Instance().Begin(scripted, settings);
    EXPECT_EQ(FramesUntilDone(1ms), 500);
    EXPECT_EQ(DeviceTimeCheck::Instance().GetOutcome(), Outcome::Passed);
    EXPECT_EQ(scripted.started, 1);
}

// A fixed-step run waits for each answer in the frame that asked, so the check ends on the same
// frame whether the servers answer at once, late or never.
TEST_F(DeviceTimeCheckWallTest, AwaitedQueriesEndOnTheSameFramesHoweverLateTheAnswer)
{
    settings.AwaitQueries = true;
    settings.TrustLocalClockWhenUnreachable = false;
    struct Case
    {
        std::optional<std::chrono::milliseconds> after;
        std::string reply;
        Outcome outcome;
        int frames;
    };
    const Case cases[] = {
        {1ms, Reply(0s), Outcome::Passed, 1},      {3900ms, Reply(0s), Outcome::Passed, 1},
        {1ms, Reply(3600s), Outcome::ClockOff, 2}, {std::nullopt, "", Outcome::NoServer, 2},
        {1ms, "not a time", Outcome::NoServer, 2},
    };
    for (const Case& c : cases)
    {
        scripted.Answer(c.after, c.reply);
        DeviceTimeCheck::Instance().Begin(scripted, settings);
        EXPECT_EQ(FramesUntilDone(0ms), c.frames) << c.reply;
        EXPECT_EQ(DeviceTimeCheck::Instance().GetOutcome(), c.outcome) << c.reply;
    }
}

// The budget is wall time too: servers that never answer end the check when it is spent.
TEST_F(DeviceTimeCheckWallTest, TheWholeCheckKeepsToItsWallBudget)
{
    scripted.Answer(std::nullopt, "");
    settings.Passes = 100;
    settings.BudgetSeconds = 10.0;
    settings.TrustLocalClockWhenUnreachable = false;
    DeviceTimeCheck::Instance().Begin(scripted, settings);
    EXPECT_EQ(FramesUntilDone(1000ms), 10);
    EXPECT_EQ(DeviceTimeCheck::Instance().GetOutcome(), Outcome::NoServer);
}

} // namespace
