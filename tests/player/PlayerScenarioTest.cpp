#include "PlayerWorld.h"
#include "data/DataManager.h"
#include "data/StatusTable.h"
#include "player/Player.h"
#include "player/PlayerCharacters.h"
#include "player/PlayerData.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using player_test::PlayerWorld;

// A new player on the shipped content: gems granted, the three summons run, the hero fed stones.
TEST(PlayerScenario, NewPlayerSummonsAndLevelsUpOnTheShippedContent)
{
    PlayerWorld world(IDLERPG_SOURCE_ASSETS, TableRegistry::Game());
    world.NewPlayer();
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    SnapshotData& data = world.Data();

    // A new player: every stat at its first level, nothing equipped.
    const StatusTable& status = DataManager::Get<StatusTable>();
    EXPECT_DOUBLE_EQ(Player::GetAttackDamage(), status.GetValue(eStatusType::AttackDamage, 1));
    EXPECT_DOUBLE_EQ(Player::GetHP(), status.GetValue(eStatusType::HP, 1));
    EXPECT_FLOAT_EQ(Player::GetAttackSpeed(),
                    static_cast<float>(status.GetValue(eStatusType::AttackSpeed, 1)));
    const double rateBefore = Player::GetAttackDamageRate();
    const double hpRateBefore = Player::GetHPRate();
    const double powerBefore = Player::GetCombatPower();
    EXPECT_GT(powerBefore, 0.0);
    EXPECT_EQ(data.CombatPower(), powerBefore) << "stored at set-up";
    std::vector<std::pair<double, double>> changes;
    Player::ChangeCombatPowerEvent().Add([&](double before, double after)
                                         { changes.emplace_back(before, after); });

    // Gems, then three paid summons of 11 that the store pays for.
    owner.Skill().AddAssetReward(eAssetType::Gem, {3000});
    EXPECT_EQ(data.Gem(), 3500);
    const auto pay = [&](std::int64_t gems) { data.SetGem(data.Gem() - gems); };
    pay(500);
    const auto skills = owner.Skill().DrawSummonSkill(11, true);
    pay(500);
    const auto partners = owner.Partner().DrawSummonPartner(11, true);
    pay(500);
    const auto equipment = owner.Equipment().DrawSummonEquipment(11, true);
    EXPECT_EQ(data.Gem(), 2000);
    for (const auto* drawn : {&skills, &partners, &equipment})
        EXPECT_EQ(drawn->size(), 11u);
    EXPECT_EQ(data.SkillDrawEXP(), 11);
    EXPECT_EQ(data.PartnerDrawEXP(), 11);
    EXPECT_EQ(data.EquipmentDrawEXP(), 11);
    for (const SummonResultStruct& r : equipment)
        EXPECT_TRUE(data.EquipmentLevelDictionary().contains(std::to_string(r.Index)));
    // Owning more partners, skills and weapons raises the owned effects.
    EXPECT_GT(Player::GetAttackDamageRate(), rateBefore);
    EXPECT_GE(Player::GetHPRate(), hpRateBefore);
    owner.Equipment().AutoLevelUpperWeapon();
    owner.Equipment().AutoLevelUpperArmor();
    owner.Skill().AutoLevelUpperSkill();
    owner.Partner().AutoLevelUpperPartner();
    const double powerAfterSummons = data.CombatPower();
    EXPECT_GT(powerAfterSummons, powerBefore);

    // 40 mana stones: 50 experience each take hero 1 to level 26 with 123 left, a mastery point per level,
    // and level 25 opens its first passive, 5 % attack speed.
    owner.Skill().AddAssetReward(eAssetType::ManaStone, {40});
    const double speedBefore = Player::GetAttackSpeed();
    owner.Characters().SetExp(data.MainCharacter(), 40);
    EXPECT_EQ(data.CharacterLevelDictionary().at("1"), 26);
    EXPECT_EQ(data.CharacterExpDictionary().at("1"), 123);
    EXPECT_EQ(data.MasteryPoint(), 25);
    EXPECT_EQ(data.LibraryManaStoneCount(), 0);
    EXPECT_FLOAT_EQ(owner.Characters().CharacterPassiveCache.at(eStatusType::AttackSpeed), 5.0f);
    EXPECT_FLOAT_EQ(Player::GetAttackSpeed(), speedBefore * 1.05f);
    EXPECT_NEAR(data.CombatPower(), powerAfterSummons * 1.05, powerAfterSummons * 1e-6);

    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().first, powerBefore);
    EXPECT_EQ(changes.back().second, data.CombatPower());
    EXPECT_TRUE(world.warnings.empty()) << world.warnings.front();
}

} // namespace
