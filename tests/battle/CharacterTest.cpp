/*
 * Follows heroes through death, regeneration, swapping, dodging and restart in a running battle
 * world. Hits go through the attack queue or straight to the hero, and frames carry the outcome
 * into state, position and HP. A swap starts with TagCharacter, which raises a shared flag; the
 * next hero walks in, takes over as the player's hero, and the former one walks off. Player data
 * such as levels, the chosen skill and dodge chance is written before the hero that depends on it
 * is spawned or called in.
 */
#include "BattleWorld.h"
#include "battle/actors/BattleComponent.h"
#include "battle/actors/ChargeComponent.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/skills/BaseSkill.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/PlayerMastery.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class CharacterTest : public BattleWorld
{
protected:
    // Adding 0.5 rounds to the nearest frame, since the cast drops the fraction: 1.05 s becomes 63
    // frames.
    void Seconds(double seconds) { Frames(static_cast<std::int64_t>(seconds * 60.0 + 0.5)); }
    void Push(Actor& target, double damage)
    {
        // The hit is only queued here; the frame that follows lets it land, so callers can check
        // its effect right after.
        Manager().PushAttackHandler({1, target.WorldID(), damage, false});
        Frames(1);
    }
    // Frames until the hero of `index` is on the field as the player's hero (at most `limit`).
    Character* AwaitSwap(std::int64_t index, int limit = 600)
    {
        for (int i = 0; i < limit; ++i)
        {
            // Read again on each pass because the swap changes who the player's hero is. The test
            // comes before the frame, so a hero already in place is returned without time passing.
            auto* hero = dynamic_cast<Character*>(ActorManager::PlayerCharacter());
            if (hero && hero->Index() == index)
                return hero;
            Frames(1);
        }
        return nullptr;
    }
};

TEST_F(CharacterTest, AHeroThatDiesCountsForNothingIsThrownBackToTheLeftAndLeavesTheField)
{
    // With a kill quest running, a death wrongly counted as a kill would show up in the quest
    // refreshes as well as in the kill count.
    quest.condition = eQuestType::Kill;
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    const std::int64_t kills = Player::Data().KillCount();
    const float x = hero->transform().position().x;

    Push(*hero, hero->CurrentHP() * 10.0);
    ASSERT_EQ(hero->FSMState(), eFSMState::Death);
    Seconds(1.2);

    EXPECT_NEAR(x - hero->transform().position().x, 10.0f, 0.5f);
    EXPECT_EQ(Player::Data().KillCount(), kills);
    EXPECT_EQ(quest.refreshes, 0);
    EXPECT_FALSE(hero->IsClean());
    // The body is still on the field at 1.2 s and has to be gone by 2.6 s.
    Seconds(1.4);
    EXPECT_TRUE(hero->IsClean());
}

TEST_F(CharacterTest, HPComesBackOnceASecondOfGameTimeUpToTheMaximum)
{
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    const double maximum = hero->StatComponent().HP();
    const double recovery = hero->StatComponent().HPRecovery();
    ASSERT_GT(recovery, 0.0);
    // Leaves room to start 2.5 portions below the maximum with HP above zero.
    ASSERT_GT(maximum, 3.0 * recovery);

    hero->SetHP(maximum - 2.5 * recovery);
    SetTimeFlow(false);
    Seconds(2.0);
    EXPECT_DOUBLE_EQ(hero->CurrentHP(), maximum - 2.5 * recovery) << "no game time, no regeneration";
    SetTimeFlow(true);
    // One portion arrives in the first 1.05 s, leaving 1.5 missing. Two more follow in the next 2
    // s, and the last has to be cut short at the maximum because just half of it fits.
    Seconds(1.05);
    EXPECT_DOUBLE_EQ(hero->CurrentHP(), maximum - 1.5 * recovery);
    Seconds(2.0);
    EXPECT_DOUBLE_EQ(hero->CurrentHP(), maximum);
    const float counted = hero->HPRecoveryTime();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(hero->HPRecoveryTime(), counted) << "a full hero does not count";
}

TEST_F(CharacterTest, ASwapWalksTheNextHeroInInvincibleAndHandsOverTheLeavingHerosHP)
{
    // Hero 2 gets a level before being called in; the table of levels is keyed by the index as
    // text.
    Player::Data().CharacterLevelDictionary().insert_or_assign("2", 1);
    Character* leaving = SpawnHero(1);
    ASSERT_NE(leaving, nullptr);
    // Half HP makes the handover visible, as a hero arriving with full HP would not match.
    leaving->SetHP(leaving->CurrentHP() * 0.5);
    const double hp = leaving->CurrentHP();

    Character::TagCharacter(2);
    EXPECT_TRUE(BattleComponent::IsBeingTagged);
    Frames(3);
    Character* arriving = nullptr;
    Manager().GetSpawnedActors().ForEach(
        [&](std::uint32_t, const engine::Ref<Actor>& actor)
        {
            if (actor.Get() && actor.Get()->Index() == 2 &&
                actor.Get()->CharacterType() == eCharacterType::Main)
                arriving = dynamic_cast<Character*>(actor.Get());
            // Returning false ends the walk through the actors as soon as the arriving hero is
            // found.
            return arriving == nullptr;
        });
    ASSERT_NE(arriving, nullptr);
    EXPECT_EQ(arriving->FSMState(), eFSMState::Tag);
    EXPECT_TRUE(arriving->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Invinicibility));
    // The newcomer enters from the left, behind the hero in play.
    EXPECT_LT(arriving->transform().position().x, leaving->transform().position().x);

    ASSERT_EQ(AwaitSwap(2), arriving);
    EXPECT_FALSE(BattleComponent::IsBeingTagged);
    EXPECT_EQ(Player::Data().MainCharacter(), 2);
    EXPECT_DOUBLE_EQ(arriving->CurrentHP(), hp);
    EXPECT_FALSE(arriving->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Invinicibility));
    // The roles turn round at the handover: now the leaving hero is in the Tag state and
    // invincible, and faces left to walk off.
    EXPECT_EQ(leaving->FSMState(), eFSMState::Tag);
    EXPECT_TRUE(leaving->MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Invinicibility));
    EXPECT_FLOAT_EQ(leaving->transform().localScale().x, -1.0f);

    Seconds(1.1);
    EXPECT_TRUE(leaving->IsClean());
    EXPECT_FALSE(arriving->IsClean());
}

TEST_F(CharacterTest, AHeroThatDiesDuringASwapEndsItAndTheArrivingHeroGoes)
{
    Player::Data().CharacterLevelDictionary().insert_or_assign("2", 1);
    Character* leaving = SpawnHero(1);
    ASSERT_NE(leaving, nullptr);
    Character::TagCharacter(2);
    Frames(2);
    // The hit comes two frames into the swap, while hero 1 is still the one in play and can be
    // hurt.
    Push(*leaving, leaving->CurrentHP() * 10.0);
    Frames(2);

    EXPECT_FALSE(BattleComponent::IsBeingTagged);
    // The dead hero remains the player's hero, so the swap is undone instead of being completed by
    // the death.
    EXPECT_EQ(ActorManager::PlayerCharacter(), leaving);
    EXPECT_EQ(Player::Data().MainCharacter(), 1);
    bool arrivingLive = false;
    Manager().GetSpawnedActors().ForEach(
        [&](std::uint32_t, const engine::Ref<Actor>& actor)
        {
            arrivingLive = actor.Get() && actor.Get()->Index() == 2;
            return !arrivingLive;
        });
    EXPECT_FALSE(arrivingLive);
}

// While the leaving hero walks off, the arriving one alone steps the shared skills (the cooldown runs
// at its normal pace) and a tap sends no one but the hero in play into a charge.
TEST_F(CharacterTest, DuringASwapOnlyTheHeroInPlayStepsTheSkillsAndTakesATap)
{
    Player::Data().CharacterLevelDictionary().insert_or_assign("2", 1);
    Player::Data().SkillLevelDictionary().insert_or_assign("1", 1);
    Player::Data().SelectSkillArray()[0] = 1; // hail: 3 s active, 12 s cooldown
    Character* leaving = SpawnHero(1);
    ASSERT_NE(leaving, nullptr);
    StatusScaler harmless = Scaler(1000.0);
    harmless.AttackDamage = 0.0;
    ASSERT_NE(SpawnEnemy(1001, {60.0f, 0.0f, 0.0f}, harmless), nullptr);
    // The skill is an object of the table and not of a hero, so two heroes on the field could both
    // step the same cooldown.
    auto* hail = dynamic_cast<BaseSkill*>(DataManager::Find<SkillTable>()->Item(1));
    ASSERT_NE(hail, nullptr);
    Frames(3);
    ASSERT_TRUE(hail->IsPossibleUse());
    hail->Use();
    // Past the 3 s in which the skill is active, so about half a second of the cooldown has gone.
    Seconds(3.5);
    ASSERT_EQ(hail->ProcessState(), eSkillState::Cooltime);

    Character::TagCharacter(2);
    Character* arriving = AwaitSwap(2);
    ASSERT_NE(arriving, nullptr);
    ASSERT_EQ(leaving->FSMState(), eFSMState::Tag);
    const float before = hail->CurrentCooltimeRate();
    // Half a second of a 12 s cooldown is a share of about 0.042. Stepping by both heroes would
    // give about 0.083, well outside the tolerance.
    Frames(30);
    EXPECT_NEAR(before - hail->CurrentCooltimeRate(), 0.5f / 12.0f, 0.003f);

    // The leaving hero's gauge is filled on purpose, so a missing charge cannot be put down to an
    // empty gauge.
    leaving->Charge()->ChargeGaugeUp(1e9f);
    input.tapped = true;
    Frames(2);
    EXPECT_NE(leaving->FSMState(), eFSMState::Charge);
}

// Bounds on how many of 200 hits may land. The ends are exact; at 50 percent about 100 land with a
// spread of about 7, so 70 to 130 leaves room for chance.
struct DodgeCase
{
    float dodge; // percent
    int fewest;
    int most;
};

// Each hit on the hero is dodged at the player's dodge chance.
TEST_F(CharacterTest, HitsOnTheHeroAreDodgedAtTheDodgeChance)
{
    for (const DodgeCase c : {DodgeCase{0.0f, 200, 200}, DodgeCase{50.0f, 70, 130}, DodgeCase{100.0f, 0, 0}})
    {
        Player::SnapshotDataProperty().Mastery().MasteryStatusCache[eStatusType::Dodge] = c.dodge;
        Character* hero = SpawnHero();
        ASSERT_NE(hero, nullptr);
        int landed = 0;
        for (int i = 0; i < 200; ++i)
        {
            // HP is filled up before each hit, so that any loss afterwards belongs to this hit
            // alone.
            hero->SetHP(hero->StatComponent().HP());
            hero->Hit({0, hero->WorldID(), 1.0, false});
            landed += hero->CurrentHP() < hero->StatComponent().HP() ? 1 : 0;
        }
        EXPECT_GE(landed, c.fewest) << c.dodge;
        EXPECT_LE(landed, c.most) << c.dodge;
        // The hero leaves the field before the next chance is tried with a newly spawned one.
        hero->Clean(0.0f);
        Frames(1);
    }
}

TEST_F(CharacterTest, ASwapToAHeroThatCannotBeMadeEnds)
{
    SpawnHero(1);
    Character::TagCharacter(999);
    Frames(2);
    // A failed swap must lower the flag too, or the battle would go on as if a swap were under
    // way.
    EXPECT_FALSE(BattleComponent::IsBeingTagged);
    EXPECT_EQ(ActorManager::PlayerCharacter()->Index(), 1);
    EXPECT_FALSE(problems.empty()) << "the failed swap is reported";
}

TEST_F(CharacterTest, ARestartFacesRightAndReportsTheGaugeToItsWidget)
{
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hud.gauges.size(), 1u) << "the hero template carries the gauge widget";
    std::vector<float> reports;
    hero->Charge()->ChargeResult += [&](float gauge) { reports.push_back(gauge); };
    hero->Charge()->ChargeGaugeUp(0.5f);
    hero->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});

    hero->Restart();

    // The first report comes from filling the gauge, the second from the restart, which sends the
    // unchanged value again.
    EXPECT_EQ(reports, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(hero->transform().localScale().x, 1.0f);
}

} // namespace
} // namespace battle_test
