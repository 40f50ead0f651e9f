/*
 * Checks the rules an Event keeps while handlers change it from inside a raise: additions wait,
 * removals count at once, and the event itself may even be destroyed. Named handlers append a
 * letter to a shared log, so a short string such as "ABAC" shows who ran and in what order. The
 * other tests cover exceptions and the passing of arguments.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine
{
namespace
{

// Handlers that write their name into a shared log, so the order of calls is visible.
struct Named
{
    void Run() { log += name; }
    std::string& log;
    std::string name;
};

struct EventFixture : ::testing::Test
{
    Event<> event;
    std::string log;
    // These keep a reference to the log and the handlers below are bound to these objects, so the
    // members must stay declared in this order.
    Named a{log, "A"}, b{log, "B"}, c{log, "C"};
    Event<>::Handler A = Event<>::Handler::Bind<&Named::Run>(a);
    Event<>::Handler B = Event<>::Handler::Bind<&Named::Run>(b);
    Event<>::Handler C = Event<>::Handler::Bind<&Named::Run>(c);

    std::string RaiseAndTakeLog()
    {
        // A raise that threw may have left letters behind; they must not count towards this one.
        log.clear();
        event.Raise();
        return std::exchange(log, {});
    }
};

TEST_F(EventFixture, RunsInSubscriptionOrderAndTwiceWhenSubscribedTwice)
{
    event += A;
    event += B;
    event += A;
    event.Add(C);
    EXPECT_EQ(RaiseAndTakeLog(), "ABAC");
    EXPECT_EQ(event.Count(), 4u);
}

TEST_F(EventFixture, RemoveTakesOffTheLastOccurrence)
{
    event += A;
    event += B;
    event += A;
    event -= A;
    EXPECT_EQ(RaiseAndTakeLog(), "AB");
    EXPECT_TRUE(event.Remove(A));
    EXPECT_FALSE(event.Remove(A));
    EXPECT_EQ(RaiseAndTakeLog(), "B");
}

TEST_F(EventFixture, HandlerAddedDuringRaiseWaitsForTheNextRaise)
{
    event += [&]
    {
        log += "x";
        event += C;
    };
    EXPECT_EQ(RaiseAndTakeLog(), "x");
    EXPECT_EQ(RaiseAndTakeLog(), "xC");
}

TEST_F(EventFixture, HandlerRemovedDuringRaiseIsSkipped)
{
    // The removed handler's owner may be destroyed right after removing it, so it must not run.
    event += [&] { event -= B; };
    event += A;
    event += B;
    event += C;
    EXPECT_EQ(RaiseAndTakeLog(), "AC");
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventFixture, HandlerMayRemoveItselfAndClearTheRest)
{
    Event<>::Handler once;
    once = [&]
    {
        // The handler names itself through the captured variable. The event's copy compares equal
        // to it, so the removal finds the right entry.
        log += "1";
        event -= once;
    };
    event += once;
    // Clears the list while it is being walked, so A, which comes next, must not run.
    event += [&] { event.Clear(); };
    event += A;
    EXPECT_EQ(RaiseAndTakeLog(), "1");
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventFixture, NestedRaiseSeesTheCurrentList)
{
    int depth = 0;
    event += [&]
    {
        if (depth++ == 0)
        {
            event += C;
            event.Raise();
        }
    };
    event += A;
    // The inner raise walks the list as it is now and logs A and C. The outer one then goes on to
    // its own A, but skips C, which was added after it began.
    EXPECT_EQ(RaiseAndTakeLog(), "ACA");
}

TEST_F(EventFixture, ExceptionReachesTheCallerAndTheEventStaysUsable)
{
    bool fail = true;
    event += A;
    event += [&]
    {
        if (fail)
            throw std::runtime_error("handler failed");
    };
    event += B;
    EXPECT_THROW(event.Raise(), std::runtime_error);
    fail = false;
    // Removing B must take effect at once, which shows that the aborted raise no longer counts as
    // running.
    event -= B;
    EXPECT_EQ(RaiseAndTakeLog(), "A");
}

TEST(Event, OwnerDestroyedByItsOwnEventDuringRaise)
{
    struct Popup
    {
        Event<int> closed;
    };
    auto popup = std::make_unique<Popup>();
    int after = 0;
    // Destroys the event while it is calling this very handler. The raise has to end there without
    // touching the list again or calling the second handler.
    popup->closed += [&](int) { popup.reset(); };
    popup->closed += [&](int v) { after += v; };
    popup->closed.Raise(1);
    EXPECT_EQ(popup, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Event, ArgumentsReachEveryHandlerUnchanged)
{
    Event<std::string, const std::string&> event;
    std::string seen;
    // Moves its own argument away; the second handler still sees "gold", so each call must get its
    // own copy.
    event += [&](std::string byValue, const std::string& byRef) { seen += std::move(byValue) + byRef; };
    event += [&](std::string byValue, const std::string& byRef) { seen += byValue + byRef; };
    event("gold", "!");
    EXPECT_EQ(seen, "gold!gold!");
}

} // namespace
} // namespace engine
