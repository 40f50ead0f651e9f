/*
 * Tests how the hero's charge gauge fills, when a tap turns it into a charged attack, and what
 * death and restart do to it. The gauge is raised directly or through its event, and listeners
 * receive the new value. A tap is set on the input double and read during a frame, where gauge and
 * enemy are checked as well.
 */
#include "battle/actors/ChargeComponent.h"

#include "BattleWorld.h"
#include "battle/actors/ControllerComponent.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class ChargeComponentTest : public BattleWorld
{
};

TEST_F(ChargeComponentTest, TheGaugeFillsToItsMaximumAndReportsTheFullGaugeOnce)
{
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    ChargeComponent& charge = *hero->Charge();
    std::vector<float> reports;
    charge.ChargeResult += [&](float gauge) { reports.push_back(gauge); };

    // 0.99 + 0.033 would pass 1, so the event's share is cut to exactly 1.0. The last call meets a
    // full gauge and must not report again.
    charge.ChargeGaugeUp(0.99f);
    charge.ChargeAction.Raise(0.033f);
    charge.ChargeGaugeUp(0.033f);

    EXPECT_EQ(reports, (std::vector<float>{0.99f, 1.0f}));
    EXPECT_TRUE(charge.IsEndCharging());
}

struct TapCase
{
    bool full;
    bool enemyAlive;
    bool tapped;
    bool charges;
};

TEST_F(ChargeComponentTest, ATapOnTheFieldWithAFullGaugeAndALiveEnemyStartsTheChargedAttack)
{
    // The first row meets all three conditions; each of the others lacks exactly one.
    const TapCase cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    for (const TapCase& c : cases)
    {
        Character* hero = SpawnHero();
        ASSERT_NE(hero, nullptr);
        Monster* enemy = SpawnEnemy(1001, {60.0f, 0.0f, 0.0f});
        if (!c.enemyAlive)
            enemy->Clean(0.0f);
        hero->Charge()->ChargeGaugeUp(c.full ? 1.0f : 0.5f);
        input.tapped = c.tapped;

        Frames(1);

        EXPECT_EQ(hero->FSMState() == eFSMState::Charge, c.charges) << c.full << c.enemyAlive << c.tapped;
        // The gauge is spent exactly when the charge starts; a refused tap leaves it as it was.
        EXPECT_EQ(hero->Charge()->ChargeGage() == 0.0f, c.charges) << c.full << c.enemyAlive << c.tapped;
        input.tapped = false;
        // Gives a started charge time to finish before the actors are taken off the field for the
        // next case.
        Frames(10);
        hero->Clean(0.0f);
        if (c.enemyAlive)
            enemy->Clean(0.0f);
        hero->Charge()->ClearGauge();
    }
}

// A hero killed while the charge gauge shows stays dead when the charged attack ends.
TEST_F(ChargeComponentTest, AHeroKilledDuringItsChargeStaysDead)
{
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(SpawnEnemy(1001, {60.0f, 0.0f, 0.0f}), nullptr);
    // The gauge display lasts 20 frames, so the fatal hit falls within the charge, and the 30
    // frames run later go past its end.
    hud.gaugeFrames = 20;
    hero->Charge()->ChargeGaugeUp(1.0f);
    input.tapped = true;
    Frames(1);
    input.tapped = false;
    ASSERT_EQ(hero->FSMState(), eFSMState::Charge);

    Manager().PushAttackHandler({0, hero->WorldID(), hero->CurrentHP() * 10.0, false});
    Frames(1);
    ASSERT_EQ(hero->FSMState(), eFSMState::Death);
    Frames(30);
    EXPECT_EQ(hero->FSMState(), eFSMState::Death);
    EXPECT_LE(hero->CurrentHP(), 0.0);
}

TEST_F(ChargeComponentTest, OnlyANormalStageKeepsTheGaugeAtTheHerosRestart)
{
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    hero->Charge()->ChargeGaugeUp(0.4f);
    hero->Restart();
    EXPECT_FLOAT_EQ(hero->Charge()->ChargeGage(), 0.4f);
    // The same restart that kept 0.4 in the stage the test began with empties the gauge once the
    // contents are a boss rush.
    stage.contentsType = eContentsType::BossRush;
    hero->Restart();
    EXPECT_FLOAT_EQ(hero->Charge()->ChargeGage(), 0.0f);
}

} // namespace
} // namespace battle_test
