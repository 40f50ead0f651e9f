#include "FlowWorld.h"
#include "player/PlayerCoupon.h"
#include "player/SnapshotDataProperty.h"

namespace
{

using flow_test::FlowRun;

// The welcome coupon is redeemed and the game ends at once: before the save with its reward is
// written, or after it but before the claim is settled. The next start pays the reward that never
// reached the save, once, and settles the claim; a start after that pays nothing, and the code is
// used from then on.
TEST(CouponClaimsTest, ARewardTheSaveNeverGotIsPaidOnceAtTheNextStart)
{
    struct Case
    {
        const char* name;
        bool saveLands;
    };
    for (const Case c :
         {Case{"the save never lands", false}, Case{"killed before the claim is settled", true}})
    {
        SCOPED_TRACE(c.name);
        testing_support::TempDir folder;
        std::int64_t gems = 0;
        std::string uid;
        {
            FlowRun run(folder.Path());
            run.NewGuest();
            uid = run.Network().UserID();
            gems = Player::Data().Gem();
            services::ServiceConfig::Store failing;
            failing.set.fail = services::ServiceConfig::Injection::Fail::Faulted;
            failing.update.fail = services::ServiceConfig::Injection::Fail::Faulted;
            if (!c.saveLands)
                run.SetStoreInjections(failing);
            ASSERT_EQ(Player::SnapshotDataProperty().PlayerCoupon().SubmitCouponCode("HELLOHERO"),
                      eCouponResult::Possible);
            EXPECT_EQ(Player::Data().Gem(), gems + 300);
            run.Frames(3);
            EXPECT_EQ(run.Stored(uid)["UsedCoupon"].size(), c.saveLands ? 1u : 0u);
            if (c.saveLands)
                run.db->Execute("UPDATE coupon_claims SET pending = 1");
        } // ends here
        for (int start = 0; start < 2; ++start)
        {
            SCOPED_TRACE(start == 0 ? "the next start" : "the start after");
            FlowRun run(folder.Path());
            run.Load();
            ASSERT_TRUE(run.Network().IsLoad);
            run.Frames(3);
            EXPECT_EQ(Player::Data().Gem(), gems + 300) << "paid once";
            EXPECT_EQ(Player::Data().UsedCoupon(), std::vector<std::int64_t>{1});
            EXPECT_EQ(run.Stored(uid)["Gem"].get<std::int64_t>(), gems + 300);
            EXPECT_EQ(run.couponLedger->PendingCoupons(uid), std::vector<std::int64_t>{}) << "settled";
            Player::Data().UsedCoupon().clear();
            EXPECT_EQ(Player::SnapshotDataProperty().PlayerCoupon().SubmitCouponCode("HELLOHERO"),
                      eCouponResult::Used);
        }
    }
}

} // namespace
