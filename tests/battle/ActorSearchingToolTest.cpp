/*
 * Checks the filter that the manager's searches take. Conditions are added to a tool and hold
 * together until they are disabled; CheckCondition tests one actor against them, and FindActor and
 * FindActorQueue apply them across the live actors. A tool can be changed and used again between
 * searches, which several tests rely on.
 */
#include "battle/actors/ActorSearchingTool.h"

#include "BattleWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class ActorSearchingToolTest : public BattleWorld
{
protected:
    // Places a harmless enemy at a world position. The position is set after the spawn because a
    // non-zero spawn offset would count from the hero.
    Monster* Enemy(float x)
    {
        StatusScaler scaler = Scaler(1.0);
        scaler.AttackDamage = 0.0;
        Monster* enemy = SpawnEnemy(1001, {}, scaler);
        enemy->transform().SetPosition({x, 0.0f, 0.0f});
        return enemy;
    }
};

TEST_F(ActorSearchingToolTest, ADistanceExactlyAtTheLimitPasses)
{
    Character* hero = SpawnHero();
    Monster* near = Enemy(3.0f);
    Monster* far = Enemy(3.01f);
    hero->transform().SetPosition({}); // it walked while the slime's template loaded
    ActorSearchingTool tool;
    // The limit is a squared distance, so 9 means 3 units: 3 * 3 = 9 still passes, while 3.01 *
    // 3.01 = 9.0601 does not.
    tool.AddConditionDistance(*hero, 9.0f);
    EXPECT_TRUE(tool.CheckCondition(*near));
    EXPECT_FALSE(tool.CheckCondition(*far));
}

TEST_F(ActorSearchingToolTest, AStateMaskAcceptsAnyOfItsStates)
{
    SpawnHero();
    Monster* enemy = Enemy(50.0f);
    ActorSearchingTool tool;
    tool.AddConditionFSMState(eFSMState::Idle | eFSMState::Battle);
    struct Case
    {
        eFSMState state;
        bool passes;
    };
    for (const Case c : {Case{eFSMState::Idle, true}, Case{eFSMState::Battle, true},
                         Case{eFSMState::Move, false}, Case{eFSMState::Death, false}})
    {
        // No frame runs between setting the state and the check, so the controller cannot move on
        // to another state first.
        enemy->Controller().State(c.state);
        EXPECT_EQ(tool.CheckCondition(*enemy), c.passes) << static_cast<int>(c.state);
    }
}

TEST_F(ActorSearchingToolTest, ExcludedIdsAreKeptOnceAndForgottenWhenTheExclusionIsOff)
{
    SpawnHero();
    Monster* first = Enemy(50.0f);
    Monster* second = Enemy(51.0f);
    ActorSearchingTool tool;
    tool.AddConditionCharacterType(eCharacterType::Enemy);
    tool.AddConditionCullingWorldID(first->WorldID()).AddConditionCullingWorldID(first->WorldID());
    // The first enemy would be found if it were not excluded, as the next search shows, so getting
    // the second proves the exclusion works.
    EXPECT_EQ(Manager().FindActor(tool), second);
    tool.DisableCondition(eActorFinderAttribute::CullingWorldID);
    EXPECT_EQ(Manager().FindActor(tool), first);
    // Disabling the condition also clears its ids. If they were kept, both enemies would now be
    // excluded and the search would find neither.
    tool.AddConditionCullingWorldID(second->WorldID()); // the first is not excluded again
    EXPECT_EQ(Manager().FindActor(tool), first);
    tool.DisableCondition(eActorFinderAttribute::CullingWorldID);
    tool.DisableCondition(eActorFinderAttribute::CullingWorldID); // already off: nothing
    EXPECT_EQ(Manager().FindActorQueue(tool).size(), 2u);
}

TEST_F(ActorSearchingToolTest, OnlyAttackableActorsPassWhenAsked)
{
    SpawnHero();
    Monster* enemy = Enemy(50.0f);
    ActorSearchingTool tool;
    // This is a plain switch on the tool, read at each check. With it off, an enemy at 0 HP still
    // matches, so a search for targets has to turn it on.
    tool.PossibleAttackable = true;
    EXPECT_TRUE(tool.CheckCondition(*enemy));
    enemy->SetHP(0.0);
    EXPECT_FALSE(tool.CheckCondition(*enemy)); // nothing left to take
    tool.PossibleAttackable = false;
    EXPECT_TRUE(tool.CheckCondition(*enemy));
}

} // namespace
} // namespace battle_test
