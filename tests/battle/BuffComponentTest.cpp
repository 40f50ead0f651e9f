/*
 * Puts buffs on spawned heroes and slimes, lets frames pass, and reads the outcome from the stat
 * modifiers, the list of held buffs and the HP. A buff goes through the same path each time: it is
 * built for an actor, given its effect by a setter, then moved into that actor's buff component,
 * which applies the amount at once. Time advances by whole frames, so the checks sit a little
 * before or after the moment a buff should end.
 */
#include "battle/actors/BuffComponent.h"

#include "BattleWorld.h"
#include "battle/actors/SkinComponent.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class BuffComponentTest : public BattleWorld
{
protected:
    // With the default scale the slime has 400 HP, the figure the damage tests subtract from. Its
    // attack is zeroed so that a hero standing near it takes no damage from it.
    Monster* Slime(double scale = 10.0)
    {
        StatusScaler scaler = Scaler(scale);
        scaler.AttackDamage = 0.0;
        return SpawnEnemy(1001, {60.0f, 0.0f, 0.0f}, scaler);
    }
    static void Register(Actor& actor, std::unique_ptr<Buff> buff)
    {
        // Ownership passes to the component here, so a test that wants to look at the buff again
        // has to go through Buffs().
        actor.BuffComponent().RegistBuff(std::move(buff));
    }
    static std::unique_ptr<Buff> Make(Actor& actor, float duration)
    {
        return std::make_unique<Buff>(actor, duration);
    }
    // Frames of 1/60 s until `seconds` of game time have passed.
    void Seconds(double seconds) { Frames(static_cast<std::int64_t>(seconds * 60.0 + 0.5)); }
};

TEST_F(BuffComponentTest, WeakeningHitsStackToFifteenAndComeOffTogether)
{
    SpawnHero();
    // Tough enough to outlive the hero's missiles for the buff's 100 s.
    Monster* slime = Slime(1e6);
    // Twenty hits against a limit of fifteen stacks: hit 15 brings the modifier to 30, and hits 16
    // to 20 must leave it there.
    for (int hit = 1; hit <= 20; ++hit)
    {
        auto weaken = Make(*slime, 100.0f);
        weaken->SetAttackDamageRate(2.0).SetStacking(15);
        Register(*slime, std::move(weaken));
        // Checked before the frame runs, so the amount has to be applied by the registration
        // itself and not by a later update.
        EXPECT_DOUBLE_EQ(slime->StatComponent().AttackDamageModifier(), 2.0 * std::min(hit, 15)) << hit;
        Frames(1);
    }
    ASSERT_EQ(slime->BuffComponent().Buffs().size(), 1u);
    EXPECT_EQ(slime->BuffComponent().Buffs()[0]->GetStack(), 15);
    // The loop used 20 frames, so this stops 99.9 s after the first hit. The next 0.2 s lead to
    // 100.1 s. Had hit 20, made at about 0.32 s, restarted the time, the stacks would still be on
    // at that point.
    Seconds(100.0 - 20.0 / 60.0 - 0.1);
    EXPECT_DOUBLE_EQ(slime->StatComponent().AttackDamageModifier(), 30.0); // its time was never refreshed
    Seconds(0.2);
    EXPECT_DOUBLE_EQ(slime->StatComponent().AttackDamageModifier(), 0.0);
}

TEST_F(BuffComponentTest, PoisonsOfDifferentStrengthRunSideBySideAndEachHitsOnce)
{
    Character* hero = SpawnHero();
    Monster* slime = Slime();
    for (const double damage : {12.0, 30.0})
    {
        auto poison = Make(*slime, 100.0f);
        poison->SetDamageBuff(damage);
        Register(*slime, std::move(poison));
    }
    EXPECT_EQ(slime->BuffComponent().Buffs().size(), 2u);
    // Each poison puts its damage into the manager's queue when it is registered instead of
    // lowering the HP directly.
    EXPECT_EQ(Manager().PendingAttackCount(), 2u);
    Seconds(3.0);
    // 12 + 30 = 42, so neither poison struck a second time in three seconds, although both are
    // still held.
    EXPECT_DOUBLE_EQ(slime->CurrentHP(), 400.0 - 42.0);
    ASSERT_EQ(hud.texts.size(), 2u);
    EXPECT_TRUE(hud.texts[0].isCritical);
    EXPECT_EQ(slime->BuffComponent().Buffs().size(), 2u);
    (void)hero;
}

TEST_F(BuffComponentTest, ALikeBuffOfTheSameValueReplacesTheRunningOneAndStartsItsTimeAgain)
{
    Character* hero = SpawnHero();
    const float base = hero->StatComponent().AttackSpeed();
    auto first = Make(*hero, 1.0f);
    first->SetAttackSpeedBuff(0.5f);
    Register(*hero, std::move(first));
    Seconds(0.5);
    auto second = Make(*hero, 1.0f);
    second->SetAttackSpeedBuff(0.5f);
    Register(*hero, std::move(second));
    // The running buff's 0.5 must come off when the new one takes its place; adding without
    // removing would give base + 1.0.
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeed(), base + 0.5f);
    // This is 1.3 s after the first registration. The first would have ended at 1.0 s, while the
    // second lasts until 1.5 s and is gone at the check 0.3 s later.
    Seconds(0.8); // past the first's end, not the second's
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeed(), base + 0.5f);
    EXPECT_EQ(hero->BuffComponent().Buffs().size(), 1u);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeed(), base);

    // Another value runs beside it.
    for (const float value : {0.5f, 0.25f})
    {
        auto buff = Make(*hero, 1.0f);
        buff->SetAttackSpeedBuff(value);
        Register(*hero, std::move(buff));
    }
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeed(), base + 0.75f);
}

TEST_F(BuffComponentTest, ABuffWithoutDurationIsTakenOffInTheNextFrameAndLeavesAFrameLater)
{
    Character* hero = SpawnHero();
    auto buff = Make(*hero, 0.0f);
    buff->SetMeleeAttackDamage(0.4);
    Register(*hero, std::move(buff));
    EXPECT_DOUBLE_EQ(hero->StatComponent().MeleeAttackDamageModifier(), 0.4);
    // Ending takes two frames: the first takes the amount off but keeps the buff in the list, the
    // second drops it from the list. Code that walks the list can therefore meet a buff that no
    // longer has any effect.
    Frames(1);
    EXPECT_DOUBLE_EQ(hero->StatComponent().MeleeAttackDamageModifier(), 0.0);
    EXPECT_EQ(hero->BuffComponent().Buffs().size(), 1u);
    Frames(1);
    EXPECT_TRUE(hero->BuffComponent().Buffs().empty());
}

TEST_F(BuffComponentTest, ADeadEnemyKeepsItsSlowUntilItsNextLifeStartsClean)
{
    SpawnHero();
    Monster* slime = Slime();
    const float speed = slime->StatComponent().MoveSpeed();
    auto slow = Make(*slime, 1.0f);
    slow->SetMoveSpeedBuff(-0.5f);
    Register(*slime, std::move(slow));
    // The damage is far above the slime's 400 HP, so this single hit kills it.
    Manager().PushAttackHandler({1, slime->WorldID(), 1e9, false});
    // Twice the slow's duration passes, yet it stays in force, because a dead actor's buffs do not
    // run out.
    Seconds(2.0);
    EXPECT_EQ(slime->BuffComponent().Buffs().size(), 1u);
    EXPECT_FLOAT_EQ(slime->StatComponent().MoveSpeed(), speed - 0.5f);
    slime->Restart();
    EXPECT_TRUE(slime->BuffComponent().Buffs().empty());
    // The restart cleared the slow before ending it: the next life is neither slower nor faster.
    EXPECT_FLOAT_EQ(slime->StatComponent().MoveSpeed(), speed);
}

TEST_F(BuffComponentTest, ARestartEndsEveryBuffWithoutTurningItsAmountAround)
{
    Character* hero = SpawnHero();
    const float speed = hero->StatComponent().AttackSpeed();
    auto haste = Make(*hero, 10.0f);
    haste->SetAttackSpeedBuff(0.5f);
    Register(*hero, std::move(haste));
    auto rage = Make(*hero, 10.0f);
    rage->SetAttackDamageRate(0.3);
    Register(*hero, std::move(rage));
    // Two ways of undoing must both end at the starting value. Attack speed is reset by the
    // restart, so taking the haste off as well would leave it 0.5 too low.
    hero->Restart();
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeed(), speed);
    // The rate is not cleared by the restart; its buff takes its own amount off.
    EXPECT_DOUBLE_EQ(hero->StatComponent().AttackDamageModifier(), 0.0);
}

TEST_F(BuffComponentTest, AStackableBuffThatEndedTakesNoMoreStacks)
{
    SpawnHero();
    Monster* slime = Slime();
    auto weaken = Make(*slime, 0.0f);
    weaken->SetAttackDamageRate(2.0).SetStacking(15);
    Register(*slime, std::move(weaken));
    Frames(1); // found ended and taken off; it leaves the set next frame
    ASSERT_EQ(slime->BuffComponent().Buffs().size(), 1u);
    EXPECT_DOUBLE_EQ(slime->StatComponent().AttackDamageModifier(), 0.0);
    // Registered while the ended buff is still in the list. It has to start a stack of its own:
    // joining the old one would tie it to a buff whose amount has already been taken off.
    auto next = Make(*slime, 5.0f);
    next->SetAttackDamageRate(2.0).SetStacking(15);
    Register(*slime, std::move(next));
    EXPECT_DOUBLE_EQ(slime->StatComponent().AttackDamageModifier(), 2.0);
    Seconds(6.0);
    EXPECT_DOUBLE_EQ(slime->StatComponent().AttackDamageModifier(), 0.0);
}

TEST_F(BuffComponentTest, BuffTimeIsGameTime)
{
    Character* hero = SpawnHero();
    auto buff = Make(*hero, 1.0f);
    buff->SetMeleeAttackDamage(0.4);
    Register(*hero, std::move(buff));
    SetTimeFlow(false);
    // Five seconds of frames pass with the flow of time stopped, and none of them count towards
    // the buff's one second.
    Seconds(5.0);
    EXPECT_DOUBLE_EQ(hero->StatComponent().MeleeAttackDamageModifier(), 0.4);
    SetTimeFlow(true);
    Player::Data().SetAccelMode(true);
    // Acceleration doubles game time, so 0.45 s of frames make 0.9 s, still short of the buff's
    // end.
    Seconds(0.45);
    EXPECT_DOUBLE_EQ(hero->StatComponent().MeleeAttackDamageModifier(), 0.4);
    Seconds(0.1); // 1.1 s of game time in 0.55 s
    EXPECT_DOUBLE_EQ(hero->StatComponent().MeleeAttackDamageModifier(), 0.0);
}

TEST_F(BuffComponentTest, TheIntervalFormStrikesAgainAndTakesNothingOff)
{
    SpawnHero();
    Monster* slime = Slime();
    // The third argument is the interval. Strikes fall at about 0, 0.3, 0.6 and 0.9 s, and the
    // next would come after the duration of 1 s, hence 4 * 10 = 40 damage.
    auto burn = std::make_unique<Buff>(*slime, 1.0f, 0.3f);
    burn->SetDamageBuff(10.0);
    Register(*slime, std::move(burn));
    Seconds(2.0);
    // Once at the start, then after each of the three intervals within its second.
    EXPECT_DOUBLE_EQ(slime->CurrentHP(), 400.0 - 40.0);
}

} // namespace
} // namespace battle_test
