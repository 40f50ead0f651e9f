/*
 * Checks how the levels of owned collections become stat bonuses. Load puts levels into the save,
 * Initialize replays them into two sums, one flat and one in percent, and SetLevel afterwards
 * changes the save and the sums together before listeners are told. The sums feed the stats and
 * combat power read through Player, so Initialize has to run before either means anything.
 */
#include "player/PlayerEncyclopedia.h"

#include "PlayerWorld.h"
#include "data/CollectionTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{

using player_test::HubWorld;

// The fixture's collections: 1 adds 20 attack a level; 2 gives 2 % HP a level; 3 ("Add", capital A)
// 3 % critical damage a level; 4 5 % boss damage a level.
class PlayerEncyclopediaTest : public ::testing::Test
{
protected:
    // Keys are collection indexes as text, and a key that is absent means the collection is not
    // owned.
    void Load(SnapshotData::LongMap levels)
    {
        world.LoadPlayer([&](SnapshotData& d) { d.SetEncyclopediaLevelDictionary(std::move(levels)); });
    }
    PlayerEncyclopedia& Collection() { return Player::SnapshotDataProperty().Encyclopedia(); }
    static const Data::CollectionData& Row(std::int64_t index)
    {
        // Dereferenced unchecked, so the index must be one of the table's rows.
        return *DataManager::Get<CollectionTable>().Item(index);
    }

    HubWorld world;
};

TEST_F(PlayerEncyclopediaTest, ReplayAddsEachCollectionAtItsLevel)
{
    // Level times step: 2 x 20 = 40 attack, 3 x 2 = 6 % HP, 1 x 3 = 3 % critical damage. No
    // collection 40 exists, so that entry is skipped with a warning and the others still count.
    Load({{"1", 2}, {"2", 3}, {"3", 1}, {"40", 2}});
    EXPECT_TRUE(Collection().PercentPlus_ValueContainer.empty()) << "nothing before the screen's set-up";
    Collection().Initialize();
    EXPECT_DOUBLE_EQ(Collection().Add_ValueContainer.at(eStatusType::AttackDamage), 40.0);
    EXPECT_DOUBLE_EQ(Collection().PercentPlus_ValueContainer.at(eStatusType::HP), 6.0);
    EXPECT_DOUBLE_EQ(Collection().PercentPlus_ValueContainer.at(eStatusType::CriticalDamage), 3.0)
        << "only \"add\" is flat";
    EXPECT_FALSE(Collection().PercentPlus_ValueContainer.contains(eStatusType::AttackDamage));
    ASSERT_EQ(world.warnings.size(), 1u);
    EXPECT_NE(world.warnings[0].find("\"40\""), std::string::npos);
    // The hub: attack 10 + 40; critical damage 1 + 1.03 x 50 %.
    EXPECT_DOUBLE_EQ(Player::GetAttackDamage(), 50.0);
    EXPECT_DOUBLE_EQ(Player::GetCriticalDamage(), 1.0 + 1.03 * 50.0 * 0.01);
    EXPECT_DOUBLE_EQ(world.Data().CombatPower(), Player::GetCombatPower());

    Collection().Initialize();
    EXPECT_DOUBLE_EQ(Collection().Add_ValueContainer.at(eStatusType::AttackDamage), 40.0) << "not twice";
}

TEST_F(PlayerEncyclopediaTest, LevelChangesAddTheDifference)
{
    Load({{"2", 3}});
    Collection().Initialize();
    struct Case
    {
        std::int64_t index;
        std::int64_t level;
        // False for a collection not owned before, whose whole level then counts as the
        // difference.
        bool existed;
        eStatusType stat;
        double sum;
        const char* what;
    };
    for (const Case& c : {Case{4, 1, false, eStatusType::BossDamage, 5.0, "a new collection at 1"},
                          Case{2, 4, true, eStatusType::HP, 8.0, "3 to 4"},
                          Case{2, 7, true, eStatusType::HP, 14.0, "4 straight to 7"}})
    {
        // The cases build on each other. HP starts at 3 x 2 = 6; level 4 adds 2 for 8, and the
        // jump to 7 adds 3 x 2 for 14.
        Collection().SetLevel(Row(c.index), c.level, c.existed);
        EXPECT_EQ(world.Data().EncyclopediaLevelDictionary().at(Row(c.index).IndexToString), c.level);
        EXPECT_DOUBLE_EQ(Collection().PercentPlus_ValueContainer.at(c.stat), c.sum) << c.what;
    }
    EXPECT_DOUBLE_EQ(Player::GetAttackDamageToBoss(), 1.05);
}

TEST_F(PlayerEncyclopediaTest, OwnHandlerRunsBeforeTheScreensAndPowerFollows)
{
    Load({});
    Collection().Initialize();
    const double power = world.Data().CombatPower();
    std::vector<double> seen;
    // The handler reads the sum while the event is still running, so seeing 20 proves that screens
    // are told only after the bonus is in place.
    Collection().OnCollectionLevelChanged.Add(
        [&](std::int64_t, bool)
        { seen.push_back(Collection().Add_ValueContainer.at(eStatusType::AttackDamage)); });
    Collection().SetLevel(Row(1), 1, false);
    EXPECT_EQ(seen, std::vector<double>{20.0});
    // Power grows in proportion to attack, so 10 to 30 triples it. The tolerance scales with the
    // power because the product is rounded.
    EXPECT_NEAR(world.Data().CombatPower(), power * 3.0, power * 1e-9) << "attack 10 becomes 30";
}

} // namespace
