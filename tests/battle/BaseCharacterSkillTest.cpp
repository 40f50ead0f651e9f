/*
 * Follows a hero's unique skill through its use, its buff and its cooldown, and checks who has one
 * and from which level it fires. Skills are either used directly or left to a hero fighting a foe,
 * and time is stepped in game seconds. States change while frames run, so a skill just used needs
 * a frame before its cooldown state shows.
 */
#include "CharacterSkillFixture.h"
#include "battle/skills/character/SonyaSkill.h"
#include "core/ClientConst.h"
#include "data/CharacterData.h"
#include "data/CharacterSkillData.h"
#include "data/CharacterTable.h"
#include "data/loader/DataManager.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using BaseCharacterSkillTest = CharacterSkillFixture;

TEST_F(BaseCharacterSkillTest, TheCooldownRunsFromTheUseAlongsideTheBuffItGives)
{
    Character* hero = Hero(1); // frenzy: +0.5 attack speed for 6 s, 20 s cooldown
    ASSERT_NE(hero, nullptr);
    auto* skill = dynamic_cast<SonyaSkill*>(hero->CharacterSkill());
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(skill->IsPossibleUse());
    // Taken before the use, so the buff can be checked as a difference and its end as a return to
    // this value.
    const float speed = hero->StatComponent().AttackSpeedModifier();

    skill->Use();
    EXPECT_EQ(skill->ProcessState(), eSkillState::Using);
    EXPECT_FALSE(skill->IsPossibleUse());
    Frames(1);
    EXPECT_EQ(skill->ProcessState(), eSkillState::Cooltime);
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeedModifier(), speed + 0.5f);

    Seconds(6.2);
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeedModifier(), speed);
    // That makes about 19.7 s since the use, just under the 20 s cooldown. The next half second
    // passes it, which shows that the 6 s buff was not added on top.
    Seconds(13.5);
    EXPECT_FALSE(skill->IsPossibleUse());
    EXPECT_GT(skill->CurrentCooltimeRate(), 0.0f);
    Seconds(0.5);
    EXPECT_TRUE(skill->IsPossibleUse());
    EXPECT_EQ(skill->ProcessState(), eSkillState::Possible);
}

TEST_F(BaseCharacterSkillTest, AStoppedGameStopsTheCooldown)
{
    Character* hero = Hero(1);
    ASSERT_NE(hero, nullptr);
    BaseCharacterSkill* skill = hero->CharacterSkill();
    skill->Use();
    SetTimeFlow(false);
    // Longer than the whole cooldown, so any counting while time is stopped would make the skill
    // ready.
    Seconds(30.0);
    EXPECT_FALSE(skill->IsPossibleUse());
    SetTimeFlow(true);
    Seconds(20.5);
    EXPECT_TRUE(skill->IsPossibleUse());
}

struct LevelCase
{
    std::int64_t level;
    bool uses;
};

TEST_F(BaseCharacterSkillTest, TheHeroFiresItInReachOnlyFromTheLevelThatUnlocksIt)
{
    // The two levels on either side of the limit, so a comparison that is off by one fails.
    const LevelCase cases[] = {{ClientConst::UniqueSkillActiveLevel - 1, false},
                               {ClientConst::UniqueSkillActiveLevel, true}};
    for (const LevelCase& c : cases)
    {
        // The level is set before the hero spawns, and each row spawns a new one.
        SetLevel(1, c.level);
        Character* hero = Hero(1);
        ASSERT_NE(hero, nullptr);
        Monster* foe = Foe(1001, 3.0f);
        ASSERT_NE(foe, nullptr);

        Seconds(2.0);

        // The hero fights at both levels, so the level alone decides whether the skill fires.
        EXPECT_EQ(hero->FSMState(), eFSMState::Battle) << c.level;
        EXPECT_EQ(hero->CharacterSkill()->IsActive(), c.uses) << c.level;
        hero->Clean(0.0f);
        foe->Clean(0.0f);
    }
}

TEST_F(BaseCharacterSkillTest, AHeroSpawnedAgainAsAnotherHeroHasTheOthersUniqueSkill)
{
    Character* hero = Hero(1);
    ASSERT_NE(hero, nullptr);
    BaseCharacterSkill* first = hero->CharacterSkill();
    const Data::CharacterSkillData* second = DataManager::Get<CharacterTable>().Item(2)->CharacterSkill();
    ASSERT_NE(second, nullptr);

    // Spawns the same object again as hero 2, so a skill kept from the first life would show.
    hero->Spawn(2, hero->WorldID(), eCharacterType::Main, false);

    EXPECT_EQ(hero->CharacterSkill(), BaseCharacterSkill::Of(second->Skill.get()));
    EXPECT_NE(hero->CharacterSkill(), first);
}

TEST_F(BaseCharacterSkillTest, PartnersHaveNoUniqueSkill)
{
    Character* partner = Await(Manager().SpawnPartner<Character>(1, {}));
    // Uses the same hero number that has a skill as the main hero, so it is the partner role that
    // leaves it out.
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->CharacterSkill(), nullptr);
}

} // namespace
} // namespace battle_test
