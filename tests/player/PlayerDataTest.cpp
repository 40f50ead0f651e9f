/*
 * Checks that goods granted by kind and amount list reach the right counter of the save, and that
 * short lists and unknown items are refused with a warning. Each test starts a new player and
 * grants through one module, since the granting code is shared by them all. Results are read back
 * from the save and from what the world recorded: flying icons, badges, warnings, panel refreshes
 * and opened boxes. The meaning of the list depends on the kind: an amount for currencies, index
 * and copies for items, an index alone for heroes, and nothing for reward boxes.
 */
#include "player/PlayerData.h"

#include "PlayerWorld.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotDataProperty.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace
{

using player_test::HubWorld;

// Any module grants; the skill module stands for all of them.
PlayerData& Granter()
{
    return Player::SnapshotDataProperty().Skill();
}

class Goods : public ::testing::Test
{
protected:
    HubWorld world;
};

TEST_F(Goods, EachKindReachesItsCounter)
{
    struct Case
    {
        eAssetType type;
        // The counters differ in type, so each row converts its own to double and one comparison
        // serves them all.
        std::function<double(const SnapshotData&)> counter;
        // Change expected from a grant of 3. Coins give 3 x 120 = 360, most others the plain 3,
        // and mastery points 0, as this call leaves that counter where it was.
        double gained;
        // Flying icons: count (0 for none), spread x, spread y.
        std::int64_t icons;
        // Compared only for kinds that send icons; in the other rows the zeros are fillers.
        float spreadX, spreadY;
    };
    // Coins are paid in units of the stage's idle gold, 120 at stage 1.
    const Case cases[] = {
        {eAssetType::Coin, [](const SnapshotData& d) { return d.Gold(); }, 360, 30, 300, 150},
        {eAssetType::Gem, [](const SnapshotData& d) { return double(d.Gem()); }, 3, 30, 300, 150},
        {eAssetType::TraitPoint, [](const SnapshotData& d) { return d.TraitPoint(); }, 3, 0, 0, 0},
        {eAssetType::SchoolCredit, [](const SnapshotData& d) { return d.SchoolCredit(); }, 3, 0, 0, 0},
        {eAssetType::TreasureBronze, [](const SnapshotData& d) { return d.TreasureBronze(); }, 3, 0, 0, 0},
        {eAssetType::TreasureSilver, [](const SnapshotData& d) { return d.TreasureSilver(); }, 3, 0, 0, 0},
        {eAssetType::TreasureGold, [](const SnapshotData& d) { return d.TreasureGold(); }, 3, 0, 0, 0},
        {eAssetType::ResearchingPoint, [](const SnapshotData& d) { return double(d.ResearchPoint()); }, 3, 0,
         0, 0},
        {eAssetType::Voidness, [](const SnapshotData& d) { return double(d.VoidnessCount()); }, 3, 3, 150,
         50},
        {eAssetType::ManaStone, [](const SnapshotData& d) { return double(d.LibraryManaStoneCount()); }, 3,
         30, 300, 150},
        {eAssetType::HorizonBomb, [](const SnapshotData& d) { return double(d.HorizontalBombCount()); }, 3, 0,
         0, 0},
        {eAssetType::VerticalBomb, [](const SnapshotData& d) { return double(d.VerticalBombCount()); }, 3, 0,
         0, 0},
        {eAssetType::BossRushKey, [](const SnapshotData& d) { return double(d.BossRushKeyCount()); }, 3, 3,
         150, 50},
        {eAssetType::GoldDungeonKey, [](const SnapshotData& d) { return double(d.GoldDungeonKeyCount()); }, 3,
         3, 150, 50},
        {eAssetType::SBDKey, [](const SnapshotData& d) { return double(d.SBDKeyCount()); }, 3, 3, 150, 50},
        {eAssetType::TownOffenseKey, [](const SnapshotData& d) { return double(d.TownOffenseKeyCount()); }, 3,
         3, 150, 50},
        {eAssetType::MasteryPoint, [](const SnapshotData& d) { return double(d.MasteryPoint()); }, 0, 0, 0,
         0},
    };
    world.NewPlayer();
    for (const Case& c : cases)
    {
        world.coins.spawned.clear();
        // One player goes through all rows and may start with goods, so the gain is measured as a
        // difference.
        const double before = c.counter(world.Data());
        Granter().AddAssetReward(c.type, {3});
        EXPECT_DOUBLE_EQ(c.counter(world.Data()) - before, c.gained) << static_cast<int>(c.type);
        // Kinds without icons must send none at all. Where icons fly, their number need not be the
        // amount: 3 gems send 30, while 3 keys send 3.
        if (c.icons == 0)
        {
            EXPECT_TRUE(world.coins.spawned.empty()) << static_cast<int>(c.type);
            continue;
        }
        ASSERT_EQ(world.coins.spawned.size(), 1u) << static_cast<int>(c.type);
        EXPECT_EQ(world.coins.spawned[0].type, c.type);
        EXPECT_EQ(world.coins.spawned[0].count, c.icons) << static_cast<int>(c.type);
        EXPECT_EQ(world.coins.spawned[0].spreadX, c.spreadX);
        EXPECT_EQ(world.coins.spawned[0].spreadY, c.spreadY);
    }
}

TEST_F(Goods, ShortAmountListsAreRefused)
{
    world.NewPlayer();
    const std::int64_t gems = world.Data().Gem();
    // A currency needs at least one amount, so an empty list pays nothing instead of counting as
    // zero or one.
    Granter().AddAssetReward(eAssetType::Gem, {});
    EXPECT_EQ(world.Data().Gem(), gems);
    // An item grant needs the index and the copies.
    Granter().AddAssetReward(eAssetType::Equipment, {2});
    Granter().AddAssetReward(eAssetType::Partner, {2});
    Granter().AddAssetReward(eAssetType::Skill, {2});
    EXPECT_FALSE(world.Data().EquipmentLevelDictionary().contains("2"));
    EXPECT_FALSE(world.Data().PartnerLevelDictionary().contains("2"));
    EXPECT_FALSE(world.Data().SkillLevelDictionary().contains("2"));
    // One warning for each refused call: the empty gem list and the three item lists that lack
    // copies.
    EXPECT_EQ(world.warnings.size(), 4u);
}

TEST_F(Goods, ItemGrantsAddCopies)
{
    world.NewPlayer();
    // The first copy of an unowned item becomes the item at level 1 and only the rest are kept as
    // experience: 3 copies leave 2. The single partner copy below therefore leaves 0.
    Granter().AddAssetReward(eAssetType::Equipment, {2, 3});
    Granter().AddAssetReward(eAssetType::Partner, {2, 1});
    Granter().AddAssetReward(eAssetType::Skill, {1, 2});
    EXPECT_EQ(world.Data().EquipmentLevelDictionary().at("2"), 1);
    EXPECT_EQ(world.Data().EquipmentExpDictionary().at("2"), 2);
    EXPECT_EQ(world.Data().PartnerExpDictionary().at("2"), 0);
    // Both copies are kept here, since skill 1 already belongs to the new player and none is used
    // up to create it.
    EXPECT_EQ(world.Data().SkillExpDictionary().at("1"), 2);
    EXPECT_EQ(world.attention.Count(eAttentionType::Skill), 1) << "skill 1 can now level up";
    EXPECT_EQ(world.attention.Count(eAttentionType::Weapon), 1) << "weapon 2 can now level up";
}

TEST_F(Goods, KindByNumber)
{
    world.NewPlayer();
    const std::int64_t gems = world.Data().Gem();
    // The overload by number takes the enum's value, where 1 means gems.
    Granter().AddAssetReward(std::int64_t{1}, {5});
    EXPECT_EQ(world.Data().Gem(), gems + 5);
    // These numbers grant nothing and, unlike a short list, raise no warning, so callers get no
    // sign that a reward was dropped.
    for (const std::int64_t nothing : {-1, 24, 26, 27, 99})
        Granter().AddAssetReward(nothing, {5});
    EXPECT_EQ(world.Data().Gem(), gems + 5);
    EXPECT_TRUE(world.warnings.empty());
}

TEST_F(Goods, CharacterGrantedOnce)
{
    world.NewPlayer();
    // A hero's list holds the index alone, with no copies.
    Granter().AddAssetReward(eAssetType::Character, {2});
    EXPECT_EQ(world.Data().CharacterLevelDictionary().at("2"), 1);
    EXPECT_EQ(world.Data().CharacterExpDictionary().at("2"), 0);
    EXPECT_EQ(world.tagPanel.refreshes, 1);

    // Raised by hand so that a second grant which wrote level 1 again would show. The refresh
    // count staying at 1 proves that the repeated grant stops before it touches the panel.
    world.Data().CharacterLevelDictionary().at("2") = 40;
    Granter().AddAssetReward(eAssetType::Character, {2});
    EXPECT_EQ(world.Data().CharacterLevelDictionary().at("2"), 40) << "an owned hero is left as it is";
    EXPECT_EQ(world.tagPanel.refreshes, 1);

    // An index without a hero must leave no entry in the save, or later lookups would find a level
    // for a hero that does not exist.
    Granter().AddAssetReward(eAssetType::Character, {9});
    EXPECT_FALSE(world.Data().CharacterLevelDictionary().contains("9"));
    EXPECT_EQ(world.warnings.size(), 1u) << "no hero 9";
}

TEST_F(Goods, RewardBoxesDrawTheirCountWithAPartnerAmongThem)
{
    struct Box
    {
        eAssetType type;
        std::int64_t draws;
    };
    world.NewPlayer();
    // The draws are random, so the partner guarantee is tried on 60 boxes; a single opening could
    // hold a partner by luck.
    for (int opening = 0; opening < 20; ++opening)
    {
        for (const Box box : {Box{eAssetType::RewardBox1, 15}, Box{eAssetType::RewardBox2, 35},
                              Box{eAssetType::RewardBox3, 105}})
        {
            world.results.boxes.clear();
            // An empty list is valid here because the box kind alone sets the number of draws.
            Granter().AddAssetReward(box.type, {});
            ASSERT_EQ(world.results.boxes.size(), 1u);
            const auto& [shown, rewards] = world.results.boxes[0];
            EXPECT_EQ(shown, box.type);
            std::int64_t total = 0;
            std::int64_t partners = 0;
            std::set<std::pair<eSummonType, std::int64_t>> seen;
            // Starts at the lowest rank, so the first entry passes the order check whatever its
            // type.
            eSummonType previous = eSummonType::Skill;
            for (const ItemRewardStruct& item : rewards)
            {
                // Entries are merged, so the draws are the sum of the counts and not the number of
                // entries.
                total += item.Count;
                if (item.Type == eSummonType::Partner)
                    partners += item.Count;
                // The set refuses a pair of type and index it already holds, which makes a
                // duplicate entry fail here.
                EXPECT_TRUE(seen.emplace(item.Type, item.Index).second) << "copies merge into one entry";
                // Skills, then equipment, then partners.
                const auto rank = [](eSummonType t) {
                    return t == eSummonType::Skill ? 0 : t == eSummonType::Equip ? 1 : 2;
                };
                EXPECT_LE(rank(previous), rank(item.Type));
                previous = item.Type;
            }
            EXPECT_EQ(total, box.draws);
            EXPECT_GE(partners, 1);
        }
    }
    EXPECT_EQ(world.Data().SkillDrawEXP(), 0) << "boxes count toward no summon level";
    EXPECT_EQ(world.Data().PartnerDrawEXP(), 0);
    EXPECT_EQ(world.Data().EquipmentDrawEXP(), 0);
}

} // namespace
