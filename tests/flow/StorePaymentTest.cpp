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

} // namespace
