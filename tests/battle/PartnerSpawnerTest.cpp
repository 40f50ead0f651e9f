/*
 * Tests how partners are brought in beside the hero, cleaned and reused. SpawnPartner delivers its
 * actor through a callback, which the fixture waits for by running frames. The spawner can then
 * tell a partner's index and damage from a reference to it, and it passes slot changes on to the
 * condition cache. A hero is spawned first, since partners are placed relative to it.
 */
#include "battle/actors/PartnerSpawner.h"

#include "BattleWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/PartnerConditionCacher.h"
#include "battle/actors/StatComponent.h"
#include "core/ClientConst.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

class PartnerSpawnerTest : public battle_test::BattleWorld
{
protected:
    // Spawns partner 1 (a raven) at a place and runs frames until it is loaded; where it stood
    // when it came is kept.
    Actor* Spawn(std::int32_t place)
    {
        Actor* loaded = nullptr;
        spawner.SpawnPartner(1, place,
                             [this, &loaded](engine::Ref<engine::Object> actor)
                             {
                                 loaded = dynamic_cast<Actor*>(actor.Get());
                                 // Taken inside the callback, because the partner may move during
                                 // the rest of the frame and the position would no longer show
                                 // where it was placed.
                                 arrival = loaded->transform().position();
                             });
        // Waits five frames at most, so a partner that never loads gives null and not an endless
        // loop.
        for (int i = 0; i < 5 && loaded == nullptr; ++i)
            Frames(1);
        return loaded;
    }

    PartnerSpawner spawner;
    engine::Vector3 arrival;
};

TEST_F(PartnerSpawnerTest, APartnerStandsBesideTheHeroAtItsPlaceReadyToFight)
{
    Character* hero = SpawnHero(1, {2.0f, 1.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    Actor* partner = Spawn(3);
    ASSERT_NE(partner, nullptr);
    // The place picks the offset: place 3 adds entry 3 of the offsets to the hero's position of
    // (2, 1, 0).
    const engine::Vector3 expected = engine::Vector3{2.0f, 1.0f, 0.0f} + ClientConst::PartnerOffset()[3];
    EXPECT_FLOAT_EQ(arrival.x, expected.x);
    EXPECT_FLOAT_EQ(arrival.y, expected.y);
    EXPECT_TRUE(partner->IsPartner);
    EXPECT_EQ(partner->Controller().PartnerNumber, 3);
    const engine::Ref<engine::Object> ref(*partner);
    // This is the partner's index 1, not the place 3 it stands at.
    EXPECT_EQ(spawner.PartnerIndexOf(ref), 1);
    EXPECT_GT(spawner.PartnerAttackDamage(ref), 0.0);

    spawner.CleanPartner(ref);
    EXPECT_TRUE(partner->IsClean());
    // An empty reference gives index 0, meaning no partner.
    EXPECT_EQ(spawner.PartnerIndexOf(engine::Ref<engine::Object>()), 0);
}

TEST_F(PartnerSpawnerTest, APooledPartnerComesBackAsANewLifeAndSlotChangesReachTheConditionCache)
{
    ASSERT_NE(SpawnHero(), nullptr);
    Actor* first = Spawn(0);
    ASSERT_NE(first, nullptr);
    // Saved as a number, because the pool may hand back the same object and the pointer could not
    // tell the two lives apart.
    const std::uint32_t firstLife = first->WorldID();
    spawner.CleanPartner(engine::Ref<engine::Object>(*first));
    Frames(2);
    Actor* again = Spawn(1);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->WorldID(), firstLife);
    EXPECT_FALSE(again->IsClean());
    EXPECT_EQ(again->Controller().PartnerNumber, 1);

    std::vector<std::int64_t> changed;
    // Listens on the cache and not on the spawner, so the recorded 1 proves that the change was
    // passed on.
    auto connection = PartnerConditionCacher::OnPartnerSlotChanged().Connect(
        [&changed](std::int64_t condition) { changed.push_back(condition); });
    spawner.OnPartnerSlotChanged(1);
    EXPECT_EQ(changed, std::vector<std::int64_t>{1});
}

} // namespace
