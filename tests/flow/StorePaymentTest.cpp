#include "FlowWorld.h"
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
