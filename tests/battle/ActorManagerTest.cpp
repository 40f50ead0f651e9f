/*
 * Checks the manager's map of live actors and its queue of attack records. Searches walk the map
 * by slot, and a slot freed by Clean is reused by a later spawn, so the result order is not the
 * spawn order. Attack records name their target by world id and take effect when the queue is
 * processed, either by a frame while game time flows or by a direct call to OnUpdateAttackHandler.
 */
#include "BattleWorld.h"
#include "battle/actors/ActorSearchingTool.h"
#include "battle/actors/BuffComponent.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/PlayerDailyQuest.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class ActorManagerTest : public BattleWorld
{
protected:
    // Spawns a slime far from the hero and with no attack damage, so that the fight does not
    // disturb the numbers. At this scale it has 40 HP, which the damage checks below count down
    // from.
    Monster* Slime()
    {
        StatusScaler scaler = Scaler(1.0);
        scaler.AttackDamage = 0.0;
        return SpawnEnemy(1001, {60.0f, 0.0f, 0.0f}, scaler);
    }
};

TEST_F(ActorManagerTest, SearchesWalkTheLiveMapInSlotOrderAndSkipPartners)
{
    Character* hero = SpawnHero();
    Character* partner = Await(Manager().SpawnPartner<Character>(1, {}));
    Monster* a = Slime();
    Monster* b = Slime();
    Monster* c = Slime();
    ActorSearchingTool any;
    EXPECT_EQ(Manager().FindActor(any), hero);
    ActorSearchingTool enemies;
    enemies.AddConditionCharacterType(eCharacterType::Enemy);
    EXPECT_EQ(Manager().FindActorQueue(enemies), (std::vector<Actor*>{a, b, c}));

    // A new spawn takes the slot the last removal freed.
    a->Clean(0.0f);
    // The order of the two removals matters. Slots are reused last freed first, so d gets the
    // third slot and e the first, and the walk gives e, b, d.
    c->Clean(0.0f);
    Monster* d = Slime(); // c's object and slot
    Monster* e = Slime(); // a's object and slot
    EXPECT_EQ(Manager().FindActorQueue(enemies), (std::vector<Actor*>{e, b, d}));

    ActorSearchingTool partners;
    partners.AddConditionCharacterType(eCharacterType::Partner);
    EXPECT_EQ(Manager().FindActor(partners), nullptr); // partners are never found
    // Unlike FindActor, this lookup does reach partners, but it gives the partner only once the
    // hero is gone.
    EXPECT_EQ(Manager().FindCharacter(), hero);
    hero->Clean(0.0f);
    EXPECT_EQ(Manager().FindCharacter(), partner);
}

TEST_F(ActorManagerTest, RecordsWaitWhileGameTimeStandsStillAndDropWhenTheirTargetIsGone)
{
    SpawnHero();
    Monster* slime = Slime();
    SetTimeFlow(false);
    Manager().PushAttackHandler({1, slime->WorldID(), 5.0, false});
    Manager().PushAttackHandler({1, 9999, 5.0, false});
    Frames(30);
    EXPECT_EQ(Manager().PendingAttackCount(), 2u);
    SetTimeFlow(true);
    Frames(1);
    // One frame empties the queue: the first record lands, 40 - 5 = 35, and the one for id 9999 is
    // dropped without a damage text, which leaves one text in all.
    EXPECT_EQ(Manager().PendingAttackCount(), 0u);
    EXPECT_DOUBLE_EQ(slime->CurrentHP(), 35.0);
    EXPECT_EQ(hud.texts.size(), 1u);
}

TEST_F(ActorManagerTest, AHitThatQueuesAnotherIsFollowedInTheSamePass)
{
    SpawnHero();
    Monster* slime = Slime();
    // A poison registered by the first hit queues its own hit at once.
    auto poison = std::make_unique<Buff>(*slime, 10.0f);
    poison->SetDamageBuff(3.0);
    Manager().PushAttackHandler({1, slime->WorldID(), 5.0, false});
    slime->BuffComponent().RegistBuff(std::move(poison));
    // A single direct call with no frame in between must deal both hits, 40 - 5 - 3 = 32, and
    // leave nothing queued.
    Manager().OnUpdateAttackHandler();
    EXPECT_DOUBLE_EQ(slime->CurrentHP(), 32.0);
    EXPECT_EQ(Manager().PendingAttackCount(), 0u);
}

TEST_F(ActorManagerTest, AnEnemysDeathCountsForTodaysKillQuests)
{
    SpawnHero();
    Monster* slime = Slime();
    int kills = 0;
    Player::SnapshotDataProperty().DailyQuest().Initialize(); // the daily quest screen does this
    Player::SnapshotDataProperty().DailyQuest().OnChangedQuestProgress +=
        [&](eDailyQuestType type, std::int64_t count)
    {
        // The event carries the quest type, so progress of other quests is filtered out before
        // counting.
        if (type == eDailyQuestType::Kill)
            kills += static_cast<int>(count);
    };
    Manager().PushAttackHandler({1, slime->WorldID(), 1e9, false});
    Frames(1);
    EXPECT_EQ(kills, 1);
}

} // namespace
} // namespace battle_test
