/*
 * Throws the hero's equipped weapon through the skill of treasure 14 and checks the damage at two
 * treasure levels, then checks that an empty weapon slot keeps the skill from being used. Thrower
 * takes the skill object out of the treasure table; Free binds it to the hero and lets its timers
 * run out, so that what remains to decide its readiness is the weapon. Treasure and weapon are set
 * through the player's data before Free is called.
 */
#include "battle/skills/treasure/Treasure_ThrowWeapon.h"

#include "SkillWorld.h"
#include "data/TreasureIndexesContainer.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <cmath>
#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class Treasure_ThrowWeaponTest : public SkillWorld
{
protected:
    static Treasure_ThrowWeapon& Thrower()
    {
        auto* skill = dynamic_cast<Treasure_ThrowWeapon*>(
            DataManager::Get<TreasureTable>().GetSkillData(TreasureIndexesContainer::ThrowWeaponTreasure));
        EXPECT_NE(skill, nullptr) << "treasure 14 carries the thrown weapon";
        return *skill;
    }
    // Binds it to the hero and runs its timers (a second of activity, then its cooldown) out.
    static bool Free(Treasure_ThrowWeapon& thrower, Actor& hero)
    {
        thrower.Reset(true, hero);
        // At 0.25 s an update, 100 rounds give the timers at most 25 s. A skill that does not
        // become ready ends the loop and yields false instead of hanging the test.
        for (int i = 0; i < 100 && !thrower.IsPossibleUse(); ++i)
            thrower.Update(0.25f);
        return thrower.IsPossibleUse();
    }
};

struct ThrowCase
{
    std::int64_t level;
    double percent; // 100 + 5 x
};

// The equipped weapon flies at the hero's target once and strikes for the hero's damage times the
// treasure's coefficient at its level.
TEST_F(Treasure_ThrowWeaponTest, TheWeaponStrikesTheTargetForTheCoefficientOfTheTreasuresLevel)
{
    Player::Data().SetEquipWeapon(1);
    Character* hero = Hero();
    ASSERT_NE(hero, nullptr);
    Monster* dummy = Dummy(5.0f);
    ASSERT_NE(dummy, nullptr);
    Aim(*hero, *dummy);
    Treasure_ThrowWeapon& thrower = Thrower();
    for (const ThrowCase c : {ThrowCase{1, 105.0}, ThrowCase{10, 150.0}})
    {
        // Without this the second level would also count the hit of the first, and the check for
        // exactly one hit would fail.
        hits.clear();
        EquipTreasure(TreasureIndexesContainer::ThrowWeaponTreasure, 4, c.level);
        ASSERT_TRUE(Free(thrower, *hero));
        thrower.Use();
        Step(24);

        const std::vector<Hit> struck = HitsOn(*dummy);
        ASSERT_EQ(struck.size(), 1u) << c.level;
        const double plain = hero->StatComponent().AttackDamage() * c.percent / 100.0;
        // The test does not control whether the hit is critical, so either amount passes. At level
        // 10 that is 1.5 times the hero's damage, or that again times the critical factor.
        const double critical = plain * Player::GetCriticalDamage();
        EXPECT_TRUE(std::abs(struck[0].damage - plain) < 1e-6 * plain ||
                    std::abs(struck[0].damage - critical) < 1e-6 * critical)
            << c.level << ": " << struck[0].damage << " for " << plain;
    }
}

TEST_F(Treasure_ThrowWeaponTest, WithoutAWeaponThereIsNothingToThrow)
{
    EquipTreasure(TreasureIndexesContainer::ThrowWeaponTreasure, 4, 1);
    Player::Data().SetEquipWeapon(0);
    Character* hero = Hero();
    ASSERT_NE(hero, nullptr);
    Treasure_ThrowWeapon& thrower = Thrower();
    EXPECT_FALSE(Free(thrower, *hero));
    // The timers already ran out during the failed Free, so a weapon alone makes the skill usable,
    // with no further Update.
    Player::Data().SetEquipWeapon(1);
    EXPECT_TRUE(thrower.IsPossibleUse());
}

} // namespace
} // namespace battle_test
