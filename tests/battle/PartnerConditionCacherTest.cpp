/*
 * Tests conditions such as three skeletons or four insects among the selected partners. Changing
 * the selection does not update the cached answers; they are worked out again when a slot change
 * is reported for a condition index. IsPartnerConditionPositive, by contrast, counts the current
 * selection on each call. The cache is static, so the fixture resets it around every test.
 */
#include "battle/actors/PartnerConditionCacher.h"

#include "BattleWorld.h"
#include "battle/actors/PartnerConditionIndexContainer.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <array>
#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class PartnerConditionCacherTest : public BattleWorld
{
protected:
    // Reset before and after, so that answers cached by one test cannot show up in another.
    PartnerConditionCacherTest() { PartnerConditionCacher::Reset(); }
    ~PartnerConditionCacherTest() override { PartnerConditionCacher::Reset(); }

    // Writes the selection only and reports nothing, so the cache keeps its old answers until
    // OnPartenrSlotChanged is called. A 0 marks an empty slot.
    static void Select(std::array<std::int64_t, 5> partners)
    {
        Player::Data().SelectPartnerArray() = partners;
    }
    // Reports a change for each condition index in turn, which brings the whole cache up to date.
    static void FillAll()
    {
        for (std::int64_t index = 0; index < PartnerConditionIndexContainer::Length; ++index)
            PartnerConditionCacher::OnPartenrSlotChanged(index);
    }
    static bool Cached(std::int64_t index) { return PartnerConditionCacher::BooleanCachedData().at(index); }
};

// Shipped partners: 5, 13, 19 skeletons; 4, 14, 20 bats; 7, 15 butterflies; 10, 18 scorpions.
TEST_F(PartnerConditionCacherTest, EachConditionCountsTheSelectedPartnersOfItsKind)
{
    struct Case
    {
        std::array<std::int64_t, 5> slots;
        std::array<bool, 4> conditions; // skeletons, bats, three insects, four insects
    };
    // Butterflies and scorpions count together as insects: 7, 10 and 15 make three, and adding 18
    // makes four, which satisfies both insect conditions. Two skeletons fall one short, and a
    // skeleton beside three bats does no harm.
    const Case cases[] = {
        {{5, 13, 0, 0, 0}, {false, false, false, false}}, {{5, 13, 19, 0, 0}, {true, false, false, false}},
        {{4, 14, 20, 5, 0}, {false, true, false, false}}, {{7, 10, 15, 0, 0}, {false, false, true, false}},
        {{7, 10, 15, 18, 0}, {false, false, true, true}}, {{0, 0, 0, 0, 0}, {false, false, false, false}},
    };
    for (const Case& c : cases)
    {
        Select(c.slots);
        FillAll();
        for (std::int64_t index = 0; index < 4; ++index)
            EXPECT_EQ(Cached(index), c.conditions[static_cast<std::size_t>(index)])
                << "condition " << index << " with " << c.slots[0] << "," << c.slots[1] << "," << c.slots[2]
                << "," << c.slots[3];
    }
}

TEST_F(PartnerConditionCacherTest, CountingInsectsRefreshesTheFourInsectConditionToo)
{
    Select({7, 10, 15, 18, 0});
    // Only the three insect condition is reported, yet both answers must be renewed, because they
    // rest on the same count.
    PartnerConditionCacher::OnPartenrSlotChanged(
        PartnerConditionIndexContainer::ThreeInsectsPartnerCondition);
    EXPECT_TRUE(Cached(PartnerConditionIndexContainer::ThreeInsectsPartnerCondition));
    EXPECT_TRUE(Cached(PartnerConditionIndexContainer::FourInsectsPartnerCondition));
    // The cache holds until the slots are reported changed.
    Select({0, 0, 0, 0, 0});
    EXPECT_TRUE(Cached(PartnerConditionIndexContainer::ThreeInsectsPartnerCondition));
    // Index 2 is the three insect condition. Asked directly it sees the empty slots, while the
    // cached value just above is still true.
    EXPECT_FALSE(PartnerConditionCacher::IsPartnerConditionPositive(2));
}

TEST_F(PartnerConditionCacherTest, AMaskTakesEveryKindInsideItAndUnknownIndexesAreFalse)
{
    Select({5, 13, 19, 0, 0});
    EXPECT_FALSE(PartnerConditionCacher::IsIdialNumberOfPartners_OnSlot(3, ePartnerType::Bat));
    EXPECT_TRUE(PartnerConditionCacher::IsIdialNumberOfPartners_OnSlot(3, ePartnerType::Skeleton));
    // A mask wider than one kind takes every kind inside it.
    EXPECT_TRUE(PartnerConditionCacher::IsIdialNumberOfPartners_OnSlot(
        3, static_cast<ePartnerType>(static_cast<int>(ePartnerType::Skeleton) |
                                     static_cast<int>(ePartnerType::Bat))));
    // Valid condition indexes run from 0 to 3, so these two lie just outside either end.
    EXPECT_FALSE(PartnerConditionCacher::IsPartnerConditionPositive(4));
    EXPECT_FALSE(PartnerConditionCacher::IsPartnerConditionPositive(-1));
}

} // namespace
} // namespace battle_test
