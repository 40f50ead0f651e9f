/*
 * Checks when two delegates count as equal and that a call reaches its target, whether a free
 * function, a bound member or a lambda. Equality matters because handlers are unsubscribed by
 * comparing them. The calls leave their traces in a file-level total and in the fields of a
 * Counter.
 */
#include "engine/Delegate.h"

#include <gtest/gtest.h>
#include <string>

namespace engine
{
namespace
{

using IntHandler = Delegate<void(int)>;

int total = 0;
void AddOne(int v)
{
    total += v;
}
void AddTwo(int v)
{
    total += 2 * v;
}

struct Counter
{
    void Hit(int v) { sum += v; }
    void Heal(int v) { sum -= v; }
    // Const, so that it can be bound through a const reference; the count is mutable for that
    // reason.
    void Peek(int) const { ++peeks; }
    int sum = 0;
    mutable int peeks = 0;
};

TEST(Delegate, IdentityFollowsTargetNotCallShape)
{
    Counter a, b;
    const auto lambda = IntHandler([](int) {});
    const auto lambdaCopy = lambda;
    // Left a bare lambda on purpose: each use in the table converts it anew into a separate
    // callable, so the two sides differ. The delegate above is wrapped once and then copied, so
    // its copies compare equal.
    const auto capturing = [&a](int v) { a.Hit(v); };

    struct Case
    {
        const char* what;
        IntHandler left, right;
        bool equal;
    };
    const Case cases[] = {
        {"same free function", &AddOne, &AddOne, true},
        {"different free functions", &AddOne, &AddTwo, false},
        {"same member, same object", IntHandler::Bind<&Counter::Hit>(a), IntHandler::Bind<&Counter::Hit>(&a),
         true},
        {"same member, other object", IntHandler::Bind<&Counter::Hit>(a), IntHandler::Bind<&Counter::Hit>(b),
         false},
        {"other member, same object", IntHandler::Bind<&Counter::Hit>(a), IntHandler::Bind<&Counter::Heal>(a),
         false},
        {"copies of one lambda delegate", lambda, lambdaCopy, true},
        {"one lambda wrapped twice", capturing, capturing, false},
        {"free function vs lambda", &AddOne, lambda, false},
        {"empty vs empty", IntHandler{}, IntHandler{}, true},
        {"empty vs function", IntHandler{}, &AddOne, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
}

TEST(Delegate, CallsTheBoundTarget)
{
    Counter counter;
    const Counter& constCounter = counter;
    // The total outlives a single test, so it has to start from zero here.
    total = 0;
    IntHandler{&AddTwo}(5);
    IntHandler::Bind<&Counter::Hit>(counter)(3);
    IntHandler::Bind<&Counter::Peek>(constCounter)(0);
    int seen = 0;
    const IntHandler stateful = [seen](int v) mutable
    {
        seen += v;
        total += seen;
    };
    const IntHandler copy = stateful;
    copy(1);
    stateful(1); // the copies share one callable, so its state is shared too
    // AddTwo(5) gives 10. The copy raises seen from 0 to 1 and adds 1, then the original raises it
    // to 2 and adds 2; separate states would add 1 twice.
    EXPECT_EQ(total, 10 + 1 + 2);
    EXPECT_EQ(counter.sum, 3);
    EXPECT_EQ(counter.peeks, 1);
    EXPECT_EQ(Delegate<std::string(int)>([](int v) { return std::to_string(v); })(7), "7");
}

} // namespace
} // namespace engine
