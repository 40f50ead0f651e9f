/*
 * Checks how a hero's battle component takes the skills from the player's slots, steps them in
 * battle and fires them, and that partners leave them alone. The skill objects belong to the skill
 * table and are shared by all tests, so binding shows in the skill's owner and stepping in its
 * timers. A slot has to be filled before the hero spawns; a later change takes effect through
 * SkillRebinder.
 */
#include "battle/actors/BattleComponent.h"

#include "CharacterSkillFixture.h"
#include "battle/actors/SkillRebinder.h"
#include "battle/skills/BaseSkill.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"

#include <gtest/gtest.h>
#include <tuple>

namespace battle_test
{
namespace
{

using BattleComponentTest = CharacterSkillFixture;

struct AutoCase
{
    bool autoSkill;
    // Whether the skill must be in use once the fight has gone on for 2 s.
    bool fired;
};

TEST_F(BattleComponentTest, TheHeroBindsItsSlotSkillsAndFiresThemInReachOnlyWithAutoSkill)
{
    const AutoCase cases[] = {{false, false}, {true, true}};
    auto* hail = dynamic_cast<BaseSkill*>(DataManager::Get<SkillTable>().Item(1));
    ASSERT_NE(hail, nullptr);
    Player::Data().SelectSkillArray()[0] = 1;
    for (const AutoCase& c : cases)
    {
        // Set before the hero spawns, so that the whole fight runs under one setting.
        Player::Data().SetAutoSkill(c.autoSkill);
        Character* hero = Hero(1);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hail->Owner(), hero);
        Monster* foe = Foe(1001, 3.0f);
        ASSERT_NE(foe, nullptr);

        Seconds(2.0);

        // The foe must have drawn the hero into battle. Otherwise an unused skill would prove
        // nothing about the setting.
        ASSERT_EQ(hero->FSMState(), eFSMState::Battle);
        EXPECT_EQ(hail->IsActive(), c.fired) << c.autoSkill;
        // Both actors go before the next case, which spawns its own pair and checks the skill's
        // new owner.
        hero->Clean(0.0f);
        foe->Clean(0.0f);
        Frames(1);
    }
}

TEST_F(BattleComponentTest, ASkillEquippedWhileTheHeroFightsIsSteppedFromThen)
{
    auto* hail = dynamic_cast<BaseSkill*>(DataManager::Get<SkillTable>().Item(1));
    ASSERT_NE(hail, nullptr);
    // The skill objects outlive a test: only whether its timers move tells that it is stepped.
    const auto timers = [hail]
    { return std::tuple(hail->IsActive(), hail->ElapsedDurationTime(), hail->ElapsedCoolTime()); };
    Player::Data().SetAutoSkill(true);
    Character* hero = Hero(1);
    Monster* foe = Foe(1001, 3.0f);
    ASSERT_TRUE(hero && foe);
    // A snapshot taken with the slot left unfilled. A second of battle must not change it, which
    // shows that the hero steps only skills that it has bound.
    const auto unequipped = timers();
    Seconds(1.0);
    ASSERT_EQ(hero->FSMState(), eFSMState::Battle);
    ASSERT_EQ(timers(), unequipped);

    // As the skill screen equips it.
    Player::Data().SelectSkillArray()[0] = 1;
    // Called after the slot is written, since the hero on the field was bound before the change.
    SkillRebinder().ResetSkillForMainCharacter(1);
    const auto equipped = timers();
    Seconds(1.0);

    EXPECT_NE(timers(), equipped);
}

TEST_F(BattleComponentTest, PartnersBindNoSkills)
{
    auto* hail = dynamic_cast<BaseSkill*>(DataManager::Get<SkillTable>().Item(1));
    ASSERT_NE(hail, nullptr);
    Player::Data().SelectSkillArray()[0] = 1;
    Character* hero = Hero(1);
    // Spawned after the hero, so if partners bound skills too, this one would take over as the
    // owner.
    Character* partner = Await(Manager().SpawnPartner<Character>(1, {}));
    ASSERT_TRUE(hero && partner);
    partner->Restart();
    EXPECT_EQ(hail->Owner(), hero);
}

} // namespace
} // namespace battle_test
