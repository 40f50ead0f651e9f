/*
 * Checks how partners are summoned and how they fill the player's five slots. The summon tests
 * draw copies and look at the summon experience and the attention badges. The slot tests drive a
 * recorded battle side: the player asks it for an actor per filled slot, the test completes that
 * load when it chooses, and the slot then holds the actor until the selection changes. Loads can
 * therefore finish late or out of step with the save, and much of what is checked is that a slot
 * and its actor still agree afterwards.
 */
#include "player/PlayerParnter.h"

#include "PlayerWorld.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

using player_test::HubWorld;

class Partners : public ::testing::Test
{
protected:
    // Asks for the current player's data on each call, so it needs a player made with NewPlayer
    // first.
    PlayerParnter& Partner() { return Player::SnapshotDataProperty().Partner(); }

    HubWorld world;
};

TEST_F(Partners, SummonsStopCountingAtTheTopSummonLevel)
{
    // The flag decides whether a summon counts: the first five add 5 to the experience, the second
    // five leave it at 5.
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
    // Partners 1 and 2 start at level 1 without spare copies. However four copies split between
    // them, one partner gets at least two, so the level badge does not depend on the random draw.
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
    // The free summon starts at bonus level 3: it returns 3 partners, adds 3 to the summon
    // experience and moves the bonus level on to 4.
    world.Data().SetDrawPartnerBonusLevel(3);
    EXPECT_EQ(Partner().DrawFreeSumonPartner().size(), 3u);
    EXPECT_EQ(world.Data().DrawPartnerBonusLevel(), 4);
    EXPECT_EQ(world.Data().PartnerDrawEXP(), 3);
}

} // namespace

namespace
{

// Has no behaviour of its own, because the tests tell actors apart by their address alone.
class StandInActor final : public engine::Object
{
};

// Fixture partners: 1-4 birds (3 an owl), 5-6 cats, 7 a bat, 8-10 fish, 11-14 insects, 15-17
// skeletons. Every partner is owned; the battle's loads complete when a test says so.
class PartnerSlots : public ::testing::Test
{
protected:
    // Fills the save with partners 1 to 17 at level 1, so ownership does not limit which of them a
    // test may select. Slots left out hold 0, which means empty.
    void Start(std::int64_t stageIndex, SnapshotData::LongArray<5> slots = {})
    {
        world.LoadPlayer(
            [stageIndex, slots](SnapshotData& data)
            {
                data.SetCurrentStageIndex(stageIndex);
                for (int index = 1; index <= 17; ++index)
                    data.PartnerLevelDictionary()[std::to_string(index)] = 1;
                data.SetSelectPartnerArray(slots);
            });
    }
    PlayerParnter& Partner() { return Player::SnapshotDataProperty().Partner(); }
    FakePartnerSpawn& battle() { return world.partnerSpawn; }
    // Reduces the recorded loads to pairs of partner and slot number, in the order they were asked
    // for, so that a test can compare the whole list at once.
    std::vector<std::pair<std::int64_t, std::int32_t>> Requests() const
    {
        std::vector<std::pair<std::int64_t, std::int32_t>> out;
        for (const auto& r : world.partnerSpawn.requests)
            out.emplace_back(r.partnerIndex, r.partnerNumber);
        return out;
    }

    HubWorld world;
    StandInActor first, second, third;
};

TEST_F(PartnerSlots, SlotsOpenByTheStageNumberOfTheProgress)
{
    struct Case
    {
        std::int64_t stageIndex;
        int open;
    };
    // The pairs 15 and 16 sit on the border where the second slot opens. 10041 opens as many slots
    // as 41, and 1055 opens fewer than 91, so the digits above the stage number do not count.
    for (const Case c : {Case{15, 1}, Case{16, 2}, Case{41, 3}, Case{10041, 3}, Case{1055, 4}, Case{91, 5}})
    {
        Start(c.stageIndex);
        for (int slot = 0; slot < PlayerParnter::SlotCount; ++slot)
            EXPECT_EQ(Partner().SlotsAvailableState[static_cast<std::size_t>(slot)], slot < c.open)
                << c.stageIndex << " slot " << slot;
        // An index one past the last slot is answered with false, even at stage 91 where all five
        // are open.
        EXPECT_FALSE(Partner().IsSlotAvailable(PlayerParnter::SlotCount));
    }
}

TEST_F(PartnerSlots, PartnersSpawnOncePerSelectionAndKeepTheirActors)
{
    // Slot 1 is empty and is passed over, so partner 11 is asked for with its own slot number 2
    // and not with the next free position.
    Start(100, {3, 0, 11, 0, 0});
    Partner().SpawnPartner();
    Partner().SpawnPartner();
    EXPECT_EQ(Requests(), (std::vector<std::pair<std::int64_t, std::int32_t>>{{3, 0}, {11, 2}}))
        << "a pending load is not asked for again";

    // The first argument picks the request by its place in the list, not the slot: request 1
    // belongs to slot 2.
    battle().Complete(0, first);
    battle().Complete(1, second);
    EXPECT_EQ(Partner().PartnerArray[0].Get(), &first);
    EXPECT_EQ(Partner().PartnerArray[2].Get(), &second);
    EXPECT_EQ(Partner().partnerTypeArray[2], ePartnerType::Butterfly);
    // Partner 3 is an owl and reports no condition, so the insect's 2 stands alone in the list.
    EXPECT_EQ(battle().conditions, std::vector<std::int64_t>{2}) << "an insect came";
    EXPECT_DOUBLE_EQ(Partner().TotalDamage(), 20.0);

    Partner().SpawnPartner();
    EXPECT_EQ(battle().requests.size(), 2u);
    EXPECT_TRUE(battle().cleaned.empty()) << "unchanged slots keep their actors";
}

TEST_F(PartnerSlots, ChangingOrEmptyingASlotCleansItsActor)
{
    Start(100, {3, 0, 15, 0, 0});
    Partner().SpawnPartner();
    battle().Complete(0, first);
    battle().Complete(1, second);
    // Drops what the arrivals reported, so that the list checked below holds only what the change
    // of slots causes.
    battle().conditions.clear();

    // The skeleton moves from slot 2 to slot 0, whose owl goes.
    ASSERT_TRUE(Partner().SetPartnerSlot(0, 15));
    EXPECT_EQ(world.Data().SelectPartnerArray(), (SnapshotData::LongArray<5>{15, 0, 0, 0, 0}));
    // The skeleton's actor is not carried over to slot 0. Both old actors are cleaned, the one
    // from the vacated slot first, and partner 15 is loaded anew. Its condition appears once, for
    // leaving, as the new load is still pending.
    EXPECT_EQ(battle().cleaned, (std::vector<const engine::Object*>{&second, &first}));
    ASSERT_EQ(battle().requests.size(), 3u);
    EXPECT_EQ(battle().requests[2].partnerIndex, 15);
    EXPECT_EQ(battle().requests[2].partnerNumber, 0);
    EXPECT_EQ(battle().conditions, std::vector<std::int64_t>{0}) << "a skeleton left";

    battle().Complete(2, third);
    // Partner 0 empties the slot: the actor goes, and nothing is left selected in the save.
    ASSERT_TRUE(Partner().SetPartnerSlot(0, 0));
    EXPECT_FALSE(Partner().PartnerArray[0]);
    EXPECT_EQ(battle().cleaned.back(), &third);
    EXPECT_EQ(world.Data().SelectPartnerArray(), (SnapshotData::LongArray<5>{}));
    EXPECT_FALSE(Partner().SetPartnerSlot(1, 99)) << "not owned";
}

TEST_F(PartnerSlots, ALoadThatCompletesAfterItsSlotChangedIsCleaned)
{
    Start(100);
    // Slot 0 changes from 3 to 7 while the load of 3 is still pending. That load cannot be taken
    // back, so its actor is thrown away on arrival, without a condition and without touching the
    // slot that now waits for 7.
    ASSERT_TRUE(Partner().SetPartnerSlot(0, 3));
    ASSERT_TRUE(Partner().SetPartnerSlot(0, 7));
    ASSERT_EQ(battle().requests.size(), 2u);
    battle().Complete(0, first);
    battle().Complete(1, second);
    EXPECT_EQ(battle().cleaned, std::vector<const engine::Object*>{&first});
    EXPECT_EQ(Partner().PartnerArray[0].Get(), &second);
    EXPECT_EQ(battle().conditions, std::vector<std::int64_t>{1}) << "the bat came";
}

TEST_F(PartnerSlots, AStageResetsThePartnersAndThoseTheAngerRelicBoosted)
{
    Start(100, {3, 4, 0, 0, 0});
    Partner().SpawnPartner();
    battle().Complete(0, first);
    battle().Complete(1, second);
    // The first boosted entry is also in slot 0, while the second belongs to an actor that is in
    // no slot. The reset has to reach both, without doing the first one twice, and then empty the
    // list.
    Partner().AngerRelicAppliedPartners[0] = engine::Ref<engine::Object>(first);
    Partner().AngerRelicAppliedPartners[3] = engine::Ref<engine::Object>(third);

    Partner().ResetPartnersStat();

    EXPECT_EQ(battle().statResets, (std::vector<const engine::Object*>{&first, &second, &third}))
        << "a boosted partner in its own slot is reset once";
    for (const auto& boosted : Partner().AngerRelicAppliedPartners)
        EXPECT_FALSE(boosted);
}

} // namespace
