#include "FlowWorld.h"
#include "data/PurchasingTable.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"

namespace
{

using flow_test::FlowRun;

std::int64_t StoredGems(FlowRun& run)
{
    const auto document = run.Stored(run.Network().UserID());
    return document.is_object() ? document["Gem"].get<std::int64_t>() : -1;
}

// The player pays, and the game quits before the save with the gems is written: the next start
// grants the payment from the ledger, once, and closes it.
TEST(StorePaymentTest, APaymentWhoseSaveNeverLandedIsGrantedOnceAtTheNextStart)
{
    testing_support::TempDir folder;
    std::int64_t before = 0;
    {
        FlowRun run(folder.Path());
        run.NewGuest();
        before = Player::Data().Gem();
        services::ServiceConfig::Store failing;
        failing.set.fail = services::ServiceConfig::Injection::Fail::Faulted;
        run.SetStoreInjections(failing);
        Player::SnapshotDataProperty().Purchasing().Purchasing("gems_01");
        run.Frames(2);
        EXPECT_GT(Player::Data().Gem(), before) << "granted in the game";
        EXPECT_EQ(StoredGems(run), before) << "but not saved";
        EXPECT_EQ(run.payments->Unacknowledged(run.Network().UserID()).size(), 1u);
    } // quits here
    std::int64_t granted = 0;
    {
        FlowRun run(folder.Path());
        run.Load();
        ASSERT_TRUE(run.Network().IsLoad);
        run.Frames(2);
        granted = Player::Data().Gem();
        EXPECT_GT(granted, before);
        EXPECT_EQ(StoredGems(run), granted);
        EXPECT_TRUE(run.payments->Unacknowledged(run.Network().UserID()).empty());
    }
    FlowRun run(folder.Path());
    run.Load();
    run.Frames(2);
    EXPECT_EQ(Player::Data().Gem(), granted) << "never granted twice";
}

// The save with the gems lands and the game is killed before the payment is acknowledged: either
// right after the whole write, or after a failed whole write when a field upload carried the gems.
// The next start finds the gems in the save and only closes the payment.
TEST(StorePaymentTest, AKillBetweenTheSaveAndTheAcknowledgmentGrantsOnce)
{
    struct Case
    {
        const char* name;
        bool wholeWriteFails;
    };
    for (const Case c : {Case{"after the whole write", false}, Case{"after a field upload", true}})
    {
        SCOPED_TRACE(c.name);
        testing_support::TempDir folder;
        std::int64_t granted = 0;
        {
            FlowRun run(folder.Path());
            run.NewGuest();
            const std::int64_t before = Player::Data().Gem();
            services::ServiceConfig::Store injections;
            if (c.wholeWriteFails)
                injections.set.fail = services::ServiceConfig::Injection::Fail::Faulted;
            run.SetStoreInjections(injections);
            Player::SnapshotDataProperty().Purchasing().Purchasing("gems_01");
            ASSERT_TRUE(run.FramesUntil([&] { return Player::Data().Gem() > before; }));
            granted = Player::Data().Gem();
            if (c.wholeWriteFails)
            {
                EXPECT_EQ(StoredGems(run), before);
                run.Network().CommitPlayerData(0.0f);
                run.Frames(1);
            }
            ASSERT_EQ(StoredGems(run), granted) << "the gems are saved";
            ASSERT_EQ(run.payments->Unacknowledged(run.Network().UserID()).size(), 1u) << "not yet closed";
        } // killed here: the acknowledgment never runs
        {
            FlowRun run(folder.Path());
            run.Load();
            ASSERT_TRUE(run.Network().IsLoad);
            run.Frames(2);
            EXPECT_EQ(Player::Data().Gem(), granted) << "not granted a second time";
            EXPECT_EQ(Player::SnapshotDataProperty().Purchasing().AllCountOfPurchase(), 1);
            EXPECT_TRUE(run.payments->Unacknowledged(run.Network().UserID()).empty());
        }
        FlowRun run(folder.Path());
        run.Load();
        run.Frames(2);
        EXPECT_EQ(Player::Data().Gem(), granted);
    }
}

} // namespace

namespace
{

using flow_test::FlowRun;

// A product bought once for good is paid for and its save never lands; the next start restores it,
// also on a later day (the day's rollover moves the loaded stamp): counted once, its goods and its
// effect once (the premium pass's season experience), and a start after that adds nothing.
TEST(StorePaymentTest, AOneTimeProductWhoseSaveNeverLandedIsAppliedOnceWhateverTheDay)
{
    struct Case
    {
        const char* product;
        std::int64_t row;
        bool nextDay;
    };
    const Case cases[] = {
        {"seasonpass_premium_01", PurchasingTable::PremiumSeasonPassRow, false},
        {"seasonpass_premium_01", PurchasingTable::PremiumSeasonPassRow, true},
        {"adfreepass_01", PurchasingTable::AdPassRow, false},
        {"autoblesspackage_01", PurchasingTable::AutoBlessRow, false},
        {"adventurerpack_01", PurchasingTable::PlunderUpgradeRow, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.product) + (c.nextDay ? ", next day" : ", same day"));
        testing_support::TempDir folder;
        std::int64_t gems = 0;
        std::int64_t exp = 0;
        {
            FlowRun run(folder.Path());
            run.NewGuest();
            services::ServiceConfig::Store failing;
            failing.set.fail = services::ServiceConfig::Injection::Fail::Faulted;
            failing.update.fail = services::ServiceConfig::Injection::Fail::Faulted;
            run.SetStoreInjections(failing);
            const std::int64_t expBefore = Player::Data().SeasonExp();
            Player::SnapshotDataProperty().Purchasing().Purchasing(c.product);
            ASSERT_TRUE(run.FramesUntil(
                [&] { return Player::SnapshotDataProperty().Purchasing().HasEntitlement(c.row); }));
            gems = Player::Data().Gem();
            exp = Player::Data().SeasonExp();
            EXPECT_EQ(exp - expBefore, c.row == PurchasingTable::PremiumSeasonPassRow ? 200 : 0);
        } // quits with nothing saved
        const auto start = FlowRun::DefaultStart() + std::chrono::hours(c.nextDay ? 24 : 1);
        for (int again = 0; again < 2; ++again)
        {
            SCOPED_TRACE(again == 0 ? "the start that restores" : "the start after");
            FlowRun run(folder.Path(), {}, start);
            run.Load();
            ASSERT_TRUE(run.Network().IsLoad);
            run.Frames(2);
            PlayerPurchasing& purchasing = Player::SnapshotDataProperty().Purchasing();
            EXPECT_TRUE(purchasing.HasEntitlement(c.row));
            EXPECT_EQ(purchasing.AllCountOfPurchase(), 1);
            EXPECT_FALSE(purchasing.IsPossiblePurchasing(c.product)) << "sold out";
            EXPECT_EQ(Player::Data().Gem(), gems) << "its goods once";
            EXPECT_EQ(Player::Data().SeasonExp(), exp) << "its effect once";
            EXPECT_TRUE(run.payments->Unacknowledged(run.Network().UserID()).empty());
        }
    }
}

// A purchase that no player may make (nobody's save plays, or the account is changing) is
// answered as not paid: it charges nobody and is not left under way, so it can be made later.
TEST(StorePaymentTest, APurchaseNobodyMayMakeIsAnsweredAndNotLeftUnderWay)
{
    testing_support::TempDir folder;
    FlowRun run(folder.Path());
    // A record in the model, but no save of anyone's: nobody is signed in.
    Player::Initialize();
    PlayerPurchasing& purchasing = Player::SnapshotDataProperty().Purchasing();
    purchasing.Purchasing("gems_01");
    run.Frames(2);
    EXPECT_FALSE(purchasing.IsPurchasePending("gems_01"));
    auto rows = run.db->Prepare("SELECT count(*) FROM payments");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Int(0), 0) << "nobody was charged";
}

} // namespace
