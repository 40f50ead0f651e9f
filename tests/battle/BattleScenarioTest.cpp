#include "BattleWorld.h"
#include "battle/actors/BuffComponent.h"
#include "battle/actors/ControllerComponent.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class BattleScenarioTest : public BattleWorld
{
};

// A wave: the hero and three slimes from the shipped tables meet, fight, die and come back.
TEST_F(BattleScenarioTest, AWaveWalksInFightsDiesAndComesBackFromItsPool)
{
    Character* hero = SpawnHero(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->WorldID(), 1u);
    EXPECT_EQ(hero->CharacterType(), eCharacterType::Main);

    // Tough slimes with a weak bite, so that the hero lives through the wave.
    StatusScaler scaler = Scaler(10.0);
    scaler.AttackDamage = 0.01;
    std::vector<Monster*> wave;
    for (const float offset : {25.0f, 27.0f, 29.0f})
        wave.push_back(SpawnEnemy(1001, {offset, 0.0f, 0.0f}, scaler));
    ASSERT_EQ(wave.size(), 3u);
    for (std::size_t i = 0; i < wave.size(); ++i)
    {
        ASSERT_NE(wave[i], nullptr);
        EXPECT_EQ(wave[i]->WorldID(), 2u + i);
        EXPECT_EQ(wave[i]->FSMState(), eFSMState::Move);
        EXPECT_DOUBLE_EQ(wave[i]->CurrentHP(), 400.0); // row HP 40 x the stage's 10
    }
    const float startX = wave[0]->transform().position().x;

    // The slimes walk in while the hero walks on until one is in reach.
    Frames(30);
    EXPECT_LT(wave[0]->transform().position().x, startX);
    for (int i = 0; i < 600 && hero->FSMState() != eFSMState::Battle; ++i)
        Frames(1);
    ASSERT_EQ(hero->FSMState(), eFSMState::Battle);
    Actor* target = hero->Controller().Target.Get();
    ASSERT_EQ(target, wave[0]); // the first in the live map
    for (int i = 0; i < 600 && wave[0]->FSMState() != eFSMState::Battle; ++i)
        Frames(1);
    EXPECT_EQ(wave[0]->FSMState(), eFSMState::Battle);
    // Its bites land on the hero through the queue.
    const double heroHP = hero->CurrentHP();
    Frames(120);
    EXPECT_LT(hero->CurrentHP(), heroHP);

    // The hero's missiles have worn it down meanwhile.
    const double worn = wave[0]->CurrentHP();
    EXPECT_LT(worn, 400.0);

    // Hits queue up and land once per frame, only while game time flows.
    const std::uint32_t first = wave[0]->WorldID();
    SetTimeFlow(false);
    Manager().PushAttackHandler({hero->WorldID(), first, 150.0, false});
    Manager().PushAttackHandler({hero->WorldID(), first, 150.0, true});
    Frames(10);
    EXPECT_EQ(Manager().PendingAttackCount(), 2u);
    EXPECT_DOUBLE_EQ(wave[0]->CurrentHP(), worn);
    SetTimeFlow(true);
    Frames(1);
    EXPECT_EQ(Manager().PendingAttackCount(), 0u);
    EXPECT_DOUBLE_EQ(wave[0]->CurrentHP(), worn - 300.0);

    // A buff on the hero raises its attack speed and ends on time.
    const float baseSpeed = hero->StatComponent().AttackSpeed();
    auto haste = std::make_unique<Buff>(*hero, 1.0f);
    haste->SetAttackSpeedBuff(0.5f);
    hero->BuffComponent().RegistBuff(std::move(haste));
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeed(), baseSpeed + 0.5f);
    Frames(55); // 0.92 s of game time
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeed(), baseSpeed + 0.5f);
    Frames(7);
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeed(), baseSpeed);

    // The kill: the body stays 2.5 s of game time, then goes back to its pool.
    Manager().PushAttackHandler({hero->WorldID(), first, 1000.0, false});
    Frames(1);
    EXPECT_EQ(wave[0]->FSMState(), eFSMState::Death);
    EXPECT_NE(Manager().GetActor(first), nullptr);
    Frames(60);
    SetTimeFlow(false);
    Frames(300); // a pause does not count
    SetTimeFlow(true);
    Frames(89);
    EXPECT_NE(Manager().GetActor(first), nullptr);
    Frames(2);
    EXPECT_EQ(Manager().GetActor(first), nullptr);
    EXPECT_FALSE(wave[0]->gameObject().activeSelf());
    EXPECT_EQ(Manager().Factory().PoolCount(eCharacterType::Enemy, wave[0]->SpawnHashCode), 1u);

    // The hero turns to the next slime.
    for (int i = 0; i < 120 && hero->Controller().Target.Get() != wave[1]; ++i)
        Frames(1);
    EXPECT_EQ(hero->Controller().Target.Get(), wave[1]);

    // A respawn takes the pooled object with a new world id, at once.
    const auto again = Manager().SpawnMonster<Monster>(1001, {20.0f, 0.0f, 0.0f});
    ASSERT_TRUE(again->IsValid());
    EXPECT_EQ(again->GetInstance(), wave[0]);
    EXPECT_EQ(wave[0]->WorldID(), 5u);
    EXPECT_TRUE(wave[0]->gameObject().activeSelf());
    EXPECT_EQ(Manager().Factory().PoolCount(eCharacterType::Enemy, wave[0]->SpawnHashCode), 0u);
    // Old records for the first life find nothing.
    Manager().PushAttackHandler({hero->WorldID(), first, 1000.0, false});
    wave[0]->Restart();
    Frames(1);
    EXPECT_DOUBLE_EQ(wave[0]->CurrentHP(), 400.0);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

} // namespace
} // namespace battle_test
