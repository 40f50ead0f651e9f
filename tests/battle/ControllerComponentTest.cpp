/*
 * Steps the state machines of heroes, enemies and partners and checks which state each step leads
 * to. Most tests call the controller's fixed update by hand on one actor, so that the others stand
 * still and each transition can be tied to a step number; the charged attack runs on whole frames
 * instead, as it waits for the gauge display. State changes are made by writing State or by the
 * states themselves, while Target links an actor to its opponent. The stage, quest, input and HUD
 * doubles supply conditions and record what the states report.
 */
#include "battle/actors/ControllerComponent.h"

#include "BattleWorld.h"
#include "battle/actors/BattleState.h"
#include "battle/actors/ChargeComponent.h"
#include "battle/actors/WaitState.h"
#include "battle/effects/EffectManager.h"
#include "core/ClientConst.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

// Fifty steps make one second.
constexpr float FixedStep = 0.02f;

class ControllerComponentTest : public BattleWorld
{
protected:
    // Fixed steps of one actor by hand, so that counts are exact.
    static void Steps(Actor& actor, int n)
    {
        // Goes past the frame loop: no queued attacks are worked off and no other actor moves in
        // between.
        for (int i = 0; i < n; ++i)
            actor.Controller().OnFixedUpdate(FixedStep);
    }
    Monster* Enemy(float x)
    {
        StatusScaler scaler = Scaler(1.0);
        scaler.AttackDamage = 0.0;
        Monster* enemy = SpawnEnemy(1001, {}, scaler);
        // Places the enemy after spawning, so that its distance to the hero is exactly the one
        // asked for.
        enemy->transform().SetPosition({x, 0.0f, 0.0f});
        return enemy;
    }
};

TEST_F(ControllerComponentTest, WritingTheCurrentStateAgainRunsNeitherExitNorEnter)
{
    Character* hero = SpawnHero();
    hero->Controller().State(eFSMState::Wait);
    Steps(*hero, 10);
    auto* wait = hero->Controller().GetFSMState<WaitState>(eFSMState::Wait);
    ASSERT_NE(wait, nullptr);
    // The waiting time collected over ten steps serves as the witness: it must survive the second
    // write of the same state untouched.
    const float counted = wait->waitCoolTime;
    EXPECT_GT(counted, 0.0f);
    hero->Controller().State(eFSMState::Wait);
    EXPECT_EQ(wait->waitCoolTime, counted);
}

TEST_F(ControllerComponentTest, OnlyPartnersAreKeptOutOfTheCharge)
{
    struct Case
    {
        eCharacterType type;
        eFSMState state;
        bool changeable;
    };
    // The rule depends on type and state together: a partner is refused the charge but may enter
    // other states, and the other types may charge.
    const Case cases[] = {
        {eCharacterType::None, eFSMState::Charge, true},
        {eCharacterType::Main, eFSMState::Charge, true},
        {eCharacterType::Enemy, eFSMState::Charge, true},
        {eCharacterType::Partner, eFSMState::Charge, false},
        {eCharacterType::Partner, eFSMState::Battle, true},
        {eCharacterType::Partner, eFSMState::Death, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControllerComponent::ChangeableStateChecker(c.type, c.state), c.changeable)
            << static_cast<int>(c.type) << " " << static_cast<int>(c.state);
}

TEST_F(ControllerComponentTest, EachKindGetsItsOwnStatesAndAStateItLacksIsRefused)
{
    Character* hero = SpawnHero();
    Monster* enemy = Enemy(50.0f);
    for (const eFSMState state : {eFSMState::Idle, eFSMState::Move, eFSMState::Battle, eFSMState::Death,
                                  eFSMState::Tag, eFSMState::Wait, eFSMState::Charge})
        EXPECT_TRUE(hero->Controller().HasFSMState(state)) << static_cast<int>(state);
    for (const eFSMState state : {eFSMState::Tag, eFSMState::Wait, eFSMState::Charge})
        EXPECT_FALSE(enemy->Controller().HasFSMState(state)) << static_cast<int>(state);
    enemy->Controller().State(eFSMState::Charge);
    // The refused write leaves the enemy in the state it had, and the problem is reported instead
    // of passing silently.
    EXPECT_EQ(enemy->FSMState(), eFSMState::Move);
    ASSERT_EQ(problems.size(), 1u);
    // The message gives the refused state by its number, so renumbering the enum breaks this
    // check.
    EXPECT_NE(problems[0].find("has no state 64"), std::string::npos) << problems[0];
}

TEST_F(ControllerComponentTest, WithEnemiesStillToComeTheHeroWaitsFiveStepsInBattleThenWalks)
{
    Character* hero = SpawnHero();
    auto* battle = hero->Controller().GetFSMState<BattleState>(eFSMState::Battle);
    stage.actorRemained = true;
    hero->Controller().State(eFSMState::Battle);
    // The counter goes up by one with each step that finds no target, and the hero stays in Battle
    // up to and including the limit. The step after that sends it walking.
    for (int step = 1; step <= BattleState::MAX_SEARCH_COUNT; ++step)
    {
        Steps(*hero, 1);
        EXPECT_EQ(hero->FSMState(), eFSMState::Battle) << step;
        EXPECT_EQ(battle->SearchTargetCount(), step);
    }
    Steps(*hero, 1);
    EXPECT_EQ(hero->FSMState(), eFSMState::Move);
    EXPECT_EQ(battle->SearchTargetCount(), 0); // counts from scratch next time

    // With no enemies left to come there is nothing to wait for, so the first step without a
    // target is enough.
    stage.actorRemained = false;
    hero->Controller().State(eFSMState::Battle);
    Steps(*hero, 1);
    EXPECT_EQ(hero->FSMState(), eFSMState::Move);
}

TEST_F(ControllerComponentTest, AHeroWhoseTargetDiesClearsBothTargetsThenRetargets)
{
    Character* hero = SpawnHero();
    Monster* first = Enemy(2.0f);
    Monster* second = Enemy(3.0f);
    Steps(*hero, 2); // finds the first, then fights
    ASSERT_EQ(hero->FSMState(), eFSMState::Battle);
    ASSERT_EQ(hero->Controller().Target.Get(), first);
    Manager().PushAttackHandler({hero->WorldID(), first->WorldID(), 1e9, false});
    // The queue is worked off by hand, so the target dies without any controller taking a step.
    Manager().OnUpdateAttackHandler();
    // Losing a target and finding a new one take a step each. After the first both links are empty
    // and the hero is still in Battle; the second picks up the remaining enemy.
    Steps(*hero, 1);
    EXPECT_FALSE(hero->Controller().Target);
    EXPECT_FALSE(hero->Controller().SpecialTarget);
    EXPECT_EQ(hero->FSMState(), eFSMState::Battle);
    Steps(*hero, 1);
    EXPECT_EQ(hero->Controller().Target.Get(), second);
    EXPECT_EQ(hero->Controller().SpecialTarget.Get(), second);
}

TEST_F(ControllerComponentTest, AnEnemyWhoseHeroIsSwappedOutWalksOnUntilAHeroIsThere)
{
    Character* hero = SpawnHero();
    Monster* enemy = Enemy(4.0f);
    Steps(*enemy, 2); // finds the hero, then fights
    ASSERT_EQ(enemy->FSMState(), eFSMState::Battle);
    // In the Tag state the hero no longer counts as a target, although it is still on the field.
    hero->Controller().State(eFSMState::Tag);
    Steps(*enemy, 1);
    EXPECT_FALSE(enemy->Controller().Target);
    // One step dropped the target; this one finds none and returns the enemy to Move, where it
    // goes on to the left.
    Steps(*enemy, 1);
    EXPECT_EQ(enemy->FSMState(), eFSMState::Move);
    const float x = enemy->transform().position().x;
    Steps(*enemy, 3);
    EXPECT_FALSE(enemy->Controller().Target);
    EXPECT_LT(enemy->transform().position().x, x);
}

TEST_F(ControllerComponentTest, AStunnedEnemyStaysInIdleAndAFreeOneWalksOnTheNextStep)
{
    SpawnHero();
    Monster* enemy = Enemy(50.0f);
    enemy->Controller().State(eFSMState::Idle);
    // Without a stun, Idle lasts a single step.
    Steps(*enemy, 1);
    EXPECT_EQ(enemy->FSMState(), eFSMState::Move);
    enemy->Faint(10.0f);
    // Five steps are 0.1 s, far less than the stun of 10 s.
    Steps(*enemy, 5);
    EXPECT_EQ(enemy->FSMState(), eFSMState::Idle);
}

TEST_F(ControllerComponentTest, APartnerFollowsTheHeroIntoEveryStateButTheCharge)
{
    Character* hero = SpawnHero();
    // Spawning a partner delivers its result later, so the test waits for it before using the
    // actor.
    Character* partner = Await(Manager().SpawnPartner<Character>(4, {}));
    ASSERT_NE(partner, nullptr);
    partner->Restart();
    EXPECT_TRUE(partner->IsPartner);
    hero->transform().SetPosition({5.0f, 0.0f, 0.0f});
    Steps(*partner, 1); // Move: glued to the hero's side
    // The first partner place is an offset from the hero, so moving the hero to 5 moves the
    // partner along with it.
    EXPECT_FLOAT_EQ(partner->transform().position().x, 5.0f + ClientConst::PartnerOffset()[0].x);

    hero->Controller().State(eFSMState::Charge);
    // The partner tries to copy the hero's state, but the charge is barred to partners and it
    // stays in Move.
    Steps(*partner, 1);
    EXPECT_EQ(partner->FSMState(), eFSMState::Move);
    hero->Controller().State(eFSMState::Wait);
    Steps(*partner, 1);
    EXPECT_EQ(partner->FSMState(), eFSMState::Wait);
    hero->Controller().State(eFSMState::Death);
    Steps(*partner, 1); // Wait has no copy step of its own
    EXPECT_EQ(partner->FSMState(), eFSMState::Wait);
    // Battle does copy the hero's state, so one step from here brings the partner to the Death it
    // had missed while waiting.
    partner->Controller().State(eFSMState::Battle);
    Steps(*partner, 1);
    EXPECT_EQ(partner->FSMState(), eFSMState::Death);
}

TEST_F(ControllerComponentTest, OneSecondOfWaitingThenTheHeroWalks)
{
    Character* hero = SpawnHero();
    hero->Controller().State(eFSMState::Wait);
    // 45 steps are 0.9 s; seven more make 1.04 s, just past the second.
    Steps(*hero, 45);
    EXPECT_EQ(hero->FSMState(), eFSMState::Wait);
    Steps(*hero, 7);
    EXPECT_EQ(hero->FSMState(), eFSMState::Move);
}

TEST_F(ControllerComponentTest, TheChargedAttackWaitsForTheGaugeZoomFlashesAndFightsOn)
{
    Character* hero = SpawnHero();
    // The quest has to be of the charging kind for the start of the charge to refresh it.
    quest.condition = eQuestType::ChargingKill;
    stage.actorRemained = true; // the hero stays in Battle for a few steps without a target
    auto* gauge = hero->GetComponent<ChargeComponent>(eComponent::ChargeComponent);
    std::vector<float> reported;
    gauge->ChargeResult += [&](float value) { reported.push_back(value); };
    engine::Animator& animator = *hero->GetAnimator();
    const int charging = engine::Animator::StringToHash("isCharging");

    // Animator flag, input count, quest refresh and gauge zoom are all checked before any step, so
    // entering the state has to do them itself.
    hero->Controller().State(eFSMState::Charge);
    EXPECT_EQ(animator.GetInteger(charging), 1);
    EXPECT_EQ(input.chargeCount, 1);
    EXPECT_EQ(quest.refreshes, 1);
    EXPECT_EQ(hud.gaugeZooms, 1);
    Frames(2);
    EXPECT_EQ(hero->FSMState(), eFSMState::Charge);
    // No flash may appear while the charge still waits for the gauge; it comes with the return to
    // Battle two frames later.
    EXPECT_EQ(EffectManager::Instance().LiveCount(), 0u);
    Frames(2);
    EXPECT_EQ(hero->FSMState(), eFSMState::Battle);
    EXPECT_EQ(animator.GetInteger(charging), 0);
    // One report of zero: the gauge is emptied a single time over the whole charge.
    EXPECT_EQ(reported, std::vector<float>{0.0f});
    EXPECT_EQ(EffectManager::Instance().LiveCount(), 1u);
}

TEST_F(ControllerComponentTest, EveryBasicAttackOfTheHeroFillsTheGauge)
{
    Character* hero = SpawnHero();
    Enemy(2.0f);
    Steps(*hero, 2);
    ASSERT_EQ(hero->FSMState(), eFSMState::Battle);
    auto* gauge = hero->GetComponent<ChargeComponent>(eComponent::ChargeComponent);
    int attacks = 0;
    hero->Controller().GetFSMState<BattleState>(eFSMState::Battle)->OnMeleeAttackEvent += [&] { ++attacks; };
    for (int i = 0; i < 3; ++i)
    {
        // Sets the time since the last attack high enough for the very next step to attack, which
        // spares the test the waiting steps.
        hero->DefaultAttackElapsedTime = 1.5f;
        Steps(*hero, 1);
    }
    EXPECT_EQ(attacks, 3);
    EXPECT_FLOAT_EQ(gauge->ChargeGage(), 3 * BattleState::ChargePerAttack);
    // The attack sets the elapsed time back to zero, so without the write above the next step
    // would not strike again.
    EXPECT_EQ(hero->DefaultAttackElapsedTime, 0.0f);
}

} // namespace
} // namespace battle_test
