#include "player/PlayerPurchasing.h"

#include "PlayerWorld.h"
#include "SnapshotSamples.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotDataProperty.h"
#include "player/SnapshotRange.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace
{

using player_test::PlayerWorld;
using snapshot_samples::Utc;

// The shipped store: "gems_01" 100 gems and "gems_02" 550 gems (currency, no limit),
// "dailygempack_01" (daily, once), "weeklygrowthpack_01" (weekly, once) and the special rows.
class Store : public ::testing::Test
{
protected:
    Store() : world(IDLERPG_SOURCE_ASSETS, TableRegistry::Game(), 7, true)
    {
        world.SetNow(Utc(2025, 6, 3, 9));
        world.NewPlayer();
        Module().OnChangedPurchasing.Add([this](std::int64_t index) { granted.push_back(index); });
    }
    PlayerPurchasing& Module() { return Player::SnapshotDataProperty().Purchasing(); }
    SnapshotData& Data() { return world.Data(); }
    // Buys and pays at once.
    void Buy(const std::string& product)
    {
        Module().Purchasing(product);
        ASSERT_EQ(world.payment.requests.size(), 1u) << product;
        world.payment.Complete(true);
    }

    PlayerWorld world;
    std::vector<std::int64_t> granted;
};

TEST_F(Store, GoodsComeOnlyOnceThePaymentIsDone)
{
    const std::int64_t gems = Data().Gem();
    Module().Purchasing("gems_01");
    ASSERT_EQ(world.payment.requests.size(), 1u);
    EXPECT_EQ(world.payment.requests[0].first, "gems_01");
    EXPECT_TRUE(Module().IsPurchasePending("gems_01"));
    EXPECT_EQ(Data().Gem(), gems);
    // A second tap while the provider is asking starts no second payment.
    Module().Purchasing("gems_01");
    EXPECT_EQ(world.payment.requests.size(), 1u);

    world.payment.Complete(false);
    EXPECT_EQ(Data().Gem(), gems);
    EXPECT_TRUE(Module().IsFirstPurchasing("gems_01"));
    EXPECT_FALSE(Module().IsPurchasePending("gems_01"));
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(world.network.forceCommits, 0);

    // The first purchase of a currency pack gives double, the next ones the amount.
    Buy("gems_01");
    EXPECT_EQ(Data().Gem(), gems + 200);
    EXPECT_EQ(granted, std::vector<std::int64_t>{1});
    EXPECT_EQ(world.network.forceCommits, 1);
    Buy("gems_01");
    EXPECT_EQ(Data().Gem(), gems + 300);
    EXPECT_EQ(Data().PurchasingState().at("gems_01"), 2);
    Buy("gems_02");
    EXPECT_EQ(Data().Gem(), gems + 1400);
    EXPECT_EQ(Module().AllCountOfPurchase(), 3);
}

TEST_F(Store, LimitsAndTheirResets)
{
    EXPECT_TRUE(Module().IsPossiblePurchasing("gems_02")) << "no limit";
    for (int i = 0; i < 3; ++i)
        Buy("gems_02");
    EXPECT_TRUE(Module().IsPossiblePurchasing("gems_02"));

    Buy("dailygempack_01");
    Buy("weeklygrowthpack_01");
    EXPECT_FALSE(Module().IsPossiblePurchasing("dailygempack_01"));
    EXPECT_FALSE(Module().IsPossiblePurchasing("weeklygrowthpack_01"));
    Module().Purchasing("dailygempack_01");
    EXPECT_TRUE(world.payment.requests.empty()) << "a used-up product is not offered for payment";

    Player::SnapshotDataProperty().OnDayChanged();
    EXPECT_TRUE(Module().IsPossiblePurchasing("dailygempack_01"));
    EXPECT_FALSE(Module().IsFirstPurchasing("dailygempack_01"));
    EXPECT_FALSE(Module().IsPossiblePurchasing("weeklygrowthpack_01"));
    EXPECT_EQ(Data().PurchasingState().at("gems_02"), 3);
    Player::SnapshotDataProperty().OnWeekChanged();
    EXPECT_TRUE(Module().IsPossiblePurchasing("weeklygrowthpack_01"));

    EXPECT_FALSE(Module().IsPossiblePurchasing("no_such_product"));
    Module().Purchasing("no_such_product");
    EXPECT_TRUE(world.payment.requests.empty());
    EXPECT_EQ(world.warnings.size(), 1u);
}

TEST_F(Store, SpecialProductsSwitchOnWhatTheySell)
{
    Buy("seasonpass_premium_01");
    EXPECT_TRUE(Data().IsPremiumPass());
    EXPECT_EQ(Data().SeasonExp(), 200);
    EXPECT_EQ(Player::SnapshotDataProperty().SeasonPass().SeasonLevel(), 11);

    int accelerator = 0;
    Module().OnPurchasingAccelMode = [&] { ++accelerator; };
    Buy("adfreepass_01");
    EXPECT_TRUE(Data().IsAdvertisementPass());
    EXPECT_EQ(accelerator, 1);
    EXPECT_EQ(world.playerProperty.acceleratorRedraws, 1);
    EXPECT_EQ(world.playerProperty.rouletteRefreshes, 1);

    Buy("adventurerpack_01");
    EXPECT_TRUE(Data().IsPlunderMaxStoragePurchased());
    EXPECT_TRUE(Data().IsPlunderRewardPurchased());

    Buy("autoblesspackage_01");
    EXPECT_TRUE(Data().AutoBless());
    EXPECT_GT(Data().GoldObtainBlessTime(), 0.0) << "the blessings start at once";

    Buy("heropack_odalie_01");
    EXPECT_TRUE(Data().CharacterLevelDictionary().contains("4"));
    EXPECT_EQ(world.results.characters, std::vector<std::int64_t>{4});
    EXPECT_EQ(granted, (std::vector<std::int64_t>{26, 19, 22, 18, 17}));
    EXPECT_EQ(world.network.forceCommits, 5);
}

TEST_F(Store, TheFirstPurchaseGiftNeedsAPaidPurchaseAndIsGivenOnce)
{
    // Counts the save holds without a payment (a shortcut's 0, a reset) are no purchase.
    Data().PurchasingState()["periodic_tier2_package_01"] = 0;
    Data().PurchasingState()["gems_01"] = 3;
    EXPECT_FALSE(Module().HasPaidPurchase());
    EXPECT_FALSE(Module().TakeFirstPurchasingGift(3));
    EXPECT_FALSE(Data().IsGiveFiestPurchaseGift());
    EXPECT_FALSE(Data().CharacterLevelDictionary().contains("3"));

    Buy("gems_01");
    EXPECT_TRUE(Module().HasPaidPurchase());
    EXPECT_TRUE(Module().TakeFirstPurchasingGift(3));
    EXPECT_FALSE(Module().TakeFirstPurchasingGift(3));
    EXPECT_TRUE(Data().IsGiveFiestPurchaseGift());
    EXPECT_TRUE(Data().CharacterLevelDictionary().contains("3"));
    EXPECT_EQ(world.results.characters, std::vector<std::int64_t>{3});
}

// The player pays, then the module is replaced (a reload) before the answer: the payment must still
// reach the player now in place, once, and be acknowledged when that save is written.
TEST_F(Store, APaymentAnsweredAfterThePlayerWasReplacedReachesTheCurrentPlayer)
{
    Module().Purchasing("gems_01");
    world.NewPlayer();
    const std::int64_t gems = Data().Gem();
    world.payment.Complete(true);
    EXPECT_EQ(Data().Gem(), gems + 200) << "the first purchase of a currency pack gives double";
    EXPECT_FALSE(Module().IsFirstPurchasing("gems_01"));
    EXPECT_EQ(world.payment.acknowledged, std::vector<std::string>{"tx-1"});
    Module().RestorePurchases();
    EXPECT_EQ(Data().Gem(), gems + 200) << "granted once";
}

// A payment whose save write failed stays open and is granted by the next start's restore, once.
TEST_F(Store, APaidPurchaseWhoseSaveFailedIsRestoredOnceAtTheNextStart)
{
    world.network.forceCommitsSucceed = false;
    Module().Purchasing("gems_01");
    world.payment.Complete(true);
    ASSERT_EQ(world.payment.open.size(), 1u);
    EXPECT_TRUE(world.payment.acknowledged.empty());

    world.network.forceCommitsSucceed = true;
    world.NewPlayer(); // the next start, from a save that never got the gems
    const std::int64_t gems = Data().Gem();
    Module().RestorePurchases();
    Module().RestorePurchases();
    EXPECT_EQ(Data().Gem(), gems + 200);
    EXPECT_TRUE(world.payment.open.empty());
}

// Gems at the largest number there is, as a damaged save might hold them, and a payment to
// restore: the gems stay at the cap (no overflow), and the payment is granted and acknowledged.
TEST_F(Store, ARestoredPurchaseAtTheCapStaysAtTheCap)
{
    world.network.forceCommitsSucceed = false;
    Module().Purchasing("gems_01");
    world.payment.Complete(true);
    ASSERT_EQ(world.payment.open.size(), 1u);
    world.network.forceCommitsSucceed = true;

    world.LoadPlayer([](SnapshotData& d) { d.SetGem(std::numeric_limits<std::int64_t>::max()); });
    EXPECT_EQ(Data().Gem(), SnapshotRange::Cap);
    Module().RestorePurchases();
    EXPECT_EQ(Data().Gem(), SnapshotRange::Cap);
    EXPECT_EQ(Data().PurchasingState().at("gems_01"), 1);
    EXPECT_TRUE(world.payment.open.empty());
    EXPECT_EQ(world.payment.acknowledged.size(), 1u);
}

// What a purchase does besides its goods runs only once they are granted: never for a cancelled
// payment, and never for an answer the provider gives twice.
TEST_F(Store, TheGrantedActionRunsOnlyForAGrantedPayment)
{
    int runs = 0;
    Module().Purchasing("gems_01", [&] { ++runs; });
    world.payment.Complete(false);
    EXPECT_EQ(runs, 0);
    Module().Purchasing("gems_01", [&] { ++runs; });
    auto answer = world.payment.requests.front().second;
    world.payment.Complete(true);
    EXPECT_EQ(runs, 1);
    const std::int64_t gems = Data().Gem();
    // The provider hands the same order in again: an answer to no purchase under way.
    Module().Purchasing("gems_01", [&] { ++runs; });
    world.payment.requests.clear();
    answer(true, "tx-2");
    EXPECT_EQ(Data().Gem(), gems) << "a replayed order grants nothing";
    EXPECT_EQ(runs, 1);
}

// The products bought for good follow the store's ledger, not the save: a save that lost one gets
// it back, a save that claims one the ledger never sold loses it, and an unreadable ledger leaves
// the save as it is.
TEST_F(Store, EntitlementsComeFromTheLedger)
{
    struct Case
    {
        const char* name;
        bool saved;
        bool owned;
        bool readable;
        bool after;
    };
    for (const Case c : {Case{"bought and saved", true, true, true, true},
                         Case{"bought, the save lost it", false, true, true, true},
                         Case{"saved, never bought", true, false, true, false},
                         Case{"never bought", false, false, true, false},
                         Case{"the ledger cannot tell", true, false, false, true}})
    {
        SCOPED_TRACE(c.name);
        world.LoadPlayer(
            [&](SnapshotData& d)
            {
                d.SetIsAdvertisementPass(c.saved);
                d.SetIsPremiumPass(c.saved);
                d.SetIsPlunderMaxStoragePurchased(c.saved);
                d.SetIsPlunderRewardPurchased(c.saved);
            });
        world.payment.owned.clear();
        if (c.owned)
            world.payment.owned = {"adfreepass_01", "seasonpass_premium_01", "adventurerpack_01"};
        world.payment.ledgerReadable = c.readable;
        Module().RestoreEntitlements();
        EXPECT_EQ(Data().IsAdvertisementPass(), c.after);
        EXPECT_EQ(Data().IsPremiumPass(), c.after);
        EXPECT_EQ(Data().IsPlunderMaxStoragePurchased(), c.after);
        EXPECT_EQ(Data().IsPlunderRewardPurchased(), c.after);
        if (c.readable)
        {
            EXPECT_EQ(Module().IsPossiblePurchasing("adfreepass_01"), !c.owned)
                << "bought for good is sold once";
        }
    }
}

} // namespace
