/*
 * Drives daytime queries against a loopback server, with the time supplied by the test instead of
 * a system clock. Run starts a query, polls it until it finishes or the polls run out, and leaves
 * the reply and error in the fixture. A step of zero freezes the clock so that no timeout can
 * pass, while a positive step lets the limits expire.
 */
#include "services/local/AsioDaytimeClient.h"

#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace
{

using services::DaytimeQuery;
using testing_support::LoopbackServer;
using namespace std::chrono_literals;

class DaytimeTest : public ::testing::Test
{
protected:
    // Polls with a short bounded wait for the loopback traffic while the test clock advances.
    DaytimeQuery::State Run(unsigned short port, std::chrono::milliseconds step = 100ms, int polls = 100)
    {
        auto query = client.Start("127.0.0.1", port, now);
        for (int i = 0; i < polls && !DaytimeQuery::IsFinished(query->GetState()); ++i)
        {
            query->Poll(now, 20ms);
            now += step;
        }
        reply = query->Reply();
        error = query->Error();
        return query->GetState();
    }

    // Both limits count test time. The 64-byte cap lets the 49-byte time line through and refuses
    // the 100-byte reply.
    services::AsioDaytimeClient client{{1000ms, 1000ms, 64}};
    DaytimeQuery::Clock::time_point now{};
    std::string reply;
    std::string error;
};

TEST_F(DaytimeTest, AReplyIsReadUntilTheServerCloses)
{
    LoopbackServer server("61021 26-12-27 21:33:05 00 0 0 150.5 UTC(NIST) *\n");
    EXPECT_EQ(Run(server.Port(), 0ms, 400), DaytimeQuery::State::Done) << error;
    EXPECT_EQ(reply, "61021 26-12-27 21:33:05 00 0 0 150.5 UTC(NIST) *\n");
}

TEST_F(DaytimeTest, AServerThatNeverClosesTimesOutOnTheTestClock)
{
    LoopbackServer server("61021 26-12-27", true);
    // The default 100 polls of 100 ms cover ten seconds of test time, well past the limit.
    EXPECT_EQ(Run(server.Port()), DaytimeQuery::State::ReadTimedOut);
}

TEST_F(DaytimeTest, ARefusedConnectionFailsAtOnce)
{
    EXPECT_EQ(Run(LoopbackServer::ClosedPort(), 0ms, 400), DaytimeQuery::State::ConnectFailed);
}

TEST_F(DaytimeTest, AReplyBeyondTheByteCapIsRefused)
{
    LoopbackServer server(std::string(100, 'x'));
    EXPECT_EQ(Run(server.Port(), 0ms, 400), DaytimeQuery::State::TooLong);
    // A refused reply leaves no partial text behind.
    EXPECT_TRUE(reply.empty());
}

TEST_F(DaytimeTest, AHostThatCannotConnectTimesOut)
{
    // A documentation address (TEST-NET-1) that no machine answers on: the connect waits.
    auto query = client.Start("192.0.2.1", 13, now);
    query->Poll(now, 0ms);
    if (query->GetState() == DaytimeQuery::State::ConnectFailed)
        GTEST_SKIP() << "this machine refuses unroutable addresses at once: " << query->Error();
    // The limit is inclusive: 999 ms after the start the query still runs, at 1000 ms it has timed
    // out.
    query->Poll(now + 999ms, 0ms);
    EXPECT_EQ(query->GetState(), DaytimeQuery::State::Running);
    query->Poll(now + 1000ms, 0ms);
    EXPECT_EQ(query->GetState(), DaytimeQuery::State::ConnectTimedOut);
}

} // namespace
