#include "player/PlayerParnter.h"

#include "PlayerWorld.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>

namespace
{

using player_test::HubWorld;

class Partners : public ::testing::Test
{
protected:
    PlayerParnter& Partner() { return Player::SnapshotDataProperty().Partner(); }

    HubWorld world;
};

TEST_F(Partners, SummonsStopCountingAtTheTopSummonLevel)
{
    world.NewPlayer();
    Partner().DrawSummonPartner(5, true);
    EXPECT_EQ(world.Data().PartnerDrawEXP(), 5);
    Partner().DrawSummonPartner(5, false);
    EXPECT_EQ(world.Data().PartnerDrawEXP(), 5);
    // 50 is the fixture's top summon level, 10.
    world.Data().SetPartnerDrawEXP(50);
    Partner().DrawSummonPartner(5, true);
    EXPECT_EQ(world.Data().PartnerDrawEXP(), 50);
    // Counting happens before the draws: 45 + 5 reaches the top level and still counts.
    world.Data().SetPartnerDrawEXP(45);
    Partner().DrawSummonPartner(5, true);
    EXPECT_EQ(world.Data().PartnerDrawEXP(), 50);
}

TEST_F(Partners, AutoBadgeWhenACopyBeatsASlot)
{
    world.NewPlayer();
    world.Data().SetPartnerLevelDictionary({{"1", 1}, {"2", 1}});
    world.Data().SetPartnerExpDictionary({{"1", 0}, {"2", 0}});
    // Partners 3 and 4 fill every slot: no common copy beats them.
    world.Data().SetSelectPartnerArray({3, 4, 3, 4, 3});
    Partner().DrawSummonPartner(4, true);
    EXPECT_EQ(world.attention.Count(eAttentionType::PartnerAuto), 0);
    EXPECT_EQ(world.attention.Count(eAttentionType::Partner), 1) << "4 copies over two partners pay a level";
    // An empty slot holds 0, which every copy beats.
    world.Data().SelectPartnerArray()[4] = 0;
    Partner().DrawSummonPartner(4, true);
    EXPECT_EQ(world.attention.Count(eAttentionType::PartnerAuto), 4);
    EXPECT_EQ(world.attention.Count(eAttentionType::Partner), 2);
}

TEST_F(Partners, FreeSummonCountsTowardTheSummonLevel)
{
    world.NewPlayer();
    world.Data().SetDrawPartnerBonusLevel(3);
    EXPECT_EQ(Partner().DrawFreeSumonPartner().size(), 3u);
    EXPECT_EQ(world.Data().DrawPartnerBonusLevel(), 4);
    EXPECT_EQ(world.Data().PartnerDrawEXP(), 3);
}

} // namespace
