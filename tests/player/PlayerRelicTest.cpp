/*
 * Checks the price of drawing a relic, which depends on how many relics the save holds. The
 * fixture sets up a SnapshotDataProperty on a manual clock, and each test rewrites its relic
 * dictionary or credit before asking Relic() again, so the answer has to follow the data as it
 * stands at the call.
 */
#include "player/PlayerRelic.h"

#include "core/ClientConst.h"
#include "engine/Clock.h"
#include "player/SnapshotDataProperty.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

PlayerContext Context(const engine::Clock& clock)
{
    PlayerContext context;
    context.Clock = &clock;
    return context;
}

class RelicPrice : public ::testing::Test
{
protected:
    RelicPrice() : owner(Context(clock))
    {
        owner.New();
        owner.Initialize();
    }

    void Own(int relics)
    {
        auto& owned = owner.Data().RelicLevelDictionary();
        owned.clear();
        for (int i = 1; i <= relics; ++i)
            owned.insert_or_assign(ClientConst::LongToString(i), 1);
    }

    // Declared before owner, whose constructor takes the clock's address through Context; members
    // are built in this order.
    engine::ManualClock clock;
    SnapshotDataProperty owner;
};

TEST_F(RelicPrice, GrowsWithTheRelicsOwned)
{
    // With n owned the price is trunc(6(n+1)² + 3^(n-3) - 14(n+1) + 18): n = 3 gives 96 + 1 - 56 +
    // 18 = 59.
    const double prices[] = {10, 14, 30, 59, 101, 159, 241, 371, 621, 1207, 2777};
    for (int owned = 0; owned <= 10; ++owned)
    {
        Own(owned);
        EXPECT_EQ(owner.Relic().GetRequiredSchoolCreditsToDrawRelic(), prices[owned]) << owned << " owned";
    }
}

TEST_F(RelicPrice, ManyRelicsKeepTheSinglePrecisionPower)
{
    // 3^27 is not a float; the price carries the float's value, not the exact one.
    Own(30);
    const double power = static_cast<double>(std::pow(3.0f, 27.0f));
    EXPECT_EQ(owner.Relic().GetRequiredSchoolCreditsToDrawRelic(),
              std::trunc(961.0 * 6 + power - 31 * 14 + 18));
    EXPECT_NE(power, 7625597484987.0);
}

TEST_F(RelicPrice, ExactlyThePriceIsAffordable)
{
    Own(3);
    owner.Data().SetSchoolCredit(59);
    double price = 0;
    EXPECT_TRUE(owner.Relic().IsAffordableToDrawRelic(price));
    EXPECT_EQ(price, 59);
    owner.Data().SetSchoolCredit(58.99);
    EXPECT_FALSE(owner.Relic().IsAffordableToDrawRelic());
}

} // namespace
