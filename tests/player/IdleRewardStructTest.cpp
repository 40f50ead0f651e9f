/*
 * Checks how the time a player was away turns into gold, trait points and drawn equipment, and how
 * that reward is paid out. Each test loads a player through the fixture's world, asks the owner
 * for the normal or the bonus reward, and compares it with the rates of the current stage.
 * Computing the reward and granting it are separate steps, and only the last test grants one.
 */
#include "player/IdleRewardStruct.h"

#include "PlayerWorld.h"
#include "player/PlayerCharacters.h"
#include "player/SnapshotDataProperty.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>

namespace
{

using namespace std::chrono_literals;
using player_test::HubWorld;

// Guides 1 (trait points) and 3 (equipment) of the tutorial mask.
constexpr std::int64_t kTraitGuide = 1 << 1;
constexpr std::int64_t kEquipGuide = 1 << 3;

// Adds up the copies rather than the entries, because equal items are merged into one entry with a
// higher count. The list must be present: the optional is dereferenced without a check.
std::int64_t Copies(const IdleRewardStruct& reward)
{
    std::int64_t total = 0;
    for (const ItemRewardStruct& item : *reward.ItemRewardStructArr)
        total += item.Count;
    return total;
}

class IdleReward : public ::testing::Test
{
protected:
    SnapshotDataProperty& Owner() { return Player::SnapshotDataProperty(); }
    // A player away for `away` whose tutorial mask is `guides`.
    void AwayFor(std::chrono::seconds away, std::int64_t guides)
    {
        world.LoadPlayer(
            [&](SnapshotData& d)
            {
                // A negative time away puts the date in the future, as when the device clock was
                // set back.
                d.SetIdleRewardDate(world.Now() - away);
                d.SetGuideBitMask(guides);
            });
    }

    HubWorld world;
};

TEST_F(IdleReward, WholeMinutesAwayUpToTwelveHours)
{
    struct Case
    {
        const char* what;
        std::chrono::seconds away;
        std::int64_t guides;
        std::int32_t minutes;
        bool items;
        double traitPoints;
    };
    // Minutes are rounded down and capped: 630 seconds give 10, and 13 hours give 720 instead of
    // 780. Trait points come at half a point a minute, so 720 minutes give 360, but only with the
    // trait guide or the equipment guide in the mask. With equipment unlocked and no full minute,
    // the item list is present but empty.
    const Case cases[] = {
        {"59 seconds", 59s, kEquipGuide | kTraitGuide, 0, true, 0.0},
        {"10 minutes and a half", 630s, kEquipGuide | kTraitGuide, 10, true, 5.0},
        {"13 hours", 13h, kEquipGuide, 720, true, 360.0},
        {"equipment still locked", 2h, kTraitGuide, 120, false, 60.0},
        {"nothing unlocked", 2h, 0, 120, false, 0.0},
        {"the clock set back", -3h, kEquipGuide | kTraitGuide, 0, true, 0.0},
    };
    for (const Case& c : cases)
    {
        AwayFor(c.away, c.guides);
        const IdleRewardStruct reward = Owner().GetIdleReward();
        EXPECT_EQ(reward.Minute, c.minutes) << c.what;
        // 120 gold a minute at stage 1, x1 without bonuses.
        EXPECT_DOUBLE_EQ(reward.Gold, 120.0 * c.minutes) << c.what;
        EXPECT_DOUBLE_EQ(reward.TraitPoint, c.traitPoints) << c.what;
        // Stops the test on a mismatch, since Copies would otherwise dereference an empty
        // optional.
        ASSERT_EQ(reward.ItemRewardStructArr.has_value(), c.items) << c.what;
        if (c.items)
        {
            EXPECT_EQ(Copies(reward), c.minutes / 10) << c.what << ": one draw per 10 minutes";
        }
    }
}

TEST_F(IdleReward, DrawnEquipmentIsOfTheStageGradeAndMerged)
{
    AwayFor(13h, kEquipGuide);
    const IdleRewardStruct reward = Owner().GetIdleReward();
    std::set<std::int64_t> seen;
    for (const ItemRewardStruct& item : *reward.ItemRewardStructArr)
    {
        EXPECT_EQ(item.Type, eSummonType::Equip);
        EXPECT_TRUE(item.Index == 1 || item.Index == 2 || item.Index == 101 || item.Index == 102)
            << "common items only, index " << item.Index;
        // The insert fails on an index seen before, so this proves that duplicate draws were
        // merged.
        EXPECT_TRUE(seen.insert(item.Index).second);
    }
    // 13 hours count as 720 minutes, and one draw per 10 minutes makes 72; merging must not lose
    // copies.
    EXPECT_EQ(Copies(reward), 72);
}

TEST_F(IdleReward, GoldTakesTheGoldAndIdleMultipliers)
{
    AwayFor(100min, 0);
    // A bonus of 50 means 50 percent more, so x1.5. It multiplies with the blessing instead of
    // adding to it: 12000 x 1.5 x 1.5 = 27000.
    Owner().Characters().CharacterPassiveCache[eStatusType::IdleReward] = 50.0f;
    world.Data().SetGoldObtainBlessTime(60.0); // x1.5
    EXPECT_DOUBLE_EQ(Owner().GetIdleReward().Gold, 120.0 * 100 * 1.5 * 1.5);
}

TEST_F(IdleReward, BonusIsSixHoursAndRestartsItsTimer)
{
    // One minute away shows that the bonus ignores the time away: it still pays 360 minutes, which
    // is 180 trait points and 36 draws.
    AwayFor(1min, kEquipGuide | kTraitGuide);
    world.Data().SetIdleBonusRewardDate(world.Now() - 5h);
    const IdleRewardStruct bonus = Owner().GetIdleBonusReward();
    EXPECT_EQ(bonus.Minute, 360);
    EXPECT_DOUBLE_EQ(bonus.Gold, 120.0 * 360);
    EXPECT_DOUBLE_EQ(bonus.TraitPoint, 180.0);
    EXPECT_EQ(Copies(bonus), 36);
    // Asking for the bonus already moves its date from five hours ago to now, before anything is
    // granted.
    EXPECT_EQ(world.Data().IdleBonusRewardDate(), world.Now());
}

TEST_F(IdleReward, ARowAtAnotherStage)
{
    AwayFor(30min, kEquipGuide | kTraitGuide);
    world.Data().SetCurrentStageIndex(2);
    const IdleRewardStruct reward = Owner().GetIdleReward();
    // Stage 2 pays 200 gold and one trait point a minute, so 30 minutes give 6000 gold and 30
    // points.
    EXPECT_DOUBLE_EQ(reward.Gold, 200.0 * 30);
    EXPECT_DOUBLE_EQ(reward.TraitPoint, 30.0);
    for (const ItemRewardStruct& item : *reward.ItemRewardStructArr)
        EXPECT_TRUE(item.Index == 3 || item.Index == 103) << "uncommon items at stage 2";
}

TEST_F(IdleReward, GrantingAddsGoldTraitPointsAndItems)
{
    world.LoadPlayer(
        [](SnapshotData& d)
        {
            // Both armors start owned with no experience, so copies of them add experience only.
            d.SetEquipmentLevelDictionary({{"101", 1}, {"102", 1}});
            d.SetEquipmentExpDictionary({{"101", 0}, {"102", 0}});
        });
    // Read after loading, so the check holds whatever gold the loaded player starts with.
    const double gold = world.Data().Gold();
    IdleRewardStruct reward;
    reward.Gold = 500;
    reward.TraitPoint = 7;
    reward.ItemRewardStructArr = std::vector<ItemRewardStruct>{
        {eSummonType::Equip, 2, 2}, {eSummonType::Equip, 101, 3}, {eSummonType::Equip, 102, 1}};
    Owner().SetIdleReward(reward);

    EXPECT_DOUBLE_EQ(world.Data().Gold(), gold + 500);
    EXPECT_DOUBLE_EQ(world.Data().TraitPoint(), 7);
    // Two copies of a weapon not owned: the first is the weapon at level 1, the second experience.
    EXPECT_EQ(world.Data().EquipmentLevelDictionary().at("2"), 1);
    EXPECT_EQ(world.Data().EquipmentExpDictionary().at("2"), 1);
    // All three copies count as experience, as the armor was already owned: 0 + 3 = 3.
    EXPECT_EQ(world.Data().EquipmentExpDictionary().at("101"), 3);
    EXPECT_EQ(world.Data().EquipmentExpDictionary().at("102"), 1);
    // Armor 101 can now level up, armor 102 cannot.
    EXPECT_EQ(world.attention.Count(eAttentionType::Armor), 1);
    // Weapon 2 ends with 1 experience, and gaining it raises no weapon mark.
    EXPECT_EQ(world.attention.Count(eAttentionType::Weapon), 0);
}

} // namespace
