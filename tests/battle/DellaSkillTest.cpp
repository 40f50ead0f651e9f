/*
 * Exercises DellaSkill in the hands of a hero and of a BossCharacter. The tests set the owner's
 * controller target, use the skill and step a frame before reading the result. They fix three
 * rules: the hero kills an ordinary monster outright but refuses a boss, a rival halves the hero's
 * HP instead, and a rival's copy shares neither the table's skill object nor the player's queued
 * cooldown reductions.
 */
#include "battle/skills/character/DellaSkill.h"

#include "CharacterSkillFixture.h"
#include "battle/actors/BossCharacter.h"
#include "data/CharacterSkillData.h"
#include "data/CharacterSkillTable.h"
#include "data/loader/DataManager.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using DellaSkillTest = CharacterSkillFixture;

TEST_F(DellaSkillTest, TheHeroExecutesAFoeButNeverAimsAtABoss)
{
    Character* hero = Hero(4);
    ASSERT_NE(hero, nullptr);
    auto* skill = dynamic_cast<DellaSkill*>(hero->CharacterSkill());
    ASSERT_NE(skill, nullptr);
    Monster* boss = Foe(2001);
    Monster* slime = Foe(1001);
    ASSERT_TRUE(boss && slime);

    EXPECT_FALSE(skill->IsPossibleUse()) << "no target";
    hero->Controller().Target = boss;
    // A boss counts as no valid target, so the check fails here just as it does with an empty
    // target.
    EXPECT_FALSE(skill->IsPossibleUse());
    hero->Controller().Target = slime;
    ASSERT_TRUE(skill->IsPossibleUse());

    skill->Use();
    Frames(1);
    EXPECT_EQ(slime->FSMState(), eFSMState::Death);
}

TEST_F(DellaSkillTest, ABossCopyTakesHalfOfTheHerosHPAndLeavesTheHerosOwnSkillAlone)
{
    Character* hero = Hero(1);
    ASSERT_NE(hero, nullptr);
    BossCharacter* rival = Await(Manager().SpawnMonster<BossCharacter>(50003, {60.0f, 0.0f, 0.0f}));
    ASSERT_NE(rival, nullptr);
    rival->Restart();
    auto* copy = dynamic_cast<DellaSkill*>(rival->GetCharacterSkill());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Owner(), rival);
    EXPECT_EQ(rival->MissilePostEffectType(), eMissilePostEffectType::Stun);
    Frames(2);
    rival->Controller().Target = hero;
    // Read before the use, because the expected loss is half of the current HP, not of the
    // maximum.
    const double hp = hero->CurrentHP();

    ASSERT_TRUE(copy->IsPossibleUse());
    copy->Use();
    Frames(1);

    EXPECT_DOUBLE_EQ(hero->CurrentHP(), hp * 0.5);
    // Item 4 of the table holds the hero's skill object. Differing addresses prove that the
    // rival's cooldown and owner are not written into it.
    const auto* heroSkill =
        dynamic_cast<const DellaSkill*>(DataManager::Get<CharacterSkillTable>().Item(4)->Skill.get());
    ASSERT_NE(heroSkill, nullptr);
    EXPECT_NE(heroSkill, copy);
}

// The queued cooldown reductions are the player's: a rival's copy cools down at the player's rate
// without them and leaves them queued.
TEST_F(DellaSkillTest, ABossCopyLeavesThePlayersQueuedReductionsAlone)
{
    Character* hero = Hero(1);
    ASSERT_NE(hero, nullptr);
    BossCharacter* rival = Await(Manager().SpawnMonster<BossCharacter>(50003, {60.0f, 0.0f, 0.0f}));
    ASSERT_NE(rival, nullptr);
    rival->Restart();
    BaseCharacterSkill* copy = rival->GetCharacterSkill();
    ASSERT_NE(copy, nullptr);
    Frames(2);
    rival->Controller().Target = hero;
    copy->Use();
    Frames(1);

    // Queued after the use, so the copy's cooldown is already running when the reductions become
    // available.
    Player::AddCooltimeReductions(4.0f);
    const float before = copy->CurrentCooltimeRate();
    copy->Update(1.0f);
    copy->Update(1.0f);
    EXPECT_LT(copy->CurrentCooltimeRate(), before);
    // The getter includes the base reduction, so an untouched queue reads as 4 plus that base
    // after both updates.
    EXPECT_FLOAT_EQ(Player::GetCooltimeReduce(), 4.0f + Player::GetBaseCooltimeReduce());
}

} // namespace
} // namespace battle_test
