/*
 * Checks that a Connection stands for one subscription: dropping or overwriting it unsubscribes,
 * moving it hands the subscription on, and it reports when its event is gone. The tests raise real
 * events and read the outcome from a log or a counter.
 */
#include "engine/Connection.h"

#include "engine/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace engine
{
namespace
{

TEST(Connection, DroppingItRemovesExactlyItsOwnSubscription)
{
    Event<> event;
    std::string log;
    const Event<>::Handler a = [&] { log += "A"; };
    std::optional<Connection> first = event.Connect(a);
    event += [&] { log += "B"; };
    // The same handler goes in twice, so the order tells which one left: "BA" means the first A
    // was removed, where "AB" would mean the last.
    event += a;
    first.reset();
    event.Raise();
    EXPECT_EQ(log, "BA");
}

TEST(Connection, OutlivingTheEventIsSafe)
{
    Connection connection;
    {
        Event<int> event;
        connection = event.Connect([](int) {});
        EXPECT_TRUE(connection.Connected());
    }
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
}

TEST(Connection, MovesWithoutUnsubscribingAndFollowsAMovedEvent)
{
    Event<> event;
    int calls = 0;
    Connection moved;
    {
        Connection original = event.Connect([&] { ++calls; });
        moved = std::move(original);
    }
    Event<> target = std::move(event);
    target.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(moved.Connected());
    // Overwriting the connection drops the subscription it held, so the second raise leaves calls
    // at 1.
    moved = Connection{};
    target.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Connection, ListenerDestroyedDuringRaiseIsNotCalled)
{
    struct Listener
    {
        void OnHit(int v) { total += v; }
        int& total;
        Connection connection;
    };
    Event<int> hit;
    int total = 0;
    std::unique_ptr<Listener> listener;
    hit += [&](int) { listener.reset(); };
    listener = std::make_unique<Listener>(Listener{total, {}});
    listener->connection = hit.Connect(Event<int>::Handler::Bind<&Listener::OnHit>(*listener));
    // The first handler destroys the listener, whose connection unsubscribes in the middle of this
    // raise. OnHit must then be skipped, as its object is gone.
    hit.Raise(5);
    EXPECT_EQ(listener, nullptr);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(hit.Count(), 1u);
}

} // namespace
} // namespace engine
