/*
 * Runs actors through a simulated battle, where a test spawns a hero and enemies, queues attack
 * records or calls the actor directly, then steps frames and reads back HP, state, effects and the
 * texts the HUD received. Queued damage reaches an actor only while frames run, so each check on
 * it follows a Frames call. Timings are frame counts at about 60 frames per game second, usually
 * with a few frames to spare. Slimes return to a pool when cleaned, so several tests check that
 * nothing left from one life reaches the next.
 */
#include "BattleWorld.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/SkinComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class ActorTest : public BattleWorld
{
protected:
    // A slime far from the hero, so that nothing fights on its own.
    Monster* Slime(double hpScale = 10.0)
    {
        // Zero attack damage keeps the slime from hurting the hero, so HP changes come from the
        // test's own records.
        StatusScaler scaler = Scaler(hpScale);
        scaler.AttackDamage = 0.0;
        return SpawnEnemy(1001, {60.0f, 0.0f, 0.0f}, scaler); // 40 x hpScale HP
    }
    // Queues one record against the target and changes nothing yet. A negative damage is a heal
    // and travels through the same queue.
    void Push(Actor& target, double damage, bool critical = false)
    {
        Manager().PushAttackHandler({1, target.WorldID(), damage, critical});
    }
};

// One row of a shield table: the shield and the hit going in, then the HP lost and the shield left
// coming out.
struct ShieldCase
{
    double shield;
    double damage;
    double hpLost;
    double shieldLeft;
};

TEST_F(ActorTest, AShieldTakesHitsBeforeHPAndTheTextShowsTheQueuedDamage)
{
    // With a shield of 30, a hit of 100 uses up all 30 and takes 70 HP, leaving 330 of 400. A hit
    // of 20 leaves 10 shield and full HP. The third row is the exact boundary, where both end
    // without a remainder.
    const ShieldCase cases[] = {
        {30.0, 100.0, 70.0, 0.0},
        {30.0, 20.0, 0.0, 10.0},
        {30.0, 30.0, 0.0, 0.0},
        {0.0, 50.0, 50.0, 0.0},
    };
    SpawnHero();
    for (const ShieldCase& c : cases)
    {
        Monster* slime = Slime();
        slime->StatComponent().Shield(c.shield);
        // Dropping the texts of the previous row lets the count below stand for this hit alone.
        hud.texts.clear();
        Push(*slime, c.damage);
        Frames(1);
        EXPECT_DOUBLE_EQ(slime->CurrentHP(), 400.0 - c.hpLost) << c.shield << " vs " << c.damage;
        EXPECT_DOUBLE_EQ(slime->StatComponent().Shield(), c.shieldLeft) << c.shield << " vs " << c.damage;
        ASSERT_EQ(hud.texts.size(), 1u);
        // The text carries the full queued amount even where the shield took part or all of it.
        EXPECT_DOUBLE_EQ(hud.texts[0].damage, c.damage);
        EXPECT_EQ(hud.texts[0].type, eCharacterType::Enemy);
        // Takes the slime off the field before the next row spawns its own.
        slime->Clean(0.0f);
    }
}

TEST_F(ActorTest, ABossTakesTheBossFactorButShowsTheQueuedDamage)
{
    SpawnHero();
    Monster* boss = SpawnEnemy(2001, {60.0f, 0.0f, 0.0f}, Scaler(10.0));
    ASSERT_NE(boss, nullptr);
    // Reading the factor and the starting HP from the game keeps the check valid for whatever
    // values the player and the boss data give.
    const double factor = Player::GetAttackDamageToBoss();
    const double before = boss->CurrentHP();
    Push(*boss, 100.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(boss->CurrentHP(), before - 100.0 * factor);
    EXPECT_DOUBLE_EQ(hud.texts.back().damage, 100.0);
}

TEST_F(ActorTest, AnInvincibleActorTakesNoDamageAndNoTextButIsHealed)
{
    Character* hero = SpawnHero();
    const double full = hero->CurrentHP();
    hero->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    Push(*hero, 50.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(hero->CurrentHP(), full);
    EXPECT_TRUE(hud.texts.empty());

    // Makes room for the heal: from 80 below full, 50 points bring the hero to 30 below. The hero
    // is still invincible here, so the flag blocks hits but not heals.
    hero->SetHP(full - 80.0);
    Push(*hero, -50.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(hero->CurrentHP(), full - 30.0);
    // A single text proves that the blocked hit added none, as the list was not cleared in
    // between.
    ASSERT_EQ(hud.texts.size(), 1u);
    EXPECT_DOUBLE_EQ(hud.texts[0].damage, -50.0);
}

TEST_F(ActorTest, AHealNeverRaisesHPAboveTheMaximumAndStillShows)
{
    SpawnHero();
    Monster* slime = Slime();
    // The slime is already at its full 400, so an uncapped heal would give 450.
    Push(*slime, -50.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(slime->CurrentHP(), 400.0);
    ASSERT_EQ(hud.texts.size(), 1u);
    // Heals show at the body, hits over the head.
    const engine::Vector3 body =
        slime->Attachment().GetAttachmentElement(eAttachmentTarget::Body)->transform().position();
    EXPECT_FLOAT_EQ(hud.texts[0].y, body.y);
}

TEST_F(ActorTest, ASecondRecordForAnActorTheFirstKilledIsDropped)
{
    SpawnHero();
    Monster* slime = Slime();
    // The first record exceeds the 400 HP and kills. The hit and the heal behind it must neither
    // show a text nor bring the slime back, yet both must leave the queue.
    Push(*slime, 1000.0);
    Push(*slime, 10.0);
    Push(*slime, -10.0);
    Frames(1);
    EXPECT_EQ(slime->FSMState(), eFSMState::Death);
    EXPECT_EQ(hud.texts.size(), 1u);
    EXPECT_EQ(Manager().PendingAttackCount(), 0u);
}

// A missile as far as the target sees it: it raises its hit event with itself and its damage.
struct FakeMissile
{
    engine::Event<FakeMissile&, double> HitEvent;
    double damage;
    void Land() { HitEvent.Raise(*this, damage); }
};

TEST_F(ActorTest, MissilesInFlightMakeATargetNotWorthAttackingUntilTheyHit)
{
    SpawnHero();
    Monster* slime = Slime(); // 400 HP
    FakeMissile first{{}, 250.0};
    FakeMissile second{{}, 150.0};
    // 250 points on the way leave the 400 HP slime worth attacking. The next 150 bring the sum to
    // exactly its HP, which already counts as enough to kill.
    slime->AddLockOnEffect(first, first.damage);
    EXPECT_TRUE(slime->IsPossibleAttack());
    slime->AddLockOnEffect(second, second.damage);
    EXPECT_FALSE(slime->IsPossibleAttack());
    first.Land(); // its share comes off, and it stops listening
    EXPECT_DOUBLE_EQ(slime->MissilesDamages(), 150.0);
    EXPECT_EQ(first.HitEvent.Count(), 0u);
    EXPECT_TRUE(slime->IsPossibleAttack());
    // The second missile has not landed, so its 150 is still counted until the restart clears the
    // sum for the new life.
    slime->Restart();
    EXPECT_DOUBLE_EQ(slime->MissilesDamages(), 0.0);
}

TEST_F(ActorTest, AStunShowsStarsOverTheHeadAndEndsOnTimeWithoutBeingExtended)
{
    SpawnHero();
    Monster* slime = Slime();
    Frames(1);
    slime->Faint(1.0f);
    EXPECT_EQ(slime->FSMState(), eFSMState::Idle);
    EXPECT_TRUE(slime->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Stun));
    AttachmentElement* overHead = slime->Attachment().GetAttachmentElement(eAttachmentTarget::OverHead);
    BaseEffect* stars = overHead->GetComponentInChildren<BaseEffect>();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->Index(), 91);
    // The stars carry a duration of 3 s although the stun lasts 1 s, so it is the end of the stun
    // that has to put them away.
    EXPECT_FLOAT_EQ(stars->TargetDurationTime(), 3.0f);

    Frames(30);
    // This comes about half a second in. Had it replaced or extended the stun, the slime would
    // still be stunned at frame 62.
    slime->Faint(5.0f); // ignored
    Frames(20);
    EXPECT_EQ(slime->FSMState(), eFSMState::Idle); // the fixed steps keep it standing
    Frames(12);                                    // 62 frames > 1 s of game time
    EXPECT_FALSE(slime->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Stun));
    EXPECT_FALSE(stars->IsActive());
    // The effect goes back under the manager rather than being destroyed, which is why the pointer
    // can still be read.
    EXPECT_EQ(stars->transform().parent(), &EffectManager::Instance().transform());
    Frames(2);
    EXPECT_EQ(slime->FSMState(), eFSMState::Move);
}

TEST_F(ActorTest, AStunnedActorThatDiesEndsItsStun)
{
    SpawnHero();
    Monster* slime = Slime();
    // The stun is far longer than the single frame stepped, so only the death can have ended it.
    slime->Faint(10.0f);
    Push(*slime, 1000.0);
    Frames(1);
    EXPECT_EQ(slime->FSMState(), eFSMState::Death);
    EXPECT_FALSE(slime->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Stun));
    // Ending the stun must also give back its stars, or they would stay over a dead actor.
    EXPECT_EQ(EffectManager::Instance().LiveCount(), 0u);
}

TEST_F(ActorTest, AStunOfAnEarlierLifeNeverEndsTheStunOfTheNext)
{
    SpawnHero();
    Monster* slime = Slime();
    slime->Faint(0.5f);
    slime->Restart(); // a restart drops the tokens; the old stars still run
    slime->Faint(2.0f);
    Frames(45); // the first stun's timer is over
    EXPECT_TRUE(slime->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Stun));
    // That makes 125 frames since the second stun began, just past its 2 s or 120 frames.
    Frames(80);
    EXPECT_FALSE(slime->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Stun));
}

TEST_F(ActorTest, CleanAtZeroIsAtOnceAndADelayedCleanWaitsForGameTime)
{
    SpawnHero();
    Monster* now = Slime();
    // The ID is kept before cleaning, because the lookup afterwards goes by ID.
    const std::uint32_t nowID = now->WorldID();
    now->Clean(0.0f);
    EXPECT_EQ(Manager().GetActor(nowID), nullptr);
    EXPECT_TRUE(now->IsClean());
    EXPECT_EQ(now->FSMState(), eFSMState::Death);

    Monster* later = Slime();
    const std::uint32_t laterID = later->WorldID();
    later->Clean(2.5f);
    // 600 frames are about 10 s, four times the delay, but with time stopped none of them count.
    // After time flows again the full 2.5 s, or 150 frames, still have to pass.
    SetTimeFlow(false);
    Frames(600);
    EXPECT_NE(Manager().GetActor(laterID), nullptr);
    SetTimeFlow(true);
    Frames(151);
    EXPECT_EQ(Manager().GetActor(laterID), nullptr);
}

TEST_F(ActorTest, ADelayedCleanOfAnEarlierLifeLeavesTheNextLifeOnTheField)
{
    SpawnHero();
    Monster* slime = Slime();
    slime->Clean(1.0f);
    slime->Clean(0.0f); // the stage took it first
    Monster* again = Slime();
    ASSERT_EQ(again, slime); // the same object, from its pool
    // About 1.5 s, which is past the moment the first life's delayed clean was due.
    Frames(90);
    EXPECT_NE(Manager().GetActor(again->WorldID()), nullptr);
    EXPECT_FALSE(again->IsClean());
}

TEST_F(ActorTest, ADeadEnemysComponentsAreNoLongerStepped)
{
    SpawnHero();
    Monster* slime = Slime();
    slime->SkinComponent().BlinkSkins({1, 0, 0, 0}, 0.1f);
    Push(*slime, 1000.0);
    Frames(1);
    // Death resets the skin; a blink started now is never counted down.
    slime->SkinComponent().BlinkSkins({1, 0, 0, 0}, 0.1f);
    // Half a second is five times the blink's length, so a skin that was still stepped would have
    // finished it.
    Frames(30);
    EXPECT_TRUE(slime->SkinComponent().IsBlinking());
}

TEST_F(ActorTest, TheComponentsRunInTheirRegistrationOrder)
{
    Character* hero = SpawnHero();
    EXPECT_EQ(
        hero->ComponentOrder(),
        (std::vector{eComponent::ControllerComponent, eComponent::SkinComponent, eComponent::StatComponent,
                     eComponent::BuffComponent, eComponent::BattleComponent, eComponent::ChargeComponent}));
    EXPECT_NE(hero->GetComponent<StatComponent>(eComponent::StatComponent), nullptr);
    // A key that belongs to a component of another type yields null instead of a pointer of the
    // wrong type.
    EXPECT_EQ(hero->GetComponent<StatComponent>(eComponent::SkinComponent), nullptr);
}

TEST_F(ActorTest, ARestartRefillsHPAsksForAnHPBarAndWalks)
{
    Character* hero = SpawnHero();
    // HP and state are both moved away from what a restart should give, and the bar requests are
    // cleared, so each check can only pass through the restart itself.
    hero->SetHP(1.0);
    hero->Controller().State(eFSMState::Wait);
    hud.hpBars.clear();
    hero->Restart();
    EXPECT_DOUBLE_EQ(hero->CurrentHP(), hero->StatComponent().HP());
    EXPECT_EQ(hero->FSMState(), eFSMState::Move);
    EXPECT_EQ(hud.hpBars, std::vector<std::uint32_t>{hero->WorldID()});
}

TEST_F(ActorTest, ATeleportHidesTheTrailOnlyForTheJump)
{
    Character* hero = SpawnHero();
    ASSERT_NE(hero->TrailEffect(), nullptr);
    hero->Teleport(7.0f, 2.0f);
    EXPECT_EQ(hero->transform().position().x, 7.0f);
    EXPECT_EQ(hero->transform().position().y, 2.0f);
    // Only the result after the call is seen here: the trail must be on again by the time Teleport
    // returns.
    EXPECT_TRUE(hero->TrailEffect()->activeSelf());
}

TEST_F(ActorTest, TheAnimatorFollowsTheStateAndDoubleSpeed)
{
    Monster* slime = Slime();
    // The animator's parameters are written while a frame runs, so a change of state or speed
    // needs one frame before it can be read.
    Frames(1);
    engine::Animator* animator = slime->GetAnimator();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetInteger(engine::Animator::StringToHash("State")), 1); // Move
    EXPECT_FLOAT_EQ(animator->GetFloat(engine::Animator::StringToHash("MoveSpeed")), 1.0f);
    Player::Data().SetAccelMode(true);
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat(engine::Animator::StringToHash("MoveSpeed")), 2.0f);
}

} // namespace
} // namespace battle_test
