#include "player/PlayerCoupon.h"

#include "PlayerWorld.h"
#include "SnapshotSamples.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>

namespace
{

using player_test::PlayerWorld;
using snapshot_samples::Utc;

// The shipped welcome coupon "HELLOHERO" is coupon 1, open from 2024 to the end of 2035, and pays
// 300 gems, 3 boss-rush keys and 60 units of idle gold.
class Coupon : public ::testing::Test
{
protected:
    // Online: a redemption's save is written (and its claim settled) at once.
    Coupon() : world(IDLERPG_SOURCE_ASSETS, TableRegistry::Game(), 7, true) {}
    eCouponResult Submit(std::string_view code)
    {
        return Player::SnapshotDataProperty().PlayerCoupon().SubmitCouponCode(code);
    }

    PlayerWorld world;
};

TEST_F(Coupon, ACodeRedeemsOnceWithinItsDates)
{
    world.SetNow(Utc(2025, 6, 1));
    world.NewPlayer();
    SnapshotData& data = world.Data();
    const std::int64_t gems = data.Gem();
    const std::int64_t keys = data.BossRushKeyCount();
    const double gold = data.Gold();

    EXPECT_EQ(Submit("hellohero"), eCouponResult::Empty) << "letter case counts";
    EXPECT_EQ(Submit(""), eCouponResult::Empty);
    EXPECT_EQ(Submit("HELLOHERO"), eCouponResult::Possible);
    EXPECT_EQ(data.Gem(), gems + 300);
    EXPECT_EQ(data.BossRushKeyCount(), keys + 3);
    EXPECT_GT(data.Gold(), gold);
    EXPECT_EQ(data.UsedCoupon(), std::vector<std::int64_t>{1});

    EXPECT_EQ(Submit("HELLOHERO"), eCouponResult::Used);
    world.SetNow(Utc(2036, 1, 2));
    EXPECT_EQ(Submit("HELLOHERO"), eCouponResult::Used) << "used wins over the dates";
    EXPECT_EQ(data.Gem(), gems + 300);
}

TEST_F(Coupon, NotYetOpenLooksLikeNoCouponAndOverIsADateException)
{
    struct Case
    {
        DateTime now;
        eCouponResult expected;
    };
    const Case cases[] = {
        {Utc(2023, 12, 31, 23, 59, 59), eCouponResult::Empty},
        {Utc(2036, 1, 1), eCouponResult::DateException},
    };
    for (const Case& c : cases)
    {
        world.SetNow(c.now);
        world.NewPlayer();
        const std::int64_t gems = world.Data().Gem();
        EXPECT_EQ(Submit("HELLOHERO"), c.expected);
        EXPECT_EQ(world.Data().Gem(), gems);
        EXPECT_TRUE(world.Data().UsedCoupon().empty());
    }
}

// The service's record decides, not the save: a save edited back to before the redemption, or a
// service that cannot be reached, pays nothing. Codes that no coupon could have are not looked up.
TEST_F(Coupon, TheServiceRecordDecidesAndMalformedCodesAreNotLookedUp)
{
    world.SetNow(Utc(2025, 6, 1));
    world.NewPlayer();
    ASSERT_EQ(Submit("HELLOHERO"), eCouponResult::Possible);
    const std::int64_t gems = world.Data().Gem();
    world.Data().UsedCoupon().clear();
    EXPECT_EQ(Submit("HELLOHERO"), eCouponResult::Used);
    EXPECT_EQ(world.Data().Gem(), gems);
    EXPECT_EQ(world.Data().UsedCoupon(), std::vector<std::int64_t>{1}) << "the save learns it again";

    world.coupons.claimed.clear();
    world.coupons.reachable = false;
    world.Data().UsedCoupon().clear();
    EXPECT_EQ(Submit("HELLOHERO"), eCouponResult::Unavailable) << "not taken for a wrong code";
    EXPECT_EQ(world.Data().Gem(), gems);

    world.coupons.reachable = true;
    for (const char* code : {"HELLO HERO", "HELLOHERO'--", "HELLOHEROHELLOHEROHELLOHEROHELLOH", "헬로"})
        EXPECT_EQ(Submit(code), eCouponResult::Empty) << code;
    EXPECT_TRUE(world.coupons.claimed.empty());
}

} // namespace
