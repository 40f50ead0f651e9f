/*
 * Claims attendance rewards and compares what reaches the save with what the world records as
 * shown. Goods, reward boxes and characters each have their own list of results, so a test can
 * tell which display a grant used.
 */
#include "player/PlayerAttendance.h"

#include "PlayerWorld.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>

namespace
{

using player_test::HubWorld;

// The constructor makes a new player, so the lists of results belong to one test alone.
class Attendance : public ::testing::Test
{
protected:
    Attendance() { world.NewPlayer(); }
    PlayerAttendance& Module() { return Player::SnapshotDataProperty().Attendance(); }

    HubWorld world;
};

TEST_F(Attendance, GoodsAreGrantedAndShownWhenAsked)
{
    const std::int64_t gems = world.Data().Gem();
    Module().GetReawrdAssetByButtonPressed(eAssetType::Gem, true, {100});
    EXPECT_EQ(world.Data().Gem(), gems + 100);
    ASSERT_EQ(world.results.attendance.size(), 1u);
    EXPECT_EQ(world.results.attendance[0], std::pair(eAssetType::Gem, std::int64_t{100}));

    // A reward box shows its own result instead.
    Module().GetReawrdAssetByButtonPressed(eAssetType::RewardBox1, false, {1});
    // The one entry is still that of the gems; the box adds nothing here.
    EXPECT_EQ(world.results.attendance.size(), 1u);
    ASSERT_EQ(world.results.boxes.size(), 1u);
    EXPECT_EQ(world.results.boxes[0].first, eAssetType::RewardBox1);
}

TEST_F(Attendance, ACharacterIsGrantedAndShown)
{
    Module().GetRewardCharacterByButtonPressed(2, true);
    EXPECT_TRUE(world.Data().CharacterLevelDictionary().contains("2"));
    EXPECT_EQ(world.results.characters, std::vector<std::int64_t>{2});

    // With the flag off nothing more is shown, so the list keeps the single entry of the first
    // call.
    Module().GetRewardCharacterByButtonPressed(2, false);
    EXPECT_EQ(world.results.characters, std::vector<std::int64_t>{2});
}

} // namespace
