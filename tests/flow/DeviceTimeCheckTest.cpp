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
        settings.PollWait = 20ms;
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
        {29, Outcome::Passed}, {-29, Outcome::Passed}, {30, Outcome::Failed}, {-30, Outcome::Failed}};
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
            EXPECT_EQ(outcome, trust ? Outcome::TrustedLocalClock : Outcome::Failed) << c.name;
        }
}

// 10 s off passes at once without a daytime query, 40 s off fails with no second attempt.
TEST_F(DeviceTimeCheckTest, TheBackendTimeDecidesInOneAttempt)
{
    for (const auto& [offset, expected] : {std::pair{10s, Outcome::Passed}, std::pair{40s, Outcome::Failed}})
    {
        services::LocalBackendTimeService backend(offset, [this] { return clock().UtcNow(); });
        DeviceTimeCheck::Instance().BeginWithBackend(backend, settings);
        Frames(3);
        EXPECT_EQ(DeviceTimeCheck::Instance().GetOutcome(), expected) << offset.count();
    }
}

TEST_F(DeviceTimeCheckTest, TheWholeCheckKeepsToItsBudget)
{
    LoopbackServer server(Reply(0s), true);
    settings.Passes = 100;
    settings.BudgetSeconds = 3.0;
    settings.TrustLocalClockWhenUnreachable = false;
    EXPECT_EQ(Run(server.Port(), 200), Outcome::Failed) << "3 s of frames";
}

} // namespace
